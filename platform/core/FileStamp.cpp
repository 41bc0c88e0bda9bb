/*
 * Stamps a file through stat or fstat; both results pass through one helper, so a path's and a
 * handle's stamps compare directly.
 */
#include "platform/core/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {

FileStamp fromStat(const struct stat &info) {
    // Seconds are widened to 64 bits before the multiplication: 2 s and 5 ns give 2000000005.
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

} // namespace

FileStamp FileStamp::ofPath(const QString &path) {
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return fromStat(info);
}

FileStamp FileStamp::ofHandle(int handle) {
    struct stat info = {};
    if (handle < 0 || ::fstat(handle, &info) != 0)
        return {};
    return fromStat(info);
}
