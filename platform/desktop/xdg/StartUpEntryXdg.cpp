#include "platform/desktop/xdg/DesktopEntry.h"

#include "platform/core/Error.h"
#include "platform/core/WholeFile.h"
#include "platform/desktop/StartUpEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Freedesktop desktops start at log-on what the user's autostart folder lists: one desktop entry per
// program, "<config home>/autostart/<name>.desktop".
namespace {

QString configHome() {
    // Relative values are invalid by the base-directory rules and must be ignored.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

QString StartUpEntry::location() const {
    return configHome() + QStringLiteral("/autostart/") + m_name + QStringLiteral(".desktop");
}

void StartUpEntry::enable() const {
    const QString path = location();
    const auto refused = [&] {
        return Error(QCoreApplication::translate("StartUpEntry", "Unable to write to %1").arg(path));
    };

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw refused();
    // All or nothing: on a full disk the old entry stays, never an empty or cut one.
    WholeFile file(path, WholeFile::Mode::Replace);
    if (!file.writeAll(desktopentry::autostartEntry(m_name, m_program)))
        throw refused();
}

bool StartUpEntry::isEnabled() const {
    const QFileInfo info(location());
    return info.exists() || info.isSymLink();
}

void StartUpEntry::disable() const {
    const QString path = location();
    const QFileInfo info(path);
    // A dangling link is an entry too: exists() follows links, isSymLink() does not.
    if (!info.exists() && !info.isSymLink())
        return;
    if (!QFile::remove(path))
        throw Error(QCoreApplication::translate("StartUpEntry", "Unable to delete %1").arg(path));
}
