#include "platform/core/VirtualKeyKeysyms.h"
#include "platform/desktop/GlobalHotKeyBackend.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#define XK_MISCELLANY
#include <X11/keysymdef.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t *symbols) const { xcb_key_symbols_free(symbols); }
};

// The X event codes of the XKB extension's keyboard changes (its events carry their kind in byte 1).
constexpr std::uint8_t XkbNewKeyboardNotify = 0;
constexpr std::uint8_t XkbMapNotify = 1;

// Modifier bits that only show the state of the keyboard or the pointer buttons; a grab has to ignore
// them. The lock bits are grabbed explicitly; the group and button bits sit above the low byte.
constexpr std::uint16_t ModifierBits = 0xFF;

xcb_connection_t *guiConnection() {
    // Offscreen and other platforms still answer with an X11 interface whose connection is null.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The keyboard as the server maps it now: which keycodes produce which keysyms, and which modifier
// bits NumLock, ScrollLock and Alt sit on (by custom NumLock on Mod2, Alt on Mod1 and ScrollLock on
// none, but some layouts and xmodmap set-ups put ScrollLock on a free modifier).
class KeyboardMap {
public:
    explicit KeyboardMap(xcb_connection_t *connection)
        : m_symbols(xcb_key_symbols_alloc(connection)) {
        const XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
            xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
        if (!mapping)
            return;
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        const int perModifier = mapping->keycodes_per_modifier;
        const std::vector<xcb_keycode_t> numLock = keycodes(XK_Num_Lock);
        const std::vector<xcb_keycode_t> scrollLock = keycodes(XK_Scroll_Lock);
        const std::vector<xcb_keycode_t> alt = keycodes(XK_Alt_L);
        std::uint16_t numLockBit = 0;
        std::uint16_t scrollLockBit = 0;
        std::uint16_t altBit = 0;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = codes[modifier * perModifier + i];
                if (code == 0)
                    continue;
                const auto bit = std::uint16_t(1u << modifier);
                if (!numLockBit && std::ranges::find(numLock, code) != numLock.end())
                    numLockBit = bit;
                if (!scrollLockBit && std::ranges::find(scrollLock, code) != scrollLock.end())
                    scrollLockBit = bit;
                if (!altBit && std::ranges::find(alt, code) != alt.end())
                    altBit = bit;
            }
        }
        if (altBit)
            m_alt = altBit;
        // A lock that shares its bit with a modifier of the combinations is no lock state to ignore.
        const std::uint16_t combinationBits = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_alt;
        for (const std::uint16_t bit : {numLockBit, scrollLockBit}) {
            if (bit && !(bit & combinationBits) && std::ranges::find(m_locks, bit) == m_locks.end())
                m_locks.push_back(bit);
        }
    }

    // Every keycode that produces the keysym, at any shift level or group.
    std::vector<xcb_keycode_t> keycodes(xcb_keysym_t keysym) const {
        std::vector<xcb_keycode_t> found;
        if (!m_symbols || keysym == 0)
            return found;
        const XcbReply<xcb_keycode_t> list(xcb_key_symbols_get_keycode(m_symbols.get(), keysym));
        for (const xcb_keycode_t *code = list.get(); code && *code != XCB_NO_SYMBOL; ++code) {
            if (std::ranges::find(found, *code) == found.end())
                found.push_back(*code);
        }
        return found;
    }

    // The modifier bits of the lock keys (CapsLock, and NumLock and ScrollLock where the keymap has
    // them on a modifier): their state must not change what a combination does.
    std::uint16_t lockBits() const {
        std::uint16_t bits = 0;
        for (const std::uint16_t bit : m_locks)
            bits |= bit;
        return bits;
    }

    std::uint16_t xModifiers(TShortCut modifiers) const {
        std::uint16_t mask = 0;
        if (modifiers & shortcut::Shift)
            mask |= XCB_MOD_MASK_SHIFT;
        if (modifiers & shortcut::Ctrl)
            mask |= XCB_MOD_MASK_CONTROL;
        if (modifiers & shortcut::Alt)
            mask |= m_alt;
        return mask;
    }

    // The lock states a combination must work in: every combination of the lock keys on or off (none,
    // CapsLock, NumLock, both, then the same again with ScrollLock).
    std::vector<std::uint16_t> lockVariants() const {
        std::vector<std::uint16_t> variants;
        for (unsigned subset = 0; subset < (1u << m_locks.size()); ++subset) {
            std::uint16_t mask = 0;
            for (std::size_t i = 0; i < m_locks.size(); ++i) {
                if (subset & (1u << i))
                    mask |= m_locks[i];
            }
            variants.push_back(mask);
        }
        return variants;
    }

private:
    std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter> m_symbols;
    std::vector<std::uint16_t> m_locks{XCB_MOD_MASK_LOCK}; // CapsLock, then NumLock, then ScrollLock
    std::uint16_t m_alt = XCB_MOD_MASK_1;
};

// Hotkeys as passive key grabs on the root window. The server tells another client's grab apart
// (BadAccess), but lets this connection grab over its own grabs, so combinations held by this
// process are refused here.
class X11Backend final : public hotkey::ImmediateBackend, public QAbstractNativeEventFilter {
public:
    X11Backend()
        : m_connection(guiConnection()) {
        if (!m_connection)
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_map = std::make_unique<KeyboardMap>(m_connection);
        static const char xkbName[] = "XKEYBOARD";
        const XcbReply<xcb_query_extension_reply_t> xkb(xcb_query_extension_reply(
            m_connection, xcb_query_extension(m_connection, std::strlen(xkbName), xkbName), nullptr));
        if (xkb && xkb->present)
            m_xkbEvent = xkb->first_event;
        qGuiApp->installNativeEventFilter(this);
    }

    ~X11Backend() override {
        // Once the application has gone, so has its connection, and the server has dropped the grabs.
        if (!m_connection || guiConnection() != m_connection)
            return;
        for (auto &[id, entry] : m_entries)
            ungrab(entry);
        xcb_flush(m_connection);
    }

    int registerHotKey(const hotkey::Request &request, Handler onPressed) override {
        if (!m_connection)
            return -1;
        Entry entry;
        entry.keysym = keysym::forVirtualKey(request.virtualKey);
        entry.modifiers = request.modifiers;
        entry.handler = std::move(onPressed);
        if (entry.keysym == 0)
            return -1;
        const std::vector<xcb_keycode_t> keycodes = m_map->keycodes(entry.keysym);
        const std::uint16_t mask = m_map->xModifiers(entry.modifiers);
        if (keycodes.empty() || heldHere(keycodes, mask))
            return -1;
        if (!grab(entry, keycodes, mask, /*allOrNothing=*/true))
            return -1;
        const int id = m_nextId++;
        m_entries.emplace(id, std::move(entry));
        return id;
    }

    void unregisterHotKey(int id) override {
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            return;
        ungrab(it->second);
        xcb_flush(m_connection);
        m_entries.erase(it);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const std::uint8_t type = event->response_type & 0x7F;
        switch (type) {
        case XCB_KEY_PRESS:
            return keyPressed(*reinterpret_cast<const xcb_key_press_event_t *>(event));
        case XCB_KEY_RELEASE:
            return keyReleased(*reinterpret_cast<const xcb_key_release_event_t *>(event));
        case XCB_MAPPING_NOTIFY: {
            const auto *mapping = reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
            if (mapping->request != XCB_MAPPING_POINTER)
                keyboardMapChanged();
            return false; // Qt follows the map change too
        }
        default:
            // XKB reports layout switches and map changes in its own events, and may send no core
            // MappingNotify to a client that uses XKB, as Qt does.
            if (m_xkbEvent && type == m_xkbEvent) {
                const std::uint8_t xkbType = reinterpret_cast<const std::uint8_t *>(event)[1];
                if (xkbType == XkbNewKeyboardNotify || xkbType == XkbMapNotify)
                    keyboardMapChanged();
            }
            return false;
        }
    }

private:
    struct Entry {
        xcb_keysym_t keysym = 0;
        TShortCut modifiers = 0;
        Handler handler;
        std::uint16_t mask = 0; // the X modifier bits the grabs hold, lock bits aside
        std::vector<xcb_keycode_t> keycodes;
        std::vector<std::pair<xcb_keycode_t, std::uint16_t>> grabs;
        bool down = false; // pressed and not yet released
    };

    bool heldHere(const std::vector<xcb_keycode_t> &keycodes, std::uint16_t mask) const {
        return std::ranges::any_of(m_entries, [&](const auto &item) {
            const Entry &other = item.second;
            return other.mask == mask &&
                   std::ranges::find_first_of(other.keycodes, keycodes) != other.keycodes.end();
        });
    }

    // Grabs every keycode in every lock state. With allOrNothing a refused grab undoes the others and
    // fails; otherwise the entry keeps what the server granted.
    bool grab(Entry &entry, const std::vector<xcb_keycode_t> &keycodes, std::uint16_t mask,
              bool allOrNothing) {
        std::vector<std::pair<std::pair<xcb_keycode_t, std::uint16_t>, xcb_void_cookie_t>> requests;
        for (const xcb_keycode_t code : keycodes) {
            for (const std::uint16_t lock : m_map->lockVariants()) {
                const std::uint16_t modifiers = mask | lock;
                requests.push_back({{code, modifiers},
                                    xcb_grab_key_checked(m_connection, 1, m_root, modifiers, code,
                                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
            }
        }
        bool refused = false;
        std::vector<std::pair<xcb_keycode_t, std::uint16_t>> granted;
        for (const auto &[grab, cookie] : requests) {
            const XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
            if (error)
                refused = true;
            else
                granted.push_back(grab);
        }
        entry.mask = mask;
        entry.keycodes = keycodes;
        entry.grabs = std::move(granted);
        entry.down = false;
        if (refused && allOrNothing) {
            ungrab(entry);
            xcb_flush(m_connection);
            return false;
        }
        return true;
    }

    void ungrab(Entry &entry) {
        for (const auto &[code, modifiers] : entry.grabs)
            xcb_ungrab_key(m_connection, code, m_root, modifiers);
        entry.grabs.clear();
    }

    Entry *entryFor(xcb_keycode_t code, std::uint16_t state) {
        const std::uint16_t held = state & ModifierBits & ~m_map->lockBits();
        for (auto &[id, entry] : m_entries) {
            if (entry.mask == held && std::ranges::find(entry.keycodes, code) != entry.keycodes.end())
                return &entry;
        }
        return nullptr;
    }

    bool keyPressed(const xcb_key_press_event_t &event) {
        Entry *entry = entryFor(event.detail, event.state);
        if (!entry)
            return false;
        // Auto-repeat: with detectable auto-repeat the server sends presses without releases; without
        // it, each repeated press comes with a release of the same timestamp just before it.
        const bool repeated =
            entry->down || (m_lastRelease.first == event.detail && m_lastRelease.second == event.time);
        entry->down = true;
        if (!repeated && entry->handler)
            entry->handler();
        return true;
    }

    bool keyReleased(const xcb_key_release_event_t &event) {
        m_lastRelease = {event.detail, event.time};
        bool ours = false;
        for (auto &[id, entry] : m_entries) {
            if (entry.down && std::ranges::find(entry.keycodes, event.detail) != entry.keycodes.end()) {
                entry.down = false;
                ours = true;
            }
        }
        return ours; // the press went to no window either
    }

    void keyboardMapChanged() {
        m_map = std::make_unique<KeyboardMap>(m_connection);
        for (auto &[id, entry] : m_entries) {
            const std::vector<xcb_keycode_t> keycodes = m_map->keycodes(entry.keysym);
            const std::uint16_t mask = m_map->xModifiers(entry.modifiers);
            std::vector<std::pair<xcb_keycode_t, std::uint16_t>> wanted;
            for (const xcb_keycode_t code : keycodes) {
                for (const std::uint16_t lock : m_map->lockVariants())
                    wanted.push_back({code, std::uint16_t(mask | lock)});
            }
            if (wanted == entry.grabs)
                continue;
            ungrab(entry);
            // The registration stands; it holds what the new map lets it grab.
            grab(entry, keycodes, mask, /*allOrNothing=*/false);
        }
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    std::unique_ptr<KeyboardMap> m_map;
    std::uint8_t m_xkbEvent = 0;
    std::map<int, Entry> m_entries;
    int m_nextId = 1;
    std::pair<xcb_keycode_t, xcb_timestamp_t> m_lastRelease{0, 0};
};

} // namespace

std::shared_ptr<GlobalHotKey::Backend> hotkey::makeGrabBackend() {
    return std::make_shared<X11Backend>();
}
