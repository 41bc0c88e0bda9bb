// The settings load on arbitrary settings files, all the way into the settings' homes: the file is read
// into a Settings value, moved into the options window and the note area as at start-up, taken back,
// saved and read again. Besides not crashing (values of any size reach Qt's font and colour code), the
// homes must give back what they were given, a save must read back as what was saved, a second save
// must change nothing, and the save must keep every line of the file outside its [settings] section.

#include "FuzzCheck.h"

#include "options/OptionsWindow.h"
#include "persistence/Settings.h"
#include "platform/desktop/Application.h"

#include <QApplication>
#include <QList>
#include <QPlainTextEdit>

#include <cstdint>
#include <memory>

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

struct Homes {
    std::unique_ptr<QApplication> qtApp;
    std::unique_ptr<Application> application;
    std::unique_ptr<QPlainTextEdit> noteArea;
    std::unique_ptr<TForm2> options;
};

Homes *homes = nullptr;

// Line texts without their ends. CRs at the end of a line are left out too: a last line that ends in a
// lone CR turns into a CR LF line once a section is added after it, which changes no text.
QList<QByteArray> linesOf(const QByteArray &bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines) {
        while (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

bool isHeader(const QByteArray &line) {
    return line.trimmed().startsWith('[');
}

// The lines outside the first [settings] section, as the file's reader finds that section.
QList<QByteArray> outsideSettings(const QByteArray &bytes) {
    QList<QByteArray> kept;
    bool inSettings = false;
    bool seen = false;
    for (const QByteArray &line : linesOf(bytes)) {
        if (isHeader(line)) {
            const QByteArray t = line.trimmed();
            const qsizetype close = t.indexOf(']');
            const QByteArray name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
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

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char *argv[] = {name, nullptr};
    homes = new Homes;
    homes->qtApp = std::make_unique<QApplication>(argc, argv);
    homes->application = std::make_unique<Application>();
    homes->application->setTitle(QStringLiteral("Blotwick"));
    homes->application->setErrorSink([](const QString &text) {
        qWarning().noquote() << "error shown:" << text;
        std::abort();
    });
    homes->noteArea = std::make_unique<QPlainTextEdit>();
    homes->options = std::make_unique<TForm2>(homes->noteArea.get(), fuzz::scratchFolder() + u'/');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::scratchFile(QStringLiteral("settings.bwk"));
    fuzz::writeFile(path, bytes);

    const Settings loaded = loadSettings(path);
    FUZZ_CHECK(fuzz::readFile(path) == bytes, "loading changed the file");

    homes->options->putSettings(loaded);
    const Settings taken = homes->options->takeSettings();
    FUZZ_CHECK(taken == loaded, "homes gave back" << describe(taken) << "for" << describe(loaded));

    saveSettings(path, taken);
    const QByteArray saved = fuzz::readFile(path);
    const Settings reloaded = loadSettings(path);
    Settings expected = taken;
    if (!faceSurvivesWriting(expected.font.face))
        expected.font.face = reloaded.font.face;
    FUZZ_CHECK(reloaded == expected, "saved" << describe(taken) << "read back" << describe(reloaded) << "file"
                                             << fuzz::shown(saved));
    FUZZ_CHECK(outsideSettings(saved) == outsideSettings(bytes),
               "lines outside [settings] changed:" << fuzz::shown(bytes) << "->" << fuzz::shown(saved));

    saveSettings(path, reloaded);
    saveSettings(path, reloaded);
    const QByteArray again = fuzz::readFile(path);
    saveSettings(path, reloaded);
    FUZZ_CHECK(fuzz::readFile(path) == again,
               "saving the same settings again changed the file:" << fuzz::shown(again) << "->"
                                                                  << fuzz::shown(fuzz::readFile(path)));
    return 0;
}
