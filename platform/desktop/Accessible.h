#pragma once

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

} // namespace accessible
