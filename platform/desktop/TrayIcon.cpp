#include "platform/desktop/TrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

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
