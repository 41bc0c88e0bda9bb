/*
 * Translates key combinations between three forms: the packed code, Qt's key values and readable
 * text. One table, built on first use, ties each virtual-key code to its Qt key and its name, and
 * the lookups in both directions scan it. Two smaller lists, for shifted symbols and for other
 * spellings, are asked only after the table has no match. A key code of 0 means "not found"
 * throughout the lookups, which works because no entry in the table or the lists uses it.
 */
#include "platform/core/ShortCut.h"

#include <algorithm>
#include <vector>

namespace shortcut {

namespace {

// The keypad flag is needed because Qt reports the same key value for both copies of a key: 5 and
// Num 5 are both Qt::Key_5. The name is what toText writes and fromText matches, so renaming an
// entry makes text written earlier unreadable unless the old name becomes an alias.
struct KeyEntry {
    int virtualKey = 0;
    Qt::Key qtKey = Qt::Key_unknown;
    bool keypad = false;
    QString name;
};

// The table is a function-local static that is never changed after it is built, so the pointers
// entryForVirtualKey hands out stay valid.
const std::vector<KeyEntry> &keyTable() {
    static const std::vector<KeyEntry> table = [] {
        std::vector<KeyEntry> t = {
            {0x08, Qt::Key_Backspace, false, QStringLiteral("BkSp")},
            {0x09, Qt::Key_Tab, false, QStringLiteral("Tab")},
            {0x0C, Qt::Key_Clear, false, QStringLiteral("Clear")},
            {0x0D, Qt::Key_Return, false, QStringLiteral("Enter")},
            {0x13, Qt::Key_Pause, false, QStringLiteral("Pause")},
            {0x1B, Qt::Key_Escape, false, QStringLiteral("Esc")},
            {0x20, Qt::Key_Space, false, QStringLiteral("Space")},
            {0x21, Qt::Key_PageUp, false, QStringLiteral("PgUp")},
            {0x22, Qt::Key_PageDown, false, QStringLiteral("PgDn")},
            {0x23, Qt::Key_End, false, QStringLiteral("End")},
            {0x24, Qt::Key_Home, false, QStringLiteral("Home")},
            {0x25, Qt::Key_Left, false, QStringLiteral("Left")},
            {0x26, Qt::Key_Up, false, QStringLiteral("Up")},
            {0x27, Qt::Key_Right, false, QStringLiteral("Right")},
            {0x28, Qt::Key_Down, false, QStringLiteral("Down")},
            {0x2C, Qt::Key_Print, false, QStringLiteral("Print")},
            {0x2D, Qt::Key_Insert, false, QStringLiteral("Ins")},
            {0x2E, Qt::Key_Delete, false, QStringLiteral("Del")},
            {0x6A, Qt::Key_Asterisk, true, QStringLiteral("Num *")},
            {0x6B, Qt::Key_Plus, true, QStringLiteral("Num +")},
            {0x6C, Qt::Key_Comma, true, QStringLiteral("Num ,")},
            {0x6D, Qt::Key_Minus, true, QStringLiteral("Num -")},
            {0x6E, Qt::Key_Period, true, QStringLiteral("Num .")},
            {0x6F, Qt::Key_Slash, true, QStringLiteral("Num /")},
            // The punctuation keys where a US keyboard has them.
            {0xBA, Qt::Key_Semicolon, false, QStringLiteral(";")},
            {0xBB, Qt::Key_Equal, false, QStringLiteral("=")},
            {0xBC, Qt::Key_Comma, false, QStringLiteral(",")},
            {0xBD, Qt::Key_Minus, false, QStringLiteral("-")},
            {0xBE, Qt::Key_Period, false, QStringLiteral(".")},
            {0xBF, Qt::Key_Slash, false, QStringLiteral("/")},
            {0xC0, Qt::Key_QuoteLeft, false, QStringLiteral("`")},
            {0xDB, Qt::Key_BracketLeft, false, QStringLiteral("[")},
            {0xDC, Qt::Key_Backslash, false, QStringLiteral("\\")},
            {0xDD, Qt::Key_BracketRight, false, QStringLiteral("]")},
            {0xDE, Qt::Key_Apostrophe, false, QStringLiteral("'")},
        };
        for (int i = 0; i <= 9; ++i) {
            // For i = 5 these two lines add 0x35 as "5" and 0x65 as "Num 5", both with Qt::Key_5.
            t.push_back({0x30 + i, Qt::Key(Qt::Key_0 + i), false, QString::number(i)});
            t.push_back({0x60 + i, Qt::Key(Qt::Key_0 + i), true, QStringLiteral("Num %1").arg(i)});
        }
        for (int i = 0; i < 26; ++i)
            t.push_back({0x41 + i, Qt::Key(Qt::Key_A + i), false, QString(QChar(u'A' + i))});
        // The names count from 1 while i counts from 0: i = 8 gives 0x78, Qt::Key_F9 and "F9".
        for (int i = 0; i < 24; ++i)
            t.push_back({0x70 + i, Qt::Key(Qt::Key_F1 + i), false, QStringLiteral("F%1").arg(i + 1)});
        return t;
    }();
    return table;
}

const KeyEntry *entryForVirtualKey(int virtualKeyCode) {
    for (const KeyEntry &e : keyTable()) {
        if (e.virtualKey == virtualKeyCode)
            return &e;
    }
    return nullptr;
}

// Keys that a US keyboard gives with Shift held, so a combination typed with Shift still finds the
// key it was typed on.
int virtualKeyForShiftedSymbol(int qtKey) {
    // The last two entries are not symbols: Qt reports the keypad's Enter as Key_Enter rather than
    // Key_Return, and Shift+Tab as Key_Backtab.
    static const struct {
        Qt::Key qtKey;
        int virtualKey;
    } symbols[] = {
        {Qt::Key_ParenRight, 0x30},  {Qt::Key_Exclam, 0x31},     {Qt::Key_At, 0x32},
        {Qt::Key_NumberSign, 0x33},  {Qt::Key_Dollar, 0x34},     {Qt::Key_Percent, 0x35},
        {Qt::Key_AsciiCircum, 0x36}, {Qt::Key_Ampersand, 0x37},  {Qt::Key_Asterisk, 0x38},
        {Qt::Key_ParenLeft, 0x39},   {Qt::Key_Colon, 0xBA},      {Qt::Key_Plus, 0xBB},
        {Qt::Key_Less, 0xBC},        {Qt::Key_Underscore, 0xBD}, {Qt::Key_Greater, 0xBE},
        {Qt::Key_Question, 0xBF},    {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BraceLeft, 0xDB},
        {Qt::Key_Bar, 0xDC},         {Qt::Key_BraceRight, 0xDD}, {Qt::Key_QuoteDbl, 0xDE},
        {Qt::Key_Enter, 0x0D},       {Qt::Key_Backtab, 0x09},
    };
    for (const auto &s : symbols) {
        if (s.qtKey == qtKey)
            return s.virtualKey;
    }
    return 0;
}

// Other spellings people type for the keys whose menu names are short.
int virtualKeyForAlias(const QString &name) {
    // These are read but never written: "Return" parses to 0x0D, which toText gives back as
    // "Enter".
    static const struct {
        const char *name;
        int virtualKey;
    } aliases[] = {
        {"Backspace", 0x08}, {"Return", 0x0D},       {"Escape", 0x1B},  {"PageUp", 0x21}, {"Page Up", 0x21},
        {"PageDown", 0x22},  {"Page Down", 0x22},    {"PgDown", 0x22},  {"Insert", 0x2D}, {"Delete", 0x2E},
        {"PrtSc", 0x2C},     {"Print Screen", 0x2C}, {"Num Del", 0x6E},
    };
    for (const auto &a : aliases) {
        if (name.compare(QLatin1String(a.name), Qt::CaseInsensitive) == 0)
            return a.virtualKey;
    }
    return 0;
}

// The order here is the order in which toText writes the modifiers; fromText accepts them in any
// order.
constexpr struct {
    const char *word;
    TShortCut bit;
} modifierWords[] = {{"Shift", Shift}, {"Ctrl", Ctrl}, {"Alt", Alt}};

// A key outside the table still gets a text, so every code survives a trip through its text.
const QString unknownKeyPrefix = QStringLiteral("Key 0x");

} // namespace

Qt::Key qtKeyFromVirtualKey(int virtualKeyCode) {
    const KeyEntry *e = entryForVirtualKey(virtualKeyCode);
    return e ? e->qtKey : Qt::Key_unknown;
}

// The keypad flag has to match first, so Key_Plus with KeypadModifier gives 0x6B (Num +). Without
// it, no table entry fits and the shifted symbols give 0xBB, the key that carries = and +.
int virtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyEntry &e : keyTable()) {
        if (e.qtKey == qtKey && e.keypad == keypad)
            return e.virtualKey;
    }
    // The keypad's navigation keys (Num Lock off) are the ordinary navigation keys.
    if (keypad) {
        for (const KeyEntry &e : keyTable()) {
            if (e.qtKey == qtKey && !e.keypad)
                return e.virtualKey;
        }
    }
    return virtualKeyForShiftedSymbol(qtKey);
}

QString keyName(int virtualKeyCode) {
    if (const KeyEntry *e = entryForVirtualKey(virtualKeyCode))
        return e->name;
    // Only the digits are upper-cased, so the prefix keeps its small x; code 0x07 becomes "Key
    // 0x07". The mask limits the number to 0x1FFF, hence to the four digits fromText accepts.
    return unknownKeyPrefix +
           QStringLiteral("%1").arg(virtualKeyCode & KeyMask, 2, 16, QLatin1Char('0')).toUpper();
}

// 0xC04E has the Ctrl and Alt bits and key 0x4E, so it becomes "Ctrl+Alt+N". Modifiers without a
// key still give text: 0x2000 becomes "Shift+Key 0x00", which fromText reads back as 0x2000.
QString toText(TShortCut code) {
    if (code == 0)
        return {};
    QString text;
    for (const auto &m : modifierWords) {
        if (code & m.bit)
            text += QLatin1String(m.word) + u'+';
    }
    return text + keyName(code & KeyMask);
}

// Strips leading modifiers until a full pass finds none, then takes the rest as the key's name.
// "alt + ctrl + n" loses Alt in the first pass and Ctrl in the second, leaving "n", which matches
// "N" and gives 0xC04E.
TShortCut fromText(const QString &text) {
    QString rest = text.trimmed();
    TShortCut modifierBits = 0;
    for (bool found = true; found;) {
        found = false;
        for (const auto &m : modifierWords) {
            const QLatin1String word(m.word);
            if (!rest.startsWith(word, Qt::CaseInsensitive))
                continue;
            const QString after = rest.mid(word.size()).trimmed();
            // A word counts as a modifier only when a plus and something more follow it. "Ctrl" or
            // "Ctrl+" alone therefore stays in the rest, matches no key and ends as 0.
            if (!after.startsWith(u'+') || after.size() == 1)
                continue;
            rest = after.mid(1).trimmed();
            modifierBits |= m.bit;
            found = true;
        }
    }
    if (rest.isEmpty())
        return 0;

    for (const KeyEntry &e : keyTable()) {
        if (rest.compare(e.name, Qt::CaseInsensitive) == 0)
            return make(e.virtualKey, modifierBits);
    }
    if (const int vk = virtualKeyForAlias(rest))
        return make(vk, modifierBits);

    if (rest.startsWith(unknownKeyPrefix, Qt::CaseInsensitive)) {
        const QString digits = rest.mid(unknownKeyPrefix.size());
        // Plain hexadecimal digits only: toUInt alone would also take blanks and signs.
        const bool plainHex =
            !digits.isEmpty() && digits.size() <= 4 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            });
        // KeyMask + 1 stands for a failed parse, since the range check below rejects it. That
        // check also stops four-digit values above 0x1FFF: without it make would mask "Key 0x2041"
        // down to 0x41 and return the A key.
        const uint key = plainHex ? digits.toUInt(nullptr, 16) : KeyMask + 1u;
        if (key <= KeyMask)
            return make(int(key), modifierBits);
    }
    return 0;
}

} // namespace shortcut
