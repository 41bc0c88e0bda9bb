/*
 * Each screen signal places the window at once and starts a wait; the event filter restarts that
 * wait when the window turns up elsewhere, and its end places the window once more.
 */
#include "platform/desktop/ScreenChangePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

ScreenChangePlacement::ScreenChangePlacement(QWidget *window, std::function<void()> place)
    : QObject(window)
    , m_window(window)
    , m_place(std::move(place)) {
    // Single shot, so the timer is already inactive when it calls placeNow() and the move made
    // there cannot start another wait.
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleTime);
    connect(&m_settle, &QTimer::timeout, this, &ScreenChangePlacement::placeNow);

    followPrimaryScreen(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        followPrimaryScreen(screen);
        screensChanged();
    });
    m_window->installEventFilter(this);
}

void ScreenChangePlacement::followPrimaryScreen(QScreen *screen) {
    // Lets go of the former primary screen, whose geometry changes would otherwise still run the
    // placement.
    disconnect(m_geometryConnection);
    if (screen)
        m_geometryConnection =
            connect(screen, &QScreen::geometryChanged, this, &ScreenChangePlacement::screensChanged);
}

void ScreenChangePlacement::screensChanged() {
    placeNow();
    m_settle.start();
}

void ScreenChangePlacement::placeNow() {
    m_place();
    // Read back after placing, as the filter compares later moves with this position.
    m_placedAt = m_window->pos();
}

bool ScreenChangePlacement::eventFilter(QObject *watched, QEvent *event) {
    // A window manager that moves the window while the change settles has its move undone once it is
    // done moving.
    if (watched == m_window && event->type() == QEvent::Move && m_settle.isActive() &&
        m_window->pos() != m_placedAt)
        m_settle.start();
    return QObject::eventFilter(watched, event);
}
