#pragma once

#include "platform/core/Color.h"
#include "platform/core/FontSpec.h"

#include <QString>

class QPlainTextEdit;

// What the note window and the options window do to the note area (a QPlainTextEdit).
namespace notearea {

// The whole text with '\n' line breaks, exactly as typed (no character is replaced).
QString text(const QPlainTextEdit *area);
// Replaces the whole text.
void setText(QPlainTextEdit *area, const QString &text);

// Face, size, character set and colour, in this order; the style stays as it is.
void setFont(QPlainTextEdit *area, const FontSpec &font);
void setBackground(QPlainTextEdit *area, TColor colour);
// The background colour last set, as its TColor (system colours keep their negative value).
TColor background(const QPlainTextEdit *area);

// Lets the caret stop blinking after `idleMs` without input in the area, so a note left on screen does
// not wake the program twice a second for nothing; a key, a click or the focus coming back starts the
// blinking again, and so does the focus leaving the area (for the other windows' fields).
void restCaretWhenIdle(QPlainTextEdit *area, int idleMs);

} // namespace notearea
