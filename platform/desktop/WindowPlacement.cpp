#include "platform/desktop/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr char PlacedProperty[] = "blotwickPlaced";
}

void showDialogWindow(QWidget *window) {
    if (!window->property(PlacedProperty).toBool()) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->geometry().center());
            window->move(frame.topLeft());
        }
        window->setProperty(PlacedProperty, true);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
