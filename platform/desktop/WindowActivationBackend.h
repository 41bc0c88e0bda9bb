#pragma once

class QByteArray;
class QWidget;

// What the desktop adds to bringing a window forward, once the window is on screen: the focus granted by
// the start's id, and the end of that start's feedback. Does nothing where the desktop has no such thing.
void completeStartup(QWidget *window, const QByteArray &startupId);
