#pragma once

#include "platform/core/ShortCut.h"

#include <QString>

#include <cstdint>

// Windows virtual-key codes as keysyms, the key names of X11 and of the freedesktop keyboard
// descriptions (xkbcommon): the X11 hotkeys grab the keysym, the desktop portal is asked by name.
namespace keysym {

// The keysym of a virtual-key code as a US keyboard produces it without modifiers (letters in lower
// case), or 0 (NoSymbol) for a code that names no key we take.
std::uint32_t forVirtualKey(int virtualKeyCode);

// The keysym's name ("n", "F9", "Prior", "KP_Add"), or empty where forVirtualKey gives 0.
QString nameForVirtualKey(int virtualKeyCode);

// The combination as the GlobalShortcuts portal takes a preferred trigger: modifiers in the order
// CTRL, ALT, SHIFT, then the key's name ("CTRL+ALT+n", "SHIFT+F9"). Empty for a key without a name.
QString trigger(int virtualKeyCode, TShortCut modifiers);

} // namespace keysym
