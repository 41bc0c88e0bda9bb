// The X11 hotkey backend against a real X server: a private Xvfb display, keys pressed with xdotool,
// and a second X client that competes for the same combinations.

#include "platform/core/VirtualKeyKeysyms.h"
#include "platform/desktop/GlobalHotKey.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace shortcut;

namespace {

constexpr int VK_B = 'B';
constexpr int VK_M = 'M';
constexpr int VK_N = 'N';

bool xdotool(const QStringList &arguments) {
    return QProcess::execute("xdotool", arguments) == 0;
}

bool xmodmap(const QString &expression) {
    return QProcess::execute("xmodmap", {"-e", expression}) == 0;
}

// Another program on the same display, for grabs this process does not hold.
class OtherClient {
public:
    OtherClient()
        : m_connection(xcb_connect(nullptr, nullptr)) {
        if (!xcb_connection_has_error(m_connection)) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
            m_symbols = xcb_key_symbols_alloc(m_connection);
        }
    }
    ~OtherClient() {
        if (m_symbols)
            xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_connection);
    }
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    bool isConnected() const { return m_symbols != nullptr; }

    xcb_keycode_t keycode(xcb_keysym_t keysym) {
        std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
            xcb_key_symbols_get_keycode(m_symbols, keysym), &std::free);
        return codes ? codes.get()[0] : 0;
    }

    // A keycode with no keysym at all, free for remapping.
    xcb_keycode_t unusedKeycode() {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        for (int code = setup->max_keycode; code > setup->min_keycode; --code) {
            bool empty = true;
            for (int column = 0; column < 4 && empty; ++column)
                empty = xcb_key_symbols_get_keysym(m_symbols, xcb_keycode_t(code), column) == XCB_NO_SYMBOL;
            if (empty)
                return xcb_keycode_t(code);
        }
        return 0;
    }

    // True when the server granted the grab.
    bool grab(xcb_keycode_t code, std::uint16_t modifiers) {
        std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(m_connection, xcb_grab_key_checked(m_connection, 1, m_root, modifiers, code,
                                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
            &std::free);
        return !error;
    }

    void ungrab(xcb_keycode_t code, std::uint16_t modifiers) {
        xcb_ungrab_key(m_connection, code, m_root, modifiers);
        // A round trip, so that the server has let go before another client asks.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // The modifier and lock state of the keyboard now.
    std::uint16_t state() {
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr),
            &std::free);
        return reply ? reply->mask : 0;
    }

    void refreshKeyboardMap() {
        xcb_key_symbols_free(m_symbols);
        m_symbols = xcb_key_symbols_alloc(m_connection);
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_key_symbols_t *m_symbols = nullptr;
};

// Ctrl and Alt as the default keyboard map of Xvfb places them.
constexpr std::uint16_t CtrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
constexpr std::uint16_t NumLockBit = XCB_MOD_MASK_2;
// Where the ScrollLock cases put ScrollLock.
constexpr std::uint16_t ScrollLockBit = XCB_MOD_MASK_3;

class KeyRecordingWindow : public QRasterWindow {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

class tst_HotKeyX11 : public QObject {
    Q_OBJECT

private slots:
    void keysymForVirtualKey_data() {
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<uint>("keysym");

        QTest::newRow("letter A") << 0x41 << uint(XK_a);
        QTest::newRow("letter N") << 0x4E << uint(XK_n);
        QTest::newRow("letter Z") << 0x5A << uint(XK_z);
        QTest::newRow("digit 0") << 0x30 << uint(XK_0);
        QTest::newRow("digit 9") << 0x39 << uint(XK_9);
        QTest::newRow("F1") << 0x70 << uint(XK_F1);
        QTest::newRow("F9") << 0x78 << uint(XK_F9);
        QTest::newRow("F12") << 0x7B << uint(XK_F12);
        QTest::newRow("F13") << 0x7C << uint(XK_F13);
        QTest::newRow("F24") << 0x87 << uint(XK_F24);
        QTest::newRow("Num 0") << 0x60 << uint(XK_KP_0);
        QTest::newRow("Num 9") << 0x69 << uint(XK_KP_9);
        QTest::newRow("Num *") << 0x6A << uint(XK_KP_Multiply);
        QTest::newRow("Num +") << 0x6B << uint(XK_KP_Add);
        QTest::newRow("Num separator") << 0x6C << uint(XK_KP_Separator);
        QTest::newRow("Num -") << 0x6D << uint(XK_KP_Subtract);
        QTest::newRow("Num .") << 0x6E << uint(XK_KP_Decimal);
        QTest::newRow("Num /") << 0x6F << uint(XK_KP_Divide);
        QTest::newRow("Left") << 0x25 << uint(XK_Left);
        QTest::newRow("Up") << 0x26 << uint(XK_Up);
        QTest::newRow("Right") << 0x27 << uint(XK_Right);
        QTest::newRow("Down") << 0x28 << uint(XK_Down);
        QTest::newRow("PgUp") << 0x21 << uint(XK_Prior);
        QTest::newRow("PgDn") << 0x22 << uint(XK_Next);
        QTest::newRow("End") << 0x23 << uint(XK_End);
        QTest::newRow("Home") << 0x24 << uint(XK_Home);
        QTest::newRow("Ins") << 0x2D << uint(XK_Insert);
        QTest::newRow("Del") << 0x2E << uint(XK_Delete);
        QTest::newRow("Esc") << 0x1B << uint(XK_Escape);
        QTest::newRow("Tab") << 0x09 << uint(XK_Tab);
        QTest::newRow("Space") << 0x20 << uint(XK_space);
        QTest::newRow("Enter") << 0x0D << uint(XK_Return);
        QTest::newRow("Backspace") << 0x08 << uint(XK_BackSpace);
        QTest::newRow("Pause") << 0x13 << uint(XK_Pause);
        QTest::newRow("Print") << 0x2C << uint(XK_Print);
        QTest::newRow(";") << 0xBA << uint(XK_semicolon);
        QTest::newRow("=") << 0xBB << uint(XK_equal);
        QTest::newRow(",") << 0xBC << uint(XK_comma);
        QTest::newRow("-") << 0xBD << uint(XK_minus);
        QTest::newRow(".") << 0xBE << uint(XK_period);
        QTest::newRow("/") << 0xBF << uint(XK_slash);
        QTest::newRow("`") << 0xC0 << uint(XK_grave);
        QTest::newRow("[") << 0xDB << uint(XK_bracketleft);
        QTest::newRow("\\") << 0xDC << uint(XK_backslash);
        QTest::newRow("]") << 0xDD << uint(XK_bracketright);
        QTest::newRow("'") << 0xDE << uint(XK_apostrophe);
        QTest::newRow("no key") << 0 << 0u;
        QTest::newRow("Shift itself") << 0x10 << 0u;
        QTest::newRow("after F24") << 0x88 << 0u;
        QTest::newRow("between the punctuation runs") << 0xC1 << 0u;
        QTest::newRow("after the punctuation") << 0xDF << 0u;
        QTest::newRow("top of the byte") << 0xFF << 0u;
    }

    void keysymForVirtualKey() {
        QFETCH(int, virtualKey);
        QFETCH(uint, keysym);
        QCOMPARE(uint(keysym::forVirtualKey(virtualKey)), keysym);
    }

    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_other.isConnected());
        m_nKey = m_other.keycode(XK_n);
        m_bKey = m_other.keycode(XK_b);
        QVERIFY(m_nKey && m_bKey);
    }

    void cleanup() {
        // Leave the lock keys off for the next case.
        if (m_other.state() & NumLockBit)
            QVERIFY(xdotool({"key", "Num_Lock"}));
        if (m_other.state() & XCB_MOD_MASK_LOCK)
            QVERIFY(xdotool({"key", "Caps_Lock"}));
    }

    void pressFiresOnlyForTheCombination() {
        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isRegistered());

        QVERIFY(xdotool({"key", "ctrl+alt+n"}));
        QTRY_COMPARE(spy.count(), 1);
        // Other modifiers on the same key are other combinations; the last press shows that the
        // earlier ones have been seen and let through.
        QVERIFY(xdotool({"key", "n", "ctrl+n", "alt+n", "ctrl+alt+shift+n", "ctrl+alt+b", "ctrl+alt+n"}));
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 2);
    }

    void lockKeysDoNotBreakIt_data() {
        QTest::addColumn<QStringList>("locks");
        QTest::addColumn<int>("state");
        QTest::newRow("NumLock") << QStringList{"Num_Lock"} << int(NumLockBit);
        QTest::newRow("CapsLock") << QStringList{"Caps_Lock"} << int(XCB_MOD_MASK_LOCK);
        QTest::newRow("both") << QStringList{"Num_Lock", "Caps_Lock"} << int(NumLockBit | XCB_MOD_MASK_LOCK);
    }

    void lockKeysDoNotBreakIt() {
        QFETCH(QStringList, locks);
        QFETCH(int, state);
        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isRegistered());
        QVERIFY(xdotool(QStringList{"key"} + locks));
        QCOMPARE(m_other.state() & (NumLockBit | XCB_MOD_MASK_LOCK), state);
        QVERIFY(xdotool({"key", "ctrl+alt+n"}));
        QTRY_COMPARE(spy.count(), 1);
    }

    void holdingTheKeyFiresOnce() {
        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isRegistered());
        QVERIFY(xdotool({"keydown", "ctrl+alt+n"}));
        // The server repeats a held key after 660 ms, then every 40 ms.
        QTest::qWait(1200);
        QVERIFY(xdotool({"keyup", "ctrl+alt+n"}));
        QVERIFY(xdotool({"key", "ctrl+alt+n"}));
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 2);
    }

    void pressWhileOwnWindowHasFocus() {
        KeyRecordingWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(xdotool({"windowfocus", "--sync", QString::number(window.winId())}));
        QTRY_VERIFY(window.isActive());

        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(xdotool({"key", "ctrl+alt+n"}));
        QTRY_COMPARE(spy.count(), 1);
        // Plain typing still reaches the window, and the hotkey did not.
        QVERIFY(xdotool({"key", "m"}));
        QTRY_VERIFY(window.keys.contains(Qt::Key_M));
        QVERIFY(!window.keys.contains(Qt::Key_N));
    }

    void combinationHeldByAnotherClientIsRefused() {
        // The other program holds only the CapsLock variant, so the grabs made before the refused
        // one must be undone.
        QVERIFY(m_other.grab(m_bKey, CtrlAlt | XCB_MOD_MASK_LOCK));
        {
            GlobalHotKey key;
            key.setKeyCode(make(VK_B, Ctrl | Alt));
            key.setEnabled(true);
            QVERIFY(key.isEnabled());
            QVERIFY(!key.isRegistered());
            QVERIFY(m_other.grab(m_bKey, CtrlAlt));
            QVERIFY(m_other.grab(m_bKey, CtrlAlt | NumLockBit));
            m_other.ungrab(m_bKey, CtrlAlt);
            m_other.ungrab(m_bKey, CtrlAlt | NumLockBit);
            m_other.ungrab(m_bKey, CtrlAlt | XCB_MOD_MASK_LOCK);

            // Once the other program lets go, asking again succeeds.
            key.registerHotKey();
            QVERIFY(key.isRegistered());
            QVERIFY(!m_other.grab(m_bKey, CtrlAlt));
        }
        // The destructor released every variant.
        for (const int lock : {0, int(NumLockBit), int(XCB_MOD_MASK_LOCK), NumLockBit | XCB_MOD_MASK_LOCK}) {
            QVERIFY(otherCanGrab(m_bKey, std::uint16_t(CtrlAlt | lock)));
        }
    }

    void sameCombinationTwiceInThisProcess() {
        GlobalHotKey show;
        GlobalHotKey hide;
        QSignalSpy showSpy(&show, &GlobalHotKey::hotKey);
        QSignalSpy hideSpy(&hide, &GlobalHotKey::hotKey);
        show.setKeyCode(make(VK_N, Ctrl | Alt));
        hide.setKeyCode(make(VK_N, Ctrl | Alt));
        show.setEnabled(true);
        hide.setEnabled(true);
        QVERIFY(show.isRegistered());
        QVERIFY(!hide.isRegistered());
        QVERIFY(xdotool({"key", "ctrl+alt+n"}));
        QTRY_COMPARE(showSpy.count(), 1);
        QCOMPARE(hideSpy.count(), 0);

        // The refusal took nothing from the first object: it still holds every variant.
        QVERIFY(!m_other.grab(m_nKey, CtrlAlt | NumLockBit));

        show.setEnabled(false);
        hide.registerHotKey();
        QVERIFY(hide.isRegistered());
        QVERIFY(xdotool({"key", "ctrl+alt+n"}));
        QTRY_COMPARE(hideSpy.count(), 1);
        QCOMPARE(showSpy.count(), 1);
    }

    void unregisterReleasesTheCombination() {
        GlobalHotKey key;
        GlobalHotKey marker;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        QSignalSpy markerSpy(&marker, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        marker.setKeyCode(make(VK_M, Ctrl | Alt));
        key.setEnabled(true);
        marker.setEnabled(true);
        key.setEnabled(false);
        QVERIFY(!key.isRegistered());
        QVERIFY(xdotool({"key", "ctrl+alt+n", "ctrl+alt+m"}));
        QTRY_COMPARE(markerSpy.count(), 1);
        QCOMPARE(spy.count(), 0);
        QVERIFY(otherCanGrab(m_nKey, CtrlAlt));
    }

    void keyThatIsNotOnTheKeyboardIsRefused_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("code 0 (Shift and no key)") << 0;
        QTest::newRow("a virtual key we do not map") << int(make(0x88, Ctrl | Alt));
    }

    void keyThatIsNotOnTheKeyboardIsRefused() {
        QFETCH(int, code);
        GlobalHotKey key;
        key.setKeyCode(TShortCut(code));
        key.setEnabled(true);
        QVERIFY(!key.isRegistered());
    }

    void keyboardMapChangeMovesTheGrab() {
        const xcb_keycode_t spare = m_other.unusedKeycode();
        QVERIFY(spare);
        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isRegistered());

        // Move n to the spare keycode: xdotool then presses the spare one.
        const QString original = QString::number(m_nKey);
        QVERIFY(xmodmap(QStringLiteral("keycode %1 = n N").arg(spare)));
        QVERIFY(xmodmap(QStringLiteral("keycode %1 =").arg(original)));
        m_other.refreshKeyboardMap();
        QCOMPARE(m_other.keycode(XK_n), spare);
        // The program follows the change when its event loop gets the notice; press until then.
        QTRY_VERIFY(xdotool({"key", "ctrl+alt+n"}) && spy.count() > 0);
        // The keycode that no longer produces n is free for others again (once the program has seen
        // the second change as well).
        QTRY_VERIFY(otherCanGrab(m_nKey, CtrlAlt));

        QVERIFY(xmodmap(QStringLiteral("keycode %1 = n N").arg(original)));
        QVERIFY(xmodmap(QStringLiteral("keycode %1 =").arg(spare)));
        m_other.refreshKeyboardMap();
        QCOMPARE(m_other.keycode(XK_n), m_nKey);
        const int before = spy.count();
        QTRY_VERIFY(xdotool({"key", "ctrl+alt+n"}) && spy.count() > before);
    }

    // ScrollLock counts as a lock key only where the keymap puts it on a modifier (Mod3 here, which
    // Xvfb leaves free); its variants are grabbed then, also when the map changes after registering.
    // These cases use M: presses of N sent by the case above may still be on their way.
    void scrollLockDoesNotBreakIt_data() {
        QTest::addColumn<bool>("mapFirst");
        QTest::addColumn<QStringList>("locks");
        QTest::addColumn<int>("state");
        const int scroll = ScrollLockBit;
        QTest::newRow("ScrollLock") << true << QStringList{"Scroll_Lock"} << scroll;
        QTest::newRow("ScrollLock and NumLock")
            << true << QStringList{"Scroll_Lock", "Num_Lock"} << (scroll | NumLockBit);
        QTest::newRow("ScrollLock and CapsLock")
            << true << QStringList{"Scroll_Lock", "Caps_Lock"} << (scroll | XCB_MOD_MASK_LOCK);
        QTest::newRow("all three") << true << QStringList{"Scroll_Lock", "Num_Lock", "Caps_Lock"}
                                   << (scroll | NumLockBit | XCB_MOD_MASK_LOCK);
        QTest::newRow("map changed after registering") << false << QStringList{"Scroll_Lock"} << scroll;
        QTest::newRow("map changed after registering, all three")
            << false << QStringList{"Scroll_Lock", "Num_Lock", "Caps_Lock"}
            << (scroll | NumLockBit | XCB_MOD_MASK_LOCK);
    }

    void scrollLockDoesNotBreakIt() {
        QFETCH(bool, mapFirst);
        QFETCH(QStringList, locks);
        QFETCH(int, state);
        const auto restore = qScopeGuard([this] { scrollLockOffModifier(); });
        if (mapFirst)
            QVERIFY(scrollLockOnModifier());
        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_M, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isRegistered());
        if (!mapFirst) {
            QVERIFY(scrollLockOnModifier());
            // Grabbed again once the program has seen the new map.
            QTRY_VERIFY(!otherCanGrab(mKey(), CtrlAlt | ScrollLockBit));
        }
        QVERIFY(xdotool(QStringList{"key"} + locks));
        QCOMPARE(m_other.state() & (ScrollLockBit | NumLockBit | XCB_MOD_MASK_LOCK), state);
        QVERIFY(xdotool({"key", "ctrl+alt+m"}));
        QTRY_COMPARE(spy.count(), 1);
        // The lock keys still do not make other combinations of it: Shift is still told apart.
        QVERIFY(xdotool({"key", "ctrl+alt+shift+m", "ctrl+alt+m"}));
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 2);
    }

    void scrollLockVariantHeldByAnotherClientIsRefused() {
        const auto restore = qScopeGuard([this] { scrollLockOffModifier(); });
        QVERIFY(scrollLockOnModifier());
        const auto variant = std::uint16_t(CtrlAlt | ScrollLockBit | NumLockBit);
        QVERIFY(m_other.grab(m_bKey, variant));
        {
            GlobalHotKey key;
            key.setKeyCode(make(VK_B, Ctrl | Alt));
            key.setEnabled(true);
            QVERIFY(!key.isRegistered());
            // All or nothing: the variants granted before the refusal were given back.
            for (const int lock : {0, int(XCB_MOD_MASK_LOCK), int(NumLockBit), int(ScrollLockBit)})
                QVERIFY(otherCanGrab(m_bKey, std::uint16_t(CtrlAlt | lock)));
            m_other.ungrab(m_bKey, variant);
            key.registerHotKey();
            QVERIFY(key.isRegistered());
            QVERIFY(!otherCanGrab(m_bKey, variant));
        }
        QVERIFY(otherCanGrab(m_bKey, variant));
    }

    void scrollLockTakenOffTheModifierReleasesItsVariants() {
        const auto restore = qScopeGuard([this] { scrollLockOffModifier(); });
        QVERIFY(scrollLockOnModifier());
        GlobalHotKey key;
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_M, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isRegistered());
        QVERIFY(!otherCanGrab(mKey(), CtrlAlt | ScrollLockBit));
        QVERIFY(xmodmap(QStringLiteral("remove mod3 = Scroll_Lock")));
        QTRY_VERIFY(otherCanGrab(mKey(), CtrlAlt | ScrollLockBit));
        // The plain combination stays.
        QVERIFY(!otherCanGrab(mKey(), CtrlAlt));
        QVERIFY(xdotool({"key", "ctrl+alt+m"}));
        QTRY_COMPARE(spy.count(), 1);
    }

private:
    bool otherCanGrab(xcb_keycode_t code, std::uint16_t modifiers) {
        if (!m_other.grab(code, modifiers))
            return false;
        m_other.ungrab(code, modifiers);
        return true;
    }

    xcb_keycode_t mKey() { return m_other.keycode(XK_m); }

    bool scrollLockOnModifier() { return xmodmap(QStringLiteral("add mod3 = Scroll_Lock")); }

    // Leaves ScrollLock off and on no modifier for the next case.
    void scrollLockOffModifier() {
        if (m_other.state() & ScrollLockBit)
            xdotool({"key", "Scroll_Lock"});
        xmodmap(QStringLiteral("remove mod3 = Scroll_Lock"));
    }

    OtherClient m_other;
    xcb_keycode_t m_nKey = 0;
    xcb_keycode_t m_bKey = 0;
};

// Runs only on a private X server (scripts/virtual-display): the cases grab keys and remap the keyboard,
// which must never happen to the user's own desktop.
int main(int argc, char **argv) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() || display != qgetenv("BLOTWICK_VIRTUAL_DISPLAY")) {
        std::fprintf(stderr, "tst_hotkeyx11: run it on a virtual display: scripts/virtual-display -- %s\n",
                     argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    tst_HotKeyX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotkeyx11.moc"
