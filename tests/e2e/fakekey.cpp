// Presses real keys in KWin's Wayland session through its fake-input protocol (org_kde_kwin_fake_input),
// which reaches KWin's global shortcuts as a keyboard does; XTEST into XWayland never does. KWin lets any
// client use it when it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
//
//   fakekey KEYCODE...   presses the evdev key codes in order, then releases them in reverse order
//                        (29 left Ctrl, 56 left Alt, 35 H, 49 N)

#include "fake-input-client-protocol.h"
// The protocol's interface tables, generated C, with C linkage (its visibility attribute means nothing
// to a C++ compiler here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
extern "C" {
#include "fake-input-protocol.c"
}
#pragma GCC diagnostic pop

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

org_kde_kwin_fake_input *fake_input = nullptr;

void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
            uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

const wl_registry_listener listener = {global, global_remove};

void pause_ms(long ms) {
    struct timespec wait = {0, ms * 1000000L};
    nanosleep(&wait, nullptr);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: fakekey KEYCODE...\n");
        return 2;
    }
    struct wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        fprintf(stderr, "fakekey: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, nullptr);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "fakekey: the compositor offers no org_kde_kwin_fake_input of version 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "blotwick tests", "presses the hotkeys");
    for (int i = 1; i < argc; ++i) {
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)strtoul(argv[i], nullptr, 10), 1);
        wl_display_flush(display);
        pause_ms(20);
    }
    for (int i = argc - 1; i >= 1; --i) {
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)strtoul(argv[i], nullptr, 10), 0);
        wl_display_flush(display);
        pause_ms(20);
    }
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
