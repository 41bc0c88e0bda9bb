/*
 * Checks WholeFile against real files on disk: a test writes old content into a temporary folder
 * made for it, runs a WholeFile over that path, then compares the bytes, the reported step and
 * cause, or the folder listing. Writing goes either through open(), write() and commit(), or
 * through writeAll() in one call. The data-driven tests run the same situation in both modes, and
 * some drop ordinary write rights around the write so that permissions take effect.
 */
#include "FileSystemFixtures.h"

#include "platform/core/WholeFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using fixtures::readBytes;
using fixtures::writeBytes;

// QFETCH and addColumn carry values in a QVariant, which needs both enums known as metatypes.
Q_DECLARE_METATYPE(WholeFile::Mode)
Q_DECLARE_METATYPE(WholeFile::Step)

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void piecesReplaceTheFile();
    void uncommittedWriteLeavesTheOldFile();
    void refusals_data();
    void refusals();
    void readOnlyFolderWithWritableFile_data();
    void readOnlyFolderWithWritableFile();
    void writersOnSeveralThreads();

private:
    // Hidden entries are listed too, so a leftover temporary file with a dot name would still fail
    // the comparison.
    QStringList folderEntries() const {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWholeFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Files in a folder without write permission cannot be deleted by an ordinary user, so "locked"
// gets its owner rights back before reset() destroys the QTemporaryDir and removes the tree.
void TestWholeFile::cleanup() {
    const QString locked = m_dir->filePath(QStringLiteral("locked"));
    if (QFileInfo::exists(locked))
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void TestWholeFile::piecesReplaceTheFile() {
    const QString path = m_dir->filePath(QStringLiteral("data.bwk"));
    // The old text is 40 bytes and the new one 14, so a tail left from the old content would show.
    QVERIFY(writeBytes(path, "an older note, longer than the new one\r\n"));
    // On Unix, permissions() also reports the User flags for the current user. They are not among
    // the rights set here, so the last comparison masks them off.
    const auto rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, rights));

    WholeFile file(path, WholeFile::Mode::Replace);
    QVERIFY(file.open());
    // The empty piece must count as a successful write, and the \r\n must arrive without newline
    // translation.
    for (const char *piece : {"one ", "", "two\r\n", "three"})
        QVERIFY(file.write(piece));
    // Nothing shows before the commit.
    QCOMPARE(readBytes(path), QByteArray("an older note, longer than the new one\r\n"));
    QVERIFY(file.commit());

    QCOMPARE(file.failedStep(), WholeFile::Step::None);
    QCOMPARE(readBytes(path), QByteArray("one two\r\nthree"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("data.bwk")});
    // The new file keeps the rights of the one it replaced.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), rights);
}

void TestWholeFile::uncommittedWriteLeavesTheOldFile() {
    const QString path = m_dir->filePath(QStringLiteral("data.bwk"));
    QVERIFY(writeBytes(path, "old"));
    {
        // This mode may write into the file itself, so it is the stricter one for showing that
        // abandoned data leaves the target alone.
        WholeFile file(path, WholeFile::Mode::ReplaceOrInPlace);
        QVERIFY(file.open());
        QVERIFY(file.write("new, but abandoned"));
    }
    QCOMPARE(readBytes(path), QByteArray("old"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("data.bwk")});
}

void TestWholeFile::refusals_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<WholeFile::Step>("step");
    QTest::addColumn<QString>("cause");

    const struct {
        const char *situation;
        WholeFile::Step step;
        const char *cause;
    } cases[] = {
        {"missing folder", WholeFile::Step::Create, "No such file or directory"},
        {"directory", WholeFile::Step::Create, "Is a directory"},
        {"read-only file", WholeFile::Step::Create, "Permission denied"},
        {"read-only folder", WholeFile::Step::Create, "Permission denied"},
        {"full disk", WholeFile::Step::Write, "No space left on device"},
    };
    // The in-place fallback changes none of these: each refuses the file itself too.
    for (const auto &c : cases) {
        // The row name also selects the mode: refusals() looks for the ending "in place", so "full
        // disk, or in place" runs ReplaceOrInPlace. Rewording that ending would turn the row into
        // a second Replace run.
        QTest::addRow("%s, replace", c.situation) << c.situation << c.step << c.cause;
        QTest::addRow("%s, or in place", c.situation) << c.situation << c.step << c.cause;
    }
}

void TestWholeFile::refusals() {
    QFETCH(QString, situation);
    QFETCH(WholeFile::Step, step);
    QFETCH(QString, cause);
    const auto mode = QByteArray(QTest::currentDataTag()).endsWith("in place")
                          ? WholeFile::Mode::ReplaceOrInPlace
                          : WholeFile::Mode::Replace;

    fixtures::RefusedWrite refusal(situation, m_dir->path(), QStringLiteral("data.bwk"), "as it was\r\n");
    QVERIFY(refusal.ready);
    if (!refusal.skipReason.isEmpty())
        QSKIP(qPrintable(refusal.skipReason));

    WholeFile file(refusal.path, mode);
    const bool written = file.writeAll("a new file\r\n");
    // Released between the write and the checks, so leftAsBefore() runs without it. The result is
    // kept in a variable because a failing QVERIFY returns at once.
    refusal.user.reset();

    QVERIFY(!written);
    QCOMPARE(file.failedStep(), step);
    QCOMPARE(file.cause(), cause);
    QVERIFY(refusal.leftAsBefore());
}

void TestWholeFile::readOnlyFolderWithWritableFile_data() {
    QTest::addColumn<WholeFile::Mode>("mode");
    QTest::addColumn<bool>("written");

    QTest::newRow("replace only: refused") << WholeFile::Mode::Replace << false;
    QTest::newRow("or in place: written in place") << WholeFile::Mode::ReplaceOrInPlace << true;
}

void TestWholeFile::readOnlyFolderWithWritableFile() {
    QFETCH(WholeFile::Mode, mode);
    QFETCH(bool, written);

    const QByteArray old = "a longer file than the next one\r\n";
    const QString path =
        fixtures::lockedFolderWithWritableFile(m_dir->path(), QStringLiteral("data.bwk"), old);
    QVERIFY(!path.isEmpty());

    WholeFile file(path, mode);
    bool ok = false;
    {
        // A superuser bypasses permission bits, which would let the refused row succeed. The block
        // confines the reduced rights to the write; the checks below run after them.
        fixtures::Unprivileged user;
        if (!user.active())
            QSKIP("cannot take the rights of an ordinary user to make permissions bite");
        ok = file.writeAll("short\r\n");
    }
    QCOMPARE(ok, written);
    // Writing 7 bytes over 33 in place must also shorten the file, or 26 old bytes would remain.
    QCOMPARE(readBytes(path), written ? QByteArray("short\r\n") : old);
    if (!written) {
        QCOMPARE(file.failedStep(), WholeFile::Step::Create);
        QCOMPARE(file.cause(), QStringLiteral("Permission denied"));
    }
}

void TestWholeFile::writersOnSeveralThreads() {
    // Saves may run off the user-interface thread, several files at once.
    constexpr int Writers = 4;
    const QByteArray piece(64 * 1024, 'x');
    std::vector<std::unique_ptr<QThread>> threads;
    // Each thread writes only its own element, and the main thread reads it after wait() has
    // returned, so no lock is needed.
    bool ok[Writers] = {};
    for (int i = 0; i < Writers; ++i) {
        const QString path = m_dir->filePath(QStringLiteral("file%1").arg(i));
        // i and path are copied because they change or end with the loop pass; ok and piece are
        // shared by reference and must outlive the threads.
        threads.emplace_back(QThread::create([&, i, path] {
            WholeFile file(path, WholeFile::Mode::Replace);
            ok[i] = file.open();
            // The first failed write ends the loop and also skips the commit. A full run writes 16
            // pieces of 64 KiB, 1 MiB per file.
            for (int n = 0; n < 16 && ok[i]; ++n)
                ok[i] = file.write(piece);
            ok[i] = ok[i] && file.commit();
        }));
        threads.back()->start();
    }
    for (int i = 0; i < Writers; ++i) {
        QVERIFY(threads[i]->wait(30000));
        QVERIFY(ok[i]);
        QCOMPARE(readBytes(m_dir->filePath(QStringLiteral("file%1").arg(i))), piece.repeated(16));
    }
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
