// The tray menu's items: they show their key combination in the menu's shortcut column, and pressing
// the keys never runs them, wherever the focus is.

#include "platform/desktop/TrayIcon.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace shortcut;

namespace {

constexpr TShortCut AltF4 = 32883;
constexpr TShortCut AltO = 32847;
constexpr TShortCut AltA = 32833;

// The text the menu draws for an item: the caption, then a tab and the shortcut column.
class DrawnMenu : public QMenu {
public:
    using QMenu::QMenu;
    QString drawnText(QAction *action) const {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.text;
    }
};

} // namespace

class tst_TrayIcon : public QObject {
    Q_OBJECT

private slots:
    void itemShowsItsShortcut_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Exit") << "Exit" << int(AltF4) << "Exit\tAlt+F4" << QKeySequence(Qt::ALT | Qt::Key_F4);
        QTest::newRow("Options") << "Options" << int(AltO) << "Options\tAlt+O"
                                 << QKeySequence(Qt::ALT | Qt::Key_O);
        QTest::newRow("About") << "About" << int(AltA) << "About\tAlt+A" << QKeySequence(Qt::ALT | Qt::Key_A);
        QTest::newRow("all three modifiers")
            << "X" << int(make(0x78, Shift | Ctrl | Alt)) << "X\tCtrl+Alt+Shift+F9"
            << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F9);
        QTest::newRow("none") << "Save as..." << 0 << "Save as..." << QKeySequence();
    }

    void itemShowsItsShortcut() {
        QFETCH(QString, caption);
        QFETCH(int, shown);
        QFETCH(QString, drawn);
        QFETCH(QKeySequence, keys);
        DrawnMenu menu;
        auto *item = new TrayMenuItem(caption, TShortCut(shown), &menu);
        menu.addAction(item);
        // The caption stays clean: a desktop that draws the menu itself gets the keys as the shortcut.
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), keys);
        QCOMPARE(menu.drawnText(item), drawn);
    }

    // Where the keys are pressed: in a window the menu belongs to, in that window with the item added
    // to it too (where Qt itself would run an ordinary action), and in the open menu.
    void keysNeverRunIt_data() {
        QTest::addColumn<bool>("itemInWindow");
        QTest::addColumn<bool>("menuOpen");
        QTest::newRow("window with the menu") << false << false;
        QTest::newRow("item added to the window") << true << false;
        QTest::newRow("open menu") << false << true;
    }

    void keysNeverRunIt() {
        QFETCH(bool, itemInWindow);
        QFETCH(bool, menuOpen);
        QWidget window;
        auto *edit = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        auto *menu = new QMenu(&window);
        auto *item = new TrayMenuItem(QStringLiteral("Options"), AltO, menu);
        menu->addAction(item);
        QSignalSpy triggered(item, &QAction::triggered);
        // An ordinary action on other keys shows that the window's shortcuts work here.
        QAction ordinary(QStringLiteral("ordinary"));
        ordinary.setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
        window.addAction(&ordinary);
        QSignalSpy ordinaryTriggered(&ordinary, &QAction::triggered);
        if (itemInWindow)
            window.addAction(item);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();

        QWidget *target = edit;
        if (menuOpen) {
            menu->popup(window.geometry().center());
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            target = menu;
        }
        QTest::keyClick(target, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(triggered.count(), 0);
        if (!menuOpen) {
            QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
            QCOMPARE(ordinaryTriggered.count(), 1);
        }
    }

    // As on a desktop, the menu opens where the pointer is (on the tray icon), and the pointer goes to
    // the item to click it. Qt 6.8 closes a menu at a press that comes before the pointer has moved away
    // from where the menu opened (so the click that opened it cannot run an item); Qt 6.4 ran the item.
    // The offscreen platform knows no pointer place until one is set and its move has been handled.
    void clickRunsIt() {
        QWidget window;
        auto *menu = new QMenu(&window);
        auto *item = new TrayMenuItem(QStringLiteral("About"), AltA, menu);
        menu->addAction(item);
        QSignalSpy triggered(item, &QAction::triggered);
        const QPoint trayIcon(100, 100);
        QCursor::setPos(trayIcon);
        QCoreApplication::processEvents();
        menu->popup(trayIcon);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QCOMPARE(triggered.count(), 1);
    }
};

QTEST_MAIN(tst_TrayIcon)

#include "tst_trayicon.moc"
