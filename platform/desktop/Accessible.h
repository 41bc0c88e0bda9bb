#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QLabel;
class QTabWidget;
class QWidget;

// What assistive technology (a screen reader, through the desktop's accessibility bus) is told about the
// program's own widgets, beyond what Qt tells by itself:
// - a LinkLabel is a link, named by its caption, described by its hint, with one action that runs it;
// - a top-level window made from a plain QWidget (the note window) is a window, announced by its title,
//   not a filler.
namespace accessible {

// Idempotent; takes effect for widgets asked about from then on.
void install();

// Registers the program with the desktop's accessibility bus at start, whether or not a screen reader
// runs yet, so that one started later finds it: Qt 6.4 looks at the screen-reader switch only once, at
// start. Where there is no accessibility bus, this does nothing. Call before the QApplication is made.
void registerAtStart();

// Has a screen reader say `message` now, as the result of a command run from `source` (a control or a
// window), also where the focus stays where it was or the window goes away right after. Nothing shows.
void announce(QWidget *source, const QString &message);

// Has a screen reader read `labels`, in this order, each time `window` opens, once the focus is in it.
void readWhenOpened(QWidget *window, const QList<QLabel *> &labels);

// Names each page of `tabs`, and the stack that holds them, by its tab's caption, as the current page
// changes: a screen reader otherwise calls every page an unnamed pane.
void namePagesByTabs(QTabWidget *tabs);

// Gives the focus to the first control that Tab reaches inside `container`.
void focusFirstControl(QWidget *container);

// Where a context menu opened from the keyboard goes: at `local` (the caret, in `widget`'s coordinates)
// where that is inside the widget, otherwise at the nearest point of the widget; never off the widget.
QPoint keyboardMenuPosition(const QWidget *widget, QPoint local);

} // namespace accessible
