#include "platform/core/NoteFolder.h"
#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/portal/GlobalHotKeyPortal.h"

#include <QDBusConnection>
#include <QDir>

namespace {

// X11 key grabs reach an XWayland client only while one of its windows has the focus; a Wayland
// desktop delivers system-wide shortcuts through its portal.
bool isWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

QString stateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/blotwick");
}

} // namespace

std::shared_ptr<GlobalHotKey::Backend> GlobalHotKey::Backend::system() {
    // One backend while any hotkey object lives; made again for objects created after the last one
    // has gone (a new application object may have a new connection by then).
    static std::weak_ptr<Backend> shared;
    std::shared_ptr<Backend> backend = shared.lock();
    if (!backend) {
        if (isWaylandSession()) {
            // The session and the record follow the note's folder, as the hotkeys themselves do (they
            // are kept in its settings): one note, one portal session.
            const QString folder = NoteFolder::ofThisProgram().path();
            backend = std::make_shared<portal::PortalBackend>(QDBusConnection::sessionBus(),
                                                              portal::Place{folder, stateFolder()},
                                                              &hotkey::makeGrabBackend);
        } else {
            backend = hotkey::makeGrabBackend();
        }
        shared = backend;
    }
    return backend;
}
