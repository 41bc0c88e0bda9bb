#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's notification area: picture, hint, menu, and the click that
// brings the note back. The icon is shown from creation to exit; when the desktop's tray host starts
// (or starts again) the icon is embedded there by itself.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // The longest hint the notification area shows; longer ones are cut.
    static constexpr int MaxHintLength = 127;

    explicit TrayIcon(const QIcon &icon, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop has a notification area to hide into right now.
    virtual bool isAvailable() const;

    QString hint() const { return m_hint; }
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
