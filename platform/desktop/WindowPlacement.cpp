#include "platform/desktop/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr char PlacedProperty[] = "blotwickPlaced";
}

Qt::WindowFlags dialogWindowFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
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
