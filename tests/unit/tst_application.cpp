#include "StandardErrorCapture.h"
#include "platform/desktop/Application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qsessionmanager_p.h>
#include <QtGui/qpa/qplatformsessionmanager.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The desktop's session manager as the program meets it at a logout: whether it lets the program ask
// the user, and whether the program cancelled the logout.
class FakeSessionManager : public QPlatformSessionManager {
public:
    explicit FakeSessionManager(bool interaction)
        : QPlatformSessionManager(QString(), QString())
        , m_interaction(interaction) {}
    bool allowsInteraction() override { return m_interaction; }
    bool allowsErrorInteraction() override { return m_interaction; }
    void cancel() override { cancelled = true; }
    bool cancelled = false;

private:
    bool m_interaction;
};

// Puts `fake` in place of the application's session manager for its lifetime.
class SessionManagerSwap {
public:
    explicit SessionManagerSwap(QPlatformSessionManager *fake)
        : m_d(static_cast<QSessionManagerPrivate *>(
              QObjectPrivate::get(QGuiApplicationPrivate::instance()->session_manager))) {
        m_original = std::exchange(m_d->platformSessionManager, fake);
    }
    ~SessionManagerSwap() { m_d->platformSessionManager = m_original; }

private:
    QSessionManagerPrivate *m_d;
    QPlatformSessionManager *m_original;
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void errorTextEndsWithFullStop_data();
    void errorTextEndsWithFullStop();
    void guardEndsHandlerAtFailingStep();
    void minimiseAndRestoreAreStates();
    void terminationSignalArrivesOnTheEventLoop();
    void quitEventIsATerminationRequest();
    void terminateBeforeTheLoopEndsTheProgram();
    void signalsNeverBlockAndKeepErrno();
    void aFailedSaveAtLogoutStopsIt_data();
    void aFailedSaveAtLogoutStopsIt();
};

void ApplicationTest::errorTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Stream write error"
                            << "Stream write error.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation (33)") << "Oops!"
                                      << "Oops!";
    QTest::newRow("closing quote (34)") << "Cannot open \"x\""
                                        << "Cannot open \"x\"";
    QTest::newRow("slash (47)") << "Unable to write to /tmp/"
                                << "Unable to write to /tmp/.";
    QTest::newRow("digit") << "Socket Error # 10061"
                           << "Socket Error # 10061.";
    QTest::newRow("empty") << ""
                           << "";
}

void ApplicationTest::errorTextEndsWithFullStop() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Application::errorText(text), shown);
}

void ApplicationTest::guardEndsHandlerAtFailingStep() {
    Application application;
    QStringList errors;
    application.setErrorSink([&](const QString &text) { errors << text; });
    int steps = 0;
    application.guard([&] {
        ++steps;
        throw Error(QStringLiteral("first"));
        ++steps;
    });
    application.guard([&] { throw std::runtime_error("second"); });
    application.guard([&] { ++steps; });
    QCOMPARE(steps, 2);
    QCOMPARE(errors, QStringList({"first", "second"}));
}

void ApplicationTest::minimiseAndRestoreAreStates() {
    Application application;
    QWidget window;
    application.setMainWindow(&window);
    window.show();
    QSignalSpy changed(&application, &Application::minimisedChanged);

    application.restore(); // not minimised: nothing
    QCOMPARE(changed.size(), 0);
    application.minimise();
    QVERIFY(application.isMinimised());
    application.minimise(); // already minimised: nothing
    QCOMPARE(changed.size(), 1);
    application.restore();
    QVERIFY(!application.isMinimised());
    QVERIFY(window.isVisible() && !window.isMinimized());
    QCOMPARE(changed.size(), 2);

    // Minimising the window any other way counts the same.
    window.showMinimized();
    QTRY_VERIFY(application.isMinimised());
}

void ApplicationTest::terminationSignalArrivesOnTheEventLoop() {
    Application application;
    application.watchTerminationSignals();
    QSignalSpy requested(&application, &Application::terminationRequested);
    ::raise(SIGTERM);
    QTRY_COMPARE(requested.size(), 1);
}

// The session manager's "die" comes as Qt's quit event. It asks for the end like a signal; Qt's own
// answer (close the visible windows, leave the loop) would skip the save.
void ApplicationTest::quitEventIsATerminationRequest() {
    Application application;
    application.watchTerminationSignals();
    QSignalSpy requested(&application, &Application::terminationRequested);
    QTimer::singleShot(0, qApp, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        // Reached only when the quit event left the loop running.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(application.exec(), 7);
    QCOMPARE(requested.size(), 1);

    // Once the program is ending, a quit event asks nothing more.
    application.terminate();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCOMPARE(requested.size(), 1);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); // clears the end for the next test
    QCoreApplication::exec();
}

// QCoreApplication::exit() before the loop runs does nothing; terminate() ends the program still.
void ApplicationTest::terminateBeforeTheLoopEndsTheProgram() {
    Application application;
    QSignalSpy terminating(&application, &Application::terminating);
    application.terminate();
    application.terminate();
    QCOMPARE(terminating.size(), 1);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); }); // only if the loop ran
    QCOMPARE(application.exec(), 0);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// A flood of signals while the event loop is busy fills the socket; the handler neither blocks there
// nor leaves the interrupted code a changed errno. (In a child process: a handler that blocks would
// hang the test.)
void ApplicationTest::signalsNeverBlockAndKeepErrno() {
    Application application;
    application.watchTerminationSignals();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        for (int i = 0; i < 100000; ++i)
            ::raise(SIGHUP);
        errno = EDOM;
        ::raise(SIGHUP);
        ::_exit(errno == EDOM ? 0 : 1);
    }
    int status = 0;
    const QDeadlineTimer deadline(20000);
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QThread::msleep(10);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        QFAIL("the signal handler blocked on a full socket");
    }
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // 1: errno changed
}

void ApplicationTest::aFailedSaveAtLogoutStopsIt_data() {
    QTest::addColumn<bool>("interaction");
    QTest::newRow("the user may be asked") << true;
    QTest::newRow("no questions allowed") << false;
}

// A save that fails at the session manager's "save yourself" (a full disk at logout): where the user may
// be asked, the logout is cancelled and the box says why; otherwise standard error says it.
void ApplicationTest::aFailedSaveAtLogoutStopsIt() {
    QFETCH(bool, interaction);
    Application application;
    application.setTitle(QStringLiteral("Blotwick"));
    QStringList shown;
    application.setErrorSink([&](const QString &text) { shown << text; });
    application.watchTerminationSignals();
    const QString failure = QStringLiteral("Cannot create file \"/n/data.bwk\". No space left on device");
    int saves = 0;
    connect(&application, &Application::sessionSaveRequested, &application, [&] {
        ++saves;
        application.guard([&] { throw Error(failure); });
    });
    FakeSessionManager manager(interaction);
    {
        const SessionManagerSwap swap(&manager);
        StandardErrorCapture standardError;
        QGuiApplicationPrivate::instance()->commitData();
        const QByteArray told = standardError.text();
        QCOMPARE(saves, 1);
        QCOMPARE(manager.cancelled, interaction);
        if (interaction) {
            QCOMPARE(shown, QStringList{failure});
            QVERIFY2(told.isEmpty(), told.constData());
        } else {
            QCOMPARE(shown, QStringList());
            QCOMPARE(told, "Blotwick: " + failure.toUtf8() + ".\n");
        }
    }

    // A save that succeeds lets the logout go on, and says nothing.
    shown.clear();
    FakeSessionManager next(interaction);
    const SessionManagerSwap swap(&next);
    disconnect(&application, &Application::sessionSaveRequested, &application, nullptr);
    QGuiApplicationPrivate::instance()->commitData();
    QVERIFY(!next.cancelled);
    QVERIFY(shown.isEmpty());
}

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
