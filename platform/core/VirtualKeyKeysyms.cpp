#include "platform/core/VirtualKeyKeysyms.h"

#include <QStringList>

#include <array>

namespace keysym {

namespace {

struct Key {
    int virtualKey;
    std::uint32_t keysym;
    const char *name;
};

// Keys that do not sit in a run of consecutive codes on both sides, with the values and names of
// X11's keysymdef.h. Clear is the keypad's 5 with Num Lock off, which X11 calls KP_Begin (and Qt
// reports as Key_Clear).
constexpr std::array<Key, 35> singleKeys{{
    {0x08, 0xFF08, "BackSpace"},    {0x09, 0xFF09, "Tab"},         {0x0C, 0xFF9D, "KP_Begin"},
    {0x0D, 0xFF0D, "Return"},       {0x13, 0xFF13, "Pause"},       {0x1B, 0xFF1B, "Escape"},
    {0x20, 0x0020, "space"},        {0x21, 0xFF55, "Prior"},       {0x22, 0xFF56, "Next"},
    {0x23, 0xFF57, "End"},          {0x24, 0xFF50, "Home"},        {0x25, 0xFF51, "Left"},
    {0x26, 0xFF52, "Up"},           {0x27, 0xFF53, "Right"},       {0x28, 0xFF54, "Down"},
    {0x2C, 0xFF61, "Print"},        {0x2D, 0xFF63, "Insert"},      {0x2E, 0xFFFF, "Delete"},
    {0x6A, 0xFFAA, "KP_Multiply"},  {0x6B, 0xFFAB, "KP_Add"},      {0x6C, 0xFFAC, "KP_Separator"},
    {0x6D, 0xFFAD, "KP_Subtract"},  {0x6E, 0xFFAE, "KP_Decimal"},  {0x6F, 0xFFAF, "KP_Divide"},
    {0xBA, 0x003B, "semicolon"},    {0xBB, 0x003D, "equal"},       {0xBC, 0x002C, "comma"},
    {0xBD, 0x002D, "minus"},        {0xBE, 0x002E, "period"},      {0xBF, 0x002F, "slash"},
    {0xC0, 0x0060, "grave"},        {0xDB, 0x005B, "bracketleft"}, {0xDC, 0x005C, "backslash"},
    {0xDD, 0x005D, "bracketright"}, {0xDE, 0x0027, "apostrophe"},
}};

// Runs of codes whose keysyms and names run alongside: digits, letters, keypad digits, F1 to F24.
enum class Naming { Character, Keypad, Function };
struct Run {
    int firstVirtualKey;
    int lastVirtualKey;
    std::uint32_t firstKeysym;
    Naming naming;
};
constexpr std::array<Run, 4> runs{{
    {'0', '9', 0x0030, Naming::Character},
    {'A', 'Z', 0x0061, Naming::Character}, // a letter key is listed under its lower-case keysym
    {0x60, 0x69, 0xFFB0, Naming::Keypad},
    {0x70, 0x87, 0xFFBE, Naming::Function},
}};

struct Described {
    std::uint32_t keysym = 0;
    QString name;
};

Described describe(int vk) {
    for (const Run &run : runs) {
        if (vk < run.firstVirtualKey || vk > run.lastVirtualKey)
            continue;
        const int offset = vk - run.firstVirtualKey;
        const std::uint32_t value = run.firstKeysym + std::uint32_t(offset);
        switch (run.naming) {
        case Naming::Character:
            return {value, QString(QChar(char16_t(value)))};
        case Naming::Keypad:
            return {value, QStringLiteral("KP_%1").arg(offset)};
        case Naming::Function:
            return {value, QStringLiteral("F%1").arg(offset + 1)};
        }
    }
    for (const Key &key : singleKeys) {
        if (key.virtualKey == vk)
            return {key.keysym, QString::fromLatin1(key.name)};
    }
    return {};
}

} // namespace

std::uint32_t forVirtualKey(int virtualKeyCode) {
    return describe(virtualKeyCode).keysym;
}

QString nameForVirtualKey(int virtualKeyCode) {
    return describe(virtualKeyCode).name;
}

QString trigger(int virtualKeyCode, TShortCut modifiers) {
    const QString name = nameForVirtualKey(virtualKeyCode);
    if (name.isEmpty())
        return {};
    QStringList parts;
    if (modifiers & shortcut::Ctrl)
        parts << QStringLiteral("CTRL");
    if (modifiers & shortcut::Alt)
        parts << QStringLiteral("ALT");
    if (modifiers & shortcut::Shift)
        parts << QStringLiteral("SHIFT");
    parts << name;
    return parts.join(u'+');
}

} // namespace keysym
