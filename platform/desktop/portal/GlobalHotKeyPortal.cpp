#include "platform/desktop/portal/GlobalHotKeyPortal.h"

#include "platform/core/VirtualKeyKeysyms.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace portal {

namespace {

const QString DesktopService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RegistryInterface = QStringLiteral("org.freedesktop.host.portal.Registry");
const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// Why the program falls back to key grabs, as the options window tells the user.
enum class Why { NoBus, NoPortal, NoAppId, Refused, Cancelled, NoAnswer, Closed };

QString limitationText(Why why) {
    switch (why) {
    case Why::NoBus:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal", "Hotkeys work only while Blotwick has the focus: there is no session bus.");
    case Why::NoPortal:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal",
            "Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.");
    case Why::NoAppId:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal",
            "Hotkeys work only while Blotwick has the focus: its menu entry is not installed.");
    case Why::Refused:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal",
            "Hotkeys work only while Blotwick has the focus: the desktop refused them.");
    case Why::Cancelled:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal",
            "Hotkeys work only while Blotwick has the focus: their binding was cancelled.");
    case Why::NoAnswer:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal",
            "Hotkeys work only while Blotwick has the focus: the desktop did not answer.");
    case Why::Closed:
        return QCoreApplication::translate(
            "GlobalHotKeyPortal",
            "Hotkeys work only while Blotwick has the focus: the desktop ended their session.");
    }
    return {};
}

// No one serves the portal's name.
bool noService(const QDBusError &error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// The portal is there but has no such interface or method.
bool noMethod(const QDBusError &error) {
    return error.type() == QDBusError::UnknownMethod || error.type() == QDBusError::UnknownInterface ||
           error.type() == QDBusError::UnknownObject;
}

// No answer in time, or no portal (yet): a portal that starts with the session may still be on its
// way, so these are tried again before they count as the desktop's answer.
bool maybeStarting(const QDBusError &error) {
    return noService(error) || error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
           error.type() == QDBusError::TimedOut;
}

QString describe(const QDBusError &error) {
    return error.name() + QStringLiteral(": ") + error.message();
}

// Standard error is where the technical reasons go; the user sees the options window's line.
void tell(const QString &text) {
    std::fprintf(stderr, "Blotwick: %s\n", qUtf8Printable(text));
}

// Where the user changes the combinations a desktop bound for the program.
QString settingsPlace() {
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    if (desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        //: The place in KDE Plasma's System Settings, as Plasma names it in this language.
        return QCoreApplication::translate("GlobalHotKeyPortal", "System Settings > Shortcuts");
    if (desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        //: The place in GNOME's Settings, as GNOME names it in this language.
        return QCoreApplication::translate("GlobalHotKeyPortal", "Settings > Apps > Blotwick");
    return QCoreApplication::translate("GlobalHotKeyPortal", "the desktop's keyboard settings");
}

QString folderHash(const QString &programFolder) {
    return QString::fromLatin1(
        QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString pathOf(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

QString sessionToken(const QString &programFolder) {
    return QStringLiteral("blotwick_") + folderHash(programFolder);
}

PortalBackend::PortalBackend(QDBusConnection bus, Place place, Fallback fallback, Timing timing)
    : m_bus(std::move(bus))
    , m_place(std::move(place))
    , m_makeFallback(std::move(fallback))
    , m_timing(timing) {
    registerDBusTypes();
    if (m_bus.isConnected()) {
        // A portal that restarts forgets the sessions of the one before it.
        m_ownerWatcher =
            new QDBusServiceWatcher(DesktopService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_ownerWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                &PortalBackend::portalOwnerChanged);
    }
}

PortalBackend::~PortalBackend() {
    closeSession();
}

std::vector<int> PortalBackend::registerHotKeys(std::vector<Registration> registrations) {
    std::vector<int> ids;
    for (Registration &registration : registrations) {
        const int id = m_nextId++;
        Slot slot;
        slot.id = registration.id.isEmpty() ? QStringLiteral("hotkey%1").arg(id) : registration.id;
        slot.trigger = keysym::trigger(registration.request.virtualKey, registration.request.modifiers);
        slot.registration = std::move(registration);
        m_slots.emplace(id, std::move(slot));
        ids.push_back(id);
    }
    switch (m_stage) {
    case Stage::Idle:
        start();
        break;
    case Stage::Asking: // taken in when the flow decides what to bind
        break;
    case Stage::Bound:
        for (const int id : ids)
            settleLate(id);
        break;
    case Stage::Fallback:
        forward(ids);
        break;
    }
    return ids;
}

void PortalBackend::unregisterHotKey(int id) {
    const auto it = m_slots.find(id);
    if (it == m_slots.end())
        return;
    if (m_fallback && it->second.fallbackId >= 0)
        m_fallback->unregisterHotKey(it->second.fallbackId);
    m_slots.erase(it);
    if (!m_slots.empty() || m_stage == Stage::Fallback)
        return;
    // Nothing is asked for any more: the session goes, and what was still on its way is moot.
    ++m_flow;
    closeSession();
    m_bound.clear();
    m_stage = Stage::Idle;
}

void PortalBackend::start() {
    m_stage = Stage::Asking;
    ++m_flow;
    m_attempt = 0;
    m_rebinds = 0;
    if (!m_bus.isConnected()) {
        fallBack(limitationText(Why::NoBus),
                 QStringLiteral("no session bus (%1)").arg(describe(m_bus.lastError())));
        return;
    }
    if (!m_listening) {
        // Only the portal's own name is heard: any program on the session bus can send this signal.
        // QtDBus 6.4 connects a typed slot to it only in some cases; a message slot always.
        m_listening = m_bus.connect(DesktopService, DesktopPath, ShortcutsInterface,
                                    QStringLiteral("Activated"), this, SLOT(shortcutActivated(QDBusMessage)));
        if (!m_listening) {
            fallBack(limitationText(Why::Refused),
                     QStringLiteral("cannot listen for the portal's Activated signal (%1)")
                         .arg(describe(m_bus.lastError())));
            return;
        }
    }
    ask();
}

void PortalBackend::ask() {
    if (m_registered)
        createSession();
    else
        registerApp();
}

void PortalBackend::askAgain(const QString &limitation, const QString &technical) {
    if (m_attempt >= m_timing.retries) {
        fallBack(limitation, technical);
        return;
    }
    const std::chrono::milliseconds pause = m_timing.retryPause * (1 << m_attempt);
    ++m_attempt;
    tell(QStringLiteral("%1; asking the desktop portal again in %2 ms").arg(technical).arg(pause.count()));
    // What the given-up try still has on its way is moot; a session it made is closed, also one whose
    // answer never came (its handle follows from the token), so that the next try can make it again.
    ++m_flow;
    if (m_session.isEmpty())
        closeSession(sessionPath());
    closeSession();
    askAfter(pause);
    emit askingAgain(m_attempt);
}

void PortalBackend::askAfter(std::chrono::milliseconds pause) {
    const int flow = m_flow;
    m_pausedFlow = flow;
    QTimer::singleShot(pause, this, [this, flow] {
        if (flow != m_flow)
            return;
        m_pausedFlow = -1;
        ask();
    });
}

void PortalBackend::bindAgain(const QString &technical, bool portalGone) {
    if (m_boundSince.isValid() && m_boundSince.elapsed() >= m_timing.settled.count())
        m_rebinds = 0;
    // A desktop that closes every session it gives: the hotkeys go to the fallback, with the notice.
    if (++m_rebinds > m_timing.retries) {
        fallBack(limitationText(Why::Closed), technical);
        return;
    }
    tell(technical + QStringLiteral("; binding the hotkeys again"));
    ++m_flow;
    followSession(false);
    m_session.clear(); // gone with the portal, or closed by it
    m_bound.clear();
    m_described.clear();
    m_stage = Stage::Asking;
    m_attempt = 0;
    for (auto &entry : m_slots) {
        if (entry.second.state == SlotState::Bound)
            entry.second.state = SlotState::Waiting;
    }
    // A portal that left is given a moment to come back (its new owner is asked at once).
    if (portalGone)
        askAfter(m_timing.retryPause);
    else
        ask();
}

void PortalBackend::sessionClosed(const QDBusMessage &message) {
    if (message.path() != m_session || (m_stage != Stage::Bound && m_stage != Stage::Asking))
        return;
    bindAgain(QStringLiteral("the GlobalShortcuts portal closed the session"), false);
}

void PortalBackend::portalOwnerChanged(const QString &, const QString &oldOwner, const QString &newOwner) {
    // A new portal has its own registry: the app id goes to it again.
    m_registered = false;
    if (m_stage == Stage::Bound) {
        bindAgain(newOwner.isEmpty() ? QStringLiteral("the desktop portal left the session bus")
                                     : QStringLiteral("the desktop portal restarted"),
                  newOwner.isEmpty());
    } else if (m_stage == Stage::Asking && !newOwner.isEmpty() &&
               (m_pausedFlow == m_flow || !oldOwner.isEmpty())) {
        // The portal came (back) while the program waited to ask it again, or another took over from
        // the one asked: ask the one there now.
        ++m_flow;
        followSession(false);
        m_session.clear();
        ask();
    }
}

void PortalBackend::registerApp() {
    const int flow = m_flow;
    call(
        DesktopPath, RegistryInterface, QStringLiteral("Register"),
        {QString::fromLatin1(AppId), QVariantMap()},
        [this, flow] {
            if (flow != m_flow)
                return;
            m_registered = true;
            createSession();
        },
        [this, flow](const QDBusError &error) {
            if (flow != m_flow)
                return;
            if (noService(error)) {
                askAgain(limitationText(Why::NoPortal),
                         QStringLiteral("no desktop portal on the session bus (%1)").arg(describe(error)));
                return;
            }
            if (maybeStarting(error)) {
                askAgain(limitationText(Why::NoAnswer),
                         QStringLiteral("the desktop portal did not answer (%1)").arg(describe(error)));
                return;
            }
            // Asked once per portal: a refusal is not asked again.
            m_registered = true;
            // Portals before the registry need no app id (Debian 12 has 1.16); where the registry
            // turns the id down, the session says whether it minds.
            if (!noMethod(error))
                tell(QStringLiteral("the portal registry refused the app id %1 (%2)")
                         .arg(QString::fromLatin1(AppId), describe(error)));
            createSession();
        });
}

void PortalBackend::createSession() {
    const int flow = m_flow;
    QVariantMap options{{QStringLiteral("session_handle_token"), sessionToken(m_place.programFolder)}};
    // Plasma 5.27 takes the shortcuts here and nowhere else (its BindShortcuts ignores them);
    // frontends from xdg-desktop-portal 1.17 on drop the option, and BindShortcuts carries them there.
    const Shortcuts shortcuts = shortcutsFor(applyRules(false));
    if (!shortcuts.isEmpty())
        options.insert(QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts));
    callWithRequest(
        Call::CreateSession, QStringLiteral("CreateSession"), {}, options,
        [this, flow](const Response &answer) {
            if (flow != m_flow) {
                // Given up meanwhile: the session is not wanted any more. A later try may have made
                // one of the same handle (the token stays the same), which stays.
                if (answer.done() && answer.session != m_session)
                    closeSession(answer.session);
                return;
            }
            if (!answer.done()) {
                fallBack(
                    limitationText(Why::Refused),
                    answer.shaped
                        ? QStringLiteral("the GlobalShortcuts portal refused a session (response %1)")
                              .arg(answer.response)
                        : QStringLiteral("the GlobalShortcuts portal answered CreateSession in a form it "
                                         "does not document"));
                return;
            }
            m_session = answer.session;
            followSession(true);
            listShortcuts();
        },
        [this, flow](const QDBusError &error) {
            if (flow != m_flow)
                return;
            if (maybeStarting(error))
                askAgain(limitationText(noService(error) ? Why::NoPortal : Why::NoAnswer),
                         QStringLiteral("the GlobalShortcuts portal did not make a session (%1)")
                             .arg(describe(error)));
            else if (noMethod(error))
                fallBack(
                    limitationText(Why::NoPortal),
                    QStringLiteral("the desktop portal has no GlobalShortcuts (%1)").arg(describe(error)));
            else if (error.name() == QLatin1String("org.freedesktop.portal.Error.NotAllowed"))
                fallBack(limitationText(Why::NoAppId),
                         QStringLiteral("the GlobalShortcuts portal wants an app id: %1.desktop must be "
                                        "installed where the desktop looks for menu entries (%2)")
                             .arg(QString::fromLatin1(AppId), describe(error)));
            else
                fallBack(
                    limitationText(Why::Refused),
                    QStringLiteral("the GlobalShortcuts portal refused a session (%1)").arg(describe(error)));
        });
}

void PortalBackend::listShortcuts() {
    const int flow = m_flow;
    callWithRequest(
        Call::ListShortcuts, QStringLiteral("ListShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session))}, {},
        [this, flow](const Response &answer) {
            if (flow != m_flow)
                return;
            if (!answer.done())
                tell(QStringLiteral("the GlobalShortcuts portal did not list the shortcuts (%1)")
                         .arg(answer.shaped ? QStringLiteral("response %1").arg(answer.response)
                                            : QStringLiteral("an answer of another form than documented")));
            decide(answer.done() ? answer.shortcuts.value_or(QList<Listed>()) : QList<Listed>());
        },
        [this, flow](const QDBusError &error) {
            if (flow != m_flow)
                return;
            if (maybeStarting(error)) {
                askAgain(limitationText(Why::NoAnswer),
                         QStringLiteral("the GlobalShortcuts portal did not list the shortcuts (%1)")
                             .arg(describe(error)));
                return;
            }
            tell(QStringLiteral("the GlobalShortcuts portal did not list the shortcuts (%1)")
                     .arg(describe(error)));
            decide({});
        });
}

namespace {

const Listed *findListed(const QList<Listed> &listed, const QString &id) {
    const auto it = std::ranges::find(listed, id, &Listed::id);
    return it == listed.end() ? nullptr : &*it;
}

} // namespace

void PortalBackend::decide(const QList<Listed> &listed) {
    const std::vector<int> wanted = applyRules(true);
    if (wanted.empty()) {
        closeSession();
        m_stage = Stage::Idle;
        return;
    }
    // Desktops ask the user at every binding (Plasma 5.27 opens System Settings instead): bind only
    // where the desktop lacks an id, or where it holds other combinations than the settings ask for
    // and the settings have changed since the last binding. Where the settings are the same, the
    // desktop's combinations are the user's choice, made in the desktop's settings.
    bool missing = false;
    bool asked = true;
    for (const int id : wanted) {
        const Slot &slot = m_slots.at(id);
        const Listed *held = findListed(listed, slot.id);
        if (!held)
            missing = true;
        else if (!sameTrigger(held->trigger, slot.registration.request.virtualKey,
                              slot.registration.request.modifiers))
            asked = false;
    }
    // An id the desktop still holds from an earlier binding, now switched off.
    const bool extra = std::ranges::any_of(listed, [&](const Listed &held) {
        return std::ranges::none_of(wanted, [&](int id) { return m_slots.at(id).id == held.id; });
    });
    const QByteArray record = recordFor(wanted);
    const bool onRecord = readRecord() == record;
    if (!missing && ((asked && !extra) || onRecord)) {
        if (!onRecord)
            writeRecord(record);
        settle(wanted, listed);
        return;
    }
    bind(wanted);
}

std::vector<int> PortalBackend::applyRules(bool refuse) {
    // As with key grabs: a key without a name is not bound, and of two asking for one combination
    // the first has it.
    std::vector<int> wanted;
    std::vector<int> refused;
    for (const auto &entry : m_slots) {
        // A named copy: clang 14 does not let a lambda capture a structured binding.
        const int id = entry.first;
        const Slot &slot = entry.second;
        if (slot.state != SlotState::Waiting)
            continue;
        const bool taken = std::ranges::any_of(wanted, [&](int other) {
            return m_slots.at(other).trigger == slot.trigger || m_slots.at(other).id == slot.id;
        });
        (slot.trigger.isEmpty() || taken ? refused : wanted).push_back(id);
    }
    if (refuse) {
        for (const int id : refused)
            answer(id, false);
    }
    return wanted;
}

Shortcuts PortalBackend::shortcutsFor(const std::vector<int> &wanted) const {
    Shortcuts shortcuts;
    for (const int id : wanted) {
        const Slot &slot = m_slots.at(id);
        const QString description =
            slot.registration.description.isEmpty() ? slot.id : slot.registration.description;
        shortcuts.append({slot.id,
                          {{QStringLiteral("description"), description},
                           {QStringLiteral("preferred_trigger"), slot.trigger}}});
    }
    return shortcuts;
}

void PortalBackend::bind(const std::vector<int> &wanted) {
    const int flow = m_flow;
    callWithRequest(
        Call::BindShortcuts, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcutsFor(wanted)),
         QString()},
        {},
        [this, flow, wanted](const Response &answer) {
            if (flow != m_flow)
                return;
            if (!answer.shaped) {
                fallBack(limitationText(Why::Refused),
                         QStringLiteral("the GlobalShortcuts portal answered BindShortcuts in a form it does "
                                        "not document"));
                return;
            }
            // WORKAROUND: GNOME's backend (xdg-desktop-portal-gnome 48.0, Debian 13) answers a bind
            // that it carried out with a response code it never set (2 there), beside the list of what
            // it bound; its refusals and cancellations carry no list. What the list names is bound.
            const bool listsBound = answer.shortcuts && !answer.shortcuts->isEmpty();
            if (answer.response != 0 && !listsBound) {
                const Why why = answer.response == 1 ? Why::Cancelled : Why::Refused;
                fallBack(limitationText(why),
                         QStringLiteral("the GlobalShortcuts portal did not bind the shortcuts (response %1)")
                             .arg(answer.response));
                return;
            }
            if (answer.shortcuts) {
                bound(wanted, *answer.shortcuts);
                return;
            }
            // Done, without saying what is bound (Plasma 6.4 answers so): the list says.
            callWithRequest(
                Call::ListShortcuts, QStringLiteral("ListShortcuts"),
                {QVariant::fromValue(QDBusObjectPath(m_session))}, {},
                [this, flow, wanted](const Response &listing) {
                    if (flow == m_flow)
                        bound(wanted,
                              listing.done() ? listing.shortcuts.value_or(QList<Listed>()) : QList<Listed>());
                },
                [this, flow, wanted](const QDBusError &error) {
                    if (flow != m_flow)
                        return;
                    tell(QStringLiteral("the GlobalShortcuts portal did not list the shortcuts (%1)")
                             .arg(describe(error)));
                    bound(wanted, {});
                });
        },
        [this, flow](const QDBusError &error) {
            // A bind may wait for the user, so it is not asked again: an answer that never comes (a
            // dialog left open, a portal gone after its reply) is told like a refusal.
            if (flow == m_flow)
                fallBack(limitationText(maybeStarting(error) ? Why::NoAnswer : Why::Refused),
                         QStringLiteral("the GlobalShortcuts portal did not bind the shortcuts (%1)")
                             .arg(describe(error)));
        });
}

void PortalBackend::bound(const std::vector<int> &wanted, const QList<Listed> &listed) {
    // An id the answer leaves out is not bound, whatever the response said: Plasma 5.27 answers 0
    // with an empty list where the session was made without the shortcuts.
    std::vector<int> held;
    std::vector<int> refused;
    QStringList refusedIds;
    for (const int id : wanted) {
        const auto it = m_slots.find(id);
        if (it == m_slots.end())
            continue;
        if (findListed(listed, it->second.id)) {
            held.push_back(id);
        } else {
            refused.push_back(id);
            refusedIds << it->second.id;
        }
    }
    // The record is of what was bound: a refused id is asked for again at the next start.
    writeRecord(recordFor(held));
    if (held.empty()) {
        fallBack(limitationText(Why::Refused),
                 QStringLiteral("the GlobalShortcuts portal bound none of the shortcuts (%1)")
                     .arg(refusedIds.join(QStringLiteral(", "))));
        return;
    }
    // The refused first: settling takes whatever still waits for a late registration.
    if (!refused.empty())
        fallBack(refused, limitationText(Why::Refused),
                 QStringLiteral("the GlobalShortcuts portal did not bind %1").arg(refusedIds.join(u' ')));
    settle(held, listed);
}

void PortalBackend::settle(const std::vector<int> &wanted, const QList<Listed> &listed) {
    m_stage = Stage::Bound;
    m_boundSince.start();
    m_bound.clear();
    m_described.clear();
    for (const int id : wanted) {
        const auto it = m_slots.find(id);
        if (it == m_slots.end())
            continue;
        const Listed *held = findListed(listed, it->second.id);
        if (held) {
            m_bound[it->second.id] = it->second.trigger;
            m_described[it->second.id] = held->trigger;
        }
        answer(id, held != nullptr);
    }
    // Those asked for while the portal was deciding: a session binds once.
    std::vector<int> late;
    for (const auto &[id, slot] : m_slots) {
        if (slot.state == SlotState::Waiting)
            late.push_back(id);
    }
    for (const int id : late)
        settleLate(id);
    tellTriggers();
}

void PortalBackend::settleLate(int id) {
    const Slot &slot = m_slots.at(id);
    const auto bound = m_bound.find(slot.id);
    const bool held = std::ranges::any_of(m_slots, [&](const auto &item) {
        return item.first != id && item.second.state == SlotState::Bound && item.second.id == slot.id;
    });
    answer(id, bound != m_bound.end() && bound->second == slot.trigger && !held);
}

void PortalBackend::answer(int id, bool registered) {
    const auto it = m_slots.find(id);
    if (it == m_slots.end())
        return;
    const Backend::Answer onAnswer = it->second.registration.onAnswer;
    const bool first = !it->second.answered; // bound again after the session went: answered before
    if (registered) {
        it->second.state = SlotState::Bound;
        it->second.answered = true;
    } else {
        m_slots.erase(it); // a refusal holds nothing, and no release comes for it
    }
    if (onAnswer && first)
        onAnswer(registered);
}

void PortalBackend::fallBack(const QString &limitation, const QString &technical) {
    tell(technical + QStringLiteral("; the hotkeys use X11 key grabs, which work only while a Blotwick "
                                    "window has the focus"));
    ++m_flow;
    closeSession();
    m_bound.clear();
    m_described.clear();
    m_stage = Stage::Fallback;
    m_fallbackLimitation = limitation;
    m_limitation.setText(limitation);
    if (!m_fallback)
        m_fallback = m_makeFallback();
    std::vector<int> ids;
    for (auto &[id, slot] : m_slots) {
        if (slot.state == SlotState::Fallback)
            continue; // already there
        slot.state = SlotState::Waiting;
        ids.push_back(id);
    }
    forward(ids);
}

void PortalBackend::fallBack(const std::vector<int> &ids, const QString &limitation,
                             const QString &technical) {
    tell(technical + QStringLiteral("; that hotkey uses an X11 key grab, which works only while a Blotwick "
                                    "window has the focus"));
    m_fallbackLimitation = limitation;
    m_limitation.setText(limitation);
    if (!m_fallback)
        m_fallback = m_makeFallback();
    forward(ids);
}

void PortalBackend::forward(const std::vector<int> &ids) {
    std::vector<Registration> registrations;
    for (const int id : ids) {
        Slot &slot = m_slots.at(id);
        slot.state = SlotState::Fallback;
        Registration registration = slot.registration;
        registration.onAnswer = [this, id, onAnswer = registration.onAnswer](bool registered) {
            const auto it = m_slots.find(id);
            const bool answered = it != m_slots.end() && it->second.answered;
            if (it != m_slots.end()) {
                if (registered)
                    it->second.answered = true;
                else
                    m_slots.erase(it);
            }
            if (onAnswer && !answered)
                onAnswer(registered);
        };
        registrations.push_back(std::move(registration));
    }
    if (!m_fallback) {
        for (Registration &registration : registrations)
            registration.onAnswer(false);
        return;
    }
    const std::vector<int> fallbackIds = m_fallback->registerHotKeys(std::move(registrations));
    for (std::size_t i = 0; i < ids.size() && i < fallbackIds.size(); ++i) {
        const auto it = m_slots.find(ids[i]);
        if (it != m_slots.end())
            it->second.fallbackId = fallbackIds[i];
    }
}

void PortalBackend::tellTriggers() {
    // Where the desktop bound other combinations than the ones asked for (on KDE, those saved in its
    // settings win), the user is told which, and where they are changed.
    QStringList differing;
    QStringList technical;
    for (const auto &[id, slot] : m_slots) {
        if (slot.state != SlotState::Bound)
            continue;
        const auto described = m_described.find(slot.id);
        if (described == m_described.end() ||
            sameTrigger(described->second, slot.registration.request.virtualKey,
                        slot.registration.request.modifiers))
            continue;
        const QString keys = described->second.isEmpty()
                                 ? QCoreApplication::translate("GlobalHotKeyPortal", "no key")
                                 : inProgramWords(described->second);
        differing << slot.id + u' ' + keys;
        technical << QStringLiteral("%1 to %2 (asked for %3)").arg(described->second, slot.id, slot.trigger);
    }
    if (differing.isEmpty()) {
        m_limitation.setText(m_fallbackLimitation);
        return;
    }
    const QString where = settingsPlace();
    tell(QStringLiteral("the desktop bound %1; they are changed in %2")
             .arg(technical.join(QStringLiteral(", ")), where));
    // A hotkey that went to the key grabs matters more: that line stays.
    if (m_fallbackLimitation.isEmpty())
        m_limitation.setText(
            //: %1 lists the hotkeys the desktop bound to other keys ("show Ctrl+Alt+M"), %2 is where they are
            //: set.
            QCoreApplication::translate("GlobalHotKeyPortal", "Desktop keys: %1 (set in %2).")
                .arg(differing.join(QStringLiteral(", ")), where));
}

void PortalBackend::closeSession() {
    followSession(false);
    if (!m_session.isEmpty())
        closeSession(m_session);
    m_session.clear();
}

void PortalBackend::followSession(bool follow) {
    if (m_session.isEmpty())
        return;
    // As for Activated, only the portal's own name is heard.
    if (follow)
        m_bus.connect(DesktopService, m_session, SessionInterface, QStringLiteral("Closed"), this,
                      SLOT(sessionClosed(QDBusMessage)));
    else
        m_bus.disconnect(DesktopService, m_session, SessionInterface, QStringLiteral("Closed"), this,
                         SLOT(sessionClosed(QDBusMessage)));
}

void PortalBackend::closeSession(const QString &session) {
    // No answer is awaited: the program may be on its way out.
    m_bus.send(
        QDBusMessage::createMethodCall(DesktopService, session, SessionInterface, QStringLiteral("Close")));
}

void PortalBackend::shortcutActivated(const QDBusMessage &message) {
    const QList<QVariant> arguments = message.arguments();
    if (m_stage != Stage::Bound || arguments.size() < 2 || pathOf(arguments.at(0)) != m_session)
        return;
    // A desktop may deliver ids bound in an earlier run that this run does not hold: they do nothing.
    const QString shortcutId = arguments.at(1).toString();
    for (const auto &[id, slot] : m_slots) {
        if (slot.state == SlotState::Bound && slot.id == shortcutId) {
            if (slot.registration.onPressed)
                slot.registration.onPressed();
            return;
        }
    }
}

void PortalBackend::callWithRequest(Call call, const QString &method, QVariantList arguments,
                                    QVariantMap options, Responded responded, Failure failed) {
    const QString token = QStringLiteral("blotwick%1").arg(m_nextToken++);
    const QString path = requestPath(token);
    // Listen before asking: the Response may come before the call's reply. Only the portal's own
    // name is heard: another program's Response would pass for the portal's answer.
    if (!m_bus.connect(DesktopService, path, RequestInterface, QStringLiteral("Response"), this,
                       SLOT(requestAnswered(QDBusMessage)))) {
        failed(QDBusError(QDBusError::Failed, QStringLiteral("cannot listen for the portal's Response")));
        return;
    }
    // A bind may put a question to the user first; the others need no one.
    const std::chrono::milliseconds limit = call == Call::BindShortcuts ? m_timing.bind : m_timing.answer;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, path, method, limit] {
        failRequest(path,
                    QDBusError(QDBusError::Timeout,
                               QStringLiteral("no answer to %1 in %2 ms").arg(method).arg(limit.count())));
    });
    m_requests[path] = {call, std::move(responded), std::move(failed), timer};
    timer->start(limit);
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    QDBusMessage message =
        QDBusMessage::createMethodCall(DesktopService, DesktopPath, ShortcutsInterface, method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, replyTimeout()), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ErrorMessage)
                    failRequest(path, QDBusError(reply));
            });
}

void PortalBackend::failRequest(const QString &path, const QDBusError &error) {
    const auto it = m_requests.find(path);
    if (it == m_requests.end())
        return; // answered, or failed already
    const Failure failed = it->second.failed;
    forgetRequest(path);
    failed(error);
}

int PortalBackend::replyTimeout() const {
    return int(m_timing.answer.count());
}

void PortalBackend::call(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments, std::function<void()> replied, Failure failed) {
    QDBusMessage message = QDBusMessage::createMethodCall(DesktopService, path, interface, method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, replyTimeout()), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [replied = std::move(replied), failed = std::move(failed)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ErrorMessage)
                    failed(QDBusError(reply));
                else
                    replied();
            });
}

void PortalBackend::requestAnswered(const QDBusMessage &message) {
    const auto it = m_requests.find(message.path());
    if (it == m_requests.end())
        return;
    const Pending pending = std::move(it->second);
    forgetRequest(message.path());
    pending.responded(readResponse(pending.call, message.signature(), message.arguments()));
}

namespace {

// The portal's rule for the handles of requests and sessions: the caller's unique name without the
// colon, dots turned into underscores.
QString senderElement(const QDBusConnection &bus) {
    QString sender = bus.baseService();
    return sender.remove(0, 1).replace(u'.', u'_');
}

} // namespace

QString PortalBackend::requestPath(const QString &token) const {
    return DesktopPath + QStringLiteral("/request/") + senderElement(m_bus) + u'/' + token;
}

QString PortalBackend::sessionPath() const {
    return DesktopPath + QStringLiteral("/session/") + senderElement(m_bus) + u'/' +
           sessionToken(m_place.programFolder);
}

void PortalBackend::forgetRequest(const QString &path) {
    const auto it = m_requests.find(path);
    if (it == m_requests.end())
        return;
    if (it->second.timer) {
        it->second.timer->stop();
        it->second.timer->deleteLater();
    }
    m_requests.erase(it);
    m_bus.disconnect(DesktopService, path, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(requestAnswered(QDBusMessage)));
}

QString PortalBackend::recordPath() const {
    return m_place.recordFolder + QStringLiteral("/shortcuts-") + folderHash(m_place.programFolder);
}

QByteArray PortalBackend::recordFor(const std::vector<int> &ids) const {
    QByteArray record =
        "# Shortcuts last bound through the desktop portal for " + m_place.programFolder.toUtf8() + '\n';
    for (const int id : ids)
        record += m_slots.at(id).id.toUtf8() + '=' + m_slots.at(id).trigger.toUtf8() + '\n';
    return record;
}

QByteArray PortalBackend::readRecord() const {
    QFile file(recordPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PortalBackend::writeRecord(const QByteArray &record) const {
    QSaveFile file(recordPath());
    if (!QDir().mkpath(m_place.recordFolder) || !file.open(QIODevice::WriteOnly) ||
        file.write(record) != record.size() || !file.commit())
        tell(QStringLiteral(
                 "cannot keep the record of the bound shortcuts in %1 (%2); the next start binds again")
                 .arg(recordPath(), file.errorString()));
}

} // namespace portal
