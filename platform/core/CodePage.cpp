#include "platform/core/CodePage.h"

#include <QStringDecoder>

#include <array>
#include <memory>
#include <optional>
#include <span>

struct CodePage::Table {
    int number = 1252;
    std::array<char16_t, 256> toUnicode{};
    // Indexed by character: its byte, or 0 where the code page has none.
    std::unique_ptr<uchar[]> fromUnicode;
};

namespace {

using Table = CodePage::Table;

struct Undefined {
    uchar byte;
    char16_t character;
};

// Bytes above 0x9F that a code page leaves undefined, as Windows' own conversion maps them (to the
// private use area). Undefined bytes from 0x80 to 0x9F become the C1 control of the same number.
constexpr Undefined Undefined1253[] = {{0xAA, 0xF8F9}, {0xD2, 0xF8FA}, {0xFF, 0xF8FB}};
constexpr Undefined Undefined1255[] = {
    // Hebrew point holam haser for vav, which later tables of Windows-1255 define.
    {0xCA, 0x05BA}, {0xD9, 0xF88D}, {0xDA, 0xF88E}, {0xDB, 0xF88F}, {0xDC, 0xF890}, {0xDD, 0xF891},
    {0xDE, 0xF892}, {0xDF, 0xF893}, {0xFB, 0xF894}, {0xFC, 0xF895}, {0xFF, 0xF896},
};
constexpr Undefined Undefined1257[] = {{0xA1, 0xF8FC}, {0xA5, 0xF8FD}};

// Windows-1252 from 0x80 to 0x9F; from 0xA0 on it is Latin-1.
constexpr char16_t Windows1252C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Fills the reverse table; false when two bytes share a character (the table would not round-trip).
bool index(Table &table) {
    table.fromUnicode = std::make_unique<uchar[]>(0x10000);
    for (int b = 0; b < 0x100; ++b) {
        const char16_t c = table.toUnicode[b];
        if (b >= 0x80 && (c < 0x80 || table.fromUnicode[c] != 0))
            return false;
        table.fromUnicode[c] = uchar(b);
    }
    return true;
}

void fillAscii(Table &table) {
    for (int b = 0; b < 0x80; ++b)
        table.toUnicode[b] = char16_t(b);
}

Table plainTable() {
    Table table;
    fillAscii(table);
    for (int b = 0x80; b < 0x100; ++b)
        table.toUnicode[b] = b < 0xA0 ? Windows1252C1[b - 0x80] : char16_t(b);
    index(table);
    return table;
}

// The tables are built on first use and never destroyed: the last save of the note runs at exit (when
// the display went away), after the destructors of statics built later than its handler was registered.
const Table *plain1252() {
    static const Table *const table = new Table(plainTable());
    return table;
}

std::span<const Undefined> undefinedBytes(int number) {
    switch (number) {
    case 1253:
        return Undefined1253;
    case 1255:
        return Undefined1255;
    case 1257:
        return Undefined1257;
    default:
        return {};
    }
}

std::optional<Table> fromConverters(int number) {
    const QByteArray name = "windows-" + QByteArray::number(number);
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        qWarning("The system's converters do not know %s; Windows-1252 is used instead.", name.constData());
        return std::nullopt;
    }

    Table table;
    table.number = number;
    fillAscii(table);
    for (int b = 0x80; b < 0x100; ++b) {
        char16_t c = 0;
        for (const Undefined &u : undefinedBytes(number)) {
            if (u.byte == b)
                c = u.character;
        }
        if (c == 0) {
            const char byte = char(b);
            const QString decoded = decoder(QByteArrayView(&byte, 1));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                c = decoded.at(0).unicode();
            else if (b < 0xA0)
                c = char16_t(b);
        }
        if (c == 0) {
            qWarning(
                "The system's converter leaves byte 0x%02X of %s undefined; Windows-1252 is used instead.", b,
                name.constData());
            return std::nullopt;
        }
        table.toUnicode[b] = c;
    }
    if (!index(table)) {
        qWarning("The system's table of %s does not map back; Windows-1252 is used instead.",
                 name.constData());
        return std::nullopt;
    }
    return table;
}

template <int Number> const Table *tableOf() {
    static const Table *const table = [] {
        std::optional<Table> built = fromConverters(Number);
        return built ? new Table(std::move(*built)) : plain1252();
    }();
    return table;
}

// For a lead byte of a multi-byte UTF-8 sequence: how many continuation bytes follow, and the range of
// the first of them (the others are 0x80 to 0xBF); 0 for a byte that leads no sequence.
int continuationsAfter(uchar lead, uchar &low, uchar &high) {
    low = 0x80;
    high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
        return 3;
    }
    return 0;
}

// Finds well-formed multi-byte UTF-8 sequences in bytes fed one at a time.
class MultiByteFinder {
public:
    // True when `b` completes a well-formed sequence of two to four bytes.
    bool feed(uchar b) {
        if (m_needed > 0) {
            if (b >= m_low && b <= m_high) {
                m_low = 0x80;
                m_high = 0xBF;
                return --m_needed == 0;
            }
            // A continuation byte never leads a sequence, but this byte may.
        }
        m_needed = continuationsAfter(b, m_low, m_high);
        return false;
    }

private:
    int m_needed = 0;
    uchar m_low = 0x80;
    uchar m_high = 0xBF;
};

// The length of the well-formed multi-byte sequence that starts at `p`, or 0.
int multiByteLength(const uchar *p, const uchar *end) {
    uchar low = 0;
    uchar high = 0;
    const int continuations = continuationsAfter(*p, low, high);
    if (continuations == 0 || end - p <= continuations)
        return 0;
    for (int i = 1; i <= continuations; ++i) {
        if (p[i] < low || p[i] > high)
            return 0;
        low = 0x80;
        high = 0xBF;
    }
    return continuations + 1;
}

// One well-formed sequence's code point.
char32_t codePoint(const uchar *p, int length) {
    char32_t c = p[0] & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i)
        c = (c << 6) | (p[i] & 0x3F);
    return c;
}

QString decodeMixed(QByteArrayView bytes, const CodePage &codePage) {
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            out += QChar(*p++);
            continue;
        }
        const int length = multiByteLength(p, end);
        if (length == 0) {
            out += QChar(codePage.toUnicode(*p++));
            continue;
        }
        const char32_t c = codePoint(p, length);
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
        p += length;
    }
    return out;
}

} // namespace

CodePage::CodePage() = default;

CodePage CodePage::forCharset(quint8 charset) {
    switch (charset) {
    case 238:
        return CodePage(1250);
    case 204:
        return CodePage(1251);
    case 161:
        return CodePage(1253);
    case 162:
        return CodePage(1254);
    case 177:
        return CodePage(1255);
    case 178:
        return CodePage(1256);
    case 186:
        return CodePage(1257);
    default:
        return CodePage();
    }
}

CodePage CodePage::plainWindows1252() {
    return CodePage(0);
}

const CodePage::Table *CodePage::table() const {
    switch (m_id) {
    case 0:
        return plain1252();
    case 1250:
        return tableOf<1250>();
    case 1251:
        return tableOf<1251>();
    case 1253:
        return tableOf<1253>();
    case 1254:
        return tableOf<1254>();
    case 1255:
        return tableOf<1255>();
    case 1256:
        return tableOf<1256>();
    case 1257:
        return tableOf<1257>();
    default:
        return tableOf<1252>();
    }
}

int CodePage::number() const {
    return table()->number;
}

char16_t CodePage::toUnicode(uchar byte) const {
    return table()->toUnicode[byte];
}

uchar CodePage::fromUnicode(char16_t c) const {
    return table()->fromUnicode[c];
}

QString CodePage::decode(QByteArrayView bytes) const {
    const Table *t = table();
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    for (const char b : bytes)
        *to++ = t->toUnicode[uchar(b)];
    return out;
}

void CodePage::encode(QStringView text, QByteArray &out) const {
    const Table *t = table();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *to = out.data() + start;
    for (const QChar c : text)
        *to++ = char(t->fromUnicode[c.unicode()]);
}

bool CodePage::keeps(QStringView text) const {
    const Table *t = table();
    MultiByteFinder finder;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            finder.feed(uchar(u));
            continue;
        }
        const uchar b = t->fromUnicode[u];
        if (b == 0 || finder.feed(b))
            return false;
    }
    return true;
}

TextEncoding detectEncoding(QByteArrayView bytes) {
    MultiByteFinder finder;
    bool stray = false;
    for (const char c : bytes) {
        const auto b = uchar(c);
        if (b < 0x80) {
            finder.feed(b);
            continue;
        }
        if (finder.feed(b))
            return TextEncoding::Utf8;
        stray = true;
    }
    return stray ? TextEncoding::Legacy : TextEncoding::Utf8;
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding, const CodePage &codePage) {
    if (encoding == TextEncoding::Legacy)
        return codePage.decode(bytes);
    // Byte for byte: a byte-order mark at the start is part of the text (a save writes it back).
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return decodeMixed(bytes, codePage);
}
