#include "platform/desktop/portal/GlobalHotKeyPortal.h"

#include "platform/core/VirtualKeyKeysyms.h"

#include <QCryptographicHash>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QSaveFile>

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
enum class Why { NoBus, NoPortal, NoAppId, Refused, Cancelled };

QString limitationText(Why why) {
    QString reason;
    switch (why) {
    case Why::NoBus:
        reason = QStringLiteral("there is no session bus.");
        break;
    case Why::NoPortal:
        reason = QStringLiteral("this desktop has no shortcut portal.");
        break;
    case Why::NoAppId:
        reason = QStringLiteral("its menu entry is not installed.");
        break;
    case Why::Refused:
        reason = QStringLiteral("the desktop refused them.");
        break;
    case Why::Cancelled:
        reason = QStringLiteral("their binding was cancelled.");
        break;
    }
    return QStringLiteral("Hotkeys work only while Blotwick has the focus: ") + reason;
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

QString describe(const QDBusError &error) {
    return error.name() + QStringLiteral(": ") + error.message();
}

// Standard error is where the technical reasons go; the user sees the options window's line.
void tell(const QString &text) {
    std::fprintf(stderr, "Blotwick: %s\n", qUtf8Printable(text));
}

QString folderHash(const QString &programFolder) {
    return QString::fromLatin1(
        QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QStringList idsOf(const QVariantMap &results) {
    QStringList ids;
    for (const Shortcut &shortcut : qdbus_cast<Shortcuts>(results.value(QStringLiteral("shortcuts"))))
        ids << shortcut.id;
    return ids;
}

QString pathOf(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerDBusTypes() {
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<Shortcuts>();
}

QString sessionToken(const QString &programFolder) {
    return QStringLiteral("blotwick_") + folderHash(programFolder);
}

PortalBackend::PortalBackend(QDBusConnection bus, Place place, Fallback fallback)
    : m_bus(std::move(bus))
    , m_place(std::move(place))
    , m_makeFallback(std::move(fallback)) {
    registerDBusTypes();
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
    if (!m_bus.isConnected()) {
        fallBack(limitationText(Why::NoBus),
                 QStringLiteral("no session bus (%1)").arg(describe(m_bus.lastError())));
        return;
    }
    if (!m_listening) {
        // QtDBus 6.4 connects a typed slot to this signal only in some cases; a message slot always.
        m_listening = m_bus.connect(QString(), DesktopPath, ShortcutsInterface, QStringLiteral("Activated"),
                                    this, SLOT(shortcutActivated(QDBusMessage)));
        if (!m_listening) {
            fallBack(limitationText(Why::Refused),
                     QStringLiteral("cannot listen for the portal's Activated signal (%1)")
                         .arg(describe(m_bus.lastError())));
            return;
        }
    }
    registerApp();
}

void PortalBackend::registerApp() {
    const int flow = m_flow;
    call(
        DesktopPath, RegistryInterface, QStringLiteral("Register"),
        {QString::fromLatin1(AppId), QVariantMap()},
        [this, flow] {
            if (flow == m_flow)
                createSession();
        },
        [this, flow](const QDBusError &error) {
            if (flow != m_flow)
                return;
            if (noService(error)) {
                fallBack(limitationText(Why::NoPortal),
                         QStringLiteral("no desktop portal on the session bus (%1)").arg(describe(error)));
                return;
            }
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
    callWithRequest(
        ShortcutsInterface, QStringLiteral("CreateSession"), {},
        {{QStringLiteral("session_handle_token"), sessionToken(m_place.programFolder)}},
        [this, flow](uint response, const QVariantMap &results) {
            const QString session = pathOf(results.value(QStringLiteral("session_handle")));
            if (flow != m_flow) {
                // Given up meanwhile: the session is not wanted any more.
                if (response == 0 && !session.isEmpty())
                    closeSession(session);
                return;
            }
            if (response != 0 || session.isEmpty()) {
                fallBack(limitationText(Why::Refused),
                         QStringLiteral("the GlobalShortcuts portal refused a session (response %1)")
                             .arg(response));
                return;
            }
            m_session = session;
            listShortcuts();
        },
        [this, flow](const QDBusError &error) {
            if (flow != m_flow)
                return;
            if (noService(error) || noMethod(error))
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
        ShortcutsInterface, QStringLiteral("ListShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session))}, {},
        [this, flow](uint response, const QVariantMap &results) {
            if (flow == m_flow)
                decide(response == 0 ? idsOf(results) : QStringList());
        },
        [this, flow](const QDBusError &error) {
            if (flow != m_flow)
                return;
            tell(QStringLiteral("the GlobalShortcuts portal did not list the shortcuts (%1)")
                     .arg(describe(error)));
            decide({});
        });
}

void PortalBackend::decide(const QStringList &listed) {
    const std::vector<int> wanted = applyRules();
    if (wanted.empty()) {
        closeSession();
        m_stage = Stage::Idle;
        return;
    }
    // Desktops ask the user at every binding: bind only what the desktop does not hold already.
    const bool anyListed =
        std::ranges::any_of(wanted, [&](int id) { return listed.contains(m_slots.at(id).id); });
    const QByteArray record = recordFor(wanted);
    if (anyListed && readRecord() == record) {
        settle(wanted, listed);
        return;
    }
    bind(wanted, record);
}

std::vector<int> PortalBackend::applyRules() {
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
    for (const int id : refused)
        answer(id, false);
    return wanted;
}

void PortalBackend::bind(const std::vector<int> &wanted, const QByteArray &record) {
    Shortcuts shortcuts;
    QStringList wantedIds;
    for (const int id : wanted) {
        const Slot &slot = m_slots.at(id);
        const QString description =
            slot.registration.description.isEmpty() ? slot.id : slot.registration.description;
        shortcuts.append({slot.id,
                          {{QStringLiteral("description"), description},
                           {QStringLiteral("preferred_trigger"), slot.trigger}}});
        wantedIds << slot.id;
    }
    const int flow = m_flow;
    callWithRequest(
        ShortcutsInterface, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString()}, {},
        [this, flow, wanted, wantedIds, record](uint response, const QVariantMap &results) {
            if (flow != m_flow)
                return;
            if (response != 0) {
                const Why why = response == 1 ? Why::Cancelled : Why::Refused;
                fallBack(limitationText(why),
                         QStringLiteral("the GlobalShortcuts portal did not bind the shortcuts (response %1)")
                             .arg(response));
                return;
            }
            writeRecord(record);
            settle(wanted, results.contains(QStringLiteral("shortcuts")) ? idsOf(results) : wantedIds);
        },
        [this, flow](const QDBusError &error) {
            if (flow == m_flow)
                fallBack(limitationText(Why::Refused),
                         QStringLiteral("the GlobalShortcuts portal did not bind the shortcuts (%1)")
                             .arg(describe(error)));
        });
}

void PortalBackend::settle(const std::vector<int> &wanted, const QStringList &boundIds) {
    m_stage = Stage::Bound;
    m_bound.clear();
    for (const int id : wanted) {
        const auto it = m_slots.find(id);
        if (it == m_slots.end())
            continue;
        const bool bound = boundIds.contains(it->second.id);
        if (bound)
            m_bound[it->second.id] = it->second.trigger;
        answer(id, bound);
    }
    // Those asked for while the portal was deciding: a session binds once.
    std::vector<int> late;
    for (const auto &[id, slot] : m_slots) {
        if (slot.state == SlotState::Waiting)
            late.push_back(id);
    }
    for (const int id : late)
        settleLate(id);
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
    if (registered)
        it->second.state = SlotState::Bound;
    else
        m_slots.erase(it); // a refusal holds nothing, and no release comes for it
    if (onAnswer)
        onAnswer(registered);
}

void PortalBackend::fallBack(const QString &limitation, const QString &technical) {
    tell(technical + QStringLiteral("; the hotkeys use X11 key grabs, which work only while a Blotwick "
                                    "window has the focus"));
    ++m_flow;
    closeSession();
    m_bound.clear();
    m_stage = Stage::Fallback;
    m_limitation.setText(limitation);
    m_fallback = m_makeFallback();
    std::vector<int> ids;
    for (auto &[id, slot] : m_slots) {
        slot.state = SlotState::Waiting;
        ids.push_back(id);
    }
    forward(ids);
}

void PortalBackend::forward(const std::vector<int> &ids) {
    std::vector<Registration> registrations;
    for (const int id : ids) {
        Registration registration = m_slots.at(id).registration;
        registration.onAnswer = [this, id, onAnswer = registration.onAnswer](bool registered) {
            if (!registered)
                m_slots.erase(id);
            if (onAnswer)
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

void PortalBackend::closeSession() {
    if (!m_session.isEmpty())
        closeSession(m_session);
    m_session.clear();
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

void PortalBackend::callWithRequest(const QString &interface, const QString &method, QVariantList arguments,
                                    QVariantMap options, Responded responded, Failure failed) {
    const QString token = QStringLiteral("blotwick%1").arg(m_nextToken++);
    const QString path = requestPath(token);
    // Listen before asking: the Response may come before the call's reply.
    if (!m_bus.connect(QString(), path, RequestInterface, QStringLiteral("Response"), this,
                       SLOT(requestAnswered(QDBusMessage)))) {
        failed(QDBusError(QDBusError::Failed, QStringLiteral("cannot listen for the portal's Response")));
        return;
    }
    m_requests[path] = std::move(responded);
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    QDBusMessage message = QDBusMessage::createMethodCall(DesktopService, DesktopPath, interface, method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path, failed = std::move(failed)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() != QDBusMessage::ErrorMessage)
                    return;
                forgetRequest(path);
                failed(QDBusError(reply));
            });
}

void PortalBackend::call(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments, std::function<void()> replied, Failure failed) {
    QDBusMessage message = QDBusMessage::createMethodCall(DesktopService, path, interface, method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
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
    const Responded responded = std::move(it->second);
    forgetRequest(message.path());
    const QList<QVariant> arguments = message.arguments();
    responded(arguments.value(0).toUInt(), qdbus_cast<QVariantMap>(arguments.value(1)));
}

QString PortalBackend::requestPath(const QString &token) const {
    // The portal's rule: the caller's unique name without the colon, dots turned into underscores.
    QString sender = m_bus.baseService();
    sender.remove(0, 1).replace(u'.', u'_');
    return DesktopPath + QStringLiteral("/request/") + sender + u'/' + token;
}

void PortalBackend::forgetRequest(const QString &path) {
    m_requests.erase(path);
    m_bus.disconnect(QString(), path, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(requestAnswered(QDBusMessage)));
}

QString PortalBackend::recordPath() const {
    return m_place.recordFolder + QStringLiteral("/shortcuts-") + folderHash(m_place.programFolder);
}

QByteArray PortalBackend::recordFor(const std::vector<int> &wanted) const {
    QByteArray record =
        "# Shortcuts last bound through the desktop portal for " + m_place.programFolder.toUtf8() + '\n';
    for (const int id : wanted)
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
