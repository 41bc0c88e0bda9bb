#include "platform/desktop/DisplayConnection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

// Qt's X11 platform reads the connection on a thread of its own and, on the main thread, ends the process
// with exit() when it finds the connection broken. The watch's notifier was made on the main thread
// before that dispatch, so where both are ready in one pass of the event loop the watch comes first.
ConnectionWatch *watchDisplayConnection(QObject *parent) {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    return new ConnectionWatch(
        xcb_get_file_descriptor(connection),
        [connection] { return xcb_connection_has_error(connection) != 0; }, parent);
}
