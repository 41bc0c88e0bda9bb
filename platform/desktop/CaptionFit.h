#pragma once

class QWidget;

// The windows keep the fixed sizes and places of the original, made for its English captions. A
// translated caption that is wider than its control gets the room it needs inside the window, which
// keeps its size: each row of controls splits at its widest gap, the controls before it keep their left
// edges and grow to the right, those after it keep their right edges and grow to the left, each gap
// between them kept. Where the room runs out, the controls stay as they are (the translation must be
// shorter). Captions that fit move nothing, so English keeps every pixel.
namespace captionfit {

// Fits the captions of a window and of every container in it.
void fit(QWidget *window);

// What a control needs to show its caption whole, in pixels; 0 for a control without a caption.
int neededWidth(const QWidget *control);

} // namespace captionfit
