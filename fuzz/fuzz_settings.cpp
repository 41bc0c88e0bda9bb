// The settings load and save on arbitrary settings files, in memory as the program reads and writes
// its settings file: the bytes are read into a Settings value, written back into them and read again.
// A save must read back as what was saved, a second save must change nothing, and the save must keep
// every line of the file outside its [settings] section.

#include "FuzzCheck.h"

#include "persistence/Settings.h"

#include <QList>

#include <cstdint>

namespace {

QString describe(const Settings &s) {
    return QStringLiteral("{%1, %2, %3, %4, bg %5, %6 %7, %8/%9, %10/%11}")
        .arg(fuzz::shown(s.font.face.left(60)))
        .arg(s.font.size)
        .arg(s.font.charset)
        .arg(s.font.colour)
        .arg(s.background)
        .arg(s.minimize)
        .arg(s.cursorMove)
        .arg(s.hot1Enabled)
        .arg(s.hot1)
        .arg(s.hot2Enabled)
        .arg(s.hot2);
}

// Line texts without their ends, as views of the bytes. CRs at the end of a line are left out too: a
// last line that ends in a lone CR turns into a CR LF line once a section is added after it, which
// changes no text.
QList<QByteArrayView> linesOf(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    lines.reserve(bytes.count('\n') + 1);
    for (qsizetype start = 0;;) {
        const qsizetype lf = bytes.indexOf('\n', start);
        QByteArrayView line = bytes.sliced(start, (lf < 0 ? bytes.size() : lf) - start);
        while (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        if (lf < 0)
            return lines;
        start = lf + 1;
    }
}

bool isHeader(QByteArrayView line) {
    return line.trimmed().startsWith('[');
}

// The lines outside the first [settings] section, as the file's reader finds that section.
QList<QByteArrayView> outsideSettings(QByteArrayView bytes) {
    QList<QByteArrayView> kept;
    bool inSettings = false;
    bool seen = false;
    for (const QByteArrayView line : linesOf(bytes)) {
        if (isHeader(line)) {
            const QByteArrayView t = line.trimmed();
            const qsizetype close = t.indexOf(']');
            const QByteArrayView name = (close < 0 ? t.sliced(1) : t.sliced(1, close - 1)).trimmed();
            const bool isSettings =
                !seen && QString::fromLocal8Bit(name).compare(u"settings", Qt::CaseInsensitive) == 0;
            seen = seen || isSettings;
            inSettings = isSettings;
        }
        if (!inSettings)
            kept.append(line);
    }
    // Blank lines at the end may make way for the section added there.
    while (!kept.isEmpty() && kept.constLast().trimmed().isEmpty())
        kept.removeLast();
    return kept;
}

// Values that come back as written: the file's reader trims blanks and takes one pair of quotes off.
bool faceSurvivesWriting(const QString &face) {
    const QByteArray bytes = face.toLocal8Bit();
    return bytes.trimmed() == bytes && !(bytes.size() >= 2 && bytes.startsWith('"') && bytes.endsWith('"'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Settings loaded = settingsFromBytes(bytes);

    const QByteArray saved = settingsToBytes(bytes, loaded);
    const Settings reloaded = settingsFromBytes(saved);
    Settings expected = loaded;
    if (!faceSurvivesWriting(expected.font.face))
        expected.font.face = reloaded.font.face;
    FUZZ_CHECK(reloaded == expected, "saved" << describe(loaded) << "read back" << describe(reloaded)
                                             << "file" << fuzz::shown(saved));
    FUZZ_CHECK(outsideSettings(saved) == outsideSettings(bytes),
               "lines outside [settings] changed:" << fuzz::shown(bytes) << "->" << fuzz::shown(saved));

    // Saving what was read back changes nothing (where the face came back otherwise, once it is written).
    const QByteArray settled = reloaded == loaded ? saved : settingsToBytes(saved, reloaded);
    const QByteArray again = settingsToBytes(settled, reloaded);
    FUZZ_CHECK(again == settled, "saving the same settings again changed the file:"
                                     << fuzz::shown(settled) << "->" << fuzz::shown(again));
    return 0;
}
