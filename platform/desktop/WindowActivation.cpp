/*
 * Raises and activates a visible window before the backend completes its start.
 */
#include "platform/desktop/WindowActivation.h"

#include "platform/desktop/WindowActivationBackend.h"

#include <QByteArray>
#include <QWidget>

void bringForward(QWidget *window, const QByteArray &startupId) {
    // A null or hidden window returns here, its startupId unused.
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
    if (!startupId.isEmpty())
        completeStartup(window, startupId);
}
