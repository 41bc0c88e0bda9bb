#pragma once

#include <QString>
#include <QtGlobal>

// What a file looked like at one moment: which file it was (device and inode) and what it held as far
// as the system tells without reading it (size, modification and change time). Two stamps of one path
// differ when the file was written or replaced in between, also by a file of the same size within one
// tick of the modification time: the change time moves with every write and a replacing file is
// another inode.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp &) const = default;

    // Both name one file, whatever paths led to it.
    bool sameFile(const FileStamp &other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }

    // The file at `path`, links followed; a stamp that does not exist where there is none.
    static FileStamp ofPath(const QString &path);
    // The file open on `handle`.
    static FileStamp ofHandle(int handle);
};
