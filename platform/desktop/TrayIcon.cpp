#include "platform/desktop/TrayIcon.h"

#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

QKeySequence keySequence(TShortCut code) {
    const Qt::Key key = shortcut::qtKeyFromVirtualKey(shortcut::virtualKey(code));
    if (code == 0 || key == Qt::Key_unknown)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (code & shortcut::Shift)
        modifiers |= Qt::ShiftModifier;
    if (code & shortcut::Ctrl)
        modifiers |= Qt::ControlModifier;
    if (code & shortcut::Alt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

} // namespace

TrayIcon::TrayIcon(const QIcon &icon, QObject *parent)
    : QObject(parent)
    , m_icon(new QSystemTrayIcon(icon, this)) {
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit click();
    });
    m_icon->show();
}

TrayIcon::~TrayIcon() {
    m_icon->hide();
}

bool TrayIcon::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setHint(const QString &hint) {
    const QString shown = hint.left(MaxHintLength);
    if (shown == m_hint)
        return;
    m_hint = shown;
    m_icon->setToolTip(m_hint);
}

void TrayIcon::setMenu(QMenu *menu) {
    m_icon->setContextMenu(menu);
}

TrayMenuItem::TrayMenuItem(const QString &caption, TShortCut shown, QObject *parent)
    : QAction(caption, parent) {
    // The menu draws the shortcut beside the caption, and Qt's D-Bus menu passes it on as the item's
    // shortcut property; a tab in the caption would reach a desktop's own menu as literal text.
    setShortcut(keySequence(shown));
    setShortcutVisibleInContextMenu(true);
}

bool TrayMenuItem::event(QEvent *event) {
    // The keys only show. A tray menu is in no window, so Qt would not match them anyway; this holds
    // wherever the item is added.
    if (event->type() == QEvent::Shortcut)
        return true;
    return QAction::event(event);
}
