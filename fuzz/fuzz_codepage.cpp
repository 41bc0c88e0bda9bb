// The Windows code pages 1250 to 1257 and the choice between them and UTF-8, on arbitrary bytes. In
// each code page, bytes decode to a text that encodes to the same bytes, and the code page keeps that
// text exactly when the bytes cannot be taken for UTF-8. A file that is valid UTF-8 is read as UTF-8
// whatever the code page the settings name, and a note read from it is written back as it was.

#include "FuzzCheck.h"

#include "persistence/NoteFile.h"
#include "platform/core/CodePage.h"

#include <QStringDecoder>

#include <cstdint>
#include <optional>

namespace {

// The character sets whose code pages are 1250 to 1257 (0 is Western, 1252).
constexpr quint8 Charsets[] = {238, 204, 0, 161, 162, 177, 178, 186};

bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// Valid UTF-8 as Qt's own decoder takes it, a byte-order mark kept as a character.
bool decodesAsUtf8(QByteArrayView bytes, QString &text) {
    QStringDecoder decode(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = decode(bytes);
    return !decode.hasError();
}

// `legacy`: detectEncoding takes the bytes for a code page's, which no code page changes.
void checkCodePage(const QByteArray &bytes, bool legacy, bool ascii, quint8 charset) {
    const CodePage codePage = CodePage::forCharset(charset);
    const QString text = codePage.decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size(), "not one character a byte in" << codePage.number());
    QByteArray again;
    codePage.encode(text, again);
    FUZZ_CHECK(again == bytes, "code page" << codePage.number() << "turns" << fuzz::shown(bytes) << "into"
                                           << fuzz::shown(again));

    FUZZ_CHECK(codePage.keeps(text) == (legacy || ascii),
               "code page" << codePage.number() << (legacy ? "legacy" : "UTF-8") << "keeps"
                           << codePage.keeps(text) << fuzz::shown(bytes));
    if (legacy)
        FUZZ_CHECK(decodeText(bytes, TextEncoding::Legacy, codePage) == text,
                   "legacy bytes read differently");
}

// Bytes that are valid UTF-8, with what they read as; worked out once for all the code pages.
struct ValidUtf8 {
    QByteArray bytes;
    QString expected;
    QByteArray crlf; // the bytes as a note file holds them: line breaks made CR LF
};

std::optional<ValidUtf8> validUtf8(const QByteArray &bytes) {
    ValidUtf8 valid{bytes, {}, {}};
    if (!decodesAsUtf8(bytes, valid.expected))
        return std::nullopt;
    valid.crlf = normaliseLineBreaks(bytes).replace('\n', "\r\n");
    return valid;
}

// Valid UTF-8 stays UTF-8: read as such, and a note from it written back byte for byte (its line
// breaks made CR LF), whatever the code page.
void checkUtf8(const std::optional<ValidUtf8> &valid, quint8 charset) {
    if (!valid)
        return;
    const auto &[bytes, expected, crlf] = *valid;
    FUZZ_CHECK(detectEncoding(bytes) == TextEncoding::Utf8,
               "valid UTF-8 taken for a code page:" << fuzz::shown(bytes));
    const CodePage codePage = CodePage::forCharset(charset);
    FUZZ_CHECK(decodeText(bytes, TextEncoding::Utf8, codePage) == expected,
               "valid UTF-8 read differently in" << codePage.number() << fuzz::shown(bytes));

    const LoadedNote note = decodeNote(crlf, charset);
    FUZZ_CHECK(!note.encoding.isLegacy(), "a UTF-8 note taken for" << codePage.number());
    FUZZ_CHECK(encodeNote(note.text, note.encoding) == crlf,
               "a UTF-8 note written back differently:" << fuzz::shown(crlf) << "->"
                                                        << fuzz::shown(encodeNote(note.text, note.encoding)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The same input again as valid UTF-8, so that the UTF-8 side is reached often.
    const bool legacy = detectEncoding(bytes) == TextEncoding::Legacy;
    const bool ascii = isAscii(bytes);
    for (const quint8 charset : Charsets)
        checkCodePage(bytes, legacy, ascii, charset);
    // A UTF-8 file's code page matters only for stray bytes, which valid UTF-8 has none of: each input
    // is read in one code page, picked by its length, so that every one is reached.
    const quint8 charset = Charsets[size % std::size(Charsets)];
    checkUtf8(validUtf8(bytes), charset);
    checkUtf8(validUtf8(QString::fromUtf8(bytes).toUtf8()), charset);
    return 0;
}
