#pragma once

#include "platform/core/Error.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

class QSessionManager;
class TrayIcon;

// The application object: its title, the main window's minimised state, termination, and the guard
// that every event handler runs through so that an Error never crosses the event loop.
class Application : public QObject {
    Q_OBJECT

public:
    using ErrorSink = std::function<void(const QString &text)>;

    explicit Application(QObject *parent = nullptr);
    ~Application() override;

    // The one application object of the process (null before it is created).
    static Application *instance();

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    void setMainWindow(QWidget *window);

    // The tray takes over what minimising means while it can show its icon.
    void setTrayIcon(TrayIcon *tray);

    bool isMinimised() const { return m_minimised; }
    // Hides the main window (into the tray, or onto the task bar when there is no tray).
    // Does nothing when already minimised.
    void minimise();
    // Brings the main window back where it was, above other windows, focused. Does nothing when not
    // minimised.
    void restore();
    // Ends the run loop, and the program with it: also when the loop has not started yet (exec() then
    // returns at once). Once called, the program is ending; a second call does nothing.
    void terminate();
    bool isEnding() const { return m_ending; }
    // Runs the event loop until terminate(); returns at once when the end was decided before it ran.
    int exec();

    // Turns the system's requests to end into terminationRequested(), delivered on the event loop, so
    // the program can end in order (save first) instead of dying where it stands: SIGTERM, SIGINT and
    // SIGHUP, and the session manager's "die" (Qt's quit event). The session manager's "save yourself",
    // which comes before every logout, also one the user then cancels, is sessionSaveRequested().
    void watchTerminationSignals();

    // Runs a handler's body; an Error (or any other exception) ends it there and is shown in the
    // standard error message.
    template <typename F> void guard(F &&body) noexcept {
        try {
            std::forward<F>(body)();
        } catch (const Error &e) {
            showError(e.message());
        } catch (const std::exception &e) {
            showError(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            showError(tr("Unknown error"));
        }
    }

    // The standard error message: a modal box titled with the application title, error icon, OK.
    void showError(const QString &text);
    // An error message is open (its box waits for OK).
    bool isShowingError() const { return m_errorsOpen > 0; }
    // Tests put a recorder here in place of the box; an empty function restores the box.
    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }

    // The text as the box shows it: a full stop appended when the last character's code is above 46.
    static QString errorText(const QString &text);

signals:
    void minimisedChanged(bool minimised);
    // The system asked the program to end (a signal, or the end of the desktop session).
    void terminationRequested();
    // The session manager asks for what must be kept before the session may end; the program runs on.
    void sessionSaveRequested();
    // terminate() was called: the run loop ends.
    void terminating();
    // The last open error message was closed.
    void errorClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setMinimised(bool minimised);

    QString m_title;
    QPointer<QWidget> m_mainWindow;
    QPointer<TrayIcon> m_tray;
    bool m_minimised = false;
    bool m_changingState = false;
    bool m_iconifyWhenExposed = false;
    // Restored and not yet on screen: a minimised state reported now is the platform's stale one.
    bool m_restoring = false;
    ErrorSink m_errorSink;
    int m_errorsOpen = 0;
    int m_signalFds[2] = {-1, -1};
    bool m_ending = false;
    // Set while the session manager's "save yourself" is answered.
    QSessionManager *m_sessionManager = nullptr;
    // The first failure of that save.
    std::optional<QString> m_sessionSaveError;
};

// The application object, for handlers: app()->guard([&] { ... });
inline Application *app() {
    return Application::instance();
}
