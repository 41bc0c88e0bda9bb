/*
 * Turns stored key combinations into requests to a shared backend, and the backend's answers and
 * presses into signals. Enabling one key or several ends in registerTogether, which moves the
 * objects from Unregistered to Pending and hands the batch over in one call. The answer, inside
 * that call or later, settles the state. Code and name are copied into the request, so a change
 * made while registered takes effect only after unregistering and registering again.
 */
#include "platform/desktop/GlobalHotKey.h"

#include "platform/desktop/GlobalHotKeyBackend.h"

#include <QMetaObject>
#include <QPointer>

namespace hotkey {

Request requestFor(TShortCut code) {
    const TShortCut held = shortcut::modifiers(code);
    return {shortcut::virtualKey(code), held == 0 ? shortcut::Shift : held};
}

std::vector<int> ImmediateBackend::registerHotKeys(std::vector<Registration> registrations) {
    std::vector<int> ids;
    ids.reserve(registrations.size());
    for (Registration &registration : registrations) {
        const int id = registerHotKey(registration.request, std::move(registration.onPressed));
        // A refusal still adds its -1, so ids stay matched to registrations by position.
        ids.push_back(id);
        if (registration.onAnswer)
            registration.onAnswer(id >= 0);
    }
    return ids;
}

} // namespace hotkey

GlobalHotKey::GlobalHotKey(QObject *parent)
    : GlobalHotKey(Backend::system(), parent) {}

GlobalHotKey::GlobalHotKey(std::shared_ptr<Backend> backend, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend)) {}

GlobalHotKey::~GlobalHotKey() {
    unregisterHotKey();
}

void GlobalHotKey::setEnabled(bool enabled) {
    setEnabled({{this, enabled}});
}

void GlobalHotKey::setEnabled(std::initializer_list<std::pair<GlobalHotKey *, bool>> keys) {
    std::vector<GlobalHotKey *> wanted;
    // Keys turned off are released in this loop, before anything is requested, so a combination
    // can pass to another key even when that key is listed first.
    for (const auto &[key, enabled] : keys) {
        key->m_enabled = enabled;
        if (enabled)
            wanted.push_back(key);
        else
            key->unregisterHotKey();
    }
    registerTogether(wanted);
}

void GlobalHotKey::registerHotKey() {
    registerTogether({this});
}

void GlobalHotKey::registerTogether(const std::vector<GlobalHotKey *> &keys) {
    std::vector<GlobalHotKey *> asking;
    std::vector<Backend::Registration> registrations;
    for (GlobalHotKey *key : keys) {
        // A key listed twice is asked for once: its first pass has already made it Pending.
        if (key->m_state != State::Unregistered || !key->m_backend)
            continue;
        Q_ASSERT(asking.empty() || key->m_backend == asking.front()->m_backend);
        const QPointer<GlobalHotKey> guarded(key);
        registrations.push_back({hotkey::requestFor(key->m_keyCode), key->m_name, key->m_description,
                                 [guarded] {
                                     // The backend calls from inside the dispatch of a native event; the
                                     // handlers behind the signal may open a modal box, so they run once that
                                     // dispatch is over.
                                     if (guarded)
                                         QMetaObject::invokeMethod(guarded.data(), &GlobalHotKey::hotKey,
                                                                   Qt::QueuedConnection);
                                 },
                                 [guarded](bool registered) {
                                     if (!guarded || guarded->m_state != State::Pending)
                                         return;
                                     guarded->m_state = registered ? State::Registered : State::Unregistered;
                                     if (!registered)
                                         guarded->m_id = -1;
                                     emit guarded->answered(registered);
                                 }});
        // Set before the backend is called, because an answer given inside the call is ignored
        // unless the object is Pending.
        key->m_state = State::Pending;
        asking.push_back(key);
    }
    if (asking.empty())
        return;
    const std::vector<int> ids = asking.front()->m_backend->registerHotKeys(std::move(registrations));
    // Ids pair with objects by position: for {4, -1}, with the second refused inside the call, the
    // first stores 4 and the second keeps -1.
    for (std::size_t i = 0; i < asking.size() && i < ids.size(); ++i) {
        // An answer given inside the call has already settled the object; a refusal keeps no id.
        if (asking[i]->m_state != State::Unregistered)
            asking[i]->m_id = ids[i];
    }
}

void GlobalHotKey::unregisterHotKey() {
    if (m_state == State::Unregistered)
        return;
    // Any state but Unregistered implies a backend, since registerTogether skips objects without
    // one.
    m_backend->unregisterHotKey(m_id);
    m_id = -1;
    m_state = State::Unregistered;
}
