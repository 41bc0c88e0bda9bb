#pragma once

#include <QKeyCombination>
#include <QString>
#include <QtGlobal>

// A key combination as the settings file stores it: the low 13 bits hold the key (its low byte a
// Windows virtual-key code), bit 13 is Shift, bit 14 Ctrl, bit 15 Alt; 0 means none.
using TShortCut = quint16;

namespace shortcut {

inline constexpr TShortCut Shift = 0x2000;
inline constexpr TShortCut Ctrl = 0x4000;
inline constexpr TShortCut Alt = 0x8000;
inline constexpr TShortCut KeyMask = 0x1FFF;
inline constexpr TShortCut ModifierMask = Shift | Ctrl | Alt;

// The virtual-key code of the combination (low 8 bits of its key).
constexpr int virtualKey(TShortCut code) {
    return code & 0xFF;
}
constexpr TShortCut modifiers(TShortCut code) {
    return code & ModifierMask;
}
constexpr TShortCut make(int virtualKeyCode, TShortCut modifierBits) {
    return TShortCut((virtualKeyCode & KeyMask) | (modifierBits & ModifierMask));
}

// Qt key for a virtual-key code, or Qt::Key_unknown when the code names no key we know.
Qt::Key qtKeyFromVirtualKey(int virtualKeyCode);
// Virtual-key code for a Qt key (keypad keys told apart by Qt::KeypadModifier), 0 when none.
int virtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The key's name as menus and the hotkey editor show it: "F9", "N", "Num 5", "Esc"...
QString keyName(int virtualKeyCode);
// "Ctrl+Alt+N", "Shift+F9", "F9"; "" for 0. Modifiers in the order Shift, Ctrl, Alt.
QString toText(TShortCut code);
// The inverse of toText; 0 for text that names no combination.
TShortCut fromText(const QString &text);

} // namespace shortcut
