#pragma once

class QWidget;

// Shows a dialog window without waiting for it: centred on the primary screen the first time, afterwards
// wherever it last was; brought to the front and given the focus.
void showDialogWindow(QWidget *window);
