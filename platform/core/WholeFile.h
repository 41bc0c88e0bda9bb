#pragma once

#include "platform/core/FileStamp.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

// Writes a file whole. The pieces go into a temporary file beside the target as they come (so a large
// file is never held in memory at once), which is synced to the disk, renamed over the target, and then
// the folder is synced, so that the rename too survives a power cut. A failure at any step leaves the
// previous file as it was and no temporary file behind. The temporary file is its owner's alone from the
// moment it has a name until it takes the rights it is meant to have: those of the file it replaces, or
// of a new file.
//
// A link at the path is followed where this user owns it, and refused where another user does (who
// could otherwise point it at any file of this user's); anything there but a regular file is refused.
//
// The writer says which step failed and the system's cause; callers word their own errors. Each writer
// serves one file on one thread; writers for other files may run on other threads at the same time.
class WholeFile {
public:
    enum class Mode {
        // Only the replacing write: where the folder refuses the temporary file, the write fails.
        Replace,
        // As Replace, but where the folder refuses the temporary file and the file itself may be read
        // and written, the file is written in place. Its old bytes are kept in memory meanwhile and put
        // back when a step fails or the write is given up, so a failure leaves the old file (as far as
        // the disk still takes writes at all). For the saves the user asks for, so that a note in such
        // a folder can still be saved.
        ReplaceOrInPlace,
    };
    enum class Step {
        None,   // nothing failed (yet)
        Create, // the file could not be created or opened for writing
        Write,  // its bytes could not be written, flushed, synced or put in place
    };

    WholeFile(QString path, Mode mode);
    ~WholeFile(); // an uncommitted write is discarded: the old file stays, also one written in place
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // The rights a file gets where there was none before (otherwise those of the user's umask); an
    // existing file keeps its own. Set before open().
    void setNewFilePermissions(QFileDevice::Permissions permissions) { m_newFilePermissions = permissions; }

    // Opens the temporary file (or, in place, the file). False when that fails (Step::Create).
    bool open();
    // Adds a piece. False when it fails, or when an earlier step failed; nothing is written after that.
    bool write(QByteArrayView piece);
    // Flushes, syncs and puts the file in place. False when any step so far failed.
    bool commit();
    // open(), write(bytes) and commit() in one.
    bool writeAll(QByteArrayView bytes);

    // A folder that may not exist yet, such as the user's data folder before the note's first save:
    // the first write of a file in it makes it, and any missing folder above it, private to the user
    // (0700). One such folder per process; an empty path sets none.
    static void makeFolderOnFirstWrite(const QString &folder);

    Step failedStep() const { return m_failed; }
    // The file as the commit left it in place: the stamp a later look compares against.
    const FileStamp &written() const { return m_written; }
    // The system's text for the cause of the failure ("Permission denied", "No space left on device").
    const QString &cause() const { return m_cause; }
    const QString &path() const { return m_path; }

private:
    bool fail(Step step, QString cause);
    bool openInPlace(const QString &target);
    void discard();

    QString m_path;
    Mode m_mode;
    QString m_target; // m_path, or where the user's link there leads
    int m_handle = -1;
    QString m_temporaryPath; // empty while writing in place
    // Writing in place: the file's old bytes, and where the next piece goes.
    QByteArray m_oldBytes;
    qint64 m_offset = 0;
    bool m_touched = false; // the file may differ from m_oldBytes
    Step m_failed = Step::None;
    QString m_cause;
    QFileDevice::Permissions m_newFilePermissions;
    FileStamp m_written;
};

// Makes `folder` and every missing folder above it, each private to the user (0700); a folder that is
// there already is left as it is. On failure, `cause` gets the system's text for it and `failedFolder`,
// where given, the folder that could not be made.
bool makePrivateFolders(const QString &folder, QString *cause, QString *failedFolder = nullptr);

// Opens a file for reading, as the files the program keeps are read: without blocking on anything that
// is no regular file (a named pipe, a device), which is refused, and without following a link that
// another user owns. Returns the descriptor, or -1 with `cause` set to the system's text (or "Not a
// regular file").
int openRegularFile(const QString &path, QString *cause);

// Renames `from` to `to` unless something is at `to` already: 0 when it was renamed, otherwise the
// system's error number (EEXIST where the name is taken). Where the file system cannot rename without
// replacing, the file is linked to its new name and unlinked from the old one, or, where it has no
// links either, renamed after a look at the new name.
int renameWithoutReplacing(const QString &from, const QString &to);
