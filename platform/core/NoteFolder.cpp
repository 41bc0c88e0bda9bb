/*
 * Decides which folder the note lives in and keeps that choice for the process. The program's own
 * folder wins only when it passes both the write and the ownership check; otherwise the path comes
 * from the XDG variable or the home folder and is made canonical as far as it exists. Nothing here
 * creates a folder.
 */
#include "platform/core/NoteFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The canonical path of the deepest part of path that exists, followed by the parts that do not yet.
QString canonicalAsFarAsItExists(const QString &path) {
    QString existing = QDir::cleanPath(path);
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype cut = existing.lastIndexOf(u'/');
        if (cut <= 0)
            return QDir::cleanPath(path);
        // Each cut part goes in front: for /home/a/x/y with only /home/a there, rest becomes /y,
        // then /x/y.
        rest = existing.mid(cut) + rest;
        existing.truncate(cut);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : QDir::cleanPath(canonical + rest);
}

} // namespace

NoteFolder::NoteFolder(QString path, Place place)
    : m_path(std::move(path))
    , m_place(place) {}

bool NoteFolder::isWritable(const QString &folder) {
    // The effective ids decide, as they do when the file is made.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool NoteFolder::isOnlyMine(const QString &folder) {
    struct stat info = {};
    // Mode 0755 passes and 0775 fails; stat follows links, so the target's owner and mode count.
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString NoteFolder::xdgBaseFolder(const char *variable, const QString &underHome) {
    const QString configured = qEnvironmentVariable(variable);
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::cleanPath(QDir::homePath() + underHome);
}

QString NoteFolder::userDataFolder() {
    return canonicalAsFarAsItExists(xdgBaseFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")) +
                                    QStringLiteral("/blotwick")) +
           u'/';
}

NoteFolder NoteFolder::choose(const QString &programFolder) {
    const QString beside = QDir(programFolder).absolutePath();
    if (isWritable(beside) && isOnlyMine(beside))
        return NoteFolder(beside + u'/', Place::BesideProgram);
    return NoteFolder(userDataFolder(), Place::UserData);
}

const NoteFolder &NoteFolder::ofThisProgram() {
    // A function-local static is initialised once, even with concurrent first calls; the
    // QCoreApplication must exist by then, as applicationDirPath needs it.
    static const NoteFolder chosen = choose(QCoreApplication::applicationDirPath());
    return chosen;
}
