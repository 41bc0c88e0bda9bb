#pragma once

class QByteArray;
class QWidget;

// Showing a window on behalf of a program start that handed over to this process. startupId is that
// start's start-up notification id or activation token, empty when it had none: the window manager
// grants the focus by it as it would to a window the new start mapped itself.

// Before the window is shown: tells the window manager which start it is shown for.
void prepareActivation(QWidget *window, const QByteArray &startupId);

// After: brings the window to the front, asks for the focus, and ends the launcher's busy feedback for
// that start.
void bringForward(QWidget *window, const QByteArray &startupId);

// After a showing the user asked for outside the X server (a desktop's hotkey, which arrives over D-Bus
// with no X event): asks the window manager for the focus at the X server's present time. The time of the
// program's last X event, which Qt would give, is older than the user's key press, and a window manager
// that prevents focus stealing (GNOME's) refuses it, leaving a minimised note minimised.
void activateAtServerTime(QWidget *window);
