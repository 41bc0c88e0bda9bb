// A small X11 probe for the desktop tests: what shell tools cannot ask the X server.
//   xprobe owner SELECTION        prints the selection's owner window (0 when none); exit 1 when none
//   xprobe grab KEYSYM MODS...    holds a passive grab on the root window (as another program would)
//                                 until stdin closes; prints "grabbed" or "refused"
//   xprobe wmstate WINDOW         prints the window's _NET_WM_STATE atoms, one a line
//   xprobe activate WINDOW TIME   asks the window manager to activate the window, as a program asks
//                                 for its own window (_NET_ACTIVE_WINDOW, source 1) at that X time
//   xprobe time now               prints the X server's time (as a launcher puts it in a start-up id)
//   xprobe startupinfo SECONDS    prints "listening", then each start-up notification message sent to
//                                 the root window, one a line, for SECONDS
//   xprobe grabs now              prints whether another client holds the pointer or the keyboard
//                                 grabbed ("pointer: free|grabbed|frozen", the same for the keyboard)
//   xprobe mapping SECONDS        prints "listening", then "map WINDOW" or "unmap WINDOW" (in decimal) as
//                                 each top-level window is shown or hidden, for SECONDS: a window
//                                 unmapped now may never have been shown yet
//   xprobe setproperty PROPERTY   prints "listening", then each value that any client sets the text
//                                 property PROPERTY to, as "WINDOW \"VALUE\"" (the window in decimal),
//                                 one a line, until it is ended. It sees the requests themselves (the
//                                 RECORD extension), so a value set and removed at once is seen too.
#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::string atomName(xcb_connection_t *c, xcb_atom_t a) {
    xcb_get_atom_name_reply_t *r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    std::string name = r ? std::string(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r)) : "";
    free(r);
    return name;
}

uint16_t modifierMask(const char *name) {
    const std::string n(name);
    if (n == "shift")
        return XCB_MOD_MASK_SHIFT;
    if (n == "ctrl")
        return XCB_MOD_MASK_CONTROL;
    if (n == "alt")
        return XCB_MOD_MASK_1;
    if (n == "mod2")
        return XCB_MOD_MASK_2;
    if (n == "lock")
        return XCB_MOD_MASK_LOCK;
    if (n == "super")
        return XCB_MOD_MASK_4;
    return 0;
}

uint32_t word(const uint8_t *p) {
    uint32_t w;
    memcpy(&w, p, sizeof w);
    return w;
}

// Records the ChangeProperty requests of all clients through a second connection (the recorded data
// comes as a stream of replies there) and prints those that set the property.
// Hands each event that arrives within `seconds` to `handle`, which keeps nothing of it. 0 at the
// end of the time, 1 when the connection breaks.
template <typename Handle> int forEventsFor(xcb_connection_t *c, int seconds, Handle handle) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                return 1;
            pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        handle(e);
        free(e);
    }
    return 0;
}

int recordSetProperty(xcb_connection_t *c, xcb_atom_t property) {
    xcb_connection_t *data = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(data)) {
        xcb_disconnect(data);
        fprintf(stderr, "xprobe: cannot open display\n");
        return 2;
    }
    struct Disconnect {
        xcb_connection_t *c;
        ~Disconnect() { xcb_disconnect(c); }
    } disconnect{data};
    const xcb_record_context_t context = xcb_generate_id(c);
    xcb_record_range_t range = {};
    range.core_requests.first = XCB_CHANGE_PROPERTY;
    range.core_requests.last = XCB_CHANGE_PROPERTY;
    const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
    if (xcb_generic_error_t *e =
            xcb_request_check(c, xcb_record_create_context_checked(c, context, 0, 1, 1, &clients, &range))) {
        free(e);
        fprintf(stderr, "xprobe: the X server does not record requests\n");
        return 2;
    }
    const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(data, context);
    while (xcb_record_enable_context_reply_t *r = xcb_record_enable_context_reply(data, cookie, nullptr)) {
        if (r->category == 4) { // start of data: recording from here on
            printf("listening\n");
        } else if (r->category == 1 && !r->client_swapped) { // whole requests of a client of our byte order
            const uint8_t *p = xcb_record_enable_context_data(r);
            const uint8_t *end = p + xcb_record_enable_context_data_length(r);
            while (end - p >= 24) {
                const size_t length = size_t(p[2] | p[3] << 8) * 4;
                if (length < 24 || length > size_t(end - p))
                    break;
                const uint32_t bytes = word(p + 20) * (p[16] / 8);
                if (p[0] == XCB_CHANGE_PROPERTY && word(p + 8) == property && p[16] == 8 &&
                    24 + bytes <= length)
                    printf("%u \"%.*s\"\n", word(p + 4), int(bytes), reinterpret_cast<const char *>(p + 24));
                p += length;
            }
        }
        fflush(stdout);
        free(r);
    }
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr,
                "usage: xprobe owner SELECTION | grab KEYSYM [MODS...] | wmstate WINDOW | "
                "activate WINDOW TIME | time now | startupinfo SECONDS | grabs now | mapping SECONDS | "
                "setproperty PROPERTY\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "xprobe: cannot open display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    xcb_window_t root = it.data->root;
    // Disconnected on every way out: the sanitizer pass would count the connection as a leak and fail
    // the probe.
    struct Disconnect {
        xcb_connection_t *c;
        ~Disconnect() { xcb_disconnect(c); }
    } disconnect{c};

    const std::string command = argv[1];
    if (command == "owner") {
        xcb_get_selection_owner_reply_t *r =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, argv[2])), nullptr);
        const xcb_window_t owner = r ? r->owner : 0;
        free(r);
        printf("%u\n", owner);
        return owner ? 0 : 1;
    }
    if (command == "grab") {
        const unsigned long keysym = strtoul(argv[2], nullptr, 0);
        uint16_t mods = 0;
        for (int i = 3; i < argc; ++i)
            mods |= modifierMask(argv[i]);
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, xcb_keysym_t(keysym));
        bool ok = codes && codes[0] != XCB_NO_SYMBOL;
        for (int i = 0; ok && codes[i] != XCB_NO_SYMBOL; ++i) {
            xcb_generic_error_t *e =
                xcb_request_check(c, xcb_grab_key_checked(c, 1, root, mods, codes[i], XCB_GRAB_MODE_ASYNC,
                                                          XCB_GRAB_MODE_ASYNC));
            if (e) {
                ok = false;
                free(e);
            }
        }
        free(codes);
        printf(ok ? "grabbed\n" : "refused\n");
        fflush(stdout);
        char buffer[64];
        while (read(0, buffer, sizeof buffer) > 0) {
        }
        xcb_key_symbols_free(symbols);
        return ok ? 0 : 1;
    }
    if (command == "wmstate") {
        const xcb_window_t window = xcb_window_t(strtoul(argv[2], nullptr, 0));
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
        if (r) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
            const int n = xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < n; ++i)
                printf("%s\n", atomName(c, atoms[i]).c_str());
            free(r);
        }
        return 0;
    }
    if (command == "activate" && argc > 3) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(strtoul(argv[2], nullptr, 0));
        event.type = atom(c, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 1; // a normal program, not a pager
        event.data.data32[1] = uint32_t(strtoul(argv[3], nullptr, 0));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // sent before we leave
        return 0;
    }
    if (command == "time") {
        // The server stamps the change of a property of our own window with its current time.
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, "t");
        xcb_flush(c);
        while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
            if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
                printf("%u\n", reinterpret_cast<xcb_property_notify_event_t *>(e)->time);
                free(e);
                return 0;
            }
            free(e);
        }
        return 1;
    }
    if (command == "startupinfo") {
        const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the selection is in place
        printf("listening\n");
        fflush(stdout);
        // Messages come in pieces of 20 bytes per sending window until the piece with the NUL.
        std::map<xcb_window_t, std::string> partial;
        return forEventsFor(c, atoi(argv[2]), [&](xcb_generic_event_t *e) {
            if ((e->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
                return;
            const auto *m = reinterpret_cast<xcb_client_message_event_t *>(e);
            if (m->format != 8 || (m->type != begin && m->type != more))
                return;
            std::string &text = partial[m->window];
            if (m->type == begin)
                text.clear();
            const char *data = reinterpret_cast<const char *>(m->data.data8);
            const size_t n = strnlen(data, 20);
            text.append(data, n);
            if (n < 20) {
                printf("%s\n", text.c_str());
                fflush(stdout);
                partial.erase(m->window);
            }
        });
    }
    if (command == "grabs") {
        // A grab of our own succeeds only where no other client holds one; it is let go at once.
        const auto state = [](uint8_t status) {
            return status == XCB_GRAB_STATUS_SUCCESS  ? "free"
                   : status == XCB_GRAB_STATUS_FROZEN ? "frozen"
                                                      : "grabbed";
        };
        xcb_grab_pointer_reply_t *p =
            xcb_grab_pointer_reply(c,
                                   xcb_grab_pointer(c, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                    XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                                   nullptr);
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_grab_keyboard_reply_t *k = xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        printf("pointer: %s, keyboard: %s\n", p ? state(p->status) : "?", k ? state(k->status) : "?");
        free(p);
        free(k);
        return 0;
    }
    if (command == "mapping") {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the selection is in place
        printf("listening\n");
        fflush(stdout);
        return forEventsFor(c, atoi(argv[2]), [](xcb_generic_event_t *e) {
            const uint8_t type = e->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY)
                printf("map %u\n", reinterpret_cast<xcb_map_notify_event_t *>(e)->window);
            else if (type == XCB_UNMAP_NOTIFY)
                printf("unmap %u\n", reinterpret_cast<xcb_unmap_notify_event_t *>(e)->window);
            fflush(stdout);
        });
    }
    if (command == "setproperty")
        return recordSetProperty(c, atom(c, argv[2]));
    fprintf(stderr, "xprobe: unknown command %s\n", argv[1]);
    return 2;
}
