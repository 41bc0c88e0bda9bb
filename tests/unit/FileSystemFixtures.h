#pragma once

// Small fixtures for the tests of files that the operating system refuses to write.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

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

} // namespace fixtures
