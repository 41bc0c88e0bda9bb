#pragma once

#include <Qt>

class QWidget;

// The border of the dialog windows (options, about, delete confirmation): a title bar with a close
// button, no minimise or maximise buttons, fixed size.
Qt::WindowFlags dialogWindowFlags();

// Shows a dialog window without waiting for it: centred on the primary screen the first time, afterwards
// wherever it last was; brought to the front and given the focus.
void showDialogWindow(QWidget *window);
