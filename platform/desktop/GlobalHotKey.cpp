#include "platform/desktop/GlobalHotKey.h"

#include "platform/desktop/GlobalHotKeyBackend.h"

#include <QMetaObject>

namespace hotkey {

Request requestFor(TShortCut code) {
    const TShortCut held = shortcut::modifiers(code);
    return {shortcut::virtualKey(code), held == 0 ? shortcut::Shift : held};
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
    m_enabled = enabled;
    if (enabled)
        registerHotKey();
    else
        unregisterHotKey();
}

void GlobalHotKey::registerHotKey() {
    if (m_registered || !m_backend)
        return;
    m_id = m_backend->registerHotKey(hotkey::requestFor(m_keyCode), [this] {
        // The backend calls from inside the dispatch of a native event; the handlers behind the
        // signal may open a modal box, so they run once that dispatch is over.
        QMetaObject::invokeMethod(this, &GlobalHotKey::hotKey, Qt::QueuedConnection);
    });
    m_registered = m_id >= 0;
}

void GlobalHotKey::unregisterHotKey() {
    if (!m_registered)
        return;
    m_backend->unregisterHotKey(m_id);
    m_id = -1;
    m_registered = false;
}
