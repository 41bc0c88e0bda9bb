/*
 * Checks how a settings file is read and written, working on real files in a temporary folder that
 * is made anew for every test row. Bytes are put at the settings path, loaded into a Settings
 * value and compared with the defaults plus the changes a row names; saves are compared byte for
 * byte or loaded again. Several tests also run the byte-level settingsFromBytes() and
 * settingsToBytes() on the same input, so the file functions and the byte functions have to agree.
 * The last tests save where permissions or the disk stand in the way, and cleanup() has to undo
 * such a lock before the folder can go.
 */
#include "FileSystemFixtures.h"

#include "persistence/Settings.h"
#include "platform/core/Error.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>

using fixtures::readBytes;
using fixtures::writeBytes;

// Settings is a column type in the data tables, and QFETCH takes it out of a QVariant.
Q_DECLARE_METATYPE(Settings)

char *toString(const Settings &s) {
    // QCOMPARE calls this to print both values when they differ and frees the result with
    // delete[], so it has to come from qstrdup. The face is cut to 40 characters because one row
    // has a face of 2047.
    return qstrdup(QStringLiteral("{%1, %2, %3, %4, bg %5, min %6, cur %7, %8/%9, %10/%11}")
                       .arg(s.font.face.left(40))
                       .arg(s.font.size)
                       .arg(s.font.charset)
                       .arg(s.font.colour)
                       .arg(s.background)
                       .arg(s.minimize)
                       .arg(s.cursorMove)
                       .arg(s.hot1Enabled)
                       .arg(s.hot1)
                       .arg(s.hot2Enabled)
                       .arg(s.hot2)
                       .toUtf8()
                       .constData());
}

namespace {

using Change = std::function<void(Settings &)>;

// Starts from the defaults, so a row names just the fields its file should change. As the other
// fields are compared too, a key that spills into the wrong field also fails.
Settings changed(const Change &change) {
    Settings s;
    change(s);
    return s;
}

// The body comes without its last line break, which is added here. An empty value such as "size="
// therefore still ends its line.
QByteArray settingsSection(const QByteArray &body) {
    return "[settings]\r\n" + body + "\r\n";
}

// What a save of the defaults writes, key by key in the file's order.
const QByteArray DefaultsWritten =
    "font=Tahoma\r\nsize=8\r\ncharset=1\r\nfntclr=-16777208\r\nbgclr=-16777211\r\n"
    "minimize=1\r\ncursormove=1\r\nhot1a=0\r\nhot2a=0\r\nhot1=0\r\nhot2=0\r\n";

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init() and cleanup() around every row of a data table, not once per test
    // function, so no row sees the file of the one before.
    void init();
    void cleanup();

    void missingFileGivesDefaults();
    void load_data();
    void load();
    void binaryFileGivesDefaults();

    void saveWritesKeysInOrder();
    void saveThenLoad_data();
    void saveThenLoad();
    void saveKeepsTheRestOfTheFile();
    void filesOfTheOriginal_data();
    void filesOfTheOriginal();

    void refusedSave_data();
    void refusedSave();
    void readOnlyFolderWithWritableFile();

private:
    // Gives the path without creating anything; a test that needs a file there writes it first.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("settings.bwk")); }

    // Held by pointer so that it can be replaced for every row; destroying the QTemporaryDir
    // deletes the folder and what is in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettings::cleanup() {
    // Let the temporary folder go, also where a test locked a folder inside it.
    const QString locked = m_dir->filePath(QStringLiteral("locked"));
    // The entries of a folder cannot be deleted without write and search permission on it, so the
    // owner's rights come back before the reset below removes the tree.
    if (QFileInfo::exists(locked))
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void TestSettings::missingFileGivesDefaults() {
    // Comparing with Settings() alone would still pass if a default changed, as both sides would
    // change together. The literal values that follow pin the defaults themselves.
    const Settings s = loadSettings(settingsPath());
    QCOMPARE(s, Settings());
    QCOMPARE(s.font.face, QStringLiteral("Tahoma"));
    QCOMPARE(s.font.size, 8);
    QVERIFY(s.minimize);
    QVERIFY(s.cursorMove);
    QVERIFY(!s.hot1Enabled);
    QVERIFY(!s.hot2Enabled);
    QCOMPARE(s.hot1, TShortCut(0));
    QCOMPARE(s.hot2, TShortCut(0));
    QVERIFY(!QFile::exists(settingsPath()));
    // Loading leaves nothing behind in the folder, neither a settings file nor a file under
    // another name.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSettings::load_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Settings>("expected");

    // Every value here differs from its default, so a key that is not read shows up. 32883 is
    // above 32767 and has to come out positive.
    QTest::newRow("every key") << settingsSection(
                                      "font=Comic Sans MS\r\nsize=12\r\ncharset=204\r\nfntclr=255\r\n"
                                      "bgclr=-16777201\r\nminimize=0\r\ncursormove=0\r\nhot1a=1\r\n"
                                      "hot2a=1\r\nhot1=32883\r\nhot2=16462")
                               << changed([](Settings &s) {
                                      s.font = {QStringLiteral("Comic Sans MS"), 12, 204, 255};
                                      s.background = color::BtnFace;
                                      s.minimize = false;
                                      s.cursorMove = false;
                                      s.hot1Enabled = true;
                                      s.hot2Enabled = true;
                                      s.hot1 = 32883;
                                      s.hot2 = 16462;
                                  });
    QTest::newRow("empty file") << QByteArray() << Settings();
    // The size under another section must not be picked up: it stays 8, not 12.
    QTest::newRow("other section only") << QByteArray("[other]\r\nsize=12\r\n") << Settings();
    QTest::newRow("names in capitals")
        << QByteArray("[SETTINGS]\r\nSIZE=12\r\n") << changed([](Settings &s) { s.font.size = 12; });

    // "size": the integer rules
    QTest::newRow("size 0x0A") << settingsSection("size=0x0A")
                               << changed([](Settings &s) { s.font.size = 10; });
    QTest::newRow("size $0A") << settingsSection("size=$0A")
                              << changed([](Settings &s) { s.font.size = 10; });
    QTest::newRow("size blanks") << settingsSection("size=   10")
                                 << changed([](Settings &s) { s.font.size = 10; });
    QTest::newRow("size negative") << settingsSection("size=-5")
                                   << changed([](Settings &s) { s.font.size = -5; });
    // A prefix without digits is no number, so the default of 8 stands.
    QTest::newRow("size 0x alone") << settingsSection("size=0x") << Settings();
    QTest::newRow("size ten") << settingsSection("size=ten") << Settings();
    // Text after the digits spoils the whole value: the result is the default 8, not 10.
    QTest::newRow("size 10pt") << settingsSection("size=10pt") << Settings();
    QTest::newRow("size empty") << settingsSection("size=") << Settings();
    // The number does not fit in 32 bits. It is dropped for the default, neither clipped nor
    // wrapped.
    QTest::newRow("size huge") << settingsSection("size=99999999999") << Settings();
    // The first of two equal keys counts.
    QTest::newRow("size duplicated") << settingsSection("size=12\r\nsize=14")
                                     << changed([](Settings &s) { s.font.size = 12; });
    // The length is given because the value holds a zero byte: 5 characters of "size=" and 3 bytes
    // make 8. Without it the array would end at the zero and repeat the "size empty" row.
    QTest::newRow("size garbage bytes") << settingsSection(QByteArray("size=\0\xFF\x01", 8)) << Settings();

    // booleans
    QTest::newRow("minimize 2") << settingsSection("minimize=2") << Settings();
    // The default is already true, so the two hot switches below, which start false, show that
    // other nonzero numbers turn a switch on: 0x10 and 7 both do.
    QTest::newRow("minimize -1") << settingsSection("minimize=-1") << Settings();
    QTest::newRow("minimize 0") << settingsSection("minimize=0")
                                << changed([](Settings &s) { s.minimize = false; });
    QTest::newRow("minimize empty") << settingsSection("minimize=") << Settings();
    QTest::newRow("cursormove abc") << settingsSection("cursormove=abc") << Settings();
    QTest::newRow("hot1a abc") << settingsSection("hot1a=abc") << Settings();
    QTest::newRow("hot1a hex") << settingsSection("hot1a=0x10")
                               << changed([](Settings &s) { s.hot1Enabled = true; });
    QTest::newRow("hot2a 7") << settingsSection("hot2a=7")
                             << changed([](Settings &s) { s.hot2Enabled = true; });

    // hotkeys keep their low 16 bits
    QTest::newRow("hot1 above 65535")
        << settingsSection("hot1=65614") << changed([](Settings &s) { s.hot1 = 78; });
    // All bits of -1 are set, and the low 16 make 65535. In the row above, 65614 is 65536 + 78,
    // which leaves 78.
    QTest::newRow("hot1 minus one") << settingsSection("hot1=-1")
                                    << changed([](Settings &s) { s.hot1 = 65535; });
    QTest::newRow("hot2 largest") << settingsSection("hot2=65535")
                                  << changed([](Settings &s) { s.hot2 = 65535; });
    QTest::newRow("hot2 garbage") << settingsSection("hot2=Ctrl+N") << Settings();

    // character set keeps its low 8 bits
    QTest::newRow("charset 256") << settingsSection("charset=256")
                                 << changed([](Settings &s) { s.font.charset = 0; });
    // The low 8 bits of -1 make 255, while 256 has none of them set and gives 0.
    QTest::newRow("charset -1") << settingsSection("charset=-1")
                                << changed([](Settings &s) { s.font.charset = 255; });
    // Zero is a value of its own here and must not be taken for a missing key, whose default is 1.
    QTest::newRow("charset 0") << settingsSection("charset=0")
                               << changed([](Settings &s) { s.font.charset = 0; });
    QTest::newRow("charset garbage") << settingsSection("charset=ansi") << Settings();

    // colours
    QTest::newRow("fntclr navy") << settingsSection("fntclr=8388608")
                                 << changed([](Settings &s) { s.font.colour = color::Navy; });
    // Hexadecimal is taken as a 32-bit pattern, so $FF00000F becomes -16777201, the number the
    // first row gives for the same colour in decimal.
    QTest::newRow("fntclr system colour in hex")
        << settingsSection("fntclr=$FF00000F")
        << changed([](Settings &s) { s.font.colour = color::BtnFace; });
    QTest::newRow("bgclr all bits in hex")
        << settingsSection("bgclr=$FFFFFFFF") << changed([](Settings &s) { s.background = -1; });
    // The same number as $FFFFFFFF above, but in decimal it lies beyond the signed 32-bit range
    // and is refused, so the default background stays.
    QTest::newRow("bgclr unsigned decimal") << settingsSection("bgclr=4294967295") << Settings();

    // the face is text
    QTest::newRow("font empty") << settingsSection("font=")
                                << changed([](Settings &s) { s.font.face = QString(); });
    // One pair of quotes around the value is dropped. An empty face, as in the row above, is kept
    // as empty text, where an empty number falls back to its default.
    QTest::newRow("font quoted") << settingsSection("font=\"Comic Sans MS\"") << changed([](Settings &s) {
        s.font.face = QStringLiteral("Comic Sans MS");
    });
    QTest::newRow("font cut to 2047") << settingsSection("font=" + QByteArray(3000, 'F'))
                                      << changed([](Settings &s) { s.font.face = QString(2047, u'F'); });
}

void TestSettings::load() {
    QFETCH(QByteArray, file);
    QFETCH(Settings, expected);

    QVERIFY(writeBytes(settingsPath(), file));
    const Settings loaded = loadSettings(settingsPath());
    // Compared field by field, so that a failure names the field that is wrong.
    QCOMPARE(loaded.font.face, expected.font.face);
    QCOMPARE(loaded.font.size, expected.font.size);
    QCOMPARE(loaded.font.charset, expected.font.charset);
    QCOMPARE(loaded.font.colour, expected.font.colour);
    QCOMPARE(loaded.background, expected.background);
    QCOMPARE(loaded.minimize, expected.minimize);
    QCOMPARE(loaded.cursorMove, expected.cursorMove);
    QCOMPARE(loaded.hot1Enabled, expected.hot1Enabled);
    QCOMPARE(loaded.hot2Enabled, expected.hot2Enabled);
    QCOMPARE(loaded.hot1, expected.hot1);
    QCOMPARE(loaded.hot2, expected.hot2);
    QCOMPARE(readBytes(settingsPath()), file); // reading changes nothing
    // The bytes parsed directly must give the same result as the file.
    QCOMPARE(settingsFromBytes(file), loaded);
}

void TestSettings::binaryFileGivesDefaults() {
    QByteArray garbage;
    // 131 is odd, so every 256 steps run through all byte values once, and 4096 bytes hold each
    // value 16 times. The sequence is the same on each run, so a failure can be repeated.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 131 + 7) % 256);
    QVERIFY(writeBytes(settingsPath(), garbage));
    QCOMPARE(loadSettings(settingsPath()), Settings());

    // A folder where the file should be is no file either.
    QVERIFY(QFile::remove(settingsPath()));
    // The garbage file has to be removed first, or the folder could not take its name.
    QVERIFY(QDir().mkdir(settingsPath()));
    QCOMPARE(loadSettings(settingsPath()), Settings());
}

void TestSettings::saveWritesKeysInOrder() {
    Settings s;
    s.font = {QStringLiteral("Comic Sans MS"), 12, 204, 255};
    s.background = color::BtnFace;
    s.minimize = false;
    s.hot1Enabled = true;
    s.hot1 = 32883; // Alt+F4: bit 15 set, written unsigned
    // hot2 is written although its switch stays off, so a disabled hotkey keeps its value.
    s.hot2 = 65535;
    saveSettings(settingsPath(), s);

    QCOMPARE(
        readBytes(settingsPath()),
        QByteArray("[settings]\r\nfont=Comic Sans MS\r\nsize=12\r\ncharset=204\r\nfntclr=255\r\n"
                   "bgclr=-16777201\r\nminimize=0\r\ncursormove=1\r\nhot1a=1\r\nhot2a=0\r\nhot1=32883\r\n"
                   "hot2=65535\r\n"));
    // The text compared above is also what the reader turns back into the same values.
    QCOMPARE(loadSettings(settingsPath()), s);
}

void TestSettings::saveThenLoad_data() {
    QTest::addColumn<Settings>("settings");

    QTest::newRow("defaults") << Settings();
    QTest::newRow("face with spaces")
        << changed([](Settings &s) { s.font.face = QStringLiteral("Lucida Sans Typewriter"); });
    QTest::newRow("face outside ASCII")
        << changed([](Settings &s) { s.font.face = QStringLiteral("\u5FAE\u8F6F\u96C5\u9ED1"); });
    // The first equals sign ends the key; the second belongs to the face.
    QTest::newRow("face with equals sign")
        << changed([](Settings &s) { s.font.face = QStringLiteral("a=b"); });
    // 255 and 0xFFFF are the largest values that survive the cut to 8 and 16 bits on loading.
    // 0x8000 has just bit 15 set and would come back negative if hotkeys were read as signed
    // 16-bit numbers.
    QTest::newRow("extremes") << changed([](Settings &s) {
        s.font.size = std::numeric_limits<qint32>::min();
        s.font.charset = 255;
        s.font.colour = std::numeric_limits<qint32>::max();
        s.background = std::numeric_limits<qint32>::min();
        s.hot1 = 0xFFFF;
        s.hot2 = 0x8000;
    });
    QTest::newRow("switches flipped") << changed([](Settings &s) {
        s.minimize = false;
        s.cursorMove = false;
        s.hot1Enabled = true;
        s.hot2Enabled = true;
    });
}

void TestSettings::saveThenLoad() {
    QFETCH(Settings, settings);

    saveSettings(settingsPath(), settings);
    QCOMPARE(loadSettings(settingsPath()), settings);
    // A second save of the same values changes no byte.
    const QByteArray first = readBytes(settingsPath());
    // The first save creates the file, while this one replaces values in a file that exists; both
    // ways have to end in the same bytes.
    saveSettings(settingsPath(), settings);
    QCOMPARE(readBytes(settingsPath()), first);
}

void TestSettings::saveKeepsTheRestOfTheFile() {
    const QByteArray head = "; written by hand\r\n[window]\r\nleft=10\r\n\r\n";
    const QByteArray tail = "\r\n[other]\r\nsize=99\r\n";
    // The section name and "Size" are spelled unlike what a save writes, hot2 stands out of order,
    // and one key is unknown. The spelling and the blanks around the equals sign must survive, and
    // size=99 in the other section must stay.
    const QByteArray before = head + "[Settings]\r\nhot2=5\r\nextra = kept\r\nSize = 3\r\n" + tail;
    QVERIFY(writeBytes(settingsPath(), before));

    saveSettings(settingsPath(), Settings());
    QCOMPARE(settingsToBytes(before, Settings()), readBytes(settingsPath()));

    // Known keys are replaced where they stand, the missing ones follow in their order.
    QCOMPARE(readBytes(settingsPath()),
             head +
                 "[Settings]\r\nhot2=0\r\nextra = kept\r\nSize = 8\r\nfont=Tahoma\r\ncharset=1\r\n"
                 "fntclr=-16777208\r\nbgclr=-16777211\r\nminimize=1\r\ncursormove=1\r\nhot1a=0\r\nhot2a=0\r\n"
                 "hot1=0\r\n" +
                 tail);
}

void TestSettings::filesOfTheOriginal_data() {
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("charset"); // -1: none in the file
    QTest::addColumn<QString>("faceRead");
    QTest::addColumn<QString>("faceSaved");
    QTest::addColumn<QByteArray>("commentAfter");
    QTest::addColumn<QByteArray>("faceAfter");

    // The comment and the face are raw Windows-1251 bytes. That code page puts U+0410 to U+044F at
    // 0xC0 to 0xFF, so 0xD2 is U+0422, the first letter of tahomaText.
    const QByteArray cyrillic = "; \xCA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9";
    const QByteArray tahoma = "\xD2\xE0\xF5\xEE\xEC\xE0";
    const QString tahomaText = QStringLiteral("\u0422\u0430\u0445\u043E\u043C\u0430");
    QTest::newRow("Windows-1251, unchanged")
        << cyrillic << tahoma << 204 << tahomaText << tahomaText << cyrillic << tahoma;
    QTest::newRow("Windows-1251, a face that fits")
        << cyrillic << tahoma << 204 << tahomaText << QStringLiteral("\u0410\u0440\u0438\u0430\u043B")
        << cyrillic << QByteArray("\xC0\xF0\xE8\xE0\xEB");
    // U+4E2D has no byte in Windows-1251. The file cannot mix two encodings, so the comment is
    // converted along with the face: its first letter goes from CA to D0 9A.
    QTest::newRow("Windows-1251, a face that does not: all UTF-8")
        << cyrillic << tahoma << 204 << tahomaText << QStringLiteral("Arial \u4E2D")
        << QByteArray(
               "; \xD0\x9A\xD0\xBE\xD0\xBC\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD0\xB0\xD1\x80\xD0\xB8\xD0\xB9")
        << QByteArray("Arial \xE4\xB8\xAD");
    // A lone E9 is not valid UTF-8 and no charset names a code page, so the text is read as
    // Windows-1252, and the save keeps those bytes.
    QTest::newRow("Windows-1252 without a charset")
        << QByteArray("; \xE9t\xE9") << QByteArray("Caf\xE9") << -1 << QStringLiteral("Caf\u00E9")
        << QStringLiteral("Caf\u00E9") << QByteArray("; \xE9t\xE9") << QByteArray("Caf\xE9");
    // Bytes that are valid UTF-8 are read as such even though the charset says 204. The new face
    // is therefore written as D0 96, not as the single Windows-1251 byte C6.
    QTest::newRow("UTF-8") << QByteArray("; \xC3\xA9") << QByteArray("Caf\xC3\xA9") << 204
                           << QStringLiteral("Caf\u00E9") << QStringLiteral("\u0416")
                           << QByteArray("; \xC3\xA9") << QByteArray("\xD0\x96");
}

void TestSettings::filesOfTheOriginal() {
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, face);
    QFETCH(int, charset);
    QFETCH(QString, faceRead);
    QFETCH(QString, faceSaved);
    QFETCH(QByteArray, commentAfter);
    QFETCH(QByteArray, faceAfter);

    // A negative charset leaves the whole line out, so the reader has to do without it.
    const QByteArray charsetLine =
        charset < 0 ? QByteArray() : "charset=" + QByteArray::number(charset) + "\r\n";
    const QByteArray before = comment + "\r\n[settings]\r\nfont=" + face + "\r\n" + charsetLine;
    QVERIFY(writeBytes(settingsPath(), before));
    Settings s = loadSettings(settingsPath());
    QCOMPARE(s.font.face, faceRead);
    QCOMPARE(settingsFromBytes(before), s);

    // Just the face changes; the charset stays as it was loaded, so the bytes written depend on
    // the old file and the new face.
    s.font.face = faceSaved;
    saveSettings(settingsPath(), s);
    const QByteArray saved = readBytes(settingsPath());
    QCOMPARE(settingsToBytes(before, s), saved);
    // Just the beginning is compared, because the save adds the keys this short file lacks further
    // down.
    QVERIFY2(saved.startsWith(commentAfter + "\r\n[settings]\r\nfont=" + faceAfter + "\r\n"),
             saved.constData());
    // Reading the file back shows that the encoding chosen by the save is recognised again.
    QCOMPARE(loadSettings(settingsPath()), s);
}

void TestSettings::refusedSave_data() {
    // These strings go to fixtures::RefusedWrite as they stand, so their wording matters; the row
    // titles serve the test report.
    QTest::addColumn<QString>("situation");
    QTest::newRow("folder missing") << "missing folder";
    QTest::newRow("folder at the file's path") << "directory";
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("read-only folder, no file yet") << "read-only folder";
    QTest::newRow("full disk") << "full disk";
}

void TestSettings::refusedSave() {
    QFETCH(QString, situation);

    // The old contents differ from the defaults saved below in both face and size, so a write that
    // got through, even in part, would show.
    fixtures::RefusedWrite refusal(situation, m_dir->path(), QStringLiteral("settings.bwk"),
                                   settingsSection("font=Old Face\r\nsize=9") + "[other]\r\nx=1\r\n");
    QVERIFY(refusal.ready);
    if (!refusal.skipReason.isEmpty())
        QSKIP(qPrintable(refusal.skipReason));
    Settings settings;

    QString message;
    // If nothing is thrown, the message stays empty and the comparison below fails, so a save that
    // is refused silently does not pass.
    try {
        saveSettings(refusal.path, settings);
    } catch (const Error &e) {
        message = e.message();
    }
    // Reset as soon as the save is over, so that the checks below run without it.
    refusal.user.reset();

    QCOMPARE(message, QStringLiteral("Unable to write to %1").arg(refusal.path));
    QVERIFY(refusal.leftAsBefore());
}

void TestSettings::readOnlyFolderWithWritableFile() {
    // The folder refuses a temporary file, but the file itself may be written: it is, in place.
    const QString path = fixtures::lockedFolderWithWritableFile(m_dir->path(), QStringLiteral("settings.bwk"),
                                                                "[other]\r\nx=1\r\n");
    QVERIFY(!path.isEmpty());

    {
        // The block limits the user object to the save. It is gone before the file is read below,
        // and also when QSKIP returns early.
        fixtures::Unprivileged user;
        if (!user.active())
            QSKIP("cannot take the rights of an ordinary user to make permissions bite");
        saveSettings(path, Settings());
    }
    // The old contents stay in front, and the section they lack is added after a blank line with
    // all its keys.
    QCOMPARE(readBytes(path), "[other]\r\nx=1\r\n\r\n[settings]\r\n" + DefaultsWritten);
}

// Runs on a QCoreApplication, without a display: fonts and colours are plain values in these
// tests.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
