#include "FileSystemFixtures.h"

#include "platform/core/NoteFolder.h"
#include "platform/core/WholeFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using fixtures::openToEveryone;
using fixtures::readBytes;

class TestNoteFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choice_data();
    void choice();
    void dataFolderKeepsItsNameOnceMade();
    void firstWriteMakesThePrivateFolder();
    void otherFoldersAreNotMade();

private:
    // mode bits of a file or folder
    static int modeOf(const QString &path) {
        struct stat st = {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_home;
    QByteArray m_dataHome;
};

void TestNoteFolder::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // An ordinary user must reach the folders below it.
    QVERIFY(openToEveryone(m_dir->path()));
    m_home = qgetenv("HOME");
    m_dataHome = qgetenv("XDG_DATA_HOME");
}

void TestNoteFolder::cleanup() {
    WholeFile::makeFolderOnFirstWrite({});
    qputenv("HOME", m_home);
    if (m_dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_dataHome);
    m_dir.reset();
}

// Where the note goes, for an ordinary user (the fixture drops root's rights, which write anything).
void TestNoteFolder::choice_data() {
    QTest::addColumn<bool>("mine");        // the program folder belongs to the user
    QTest::addColumn<int>("mode");         // the program folder's
    QTest::addColumn<QString>("dataHome"); // relative to the temporary folder; "-" for unset
    QTest::addColumn<QString>("expected"); // relative to the temporary folder

    QTest::newRow("mine, writable: beside the program") << true << 0755 << "data"
                                                        << "program/";
    QTest::newRow("mine, writable, no data home set") << true << 0700 << "-"
                                                      << "program/";
    QTest::newRow("read-only: the data home") << false << 0555 << "data"
                                              << "data/blotwick/";
    QTest::newRow("read-only, no data home: ~/.local/share") << false << 0555 << "-"
                                                             << "home/.local/share/blotwick/";
    QTest::newRow("read-only, relative data home is ignored") << false << 0555 << "relative/data"
                                                              << "home/.local/share/blotwick/";
    // Others who may make files there could put a link or a named pipe where the note is.
    QTest::newRow("mine, but anyone may write") << true << 0777 << "data"
                                                << "data/blotwick/";
    QTest::newRow("mine, but its group may write") << true << 0775 << "data"
                                                   << "data/blotwick/";
    QTest::newRow("mine, anyone may write, sticky") << true << 01777 << "data"
                                                    << "data/blotwick/";
    QTest::newRow("another user's, anyone may write") << false << 0777 << "data"
                                                      << "data/blotwick/";
}

void TestNoteFolder::choice() {
    QFETCH(bool, mine);
    QFETCH(int, mode);
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    const bool programFolderWritable = expected == QLatin1String("program/");

    const QString root = m_dir->path() + u'/';
    const QString program = root + QStringLiteral("program");
    QVERIFY(QDir().mkpath(program));
    if (mine)
        QVERIFY(fixtures::giveToUnprivileged(program));
    else if (geteuid() != 0 && (mode & 0222) != 0)
        QSKIP("a folder of another user's needs root to make");
    QVERIFY(::chmod(QFile::encodeName(program).constData(), mode_t(mode)) == 0);
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("home")));
    if (dataHome == QLatin1String("-"))
        qunsetenv("XDG_DATA_HOME");
    else if (dataHome.startsWith(QLatin1String("relative")))
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + dataHome));

    const QString canonicalRoot = QFileInfo(m_dir->path()).canonicalFilePath() + u'/';
    fixtures::Unprivileged user;
    QVERIFY(user.active());
    const NoteFolder chosen = NoteFolder::choose(program);
    QCOMPARE(chosen.place(),
             programFolderWritable ? NoteFolder::Place::BesideProgram : NoteFolder::Place::UserData);
    QCOMPARE(chosen.path(), (programFolderWritable ? root : canonicalRoot) + expected);
    // Choosing makes nothing.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("data")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("home")));
    QVERIFY(!QFileInfo::exists(program + QStringLiteral("/data.bwk")));
}

// The one-instance claim is named after the folder: a data home reached through a link must give the
// same name before the folder exists and after.
void TestNoteFolder::dataFolderKeepsItsNameOnceMade() {
    const QString real = m_dir->path() + QStringLiteral("/real");
    const QString link = m_dir->path() + QStringLiteral("/link");
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(real, link));
    qputenv("XDG_DATA_HOME", QFile::encodeName(link + QStringLiteral("/share")));

    const QString before = NoteFolder::userDataFolder();
    QVERIFY(QDir().mkpath(link + QStringLiteral("/share/blotwick")));
    const QString after = NoteFolder::userDataFolder();
    QCOMPARE(before, after);
    QCOMPARE(after, QFileInfo(real).canonicalFilePath() + QStringLiteral("/share/blotwick/"));
}

void TestNoteFolder::firstWriteMakesThePrivateFolder() {
    const QString share = m_dir->path() + QStringLiteral("/home/.local/share");
    const QString folder = share + QStringLiteral("/blotwick/");
    WholeFile::makeFolderOnFirstWrite(folder);
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/home")));

    WholeFile file(folder + QStringLiteral("data.bwk"), WholeFile::Mode::Replace);
    QVERIFY2(file.writeAll("note"), qPrintable(file.cause()));
    QCOMPARE(readBytes(folder + QStringLiteral("data.bwk")), QByteArray("note"));
    // The folder and the ones made above it are the user's alone.
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(share), 0700);
    QCOMPARE(modeOf(m_dir->path() + QStringLiteral("/home")), 0700);

    // A folder that is there already keeps its mode.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup));
    WholeFile again(folder + QStringLiteral("settings.bwk"), WholeFile::Mode::ReplaceOrInPlace);
    QVERIFY2(again.writeAll("[settings]\r\n"), qPrintable(again.cause()));
    QCOMPARE(modeOf(folder), 0750);
}

// Save as... into a folder that is not there fails as it always did, and makes nothing.
void TestNoteFolder::otherFoldersAreNotMade() {
    WholeFile::makeFolderOnFirstWrite(m_dir->path() + QStringLiteral("/data/blotwick"));
    const QString elsewhere = m_dir->path() + QStringLiteral("/data/other/note.txt");
    WholeFile file(elsewhere, WholeFile::Mode::ReplaceOrInPlace);
    QVERIFY(!file.writeAll("note"));
    QCOMPARE(file.failedStep(), WholeFile::Step::Create);
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/data")));

    // The folder that cannot be made reports why, and the write fails at its first step.
    const QString blocked = m_dir->path() + QStringLiteral("/file");
    QVERIFY(fixtures::writeBytes(blocked, "not a folder"));
    WholeFile::makeFolderOnFirstWrite(blocked + QStringLiteral("/blotwick"));
    WholeFile refused(blocked + QStringLiteral("/blotwick/data.bwk"), WholeFile::Mode::Replace);
    QVERIFY(!refused.writeAll("note"));
    QCOMPARE(refused.failedStep(), WholeFile::Step::Create);
    QVERIFY(!refused.cause().isEmpty());
}

QTEST_GUILESS_MAIN(TestNoteFolder)
#include "tst_notefolder.moc"
