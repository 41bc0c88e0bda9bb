#include "platform/core/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <stdio.h> // renameat2
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString causeOf(int error) {
    return qt_error_string(error);
}

// Puts the file's bytes on the disk; the system's error number when that fails, otherwise 0.
int syncToDisk(int handle) {
    int result;
    do
        result = ::fsync(handle);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Writes all of `bytes` at the descriptor's position, or at `offset` where one is given; the system's
// error number when that fails, otherwise 0.
int writeFully(int handle, QByteArrayView bytes, qint64 offset = -1) {
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n =
            offset < 0 ? ::write(handle, p, size_t(left)) : ::pwrite(handle, p, size_t(left), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        p += n;
        left -= n;
        if (offset >= 0)
            offset += n;
    }
    return 0;
}

// Puts the folder's entry for a renamed file on the disk. Best effort: the new file is in place by
// now, and some file systems cannot sync a folder at all.
void syncFolderOf(const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(canonical.isEmpty() ? path : canonical).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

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

QString notRegularCause() {
    return QCoreApplication::translate("WholeFile", "Not a regular file");
}

// The file a write of `path` replaces: `path` itself, or where a link of this user's at `path` leads.
// Empty, with `error` set, for a link that another user owns: following it would let that user choose
// which of this user's files is written.
QString writeTarget(const QString &path, int *error) {
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    if (info.st_uid != ::geteuid()) {
        *error = EACCES;
        return {};
    }
    const QFileInfo link(path);
    const QString canonical = link.canonicalFilePath();
    return canonical.isEmpty() ? link.symLinkTarget() : canonical;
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

void WholeFile::discard() {
    if (m_handle < 0)
        return;
    if (m_temporaryPath.isEmpty()) {
        // Written in place: the old bytes go back, so that a write given up leaves the old file.
        if (m_touched && writeFully(m_handle, m_oldBytes, 0) == 0 &&
            ::ftruncate(m_handle, m_oldBytes.size()) == 0)
            syncToDisk(m_handle);
    } else {
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
        m_temporaryPath.clear();
    }
    ::close(m_handle);
    m_handle = -1;
    m_oldBytes = QByteArray();
    m_offset = 0;
    m_touched = false;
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
    if (const QString folder = folderOnFirstWrite(); !folder.isEmpty()) {
        const QString mine = QFileInfo(m_path).absolutePath();
        QString cause;
        if (mine == folder && !makePrivateFolders(folder, &cause))
            return fail(Step::Create, cause);
    }
    int error = 0;
    const QString target = writeTarget(m_path, &error);
    if (target.isEmpty())
        return fail(Step::Create, causeOf(error));
    m_target = target;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing = {};
    const bool isNew = ::stat(targetName.constData(), &existing) != 0;
    if (!isNew) {
        if (S_ISDIR(existing.st_mode))
            return fail(Step::Create, causeOf(EISDIR));
        if (!S_ISREG(existing.st_mode))
            return fail(Step::Create, notRegularCause());
        // A file its owner made read-only stays so.
        if (::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
            return fail(Step::Create, causeOf(errno));
    }

    // Made with no rights for others, whatever the umask: a reader who opened it before its rights
    // were set would keep reading what follows. A new file without rights of its own gets the umask's.
    const mode_t createdMode = isNew && !m_newFilePermissions ? 0666 : 0600;
    const QFileInfo targetInfo(target);
    const QString stem = targetInfo.absolutePath() + u'/' + targetInfo.fileName() + QStringLiteral(".");
    for (int attempt = 0; m_handle < 0; ++attempt) {
        QString candidate = stem;
        for (int i = 0; i < 6; ++i)
            candidate += QChar(u'a' + QRandomGenerator::global()->bounded(26));
        m_handle = ::open(QFile::encodeName(candidate).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createdMode);
        if (m_handle >= 0) {
            m_temporaryPath = candidate;
        } else if (errno != EEXIST || attempt >= 100) {
            error = errno;
            break;
        }
    }
    if (m_handle < 0) {
        if ((error == EACCES || error == EPERM) && m_mode == Mode::ReplaceOrInPlace && !isNew)
            return openInPlace(target);
        return fail(Step::Create, causeOf(error));
    }
    // The rights it is meant to have, before any byte is in it.
    const mode_t wanted =
        isNew ? (m_newFilePermissions ? permissionBits(m_newFilePermissions) : 0) : existing.st_mode & 07777;
    if ((!isNew || m_newFilePermissions) && ::fchmod(m_handle, wanted) != 0)
        return fail(Step::Create, causeOf(errno));
    return true;
}

bool WholeFile::openInPlace(const QString &target) {
    // Read and written: a file this user may not read is not written in place, since what it held
    // could not be put back.
    m_handle = ::open(QFile::encodeName(target).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_handle < 0)
        return fail(Step::Create, causeOf(errno));
    struct stat info = {};
    if (::fstat(m_handle, &info) != 0)
        return fail(Step::Create, causeOf(errno));
    if (!S_ISREG(info.st_mode))
        return fail(Step::Create, notRegularCause());
    // The files the program keeps are far smaller; one this large is not held in memory.
    constexpr qint64 LargestKept = qint64(512) * 1024 * 1024;
    if (info.st_size > LargestKept)
        return fail(Step::Create, causeOf(EFBIG));
    m_oldBytes.resize(info.st_size);
    for (qint64 at = 0; at < m_oldBytes.size();) {
        const ssize_t n = ::pread(m_handle, m_oldBytes.data() + at, size_t(m_oldBytes.size() - at), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(Step::Create, causeOf(errno));
        if (n == 0) {
            m_oldBytes.truncate(at);
            break;
        }
        at += n;
    }
    return true;
}

bool WholeFile::write(QByteArrayView piece) {
    if (m_handle < 0)
        return false;
    if (piece.isEmpty())
        return true;
    // In place, over the old bytes: the file is cut to its new length only once all of it is written,
    // so a failure never finds it shorter than its old or its new self.
    const bool inPlace = m_temporaryPath.isEmpty();
    m_touched = inPlace;
    if (const int error = writeFully(m_handle, piece, inPlace ? m_offset : -1); error != 0)
        return fail(Step::Write, causeOf(error));
    m_offset += piece.size();
    return true;
}

bool WholeFile::commit() {
    if (m_handle < 0)
        return false;
    const bool inPlace = m_temporaryPath.isEmpty();
    m_touched = inPlace;
    if (inPlace && ::ftruncate(m_handle, m_offset) != 0)
        return fail(Step::Write, causeOf(errno));
    if (const int error = syncToDisk(m_handle); error != 0)
        return fail(Step::Write, causeOf(error));
    if (!inPlace && ::rename(QFile::encodeName(m_temporaryPath).constData(),
                             QFile::encodeName(m_target).constData()) != 0)
        return fail(Step::Write, causeOf(errno));
    m_temporaryPath.clear();
    // Stamped on the descriptor once it is in place (a rename moves the change time), without looking
    // the path up again.
    m_written = FileStamp::ofHandle(m_handle);
    ::close(m_handle);
    m_handle = -1;
    m_oldBytes = QByteArray();
    if (!inPlace)
        syncFolderOf(m_target);
    return true;
}

bool WholeFile::writeAll(QByteArrayView bytes) {
    return open() && write(bytes) && commit();
}

int openRegularFile(const QString &path, QString *cause) {
    int error = 0;
    const QString target = writeTarget(path, &error);
    if (target.isEmpty()) {
        *cause = causeOf(error);
        return -1;
    }
    // Not blocking: a named pipe would wait for a writer that may never come.
    const int handle =
        ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        *cause = causeOf(errno);
        return -1;
    }
    struct stat info = {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        *cause = S_ISDIR(info.st_mode) ? causeOf(EISDIR) : notRegularCause();
        ::close(handle);
        return -1;
    }
    // Reads wait for the disk as they always do.
    ::fcntl(handle, F_SETFL, O_RDONLY);
    return handle;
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
