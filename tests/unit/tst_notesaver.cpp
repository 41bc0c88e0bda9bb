// The note saver's promises, with a writer that records the writes and can hold one on the worker
// thread: saves never overlap, the last note asked for is the one left on disk, and every way out
// waits for a running autosave.
#include "FaultShim.h"
#include "note/NoteSaver.h"

#include "platform/core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Records each write as it starts and ends; holds autosaves until released.
struct RecordingWriter {
    struct Write {
        QString text;
        NoteSave mode;
        qint64 startMs;
        qint64 endMs;
    };

    std::mutex mutex;
    std::condition_variable changed;
    bool holdAutosaves = false;
    bool autosaveEntered = false;
    std::vector<Write> writes;
    QElapsedTimer clock;

    RecordingWriter() { clock.start(); }

    NoteSaver::Writer writer() {
        return [this](const QString &, const NoteSaver::Note &note, NoteSave mode) {
            std::unique_lock lock(mutex);
            const qint64 start = clock.elapsed();
            if (mode == NoteSave::Autosave) {
                autosaveEntered = true;
                changed.notify_all();
                changed.wait(lock, [this] { return !holdAutosaves; });
            }
            writes.push_back({note.text.toString(), mode, start, clock.elapsed()});
            return NoteFileState();
        };
    }
    void waitUntilAutosaveEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return autosaveEntered; });
    }
    // Lets a held autosave finish after `delay`, from another thread; returns when that was.
    std::thread releaseAfter(std::chrono::milliseconds delay, std::atomic<qint64> &releasedAt) {
        return std::thread([this, delay, &releasedAt] {
            std::this_thread::sleep_for(delay);
            std::lock_guard lock(mutex);
            releasedAt = clock.elapsed();
            holdAutosaves = false;
            changed.notify_all();
        });
    }
};

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Sets the file's modification time to the one `like` has.
bool sameModificationTime(const QString &path, const struct stat &like) {
    const timespec times[2] = {like.st_atim, like.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

class NoteSaverTest : public QObject {
    Q_OBJECT

private slots:
    void explicitSaveWaitsForARunningAutosave();
    void olderAutosaveAfterASaveWritesNothing();
    void endingWaitsForARunningAutosave();
    void countsOffThisThread();
    void changedOnDiskMeansChanged_data();
    void changedOnDiskMeansChanged();
    void noteFileThroughALinkIsTheNoteFile();
    void noteTooLargeToReadBackIsNeverWritten();
    void newNoteFileIsPrivate();
    void changeFromOutsideIsKeptAside();
    void touchedIsNotChanged_data();
    void touchedIsNotChanged();
};

void NoteSaverTest::explicitSaveWaitsForARunningAutosave() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    RecordingWriter recorder;
    recorder.holdAutosaves = true;
    NoteSaver saver(path, recorder.writer());
    QSignalSpy autosaved(&saver, &NoteSaver::autosaved);

    saver.autosave({QStringLiteral("typed"), {}, 1});
    recorder.waitUntilAutosaveEntered();
    std::atomic<qint64> releasedAt = -1;
    std::thread release = recorder.releaseAfter(200ms, releasedAt);
    saver.save(path, {QStringLiteral("typed more"), {}, 2}); // Esc while the autosave is being written
    release.join();

    QCOMPARE(recorder.writes.size(), 2u);
    QCOMPARE(recorder.writes[0].text, QStringLiteral("typed"));
    QCOMPARE(recorder.writes[0].mode, NoteSave::Autosave);
    QCOMPARE(recorder.writes[1].text, QStringLiteral("typed more"));
    QCOMPARE(recorder.writes[1].mode, NoteSave::Explicit);
    QVERIFY(recorder.writes[1].startMs >= recorder.writes[0].endMs);
    QVERIFY(recorder.writes[1].startMs >= releasedAt);
    QTRY_COMPARE(autosaved.size(), 1);
    QCOMPARE(autosaved.at(0).at(0).toULongLong(), 1u);
    QCOMPARE(autosaved.at(0).at(1).toBool(), true);
}

// An autosave asked for before a save but run after it (the worker was busy) would put older text back:
// it writes nothing. A newer one writes.
void NoteSaverTest::olderAutosaveAfterASaveWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    RecordingWriter recorder;
    NoteSaver saver(path, recorder.writer());
    QSignalSpy autosaved(&saver, &NoteSaver::autosaved);

    saver.save(path, {QStringLiteral("three"), {}, 3});
    saver.autosave({QStringLiteral("two"), {}, 2});
    saver.autosave({QStringLiteral("four"), {}, 4});
    saver.wait();

    QStringList texts;
    for (const auto &write : recorder.writes)
        texts << write.text;
    QCOMPARE(texts, (QStringList{QStringLiteral("three"), QStringLiteral("four")}));
    QTRY_COMPARE(autosaved.size(), 2);
}

void NoteSaverTest::endingWaitsForARunningAutosave() {
    QTemporaryDir dir;
    RecordingWriter recorder;
    recorder.holdAutosaves = true;
    auto saver = std::make_unique<NoteSaver>(dir.filePath(QStringLiteral("data.bwk")), recorder.writer());
    saver->autosave({QStringLiteral("last words"), {}, 1});
    recorder.waitUntilAutosaveEntered();
    std::atomic<qint64> releasedAt = -1;
    std::thread release = recorder.releaseAfter(150ms, releasedAt);
    saver.reset();
    const qint64 endedAt = recorder.clock.elapsed();
    release.join();
    QCOMPARE(recorder.writes.size(), 1u);
    QVERIFY(endedAt >= recorder.writes[0].endMs);
}

void NoteSaverTest::countsOffThisThread() {
    QTemporaryDir dir;
    NoteSaver saver(dir.filePath(QStringLiteral("data.bwk")));
    QSignalSpy counted(&saver, &NoteSaver::counted);
    saver.count({QStringLiteral("ab\nc\u00e9"), {}, 7});
    saver.count({QStringLiteral("ab\nc\u00e9"), NoteEncoding::legacy(CodePage::forCharset(0)), 8});
    QTRY_COMPARE(counted.size(), 2);
    QCOMPARE(counted.at(0).at(0).toULongLong(), 7u);
    QCOMPARE(counted.at(0).at(1).value<qsizetype>(), qsizetype(7)); // "ab" CR LF "c" and two bytes of é
    QCOMPARE(counted.at(1).at(0).toULongLong(), 8u);
    QCOMPARE(counted.at(1).at(1).value<qsizetype>(), qsizetype(6)); // é is one byte in Windows-1252
}

void NoteSaverTest::changedOnDiskMeansChanged_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("replaced by another file") << "replaced";
    QTest::newRow("rewritten in place") << "in place";
}

// Another program's note of the same size, carrying the same modification time (a file system that
// keeps 2 s, a copy that keeps the time): still a change, which the autosave leaves alone.
void NoteSaverTest::changedOnDiskMeansChanged() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    QVERIFY(writeAll(path, "mine"));
    NoteSaver saver(path);
    QSignalSpy autosaved(&saver, &NoteSaver::autosaved);
    saver.noteRead(readNoteFile(path, 1).stamp);
    struct stat before = {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);

    if (how == QStringLiteral("replaced")) {
        const QString other = dir.filePath(QStringLiteral("other"));
        QVERIFY(writeAll(other, "ours"));
        QVERIFY(sameModificationTime(other, before));
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    } else {
        QVERIFY(writeAll(path, "them"));
        QVERIFY(sameModificationTime(path, before));
    }
    struct stat after = {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    const QByteArray theirs = readAll(path);

    saver.autosave({QStringLiteral("typed"), {}, 1});
    QTRY_COMPARE(autosaved.size(), 1);
    QCOMPARE(autosaved.at(0).at(1).toBool(), false);
    QCOMPARE(readAll(path), theirs);
    // What the user asks for still writes, keeping the other program's note beside it, and the autosave
    // follows it from there.
    QVERIFY(saver.save(path, {QStringLiteral("typed more"), {}, 2}));
    QCOMPARE(readAll(path + QStringLiteral(".changed")), theirs);
    saver.autosave({QStringLiteral("typed even more"), {}, 3});
    QTRY_COMPARE(autosaved.size(), 2);
    QCOMPARE(autosaved.at(1).at(1).toBool(), true);
    QCOMPARE(readAll(path), QByteArray("typed even more"));
}

// "Save as..." onto the note file through a link, or through another spelling of its folder, is a save
// of the note file: the autosave goes on from what it wrote.
void NoteSaverTest::noteFileThroughALinkIsTheNoteFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    QVERIFY(writeAll(path, "read"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(path, link));
    const QString folderLink = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QFile::link(dir.path(), folderLink));
    NoteSaver saver(path);
    QSignalSpy autosaved(&saver, &NoteSaver::autosaved);
    saver.noteRead(readNoteFile(path, 1).stamp);

    quint64 revision = 0;
    for (const QString &target : {link, folderLink + QStringLiteral("/data.bwk")}) {
        const QString saved = QStringLiteral("saved as ") + target;
        QVERIFY(saver.save(target, {saved, {}, ++revision}));
        QCOMPARE(readAll(path), saved.toUtf8());
        autosaved.clear();
        saver.autosave({QStringLiteral("typed after"), {}, ++revision});
        QTRY_COMPARE(autosaved.size(), 1);
        QCOMPARE(autosaved.at(0).at(1).toBool(), true);
        QCOMPARE(readAll(path), QByteArray("typed after"));
    }
    // A copy elsewhere is not the note file.
    QVERIFY(!saver.save(dir.filePath(QStringLiteral("copy.txt")), {QStringLiteral("copy"), {}, ++revision}));
    QCOMPARE(readAll(path), QByteArray("typed after"));
}

// The load takes at most NoteCapacity bytes; a note that would need more (here three bytes a character)
// is refused at a save the user asks for, and never autosaved: the file keeps the last note it can give
// back.
void NoteSaverTest::noteTooLargeToReadBackIsNeverWritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    QVERIFY(writeAll(path, "small"));
    NoteSaver saver(path);
    QSignalSpy autosaved(&saver, &NoteSaver::autosaved);
    saver.noteRead(readNoteFile(path, 1).stamp);
    const QString large(NoteCapacity / 3 + 1, QChar(0x20AC)); // the euro sign: three bytes in UTF-8
    QCOMPARE(noteFileSize(large, {}), NoteCapacity + 1);

    QString error;
    try {
        saver.save(path, {large, {}, 1});
    } catch (const Error &e) {
        error = e.message();
    }
    QCOMPARE(error, QStringLiteral("Text exceeds memo capacity"));
    saver.autosave({large, {}, 2});
    saver.wait(); // measuring 128 MB of text takes seconds under the sanitizers
    QCOMPARE(autosaved.size(), 1);
    QCOMPARE(autosaved.at(0).at(1).toBool(), false);
    QCOMPARE(readAll(path), QByteArray("small"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.bwk")});
}

// A note file the program makes is its owner's alone, whatever the umask, from the moment it has a name
// (another user who opened it then would read on); one that is there keeps its rights; a copy elsewhere
// gets what the umask gives. On a file system without unnamed files (FAT, exFAT, many network file
// systems), where a temporary file needs a name from the start.
void NoteSaverTest::newNoteFileIsPrivate() {
    const FaultShim shim = FaultShim::get();
    if (!shim.loaded())
        QSKIP("needs the fault injector preloaded (LD_PRELOAD)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    const mode_t umask = ::umask(022);
    NoteSaver saver(path);
    shim.arm(QFile::encodeName(dir.path()).constData(), faultshim_Unnamed, 1, EOPNOTSUPP);
    shim.alsoFail(2, EOPNOTSUPP);
    const bool saved = saver.save(path, {QStringLiteral("new"), {}, 1});
    shim.disarm();
    QVERIFY(saved);
    QCOMPARE(shim.namedModes() & 0777, 0600u);
    const auto mode = [](const QString &file) {
        struct stat st = {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
    };
    QCOMPARE(mode(path), mode_t(0600));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(saver.save(path, {QStringLiteral("again"), {}, 2}));
    QCOMPARE(mode(path), mode_t(0640));
    saver.autosave({QStringLiteral("autosaved"), {}, 3});
    saver.wait();
    QCOMPARE(readAll(path), QByteArray("autosaved"));
    QCOMPARE(mode(path), mode_t(0640));
    const QString copy = dir.filePath(QStringLiteral("copy.txt"));
    QVERIFY(!saver.save(copy, {QStringLiteral("copy"), {}, 4}));
    QCOMPARE(mode(copy), mode_t(0644));
    ::umask(umask);
}

// Another program (a sync tool, an editor) wrote the note file while it was open here: the save the user
// asks for keeps that file beside the note, under a name not yet taken, and says so once.
void NoteSaverTest::changeFromOutsideIsKeptAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    QVERIFY(writeAll(path, "read"));
    NoteSaver saver(path);
    QSignalSpy keptAside(&saver, &NoteSaver::keptAside);
    saver.noteRead(readNoteFile(path, 1).stamp);
    quint64 revision = 0;
    for (const QString &aside : {path + QStringLiteral(".changed"), path + QStringLiteral(".changed-2")}) {
        const QString other = dir.filePath(QStringLiteral("other"));
        const QByteArray theirs = "theirs, to " + QFile::encodeName(aside);
        QVERIFY(writeAll(other, theirs));
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        keptAside.clear();
        const QString typed = QStringLiteral("typed ") + QString::number(++revision);
        QVERIFY(saver.save(path, {typed, {}, revision}));
        QCOMPARE(readAll(path), typed.toUtf8());
        QCOMPARE(readAll(aside), theirs);
        QCOMPARE(keptAside.size(), 1);
        QVERIFY2(keptAside.at(0).at(0).toString().contains(aside),
                 qPrintable(keptAside.at(0).at(0).toString()));
        // The file is the program's own again: the next save keeps nothing.
        QVERIFY(saver.save(path, {typed + u'.', {}, ++revision}));
        QCOMPARE(keptAside.size(), 1);
    }
    // Gone meanwhile: nothing to keep.
    QVERIFY(QFile::remove(path));
    QVERIFY(saver.save(path, {QStringLiteral("back"), {}, ++revision}));
    QCOMPARE(keptAside.size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("data.bwk"), QStringLiteral("data.bwk.changed"),
                          QStringLiteral("data.bwk.changed-2")}));
}

void NoteSaverTest::touchedIsNotChanged_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("rights changed") << "chmod";
    QTest::newRow("a second link") << "link";
    // A FAT or exFAT driver gives the file another inode once it leaves the cache.
    QTest::newRow("another inode, the same bytes") << "copy";
    QTest::newRow("rewritten with the same bytes") << "rewrite";
}

// What moves the stamp but leaves the bytes is no change: the autosave writes on, and a save keeps
// nothing aside.
void NoteSaverTest::touchedIsNotChanged() {
    QFETCH(QString, how);
    for (const bool afterAWrite : {false, true}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.bwk"));
        QVERIFY(writeAll(path, "read\r\nme"));
        NoteSaver saver(path);
        QSignalSpy autosaved(&saver, &NoteSaver::autosaved);
        QSignalSpy keptAside(&saver, &NoteSaver::keptAside);
        saver.noteRead(readNoteFile(path, 1).stamp);
        quint64 revision = 0;
        if (afterAWrite)
            QVERIFY(saver.save(path, {QStringLiteral("written\nhere"), {}, ++revision}));
        const FileStamp before = FileStamp::ofPath(path);
        const QByteArray bytes = readAll(path);
        const QByteArray name = QFile::encodeName(path);
        if (how == QStringLiteral("chmod")) {
            QVERIFY(::chmod(name.constData(), 0640) == 0);
        } else if (how == QStringLiteral("link")) {
            QVERIFY(::link(name.constData(),
                           QFile::encodeName(dir.filePath(QStringLiteral("link"))).constData()) == 0);
        } else if (how == QStringLiteral("copy")) {
            const QString copy = dir.filePath(QStringLiteral("copy"));
            QVERIFY(writeAll(copy, bytes));
            QVERIFY(::rename(QFile::encodeName(copy).constData(), name.constData()) == 0);
        } else {
            QVERIFY(writeAll(path, bytes));
        }
        QVERIFY(FileStamp::ofPath(path) != before);

        saver.autosave({QStringLiteral("autosaved"), {}, ++revision});
        QTRY_COMPARE(autosaved.size(), 1);
        QCOMPARE(autosaved.at(0).at(1).toBool(), true);
        QCOMPARE(readAll(path), QByteArray("autosaved"));
        // And once more for the save the user asks for.
        if (how == QStringLiteral("chmod"))
            QVERIFY(::chmod(name.constData(), 0600) == 0);
        else
            QVERIFY(writeAll(path, "autosaved"));
        QVERIFY(saver.save(path, {QStringLiteral("saved"), {}, ++revision}));
        QCOMPARE(readAll(path), QByteArray("saved"));
        QCOMPARE(keptAside.size(), 0);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".changed")));
    }
}

QTEST_MAIN(NoteSaverTest)
#include "tst_notesaver.moc"
