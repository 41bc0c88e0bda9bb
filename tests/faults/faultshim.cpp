// A fault injector for the tests, preloaded into a test program (LD_PRELOAD): it counts the system
// calls that touch files inside one folder and fails the k-th of them, the way a full disk or a
// failing one would. The test arms it through the functions at the end, found with dlsym(), and
// walks k from 1 to the number of calls one save makes.
//
// Calls counted, by kind: opens that create or write a file (and the folder's O_TMPFILE files), writes
// (and cuts to length), syncs, links, renames; and, for the tests of reading, reads and opens for
// reading. It also notes the rights of each file that gets a name in the folder, at that moment.

#include "FaultShim.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr int MaxTracked = 65536;

std::mutex g_arming;
char g_folder[PATH_MAX] = {};
std::atomic<size_t> g_folderLength{0};
std::atomic<unsigned> g_kinds{0};
// The calls to fail, by their number, and the error each fails with.
constexpr int MaxFaults = 8;
std::atomic<long> g_failAt[MaxFaults];
std::atomic<int> g_error[MaxFaults];
std::atomic<long> g_calls{0};
std::atomic<long> g_failed{0};
std::atomic<unsigned> g_namedModes{0};
// Descriptors open on a file inside the folder (or on the folder itself).
std::atomic<bool> g_inFolder[MaxTracked];

template <typename F> F real(const char *name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool inside(int dirfd, const char *path) {
    const size_t length = g_folderLength.load();
    if (length == 0 || !path)
        return false;
    char absolute[PATH_MAX];
    if (path[0] != '/') {
        // Relative to a descriptor we follow (O_TMPFILE, openat) or to the working directory.
        if (dirfd != AT_FDCWD)
            return dirfd >= 0 && dirfd < MaxTracked && g_inFolder[dirfd].load();
        if (!getcwd(absolute, sizeof absolute))
            return false;
        const size_t used = strlen(absolute);
        if (used + 1 + strlen(path) + 1 > sizeof absolute)
            return false;
        absolute[used] = '/';
        strcpy(absolute + used + 1, path);
        path = absolute;
    }
    return strncmp(path, g_folder, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

bool trackedFd(int fd) {
    return fd >= 0 && fd < MaxTracked && g_inFolder[fd].load();
}

// True when this call of `kind` (one kind or more) is the one to fail; errno is then set.
bool failNow(unsigned kind) {
    if ((g_kinds.load() & kind) == 0)
        return false;
    const long n = ++g_calls;
    for (int i = 0; i < MaxFaults; ++i) {
        if (g_failAt[i].load() == n) {
            ++g_failed;
            errno = g_error[i].load();
            return true;
        }
    }
    return false;
}

void track(int fd, bool in) {
    if (fd >= 0 && fd < MaxTracked)
        g_inFolder[fd].store(in);
}

unsigned openKind(int flags) {
    if ((flags & O_TMPFILE) == O_TMPFILE)
        return faultshim_Create | faultshim_Unnamed;
    const bool writing = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
    return writing ? faultshim_Create : faultshim_OpenRead;
}

bool takesMode(int flags) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

// Notes the rights of a file that just got its name: open on `fd`, or `path` in `dirfd`.
void noteNamed(int fd, const char *path, int dirfd) {
    struct stat info = {};
    const int saved = errno;
    if (path ? ::fstatat(dirfd, path, &info, 0) == 0 : ::fstat(fd, &info) == 0)
        g_namedModes |= unsigned(info.st_mode & 07777);
    errno = saved;
}

// Every open goes out as openat(), which with AT_FDCWD is open().
int openCommon(int dirfd, const char *path, int flags, mode_t mode) {
    const bool in = inside(dirfd, path);
    if (in && failNow(openKind(flags)))
        return -1;
    static const auto openatReal = real<int (*)(int, const char *, int, ...)>("openat64");
    const int fd = openatReal(dirfd, path, flags, mode);
    track(fd, in);
    if (in && fd >= 0 && (flags & O_CREAT) != 0 && (flags & O_TMPFILE) != O_TMPFILE)
        noteNamed(fd, nullptr, 0);
    return fd;
}

ssize_t readCommon(int fd, void *buffer, size_t count) {
    if (trackedFd(fd) && failNow(faultshim_Read))
        return -1;
    static const auto readReal = real<ssize_t (*)(int, void *, size_t)>("read");
    return readReal(fd, buffer, count);
}

} // namespace

extern "C" {

// ---- control ----

void faultshim_arm(const char *folder, unsigned kinds, long failAt, int error) {
    const std::lock_guard lock(g_arming);
    g_folderLength = 0;
    char resolved[PATH_MAX];
    if (!realpath(folder, resolved))
        return;
    strcpy(g_folder, resolved);
    g_calls = 0;
    g_failed = 0;
    g_namedModes = 0;
    for (int i = 0; i < MaxFaults; ++i)
        g_failAt[i] = 0;
    g_failAt[0] = failAt;
    g_error[0] = error;
    g_kinds = kinds;
    g_folderLength = strlen(g_folder);
}

void faultshim_alsoFail(long failAt, int error) {
    const std::lock_guard lock(g_arming);
    for (int i = 1; i < MaxFaults; ++i) {
        if (g_failAt[i].load() == 0) {
            g_error[i] = error;
            g_failAt[i] = failAt;
            return;
        }
    }
}

void faultshim_disarm() {
    const std::lock_guard lock(g_arming);
    g_kinds = 0;
    g_folderLength = 0;
    for (int i = 0; i < MaxFaults; ++i)
        g_failAt[i] = 0;
}

long faultshim_calls() {
    return g_calls.load();
}

long faultshim_failures() {
    return g_failed.load();
}

unsigned faultshim_namedModes() {
    return g_namedModes.load();
}

// ---- opening and closing ----

int open(const char *path, int flags, ...) {
    mode_t mode = 0;
    if (takesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openCommon(AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...) {
    mode_t mode = 0;
    if (takesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openCommon(AT_FDCWD, path, flags, mode);
}

int __open_2(const char *path, int flags) {
    return openCommon(AT_FDCWD, path, flags, 0);
}

int __open64_2(const char *path, int flags) {
    return openCommon(AT_FDCWD, path, flags, 0);
}

int openat(int dirfd, const char *path, int flags, ...) {
    mode_t mode = 0;
    if (takesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openCommon(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char *path, int flags, ...) {
    mode_t mode = 0;
    if (takesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openCommon(dirfd, path, flags, mode);
}

int creat(const char *path, mode_t mode) {
    return openCommon(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char *path, mode_t mode) {
    return openCommon(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int close(int fd) {
    track(fd, false);
    static const auto closeReal = real<int (*)(int)>("close");
    return closeReal(fd);
}

// ---- reading ----

ssize_t read(int fd, void *buffer, size_t count) {
    return readCommon(fd, buffer, count);
}

ssize_t __read_chk(int fd, void *buffer, size_t count, size_t) {
    return readCommon(fd, buffer, count);
}

// ---- writing ----

ssize_t write(int fd, const void *buffer, size_t count) {
    if (trackedFd(fd) && failNow(faultshim_Write))
        return -1;
    static const auto writeReal = real<ssize_t (*)(int, const void *, size_t)>("write");
    return writeReal(fd, buffer, count);
}

ssize_t pwrite64(int fd, const void *buffer, size_t count, off64_t offset) {
    if (trackedFd(fd) && failNow(faultshim_Write))
        return -1;
    static const auto pwriteReal = real<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    return pwriteReal(fd, buffer, count, offset);
}

ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) {
    return pwrite64(fd, buffer, count, offset);
}

int ftruncate(int fd, off_t length) {
    if (trackedFd(fd) && failNow(faultshim_Write))
        return -1;
    static const auto ftruncateReal = real<int (*)(int, off_t)>("ftruncate");
    return ftruncateReal(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    if (trackedFd(fd) && failNow(faultshim_Write))
        return -1;
    static const auto ftruncateReal = real<int (*)(int, off64_t)>("ftruncate64");
    return ftruncateReal(fd, length);
}

ssize_t writev(int fd, const struct iovec *pieces, int count) {
    if (trackedFd(fd) && failNow(faultshim_Write))
        return -1;
    static const auto writevReal = real<ssize_t (*)(int, const struct iovec *, int)>("writev");
    return writevReal(fd, pieces, count);
}

// ---- syncing ----

int fsync(int fd) {
    if (trackedFd(fd) && failNow(faultshim_Sync))
        return -1;
    static const auto fsyncReal = real<int (*)(int)>("fsync");
    return fsyncReal(fd);
}

int fdatasync(int fd) {
    if (trackedFd(fd) && failNow(faultshim_Sync))
        return -1;
    static const auto fdatasyncReal = real<int (*)(int)>("fdatasync");
    return fdatasyncReal(fd);
}

// ---- linking and renaming ----

int link(const char *from, const char *to) {
    if ((inside(AT_FDCWD, from) || inside(AT_FDCWD, to)) && failNow(faultshim_Link))
        return -1;
    static const auto linkReal = real<int (*)(const char *, const char *)>("link");
    const int result = linkReal(from, to);
    if (result == 0 && inside(AT_FDCWD, to))
        noteNamed(-1, to, AT_FDCWD);
    return result;
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) {
    if ((inside(fromDir, from) || inside(toDir, to)) && failNow(faultshim_Link))
        return -1;
    static const auto linkatReal = real<int (*)(int, const char *, int, const char *, int)>("linkat");
    const int result = linkatReal(fromDir, from, toDir, to, flags);
    if (result == 0 && inside(toDir, to))
        noteNamed(-1, to, toDir);
    return result;
}

int rename(const char *from, const char *to) {
    if ((inside(AT_FDCWD, from) || inside(AT_FDCWD, to)) && failNow(faultshim_Rename))
        return -1;
    static const auto renameReal = real<int (*)(const char *, const char *)>("rename");
    return renameReal(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) {
    if ((inside(fromDir, from) || inside(toDir, to)) && failNow(faultshim_Rename))
        return -1;
    static const auto renameatReal = real<int (*)(int, const char *, int, const char *)>("renameat");
    return renameatReal(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) {
    if ((inside(fromDir, from) || inside(toDir, to)) && failNow(faultshim_Rename))
        return -1;
    static const auto renameat2Real =
        real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return renameat2Real(fromDir, from, toDir, to, flags);
}

} // extern "C"
