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
    // A window that is open already is only brought forward: Qt 6.8 sends a dialog that is shown again
    // while visible a new show event (Qt 6.4 did not), and the delete confirmation would move the focus
    // back to "No".
    if (!window->isVisible())
        window->show();
    window->raise();
    window->activateWindow();
}
