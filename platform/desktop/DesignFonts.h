#pragma once

class QWidget;

// The forms are laid out in pixels at 96 dots per inch and their fonts were drawn at that resolution too;
// in points the texts would grow on a denser screen while the geometry stays, and be cut. This turns the
// point sizes of a form and of its children that set a font of their own into the pixel sizes they meant.
void useDesignPixelFonts(QWidget *form);
