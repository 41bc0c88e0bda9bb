#include "platform/desktop/WindowActivation.h"
#include "platform/desktop/WindowActivationBackend.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

// The freedesktop start-up notification protocol: a launcher gives the program it starts an id (in
// DESKTOP_STARTUP_ID), whose "_TIME<n>" ending carries the X server time of the user's action; the
// program names it on the window it maps for that start and, once mapped, sends "remove" for it. The
// window manager grants the focus by that time, and the launcher stops its busy cursor.

namespace {

xcb_connection_t *x11Connection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The user's action time the id carries, 0 when it carries none.
std::uint32_t actionTime(const QByteArray &startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const qulonglong time = startupId.mid(at + 5).toULongLong(&ok);
    return ok && time <= 0xFFFFFFFFu ? std::uint32_t(time) : 0;
}

// A value of a start-up message, quoted where it has to be.
QByteArray messageValue(const QByteArray &value) {
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A start-up message goes to the root window in pieces of 20 bytes, the first of one type and the rest of
// another, the last holding the terminating NUL.
void sendStartupMessage(xcb_connection_t *c, xcb_window_t root, xcb_window_t from,
                        const QByteArray &message) {
    const xcb_atom_t begin = internAtom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(c, "_NET_STARTUP_INFO");
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = sent == 0 ? begin : more;
        const qsizetype piece = std::min<qsizetype>(20, length - sent);
        std::memcpy(event.data.data8, message.constData() + sent, size_t(piece)); // the NUL included
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
}

// Asks the window manager for the focus as an application acting on the user's action at that time.
void requestActivation(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, std::uint32_t time) {
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = internAtom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

// The X server's present time, 0 where it cannot be had within a moment. The server stamps a change of a
// property of a window of ours with it; the change is made on a connection of its own, since Qt's thread
// reads every event of Qt's connection.
std::uint32_t serverTime() {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    std::uint32_t time = 0;
    if (xcb_connection_has_error(c) == 0) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t window = xcb_generate_id(c);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(c);
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
        while (time == 0 && xcb_connection_has_error(c) == 0) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                    time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
                std::free(event);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (time != 0 || left.count() <= 0)
                break;
            pollfd ready = {xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&ready, 1, int(left.count()));
        }
    }
    xcb_disconnect(c);
    return time;
}

// Runs a step once the window is on screen: a window just shown from the tray is mapped by the window
// manager a little later, and asking for the focus of an unmapped window is refused.
class WhenExposed : public QObject {
public:
    WhenExposed(QWindow *window, std::function<void()> step)
        : QObject(window)
        , m_step(std::move(step)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            m_step();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void prepareActivation(QWidget *window, const QByteArray &startupId) {
    xcb_connection_t *c = x11Connection();
    if (!c || !window || startupId.isEmpty())
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, internAtom(c, "_NET_STARTUP_ID"),
                        internAtom(c, "UTF8_STRING"), 8, std::uint32_t(startupId.size()),
                        startupId.constData());
    xcb_flush(c);
}

void completeStartup(QWidget *window, const QByteArray &startupId) {
    xcb_connection_t *c = x11Connection();
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!c || !handle)
        return;
    auto step = [c, handle = QPointer<QWindow>(handle), startupId] {
        if (!handle)
            return;
        const auto id = xcb_window_t(handle->winId());
        const xcb_window_t root = rootOf(c, id);
        if (root == XCB_WINDOW_NONE)
            return;
        if (const std::uint32_t time = actionTime(startupId))
            requestActivation(c, root, id, time);
        sendStartupMessage(c, root, id, "remove: ID=" + messageValue(startupId));
        // The window manager has read it when it mapped the window; left in place, it would lend this
        // start's time to every later showing.
        xcb_delete_property(c, id, internAtom(c, "_NET_STARTUP_ID"));
        xcb_flush(c);
    };
    if (handle->isExposed())
        step();
    else
        new WhenExposed(handle, std::move(step));
}

void activateAtServerTime(QWidget *window) {
    xcb_connection_t *c = x11Connection();
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!c || !handle || !window->isVisible())
        return;
    auto step = [c, handle = QPointer<QWindow>(handle)] {
        if (!handle)
            return;
        const auto id = xcb_window_t(handle->winId());
        const xcb_window_t root = rootOf(c, id);
        const std::uint32_t time = serverTime();
        if (root == XCB_WINDOW_NONE || time == 0)
            return;
        requestActivation(c, root, id, time);
        xcb_flush(c);
    };
    // A minimised window stays mapped on some desktops and comes back by this request alone; a window
    // shown from the tray is mapped a little later, and asks again once it is.
    step();
    if (!handle->isExposed())
        new WhenExposed(handle, std::move(step));
}
