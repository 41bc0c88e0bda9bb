/*
 * Tests how a shortcut code becomes a hotkey request, and how GlobalHotKey asks a backend for that
 * request, holds it and gives it up. Most tests hand the key a fake backend, drive the key through
 * its setters, and then read the backend's records of requests, held combinations and releases. A
 * key's code is set before it is enabled, since enabling is what sends the request. Presses and
 * late answers are triggered by hand on the fake, which lets a test look at the state in between.
 */
#include "FakeHotKeyBackend.h"
#include "platform/desktop/GlobalHotKey.h"

#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace shortcut;

namespace {

using FakeBackend = FakeHotKeyBackend;

// Letter keys use their uppercase character as virtual-key code, so this is 0x4E.
constexpr int VK_N = 'N';
constexpr int VK_K = 'K';
constexpr int VK_F9 = 0x78;

} // namespace

// Each test that uses the fake creates its own, so no registration carries over from one test to
// the next. The test and its keys share ownership, which keeps the records readable after a key is
// gone.
class tst_GlobalHotKey : public QObject {
    Q_OBJECT

private slots:
    void requestFor_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("modifiers");

        QTest::newRow("Ctrl+Alt+N keeps both") << int(make(VK_N, Ctrl | Alt)) << VK_N << int(Ctrl | Alt);
        QTest::newRow("Alt+F9") << int(make(VK_F9, Alt)) << VK_F9 << int(Alt);
        QTest::newRow("Ctrl+F9") << int(make(VK_F9, Ctrl)) << VK_F9 << int(Ctrl);
        QTest::newRow("Shift+F9") << int(make(VK_F9, Shift)) << VK_F9 << int(Shift);
        // A combination without modifiers is not requested bare: modifiers 0 become Shift, while
        // any given modifier is passed on unchanged, as the rows above show.
        QTest::newRow("F9 alone asks for Shift") << int(make(VK_F9, 0)) << VK_F9 << int(Shift);
        QTest::newRow("Shift+Ctrl+N") << int(make(VK_N, Shift | Ctrl)) << VK_N << int(Shift | Ctrl);
        QTest::newRow("Shift+Alt+N") << int(make(VK_N, Shift | Alt)) << VK_N << int(Shift | Alt);
        QTest::newRow("Ctrl+Shift+Alt+K")
            << int(make(VK_K, Ctrl | Shift | Alt)) << VK_K << int(Ctrl | Shift | Alt);
        QTest::newRow("code 0 asks for Shift and no key") << 0 << 0 << int(Shift);
        // Bits 8 to 12 of the key are not part of the virtual-key code.
        QTest::newRow("high key bits dropped") << int(0x1F00 | VK_N | Ctrl) << VK_N << int(Ctrl);
    }

    void requestFor() {
        QFETCH(int, code);
        QFETCH(int, virtualKey);
        QFETCH(int, modifiers);
        const hotkey::Request request = hotkey::requestFor(TShortCut(code));
        QCOMPARE(request.virtualKey, virtualKey);
        QCOMPARE(int(request.modifiers), modifiers);
    }

    // The code can be stored and read back without the backend hearing of it.
    void setKeyCodeDoesNotRegister() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey key(backend);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        QCOMPARE(key.keyCode(), make(VK_N, Ctrl | Alt));
        QVERIFY(backend->requests.empty());
        QVERIFY(!key.isRegistered());
    }

    void enableRegistersOnceWithTheCodeSetBefore() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey key(backend);
        key.setKeyCode(make(VK_F9, Alt));
        key.setEnabled(true);
        QVERIFY(key.isEnabled());
        QVERIFY(key.isRegistered());
        // Both calls find the combination already held and must not ask again; a second request
        // could be refused because of the key's own registration.
        key.setEnabled(true);
        key.registerHotKey();
        QCOMPARE(backend->requests.size(), 1u);
        QCOMPARE(backend->requests.front(), (hotkey::Request{VK_F9, Alt}));
        QCOMPARE(backend->live.size(), 1u);
    }

    void changingTheCodeKeepsTheRegistration() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey key(backend);
        key.setKeyCode(make(VK_F9, Alt));
        key.setEnabled(true);
        key.setKeyCode(make(VK_N, Ctrl));
        QVERIFY(key.isRegistered());
        // The backend still holds Alt+F9 from the moment of enabling, although keyCode has moved
        // on to Ctrl+N.
        QCOMPARE(backend->live.begin()->second.request, (hotkey::Request{VK_F9, Alt}));
        QVERIFY(backend->released.empty());
    }

    void disableUnregisters() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey key(backend);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        // The id has to be read now, because disabling removes the entry from live. The release
        // must name this same id.
        const int id = backend->live.begin()->first;
        key.setEnabled(false);
        QVERIFY(!key.isEnabled());
        QVERIFY(!key.isRegistered());
        QCOMPARE(backend->released, std::vector<int>{id});
        QVERIFY(backend->live.empty());
        key.unregisterHotKey(); // not registered: nothing more to release
        QCOMPARE(backend->released.size(), 1u);
        key.setEnabled(true);
        QVERIFY(key.isRegistered());
        // Requests accumulate over the backend's life: one from the first enabling and one from
        // this one.
        QCOMPARE(backend->requests.size(), 2u);
    }

    void disablingAnUnregisteredKeyReleasesNothing() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey key(backend);
        key.setEnabled(false);
        QVERIFY(backend->released.empty());
        QVERIFY(backend->requests.empty());
    }

    void refusedLeavesUnregisteredAndSilent() {
        auto backend = std::make_shared<FakeBackend>();
        backend->takenElsewhere.push_back({VK_N, Ctrl | Alt});
        GlobalHotKey key(backend);
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        // Enabled and registered are separate states: the first keeps what the caller asked for,
        // the second whether the backend granted it.
        QVERIFY(key.isEnabled());
        QVERIFY(!key.isRegistered());
        key.setEnabled(false);
        QVERIFY(backend->released.empty()); // there was nothing to release
        // A later attempt asks again: the other program may have let go.
        backend->takenElsewhere.clear();
        // The key is disabled at this point, so registerHotKey does not depend on the enabled
        // flag.
        key.registerHotKey();
        QVERIFY(key.isRegistered());
    }

    void sameCombinationInTwoObjects() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey show(backend);
        GlobalHotKey hide(backend);
        QSignalSpy showSpy(&show, &GlobalHotKey::hotKey);
        QSignalSpy hideSpy(&hide, &GlobalHotKey::hotKey);
        show.setKeyCode(make(VK_N, Ctrl | Alt));
        hide.setKeyCode(make(VK_N, Ctrl | Alt));
        // The order decides the outcome: the first key enabled gets the combination, and the
        // second is refused.
        show.setEnabled(true);
        hide.setEnabled(true);
        QVERIFY(show.isRegistered());
        QVERIFY(!hide.isRegistered());
        backend->press({VK_N, Ctrl | Alt});
        // The signal arrives through the event loop, so the test has to wait for it. Checking the
        // other spy afterwards gives a wrongly delivered signal the chance to show up.
        QTRY_COMPARE(showSpy.count(), 1);
        QCOMPARE(hideSpy.count(), 0);
        // The hide object's refusal must not have released the show object's registration.
        QVERIFY(backend->released.empty());
    }

    void destructorReleases() {
        auto backend = std::make_shared<FakeBackend>();
        {
            GlobalHotKey key(backend);
            key.setKeyCode(make(VK_N, Ctrl | Alt));
            key.setEnabled(true);
            // Confirms that something is held, so that the empty list after the scope proves a
            // release by the destructor.
            QCOMPARE(backend->live.size(), 1u);
        }
        QVERIFY(backend->live.empty());
        QCOMPARE(backend->released.size(), 1u);
    }

    void hotKeySignalOncePerPressAfterDispatch() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey key(backend);
        QSignalSpy spy(&key, &GlobalHotKey::hotKey);
        key.setKeyCode(make(VK_F9, 0));
        key.setEnabled(true);
        // The code was plain F9, but the registered request is Shift+F9, so the press must name
        // that one.
        backend->press({VK_F9, Shift});
        // Handlers may open modal boxes: they must not run inside the backend's dispatch.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        backend->press({VK_F9, Shift});
        QTRY_COMPARE(spy.count(), 2);
    }

    void pressAfterDestructionIsDropped() {
        auto backend = std::make_shared<FakeBackend>();
        auto key = std::make_unique<GlobalHotKey>(backend);
        key->setKeyCode(make(VK_F9, Alt));
        key->setEnabled(true);
        // A press dispatched just before the object goes must not reach a dead object.
        backend->press({VK_F9, Alt});
        key.reset();
        // Runs whatever the press left in the event queue; the key is already destroyed, so a call
        // that still reached it would touch freed memory.
        QCoreApplication::processEvents();
        QVERIFY(backend->live.empty());
    }

    void enablingTogetherAsksOnceInOrder() {
        auto backend = std::make_shared<FakeBackend>();
        GlobalHotKey show(backend);
        GlobalHotKey hide(backend);
        show.setKeyCode(make(VK_N, Ctrl | Alt));
        hide.setKeyCode(make(VK_N, Ctrl | Alt));
        // The list form collects its requests into one batch, in list order, instead of asking
        // once per key.
        GlobalHotKey::setEnabled({{&show, true}, {&hide, true}});
        QCOMPARE(backend->batches.size(), 1u);
        QCOMPARE(backend->batches.front().size(), 2u);
        // Asked for the same combination: the first one has it.
        QVERIFY(show.isRegistered());
        QVERIFY(!hide.isRegistered());
        // Here the release of show must reach the backend before the request of hide, or hide
        // would be refused again. It also shows that a key already enabled but refused is asked
        // for anew. Only hide needs a request, so the second batch has one entry.
        GlobalHotKey::setEnabled({{&show, false}, {&hide, true}});
        QVERIFY(!show.isEnabled());
        QVERIFY(hide.isRegistered());
        QCOMPARE(backend->batches.size(), 2u);
        QCOMPARE(backend->batches.back().size(), 1u);
    }

    void laterAnswerSettlesThePendingObject_data() {
        QTest::addColumn<bool>("takenElsewhere");
        // The row name speaks of the key under test: with nobody else holding the combination, the
        // key takes it.
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }

    void laterAnswerSettlesThePendingObject() {
        QFETCH(bool, takenElsewhere);
        auto backend = std::make_shared<FakeBackend>();
        // The fake now holds its answers back until answerAll, which leaves the key pending: asked
        // for, but neither granted nor refused.
        backend->answerLater = true;
        if (takenElsewhere)
            backend->takenElsewhere.push_back({VK_F9, Alt});
        GlobalHotKey key(backend);
        QSignalSpy answered(&key, &GlobalHotKey::answered);
        key.setKeyCode(make(VK_F9, Alt));
        key.setEnabled(true);
        QVERIFY(key.isPending());
        QVERIFY(!key.isRegistered());
        key.registerHotKey(); // already asked: not asked twice
        QCOMPARE(backend->requests.size(), 1u);
        backend->answerAll();
        QVERIFY(!key.isPending());
        QCOMPARE(key.isRegistered(), !takenElsewhere);
        // The signal is out by the time answerAll returns, once per answer, and its argument says
        // whether the combination was granted.
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.front().front().toBool(), !takenElsewhere);
    }

    void releasedWhilePendingIgnoresTheAnswer() {
        auto backend = std::make_shared<FakeBackend>();
        backend->answerLater = true;
        GlobalHotKey key(backend);
        QSignalSpy answered(&key, &GlobalHotKey::answered);
        key.setKeyCode(make(VK_F9, Alt));
        key.setEnabled(true);
        // Disabling a pending key does send a release, unlike disabling a refused one, because the
        // backend may still grant the request.
        key.setEnabled(false);
        QCOMPARE(backend->released.size(), 1u);
        backend->answerAll();
        QVERIFY(!key.isRegistered());
        QVERIFY(!key.isPending());
        QCOMPARE(answered.size(), 0);
        // The late answer must leave no combination held for a key that no longer wants it.
        QVERIFY(backend->live.empty());
    }

    void systemBackendWithoutX11Refuses() {
        // The tests run on the offscreen platform, which has no global hotkeys.
        GlobalHotKey key;
        // Built without a backend argument, the key uses the system's own. Refusal there looks the
        // same as a refusal by the fake: enabled, but not registered.
        key.setKeyCode(make(VK_N, Ctrl | Alt));
        key.setEnabled(true);
        QVERIFY(key.isEnabled());
        QVERIFY(!key.isRegistered());
    }
};

// This main creates the application object whose event loop delivers the queued hotkey signals.
QTEST_MAIN(tst_GlobalHotKey)
#include "tst_globalhotkey.moc"
