// Times what the start and hotkey benchmarks measure from X events as they arrive, never by polling.
//
//   xwatch start SIZE TIMEOUT PROGRAM ARGS...
//       Starts PROGRAM and prints "<pid> <ms>": the time from the moment right before its execve to the
//       MapNotify of its first top-level window of SIZE. Then stays the program's parent, quietly, until
//       the program ends, and exits with its status.
//   xwatch keys SIZE COUNT TIMEOUT
//       Prints "ready" once listening, then for each of COUNT MapNotify/UnmapNotify of a top-level window
//       of SIZE a line "map <ms>" or "unmap <ms>": the time since the last key press (an XI2 raw event,
//       which reaches us whoever holds a grab on the key).
//   xwatch owner SELECTION
//       Succeeds when the selection (such as _NET_SYSTEM_TRAY_S0) has an owner.
//
// SIZE is WxH, or "any" for any ordinary top-level window of at least 64 x 64 pixels. Both times are
// taken from CLOCK_MONOTONIC on this machine: the exec moment in the child right before execve, the
// event moments when this client reads them, a few microseconds after the server sent them. X event
// times cannot be used for that: MapNotify carries none.
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

[[noreturn]] void die(const char *what) {
    std::fprintf(stderr, "xwatch: %s\n", what);
    std::exit(2);
}

struct SizeFilter {
    bool any = true;
    int width = 0;
    int height = 0;

    bool matches(int w, int h, bool overrideRedirect) const {
        if (overrideRedirect)
            return false;
        return any ? (w >= 64 && h >= 64) : (w == width && h == height);
    }
};

SizeFilter parseSize(const char *text) {
    SizeFilter filter;
    if (std::strcmp(text, "any") == 0)
        return filter;
    if (std::sscanf(text, "%dx%d", &filter.width, &filter.height) != 2)
        die("SIZE is WxH or any");
    filter.any = false;
    return filter;
}

struct Geometry {
    int width = 0;
    int height = 0;
    bool overrideRedirect = false;
};

class Watcher {
public:
    explicit Watcher(bool rawKeys) {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            die("cannot connect to the X display");
        // Our children must not inherit the connection.
        fcntl(xcb_get_file_descriptor(m_conn), F_SETFD, FD_CLOEXEC);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        if (rawKeys)
            selectRawKeys();
        // A round trip: once answered, every selection above is in force.
        free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    }

    ~Watcher() { xcb_disconnect(m_conn); }

    // Waits for the next event until the deadline; sets `at` to the moment it was read.
    xcb_generic_event_t *next(int64_t deadlineNs, int64_t &at) {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
                at = nowNs();
                return event;
            }
            if (xcb_connection_has_error(m_conn))
                die("the X connection broke");
            const int64_t left = deadlineNs - nowNs();
            if (left <= 0)
                return nullptr;
            pollfd pfd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            poll(&pfd, 1, int(left / 1000000) + 1);
        }
    }

    // Remembers sizes of top-level windows as the server announces them; true for a Map/Unmap of a
    // top-level window that passes the filter.
    bool isWatchedMapChange(const xcb_generic_event_t *event, const SizeFilter &filter) {
        if (event->response_type & 0x80)
            return false; // sent by a client, not a change the server made
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            auto *e = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (e->parent == m_root)
                m_windows[e->window] = {e->width, e->height, bool(e->override_redirect)};
            return false;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (e->event == m_root)
                m_windows[e->window] = {e->width, e->height, bool(e->override_redirect)};
            return false;
        }
        case XCB_DESTROY_NOTIFY:
            m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            return false;
        case XCB_MAP_NOTIFY: {
            auto *e = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (e->event != m_root)
                return false;
            const Geometry g = geometry(e->window);
            return filter.matches(g.width, g.height, e->override_redirect);
        }
        case XCB_UNMAP_NOTIFY: {
            auto *e = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
            if (e->event != m_root)
                return false;
            const Geometry g = geometry(e->window);
            return filter.matches(g.width, g.height, g.overrideRedirect);
        }
        default:
            return false;
        }
    }

    bool isRawKeyPress(const xcb_generic_event_t *event) const {
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
            return false;
        auto *e = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        return e->extension == m_xiOpcode && e->event_type == XCB_INPUT_RAW_KEY_PRESS;
    }

private:
    void selectRawKeys() {
        const xcb_query_extension_reply_t *xi = xcb_get_extension_data(m_conn, &xcb_input_id);
        if (!xi || !xi->present)
            die("the X server has no XInput extension");
        m_xiOpcode = xi->major_opcode;
        // Raw events reach the root window whoever grabs the key from XI 2.1 on.
        auto *version =
            xcb_input_xi_query_version_reply(m_conn, xcb_input_xi_query_version(m_conn, 2, 2), nullptr);
        if (!version ||
            (version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1)))
            die("the X server has no XInput 2.1");
        free(version);
        struct {
            xcb_input_event_mask_t head;
            uint32_t bits;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS};
        xcb_input_xi_select_events(m_conn, m_root, 1, &mask.head);
    }

    // Known from the announcements, else asked for (after the event's moment is taken).
    Geometry geometry(xcb_window_t window) {
        const auto known = m_windows.find(window);
        if (known != m_windows.end())
            return known->second;
        Geometry g;
        if (auto *reply = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr)) {
            g.width = reply->width;
            g.height = reply->height;
            free(reply);
        }
        auto *attributes =
            xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, window), nullptr);
        if (attributes) {
            g.overrideRedirect = attributes->override_redirect;
            free(attributes);
        }
        m_windows[window] = g;
        return g;
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_xiOpcode = 0;
    std::map<xcb_window_t, Geometry> m_windows;
};

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&free)>;

int startMode(const SizeFilter &filter, double timeoutS, char **command) {
    auto watcher = std::make_unique<Watcher>(false);

    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        die("pipe2 failed");
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        close(channel[0]);
        const int64_t execAt = nowNs();
        [[maybe_unused]] ssize_t n = write(channel[1], &execAt, sizeof execAt);
        execv(command[0], command);
        const int error = errno;
        n = write(channel[1], &error, sizeof error);
        _exit(127);
    }
    close(channel[1]);
    int64_t execAt = 0;
    int error = 0;
    if (read(channel[0], &execAt, sizeof execAt) != sizeof execAt)
        die("the child died before exec");
    if (read(channel[0], &error, sizeof error) == sizeof error) {
        std::fprintf(stderr, "xwatch: cannot run %s: %s\n", command[0], std::strerror(error));
        return 2;
    }
    close(channel[0]);

    const int64_t deadline = execAt + int64_t(timeoutS * 1e9);
    int64_t at = 0;
    bool mapped = false;
    while (Event event{watcher->next(deadline, at), &free}) {
        if (watcher->isWatchedMapChange(event.get(), filter) &&
            (event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            mapped = true;
            break;
        }
    }
    if (mapped)
        std::printf("%d %.3f\n", int(pid), double(at - execAt) / 1e6);
    else
        std::printf("%d timeout\n", int(pid));
    std::fflush(stdout);
    watcher.reset(); // from here on this process is silent: no X traffic, no wakeups

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

int keysMode(const SizeFilter &filter, int count, double timeoutS) {
    Watcher watcher(true);
    std::printf("ready\n");
    std::fflush(stdout);
    const int64_t deadline = nowNs() + int64_t(timeoutS * 1e9);
    int64_t at = 0;
    int64_t lastKey = -1;
    int reported = 0;
    while (reported < count) {
        Event event{watcher.next(deadline, at), &free};
        if (!event) {
            std::printf("timeout\n");
            return 1;
        }
        if (watcher.isRawKeyPress(event.get())) {
            lastKey = at;
        } else if (watcher.isWatchedMapChange(event.get(), filter) && lastKey >= 0) {
            const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::printf("%s %.3f\n", map ? "map" : "unmap", double(at - lastKey) / 1e6);
            std::fflush(stdout);
            lastKey = -1;
            ++reported;
        }
    }
    return 0;
}

int ownerMode(const char *selection) {
    xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn))
        die("cannot connect to the X display");
    xcb_window_t owner = XCB_NONE;
    auto *atom = xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 1, uint16_t(std::strlen(selection)), selection), nullptr);
    if (atom && atom->atom != XCB_NONE) {
        if (auto *reply =
                xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atom->atom), nullptr)) {
            owner = reply->owner;
            free(reply);
        }
    }
    free(atom);
    xcb_disconnect(conn);
    return owner != XCB_NONE ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc >= 5 && std::strcmp(argv[1], "start") == 0)
        return startMode(parseSize(argv[2]), std::atof(argv[3]), argv + 4);
    if (argc == 5 && std::strcmp(argv[1], "keys") == 0)
        return keysMode(parseSize(argv[2]), std::atoi(argv[3]), std::atof(argv[4]));
    if (argc == 3 && std::strcmp(argv[1], "owner") == 0)
        return ownerMode(argv[2]);
    std::fprintf(stderr, "usage: xwatch start SIZE TIMEOUT PROGRAM ARGS...\n"
                         "       xwatch keys SIZE COUNT TIMEOUT\n"
                         "       xwatch owner SELECTION\n");
    return 2;
}
