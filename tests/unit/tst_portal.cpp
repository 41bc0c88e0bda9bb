// The portal backend against a stand-in for xdg-desktop-portal's frontend on a private bus: the
// frontend Debian 12 ships (1.16) has no Registry and never asks for an app id, so the Register call,
// its place before CreateSession and the refusal of a program without an app id are checked here.

#include "FakeHotKeyBackend.h"
#include "options/OptionsWindow.h"
#include "platform/core/VirtualKeyKeysyms.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/GlobalHotKey.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/portal/GlobalHotKeyPortal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#ifdef BLOTWICK_HAS_XLIB
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

using namespace shortcut;

namespace {

const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");

// What xdg-desktop-portal does for a program: it owns org.freedesktop.portal.Desktop, answers
// through Request objects, keeps the bindings of a session token from one run to the next (as KDE
// does) and relays Activated. Every call is written to `calls`.
class FakeFrontend : public QDBusVirtualObject {
public:
    explicit FakeFrontend(QDBusConnection bus)
        : m_bus(std::move(bus)) {}

    bool hasRegistry = true;
    bool hasGlobalShortcuts = true;
    bool requiresAppId = false;
    uint bindResponse = 0;

    QStringList calls;
    std::map<QString, QString> appIds; // by sender, once registered
    QString lastSession;

    // Portal answers wait for release() while this is set.
    bool holdAnswers = false;

    QString introspect(const QString &) const override { return {}; }

    // Called on QtDBus's own thread: the work is done on the test's.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override {
        QMetaObject::invokeMethod(this, [this, message] { handle(message); }, Qt::QueuedConnection);
        return true;
    }

    void release() {
        const QList<QDBusMessage> held = std::exchange(m_held, {});
        for (const QDBusMessage &message : held)
            m_bus.send(message);
    }

    void handle(const QDBusMessage &message) {
        const QString member = message.member();
        const QString interface = message.interface();
        const QList<QVariant> arguments = message.arguments();
        if (interface == QLatin1String("org.freedesktop.portal.Session") &&
            member == QLatin1String("Close")) {
            calls << QStringLiteral("Close ") + message.path();
            m_bus.send(message.createReply());
            return;
        }
        if (interface == QLatin1String("org.freedesktop.host.portal.Registry") && hasRegistry) {
            // Once per connection, and before any other call.
            if (appIds.contains(message.service()) || m_called.contains(message.service())) {
                m_bus.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("too late")));
                return;
            }
            calls << QStringLiteral("Register ") + arguments.value(0).toString();
            appIds[message.service()] = arguments.value(0).toString();
            m_bus.send(message.createReply());
            return;
        }
        if (interface != QLatin1String("org.freedesktop.portal.GlobalShortcuts") || !hasGlobalShortcuts) {
            m_bus.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
            return;
        }
        m_called.insert(message.service());
        const QString appId = appIds.contains(message.service()) ? appIds[message.service()] : QString();
        const QVariantMap options = qdbus_cast<QVariantMap>(arguments.last());
        const QString request = requestPath(message.service(), options.value("handle_token").toString());
        if (member == QLatin1String("CreateSession")) {
            if (requiresAppId && appId.isEmpty()) {
                calls << QStringLiteral("CreateSession refused");
                m_bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                                    QStringLiteral("An app id is required")));
                return;
            }
            const QString token = options.value("session_handle_token").toString();
            const QString session =
                DesktopPath + QStringLiteral("/session/") + senderElement(message.service()) + u'/' + token;
            calls << QStringLiteral("CreateSession %1 %2").arg(appId, token);
            m_tokens[session] = appId + u' ' + token;
            lastSession = session;
            reply(message, request, 0, {{QStringLiteral("session_handle"), session}});
            return;
        }
        const QString session = arguments.value(0).value<QDBusObjectPath>().path();
        const QString key = m_tokens.value(session);
        if (member == QLatin1String("ListShortcuts")) {
            calls << QStringLiteral("ListShortcuts");
            reply(message, request, 0, {{QStringLiteral("shortcuts"), QVariant::fromValue(m_bindings[key])}});
            return;
        }
        if (member == QLatin1String("BindShortcuts")) {
            const portal::Shortcuts asked = qdbus_cast<portal::Shortcuts>(arguments.value(1));
            QStringList text;
            portal::Shortcuts bound;
            for (const portal::Shortcut &shortcut : asked) {
                const QString trigger = shortcut.properties.value("preferred_trigger").toString();
                text << shortcut.id + u'=' + trigger + u'(' +
                            shortcut.properties.value("description").toString() + u')';
                bound.append({shortcut.id,
                              {{QStringLiteral("description"), shortcut.properties.value("description")},
                               {QStringLiteral("trigger_description"), trigger}}});
            }
            calls << QStringLiteral("BindShortcuts ") + text.join(u' ');
            if (bindResponse == 0)
                m_bindings[key] = bound;
            reply(message, request, bindResponse,
                  bindResponse == 0 ? QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}}
                                    : QVariantMap());
            return;
        }
        m_bus.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        return;
    }

    // The desktop saw a shortcut pressed.
    void activate(const QString &session, const QString &id) {
        QDBusMessage signal =
            QDBusMessage::createSignal(DesktopPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                       QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        m_bus.send(signal);
    }

    // The desktop forgets what it bound (another session, a reset of its settings).
    void forgetBindings() { m_bindings.clear(); }

    int count(const QString &call) const {
        return int(std::ranges::count_if(calls, [&](const QString &c) { return c.startsWith(call); }));
    }

private:
    static QString senderElement(QString sender) { return sender.remove(0, 1).replace(u'.', u'_'); }
    static QString requestPath(const QString &sender, const QString &token) {
        return DesktopPath + QStringLiteral("/request/") + senderElement(sender) + u'/' + token;
    }

    void reply(const QDBusMessage &call, const QString &request, uint response, const QVariantMap &results) {
        m_bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createTargetedSignal(
            call.service(), request, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"));
        signal << response << results;
        if (holdAnswers)
            m_held << signal;
        else
            m_bus.send(signal);
    }

    QDBusConnection m_bus;
    QSet<QString> m_called;
    QHash<QString, QString> m_tokens; // session path -> app id and token
    QHash<QString, portal::Shortcuts> m_bindings;
    QList<QDBusMessage> m_held;
};

// A private session bus for one test, with no services to start.
class PrivateBus {
public:
    bool start(const QString &folder) {
        const QString config = folder + QStringLiteral("/bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=" +
                   folder.toUtf8() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return false;
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(5000))
                return false;
        }
        address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !address.isEmpty();
    }

    ~PrivateBus() {
        for (const QString &name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    QDBusConnection connect(const QString &name) {
        m_names << name;
        return QDBusConnection::connectToBus(address, name);
    }

    QString address;

private:
    QProcess m_daemon;
    QStringList m_names;
};

// One run of the program: its two hotkeys on a portal backend, with key grabs to fall back on.
struct Run {
    std::shared_ptr<FakeHotKeyBackend> grabs = std::make_shared<FakeHotKeyBackend>();
    std::shared_ptr<portal::PortalBackend> backend;
    std::unique_ptr<GlobalHotKey> show;
    std::unique_ptr<GlobalHotKey> hide;

    Run(QDBusConnection bus, const portal::Place &place) {
        backend = std::make_shared<portal::PortalBackend>(bus, place, [grabs = grabs] { return grabs; });
        show = std::make_unique<GlobalHotKey>(backend);
        show->setName(QStringLiteral("show"), QStringLiteral("Show the note"));
        hide = std::make_unique<GlobalHotKey>(backend);
        hide->setName(QStringLiteral("hide"), QStringLiteral("Hide the note"));
    }

    // As the note window does at start: codes first, then both together, show first.
    void start(TShortCut showCode, bool showOn, TShortCut hideCode, bool hideOn) {
        show->setKeyCode(showCode);
        hide->setKeyCode(hideCode);
        GlobalHotKey::setEnabled({{show.get(), showOn}, {hide.get(), hideOn}});
    }

    bool settled() const { return !show->isPending() && !hide->isPending(); }
};

constexpr TShortCut CtrlAltN = make('N', Ctrl | Alt);
constexpr TShortCut CtrlAltH = make('H', Ctrl | Alt);
constexpr TShortCut F9 = make(0x78, 0);
constexpr TShortCut AltF9 = make(0x78, Alt);

} // namespace

class tst_Portal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { provideWindowsFonts(); } // the options window's own font

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(m_bus->start(m_dir->path()), "dbus-daemon did not start (scripts/install-deps installs it)");
        m_frontendBus = m_bus->connect(QStringLiteral("frontend"));
        QVERIFY(m_frontendBus.isConnected());
        m_frontend = std::make_unique<FakeFrontend>(m_frontendBus);
        QVERIFY(m_frontendBus.registerVirtualObject(DesktopPath, m_frontend.get(), QDBusConnection::SubPath));
        QVERIFY(m_frontendBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        m_place = {m_dir->path() + QStringLiteral("/app/"),
                   m_dir->path() + QStringLiteral("/state/blotwick")};
    }

    void cleanup() {
        m_runs.clear();
        m_frontendBus.unregisterObject(DesktopPath, QDBusConnection::UnregisterTree);
        m_frontend.reset();
        m_bus.reset();
        m_dir.reset();
    }

    void triggers_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Ctrl+Alt+N") << int(CtrlAltN) << "CTRL+ALT+n";
        QTest::newRow("F9 alone asks for Shift") << int(F9) << "SHIFT+F9";
        QTest::newRow("Alt+F9") << int(AltF9) << "ALT+F9";
        QTest::newRow("all three") << int(make('K', Shift | Ctrl | Alt)) << "CTRL+ALT+SHIFT+k";
        QTest::newRow("digit") << int(make('7', Ctrl)) << "CTRL+7";
        QTest::newRow("page up") << int(make(0x21, Ctrl)) << "CTRL+Prior";
        QTest::newRow("keypad plus") << int(make(0x6B, Alt)) << "ALT+KP_Add";
        QTest::newRow("keypad 5") << int(make(0x65, Ctrl)) << "CTRL+KP_5";
        QTest::newRow("F24") << int(make(0x87, Ctrl)) << "CTRL+F24";
        QTest::newRow("bracket") << int(make(0xDB, Ctrl)) << "CTRL+bracketleft";
        QTest::newRow("no key") << 0 << "";
        QTest::newRow("a code with no key") << int(make(0x10, Ctrl)) << "";
    }

    // The combination the X11 grabs would take, in the portal's words.
    void triggers() {
        QFETCH(int, code);
        QFETCH(QString, trigger);
        const hotkey::Request request = hotkey::requestFor(TShortCut(code));
        QCOMPARE(keysym::trigger(request.virtualKey, request.modifiers), trigger);
    }

    // Every key the hotkey editor takes has a name, and it is X11's name for the keysym the grabs take.
    void keyNamesAreX11Names() {
#ifdef BLOTWICK_HAS_XLIB
        int named = 0;
        for (int virtualKey = 0; virtualKey <= 0xFF; ++virtualKey) {
            const std::uint32_t value = keysym::forVirtualKey(virtualKey);
            const QString name = keysym::nameForVirtualKey(virtualKey);
            QCOMPARE(name.isEmpty(), value == 0);
            if (shortcut::qtKeyFromVirtualKey(virtualKey) != Qt::Key_unknown)
                QVERIFY2(value != 0, qPrintable(shortcut::keyName(virtualKey)));
            if (value == 0)
                continue;
            ++named;
            QCOMPARE(QString::fromLatin1(XKeysymToString(value)), name);
            QCOMPARE(std::uint32_t(XStringToKeysym(name.toLatin1().constData())), value);
        }
        QCOMPARE(named, 10 + 26 + 10 + 24 + 35);
#else
        QSKIP("built without X11");
#endif
    }

    void registersBeforeTheSession() {
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        const QString token = portal::sessionToken(m_place.programFolder);
        QCOMPARE(
            m_frontend->calls,
            (QStringList{"Register org.blotwick.Blotwick", "CreateSession org.blotwick.Blotwick " + token,
                         "ListShortcuts",
                         "BindShortcuts show=CTRL+ALT+n(Show the note) hide=CTRL+ALT+h(Hide the note)"}));
        QVERIFY(run.grabs->requests.empty());
        QCOMPARE(run.backend->limitation().text(), QString());
    }

    void withoutRegistry() {
        m_frontend->hasRegistry = false;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(m_frontend->calls.value(0),
                 "CreateSession  " + portal::sessionToken(m_place.programFolder)); // no app id
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
    }

    void appIdRequiredAndRegistered() {
        m_frontend->requiresAppId = true;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
        QVERIFY(run.grabs->requests.empty());
    }

    // Without a registry and with a portal that wants an app id, or without a portal at all, the
    // combinations go to the key grabs and the user is told why.
    void fallsBackToTheGrabs_data() {
        QTest::addColumn<bool>("portalOnBus");
        QTest::addColumn<bool>("hasRegistry");
        QTest::addColumn<bool>("hasGlobalShortcuts");
        QTest::addColumn<bool>("requiresAppId");
        QTest::addColumn<QString>("why");
        QTest::newRow("app id demanded") << true << false << true << true << "menu entry";
        QTest::newRow("no GlobalShortcuts") << true << true << false << false << "no shortcut portal";
        QTest::newRow("no portal") << false << false << false << false << "no shortcut portal";
    }

    void fallsBackToTheGrabs() {
        QFETCH(bool, portalOnBus);
        QFETCH(bool, hasRegistry);
        QFETCH(bool, hasGlobalShortcuts);
        QFETCH(bool, requiresAppId);
        QFETCH(QString, why);
        if (!portalOnBus)
            QVERIFY(m_frontendBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
        m_frontend->hasRegistry = hasRegistry;
        m_frontend->hasGlobalShortcuts = hasGlobalShortcuts;
        m_frontend->requiresAppId = requiresAppId;
        Run &run = newRun();
        QSignalSpy told(&run.backend->limitation(), &hotkey::Limitation::changed);
        run.start(CtrlAltN, true, F9, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(run.grabs->batches.size(), 1u);
        QCOMPARE(run.grabs->requests,
                 (std::vector<hotkey::Request>{{'N', Ctrl | Alt}, {0x78, Shift}})); // show first
        QCOMPARE(m_frontend->count("BindShortcuts"), 0);
        QCOMPARE(told.count(), 1);
        const QString text = run.backend->limitation().text();
        QVERIFY2(text.startsWith("Hotkeys work only while Blotwick has the focus: ") && text.contains(why),
                 qPrintable(text));

        // The grabs deliver the presses; releasing reaches them.
        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        run.grabs->press({'N', Ctrl | Alt});
        QTRY_COMPARE(shown.count(), 1);
        run.show->unregisterHotKey();
        QCOMPARE(run.grabs->live.size(), 1u);
    }

    // As with the grabs: disabled and empty hotkeys are not bound, and of two asking for one
    // combination only show is.
    void bindsWhatTheRulesLeave_data() {
        QTest::addColumn<int>("showCode");
        QTest::addColumn<bool>("showOn");
        QTest::addColumn<int>("hideCode");
        QTest::addColumn<bool>("hideOn");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<bool>("showRegistered");
        QTest::addColumn<bool>("hideRegistered");
        QTest::newRow("both") << int(CtrlAltN) << true << int(AltF9) << true
                              << "show=CTRL+ALT+n(Show the note) hide=ALT+F9(Hide the note)" << true << true;
        QTest::newRow("F9 alone") << int(F9) << true << int(CtrlAltH) << true
                                  << "show=SHIFT+F9(Show the note) hide=CTRL+ALT+h(Hide the note)" << true
                                  << true;
        QTest::newRow("hide disabled") << int(CtrlAltN) << true << int(CtrlAltH) << false
                                       << "show=CTRL+ALT+n(Show the note)" << true << false;
        QTest::newRow("show disabled") << int(CtrlAltN) << false << int(CtrlAltH) << true
                                       << "hide=CTRL+ALT+h(Hide the note)" << false << true;
        QTest::newRow("same combination") << int(CtrlAltN) << true << int(CtrlAltN) << true
                                          << "show=CTRL+ALT+n(Show the note)" << true << false;
        QTest::newRow("show enabled without a key")
            << 0 << true << int(CtrlAltH) << true << "hide=CTRL+ALT+h(Hide the note)" << false << true;
    }

    void bindsWhatTheRulesLeave() {
        QFETCH(int, showCode);
        QFETCH(bool, showOn);
        QFETCH(int, hideCode);
        QFETCH(bool, hideOn);
        QFETCH(QString, bound);
        QFETCH(bool, showRegistered);
        QFETCH(bool, hideRegistered);
        Run &run = newRun();
        run.start(TShortCut(showCode), showOn, TShortCut(hideCode), hideOn);
        QTRY_VERIFY(m_frontend->count("BindShortcuts") == 1 && run.settled());
        QCOMPARE(m_frontend->calls.last(), "BindShortcuts " + bound);
        QCOMPARE(run.show->isRegistered(), showRegistered);
        QCOMPARE(run.hide->isRegistered(), hideRegistered);
        QVERIFY(run.grabs->requests.empty());
    }

    void nothingToBindAsksNothing() {
        Run &run = newRun();
        run.start(0, true, CtrlAltH, false);
        QTRY_VERIFY(run.settled());
        QVERIFY(!run.show->isRegistered());
        QCOMPARE(m_frontend->count("BindShortcuts"), 0);
        QTRY_COMPARE(m_frontend->count("Close"), m_frontend->count("CreateSession"));
    }

    // Desktops ask the user at every binding: a restart with the same settings binds nothing.
    void bindsOnlyWhenNeeded() {
        newRun().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 1);
        QTRY_VERIFY(m_runs.back()->settled());
        const QDir records(m_place.recordFolder);
        QCOMPARE(records.entryList(QDir::Files).size(), 1);

        restart().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(m_runs.back()->settled());
        QVERIFY(m_runs.back()->show->isRegistered() && m_runs.back()->hide->isRegistered());
        QCOMPARE(m_frontend->count("CreateSession"), 2);
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);

        // Changed settings (the options' OK restarts the program) bind again.
        restart().start(CtrlAltN, true, AltF9, true);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 2);
        QCOMPARE(m_frontend->calls.last(),
                 "BindShortcuts show=CTRL+ALT+n(Show the note) hide=ALT+F9(Hide the note)");
        QTRY_VERIFY(m_runs.back()->settled());

        restart().start(CtrlAltN, true, AltF9, false);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 3);
        QTRY_VERIFY(m_runs.back()->settled());

        // A desktop that forgot its bindings is asked again, although the record is unchanged.
        m_frontend->forgetBindings();
        restart().start(CtrlAltN, true, AltF9, false);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 4);
        QTRY_VERIFY(m_runs.back()->show->isRegistered());

        // Another program folder has its own token and its own record.
        const portal::Place other{m_dir->path() + QStringLiteral("/other/"), m_place.recordFolder};
        QVERIFY(portal::sessionToken(other.programFolder) != portal::sessionToken(m_place.programFolder));
        m_place = other;
        restart().start(CtrlAltN, true, AltF9, false);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 5);
        QTRY_VERIFY(m_runs.back()->settled());
        QCOMPARE(records.entryList(QDir::Files).size(), 2);
    }

    void activatedRunsTheBoundHotkey() {
        // An earlier run bound both; this one has hide switched off. A desktop may still deliver ids
        // that an earlier run bound.
        newRun().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(m_runs.back()->settled());
        Run &run = restart();
        run.start(CtrlAltN, true, CtrlAltH, false);
        QTRY_VERIFY(run.settled());
        QVERIFY(run.show->isRegistered());
        const QString session = m_frontend->lastSession;

        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        QSignalSpy hidden(run.hide.get(), &GlobalHotKey::hotKey);
        m_frontend->activate(session, QStringLiteral("hide")); // bound before, not now: ignored
        m_frontend->activate(session + QStringLiteral("x"), QStringLiteral("show")); // another session
        m_frontend->activate(session, QStringLiteral("show"));
        QTRY_COMPARE(shown.count(), 1);
        m_frontend->activate(session, QStringLiteral("show"));
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(hidden.count(), 0);
    }

    void refusedBindingFallsBack_data() {
        QTest::addColumn<uint>("response");
        QTest::addColumn<QString>("why");
        QTest::newRow("cancelled") << 1u << "cancelled";
        QTest::newRow("refused") << 2u << "refused";
    }

    void refusedBindingFallsBack() {
        QFETCH(uint, response);
        QFETCH(QString, why);
        m_frontend->bindResponse = response;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(run.grabs->requests.size(), 2u);
        QVERIFY(run.backend->limitation().text().contains(why));
        QTRY_COMPARE(m_frontend->count("Close"), 1);
        // Nothing was bound, so nothing is on record: the next start asks again.
        QVERIFY(QDir(m_place.recordFolder).entryList(QDir::Files).isEmpty());
    }

    // Released as soon as the program decides to end, so that a restarted one starts afresh.
    void releasingClosesTheSession() {
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.settled());
        run.show->unregisterHotKey();
        QTest::qWait(50); // a close would be on its way by now
        QCOMPARE(m_frontend->count("Close"), 0);
        run.hide->unregisterHotKey();
        QTRY_COMPARE(m_frontend->calls.last(), "Close " + m_frontend->lastSession);
    }

    // The hotkeys page of the options says why, once the backend knows.
    void theOptionsWindowSaysWhy() {
        QVERIFY(m_frontendBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
        Application application;
        NoteArea noteArea;
        TForm2 options(&noteArea, m_dir->path() + u'/');
        Run &run = newRun();
        options.followHotKeyLimitation(run.backend->limitation());
        auto *label = options.findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString());
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(label->text().startsWith("Hotkeys work only while Blotwick has the focus: "));
        QCOMPARE(label->text(), run.backend->limitation().text());
        // On the hotkeys page, below the page's own text, whole.
        auto *page = options.findChild<QWidget *>(QStringLiteral("TabSheet2"));
        auto *above = options.findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->parentWidget(), page);
        options.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentWidget(page);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QVERIFY2(
            label->y() >= above->y() + above->heightForWidth(above->width()),
            qPrintable(QStringLiteral("%1 %2").arg(label->y()).arg(above->heightForWidth(above->width()))));
        QVERIFY(label->geometry().bottom() < page->height());
        // The whole text shows (this reason is the longest).
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }

    void releasedBeforeTheSessionIsMade() {
        m_frontend->holdAnswers = true;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_COMPARE(m_frontend->count("CreateSession"), 1);
        run.show->unregisterHotKey();
        run.hide->unregisterHotKey();
        m_frontend->release();
        QTRY_COMPARE(m_frontend->count("Close"), 1);
        QCOMPARE(m_frontend->count("ListShortcuts"), 0);
        QCOMPARE(m_frontend->count("BindShortcuts"), 0);
    }

private:
    Run &newRun() {
        // Each run has a connection of its own, as each process has.
        const QString name = QStringLiteral("run%1").arg(++m_runCount);
        m_runs.push_back(std::make_unique<Run>(m_bus->connect(name), m_place));
        return *m_runs.back();
    }

    // The program ends (its hotkeys released) and starts again.
    Run &restart() {
        m_runs.back()->show.reset();
        m_runs.back()->hide.reset();
        return newRun();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PrivateBus> m_bus;
    QDBusConnection m_frontendBus{QString()};
    std::unique_ptr<FakeFrontend> m_frontend;
    portal::Place m_place;
    std::vector<std::unique_ptr<Run>> m_runs;
    int m_runCount = 0;
};

QTEST_MAIN(tst_Portal)
#include "tst_portal.moc"
