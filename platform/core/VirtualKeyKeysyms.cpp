#include "platform/core/VirtualKeyKeysyms.h"

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

#include <array>
#include <utility>

namespace x11 {

namespace {

// Keys that do not sit in a run of consecutive codes on both sides.
// Clear is the keypad's 5 with Num Lock off, which X11 calls KP_Begin (and Qt reports as Key_Clear).
constexpr std::array<std::pair<int, std::uint32_t>, 35> singleKeys{{
    {0x08, XK_BackSpace},    {0x09, XK_Tab},          {0x0C, XK_KP_Begin},    {0x0D, XK_Return},
    {0x13, XK_Pause},        {0x1B, XK_Escape},       {0x20, XK_space},       {0x21, XK_Prior},
    {0x22, XK_Next},         {0x23, XK_End},          {0x24, XK_Home},        {0x25, XK_Left},
    {0x26, XK_Up},           {0x27, XK_Right},        {0x28, XK_Down},        {0x2C, XK_Print},
    {0x2D, XK_Insert},       {0x2E, XK_Delete},       {0x6A, XK_KP_Multiply}, {0x6B, XK_KP_Add},
    {0x6C, XK_KP_Separator}, {0x6D, XK_KP_Subtract},  {0x6E, XK_KP_Decimal},  {0x6F, XK_KP_Divide},
    {0xBA, XK_semicolon},    {0xBB, XK_equal},        {0xBC, XK_comma},       {0xBD, XK_minus},
    {0xBE, XK_period},       {0xBF, XK_slash},        {0xC0, XK_grave},       {0xDB, XK_bracketleft},
    {0xDC, XK_backslash},    {0xDD, XK_bracketright}, {0xDE, XK_apostrophe},
}};

} // namespace

std::uint32_t keysymForVirtualKey(int virtualKeyCode) {
    const int vk = virtualKeyCode;
    if (vk >= '0' && vk <= '9')
        return XK_0 + std::uint32_t(vk - '0');
    if (vk >= 'A' && vk <= 'Z') // the keyboard map lists a letter key under its lower-case keysym
        return XK_a + std::uint32_t(vk - 'A');
    if (vk >= 0x60 && vk <= 0x69)
        return XK_KP_0 + std::uint32_t(vk - 0x60);
    if (vk >= 0x70 && vk <= 0x87)
        return XK_F1 + std::uint32_t(vk - 0x70);
    for (const auto &[code, keysym] : singleKeys) {
        if (code == vk)
            return keysym;
    }
    return 0;
}

} // namespace x11
