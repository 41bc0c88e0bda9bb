// The note loader on arbitrary bytes, in memory as the program reads and writes its note file: the
// line-break normalisation against a plain reference, the bytes read through decodeNote (UTF-8, a
// Windows code page, or UTF-8 with stray bytes) against a reference decoding, and the round trip of a
// loaded note through encodeNote and back: a file whose line breaks are CR LF already is written back
// byte for byte, unless stray bytes sat in a UTF-8 file.

#include "FuzzCheck.h"

#include "persistence/NoteFile.h"

#include <QStringDecoder>

#include <cstdint>

namespace {

// CR LF first, then whatever CR is left: the same breaks, found a different way.
QByteArray referenceNormalise(QByteArray bytes) {
    return bytes.replace("\r\n", "\n").replace('\r', '\n');
}

// The character set the settings would name: the first byte picks one, so every code page is reached.
quint8 charsetFor(const QByteArray &bytes) {
    static const quint8 charsets[] = {1, 0, 238, 204, 161, 162, 177, 178, 186};
    return bytes.isEmpty() ? 1 : charsets[quint8(bytes.at(0)) % std::size(charsets)];
}

// The length of a well-formed UTF-8 sequence of two to four bytes at `at`, found by Qt's own decoder:
// the shortest run that decodes to one character without an error; 0 for none. Sets `character`.
qsizetype sequenceAt(QStringDecoder &decode, const QByteArray &bytes, qsizetype at, QStringView &character,
                     QChar (&buffer)[8]) {
    for (qsizetype length = 2; length <= 4 && at + length <= bytes.size(); ++length) {
        decode.resetState();
        const QChar *end = decode.appendToBuffer(buffer, QByteArrayView(bytes).sliced(at, length));
        character = QStringView(buffer, end);
        const bool oneCharacter =
            character.size() == 1 ||
            (character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate());
        if (!decode.hasError() && oneCharacter)
            return length;
    }
    return 0;
}

struct Reference {
    QString text;
    bool legacy = false;
    bool stray = false; // a UTF-8 file with stray bytes
};

Reference referenceRead(const QByteArray &normalised, const CodePage &codePage) {
    Reference r;
    bool sequence = false;
    QString mixed;
    QStringView character;
    QChar buffer[8];
    QStringDecoder decode(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    for (qsizetype i = 0; i < normalised.size();) {
        const auto b = uchar(normalised.at(i));
        const qsizetype length = b < 0x80 ? 0 : sequenceAt(decode, normalised, i, character, buffer);
        if (length > 0) {
            sequence = true;
            mixed += character;
            i += length;
            continue;
        }
        if (b >= 0x80)
            r.stray = true;
        mixed += b < 0x80 ? QChar(b) : QChar(codePage.toUnicode(b));
        ++i;
    }
    r.legacy = r.stray && !sequence;
    r.stray = r.stray && sequence;
    r.text = r.legacy ? codePage.decode(normalised) : mixed;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QByteArray normalised = normaliseLineBreaks(bytes);
    FUZZ_CHECK(normalised == referenceNormalise(bytes), fuzz::shown(bytes)
                                                            << "->" << fuzz::shown(normalised));
    FUZZ_CHECK(normaliseLineBreaks(normalised) == normalised, "normalising twice changes the text");

    const quint8 charset = charsetFor(bytes);
    const CodePage codePage = CodePage::forCharset(charset);
    const LoadedNote note = decodeNote(bytes, charset);
    const Reference expected = referenceRead(normalised, codePage);
    FUZZ_CHECK(note.text == expected.text, "the file reads differently from its bytes:"
                                               << fuzz::shown(bytes) << "->" << fuzz::shown(note.text));
    FUZZ_CHECK(note.encoding.isLegacy() == expected.legacy,
               "taken for the wrong encoding:" << fuzz::shown(bytes));
    FUZZ_CHECK(!note.text.contains(u'\r'), "a CR is left in the note");

    // What was loaded is saved as the note area holds it and loads back unchanged.
    const QByteArray written = encodeNote(note.text, note.encoding);
    FUZZ_CHECK(written.size() == noteFileSize(note.text, note.encoding), "the hint counts other bytes");
    FUZZ_CHECK(written.count('\n') == written.count("\r\n") && written.count('\r') == written.count("\r\n"),
               "a line break other than CR LF written:" << fuzz::shown(written));
    // A file whose breaks are CR LF already comes back byte for byte, in UTF-8 and in a code page.
    if (bytes == QByteArray(normalised).replace('\n', "\r\n") && !expected.stray) {
        FUZZ_CHECK(written == bytes,
                   "not written back byte for byte:" << fuzz::shown(bytes) << "->" << fuzz::shown(written));
    }
    const LoadedNote reloaded = decodeNote(written, charset);
    FUZZ_CHECK(reloaded.text == note.text,
               "the note changed on its way through the file:" << fuzz::shown(note.text) << "->"
                                                               << fuzz::shown(reloaded.text));
    FUZZ_CHECK(reloaded.encoding == savedEncoding(note.text, note.encoding),
               "saved in one encoding, read in another:" << fuzz::shown(written));
    return 0;
}
