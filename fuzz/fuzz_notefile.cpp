// The note loader on arbitrary bytes: the line-break normalisation against a plain reference, the file
// read through readNoteFile, and the round trip of a loaded note through writeNoteFile and back.

#include "FuzzCheck.h"

#include "persistence/NoteFile.h"

#include <cstdint>

namespace {

// CR LF first, then whatever CR is left: the same breaks, found a different way.
QByteArray referenceNormalise(QByteArray bytes) {
    return bytes.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QByteArray normalised = normaliseLineBreaks(bytes);
    FUZZ_CHECK(normalised == referenceNormalise(bytes), fuzz::shown(bytes)
                                                            << "->" << fuzz::shown(normalised));
    FUZZ_CHECK(normaliseLineBreaks(normalised) == normalised, "normalising twice changes the text");

    const QString path = fuzz::scratchFile(QStringLiteral("data.bwk"));
    fuzz::writeFile(path, bytes);
    const QString text = readNoteFile(path);
    // Decoded behind a leading character, so nothing at the start of the file is taken for a mark to
    // drop: the note holds every character of the file.
    const QString decoded = QString::fromLocal8Bit("x" + normalised).mid(1);
    FUZZ_CHECK(text == decoded, "the file reads differently from its bytes");
    FUZZ_CHECK(!text.contains(u'\r'), "a CR is left in the note");

    // What was loaded is saved as the note area holds it and loads back unchanged.
    const QString copy = fuzz::scratchFile(QStringLiteral("copy.bwk"));
    writeNoteFile(copy, text);
    const QByteArray written = fuzz::readFile(copy);
    FUZZ_CHECK(written == encodeNote(text), "the file holds other bytes than encodeNote gives");
    FUZZ_CHECK(written.count('\n') == written.count("\r\n") && written.count('\r') == written.count("\r\n"),
               "a line break other than CR LF written:" << fuzz::shown(written));
    // A file in the locale's encoding comes back byte for byte, its line breaks made CR LF.
    if (text.toLocal8Bit() == normalised) {
        FUZZ_CHECK(written == QByteArray(normalised).replace('\n', "\r\n"),
                   "not written back byte for byte:" << fuzz::shown(bytes) << "->" << fuzz::shown(written));
    }
    const QString reloaded = readNoteFile(copy);
    FUZZ_CHECK(reloaded == text, "the note changed on its way through the file:" << fuzz::shown(text) << "->"
                                                                                 << fuzz::shown(reloaded));
    return 0;
}
