#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <chrono>
#include <functional>

class QScreen;
class QWidget;

// Places a window again whenever the screens change under it: when the primary screen's geometry
// changes (a new resolution, docking) or another screen becomes the primary one. The window may be
// shown or hidden.
//
// A window manager may move a shown window itself in answer to the same change (pulling it onto a
// screen that shrank), and does so in its own time, before or after the change reaches this program.
// So the placement runs at once and then once more when the change has settled: when nobody else has
// moved the window for `SettleTime`. Nothing but a change of the screens runs it.
class ScreenChangePlacement : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds SettleTime{500};

    // place: puts the window where it belongs on the current primary screen.
    ScreenChangePlacement(QWidget *window, std::function<void()> place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followPrimaryScreen(QScreen *screen);
    void screensChanged();
    void placeNow();

    QWidget *m_window;
    std::function<void()> m_place;
    QMetaObject::Connection m_geometryConnection;
    // Runs while the change settles; another move of the window starts it again.
    QTimer m_settle;
    // Where the last placement put the window: a move elsewhere is someone else's.
    QPoint m_placedAt;
};
