#pragma once

#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/portal/PortalAnswer.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDBusError;
class QDBusMessage;
class QDBusServiceWatcher;
class QTimer;

namespace portal {

// The app id the program registers under; a desktop entry of that name must be installed.
inline constexpr char AppId[] = "org.blotwick.Blotwick";

// Where the program stands with the desktop portal, for everything the portal flow has to know.
struct Place {
    // The note's folder (the program folder, or the user's data folder where the program's folder is
    // read-only): its hash names the session token and the record of what was bound.
    QString programFolder;
    // Where the records of what was bound are kept ($XDG_STATE_HOME/blotwick).
    QString recordFolder;
};

// How long the portal may take, and how often a portal that is still starting is asked again.
struct Timing {
    // An answer that needs no user (Register, CreateSession, ListShortcuts, and the reply to every call).
    std::chrono::milliseconds answer{10000};
    // A binding, which the desktop may put to the user first.
    std::chrono::milliseconds bind{120000};
    // The pause before the first new try of a portal that is not there or does not answer (as at
    // log-on, while it starts); each next pause is twice as long.
    std::chrono::milliseconds retryPause{1000};
    int retries = 3;
    // A session that held this long is no loop of closes: the next close binds again afresh.
    std::chrono::milliseconds settled{60000};
};

// The session token of a program folder: the same from one run to the next, another for another
// folder, so that a desktop that keeps bindings per token keeps each folder's own.
QString sessionToken(const QString &programFolder);

// Hotkeys through the org.freedesktop.portal.GlobalShortcuts portal of a Wayland desktop.
//
// The flow, every call asynchronous: Registry.Register under AppId where the portal has it (before
// any other portal call), CreateSession with the folder's token and the shortcuts (Plasma 5.27 binds
// them there and nowhere else), ListShortcuts, and BindShortcuts only where the desktop lacks one of
// the ids, or holds other combinations than the settings ask for while the settings differ from the
// record of the last binding: desktops ask the user at every binding, and Plasma 5.27 opens System
// Settings. Activated runs the press handler of a bound id; only the portal's own bus name is heard.
// Where there is no portal, or it refuses the session or a binding (a bind answered without an id is a
// refusal of that id), those combinations go to the fallback (the X11 grabs, which on XWayland work
// only while a window of the program has the focus), limitation() says why, and standard error gets
// the technical reason. Where the desktop bound other combinations than the ones asked for (its own
// settings win on KDE), limitation() and standard error say which, in the program's words, and where
// they are changed.
//
// Answers that need no user are awaited for Timing::answer; a portal that is not on the bus or does not
// answer (as while it starts at log-on) is asked again a few times before the fallback takes over; a
// bind unanswered for Timing::bind falls back. A portal that restarts (its bus name gets a new owner)
// or closes the session gets the hotkeys bound again; one that keeps closing it, the fallback.
class PortalBackend final : public QObject, public GlobalHotKey::Backend {
    Q_OBJECT

public:
    using Fallback = std::function<std::shared_ptr<GlobalHotKey::Backend>()>;

    PortalBackend(QDBusConnection bus, Place place, Fallback fallback, Timing timing = {});
    ~PortalBackend() override;

    std::vector<int> registerHotKeys(std::vector<Registration> registrations) override;
    void unregisterHotKey(int id) override;

signals:
    // The portal was not there or did not answer: it is asked again after a pause (attempt 1, 2...).
    void askingAgain(int attempt);

private slots:
    void requestAnswered(const QDBusMessage &message);
    void shortcutActivated(const QDBusMessage &message);
    void sessionClosed(const QDBusMessage &message);
    void portalOwnerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

private:
    enum class Stage { Idle, Asking, Bound, Fallback };
    // Fallback: handed to the fallback backend while the others stay with the portal.
    enum class SlotState { Waiting, Bound, Fallback };

    struct Slot {
        Registration registration;
        QString id;      // the portal's id of the shortcut
        QString trigger; // the preferred trigger; empty for a key without a name
        SlotState state = SlotState::Waiting;
        bool answered = false; // the hotkey object has its answer (each gets one)
        int fallbackId = -1;
    };

    using Responded = std::function<void(const Response &answer)>;
    using Failure = std::function<void(const QDBusError &error)>;
    struct Pending {
        Call call;
        Responded responded;
        Failure failed;
        QTimer *timer = nullptr;
    };

    void start();
    // The next step of the flow: the registry once per portal, then the session.
    void ask();
    // The portal was not there or did not answer: ask again after a pause, or after the last try fall
    // back with `limitation`.
    void askAgain(const QString &limitation, const QString &technical);
    // The session went (the portal restarted or closed it): bind the hotkeys that it held again.
    // A portal that left (portalGone) is asked after a pause, unless a new one comes first.
    void bindAgain(const QString &technical, bool portalGone);
    void askAfter(std::chrono::milliseconds pause);
    void registerApp();
    void createSession();
    void listShortcuts();
    void decide(const QList<Listed> &listed);
    // The waiting slots the rules leave, in order; with `refuse`, the others are refused.
    std::vector<int> applyRules(bool refuse);
    Shortcuts shortcutsFor(const std::vector<int> &wanted) const;
    void bind(const std::vector<int> &wanted);
    void bound(const std::vector<int> &wanted, const QList<Listed> &listed);
    void settle(const std::vector<int> &wanted, const QList<Listed> &listed);
    void settleLate(int id);
    void answer(int id, bool registered);
    void fallBack(const QString &limitation, const QString &technical);
    void fallBack(const std::vector<int> &ids, const QString &limitation, const QString &technical);
    void forward(const std::vector<int> &ids);
    void tellTriggers();
    void closeSession();
    void closeSession(const QString &session);
    void followSession(bool follow);

    // Calls a portal method that answers through a Request object: `options` gets a handle_token and
    // goes last. `responded` gets the Response, read (a Response of the wrong shape is a refusal);
    // `failed` an error reply to the call itself.
    void callWithRequest(Call call, const QString &method, QVariantList arguments, QVariantMap options,
                         Responded responded, Failure failed);
    // Calls a method that answers in its reply.
    void call(const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, std::function<void()> replied, Failure failed);
    int replyTimeout() const;
    // Ends a request with an error, unless it is over already.
    void failRequest(const QString &path, const QDBusError &error);
    QString requestPath(const QString &token) const;
    void forgetRequest(const QString &path);

    QString recordPath() const;
    QByteArray recordFor(const std::vector<int> &ids) const;
    QByteArray readRecord() const;
    void writeRecord(const QByteArray &record) const;

    QDBusConnection m_bus;
    Place m_place;
    Fallback m_makeFallback;
    Timing m_timing;
    QDBusServiceWatcher *m_ownerWatcher = nullptr;
    std::shared_ptr<GlobalHotKey::Backend> m_fallback;
    Stage m_stage = Stage::Idle;
    // A flow given up (everything released, or fallen back) ignores the answers still on their way.
    int m_flow = 0;
    QString m_session;
    bool m_listening = false;
    bool m_registered = false; // the running portal has the app id
    int m_attempt = 0;         // new tries of this flow so far
    int m_pausedFlow = -1;     // the flow that waits to ask the portal again
    int m_rebinds = 0;         // sessions lost in a row, each bound again
    QElapsedTimer m_boundSince;
    std::map<int, Slot> m_slots;            // by id, in the order asked for
    std::map<QString, QString> m_bound;     // what the session holds: id -> trigger asked for
    std::map<QString, QString> m_described; // id -> the combination the desktop says it bound
    QString m_fallbackLimitation;           // why some hotkeys went to the fallback, if any did
    std::map<QString, Pending> m_requests;  // by request path
    int m_nextId = 1;
    int m_nextToken = 1;
};

} // namespace portal
