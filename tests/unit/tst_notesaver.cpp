// The note saver's promises, with a writer that records the writes and can hold one on the worker
// thread: saves never overlap, the last note asked for is the one left on disk, and every way out
// waits for a running autosave.
#include "note/NoteSaver.h"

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
            return FileStamp();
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

} // namespace

class NoteSaverTest : public QObject {
    Q_OBJECT

private slots:
    void explicitSaveWaitsForARunningAutosave();
    void olderAutosaveAfterASaveWritesNothing();
    void endingWaitsForARunningAutosave();
    void countsOffThisThread();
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

QTEST_MAIN(NoteSaverTest)
#include "tst_notesaver.moc"
