#pragma once

// What assistive technology (a screen reader, through the desktop's accessibility bus) is told about the
// program's own widgets, beyond what Qt tells by itself:
// - a LinkLabel is a link, named by its caption, described by its hint, with one action that runs it;
// - a top-level window made from a plain QWidget (the note window) is a window, announced by its title,
//   not a filler.
namespace accessible {

// Idempotent; takes effect for widgets asked about from then on.
void install();

} // namespace accessible
