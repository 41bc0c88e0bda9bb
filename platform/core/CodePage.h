#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The Windows "ANSI" code pages that the original program wrote its files in: Windows-1252 for Western
// users, 1250, 1251 and the others elsewhere. One byte is one character, both ways: every byte maps to a
// character, the bytes that Windows leaves undefined as Windows' own conversion maps them (0x81 in
// Windows-1252 becomes U+0081), so a file read in a code page is written back byte for byte.
//
// The tables come from the system's converters (ICU knows the code pages by name) and are built once, on
// first use, so that a program whose files are all UTF-8 never builds one; where the converters lack a
// code page, a plain table of Windows-1252 stands in. A CodePage is a small value, and may be used on any
// thread.
class CodePage {
public:
    // Windows-1252.
    CodePage();

    // The code page of a Windows character set number (the settings' "charset"): 238 Eastern European
    // 1250, 204 Cyrillic 1251, 161 Greek 1253, 162 Turkish 1254, 177 Hebrew 1255, 178 Arabic 1256,
    // 186 Baltic 1257; any other number Windows-1252.
    static CodePage forCharset(quint8 charset);
    // Windows-1252 from the plain table, whatever the system's converters know; for comparing.
    static CodePage plainWindows1252();

    // 1250 to 1257; that of the stand-in table where the system lacked the one asked for.
    int number() const;

    char16_t toUnicode(uchar byte) const;
    // The byte for a character, or 0 for a character the code page does not hold (NUL is held, as 0).
    uchar fromUnicode(char16_t c) const;

    // Every byte as its character.
    QString decode(QByteArrayView bytes) const;
    // Appends the bytes of a text every character of which the code page holds.
    void encode(QStringView text, QByteArray &out) const;

    // True when the text can be written in this code page and read back as the same text: the code page
    // holds every character, and the bytes hold no well-formed multi-byte UTF-8 sequence (which would
    // make the file read as UTF-8).
    bool keeps(QStringView text) const;

    bool operator==(const CodePage &other) const = default;

    struct Table;

private:
    explicit CodePage(int id)
        : m_id(id) {}
    const Table *table() const;

    int m_id = 1252; // the code page's number; 0 for the plain table
};

// How the bytes of a text file of the original's are read: as UTF-8, or in a code page.
enum class TextEncoding {
    Utf8,
    Legacy,
};

// A file that is valid UTF-8 (pure ASCII and the empty file included) is UTF-8. A file that is not, and
// holds no well-formed multi-byte UTF-8 sequence at all, is in the legacy code page. A file that mixes
// well-formed multi-byte sequences with stray bytes is UTF-8 too (see decodeText).
TextEncoding detectEncoding(QByteArrayView bytes);

// The text of bytes in the given encoding. In UTF-8, a stray byte (one that belongs to no well-formed
// sequence) becomes its character in `codePage`, so the UTF-8 text around it still shows right. A byte-
// order mark at the start is kept as a character.
QString decodeText(QByteArrayView bytes, TextEncoding encoding, const CodePage &codePage);
