#include "platform/desktop/Application.h"

#include "platform/desktop/TrayIcon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
Application *s_instance = nullptr;
int s_signalWriteFd = -1;

void onTerminationSignal(int signal) {
    // The interrupted code may be about to read errno.
    const int interruptedErrno = errno;
    const char byte = char(signal);
    // Only async-signal-safe work here: the event loop picks the byte up. The write end does not block:
    // where the socket is full, requests already wait there, and one more adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(s_signalWriteFd, &byte, 1);
    errno = interruptedErrno;
}
} // namespace

Application::Application(QObject *parent)
    : QObject(parent) {
    s_instance = this;
}

Application::~Application() {
    if (s_instance == this)
        s_instance = nullptr;
    if (m_signalFds[0] >= 0) {
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            std::signal(sig, SIG_DFL);
        s_signalWriteFd = -1;
        ::close(m_signalFds[0]);
        ::close(m_signalFds[1]);
    }
}

void Application::watchTerminationSignals() {
    if (m_signalFds[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_signalFds) != 0)
        return;
    ::fcntl(m_signalFds[1], F_SETFL, ::fcntl(m_signalFds[1], F_GETFL) | O_NONBLOCK);
    s_signalWriteFd = m_signalFds[1];
    auto *notifier = new QSocketNotifier(m_signalFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(m_signalFds[0], &byte, 1) == 1)
            emit terminationRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);

    // The desktop session: "save yourself" comes at every logout, also one the user may still cancel,
    // so it only saves; "die" arrives as the quit event, which Qt would answer by closing the visible
    // windows only (the note is mostly hidden in the tray) and leaving the loop.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
            m_sessionManager = &manager;
            m_sessionSaveError.reset();
            emit sessionSaveRequested();
            m_sessionManager = nullptr;
            if (!m_sessionSaveError)
                return;
            const QString error = *std::exchange(m_sessionSaveError, std::nullopt);
            // The note could not be kept (a full disk): the session must not end over it. Where the
            // user may be asked, the logout stops and the box says why; otherwise it goes ahead, and
            // standard error is the only place left to say so.
            if (manager.allowsErrorInteraction()) {
                manager.cancel();
                showError(error);
            } else {
                std::fprintf(stderr, "%s: %s\n", qPrintable(m_title), qPrintable(errorText(error)));
            }
        });
        gui->installEventFilter(this);
    }
}

Application *Application::instance() {
    return s_instance;
}

void Application::setTitle(const QString &title) {
    m_title = title;
    QCoreApplication::setApplicationName(title);
}

void Application::setMainWindow(QWidget *window) {
    if (m_mainWindow)
        m_mainWindow->removeEventFilter(this);
    m_mainWindow = window;
    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);
}

void Application::setTrayIcon(TrayIcon *tray) {
    m_tray = tray;
}

void Application::setMinimised(bool minimised) {
    if (m_minimised == minimised)
        return;
    m_minimised = minimised;
    emit minimisedChanged(minimised);
}

void Application::minimise() {
    if (m_minimised || !m_mainWindow)
        return;
    setMinimised(true);
    m_changingState = true;
    QWindow *window = m_mainWindow->windowHandle();
    // Without a notification area a hidden window could never be brought back by the user:
    // there it goes to the task bar instead.
    if (m_tray && m_tray->isAvailable()) {
        m_mainWindow->hide();
    } else if (m_mainWindow->isVisible() && window && !window->isExposed()) {
        // WORKAROUND: a window manager ignores a request to iconify a window it has not mapped yet (as
        // right after start): ask once the window is on screen.
        m_iconifyWhenExposed = true;
        window->installEventFilter(this);
    } else {
        m_mainWindow->showMinimized();
    }
    m_changingState = false;
}

void Application::restore() {
    if (!m_minimised || !m_mainWindow)
        return;
    setMinimised(false);
    m_iconifyWhenExposed = false;
    m_changingState = true;
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_restoring = true;
    m_mainWindow->show();
    if (QWindow *window = m_mainWindow->windowHandle())
        window->installEventFilter(this);
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    if (QWidget *focus = m_mainWindow->focusWidget())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    m_changingState = false;
}

void Application::terminate() {
    if (m_ending)
        return;
    m_ending = true;
    emit terminating();
    // Ends the loops running now (an error message's among them); exec() sees m_ending for a loop that
    // has not started, which QCoreApplication::exit() cannot reach.
    QCoreApplication::exit(0);
}

int Application::exec() {
    if (m_ending)
        return 0;
    return QCoreApplication::exec();
}

bool Application::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        if (!m_ending)
            emit terminationRequested();
        return true; // the program ends through terminate(), or runs on when the save failed
    }
    if (m_iconifyWhenExposed && event->type() == QEvent::Expose && m_mainWindow &&
        watched == m_mainWindow->windowHandle() && m_mainWindow->windowHandle()->isExposed()) {
        m_iconifyWhenExposed = false;
        QTimer::singleShot(0, m_mainWindow, [this] {
            if (m_minimised && m_mainWindow) {
                m_changingState = true;
                m_mainWindow->showMinimized();
                m_changingState = false;
            }
        });
    }
    if (m_restoring && event->type() == QEvent::Expose && m_mainWindow &&
        watched == m_mainWindow->windowHandle() && m_mainWindow->windowHandle()->isExposed())
        m_restoring = false;
    // Minimising the main window any other way (the window manager, the task bar) means the same
    // as minimise(); restoring it from the task bar ends the minimised state.
    if (watched == m_mainWindow && event->type() == QEvent::WindowStateChange && !m_changingState) {
        const bool minimisedNow = m_mainWindow->isMinimized();
        if (minimisedNow && !m_minimised && m_restoring && event->spontaneous()) {
            // WORKAROUND: under load Qt's xcb platform can report the window minimised just after it
            // was shown again from the tray, from the window manager's state of before; the user cannot
            // have minimised a window that is not on screen yet. It stays shown.
            QTimer::singleShot(0, m_mainWindow, [this, w = m_mainWindow] {
                if (w && !m_minimised && w->isMinimized()) {
                    m_changingState = true;
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                    m_changingState = false;
                }
            });
        } else if (minimisedNow && !m_minimised) {
            setMinimised(true);
            if (m_tray && m_tray->isAvailable()) {
                QTimer::singleShot(0, m_mainWindow, [w = m_mainWindow] {
                    if (w) {
                        w->hide();
                        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                    }
                });
            }
        } else if (!minimisedNow && m_minimised && m_mainWindow->isVisible()) {
            setMinimised(false);
        }
    }
    return QObject::eventFilter(watched, event);
}

QString Application::errorText(const QString &text) {
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

void Application::showError(const QString &text) {
    // A failure while the session manager waits for the save: told once the save is over, with the
    // session manager's leave (the first failure is the one that counts).
    if (m_sessionManager) {
        if (!m_sessionSaveError)
            m_sessionSaveError = text;
        return;
    }
    if (m_errorSink) {
        m_errorSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, errorText(text), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    ++m_errorsOpen;
    box.exec();
    if (--m_errorsOpen == 0)
        emit errorClosed();
}
