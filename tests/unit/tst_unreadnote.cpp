// A note file that the program could not read is never replaced: the first save to it, whatever asks
// for it (Esc, the end of the session, the options' OK), moves it aside first, and where that cannot
// be done, nothing is written. Runs with the fault injector preloaded, for a read that fails.
#include "FaultShim.h"
#include "FileSystemFixtures.h"
#include "NoteProgram.h"
#include "StandardErrorCapture.h"

#include "persistence/NoteFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Unread { WriteOnly, TooLarge, ReadError };
enum class Ending { Esc, Sigterm, OptionsOk };

mode_t modeOf(const QString &path) {
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray head(const QString &path, qint64 bytes) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray("<unreadable>");
}

void end(Program &p, Ending ending) {
    switch (ending) {
    case Ending::Esc:
        QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
        break;
    case Ending::Sigterm:
        p.application.watchTerminationSignals();
        ::raise(SIGTERM);
        QTRY_VERIFY(p.terminated || p.errors.size() > 1); // the load's error is the first
        break;
    case Ending::OptionsOk:
        p.blotwick.setProgramStarter([](const QString &) { return true; });
        p.options->applyAndRestart();
        break;
    }
}

const QByteArray Old = "the note from before\r\nwith two lines";

} // namespace

Q_DECLARE_METATYPE(Unread)
Q_DECLARE_METATYPE(Ending)

class UnreadNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstSaveMovesTheUnreadNoteAside_data();
    void firstSaveMovesTheUnreadNoteAside();
    void folderRefusingTheMoveKeepsTheNote_data();
    void folderRefusingTheMoveKeepsTheNote();
    void aNoteReadIsNeverMoved();

private:
    FaultShim m_shim;
};

void UnreadNoteTest::initTestCase() {
    m_shim = FaultShim::get();
}

void UnreadNoteTest::cleanup() {
    if (m_shim.loaded())
        m_shim.disarm();
}

void UnreadNoteTest::firstSaveMovesTheUnreadNoteAside_data() {
    QTest::addColumn<Unread>("unread");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("taken"); // names data.bwk.unread, -2... taken already
    QTest::addColumn<bool>("typed");
    const std::pair<const char *, Unread> unreads[] = {{"write-only", Unread::WriteOnly},
                                                       {"over the size limit", Unread::TooLarge},
                                                       {"read error", Unread::ReadError}};
    const std::pair<const char *, Ending> endings[] = {
        {"Esc", Ending::Esc}, {"SIGTERM", Ending::Sigterm}, {"options OK", Ending::OptionsOk}};
    for (const auto &[unreadName, unread] : unreads) {
        for (const auto &[endingName, ending] : endings)
            QTest::addRow("%s, %s", unreadName, endingName) << unread << ending << 0 << true;
    }
    QTest::newRow("second unread note") << Unread::ReadError << Ending::Esc << 1 << true;
    QTest::newRow("third unread note") << Unread::WriteOnly << Ending::Esc << 2 << true;
    // Nothing typed: nothing is saved, and the note stays where it is.
    QTest::newRow("write-only, Esc, nothing typed") << Unread::WriteOnly << Ending::Esc << 0 << false;
    QTest::newRow("read error, SIGTERM, nothing typed") << Unread::ReadError << Ending::Sigterm << 0 << false;
    QTest::newRow("over the size limit, options OK, nothing typed")
        << Unread::TooLarge << Ending::OptionsOk << 0 << false;
}

void UnreadNoteTest::firstSaveMovesTheUnreadNoteAside() {
    QFETCH(Unread, unread);
    QFETCH(Ending, ending);
    QFETCH(int, taken);
    QFETCH(bool, typed);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), Old);
    qint64 size = Old.size();
    for (int i = 1; i <= taken; ++i) {
        const QString name =
            i == 1 ? QStringLiteral("data.bwk.unread") : QStringLiteral("data.bwk.unread-%1").arg(i);
        writeFile(p.folder + name, "an earlier unread note " + QByteArray::number(i));
    }
    const QString aside = taken == 0 ? p.dataPath() + QStringLiteral(".unread")
                                     : p.dataPath() + QStringLiteral(".unread-%1").arg(taken + 1);
    std::unique_ptr<fixtures::Unprivileged> user;
    switch (unread) {
    case Unread::WriteOnly:
        QVERIFY(fixtures::openToEveryone(p.folder));
        QVERIFY(
            QFile::setPermissions(p.dataPath(), QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(p.settingsPath(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadOther | QFile::WriteOther));
        user = std::make_unique<fixtures::Unprivileged>();
        if (!user->active())
            QSKIP("cannot take an ordinary user's rights here");
        break;
    case Unread::TooLarge: {
        QFile file(p.dataPath());
        QVERIFY(file.resize(NoteCapacity + 1)); // sparse: no disk space taken
        size = NoteCapacity + 1;
        break;
    }
    case Unread::ReadError:
        if (!m_shim.loaded())
            QSKIP("needs the fault injector preloaded (LD_PRELOAD)");
        // Only the note's reads: the settings are read first.
        m_shim.arm(QFile::encodeName(p.dataPath()).constData(), faultshim_Read, 1, EIO);
        break;
    }
    const mode_t mode = modeOf(p.dataPath());
    const FileStamp before = FileStamp::ofPath(p.dataPath());

    p.start();
    if (m_shim.loaded())
        m_shim.disarm();
    QCOMPARE(p.errors.size(), 1); // the load's
    QCOMPARE(p.note(), NoteWindow::startUpText());
    if (typed) {
        p.noteEdit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));
    }
    StandardErrorCapture standardError;
    end(p, ending);
    const QByteArray said = standardError.text();

    if (ending != Ending::Esc)
        QVERIFY(p.terminated);
    if (!typed) {
        QVERIFY2(p.errors.size() == 1, qPrintable(p.errors.join(QStringLiteral(" / "))));
        user.reset();
        QCOMPARE(FileStamp::ofPath(p.dataPath()), before);
        QCOMPARE(head(p.dataPath(), Old.size()), Old);
        QVERIFY(!QFileInfo::exists(aside));
        return;
    }
    // Told in the program's message box, as well as on standard error.
    QVERIFY2(p.errors.size() == 2, qPrintable(p.errors.join(QStringLiteral(" / "))));
    QVERIFY2(p.errors.at(1).contains(aside), qPrintable(p.errors.at(1)));
    // The unread file, moved whole: the same file, its bytes and rights.
    const FileStamp moved = FileStamp::ofPath(aside);
    QVERIFY2(moved.sameFile(before), qPrintable(aside));
    QCOMPARE(moved.size, size);
    QCOMPARE(modeOf(aside), mode);
    user.reset();
    QCOMPARE(head(aside, Old.size()), Old);
    QVERIFY2(said.contains(QFile::encodeName(aside)), said.constData());
    // The new note in its place, and the earlier unread notes untouched.
    QCOMPARE(readAll(p.dataPath()), p.note().replace(u'\n', QStringLiteral("\r\n")).toUtf8());
    for (int i = 1; i <= taken; ++i) {
        const QString name =
            i == 1 ? QStringLiteral("data.bwk.unread") : QStringLiteral("data.bwk.unread-%1").arg(i);
        QCOMPARE(readAll(p.folder + name), "an earlier unread note " + QByteArray::number(i));
    }
}

void UnreadNoteTest::folderRefusingTheMoveKeepsTheNote_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("Esc") << Ending::Esc;
    QTest::newRow("SIGTERM") << Ending::Sigterm;
}

// A folder that takes no new names (and so no rename) but lets the note file be written in place: the
// save fails rather than write over the note it could not read. (The options' OK would fail at the
// settings before it came to the note.)
void UnreadNoteTest::folderRefusingTheMoveKeepsTheNote() {
    QFETCH(Ending, ending);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), Old);
    QVERIFY(fixtures::openToEveryone(p.folder));
    QVERIFY(QFile::setPermissions(p.dataPath(), QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(p.settingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                        QFile::WriteOther));
    QVERIFY(fixtures::makeReadOnly(p.folder, true));
    const FileStamp before = FileStamp::ofPath(p.dataPath());
    {
        fixtures::Unprivileged user;
        if (!user.active())
            QSKIP("cannot take an ordinary user's rights here");
        p.start();
        QCOMPARE(p.errors.size(), 1);
        QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));
        end(p, ending);
        QVERIFY(!p.terminated);
    }
    QVERIFY(fixtures::openToEveryone(p.folder));
    QCOMPARE(p.errors.size(), 2);
    QCOMPARE(
        p.errors.at(1),
        QStringLiteral("Cannot create file \"%1.unread\". %2").arg(p.dataPath(), qt_error_string(EACCES)));
    QCOMPARE(FileStamp::ofPath(p.dataPath()), before);
    QCOMPARE(readAll(p.dataPath()), Old);
    QVERIFY(!QFileInfo::exists(p.dataPath() + QStringLiteral(".unread")));
}

// Once read, or once written, the note file is the program's own: later saves replace it.
void UnreadNoteTest::aNoteReadIsNeverMoved() {
    for (const bool existed : {true, false}) {
        Program p;
        writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
        if (existed)
            writeFile(p.dataPath(), Old);
        p.start();
        for (const QString &typed : {QStringLiteral("one"), QStringLiteral("two")}) {
            QTest::keyClicks(p.noteEdit(), typed);
            QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
            QCOMPARE(readAll(p.dataPath()), p.note().replace(u'\n', QStringLiteral("\r\n")).toUtf8());
        }
        QVERIFY(p.errors.isEmpty());
        QCOMPARE(QDir(p.folder).entryList(QDir::Files),
                 (QStringList{QStringLiteral("data.bwk"), QStringLiteral("settings.bwk")}));
    }
}

QTEST_MAIN(UnreadNoteTest)
#include "tst_unreadnote.moc"
