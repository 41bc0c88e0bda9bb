#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Qt words some refusals in its own terms; callers show the system's plain text.
QString createFailureCause(const QString &path, const QSaveFile &file) {
    const QFileInfo info(path);
    if (info.isDir())
        return qt_error_string(EISDIR);
    if (info.exists() && !info.isWritable())
        return qt_error_string(EACCES);
    return file.errorString();
}

// Puts the file's bytes on the disk; the cause when that fails.
bool syncToDisk([[maybe_unused]] int handle, QString &cause) {
#ifdef Q_OS_UNIX
    int result;
    do
        result = ::fsync(handle);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        cause = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

// Puts the folder's entry for a renamed file on the disk. Best effort: the new file is in place by
// now, and some file systems cannot sync a folder at all.
void syncFolderOf([[maybe_unused]] const QString &path) {
#ifdef Q_OS_UNIX
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(canonical.isEmpty() ? path : canonical).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
#endif
}

#ifdef Q_OS_UNIX
mode_t permissionBits(QFileDevice::Permissions p) {
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &[permission, bit] : bits) {
        if (p.testFlag(permission))
            mode |= bit;
    }
    return mode;
}
#endif

int duplicateHandle([[maybe_unused]] int handle) {
#ifdef Q_OS_UNIX
    return handle < 0 ? -1 : ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
#else
    return -1;
#endif
}

void closeHandle([[maybe_unused]] int handle) {
#ifdef Q_OS_UNIX
    if (handle >= 0)
        ::close(handle);
#endif
}

QMutex s_folderOnFirstWriteLock;
QString s_folderOnFirstWrite; // clean, without a trailing separator

QString folderOnFirstWrite() {
    const QMutexLocker locker(&s_folderOnFirstWriteLock);
    return s_folderOnFirstWrite;
}

} // namespace

bool makePrivateFolders(const QString &folder, QString *cause, QString *failedFolder) {
    if (QFileInfo(folder).isDir())
        return true;
    const qsizetype cut = folder.lastIndexOf(u'/');
    if (cut > 0 && !makePrivateFolders(folder.left(cut), cause, failedFolder))
        return false;
    int error = 0;
#ifdef Q_OS_UNIX
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        error = errno;
#else
    if (!QDir().mkdir(folder))
        error = EACCES;
#endif
    if (error != 0) {
        *cause = qt_error_string(error);
        if (failedFolder)
            *failedFolder = folder;
        return false;
    }
    return true;
}

void WholeFile::makeFolderOnFirstWrite(const QString &folder) {
    const QMutexLocker locker(&s_folderOnFirstWriteLock);
    s_folderOnFirstWrite = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

WholeFile::WholeFile(QString path, Mode mode)
    : m_path(std::move(path))
    , m_mode(mode) {}

WholeFile::~WholeFile() {
    discard();
}

// WORKAROUND: ~QSaveFile removes the file it writes when the writing was not committed; when it writes in
// place, that file is the target itself, so an abandoned write in place would delete the note. A commit
// after cancelWriting() removes a temporary file just the same, but only closes a file written in place.
void WholeFile::discard() {
    if (!m_file)
        return;
    if (m_file->isOpen()) {
        m_file->cancelWriting();
        m_file->commit();
    }
    m_file.reset();
}

bool WholeFile::fail(Step step, QString cause) {
    if (m_failed == Step::None) {
        m_failed = step;
        m_cause = std::move(cause);
    }
    discard();
    return false;
}

bool WholeFile::open() {
    const bool isNew = !QFileInfo::exists(m_path);
    if (const QString folder = folderOnFirstWrite(); !folder.isEmpty()) {
        const QString mine = QFileInfo(m_path).absolutePath();
        QString cause;
        if (mine == folder && !makePrivateFolders(folder, &cause))
            return fail(Step::Create, cause);
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    m_file->setDirectWriteFallback(m_mode == Mode::ReplaceOrInPlace);
    if (!m_file->open(QIODevice::WriteOnly))
        return fail(Step::Create, createFailureCause(m_path, *m_file));
#ifdef Q_OS_UNIX
    // Set on the descriptor before anything is written, so the file is never readable by more.
    if (isNew && m_newFilePermissions &&
        ::fchmod(m_file->handle(), permissionBits(m_newFilePermissions)) != 0)
        return fail(Step::Create, qt_error_string(errno));
#else
    if (isNew && m_newFilePermissions && !m_file->setPermissions(m_newFilePermissions))
        return fail(Step::Create, m_file->errorString());
#endif
    return true;
}

bool WholeFile::write(QByteArrayView piece) {
    if (!m_file)
        return false;
    if (m_file->write(piece.data(), piece.size()) != piece.size())
        return fail(Step::Write, m_file->errorString());
    return true;
}

bool WholeFile::commit() {
    if (!m_file)
        return false;
    // WORKAROUND: QSaveFile::commit() renames the temporary file over the old one even when writing out
    // its last buffered bytes fails (a full disk), and it ignores a failed sync; both are done first, so
    // that a failure leaves the old file whole and the temporary file is discarded.
    if (!m_file->flush())
        return fail(Step::Write, m_file->errorString());
    QString cause;
    if (!syncToDisk(m_file->handle(), cause))
        return fail(Step::Write, cause);
    // The commit closes the file; a second descriptor stamps it once it is in place (a rename moves the
    // change time), without looking the path up again.
    const int stampHandle = duplicateHandle(m_file->handle());
    if (!m_file->commit()) {
        closeHandle(stampHandle);
        return fail(Step::Write, m_file->errorString());
    }
    m_file.reset();
    m_written = FileStamp::ofHandle(stampHandle);
    closeHandle(stampHandle);
    syncFolderOf(m_path);
    return true;
}

bool WholeFile::writeAll(QByteArrayView bytes) {
    return open() && write(bytes) && commit();
}

int renameWithoutReplacing(const QString &from, const QString &to) {
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        syncFolderOf(to);
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        syncFolderOf(to);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    struct stat info = {};
    if (::lstat(target.constData(), &info) == 0)
        return EEXIST;
    if (::rename(source.constData(), target.constData()) != 0)
        return errno;
    syncFolderOf(to);
    return 0;
#else
    if (QFileInfo::exists(to))
        return EEXIST;
    return QFile::rename(from, to) ? 0 : EACCES;
#endif
}
