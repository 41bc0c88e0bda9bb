#include "NoteSaver.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <exception>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

NoteSaver::NoteSaver(QString path, QObject *parent)
    : NoteSaver(
          path,
          [notePath = path](const QString &path, const Note &note, NoteSave mode) {
              return writeNoteFile(path, note.text.toString(), note.encoding, mode,
                                   path == notePath ? NewNoteFile::Private : NewNoteFile::Shared);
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

void NoteSaver::noteRead(const NoteFileState &stamp) {
    const std::lock_guard lock(m_writing);
    m_stamp = stamp;
    m_known = true;
}

void NoteSaver::noteShown(quint64 revision) {
    const std::lock_guard lock(m_writing);
    m_shownRevision = revision;
}

// The note file by its spelling, or the file it names (through a link, another spelling of the folder).
bool NoteSaver::isNoteFile(const QString &path) const {
    if (QDir::cleanPath(QFileInfo(path).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(m_path).absoluteFilePath()))
        return true;
    return FileStamp::ofPath(path).sameFile(FileStamp::ofPath(m_path));
}

bool NoteSaver::save(const QString &path, const Note &note) {
    QString message;
    bool noteFile = false;
    std::exception_ptr failure;
    {
        const std::lock_guard lock(m_writing);
        try {
            noteFile = saveNow(path, note, message);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Told with the lock released: a message box runs an event loop, which may ask for another save.
    if (!message.isEmpty()) {
        std::fprintf(stderr, "Blotwick: %s.\n", qPrintable(message));
        emit keptAside(message);
    }
    if (failure)
        std::rethrow_exception(failure);
    return noteFile;
}

bool NoteSaver::saveNow(const QString &path, const Note &note, QString &message) {
    bool noteFile = isNoteFile(path);
    // Only a file: a folder in the way is no note, and the save reports it as the write fails.
    if (noteFile && QFileInfo(m_path).isFile()) {
        if (!m_known) {
            // Nothing typed: the note the program could not read stays as it is.
            if (note.revision <= m_shownRevision)
                return true;
            const QString aside = moveUnreadNoteAside(m_path);
            message = QStringLiteral("%1 could not be read, so it was kept as %2 before the note was saved")
                          .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(aside));
        } else if (!noteFileUnchanged(m_path, m_stamp)) {
            const QString aside = moveChangedNoteAside(m_path);
            message = QStringLiteral("%1 was changed by another program, so it was kept as %2 before the "
                                     "note was saved")
                          .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(aside));
        }
    }
    const NoteFileState written = m_write(path, note, NoteSave::Explicit);
    noteFile = noteFile || written.stamp.sameFile(FileStamp::ofPath(m_path));
    if (noteFile) {
        m_stamp = written;
        m_known = true;
        m_savedRevision = qMax(m_savedRevision, note.revision);
    }
    return noteFile;
}

bool NoteSaver::autosaveNow(const Note &note) {
    const std::lock_guard lock(m_writing);
    if (note.revision <= m_savedRevision)
        return true;
    // Also a file that was never read: m_stamp then says there is none.
    if (!noteFileUnchanged(m_path, m_stamp))
        return false;
    try {
        m_stamp = m_write(m_path, note, NoteSave::Autosave);
    } catch (...) {
        return false; // not shown: the next change tries again
    }
    m_known = true;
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
