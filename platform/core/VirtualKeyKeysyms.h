#pragma once

#include <cstdint>

namespace x11 {

// The X keysym of a Windows virtual-key code as a US keyboard would produce it without modifiers
// (letters in lower case), or 0 (NoSymbol) for a code that names no key we grab.
std::uint32_t keysymForVirtualKey(int virtualKeyCode);

} // namespace x11
