// The note keeps to the primary screen's bottom-right corner when the screens change. The offscreen
// platform changes its screens when handed a new configuration, the way a desktop reports a new
// resolution, a screen plugged in or another screen made the primary one.
#include "platform/desktop/ScreenChangePlacement.h"

#include "NoteProgram.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>

#include <qpa/qplatformnativeinterface.h>

namespace {

// A screen of the offscreen platform's configuration. Screens are known by their names; the one the
// platform starts with has an empty name.
QJsonObject screen(const QString &name, const QRect &geometry) {
    return QJsonObject{{"name", name},
                       {"x", geometry.x()},
                       {"y", geometry.y()},
                       {"width", geometry.width()},
                       {"height", geometry.height()},
                       {"logicalDpi", 96},
                       {"logicalBaseDpi", 96},
                       {"dpr", 1.0}};
}

const QRect Big(0, 0, 1920, 1080);
const QRect Small(0, 0, 1280, 1024);
const QRect Projector(1920, 0, 1024, 768);

// Hands the offscreen platform its screens, the first one primary. Screens named as before change in
// place, as the platform reports it: in an event to come. The others are added or removed at once.
void setScreens(const QJsonArray &screens) {
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QVERIFY(native);
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto set =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    QVERIFY2(set, "the offscreen platform takes no screen configuration");
    set(QJsonObject{{"screens", screens}}, native);
}

// The note's place on a screen: 3 px from the right edge, 30 from the bottom.
QPoint corner(const QRect &screen) {
    return {screen.x() + screen.width() - 281 - 3, screen.y() + screen.height() - 153 - 30};
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placedAgainWhenThePrimaryScreenChanges_data();
    void placedAgainWhenThePrimaryScreenChanges();
    void windowManagerMoveIsUndoneOnceSettled();
    void onlyAScreenChangeMovesTheNote();
};

void ScreenChangeTest::init() {
    setScreens({screen(QString(), Big)});
    QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry(), Big);
}

// Back to one screen under the platform's own name, which is then primary again.
void ScreenChangeTest::cleanup() {
    if (QGuiApplication::primaryScreen()->name() != QString()) {
        setScreens({screen(QStringLiteral("B"), Projector), screen(QString(), Big)});
        setScreens({screen(QString(), Big)});
        QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry(), Big);
    }
}

void ScreenChangeTest::placedAgainWhenThePrimaryScreenChanges_data() {
    QTest::addColumn<QJsonArray>("screens");
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<bool>("shown");

    const QString laptop;
    const QString projector = QStringLiteral("B");
    for (bool shown : {true, false}) {
        const char *state = shown ? "shown" : "hidden";
        QTest::addRow("%s, smaller", state) << QJsonArray{screen(laptop, Small)} << Small << shown;
        QTest::addRow("%s, moved", state)
            << QJsonArray{screen(laptop, Big.translated(0, 200))} << Big.translated(0, 200) << shown;
        // The laptop's screen goes away: the projector beside it is the primary one now.
        QTest::addRow("%s, another primary", state)
            << QJsonArray{screen(projector, Projector)} << Projector << shown;
        // A screen plugged in beside the primary one changes nothing.
        QTest::addRow("%s, one more", state)
            << QJsonArray{screen(laptop, Big), screen(projector, Projector)} << Big << shown;
    }
}

void ScreenChangeTest::placedAgainWhenThePrimaryScreenChanges() {
    QFETCH(QJsonArray, screens);
    QFETCH(QRect, primary);
    QFETCH(bool, shown);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    QCOMPARE(p.noteWindow->pos(), QPoint(1636, 897));
    if (!shown)
        p.noteWindow->hide();

    // The projector is there before the laptop's screen goes.
    if (!screens.contains(screen(QString(), Big)) && screens.at(0)[u"name"] != QString())
        setScreens({screen(QString(), Big), screens.at(0)});
    setScreens(screens);

    QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry(), primary);
    QTRY_COMPARE(p.noteWindow->pos(), corner(primary));
    if (!shown) {
        p.noteWindow->show();
        QCOMPARE(p.noteWindow->pos(), corner(primary));
    }
    QVERIFY(p.errors.isEmpty());
}

// A window manager pulls the note onto the smaller screen, to a place of its own choosing, after the
// program placed it: the program places it again once the window manager is done.
void ScreenChangeTest::windowManagerMoveIsUndoneOnceSettled() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    setScreens({screen(QString(), Small)});
    QTRY_COMPARE(p.noteWindow->pos(), corner(Small));

    p.noteWindow->move(999, 871);
    QCOMPARE(p.noteWindow->pos(), QPoint(999, 871));
    QTRY_COMPARE(p.noteWindow->pos(), corner(Small));
}

// Without a change of the screens the note stays where it was put, however long that is.
void ScreenChangeTest::onlyAScreenChangeMovesTheNote() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    setScreens({screen(QString(), Small)});
    QTRY_COMPARE(p.noteWindow->pos(), corner(Small));
    // Settled: the placement after the change has run.
    QTest::qWait(2 * ScreenChangePlacement::SettleTime.count());

    p.noteWindow->move(100, 100);
    p.noteWindow->hide();
    p.noteWindow->show();
    QTest::qWait(2 * ScreenChangePlacement::SettleTime.count());
    QCOMPARE(p.noteWindow->pos(), QPoint(100, 100));
}

QTEST_MAIN(ScreenChangeTest)
#include "tst_screenchange.moc"
