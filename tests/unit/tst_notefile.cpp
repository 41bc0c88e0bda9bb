#include "FileSystemFixtures.h"

#include "persistence/NoteFile.h"
#include "platform/core/Error.h"

#include <QTemporaryDir>
#include <QTest>

using fixtures::readBytes;
using fixtures::writeBytes;

namespace {

QString errorOf(const std::function<void()> &body) {
    try {
        body();
    } catch (const Error &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestNoteFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void normaliseLineBreaks_data();
    void normaliseLineBreaks();
    void read_data();
    void read();
    void encode_data();
    void encode();
    void savedNoteReadsBack_data();
    void savedNoteReadsBack();
    void lfFileIsSavedWithCrLf();
    void fileExists();

    void readErrors_data();
    void readErrors();
    void tooLargeIsRefusedBeforeReading();

    void writeErrors_data();
    void writeErrors();
    void readOnlyFolderWithWritableFile();

private:
    QString notePath() const { return m_dir->filePath(QStringLiteral("data.bwk")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNoteFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestNoteFile::cleanup() {
    const QString locked = m_dir->filePath(QStringLiteral("locked"));
    if (QFileInfo::exists(locked))
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void TestNoteFile::normaliseLineBreaks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArray("a\nb");
    QTest::newRow("LF") << QByteArray("a\nb") << QByteArray("a\nb");
    QTest::newRow("lone CR") << QByteArray("a\rb") << QByteArray("a\nb");
    QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << QByteArray("a\n\nb");
    QTest::newRow("CR CR LF is two") << QByteArray("a\r\r\nb") << QByteArray("a\n\nb");
    QTest::newRow("CR LF LF is two") << QByteArray("a\r\n\nb") << QByteArray("a\n\nb");
    QTest::newRow("mixed") << QByteArray("1\r\n2\n3\r4\n\r5") << QByteArray("1\n2\n3\n4\n\n5");
    QTest::newRow("trailing CR") << QByteArray("a\r") << QByteArray("a\n");
    QTest::newRow("breaks only") << QByteArray("\r\n\r\n") << QByteArray("\n\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("NUL kept") << QByteArray("a\0b\rc", 5) << QByteArray("a\0b\nc", 5);
}

void TestNoteFile::normaliseLineBreaks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);

    QCOMPARE(::normaliseLineBreaks(bytes), expected);
}

void TestNoteFile::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n";
    QTest::newRow("LF only") << QByteArray("a\nb\n") << "a\nb\n";
    QTest::newRow("lone CR between words") << QByteArray("one\rtwo") << "one\ntwo";
    QTest::newRow("mixed") << QByteArray("1\r\n2\n3\r4") << "1\n2\n3\n4";
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << "a\n\nb";
    QTest::newRow("no final break") << QByteArray("last line") << "last line";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("locale text") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                               "e\r\n")
                                 << QStringLiteral("Gr\u00FC\u00DFe\n");
    QTest::newRow("NUL bytes kept") << QByteArray("a\0b\0", 4) << QString::fromLatin1("a\0b\0", 4);
    QTest::newRow("invalid UTF-8 replaced") << QByteArray("a\xFF"
                                                          "b\xC3")
                                            << QStringLiteral("a\uFFFDb\uFFFD");
}

void TestNoteFile::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QVERIFY(writeBytes(notePath(), bytes));
    QCOMPARE(readNoteFile(notePath()), expected);
}

void TestNoteFile::encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("three lines") << "a\nb\n" << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final break") << "a\nb" << QByteArray("a\r\nb");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("blank lines") << "\n\n" << QByteArray("\r\n\r\n");
    QTest::newRow("locale text") << QStringLiteral("\u00FC\n\u20AC")
                                 << QByteArray("\xC3\xBC\r\n\xE2\x82\xAC");
    QTest::newRow("NUL kept") << QString::fromLatin1("a\0b", 3) << QByteArray("a\0b", 3);
    QTest::newRow("astral character") << QStringLiteral("x\U0001F600y") << QByteArray("x\xF0\x9F\x98\x80y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("\xEF\xBF\xBD");
    // A large note is encoded a piece at a time: what stands across the pieces' seams must come out whole.
    const QString seamPair = QString(32 * 1024 - 1, u'a') + QStringLiteral("\U0001F600\n");
    QTest::newRow("pair across a seam") << seamPair << seamPair.toUtf8().replace("\n", "\r\n");
    const QString seamBreak = QString(32 * 1024 - 1, u'b') + QStringLiteral("\n\nc");
    QTest::newRow("break across a seam") << seamBreak << seamBreak.toUtf8().replace("\n", "\r\n");
    const QString large = QString(100000, u'\u00E9') + QStringLiteral("\n");
    QTest::newRow("several pieces") << large << large.toUtf8().replace("\n", "\r\n");
}

void TestNoteFile::encode() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(encodeNote(text), bytes);
    // The hint's count of the file's bytes agrees without encoding.
    QCOMPARE(noteFileSize(text), bytes.size());

    const QString path = m_dir->filePath(QStringLiteral("data.bwk"));
    writeNoteFile(path, text);
    QCOMPARE(readBytes(path), bytes);
}

void TestNoteFile::savedNoteReadsBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a, b and an empty line") << "a\nb\n" << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty note") << "" << QByteArray();
    QTest::newRow("one long line") << QString(5000, u'x') << QByteArray(5000, 'x');
    QTest::newRow("NUL") << QString::fromLatin1("a\0b\n", 4) << QByteArray("a\0b\r\n", 5);
    QTest::newRow("outside ASCII") << QStringLiteral("\u5FAE\n\U0001F600")
                                   << QByteArray("\xE5\xBE\xAE\r\n\xF0\x9F\x98\x80");
}

void TestNoteFile::savedNoteReadsBack() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QVERIFY(writeBytes(notePath(), "an older and longer note\r\n"));
    writeNoteFile(notePath(), text);
    QCOMPARE(readBytes(notePath()), bytes);
    QCOMPARE(readNoteFile(notePath()), text);
    writeNoteFile(notePath(), readNoteFile(notePath()));
    QCOMPARE(readBytes(notePath()), bytes);
}

void TestNoteFile::lfFileIsSavedWithCrLf() {
    QVERIFY(writeBytes(notePath(), "one\ntwo\n"));
    writeNoteFile(notePath(), readNoteFile(notePath()));
    QCOMPARE(readBytes(notePath()), QByteArray("one\r\ntwo\r\n"));
}

void TestNoteFile::fileExists() {
    QVERIFY(!noteFileExists(notePath()));
    QVERIFY(writeBytes(notePath(), ""));
    QVERIFY(noteFileExists(notePath()));
    QVERIFY(!noteFileExists(m_dir->path()));
}

void TestNoteFile::readErrors_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("cause");

    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("folder") << "folder"
                            << "Is a directory";
    QTest::newRow("unreadable") << "unreadable"
                                << "Permission denied";
}

void TestNoteFile::readErrors() {
    QFETCH(QString, situation);
    QFETCH(QString, cause);

    QString path = notePath();
    std::unique_ptr<fixtures::Unprivileged> user;
    if (situation == QLatin1String("folder")) {
        path = m_dir->path();
    } else if (situation == QLatin1String("unreadable")) {
        QVERIFY(fixtures::openToEveryone(m_dir->path()));
        QVERIFY(writeBytes(path, "secret"));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        user = std::make_unique<fixtures::Unprivileged>();
        if (!user->active())
            QSKIP("cannot take the rights of an ordinary user to make permissions bite");
    }

    const QString message = errorOf([&] { readNoteFile(path); });
    user.reset();
    QCOMPARE(message, QStringLiteral("Cannot open file \"%1\". %2").arg(path, cause));
}

void TestNoteFile::tooLargeIsRefusedBeforeReading() {
    // Sparse: costs no disk, and would cost the memory if it were read.
    QFile file(notePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(NoteCapacity + 1));
    file.close();

    QCOMPARE(errorOf([&] { readNoteFile(notePath()); }), QStringLiteral("Text exceeds memo capacity"));
}

void TestNoteFile::writeErrors_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("error"); // %1 is the path

    QTest::newRow("folder missing") << "missing folder"
                                    << "Cannot create file \"%1\". No such file or directory";
    QTest::newRow("folder at the path") << "directory"
                                        << "Cannot create file \"%1\". Is a directory";
    QTest::newRow("read-only file") << "read-only file"
                                    << "Cannot create file \"%1\". Permission denied";
    QTest::newRow("read-only folder, no file yet") << "read-only folder"
                                                   << "Cannot create file \"%1\". Permission denied";
    QTest::newRow("full disk") << "full disk"
                               << "Stream write error";
}

void TestNoteFile::writeErrors() {
    QFETCH(QString, situation);
    QFETCH(QString, error);

    fixtures::RefusedWrite refusal(situation, m_dir->path(), QStringLiteral("data.bwk"),
                                   "the note as it was\r\n");
    QVERIFY(refusal.ready);
    if (!refusal.skipReason.isEmpty())
        QSKIP(qPrintable(refusal.skipReason));
    const QString note = QStringLiteral("a new note\n");

    const QString message = errorOf([&] { writeNoteFile(refusal.path, note); });
    refusal.user.reset();

    QCOMPARE(message, error.contains(QLatin1String("%1")) ? error.arg(refusal.path) : error);
    QVERIFY(refusal.leftAsBefore());
}

void TestNoteFile::readOnlyFolderWithWritableFile() {
    // The folder refuses a temporary file, but the file itself may be written: it is, in place.
    const QString folder = m_dir->filePath(QStringLiteral("locked"));
    QVERIFY(fixtures::openToEveryone(m_dir->path()));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/data.bwk");
    QVERIFY(writeBytes(path, "a longer note than the next one\r\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(fixtures::makeReadOnly(folder, true));

    QString message;
    {
        fixtures::Unprivileged user;
        if (!user.active())
            QSKIP("cannot take the rights of an ordinary user to make permissions bite");
        message = errorOf([&] { writeNoteFile(path, QStringLiteral("short\n")); });
    }
    QCOMPARE(message, QStringLiteral("<no error>"));
    QCOMPARE(readBytes(path), QByteArray("short\r\n"));
}

QTEST_GUILESS_MAIN(TestNoteFile)
#include "tst_notefile.moc"
