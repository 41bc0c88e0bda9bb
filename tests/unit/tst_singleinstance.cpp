// The claim on a program folder: the first start takes it, later starts hand over to the holder (also
// while it is busy), a dead holder's socket is taken over, two folders are two claims, and starts at the
// same moment leave exactly one holder. Holders run as child processes of this test program
// ("--hold FOLDER [BUSY_MS]"), as a second start meets a first one in another process.
#include "platform/desktop/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const char *claimWord(SingleInstance::Claim claim) {
    switch (claim) {
    case SingleInstance::Claim::Taken:
        return "taken";
    case SingleInstance::Claim::HandedOver:
        return "handed-over";
    case SingleInstance::Claim::NoAnswer:
        return "no-answer";
    case SingleInstance::Claim::Failed:
        break;
    }
    return "failed";
}

// The child's side: claims the folder (with "go", only once a line comes on stdin) and says how it went;
// a holder then (after staying busy for BUSY_MS without its event loop) prints each show request until
// its stdin closes.
int hold(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (argc > 4 && std::strcmp(argv[4], "go") == 0) {
        std::printf("ready\n");
        std::fflush(stdout);
        char line[8];
        if (!std::fgets(line, sizeof line, stdin))
            return 1;
    }
    QObject::connect(&instance, &SingleInstance::showRequested, [](const QByteArray &id) {
        std::printf(id.isEmpty() ? "shown\n" : "shown %s\n", id.constData());
        std::fflush(stdout);
    });
    const SingleInstance::Claim claim = instance.claim(QByteArrayLiteral("child"));
    std::printf("%s\n", claimWord(claim));
    std::fflush(stdout);
    if (claim != SingleInstance::Claim::Taken)
        return 0;
    if (const unsigned long busy = std::strtoul(argv[3], nullptr, 10))
        QThread::msleep(busy);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

// Leaves the lock file of a process that is gone.
int lockAndDie(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QLockFile lock(QString::fromLocal8Bit(argv[2]));
    if (!lock.tryLock(0))
        return 1;
    std::_Exit(0);
}

// A holder in a child process.
class Holder {
public:
    // waitForGo: the claim waits for go(), so several can be let loose at the same moment.
    explicit Holder(const QString &folder, int busyMs = 0, bool waitForGo = false) {
        QStringList arguments{QStringLiteral("--hold"), folder, QString::number(busyMs)};
        if (waitForGo)
            arguments << QStringLiteral("go");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~Holder() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Everything the child printed so far, one entry a line.
    QStringList lines() {
        m_output += m_process.readAllStandardOutput();
        return QString::fromLatin1(m_output).split(u'\n', Qt::SkipEmptyParts);
    }
    bool said(const QString &line) { return lines().contains(line); }
    // How its claim went ("taken", "handed-over"...), empty until it says.
    QString claim() {
        const QStringList all = lines();
        const qsizetype at = all.indexOf(QStringLiteral("ready"));
        return all.value(at + 1);
    }
    void go() { m_process.write("go\n"); }
    void kill() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool finished() const { return m_process.state() == QProcess::NotRunning; }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A socket file left behind by a process that died: bound, but nobody listens.
bool leaveDeadSocket(const QString &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()) + 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool isSocket(const QString &path) {
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartTakesTheFolder();
    void sameFolderSameSocketOtherFolderOther();
    void runtimeFolderFallsBackToAPrivateOne_data();
    void runtimeFolderFallsBackToAPrivateOne();
    void longFolderPathsStillMeet();
    void refusedFallbackFolder_data();
    void refusedFallbackFolder();
    void unmakableFallbackFolder();
    void staleSocketIsTakenOver_data();
    void staleSocketIsTakenOver();
    void killedHolderIsTakenOver();
    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void twoFoldersAreTwoClaims();
    void busyHolderIsNeverTakenOver_data();
    void busyHolderIsNeverTakenOver();
    void holderEndingWhileAskedIsTakenOver();
    void claimIsDecidedUnderTheLock();
    void concurrentStartsLeaveOneHolder();
    void releaseAndReclaim();
    void requestIsRead_data();
    void requestIsRead();
    void servedConnections_data();
    void servedConnections();

private:
    QString newFolder(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_runtime;
    QByteArray m_savedRuntime;
    QByteArray m_savedTmp;
    QByteArray m_savedCache;
    QByteArray m_savedHome;
};

void TestSingleInstance::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_runtime = m_dir->filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(m_runtime));
    QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    m_savedTmp = qgetenv("TMPDIR");
    m_savedCache = qgetenv("XDG_CACHE_HOME");
    m_savedHome = qgetenv("HOME");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
    // The fallback folder goes into the test's own cache folder; the temporary folder is the test's too,
    // to see that nothing goes there.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("cache"))));
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    qputenv("TMPDIR", QFile::encodeName(m_dir->filePath(QStringLiteral("tmp"))));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("tmp"))));
}

void TestSingleInstance::cleanup() {
    qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    qputenv("TMPDIR", m_savedTmp);
    qputenv("XDG_CACHE_HOME", m_savedCache);
    qputenv("HOME", m_savedHome);
    m_dir.reset();
}

QString TestSingleInstance::newFolder(const QString &name) {
    const QString path = m_dir->filePath(name);
    QDir().mkpath(path);
    return path + u'/';
}

void TestSingleInstance::firstStartTakesTheFolder() {
    SingleInstance instance(newFolder(QStringLiteral("app")));
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
    QVERIFY(instance.isClaimed());
    QCOMPARE(QFileInfo(instance.serverPath()).absolutePath(), m_runtime);
    QVERIFY(isSocket(instance.serverPath()));
    // Claiming again changes nothing.
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
}

void TestSingleInstance::sameFolderSameSocketOtherFolderOther() {
    const QString folder = newFolder(QStringLiteral("app"));
    const QString link = m_dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(folder.chopped(1), link));
    const QString path = SingleInstance(folder).serverPath();
    QVERIFY(!path.isEmpty());
    for (const QString &spelling : {folder.chopped(1), folder + QStringLiteral("../app/"), link + u'/'})
        QCOMPARE(SingleInstance(spelling).serverPath(), path);
    QVERIFY(SingleInstance(newFolder(QStringLiteral("other"))).serverPath() != path);
    // A path far longer than a socket name may be still gets a socket.
    const QString deep = newFolder(QString(60, u'd') + u'/' + QString(60, u'e') + u'/' + QString(60, u'f'));
    SingleInstance deepInstance(deep);
    QCOMPARE(deepInstance.claim(), SingleInstance::Claim::Taken);
    QVERIFY(deepInstance.serverPath() != path);
}

void TestSingleInstance::runtimeFolderFallsBackToAPrivateOne_data() {
    QTest::addColumn<QString>("runtime"); // relative to the test folder; "-" unsets the variable
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("cacheHome"); // relative to the test folder; "-" unsets the variable
    QTest::addColumn<QString>("expected");  // relative to the test folder
    const QString inCache = QStringLiteral("cache/blotwick");
    QTest::newRow("unset") << "-" << 0700 << "cache" << inCache;
    QTest::newRow("missing") << "nowhere" << 0700 << "cache" << inCache;
    QTest::newRow("writable by others") << "shared" << 0777 << "cache" << inCache;
    QTest::newRow("writable by the group") << "group" << 0770 << "cache" << inCache;
    // A socket's path holds 107 bytes; the runtime folder is used all the same.
    QTest::newRow("too long for a socket path") << QString(80, u'l') << 0700 << "cache" << QString(80, u'l');
    // The cache folder itself may have to be made, and where it is not named, it is ~/.cache.
    QTest::newRow("cache folder missing") << "-" << 0700 << "new/cache"
                                          << "new/cache/blotwick";
    QTest::newRow("cache home unset") << "-" << 0700 << "-"
                                      << "home/.cache/blotwick";
    QTest::newRow("cache home relative") << "-" << 0700 << "relative"
                                         << "home/.cache/blotwick";
}

void TestSingleInstance::runtimeFolderFallsBackToAPrivateOne() {
    QFETCH(QString, runtime);
    QFETCH(int, permissions);
    QFETCH(QString, cacheHome);
    QFETCH(QString, expected);
    if (runtime == u'-') {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        const QString path = m_dir->filePath(runtime);
        if (runtime != QStringLiteral("nowhere")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(permissions)) == 0);
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }
    if (cacheHome == u'-')
        qunsetenv("XDG_CACHE_HOME");
    else if (cacheHome == QStringLiteral("relative"))
        qputenv("XDG_CACHE_HOME", "relative/cache");
    else
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir->filePath(cacheHome)));
    expected = m_dir->filePath(expected);
    QStringList made; // the folders the fallback has to make
    for (QString folder = expected; folder != m_dir->path() && !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        made << folder;
    QCOMPARE(SingleInstance::runtimeFolder(), expected);
    // Each folder it made is the user's alone.
    for (const QString &folder : made) {
        struct stat st = {};
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &st) == 0);
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }
    SingleInstance instance(newFolder(QStringLiteral("app")));
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
    QVERIFY(instance.serverPath().startsWith(expected + u'/'));
    // Never the temporary folder, where another user could have made the folder first.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("tmp")))
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Runtime and cache folders whose paths leave no room for a socket's name (as with a long home folder):
// the claim is made in the runtime folder all the same, and a second start finds the holder.
void TestSingleInstance::longFolderPathsStillMeet() {
    const QString runtime = m_dir->filePath(QString(70, u'r') + u'/' + QString(70, u's'));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME",
            QFile::encodeName(m_dir->filePath(QString(70, u'c') + u'/' + QString(70, u'd'))));
    QCOMPARE(SingleInstance::runtimeFolder(), runtime);
    const QString folder = newFolder(QStringLiteral("app"));
    const QString path = SingleInstance(folder).serverPath();
    QCOMPARE(QFileInfo(path).absolutePath(), runtime);
    {
        Holder holder(folder);
        QTRY_VERIFY(holder.said(QStringLiteral("taken")));
        QVERIFY(isSocket(path));
        SingleInstance second(folder);
        QCOMPARE(second.claim(), SingleInstance::Claim::HandedOver);
        QTRY_VERIFY(holder.said(QStringLiteral("shown")));
    }
    // Here too, the holder that ends takes its socket away, and the next start takes the folder.
    SingleInstance next(folder);
    QCOMPARE(next.claim(), SingleInstance::Claim::Taken);
    QVERIFY(isSocket(path));
    next.release();
    QVERIFY(!QFile::exists(path));
    QVERIFY(next.reclaim());
    QVERIFY(isSocket(path));
}

void TestSingleInstance::refusedFallbackFolder_data() {
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("ownedByAnother");
    QTest::newRow("writable by all") << 0777 << false;
    QTest::newRow("writable by the group") << 0770 << false;
    QTest::newRow("another user's") << 0700 << true;
}

void TestSingleInstance::refusedFallbackFolder() {
    // A fallback folder that others may write into or that another user made is not used, and
    // nothing is claimed.
    QFETCH(int, permissions);
    QFETCH(bool, ownedByAnother);
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = m_dir->filePath(QStringLiteral("cache/blotwick"));
    QVERIFY(QDir().mkpath(fallback));
    QVERIFY(::chmod(QFile::encodeName(fallback).constData(), mode_t(permissions)) == 0);
    if (ownedByAnother) {
        if (::getuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(::chown(QFile::encodeName(fallback).constData(), 65534, 65534) == 0);
    }
    QString error;
    QCOMPARE(SingleInstance::runtimeFolder(&error), QString());
    QVERIFY2(error.contains(fallback), qPrintable(error));
    SingleInstance instance(newFolder(QStringLiteral("app")));
    QCOMPARE(instance.claim(), SingleInstance::Claim::Failed);
    QVERIFY(!instance.errorString().isEmpty());
    QVERIFY(QDir(fallback).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestSingleInstance::unmakableFallbackFolder() {
    // A file stands where a folder above the fallback has to be made: the error names that folder.
    qunsetenv("XDG_RUNTIME_DIR");
    QFile file(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("file/cache"))));
    QString error;
    QCOMPARE(SingleInstance::runtimeFolder(&error), QString());
    const QString unmade = m_dir->filePath(QStringLiteral("file/cache"));
    QCOMPARE(error, unmade + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    SingleInstance instance(newFolder(QStringLiteral("app")));
    QCOMPARE(instance.claim(), SingleInstance::Claim::Failed);
    QVERIFY2(instance.errorString().contains(unmade), qPrintable(instance.errorString()));
}

void TestSingleInstance::staleSocketIsTakenOver_data() {
    QTest::addColumn<QString>("leftover");
    QTest::newRow("socket nobody listens on") << "socket";
    QTest::newRow("plain file") << "file";
    QTest::newRow("stale lock file") << "lock";
}

void TestSingleInstance::staleSocketIsTakenOver() {
    QFETCH(QString, leftover);
    SingleInstance instance(newFolder(QStringLiteral("app")));
    const QString path = instance.serverPath();
    if (leftover == QStringLiteral("socket")) {
        QVERIFY(leaveDeadSocket(path));
    } else if (leftover == QStringLiteral("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--lock"), path + QStringLiteral(".lock")}),
                 0);
        QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
    }
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
    QVERIFY(isSocket(path));
    // And it answers as a holder does.
    QSignalSpy shown(&instance, &SingleInstance::showRequested);
    Holder probe(newFolder(QStringLiteral("app")));
    QTRY_VERIFY(probe.said(QStringLiteral("handed-over")));
    QCOMPARE(shown.size(), 1);
}

void TestSingleInstance::killedHolderIsTakenOver() {
    const QString folder = newFolder(QStringLiteral("app"));
    SingleInstance instance(folder);
    {
        Holder holder(folder);
        QTRY_VERIFY(holder.said(QStringLiteral("taken")));
        holder.kill();
    }
    QVERIFY(isSocket(instance.serverPath())); // left behind by the killed holder
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
}

void TestSingleInstance::secondStartHandsOver_data() {
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start-up id") << QByteArray("launcher-4711_TIME123456")
                                 << "shown launcher-4711_TIME123456";
    QTest::newRow("none") << QByteArray() << "shown";
    // Anything that is not one printable word is dropped rather than passed on half.
    QTest::newRow("with a line break") << QByteArray("id\nshow evil") << "shown";
    QTest::newRow("with a blank") << QByteArray("two words") << "shown";
}

void TestSingleInstance::secondStartHandsOver() {
    QFETCH(QByteArray, startupId);
    QFETCH(QString, shown);
    const QString folder = newFolder(QStringLiteral("app"));
    Holder holder(folder);
    QTRY_VERIFY(holder.said(QStringLiteral("taken")));
    SingleInstance second(folder);
    QCOMPARE(second.claim(startupId), SingleInstance::Claim::HandedOver);
    QVERIFY(!second.isClaimed());
    QTRY_COMPARE(holder.lines(), QStringList({QStringLiteral("taken"), shown}));
}

void TestSingleInstance::twoFoldersAreTwoClaims() {
    const QString one = newFolder(QStringLiteral("one"));
    Holder holder(one);
    QTRY_VERIFY(holder.said(QStringLiteral("taken")));
    SingleInstance two(newFolder(QStringLiteral("two")));
    QCOMPARE(two.claim(), SingleInstance::Claim::Taken);
    SingleInstance oneAgain(one);
    QCOMPARE(oneAgain.claim(), SingleInstance::Claim::HandedOver);
    QTRY_VERIFY(holder.said(QStringLiteral("shown")));
}

void TestSingleInstance::busyHolderIsNeverTakenOver_data() {
    QTest::addColumn<int>("busyMs"); // the holder does not run its event loop (a large note loading)
    QTest::addColumn<int>("answerTimeoutMs");
    QTest::addColumn<SingleInstance::Claim>("expected");
    QTest::newRow("answers in time") << 1500 << 60000 << SingleInstance::Claim::HandedOver;
    QTest::newRow("answers too late") << 2000 << 300 << SingleInstance::Claim::NoAnswer;
}

void TestSingleInstance::busyHolderIsNeverTakenOver() {
    QFETCH(int, busyMs);
    QFETCH(int, answerTimeoutMs);
    QFETCH(SingleInstance::Claim, expected);
    const QString folder = newFolder(QStringLiteral("app"));
    Holder holder(folder, busyMs);
    QTRY_VERIFY(holder.said(QStringLiteral("taken")));
    SingleInstance second(folder);
    second.setAnswerTimeout(std::chrono::milliseconds(answerTimeoutMs));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(second.claim(), expected);
    QVERIFY(clock.elapsed() >= std::min(answerTimeoutMs, 500));
    QVERIFY(!second.isClaimed());
    // Once free, the holder hears the request and still holds the folder.
    QTRY_VERIFY_WITH_TIMEOUT(holder.said(QStringLiteral("shown")), 10000);
    SingleInstance third(folder);
    QCOMPARE(third.claim(), SingleInstance::Claim::HandedOver);
}

void TestSingleInstance::holderEndingWhileAskedIsTakenOver() {
    // A holder that is ending (its Exit) takes the connection and closes it without an answer, then its
    // socket goes: the start asks again and takes the folder.
    const QString folder = newFolder(QStringLiteral("app"));
    const QString path = SingleInstance(folder).serverPath();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()) + 1);
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(::listen(listener, 4) == 0);
    std::thread ending([&] {
        const int client = ::accept(listener, nullptr, nullptr);
        ::unlink(encoded.constData());
        ::close(listener);
        ::close(client);
    });
    SingleInstance start(folder);
    const SingleInstance::Claim claim = start.claim();
    ending.join();
    QCOMPARE(claim, SingleInstance::Claim::Taken);
    QVERIFY(isSocket(path));
}

void TestSingleInstance::claimIsDecidedUnderTheLock() {
    // Another start holds the lock and has not listened yet: this start must wait for it rather than
    // take the folder, and then hand over to it.
    const QString folder = newFolder(QStringLiteral("app"));
    const QString path = SingleInstance(folder).serverPath();
    QLockFile lock(path + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(0));
    Holder start(folder, 0, true);
    QTRY_VERIFY(start.said(QStringLiteral("ready")));
    start.go();
    QTest::qWait(300);
    QVERIFY2(start.claim().isEmpty(), qPrintable(start.claim()));

    QLocalServer winner;
    QVERIFY(winner.listen(path));
    QByteArray request;
    connect(&winner, &QLocalServer::newConnection, &winner, [&] {
        QLocalSocket *client = winner.nextPendingConnection();
        connect(client, &QLocalSocket::readyRead, client, [&request, client] {
            request += client->readAll();
            if (request.endsWith('\n'))
                client->write("shown\n");
        });
    });
    lock.unlock();
    QTRY_COMPARE(start.claim(), QStringLiteral("handed-over"));
    QCOMPARE(request, QByteArray("show child\n"));
}

void TestSingleInstance::concurrentStartsLeaveOneHolder() {
    // Starts let loose together, a few rounds.
    constexpr int Starts = 5;
    for (int round = 0; round < 3; ++round) {
        const QString folder = newFolder(QStringLiteral("app%1").arg(round));
        std::vector<std::unique_ptr<Holder>> starts;
        for (int i = 0; i < Starts; ++i)
            starts.push_back(std::make_unique<Holder>(folder, 0, true));
        const auto all = [&](auto &&condition) {
            return std::all_of(starts.begin(), starts.end(), [&](auto &start) { return condition(*start); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(all([](Holder &h) { return h.said(QStringLiteral("ready")); }), 20000);
        for (auto &start : starts)
            start->go();
        QTRY_VERIFY_WITH_TIMEOUT(all([](Holder &h) { return !h.claim().isEmpty(); }), 20000);
        int taken = 0;
        Holder *holder = nullptr;
        for (auto &start : starts) {
            if (start->claim() == QStringLiteral("taken")) {
                ++taken;
                holder = start.get();
            } else {
                QCOMPARE(start->claim(), QStringLiteral("handed-over"));
                QTRY_VERIFY(start->finished());
            }
        }
        QCOMPARE(taken, 1);
        QTRY_COMPARE(holder->lines().count(QStringLiteral("shown child")), Starts - 1);
    }
}

void TestSingleInstance::releaseAndReclaim() {
    // The OK restart: the ending instance lets go, the successor takes the folder; when the successor
    // could not start, the instance takes it back.
    const QString folder = newFolder(QStringLiteral("app"));
    SingleInstance instance(folder);
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
    instance.release();
    QVERIFY(!instance.isClaimed());
    QVERIFY(!QFile::exists(instance.serverPath()));
    {
        Holder successor(folder);
        QTRY_VERIFY(successor.said(QStringLiteral("taken")));
        QVERIFY(!instance.reclaim());
        QVERIFY(!instance.isClaimed());
        QVERIFY(successor.lines().size() == 1); // asking is not a show request
    }
    instance.release();
    QVERIFY(instance.reclaim());
    QVERIFY(instance.isClaimed());
    Holder later(folder);
    QTRY_VERIFY(later.said(QStringLiteral("handed-over")));
}

Q_DECLARE_METATYPE(SingleInstance::Request::Action)

void TestSingleInstance::requestIsRead_data() {
    using Action = SingleInstance::Request::Action;
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("startupId");

    const qsizetype max = SingleInstance::MaxRequest;
    QTest::newRow("show") << QByteArray("show\n") << Action::Show << QByteArray();
    QTest::newRow("show with an id") << QByteArray("show a-1_B\n") << Action::Show << QByteArray("a-1_B");
    QTest::newRow("an id of two words is dropped")
        << QByteArray("show a b\n") << Action::Show << QByteArray();
    QTest::newRow("only the first line counts")
        << QByteArray("show x\nshow y\n") << Action::Show << QByteArray("x");
    QTest::newRow("the longest line") << "show " + QByteArray(max - 5, 'i') + '\n'
                                      << Action::Show << QByteArray();
    QTest::newRow("part of the command") << QByteArray("sho") << Action::Wait << QByteArray();
    QTest::newRow("no line end yet") << QByteArray("show") << Action::Wait << QByteArray();
    QTest::newRow("nothing") << QByteArray() << Action::Wait << QByteArray();
    QTest::newRow("as long as a line may be") << QByteArray(max, 's') << Action::Wait << QByteArray();
    QTest::newRow("longer than a line may be") << QByteArray(max + 1, 's') << Action::Ignore << QByteArray();
    QTest::newRow("a longer line with its end") << "show " + QByteArray(max - 4, 'i') + '\n'
                                                << Action::Ignore << QByteArray();
    QTest::newRow("another command") << QByteArray("shown\n") << Action::Ignore << QByteArray();
    QTest::newRow("CR LF") << QByteArray("show\r\n") << Action::Ignore << QByteArray();
    QTest::newRow("empty line") << QByteArray("\n") << Action::Ignore << QByteArray();
    QTest::newRow("NUL in the command") << QByteArray("show\0\n", 6) << Action::Ignore << QByteArray();
}

void TestSingleInstance::requestIsRead() {
    QFETCH(QByteArray, received);
    QFETCH(SingleInstance::Request::Action, action);
    QFETCH(QByteArray, startupId);
    const SingleInstance::Request request = SingleInstance::readRequest(received);
    QCOMPARE(request.action, action);
    QCOMPARE(request.startupId, startupId);
}

void TestSingleInstance::servedConnections_data() {
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QList<QByteArray>>("shown");
    QTest::addColumn<bool>("answered");

    QTest::newRow("in pieces") << QByteArrayList{"sh", "ow x", "\n"} << QList<QByteArray>{"x"} << true;
    QTest::newRow("two requests, one show")
        << QByteArrayList{"show a\nshow b\n", "show c\n"} << QList<QByteArray>{"a"} << true;
    QTest::newRow("not ours") << QByteArrayList{"GET / HTTP/1.0\r\n"} << QList<QByteArray>{} << false;
    QTest::newRow("endless") << QByteArrayList{QByteArray(700, 'x'), QByteArray(700, 'x')}
                             << QList<QByteArray>{} << false;
}

void TestSingleInstance::servedConnections() {
    // Whatever a client sends, the running instance shows its note at most once, or drops the client.
    QFETCH(QByteArrayList, writes);
    QFETCH(QList<QByteArray>, shown);
    QFETCH(bool, answered);
    SingleInstance instance(newFolder(QStringLiteral("app")));
    QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
    QList<QByteArray> requests;
    connect(&instance, &SingleInstance::showRequested, this,
            [&](const QByteArray &id) { requests.append(id); });

    QLocalSocket client;
    client.connectToServer(instance.serverPath());
    QVERIFY(client.waitForConnected(5000));
    QByteArray answer;
    connect(&client, &QLocalSocket::readyRead, this, [&] { answer += client.readAll(); });
    for (const QByteArray &piece : writes) {
        client.write(piece);
        client.flush();
        // Each piece is its own read on the other side.
        QTest::qWait(20);
    }
    QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(requests, shown);
    QCOMPARE(answer, answered ? QByteArray("shown\n") : QByteArray());
}

int main(int argc, char *argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "--hold") == 0)
        return hold(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--lock") == 0)
        return lockAndDie(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
