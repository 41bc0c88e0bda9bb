#include "NoteSaver.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

NoteSaver::NoteSaver(QString path, QObject *parent)
    : NoteSaver(
          std::move(path),
          [](const QString &path, const Note &note, NoteSave mode) {
              writeNoteFile(path, note.text.toString(), note.encoding, mode);
          },
          parent) {}

NoteSaver::NoteSaver(QString path, Writer writer, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_write(std::move(writer)) {
    m_worker.setObjectName(QStringLiteral("NoteSaver"));
    m_worker.setMaxThreadCount(1); // one job at a time, in the order asked
    m_worker.setExpiryTimeout(-1); // a thread that waits for work forever never wakes up for nothing
}

NoteSaver::~NoteSaver() {
    m_worker.waitForDone();
}

NoteSaver::Stamp NoteSaver::stampOf(const QString &path) {
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void NoteSaver::noteRead() {
    const std::lock_guard lock(m_writing);
    m_stamp = stampOf(m_path);
}

void NoteSaver::save(const QString &path, const Note &note) {
    const std::lock_guard lock(m_writing);
    m_write(path, note, NoteSave::Explicit);
    if (path == m_path) {
        m_stamp = stampOf(m_path);
        m_savedRevision = qMax(m_savedRevision, note.revision);
    }
}

bool NoteSaver::autosaveNow(const Note &note) {
    const std::lock_guard lock(m_writing);
    if (note.revision <= m_savedRevision)
        return true;
    if (stampOf(m_path) != m_stamp)
        return false;
    try {
        m_write(m_path, note, NoteSave::Autosave);
    } catch (...) {
        return false; // not shown: the next change tries again
    }
    m_stamp = stampOf(m_path);
    m_savedRevision = note.revision;
    return true;
}

// The worker's thread yields to the user-interface thread: on a busy machine typing goes first.
void NoteSaver::run(std::function<void()> job) {
    m_worker.start([job = std::move(job)] {
        static thread_local const bool lowered =
            ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 10) == 0 || true;
        Q_UNUSED(lowered);
        job();
    });
}

void NoteSaver::autosave(const Note &note) {
    run([this, note] {
        const bool written = autosaveNow(note);
        emit autosaved(note.revision, written);
    });
}

void NoteSaver::count(const Note &note) {
    run([this, note] { emit counted(note.revision, noteFileSize(note.text.toString(), note.encoding)); });
}

void NoteSaver::wait() {
    m_worker.waitForDone();
}
