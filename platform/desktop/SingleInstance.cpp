#include "platform/desktop/SingleInstance.h"

#include "platform/core/NoteFolder.h"
#include "platform/core/WholeFile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The longest path a local socket may have, its terminating NUL aside.
constexpr qsizetype MaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;
// "blotwick-" and 32 hex digits.
constexpr qsizetype SocketNameLength = 41;
constexpr int ConnectTimeoutMs = 5000;
constexpr int LockTimeoutMs = 10000;
// An instance that ends while it is asked is asked again; this many times at most.
constexpr int MaxAttempts = 5;

const QByteArray ShowCommand = QByteArrayLiteral("show");
const QByteArray ShownAnswer = QByteArrayLiteral("shown\n");

// The folder is this user's alone: a real folder (not a link), owned by the user, that nobody else may
// write into.
bool isPrivateFolder(const QString &path, const struct stat &st, QString *why) {
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        *why = QStringLiteral("%1 is not a folder of this user").arg(path);
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *why = QStringLiteral("%1 may be written by other users").arg(path);
        return false;
    }
    return true;
}

bool isPrivateFolder(const QString &path, QString *why) {
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        *why = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return isPrivateFolder(path, st, why);
}

bool fitsSocketName(const QString &folder) {
    return QFile::encodeName(folder).size() + 1 + SocketNameLength <= MaxSocketPath;
}

// The folder, opened to reach a socket in it whose path is too long for a socket's address: the
// process's own link to the open folder is short, and binding through it needs no change of the
// working folder (which would move every thread). -1 where it cannot be opened as a private folder.
int openPrivateFolder(const QString &path, QString *why) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st = {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        *why = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // Checked again where it is open: the folder the path named may have been swapped meanwhile.
    if (!isPrivateFolder(path, st, why)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Only printable ASCII without blanks passes, as start-up ids and activation tokens are; anything else is
// dropped rather than passed on half.
QByteArray cleanStartupId(const QByteArray &id) {
    if (id.size() > SingleInstance::MaxRequest / 2)
        return {};
    for (const char c : id) {
        if (c <= ' ' || c > '~')
            return {};
    }
    return id;
}

// QLockFile::tryLock(timeout) sleeps longer and longer between its tries, up to seconds; the lock is
// held for a moment only, so a start that meets another one tries again at once.
bool lockSoon(QLockFile &lock) {
    const QDeadlineTimer deadline(LockTimeoutMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

QString SingleInstance::runtimeFolder(QString *error) {
    QString why;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime, &why))
        return QDir::cleanPath(runtime);

    // A folder of our own in the user's cache, where no other user can make it first (as anyone may in
    // the temporary folder); still checked, since it may have been made by hand.
    const QString own =
        NoteFolder::xdgBaseFolder("XDG_CACHE_HOME", QStringLiteral("/.cache")) + QStringLiteral("/blotwick");
    QString cause;
    QString failed;
    if (!makePrivateFolders(own, &cause, &failed)) {
        why = QStringLiteral("%1: %2").arg(failed, cause);
    } else if (isPrivateFolder(own, &why)) {
        return own;
    }
    if (error)
        *error = why;
    return {};
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent) {
    const QString runtime = runtimeFolder(&m_error);
    if (runtime.isEmpty())
        return;
    // Named after the folder's canonical path, so every way of reaching the folder finds the same socket
    // and any path length fits.
    const QFileInfo info(folder);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString name = QStringLiteral("blotwick-") + QString::fromLatin1(hash.left(32));
    Q_ASSERT(name.size() == SocketNameLength);
    m_serverPath = runtime + u'/' + name;
    m_socketAddress = m_serverPath;
    if (!fitsSocketName(runtime)) {
        m_folderFd = openPrivateFolder(runtime, &m_error);
        if (m_folderFd < 0) {
            m_serverPath.clear();
            return;
        }
        m_socketAddress = QStringLiteral("/proc/self/fd/%1/").arg(m_folderFd) + name;
    }
}

SingleInstance::~SingleInstance() {
    m_server.reset(); // removes the socket, through the open folder where it is reached so
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

bool SingleInstance::isClaimed() const {
    return m_server && m_server->isListening();
}

SingleInstance::Claim SingleInstance::claim(const QByteArray &startupId) {
    if (isClaimed())
        return Claim::Taken;
    if (m_serverPath.isEmpty())
        return Claim::Failed;
    m_error.clear();
    QByteArray request = ShowCommand;
    if (const QByteArray id = cleanStartupId(startupId); !id.isEmpty())
        request += ' ' + id;
    request += '\n';
    for (int i = 0; i < MaxAttempts; ++i) {
        switch (attempt(&request)) {
        case Attempt::Taken:
            return Claim::Taken;
        case Attempt::HandedOver:
            return Claim::HandedOver;
        case Attempt::NoAnswer:
            return Claim::NoAnswer;
        case Attempt::Gone:
            continue;
        case Attempt::Held:
        case Attempt::Failed:
            return Claim::Failed;
        }
    }
    m_error = QStringLiteral("The running instance ended without an answer");
    return Claim::Failed;
}

void SingleInstance::release() {
    m_server.reset(); // closing removes the socket
}

bool SingleInstance::reclaim() {
    if (isClaimed())
        return true;
    if (m_serverPath.isEmpty())
        return false;
    m_error.clear();
    switch (attempt(nullptr)) {
    case Attempt::Taken:
        return true;
    case Attempt::Held:
        m_error = QStringLiteral("Another instance holds %1").arg(m_serverPath);
        return false;
    default:
        return false;
    }
}

// One try: under the lock, either the socket answers (someone holds the folder) or it is stale or absent
// and this process takes it. request is null when only taking counts.
SingleInstance::Attempt SingleInstance::attempt(const QByteArray *request) {
    QLockFile lock(m_serverPath + QStringLiteral(".lock"));
    if (!lockSoon(lock)) {
        m_error = QStringLiteral("Cannot lock %1").arg(lock.fileName());
        return Attempt::Failed;
    }
    QLocalSocket socket;
    socket.connectToServer(m_socketAddress);
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        if (!request)
            return Attempt::Held;
        lock.unlock(); // a busy instance may take long to answer; others need not wait for that
        return handOver(socket, *request);
    }
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError:
    case QLocalSocket::ConnectionRefusedError:
        // Nobody listens: the socket is left from an instance that died, or there is none.
        return listen() ? Attempt::Taken : Attempt::Failed;
    case QLocalSocket::SocketTimeoutError:
        // It is there but takes no connection now: alive and busy, never to be taken over.
        if (!request)
            return Attempt::Held;
        m_error = QStringLiteral("The running instance does not answer");
        return Attempt::NoAnswer;
    default:
        m_error = socket.errorString();
        return Attempt::Failed;
    }
}

SingleInstance::Attempt SingleInstance::handOver(QLocalSocket &socket, const QByteArray &request) {
    // The request fits the socket's buffer even while the instance is too busy to take the connection;
    // it reads it once its event loop runs again.
    const QDeadlineTimer deadline(m_answerTimeout);
    socket.write(request);
    socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (!socket.canReadLine() && socket.bytesAvailable() <= MaxRequest) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            if (socket.state() != QLocalSocket::ConnectedState)
                return Attempt::Gone; // it ended, or gave its claim up, before it answered
            m_error = QStringLiteral("The running instance did not answer");
            return Attempt::NoAnswer;
        }
    }
    if (socket.readLine(MaxRequest) == ShownAnswer)
        return Attempt::HandedOver;
    m_error = QStringLiteral("The running instance gave an unknown answer");
    return Attempt::Failed;
}

bool SingleInstance::listen() {
    QLocalServer::removeServer(m_socketAddress);
    auto server = std::make_unique<QLocalServer>();
    if (!server->listen(m_socketAddress)) {
        m_error = server->errorString();
        return false;
    }
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection())
            serve(client);
    });
    m_server = std::move(server);
    return true;
}

SingleInstance::Request SingleInstance::readRequest(QByteArrayView received) {
    received = received.first(qMin(received.size(), MaxRequest + 1));
    const qsizetype lineEnd = received.indexOf('\n');
    if (lineEnd < 0)
        return {received.size() > MaxRequest ? Request::Action::Ignore : Request::Action::Wait, {}};
    const QByteArrayView line = received.first(lineEnd);
    const qsizetype blank = line.indexOf(' ');
    if ((blank < 0 ? line : line.first(blank)) != ShowCommand)
        return {Request::Action::Ignore, {}};
    return {Request::Action::Show,
            blank < 0 ? QByteArray() : cleanStartupId(line.sliced(blank + 1).toByteArray())};
}

void SingleInstance::serve(QLocalSocket *client) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    // One request a connection: once it is decided, nothing more is read from it.
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        const Request request = readRequest(client->peek(MaxRequest + 1));
        if (request.action == Request::Action::Wait)
            return;
        disconnect(client, &QLocalSocket::readyRead, this, nullptr);
        if (request.action == Request::Action::Ignore) {
            client->abort();
            return;
        }
        emit showRequested(request.startupId);
        client->write(ShownAnswer);
        client->disconnectFromServer();
    });
}
