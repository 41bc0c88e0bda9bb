// The portal backend against a stand-in for xdg-desktop-portal's frontend on a private bus: the
// frontend Debian 12 ships (1.16) has no Registry and never asks for an app id, so the Register call,
// its place before CreateSession and the refusal of a program without an app id are checked here.

#include "FakeHotKeyBackend.h"
#include "options/OptionsDialog.h"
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
    // As Plasma 5.27: the shortcuts are taken from CreateSession's options only, saved combinations win
    // over preferred ones, and BindShortcuts ignores its list and answers with the session's.
    bool plasma527 = false;
    // Ids a bind answered with 0 leaves out of its answer, and does not bind.
    QStringList bindOmits;
    // A bind answered with 0 and no "shortcuts" in its results.
    bool bindWithoutList = false;
    // As GNOME 48.0: a bind binds and lists what it bound whatever bindResponse says.
    bool bindListsAnyway = false;
    // The combination the desktop binds for an id, in its own words, whatever was asked for.
    std::map<QString, QString> desktopTriggers;
    // The arguments of the next Response to this call, whatever they should be.
    QString malformedCall;
    QList<QVariant> malformedArguments;

    QStringList createdWith;    // CreateSession's shortcuts, as BindShortcuts' are logged
    QStringList listedSessions; // the session of each ListShortcuts

    QStringList calls;
    std::map<QString, QString> appIds; // by sender, once registered
    QString lastSession;
    QString lastRequest; // the Request object of the last call, and who made it
    QString lastCaller;

    // Portal answers wait for release() while this is set; those to these calls, always.
    bool holdAnswers = false;
    QStringList holdCalls;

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
        lastRequest = request;
        lastCaller = message.service();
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
            const portal::Shortcuts asked = qdbus_cast<portal::Shortcuts>(options.value("shortcuts"));
            createdWith << describeAsked(asked);
            QVariantMap results{{QStringLiteral("session_handle"), session}};
            if (plasma527) {
                m_bindings[m_tokens[session]] = bindSaved(m_tokens[session], asked);
                results.insert(QStringLiteral("shortcuts"),
                               QVariant::fromValue(m_bindings[m_tokens[session]]));
            }
            reply(message, request, 0, results, member);
            return;
        }
        const QString session = arguments.value(0).value<QDBusObjectPath>().path();
        const QString key = m_tokens.value(session);
        if (member == QLatin1String("ListShortcuts")) {
            calls << QStringLiteral("ListShortcuts");
            listedSessions << session;
            reply(message, request, 0, {{QStringLiteral("shortcuts"), QVariant::fromValue(m_bindings[key])}},
                  member);
            return;
        }
        if (member == QLatin1String("BindShortcuts")) {
            const portal::Shortcuts asked = qdbus_cast<portal::Shortcuts>(arguments.value(1));
            calls << QStringLiteral("BindShortcuts ") + describeAsked(asked);
            if (plasma527) { // ignores the list, opens System Settings, answers at once
                reply(message, request, 0,
                      {{QStringLiteral("shortcuts"), QVariant::fromValue(m_bindings[key])}}, member);
                return;
            }
            portal::Shortcuts bound;
            for (const portal::Shortcut &shortcut : asked) {
                if (bindOmits.contains(shortcut.id))
                    continue;
                bound.append({shortcut.id,
                              {{QStringLiteral("description"), shortcut.properties.value("description")},
                               {QStringLiteral("trigger_description"), triggerFor(shortcut)}}});
            }
            const bool binds = bindResponse == 0 || bindListsAnyway;
            if (binds)
                m_bindings[key] = bound;
            QVariantMap results;
            if (binds && !bindWithoutList)
                results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(bound));
            reply(message, request, bindResponse, results, member);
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

    // The desktop ends the session (as GNOME does when its shell restarts).
    void closeSession(const QString &session) {
        QDBusMessage signal = QDBusMessage::createSignal(
            session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Closed"));
        signal << QVariantMap();
        m_bus.send(signal);
    }

    // The desktop forgets what it bound (another session, a reset of its settings).
    void forgetBindings() {
        m_bindings.clear();
        m_saved.clear();
    }

    int count(const QString &call) const {
        return int(std::ranges::count_if(calls, [&](const QString &c) { return c.startsWith(call); }));
    }

private:
    static QString senderElement(QString sender) { return sender.remove(0, 1).replace(u'.', u'_'); }
    static QString requestPath(const QString &sender, const QString &token) {
        return DesktopPath + QStringLiteral("/request/") + senderElement(sender) + u'/' + token;
    }

    static QString describeAsked(const portal::Shortcuts &asked) {
        QStringList text;
        for (const portal::Shortcut &shortcut : asked)
            text << shortcut.id + u'=' + shortcut.properties.value("preferred_trigger").toString() + u'(' +
                        shortcut.properties.value("description").toString() + u')';
        return text.join(u' ');
    }

    // As KDE describes a combination: "Ctrl+Alt+N" for CTRL+ALT+n.
    static QString kdeWords(const QString &trigger) {
        QStringList parts = trigger.split(u'+');
        for (QString &part : parts)
            part = part.size() == 1 ? part.toUpper() : part.left(1) + part.mid(1).toLower();
        return parts.join(u'+');
    }

    QString triggerFor(const portal::Shortcut &shortcut) const {
        const auto forced = desktopTriggers.find(shortcut.id);
        if (forced != desktopTriggers.end())
            return forced->second;
        const QString trigger = shortcut.properties.value("preferred_trigger").toString();
        return plasma527 ? kdeWords(trigger) : trigger;
    }

    // Plasma 5.27's CreateSession: what kglobalaccel saved for the component wins.
    portal::Shortcuts bindSaved(const QString &key, const portal::Shortcuts &asked) {
        portal::Shortcuts bound;
        for (const portal::Shortcut &shortcut : asked) {
            QString &saved = m_saved[key + u' ' + shortcut.id];
            if (saved.isEmpty())
                saved = triggerFor(shortcut);
            bound.append({shortcut.id,
                          {{QStringLiteral("description"), shortcut.properties.value("description")},
                           {QStringLiteral("trigger_description"), saved}}});
        }
        return bound;
    }

    void reply(const QDBusMessage &call, const QString &request, uint response, const QVariantMap &results,
               const QString &member = QString()) {
        m_bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createTargetedSignal(
            call.service(), request, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"));
        if (!member.isEmpty() && member == malformedCall) {
            malformedCall.clear();
            signal.setArguments(malformedArguments);
        } else {
            signal << response << results;
        }
        if (holdAnswers || holdCalls.contains(member))
            m_held << signal;
        else
            m_bus.send(signal);
    }

    QDBusConnection m_bus;
    QSet<QString> m_called;
    QHash<QString, QString> m_tokens; // session path -> app id and token
    QHash<QString, portal::Shortcuts> m_bindings;
    QHash<QString, QString> m_saved; // Plasma 5.27's kglobalaccel: app id, token and id -> combination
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

    Run(QDBusConnection bus, const portal::Place &place, const portal::Timing &timing) {
        backend =
            std::make_shared<portal::PortalBackend>(bus, place, [grabs = grabs] { return grabs; }, timing);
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

// Short pauses, so that a portal that is not there is given up soon; answers as patient as ever.
portal::Timing testTiming() {
    portal::Timing timing;
    timing.retryPause = std::chrono::milliseconds(50);
    timing.retries = 2;
    return timing;
}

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

    // GNOME 48.0's backend answers a bind it carried out with a response code it never set (2 on
    // Debian 13), beside the list of what it bound: the list holds, and nothing falls back.
    void aBindThatListsWhatItBoundHoldsWhateverItsResponse() {
        m_frontend->bindResponse = 2;
        m_frontend->bindListsAnyway = true;
        m_frontend->bindOmits = {QStringLiteral("hide")};
        Run &run = newRun();
        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.settled());
        QVERIFY(run.show->isRegistered());
        // The id the list leaves out is not bound: it goes to the grabs, alone.
        QVERIFY(run.hide->isRegistered());
        QCOMPARE(run.grabs->requests.size(), 1u);
        QCOMPARE(m_frontend->count("Close"), 0);
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("show"));
        QTRY_COMPARE(shown.count(), 1);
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
        OptionsDialog options(&noteArea, m_dir->path() + u'/');
        Run &run = newRun();
        options.followHotKeyLimitation(run.backend->limitation());
        auto *label = options.findChild<QLabel *>(QStringLiteral("hotKeyLimitationLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString());
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(label->text().startsWith("Hotkeys work only while Blotwick has the focus: "));
        QCOMPARE(label->text(), run.backend->limitation().text());
        // On the hotkeys page, below the page's own text, whole.
        auto *page = options.findChild<QWidget *>(QStringLiteral("hotKeysPage"));
        auto *above = options.findChild<QLabel *>(QStringLiteral("hotKeysHelpLabel"));
        QCOMPARE(label->parentWidget(), page);
        options.findChild<QTabWidget *>(QStringLiteral("pageTabWidget"))->setCurrentWidget(page);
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

    // The shortcuts go with CreateSession too: Plasma 5.27 takes them from there and nowhere else.
    void createSessionCarriesTheShortcuts() {
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, false);
        QTRY_VERIFY(run.settled());
        QCOMPARE(m_frontend->createdWith, QStringList{"show=CTRL+ALT+n(Show the note)"});
        QCOMPARE(m_frontend->calls.last(), "BindShortcuts show=CTRL+ALT+n(Show the note)");
    }

    // Plasma 5.27 binds at CreateSession, also at the very first start: BindShortcuts (which opens System
    // Settings there) is never called while the settings stay the same.
    void plasma527BindsAtCreateSession() {
        m_frontend->plasma527 = true;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(m_frontend->count("BindShortcuts"), 0);
        QCOMPARE(run.backend->limitation().text(), QString());
        QCOMPARE(QDir(m_place.recordFolder).entryList(QDir::Files).size(), 1);
        QSignalSpy hidden(run.hide.get(), &GlobalHotKey::hotKey);
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("hide"));
        QTRY_COMPARE(hidden.count(), 1);

        Run &again = restart();
        again.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(again.show->isRegistered() && again.hide->isRegistered());
        QCOMPARE(m_frontend->count("BindShortcuts"), 0);
    }

    // Changed hotkeys on Plasma 5.27: the saved combinations win. One BindShortcuts (System Settings),
    // then the options say which combination the desktop bound and where it is changed, and the next
    // start asks nothing.
    void plasma527KeepsItsCombinations() {
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        m_frontend->plasma527 = true;
        newRun().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(m_runs.back()->settled());
        Run &run = restart();
        run.start(make('M', Ctrl | Alt), true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
        QCOMPARE(m_frontend->calls.last(),
                 "BindShortcuts show=CTRL+ALT+m(Show the note) hide=CTRL+ALT+h(Hide the note)");
        QTRY_COMPARE(run.backend->limitation().text(),
                     "Desktop keys: show Ctrl+Alt+N (set in System Settings > Shortcuts).");
        QVERIFY(run.grabs->requests.empty());
        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("show"));
        QTRY_COMPARE(shown.count(), 1);

        Run &again = restart();
        again.start(make('M', Ctrl | Alt), true, CtrlAltH, true);
        QTRY_VERIFY(again.show->isRegistered() && again.hide->isRegistered());
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
        QCOMPARE(again.backend->limitation().text(), run.backend->limitation().text());
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    // GNOME words what it bound in a sentence ("Press <Control><Alt>n"); where it bound another
    // combination, the options say which, and where GNOME changes it.
    void gnomesWordsForTheCombinations_data() {
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("limitation");
        QTest::newRow("as asked") << "Press <Control><Alt>n" << "";
        QTest::newRow("another") << "Press <Control><Alt>j"
                                 << "Desktop keys: show Ctrl+Alt+J (set in Settings > Apps > Blotwick).";
    }

    void gnomesWordsForTheCombinations() {
        QFETCH(QString, described);
        QFETCH(QString, limitation);
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        m_frontend->desktopTriggers = {{QStringLiteral("show"), described}};
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.settled());
        qunsetenv("XDG_CURRENT_DESKTOP");
        QVERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(run.backend->limitation().text(), limitation);
    }

    // A session made without the shortcuts (as this program did before) on Plasma 5.27: the bind is
    // answered with 0 and an empty list. That is a refusal: the key grabs, the notice, no record.
    void bindAnsweredWithAnEmptyList() {
        m_frontend->bindOmits = {QStringLiteral("show"), QStringLiteral("hide")};
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(run.grabs->requests, (std::vector<hotkey::Request>{{'N', Ctrl | Alt}, {'H', Ctrl | Alt}}));
        QVERIFY(run.backend->limitation().text().contains("refused"));
        QTRY_COMPARE(m_frontend->count("Close"), 1);
        const QStringList records = QDir(m_place.recordFolder).entryList(QDir::Files);
        QVERIFY(records.isEmpty() || !readFile(m_place.recordFolder + u'/' + records.first()).contains("="));
        m_frontend->bindOmits.clear();
        restart().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 2);
    }

    // One id left out: that hotkey alone goes to the key grabs; the other stays with the portal.
    void bindAnsweredWithoutOneId() {
        m_frontend->bindOmits = {QStringLiteral("hide")};
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(run.grabs->requests, (std::vector<hotkey::Request>{{'H', Ctrl | Alt}}));
        QVERIFY(
            run.backend->limitation().text().startsWith("Hotkeys work only while Blotwick has the focus"));
        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        QSignalSpy hidden(run.hide.get(), &GlobalHotKey::hotKey);
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("show"));
        run.grabs->press({'H', Ctrl | Alt});
        QTRY_COMPARE(shown.count(), 1);
        QTRY_COMPARE(hidden.count(), 1);
        // Only show is on record: the next start asks again.
        m_frontend->bindOmits.clear();
        restart().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_COMPARE(m_frontend->count("BindShortcuts"), 2);
        QTRY_VERIFY(m_runs.back()->show->isRegistered() && m_runs.back()->hide->isRegistered());
        QVERIFY(m_runs.back()->grabs->requests.empty());
    }

    // A bind done without saying what it bound: the list says.
    void bindAnsweredWithoutAList() {
        m_frontend->bindWithoutList = true;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(m_frontend->count("ListShortcuts"), 2);
        QVERIFY(run.grabs->requests.empty());
    }

    // The desktop bound another combination: bound all the same, and the options and standard error
    // say which; the next start does not ask again.
    void theDesktopsCombinationIsReported() {
        m_frontend->desktopTriggers = {{QStringLiteral("show"), QStringLiteral("Ctrl+Alt+J")},
                                       {QStringLiteral("hide"), QStringLiteral("Ctrl+Shift+F12")}};
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QTRY_COMPARE(run.backend->limitation().text(),
                     "Desktop keys: show Ctrl+Alt+J, hide Shift+Ctrl+F12 (set in the desktop's keyboard "
                     "settings).");
        restart().start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(m_runs.back()->settled());
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
        // The same combination in the desktop's words is no difference.
        m_frontend->desktopTriggers = {{QStringLiteral("show"), QStringLiteral("Ctrl+Alt+N")}};
        m_frontend->forgetBindings();
        Run &third = restart();
        third.start(CtrlAltN, true, CtrlAltH, false);
        QTRY_VERIFY(third.show->isRegistered());
        QCOMPARE(third.backend->limitation().text(), QString());
    }

    // Only the portal's own name is heard: another program on the bus can neither press a hotkey nor
    // answer for the portal.
    void onlyThePortalIsHeard() {
        QDBusConnection intruder = m_bus->connect(QStringLiteral("intruder"));
        QVERIFY(intruder.isConnected());
        m_frontend->holdAnswers = true;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_COMPARE(m_frontend->count("CreateSession"), 1);
        // A Response of its own on the program's request path, before the portal's.
        QDBusMessage fake = QDBusMessage::createTargetedSignal(
            m_frontend->lastCaller, m_frontend->lastRequest, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"));
        fake << uint(0) << QVariantMap{{QStringLiteral("session_handle"), QStringLiteral("/bogus")}};
        QVERIFY(intruder.send(fake));
        QVERIFY(intruder.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        m_frontend->holdAnswers = false;
        m_frontend->release();
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(m_frontend->listedSessions, QStringList{m_frontend->lastSession});

        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        QDBusMessage activated =
            QDBusMessage::createSignal(DesktopPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                       QStringLiteral("Activated"));
        activated << QVariant::fromValue(QDBusObjectPath(m_frontend->lastSession)) << QStringLiteral("show")
                  << qulonglong(1) << QVariantMap();
        QVERIFY(intruder.send(activated));
        QVERIFY(intruder.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("show")); // the marker
        QTRY_COMPARE(shown.count(), 1);
        QTest::qWait(50);
        QCOMPARE(shown.count(), 1);
    }

    // A Response that is not a `u` and an `a{sv}`, or whose fields have other types than documented, is
    // a refusal: nothing is bound and nothing goes on record.
    void answersOfTheWrongShape_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("arguments");
        const QVariantMap noList;
        QTest::newRow("bind: a string for the response")
            << "BindShortcuts" << QVariantList{QStringLiteral("0"), noList};
        QTest::newRow("bind: no results") << "BindShortcuts" << QVariantList{uint(0)};
        QTest::newRow("bind: shortcuts as strings")
            << "BindShortcuts"
            << QVariantList{uint(0),
                            QVariantMap{{QStringLiteral("shortcuts"),
                                         QStringList{QStringLiteral("show"), QStringLiteral("hide")}}}};
        QTest::newRow("bind: a number for a trigger")
            << "BindShortcuts"
            << QVariantList{
                   uint(0),
                   QVariantMap{{QStringLiteral("shortcuts"),
                                QVariant::fromValue(portal::Shortcuts{
                                    {QStringLiteral("show"), {{QStringLiteral("trigger_description"), 7}}},
                                    {QStringLiteral("hide"), {}}})}}};
        QTest::newRow("session: a number for the handle")
            << "CreateSession" << QVariantList{uint(0), QVariantMap{{QStringLiteral("session_handle"), 5}}};
        QTest::newRow("session: three arguments")
            << "CreateSession" << QVariantList{uint(0), noList, uint(0)};
    }

    void answersOfTheWrongShape() {
        QFETCH(QString, call);
        QFETCH(QVariantList, arguments);
        m_frontend->malformedCall = call;
        m_frontend->malformedArguments = arguments;
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QCOMPARE(run.grabs->requests.size(), 2u);
        QVERIFY(run.backend->limitation().text().contains("refused"));
        const QStringList records = QDir(m_place.recordFolder).entryList(QDir::Files);
        QVERIFY(records.isEmpty());
    }

    void readsResponses() {
        using portal::Call;
        const QVariantMap session{
            {QStringLiteral("session_handle"), QVariant::fromValue(QDBusObjectPath("/s/1"))}};
        portal::Response read = portal::readResponse(Call::CreateSession, "ua{sv}", {uint(0), session});
        QVERIFY(read.done());
        QCOMPARE(read.session, "/s/1");
        QVERIFY(!read.shortcuts);
        // Plasma 5.27 sends the handle as a string.
        read = portal::readResponse(
            Call::CreateSession, "ua{sv}",
            {uint(0), QVariantMap{{QStringLiteral("session_handle"), QStringLiteral("/s/2")}}});
        QCOMPARE(read.session, "/s/2");
        QVERIFY(!portal::readResponse(Call::CreateSession, "ua{sv}", {uint(0), QVariantMap()}).done());
        QVERIFY(!portal::readResponse(Call::ListShortcuts, "ua{sv}", {int(0), QVariantMap()}).done());
        QVERIFY(!portal::readResponse(Call::ListShortcuts, "us", {uint(0), QVariantMap()}).done());
        read = portal::readResponse(Call::BindShortcuts, "ua{sv}", {uint(1), QVariantMap()});
        QVERIFY(read.shaped && read.response == 1);
        QVERIFY(!read.shortcuts);
        const portal::Shortcuts listed{
            {QStringLiteral("hide"), {{QStringLiteral("trigger_description"), "Ctrl+Alt+H"}}},
            {QStringLiteral("show"), {}}};
        read = portal::readResponse(
            Call::ListShortcuts, "ua{sv}",
            {uint(0), QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(listed)}}});
        QVERIFY(read.done());
        QCOMPARE(*read.shortcuts, (QList<portal::Listed>{{"hide", "Ctrl+Alt+H"}, {"show", ""}}));
        // A bind's list is read whatever the response; another call's only when it is done.
        const QVariantMap withList{{QStringLiteral("shortcuts"), QVariant::fromValue(listed)}};
        read = portal::readResponse(Call::BindShortcuts, "ua{sv}", {uint(2), withList});
        QVERIFY(!read.done());
        QCOMPARE(read.shortcuts->size(), 2);
        QVERIFY(!portal::readResponse(Call::ListShortcuts, "ua{sv}", {uint(2), withList}).shortcuts);
    }

    void sameTrigger_data() {
        QTest::addColumn<QString>("described");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("same");
        QTest::newRow("as asked") << "CTRL+ALT+n" << int(CtrlAltN) << true;
        QTest::newRow("KDE's words") << "Ctrl+Alt+N" << int(CtrlAltN) << true;
        QTest::newRow("GTK's words") << "<Control><Alt>n" << int(CtrlAltN) << true;
        QTest::newRow("GNOME's sentence") << "Press <Control><Alt>n" << int(CtrlAltN) << true;
        QTest::newRow("GNOME's sentence, second of two")
            << "Press <Shift>F9 or <Control><Alt>n" << int(CtrlAltN) << true;
        QTest::newRow("GNOME's sentence, another key") << "Press <Control><Alt>j" << int(CtrlAltN) << false;
        QTest::newRow("GNOME's sentence, no key") << "Press <Control><Alt>" << int(CtrlAltN) << false;
        QTest::newRow("modifiers in another order") << "Alt+Ctrl+N" << int(CtrlAltN) << true;
        QTest::newRow("another key") << "Ctrl+Alt+J" << int(CtrlAltN) << false;
        QTest::newRow("another modifier") << "Ctrl+Shift+N" << int(CtrlAltN) << false;
        QTest::newRow("Super") << "Super+Ctrl+Alt+N" << int(CtrlAltN) << false;
        QTest::newRow("none") << "" << int(CtrlAltN) << false;
        QTest::newRow("Shift+F9") << "Shift+F9" << int(make(0x78, Shift)) << true;
        QTest::newRow("page up by Qt's name") << "Ctrl+PgUp" << int(make(0x21, Ctrl)) << true;
        QTest::newRow("page up by its keysym") << "CTRL+Prior" << int(make(0x21, Ctrl)) << true;
        QTest::newRow("bracket") << "Ctrl+[" << int(make(0xDB, Ctrl)) << true;
        QTest::newRow("keypad plus") << "Alt+Num++" << int(make(0x6B, Alt)) << true;
        QTest::newRow("keypad plus by its keysym") << "ALT+KP_Add" << int(make(0x6B, Alt)) << true;
        QTest::newRow("plus alone") << "+" << int(make(0x6B, Alt)) << false;
    }

    void sameTrigger() {
        QFETCH(QString, described);
        QFETCH(int, code);
        QFETCH(bool, same);
        const hotkey::Request request = hotkey::requestFor(TShortCut(code));
        QCOMPARE(portal::sameTrigger(described, request.virtualKey, request.modifiers), same);
    }

    // The options say the desktop's combinations as the hotkey editor does, whatever the desktop's words.
    void inProgramWords_data() {
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("shown");
        QTest::newRow("GNOME's sentence") << "Press <Control><Alt>j" << "Ctrl+Alt+J";
        QTest::newRow("GNOME's sentence of two")
            << "Press <Shift>F9 or <Control><Alt>n" << "Shift+F9 or Ctrl+Alt+N";
        QTest::newRow("GTK's words") << "<Control><Alt>j" << "Ctrl+Alt+J";
        QTest::newRow("as asked") << "CTRL+ALT+j" << "Ctrl+Alt+J";
        QTest::newRow("KDE's words") << "Ctrl+Alt+Shift+J" << "Shift+Ctrl+Alt+J";
        QTest::newRow("a keysym") << "CTRL+Prior" << shortcut::toText(make(0x21, Ctrl));
        QTest::newRow("the keypad") << "Alt+Num++" << shortcut::toText(make(0x6B, Alt));
        QTest::newRow("plus") << "Ctrl++"
                              << shortcut::toText(make(0x6B, Ctrl)); // only the keypad has a plus of its own
        QTest::newRow("a modifier the program lacks") << "Super+J" << "Super+J";
        QTest::newRow("in a sentence") << "Press <Super>j" << "Press <Super>j";
        QTest::newRow("a key the program lacks") << "Ctrl+XF86Mail" << "Ctrl+XF86Mail";
    }

    void inProgramWords() {
        QFETCH(QString, described);
        QFETCH(QString, shown);
        QCOMPARE(portal::inProgramWords(described), shown);
    }

    // Answers that need no user are waited for a while, asked for again (the portal may still be
    // starting at log-on), then given up: the hotkeys go to the grabs and the user is told. A bind,
    // which may wait for the user, is not asked again.
    void unansweredCallsAreGivenUp_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("tries");
        QTest::newRow("CreateSession") << "CreateSession" << 3;
        QTest::newRow("ListShortcuts") << "ListShortcuts" << 3;
        QTest::newRow("BindShortcuts") << "BindShortcuts" << 1;
    }

    void unansweredCallsAreGivenUp() {
        QFETCH(QString, call);
        QFETCH(int, tries);
        m_frontend->holdCalls = {call};
        portal::Timing timing = testTiming();
        timing.answer = std::chrono::milliseconds(300);
        timing.bind = std::chrono::milliseconds(600);
        Run &run = newRun(timing);
        QSignalSpy askedAgain(run.backend.get(), &portal::PortalBackend::askingAgain);
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY_WITH_TIMEOUT(run.show->isRegistered() && run.hide->isRegistered(), 10000);
        QCOMPARE(run.grabs->requests.size(), 2u);
        QCOMPARE(run.backend->limitation().text(),
                 "Hotkeys work only while Blotwick has the focus: the desktop did not answer.");
        QCOMPARE(m_frontend->count(call), tries);
        QCOMPARE(askedAgain.count(), tries - 1);
        // Each session made is closed, the last one's too.
        if (call != QLatin1String("CreateSession"))
            QTRY_COMPARE(m_frontend->count("Close"), m_frontend->count("CreateSession"));
    }

    // At log-on the portal may come after the program: it is asked again, with growing pauses, and
    // binds the hotkeys once it is there. An answer that comes late is taken at the next try.
    void aPortalThatComesLateIsAskedAgain() {
        QVERIFY(m_frontendBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
        portal::Timing timing = testTiming();
        timing.retryPause = std::chrono::milliseconds(400);
        timing.answer = std::chrono::milliseconds(300);
        Run &run = newRun(timing);
        QSignalSpy askedAgain(run.backend.get(), &portal::PortalBackend::askingAgain);
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_COMPARE(askedAgain.count(), 1);
        QVERIFY(run.show->isPending());
        // There now, but with no answer to the first session.
        m_frontend->holdCalls = {QStringLiteral("CreateSession")};
        QVERIFY(m_frontendBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QTRY_COMPARE(m_frontend->count("CreateSession"), 1);
        m_frontend->holdCalls.clear();
        QTRY_VERIFY_WITH_TIMEOUT(run.show->isRegistered() && run.hide->isRegistered(), 10000);
        QCOMPARE(m_frontend->count("CreateSession"), 2);
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
        QVERIFY(run.grabs->requests.empty());
        QCOMPARE(run.backend->limitation().text(), QString());
        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("show"));
        QTRY_COMPARE(shown.count(), 1);
    }

    // A portal that restarts (its name gets a new owner) has forgotten the session: the hotkeys are
    // bound again, and the desktop, which kept the token's bindings, asks the user nothing.
    void aRestartedPortalGetsTheHotkeysAgain() {
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QSignalSpy answered(run.show.get(), &GlobalHotKey::answered);
        QVERIFY(m_frontendBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(m_frontendBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QTRY_COMPARE(m_frontend->count("ListShortcuts"), 2);
        QTRY_VERIFY(run.settled());
        QCOMPARE(m_frontend->count("BindShortcuts"), 1);
        QVERIFY(run.show->isRegistered() && run.hide->isRegistered());
        QVERIFY(run.grabs->requests.empty());
        QCOMPARE(answered.count(), 0); // answered once, at the start
        QSignalSpy hidden(run.hide.get(), &GlobalHotKey::hotKey);
        m_frontend->activate(m_frontend->lastSession, QStringLiteral("hide"));
        QTRY_COMPARE(hidden.count(), 1);
    }

    // A session the desktop closes is made again; a desktop that keeps closing it gets the hotkeys
    // handed to the grabs, and the user is told.
    void aClosedSessionIsMadeAgain() {
        Run &run = newRun();
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(run.show->isRegistered() && run.hide->isRegistered());
        const int retries = testTiming().retries;
        for (int closed = 1; closed <= retries; ++closed) {
            m_frontend->closeSession(m_frontend->lastSession);
            QTRY_COMPARE(m_frontend->count("ListShortcuts"), closed + 1);
            QTRY_VERIFY(run.settled());
            QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
            m_frontend->activate(m_frontend->lastSession, QStringLiteral("show"));
            QTRY_COMPARE(shown.count(), 1);
        }
        QVERIFY(run.grabs->requests.empty());
        m_frontend->closeSession(m_frontend->lastSession);
        QTRY_COMPARE(run.grabs->requests.size(), 2u);
        QCOMPARE(run.backend->limitation().text(),
                 "Hotkeys work only while Blotwick has the focus: the desktop ended their session.");
        QCOMPARE(m_frontend->count("CreateSession"), retries + 1);
        QSignalSpy shown(run.show.get(), &GlobalHotKey::hotKey);
        run.grabs->press({'N', Ctrl | Alt});
        QTRY_COMPARE(shown.count(), 1);
    }

    // The hotkeys page's line of the desktop's combinations fits whole, for two of three modifiers.
    void theOptionsWindowShowsTheDesktopsCombinations() {
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        m_frontend->desktopTriggers = {{QStringLiteral("show"), QStringLiteral("Ctrl+Alt+Shift+J")},
                                       {QStringLiteral("hide"), QStringLiteral("Ctrl+Shift+F12")}};
        Application application;
        NoteArea noteArea;
        OptionsDialog options(&noteArea, m_dir->path() + u'/');
        Run &run = newRun();
        options.followHotKeyLimitation(run.backend->limitation());
        auto *label = options.findChild<QLabel *>(QStringLiteral("hotKeyLimitationLabel"));
        run.start(CtrlAltN, true, CtrlAltH, true);
        QTRY_VERIFY(label->text().startsWith("Desktop keys: "));
        qunsetenv("XDG_CURRENT_DESKTOP");
        auto *page = options.findChild<QWidget *>(QStringLiteral("hotKeysPage"));
        options.findChild<QTabWidget *>(QStringLiteral("pageTabWidget"))->setCurrentWidget(page);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QStringLiteral("%1 > %2: %3")
                                .arg(label->heightForWidth(label->width()))
                                .arg(label->height())
                                .arg(label->text())));
    }

private:
    Run &newRun(const portal::Timing &timing = testTiming()) {
        // Each run has a connection of its own, as each process has.
        const QString name = QStringLiteral("run%1").arg(++m_runCount);
        m_runs.push_back(std::make_unique<Run>(m_bus->connect(name), m_place, timing));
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

    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(tst_Portal)
#include "tst_portal.moc"
