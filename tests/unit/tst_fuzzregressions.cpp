// Faults the fuzz targets (fuzz/) found, each with the input that showed it, so they stay fixed.

#include "persistence/NoteFile.h"
#include "persistence/Settings.h"
#include "platform/core/ProfileFile.h"
#include "platform/core/ShortCut.h"
#include "platform/desktop/NoteArea.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// X11's keysym values, to check the keysym table against, where the X11 headers are.
#if __has_include(<xcb/xcb_keysyms.h>)
#define BLOTWICK_HAS_X11_KEYSYMS
#include "platform/core/VirtualKeyKeysyms.h"
#define XK_MISCELLANY
#include <X11/keysymdef.h>
#endif

#include <limits>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class FuzzRegressionsTest : public QObject {
    Q_OBJECT

private slots:
    // fuzz_profilefile: writing a value that starts with a blank added one more blank on every write.
    void rewritingAValueAddsNoBlanks_data();
    void rewritingAValueAddsNoBlanks();
    // fuzz_notefile: a note starting with a byte-order mark lost it on every load.
    void byteOrderMarksStayInTheNote_data();
    void byteOrderMarksStayInTheNote();
    // fuzz_shortcut: Clear, a key the hotkey editor takes, had no keysym, so it could never be grabbed.
    void everyNamedKeyHasAKeysym();
    // fuzz_settings: "size=-2147483648" negated the smallest integer on its way into the note's font.
    // An optimising compiler may hide that overflow; the sanitizer pass of the tests shows it.
    void extremeFontSizesReachTheNoteArea_data();
    void extremeFontSizesReachTheNoteArea();
};

void FuzzRegressionsTest::rewritingAValueAddsNoBlanks_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");

    // The input the fuzzer found: a blank written over a blank.
    QTest::newRow("found: blank over blank") << QByteArray("[charset]\r\nsettings= \r\n") << "charset"
                                             << "settings"
                                             << " " << QByteArray("[charset]\r\nsettings= \r\n");
    QTest::newRow("new key") << QByteArray() << "s"
                             << "k"
                             << " x" << QByteArray("[s]\r\nk= x\r\n");
    QTest::newRow("over blanks after '='") << QByteArray("[s]\nk =  y\n") << "s"
                                           << "k"
                                           << "\t x" << QByteArray("[s]\nk =\t x\n");
    QTest::newRow("plain value keeps the file's blanks") << QByteArray("[s]\nk =  y\n") << "s"
                                                         << "k"
                                                         << "z" << QByteArray("[s]\nk =  z\n");
}

void FuzzRegressionsTest::rewritingAValueAddsNoBlanks() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.bwk"));
    if (!file.isEmpty())
        writeBytes(path, file);

    ProfileFile profile(path);
    for (int write = 1; write <= 3; ++write) {
        profile.writeString(section, key, value);
        QCOMPARE(profile.contents(), written);
    }
    QCOMPARE(profile.readString(section, key, QStringLiteral("none")), value.trimmed());
}

void FuzzRegressionsTest::byteOrderMarksStayInTheNote_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("note");

    // The input the fuzzer found.
    QTest::newRow("found: two marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QStringLiteral("\uFEFF\uFEFF");
    QTest::newRow("one mark before the text") << QByteArray("\xEF\xBB\xBF"
                                                            "caf\xC3\xA9\r\nb")
                                              << QStringLiteral("\uFEFFcaf\u00E9\nb");
    QTest::newRow("a mark inside the text") << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a\uFEFF");
}

void FuzzRegressionsTest::byteOrderMarksStayInTheNote() {
    QFETCH(QByteArray, file);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    writeBytes(path, file);

    const LoadedNote loaded = readNoteFile(path, 1);
    QCOMPARE(loaded.text, note);
    const QString copy = dir.filePath(QStringLiteral("copy.bwk"));
    writeNoteFile(copy, note, loaded.encoding);
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
    QCOMPARE(readNoteFile(copy, 1).text, note);
}

void FuzzRegressionsTest::everyNamedKeyHasAKeysym() {
#ifdef BLOTWICK_HAS_X11_KEYSYMS
    // The input the fuzzer found: Clear (0x0C), which X11 keyboards give as KP_Begin.
    QCOMPARE(keysym::forVirtualKey(0x0C), std::uint32_t(XK_KP_Begin));
    for (int virtualKey = 0; virtualKey <= 0xFF; ++virtualKey) {
        if (shortcut::qtKeyFromVirtualKey(virtualKey) == Qt::Key_unknown)
            continue;
        QVERIFY2(keysym::forVirtualKey(virtualKey) != 0, qPrintable(shortcut::keyName(virtualKey)));
    }
#else
    QSKIP("built without the X11 backend");
#endif
}

void FuzzRegressionsTest::extremeFontSizesReachTheNoteArea_data() {
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("pointSize");

    // The input the fuzzer found.
    QTest::newRow("found: smallest integer") << QByteArray("-2147483648") << 500 << -1;
    QTest::newRow("-2147483647") << QByteArray("-2147483647") << 500 << -1;
    QTest::newRow("largest integer") << QByteArray("2147483647") << -1 << 500;
    QTest::newRow("hexadecimal wrapping to the smallest") << QByteArray("$80000000") << 500 << -1;
}

void FuzzRegressionsTest::extremeFontSizesReachTheNoteArea() {
    QFETCH(QByteArray, size);
    QFETCH(int, pixelSize);
    QFETCH(int, pointSize);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.bwk"));
    writeBytes(path, "[settings]\r\nsize=" + size + "\r\n");

    const Settings settings = loadSettings(path);
    QCOMPARE(settings.font.size, size.startsWith('$') ? std::numeric_limits<qint32>::min() : size.toInt());
    NoteArea area;
    area.setFontSpec(settings.font);
    QCOMPARE(area.font().pixelSize(), pixelSize);
    QCOMPARE(area.font().pointSize(), pointSize);
}

QTEST_MAIN(FuzzRegressionsTest)
#include "tst_fuzzregressions.moc"
