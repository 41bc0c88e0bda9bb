#pragma once

// Small fixtures for the tests of files that the operating system refuses to write.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>

#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fixtures {

// Takes the rights of an ordinary user for its lifetime, so file permissions bite even when the
// tests run as root (who may write anything). Does nothing for a process that is no root.
class Unprivileged {
public:
    Unprivileged() {
        if (geteuid() != 0) {
            m_active = true;
            return;
        }
        // Real ids too: access(), behind QFileInfo::isWritable, asks about the real user. The saved id
        // stays root, so the rights come back afterwards.
        const passwd *nobody = getpwnam("nobody");
        if (!nobody || setresgid(nobody->pw_gid, nobody->pw_gid, 0) != 0)
            return;
        if (setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0) {
            (void)setresgid(0, 0, 0);
            return;
        }
        m_wasRoot = true;
        m_active = true;
    }
    ~Unprivileged() {
        if (m_wasRoot) {
            (void)setresuid(0, 0, 0);
            (void)setresgid(0, 0, 0);
        }
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    bool active() const { return m_active; }

private:
    bool m_wasRoot = false;
    bool m_active = false;
};

// Lets an ordinary user into a folder made by root (QTemporaryDir makes it private).
inline bool openToEveryone(const QString &path) {
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// Hands a file or folder made by root to the ordinary user that Unprivileged takes the rights of (a
// process that is no root has it already).
inline bool giveToUnprivileged(const QString &path) {
    if (geteuid() != 0)
        return true;
    const passwd *nobody = getpwnam("nobody");
    return nobody && ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

inline bool makeReadOnly(const QString &path, bool folder) {
    QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    if (folder)
        p |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return QFile::setPermissions(path, p);
}

// A tmpfs of a few pages mounted at a new folder: a disk that fills up. Needs the right to mount.
class TinyDisk {
public:
    explicit TinyDisk(const QString &mountPoint)
        : m_mountPoint(mountPoint) {
        if (!QDir().mkpath(mountPoint))
            return;
        m_mounted = ::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0,
                            "size=16k,mode=0777") == 0;
    }
    ~TinyDisk() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool mounted() const { return m_mounted; }
    static constexpr qint64 Capacity = 16 * 1024;

private:
    QString m_mountPoint;
    bool m_mounted = false;
};

inline QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A folder "locked" in `parent` that refuses new files to an ordinary user, holding `fileName` with
// `old`, which anyone may write: there only a write of the file in place can work. Returns the file's
// path, or an empty string when a step of the set-up failed.
inline QString lockedFolderWithWritableFile(const QString &parent, const QString &fileName,
                                            const QByteArray &old) {
    const QString folder = parent + QStringLiteral("/locked");
    const QString path = folder + u'/' + fileName;
    const bool ready =
        openToEveryone(parent) && QDir().mkdir(folder) && writeBytes(path, old) &&
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther) &&
        makeReadOnly(folder, true);
    return ready ? path : QString();
}

// Writes to `path` until the disk refuses; true when it did refuse.
inline bool fillUp(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    while (f.write(block) == block.size()) {
    }
    return true;
}

// A save that the system refuses, in one of the ways a save can meet: "missing folder", "directory" (a
// folder at the file's path), "read-only file", "read-only folder" (both for an ordinary user) or
// "full disk". The file named `fileName` in `folder` holds `old` where it can exist at all.
struct RefusedWrite {
    QString path;             // where the save goes
    QByteArray expectedAfter; // what must stand there afterwards; empty: no file at all
    std::unique_ptr<TinyDisk> disk;
    std::unique_ptr<Unprivileged> user; // reset it before looking at the result
    QString skipReason;                 // set when this machine cannot make the refusal happen
    bool ready = false;                 // every step of the set-up worked

    RefusedWrite(const QString &situation, const QString &folder, const QString &fileName,
                 const QByteArray &old)
        : path(folder + u'/' + fileName)
        , expectedAfter(old) {
        if (situation == QLatin1String("missing folder")) {
            path = folder + QStringLiteral("/gone/") + fileName;
            expectedAfter.clear();
            ready = true;
        } else if (situation == QLatin1String("directory")) {
            expectedAfter.clear();
            ready = QDir().mkdir(path);
        } else if (situation == QLatin1String("read-only file")) {
            ready = openToEveryone(folder) && writeBytes(path, old) && makeReadOnly(path, false);
            user = std::make_unique<Unprivileged>();
        } else if (situation == QLatin1String("read-only folder")) {
            const QString locked = folder + QStringLiteral("/locked");
            path = locked + u'/' + fileName;
            expectedAfter.clear();
            ready = openToEveryone(folder) && QDir().mkdir(locked) && makeReadOnly(locked, true);
            user = std::make_unique<Unprivileged>();
        } else if (situation == QLatin1String("full disk")) {
            disk = std::make_unique<TinyDisk>(folder + QStringLiteral("/disk"));
            path = folder + QStringLiteral("/disk/") + fileName;
            if (!disk->mounted())
                skipReason =
                    QStringLiteral("a full disk needs a small tmpfs, and mounting one needs CAP_SYS_ADMIN");
            // Full to the last byte, so that even a short save runs out of room.
            ready = !disk->mounted() ||
                    (writeBytes(path, old) && fillUp(folder + QStringLiteral("/disk/filler")));
        }
        if (user && !user->active())
            skipReason =
                QStringLiteral("cannot take the rights of an ordinary user to make permissions bite");
    }

    // The file is as it was (or still absent), and no temporary file was left beside it.
    bool leftAsBefore() const {
        const QFileInfo info(path);
        const bool file = expectedAfter.isEmpty() ? !info.isFile() : readBytes(path) == expectedAfter;
        QStringList files = QDir(info.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("filler"));
        return file && files.size() == (expectedAfter.isEmpty() ? 0 : 1);
    }
};

} // namespace fixtures
