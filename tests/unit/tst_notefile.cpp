/*
 * Checks how notes travel between disk and memory: bytes are decoded to text whose line breaks are
 * LF, and a save turns the text back into bytes with CR LF. The encoding found on loading goes
 * along with the text into the next save, so many tests load, save and compare the file's raw
 * bytes. Others provoke refusals through links, pipes, permissions or a full disk, then compare
 * the exact message and look at what was left behind. The tests share only a temporary folder,
 * made anew for every data row, so they depend on neither order nor each other. Where permission
 * bits matter, the test first takes on an ordinary user's rights and gives them up before it
 * checks the files.
 */
#include "FileSystemFixtures.h"

#include "persistence/NoteFile.h"
#include "platform/core/Error.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using fixtures::readBytes;
using fixtures::writeBytes;

// Lets a NoteSave value be stored in a test's data column and fetched again;
// readOnlyFolderWithWritableFile_data adds a column of this type.
Q_DECLARE_METATYPE(NoteSave)

namespace {

// Runs the body and turns its outcome into a string that QCOMPARE can show. Only Error is caught,
// so an exception of another type passes through to the caller. The text returned for success is
// itself an expected value in readOnlyFolderWithWritableFile_data, so the two must change
// together.
QString errorOf(const std::function<void()> &body) {
    try {
        body();
    } catch (const Error &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data fills the table for the slot of the same name without the ending,
// and that slot then runs once for each row.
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
    void onlyARegularFileIsANote_data();
    void onlyARegularFileIsANote();
    void ownLinkIsFollowed();

    void writeErrors_data();
    void writeErrors();
    void readOnlyFolderWithWritableFile_data();
    void readOnlyFolderWithWritableFile();

    void filesOfTheOriginal_data();
    void filesOfTheOriginal();
    void codePageIsChosenAfreshAtEachSave();

private:
    // Names the note without creating it: a test that writes nothing here finds no file. The name
    // is repeated as a literal in the folder listing of onlyARegularFileIsANote and in the calls
    // to the fixtures, which must agree with it.
    QString notePath() const { return m_dir->filePath(QStringLiteral("data.bwk")); }

    // Owned from init to cleanup. Replacing or resetting it deletes the folder and what lies in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every data row, not just once for each test function, so a row cannot
// see files that the row before it wrote.
void TestNoteFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Runs after a failed or skipped test as well, so a test may return early without tidying up its
// folder.
void TestNoteFile::cleanup() {
    // An ordinary user cannot empty a folder without write and search rights on it, so the owner's
    // rights must be restored before the temporary folder is removed; in the other order the
    // locked folder would stay on disk.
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
    // The first CR has no LF after it and so is a break of its own; the second joins the LF. Four
    // bytes of text and breaks, a CR CR LF plus b, thus give two breaks, not one or three.
    QTest::newRow("CR CR LF is two") << QByteArray("a\r\r\nb") << QByteArray("a\n\nb");
    QTest::newRow("CR LF LF is two") << QByteArray("a\r\n\nb") << QByteArray("a\n\nb");
    QTest::newRow("mixed") << QByteArray("1\r\n2\n3\r4\n\r5") << QByteArray("1\n2\n3\n4\n\n5");
    QTest::newRow("trailing CR") << QByteArray("a\r") << QByteArray("a\n");
    QTest::newRow("breaks only") << QByteArray("\r\n\r\n") << QByteArray("\n\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // The length is given because a QByteArray built from a bare literal ends at the first NUL,
    // which would cut the sample down to "a".
    QTest::newRow("NUL kept") << QByteArray("a\0b\rc", 5) << QByteArray("a\0b\nc", 5);
}

void TestNoteFile::normaliseLineBreaks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);

    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the function under test.
    QCOMPARE(::normaliseLineBreaks(bytes), expected);
}

void TestNoteFile::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("legacy");

    // A bare literal streamed into a row is stored as a QString, which suits the text column. The
    // bytes column needs an explicit QByteArray, or the type would not match the column.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n" << false;
    QTest::newRow("LF only") << QByteArray("a\nb\n") << "a\nb\n" << false;
    QTest::newRow("lone CR between words") << QByteArray("one\rtwo") << "one\ntwo" << false;
    QTest::newRow("mixed") << QByteArray("1\r\n2\n3\r4") << "1\n2\n3\n4" << false;
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << "a\n\nb" << false;
    QTest::newRow("no final break") << QByteArray("last line") << "last line" << false;
    QTest::newRow("empty file") << QByteArray() << "" << false;
    // The literal is split because a hex escape takes in every hex digit that follows: "\x9Fe"
    // would be read as a single escape. The same split recurs wherever a letter from a to f or a
    // digit follows an escape.
    QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                         "e\r\n")
                           << QStringLiteral("Gr\u00FC\u00DFe\n") << false;
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx") << false;
    QTest::newRow("NUL bytes kept") << QByteArray("a\0b\0", 4) << QString::fromLatin1("a\0b\0", 4) << false;
    // Invalid UTF-8 without a single well-formed sequence: a file of the original's, in Windows-1252.
    QTest::newRow("invalid UTF-8 is Windows-1252") << QByteArray("a\xFF"
                                                                 "b\xC3")
                                                   << QStringLiteral("a\u00FFb\u00C3") << true;
    // These three bytes follow the pattern for U+D800, but UTF-8 does not allow surrogates, so
    // they do not count as a well-formed sequence. Byte by byte they give U+00ED, U+00A0 and
    // U+20AC.
    QTest::newRow("encoded surrogate is Windows-1252")
        << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC") << true;
    // E2 announces three bytes and only two are there. The plain "x" before them does not make the
    // file UTF-8: ASCII reads the same in both encodings and decides nothing.
    QTest::newRow("cut sequence is Windows-1252")
        << QByteArray("x\xE2\x82") << QStringLiteral("x\u00E2\u201A") << true;
    // A stray byte beside well-formed sequences is its Windows-1252 character in a UTF-8 note.
    QTest::newRow("stray byte in UTF-8")
        << QByteArray("\xE2\x82\xAC\x80\xC3") << QStringLiteral("\u20AC\u20AC\u00C3") << false;
}

void TestNoteFile::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(bool, legacy);

    // The same bytes go through the file and through decodeNote directly, so the two ways in are
    // held to one result for both text and encoding.
    QVERIFY(writeBytes(notePath(), bytes));
    const LoadedNote note = readNoteFile(notePath(), 0);
    QCOMPARE(note.text, expected);
    QCOMPARE(note.encoding.isLegacy(), legacy);
    QCOMPARE(decodeNote(bytes, 0).text, expected);
    QCOMPARE(decodeNote(bytes, 0).encoding.isLegacy(), legacy);
}

void TestNoteFile::encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("charset"); // -1: a UTF-8 note; otherwise a legacy note in this set's code page
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("three lines") << "a\nb\n" << -1 << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final break") << "a\nb" << -1 << QByteArray("a\r\nb");
    QTest::newRow("empty") << "" << -1 << QByteArray();
    QTest::newRow("blank lines") << "\n\n" << -1 << QByteArray("\r\n\r\n");
    QTest::newRow("UTF-8") << QStringLiteral("\u00FC\n\u20AC") << -1
                           << QByteArray("\xC3\xBC\r\n\xE2\x82\xAC");
    QTest::newRow("NUL kept") << QString::fromLatin1("a\0b", 3) << -1 << QByteArray("a\0b", 3);
    QTest::newRow("astral character")
        << QStringLiteral("x\U0001F600y") << -1 << QByteArray("x\xF0\x9F\x98\x80y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << -1 << QByteArray("\xEF\xBF\xBD");
    // A large note is encoded a piece at a time: what stands across the pieces' seams must come out whole.
    const QString seamPair = QString(32 * 1024 - 1, u'a') + QStringLiteral("\U0001F600\n");
    // The text has 32767 letters, so the pair's halves stand at positions 32767 and 32768, on
    // either side of a cut after 32 * 1024 units. Encoded apart, each half would be a lone
    // surrogate and become U+FFFD.
    QTest::newRow("pair across a seam") << seamPair << -1 << seamPair.toUtf8().replace("\n", "\r\n");
    const QString seamBreak = QString(32 * 1024 - 1, u'b') + QStringLiteral("\n\nc");
    // Here the two line breaks sit at positions 32767 and 32768, so a cut after 32 * 1024 units
    // falls between them. Each must still become exactly one CR LF.
    QTest::newRow("break across a seam") << seamBreak << -1 << seamBreak.toUtf8().replace("\n", "\r\n");
    const QString large = QString(100000, u'\u00E9') + QStringLiteral("\n");
    // At 100000 characters the text is longer than three runs of 32 * 1024, so there are seams in
    // the middle as well as a short remainder. It takes 200000 bytes plus the CR LF here, and half
    // that in the Windows-1252 row below.
    QTest::newRow("several pieces") << large << -1 << large.toUtf8().replace("\n", "\r\n");

    // U+0081 has no assigned character in Windows-1252, yet it maps to the byte 0x81 and back, so
    // it does not push the note over to UTF-8.
    QTest::newRow("Windows-1252") << QStringLiteral("\u00E9\u20AC\n\u0081") << 0
                                  << QByteArray("\xE9\x80\r\n\x81");
    QTest::newRow("Windows-1251") << QStringLiteral("\u0416\n") << 204 << QByteArray("\xC6\r\n");
    QTest::newRow("Windows-1252, several pieces") << large << 0 << QByteArray(100000, '\xE9') + "\r\n";
    QTest::newRow("outside Windows-1252: UTF-8")
        << QStringLiteral("\u00E9\u0416") << 0 << QByteArray("\xC3\xA9\xD0\x96");
    // The code page of the note decides, not legacy pages in general: U+00E9 fits Windows-1252 but
    // not Windows-1251, so the same letter that is one byte for charset 0 turns this whole note
    // into UTF-8.
    QTest::newRow("outside Windows-1251: UTF-8")
        << QStringLiteral("\u0416\u00E9") << 204 << QByteArray("\xD0\x96\xC3\xA9");
    // Its Windows-1252 bytes would read back as UTF-8 "\u00E9": written as UTF-8, it reads back as typed.
    QTest::newRow("bytes that read as UTF-8: UTF-8")
        << QStringLiteral("\u00C3\u00A9") << 0 << QByteArray("\xC3\x83\xC2\xA9");
    QTest::newRow("lone surrogate in a legacy note: UTF-8")
        << QString(QChar(0xDC00)) << 0 << QByteArray("\xEF\xBF\xBD");
}

void TestNoteFile::encode() {
    QFETCH(QString, text);
    QFETCH(int, charset);
    QFETCH(QByteArray, bytes);
    // A negative charset stands for the default encoding, which is UTF-8. It must be tested before
    // the cast, since -1 as a quint8 would be 255, a charset like any other.
    const NoteEncoding encoding =
        charset < 0 ? NoteEncoding() : NoteEncoding::legacy(CodePage::forCharset(quint8(charset)));

    // "Save as..." writes these bytes.
    QCOMPARE(encodeNote(text, encoding), bytes);
    // The hint's count of the file's bytes agrees without encoding.
    QCOMPARE(noteFileSize(text, encoding), bytes.size());

    writeNoteFile(notePath(), text, encoding);
    QCOMPARE(readBytes(notePath()), bytes);
    // What was written reads back as the same text (a lone surrogate has no bytes of its own).
    QStringEncoder toUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The expected text takes its own trip through UTF-8, so a lone surrogate is expected back as
    // U+FFFD while other text stays the same. The qMax turns the -1 of a UTF-8 row into charset 0
    // instead of 255.
    QCOMPARE(readNoteFile(notePath(), quint8(qMax(charset, 0))).text, QString::fromUtf8(toUtf8(text)));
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

    // The file already holds more bytes than most of the rows write, so leftovers of the old note
    // would show up if a save did not replace the content whole.
    QVERIFY(writeBytes(notePath(), "an older and longer note\r\n"));
    writeNoteFile(notePath(), text, NoteEncoding());
    QCOMPARE(readBytes(notePath()), bytes);
    const LoadedNote note = readNoteFile(notePath(), 1);
    QCOMPARE(note.text, text);
    // Saving what was just loaded must give the same bytes again. A CR left in the loaded text, or
    // a break doubled on the way out, would show in this second round.
    writeNoteFile(notePath(), note.text, note.encoding);
    QCOMPARE(readBytes(notePath()), bytes);
}

// Which kind of break a file used is not remembered: the loaded text has LF only, and a save
// writes CR LF whatever came in.
void TestNoteFile::lfFileIsSavedWithCrLf() {
    QVERIFY(writeBytes(notePath(), "one\ntwo\n"));
    const LoadedNote note = readNoteFile(notePath(), 1);
    writeNoteFile(notePath(), note.text, note.encoding);
    QCOMPARE(readBytes(notePath()), QByteArray("one\r\ntwo\r\n"));
}

// An empty file counts as a note, while a folder does not, although something does exist at that
// path.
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

// The "missing" row needs no preparation, because the fresh folder holds no note yet.
void TestNoteFile::readErrors() {
    QFETCH(QString, situation);
    QFETCH(QString, cause);

    QString path = notePath();
    std::unique_ptr<fixtures::Unprivileged> user;
    if (situation == QLatin1String("folder")) {
        path = m_dir->path();
    } else if (situation == QLatin1String("unreadable")) {
        // The order matters: the folder is opened up and the file written and closed off while the
        // test still has its own rights. Once the ordinary user's rights apply, the folder must be
        // reachable so that the refusal comes from the file itself.
        QVERIFY(fixtures::openToEveryone(m_dir->path()));
        QVERIFY(writeBytes(path, "secret"));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        // Root is not held back by permission bits, so under root the file would simply open; the
        // guard must therefore be active before the read.
        user = std::make_unique<fixtures::Unprivileged>();
        if (!user->active())
            QSKIP("cannot take the rights of an ordinary user to make permissions bite");
    }

    const QString message = errorOf([&] { readNoteFile(path, 1); });
    user.reset();
    // Passing both values in one arg call fills the two places at once, so a percent sign and
    // digit inside the path could not be taken for a place to fill.
    QCOMPARE(message, QStringLiteral("Cannot open file \"%1\". %2").arg(path, cause));
}

void TestNoteFile::tooLargeIsRefusedBeforeReading() {
    // Sparse: costs no disk, and would cost the memory if it were read.
    QFile file(notePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte past the limit, the smallest size that has to be refused.
    QVERIFY(file.resize(NoteCapacity + 1));
    file.close();

    QCOMPARE(errorOf([&] { readNoteFile(notePath(), 1); }), QStringLiteral("Text exceeds memo capacity"));
}

void TestNoteFile::onlyARegularFileIsANote_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a named pipe") << "pipe"
                                  << "Not a regular file";
    QTest::newRow("a link to a device") << "device"
                                        << "Not a regular file";
    QTest::newRow("another user's link") << "foreign link"
                                         << "Permission denied";
}

// What another user could put where the note is: it is read without blocking and refused, and a save
// neither follows it nor writes into it.
void TestNoteFile::onlyARegularFileIsANote() {
    QFETCH(QString, what);
    QFETCH(QString, cause);
    const QString path = notePath();
    const QByteArray name = QFile::encodeName(path);
    const QString victim = m_dir->filePath(QStringLiteral("victim"));
    // Written for every row, even those that do not link to it, so the closing checks on its
    // content and on the folder's listing hold for all of them.
    QVERIFY(writeBytes(victim, "the victim's own file"));
    if (what == QStringLiteral("pipe")) {
        // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
        // does here. That is why the read below runs in its own thread with a time limit.
        QVERIFY(::mkfifo(name.constData(), 0666) == 0);
    } else if (what == QStringLiteral("device")) {
        // The link itself belongs to the user running the test, so it may be followed; the refusal
        // is about the device it leads to.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    } else {
        if (geteuid() != 0)
            QSKIP("a link of another user's needs root to make");
        QVERIFY(QFile::link(victim, path));
        const passwd *nobody = getpwnam("nobody");
        QVERIFY(nobody);
        // lchown changes the owner of the link and not of the file behind it. With chown the
        // victim would change hands and the link would still be the user's own.
        QVERIFY(::lchown(name.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    }

    QString message;
    std::unique_ptr<QThread> reader(
        QThread::create([&] { message = errorOf([&] { readNoteFile(path, 1); }); }));
    reader->start();
    // The thread must end before this function returns: it writes to the local message, and
    // destroying a running QThread aborts the program. Opening the write end releases a reader
    // stuck in open, and O_NONBLOCK keeps this side from waiting in turn if no reader is there.
    // After a successful wait the message can be read without a lock.
    if (!reader->wait(5000)) {
        // A writer lets the blocked open go.
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        reader->wait();
        if (writer >= 0)
            ::close(writer);
        QFAIL("reading blocked");
    }
    QCOMPARE(message, QStringLiteral("Cannot open file \"%1\". %2").arg(path, cause));

    // Both modes must refuse alike: asking for the save explicitly does not permit writing through
    // such a path.
    for (const NoteSave mode : {NoteSave::Explicit, NoteSave::Autosave}) {
        QCOMPARE(errorOf([&] { writeNoteFile(path, QStringLiteral("the note"), NoteEncoding(), mode); }),
                 QStringLiteral("Cannot create file \"%1\". %2").arg(path, cause));
    }
    QCOMPARE(readBytes(victim), QByteArray("the victim's own file"));
    // lstat describes the entry itself, where stat would follow the link. It shows that the pipe
    // or link is still in place and was not replaced by a regular file.
    struct stat info = {};
    QVERIFY(::lstat(name.constData(), &info) == 0);
    QVERIFY(what == QStringLiteral("pipe") ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode));
    // Exactly these two names may be left, so a stray temporary file fails the test. The System
    // filter is needed to list the pipe, and Hidden brings in names that begin with a dot.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{QStringLiteral("data.bwk"), QStringLiteral("victim")}));
}

// A link of the user's own (the note kept in a synced folder, say) is read and written through.
void TestNoteFile::ownLinkIsFollowed() {
    const QString target = m_dir->filePath(QStringLiteral("synced/note.txt"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("synced"))));
    QVERIFY(writeBytes(target, "kept\r\nelsewhere"));
    QVERIFY(QFile::link(target, notePath()));
    QCOMPARE(readNoteFile(notePath(), 1).text, QStringLiteral("kept\nelsewhere"));
    writeNoteFile(notePath(), QStringLiteral("saved\nthrough"), NoteEncoding());
    QCOMPARE(readBytes(target), QByteArray("saved\r\nthrough"));
    // A save that put a new file over the link would leave the target with its old text and the
    // path as a regular file; this check and the one on the target's bytes rule that out.
    QVERIFY(QFileInfo(notePath()).isSymLink());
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
    // The preparation is checked before the skip reason, so a fixture that could not be set up
    // fails the test instead of passing for a skip.
    QVERIFY(refusal.ready);
    if (!refusal.skipReason.isEmpty())
        QSKIP(qPrintable(refusal.skipReason));
    const QString note = QStringLiteral("a new note\n");

    const QString message = errorOf([&] { writeNoteFile(refusal.path, note, NoteEncoding()); });
    // The ordinary user's rights end here, before the comparison with the earlier state, which has
    // to be able to look at the files.
    refusal.user.reset();

    // The full disk message has no place for the path, and calling arg on a string without one
    // makes Qt print a warning.
    QCOMPARE(message, error.contains(QLatin1String("%1")) ? error.arg(refusal.path) : error);
    QVERIFY(refusal.leftAsBefore());
}

void TestNoteFile::readOnlyFolderWithWritableFile_data() {
    QTest::addColumn<NoteSave>("mode");
    QTest::addColumn<QString>("error"); // %1 is the path

    // The folder refuses a temporary file, but the file itself may be written: a save the user asked for
    // writes it in place; an autosave does not, and leaves the file as it was.
    QTest::newRow("explicit: in place") << NoteSave::Explicit << "<no error>";
    QTest::newRow("autosave: refused")
        << NoteSave::Autosave << "Cannot create file \"%1\". Permission denied";
}

void TestNoteFile::readOnlyFolderWithWritableFile() {
    QFETCH(NoteSave, mode);
    QFETCH(QString, error);

    // The old note is 33 bytes and the new one 7, so writing in place without cutting the file to
    // length would leave 26 old bytes at its end.
    const QByteArray old = "a longer note than the next one\r\n";
    const QString path =
        fixtures::lockedFolderWithWritableFile(m_dir->path(), QStringLiteral("data.bwk"), old);
    QVERIFY(!path.isEmpty());

    QString message;
    {
        // The block bounds the ordinary user's rights to the save alone; message is declared
        // outside it so that the result can be compared afterwards.
        fixtures::Unprivileged user;
        if (!user.active())
            QSKIP("cannot take the rights of an ordinary user to make permissions bite");
        message = errorOf([&] { writeNoteFile(path, QStringLiteral("short\n"), NoteEncoding(), mode); });
    }
    QCOMPARE(message, error.contains(QLatin1String("%1")) ? error.arg(path) : error);
    QCOMPARE(readBytes(path), mode == NoteSave::Explicit ? QByteArray("short\r\n") : old);
}

void TestNoteFile::filesOfTheOriginal_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePage");     // 0: read as UTF-8
    QTest::addColumn<QByteArray>("saved"); // what a save of the unchanged note writes

    const QByteArray western = "Caf\xE9 \x80"
                               "5\r\nna\xEFve \xC0 la \xAB"
                               "fa\xE7on\xBB";
    QTest::newRow("Windows-1252") << western << 1
                                  << QStringLiteral("Caf\u00E9 \u20AC"
                                                    "5\nna\u00EFve \u00C0 la \u00AB"
                                                    "fa\u00E7on\u00BB")
                                  << 1252 << western;
    // Each of these bytes becomes the control character of the same number, 0x81 to U+0081 for
    // example, and goes back to the same byte, so a file holding them survives load and save
    // unchanged.
    QTest::newRow("the five undefined bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << 0 << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << 1252
        << QByteArray("\x81\x8D\x8F\x90\x9D");
    const QByteArray cyrillic = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!\r\n\xA8\xB8";
    QTest::newRow("Windows-1251, charset 204")
        << cyrillic << 204
        << QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440!\n\u0401\u0451") << 1251
        << cyrillic;
    // The UTF-8 text around the stray byte shows right; the save writes the byte's character as UTF-8.
    QTest::newRow("UTF-8 with a stray 0xE9")
        << QByteArray("na\xC3\xAFve caf\xE9") << 1 << QStringLiteral("na\u00EFve caf\u00E9") << 0
        << QByteArray("na\xC3\xAFve caf\xC3\xA9");
    const QByteArray utf8 = "Gr\xC3\xBC\xC3\x9F"
                            "e \xE2\x82\xAC\r\n\xF0\x9F\x98\x80";
    // Charset 204 selects Windows-1251 only for bytes that are not UTF-8. Well-formed UTF-8 is
    // recognised first, so the charset has no effect here.
    QTest::newRow("valid UTF-8") << utf8 << 204 << QStringLiteral("Gr\u00FC\u00DFe \u20AC\n\U0001F600") << 0
                                 << utf8;
    QTest::newRow("ASCII") << QByteArray("plain\r\ntext") << 1 << QStringLiteral("plain\ntext") << 0
                           << QByteArray("plain\r\ntext");
    QTest::newRow("empty") << QByteArray() << 1 << QString() << 0 << QByteArray();
}

void TestNoteFile::filesOfTheOriginal() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, charset);
    QFETCH(QString, text);
    QFETCH(int, codePage);
    QFETCH(QByteArray, saved);

    QVERIFY(writeBytes(notePath(), bytes));
    const LoadedNote note = readNoteFile(notePath(), quint8(charset));
    QCOMPARE(note.text, text);
    // The page number is asked for only when the encoding is legacy; 0 stands in for UTF-8, as in
    // the table's column.
    QCOMPARE(note.encoding.isLegacy() ? note.encoding.codePage().number() : 0, codePage);
    // The bytes in memory read as the file does, and write as it is written.
    const LoadedNote decoded = decodeNote(bytes, quint8(charset));
    QCOMPARE(decoded.text, note.text);
    QVERIFY(decoded.encoding == note.encoding);
    QCOMPARE(encodeNote(note.text, note.encoding), saved);

    // Unchanged, the note is written back as it came (a stray byte aside).
    writeNoteFile(notePath(), note.text, note.encoding);
    QCOMPARE(readBytes(notePath()), saved);
    QCOMPARE(noteFileSize(note.text, note.encoding), saved.size());

    // A character that no code page holds: the whole note goes over to UTF-8, nothing lost.
    const QString typed = note.text + QStringLiteral("\u4E2D");
    writeNoteFile(notePath(), typed, note.encoding);
    const QByteArray written = readBytes(notePath());
    // The flag keeps a leading byte-order mark as a character instead of dropping it, so a mark
    // added by the save would make the comparison fail.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QCOMPARE(utf8(written), QString(typed).replace(u'\n', QStringLiteral("\r\n")));
    QVERIFY(!utf8.hasError());
    QCOMPARE(noteFileSize(typed, note.encoding), written.size());
    const LoadedNote reloaded = readNoteFile(notePath(), quint8(charset));
    QCOMPARE(reloaded.text, typed);
    // The loaded encoding was passed in unchanged, so the move to UTF-8 shows only on reloading:
    // the bytes are now well-formed UTF-8 and the charset no longer counts.
    QVERIFY(!reloaded.encoding.isLegacy());
}

void TestNoteFile::codePageIsChosenAfreshAtEachSave() {
    QVERIFY(writeBytes(notePath(), "caf\xE9"));
    const LoadedNote note = readNoteFile(notePath(), 0);
    QVERIFY(note.encoding.isLegacy());

    // The order of the rows is the test. The same legacy encoding is passed each time, and the
    // third save must return to Windows-1252 although the second has just left a UTF-8 file on
    // disk.
    const struct {
        QString text;
        QByteArray bytes;
    } saves[] = {
        {QStringLiteral("caf\u00E9 cr\u00E8me"), "caf\xE9 cr\xE8me"},     // fits: Windows-1252
        {QStringLiteral("caf\u00E9 \u2713"), "caf\xC3\xA9 \xE2\x9C\x93"}, // does not: UTF-8
        {QStringLiteral("caf\u00E9 \u00FC"), "caf\xE9 \xFC"},             // fits again
    };
    for (const auto &save : saves) {
        writeNoteFile(notePath(), save.text, note.encoding);
        QCOMPARE(readBytes(notePath()), save.bytes);
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestNoteFile)
#include "tst_notefile.moc"
