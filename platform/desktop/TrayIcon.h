#pragma once

#include "platform/core/ShortCut.h"

#include <QAction>
#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's notification area: picture, hint, menu, and the click that
// brings the note back. The icon is shown from creation to exit; when the desktop's tray host starts
// (or starts again) the icon is embedded there by itself. Where the desktop has a StatusNotifierItem
// host, the same icon, hint and menu go over D-Bus instead.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // The longest hint the notification area shows; longer ones are cut.
    static constexpr int MaxHintLength = 127;

    explicit TrayIcon(const QIcon &icon, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop has a notification area to hide into right now.
    bool isAvailable() const;

    QString hint() const { return m_hint; }
    // Sends the hint to the desktop only when its text changes.
    void setHint(const QString &hint);

    // The menu a right click opens at the pointer. The tray does not take ownership.
    void setMenu(QMenu *menu);

signals:
    // The left button was clicked on the icon; emitted at once (no double-click wait).
    void click();

private:
    QSystemTrayIcon *m_icon = nullptr;
    QString m_hint;
};

// An item of the tray menu that shows a key combination beside its caption (in the menu's shortcut
// column, and as the item's shortcut where the desktop draws the menu itself) but never runs on those
// keys: the tray menu belongs to no window, so the keys stay with whatever has the focus.
class TrayMenuItem : public QAction {
    Q_OBJECT

public:
    TrayMenuItem(const QString &caption, TShortCut shown, QObject *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
