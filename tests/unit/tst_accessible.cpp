// What a screen reader is told beyond what Qt tells by itself: results announced, pages named, the
// focus where a window opens, context menus announced and placed, and a window's text read as it opens.
#include "AccessibleEvents.h"
#include "platform/desktop/Accessible.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// show() does nothing for a window already visible, so activateWindow() is what brings one back
// from behind another. False means the wait for activation ran out.
bool showActive(QWidget *window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row: the record is read through static
    // functions and shared, so earlier announcements would otherwise be counted again.
    void init() { AccessibleEvents::clear(); }

    void announcementIsToldAndShowsNothing();
    void announcementFromAWindowAboutToHide();
    void pagesAreNamedByTheirTabs();
    void focusGoesToTheFirstControl_data();
    void focusGoesToTheFirstControl();
    void keyboardMenuStaysOnTheWidget_data();
    void keyboardMenuStaysOnTheWidget();
    void windowTextIsReadEachTimeItOpens();

private:
    AccessibleEvents m_events;
};

void AccessibleTest::announcementIsToldAndShowsNothing() {
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Copy"), &window);
    window.resize(120, 60);
    QVERIFY(showActive(&window));
    const QImage before = window.grab().toImage();
    // Counted before the first message: the check below allows one new child for all three
    // messages together, so one child per message would fail.
    const QList<QWidget *> childrenBefore = window.findChildren<QWidget *>();

    accessible::announce(button, QStringLiteral("Note copied"));
    accessible::announce(button, QStringLiteral("Note copied"));
    accessible::announce(&window, QStringLiteral("Pasted"));

    // The same message twice is said twice: each is the result of its own command.
    QCOMPARE(AccessibleEvents::announced(),
             QStringList(
                 {QStringLiteral("Note copied"), QStringLiteral("Note copied"), QStringLiteral("Pasted")}));
    QCOMPARE(window.grab().toImage(), before);
    // No control joins the window's Tab order, however many messages were said.
    QVERIFY(window.findChildren<QWidget *>().size() <= childrenBefore.size() + 1);
    // The button is the one control here that takes the focus, so Tab goes round and comes back to
    // it. A helper widget that accepted Tab would get the focus instead.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
}

void AccessibleTest::announcementFromAWindowAboutToHide() {
    QWidget window;
    auto *link = new QLabel(QStringLiteral("Minimize"), &window);
    QVERIFY(showActive(&window));
    accessible::announce(link, QStringLiteral("Hidden in the tray"));
    // Hidden straight after the message, and the record is read with no wait between: the
    // announcement must be out by the time hide() returns, not left for the event loop.
    window.hide();
    QCOMPARE(AccessibleEvents::announced(), QStringList{QStringLiteral("Hidden in the tray")});
    // The window coming back says nothing again.
    AccessibleEvents::clear();
    QVERIFY(showActive(&window));
    // A message repeated on showing could come late, from the event loop; without this wait the
    // check could pass too early.
    QTest::qWait(20);
    QVERIFY(AccessibleEvents::announced().isEmpty());
}

void AccessibleTest::pagesAreNamedByTheirTabs() {
    QTabWidget tabs;
    auto *general = new QWidget;
    auto *hotKeys = new QWidget;
    tabs.addTab(general, QStringLiteral("&General"));
    // In a tab's text a single & marks the shortcut letter and && stands for a real &. The spoken
    // name has neither mark: "Hot & cold keys".
    tabs.addTab(hotKeys, QStringLiteral("Hot && cold &keys"));
    accessible::namePagesByTabs(&tabs);
    // QTabWidget keeps its pages in a stacked widget of its own, which is expected to carry the
    // name of the current page.
    auto *stack = tabs.findChild<QStackedWidget *>();
    QVERIFY(stack);

    QCOMPARE(general->accessibleName(), QStringLiteral("General"));
    QCOMPARE(hotKeys->accessibleName(), QStringLiteral("Hot & cold keys"));
    QCOMPARE(stack->accessibleName(), QStringLiteral("General"));

    // Drops the events of the first naming, so that the count below is of the tab change alone.
    AccessibleEvents::clear();
    tabs.setCurrentIndex(1);
    QCOMPARE(stack->accessibleName(), QStringLiteral("Hot & cold keys"));
    QCOMPARE(AccessibleEvents::count(QAccessible::NameChanged, stack), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(stack)->text(QAccessible::Name),
             QStringLiteral("Hot & cold keys"));
}

void AccessibleTest::focusGoesToTheFirstControl_data() {
    QTest::addColumn<bool>("firstEnabled");
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the first") << true << true << "first";
    QTest::newRow("past a disabled one") << false << true << "second";
    QTest::newRow("past a hidden one") << true << false << "second";
}

void AccessibleTest::focusGoesToTheFirstControl() {
    QFETCH(bool, firstEnabled);
    QFETCH(bool, firstShown);
    QFETCH(QString, focused);

    // OK first in the Tab order, as the options window has it; the page's controls after it.
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto *label = new QLabel(QStringLiteral("Behavior"));
    auto *first = new QCheckBox(QStringLiteral("first"));
    auto *second = new QCheckBox(QStringLiteral("second"));
    first->setObjectName(QStringLiteral("first"));
    second->setObjectName(QStringLiteral("second"));
    pageLayout->addWidget(label);
    pageLayout->addWidget(first);
    pageLayout->addWidget(second);
    layout->addWidget(ok);
    layout->addWidget(page);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    first->setEnabled(firstEnabled);
    // Done after the layouts have given the check box its parent: setVisible(true) on a widget
    // without one would open it as a window of its own.
    first->setVisible(firstShown);

    // Called while the dialog is still hidden: the choice has to last until the window opens, when
    // OK, first in the Tab order, would otherwise get the focus.
    accessible::focusFirstControl(page);
    QVERIFY(showActive(&dialog));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // Enter still presses the dialog's default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

// The area is 100 by 80, so its points run from 0 to 99 across and from 0 to 79 down. Each
// coordinate is held to its range by itself: (30, 500) keeps its 30 and ends at 79.
void AccessibleTest::keyboardMenuStaysOnTheWidget_data() {
    QTest::addColumn<QPoint>("caret");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("inside") << QPoint(30, 20) << QPoint(30, 20);
    QTest::newRow("scrolled out below") << QPoint(30, 500) << QPoint(30, 79);
    QTest::newRow("scrolled out above and left") << QPoint(-40, -300) << QPoint(0, 0);
    QTest::newRow("beyond the right edge") << QPoint(900, 10) << QPoint(99, 10);
}

void AccessibleTest::keyboardMenuStaysOnTheWidget() {
    QFETCH(QPoint, caret);
    QFETCH(QPoint, expected);
    QWidget window;
    window.resize(300, 200);
    window.move(200, 150);
    auto *area = new QWidget(&window);
    // Set off from the window's corner, so that mixing up the two coordinate systems shows: the
    // area's (30, 20) is the window's (70, 50).
    area->setGeometry(40, 30, 100, 80);
    QVERIFY(showActive(&window));
    QCOMPARE(accessible::keyboardMenuPosition(area, caret), area->mapToGlobal(expected));
}

void AccessibleTest::windowTextIsReadEachTimeItOpens() {
    QDialog about;
    auto *layout = new QVBoxLayout(&about);
    auto *title = new QLabel(QStringLiteral("Blotwick"));
    auto *empty = new QLabel;
    auto *licence = new QLabel(QStringLiteral("Freeware: give it away free of charge, unchanged."));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(empty),
                       static_cast<QWidget *>(licence), static_cast<QWidget *>(ok)})
        layout->addWidget(w);
    accessible::readWhenOpened(&about, {title, empty, licence});
    // "Blotwick" gains a full stop, the empty label adds nothing, not even a separator, and the
    // licence, which ends in a full stop already, gets no second one.
    const QString text = QStringLiteral("Blotwick. Freeware: give it away free of charge, unchanged.");

    QVERIFY(showActive(&about));
    QTRY_COMPARE(AccessibleEvents::announced(), QStringList{text});

    // Coming back to the window from another is no opening.
    QWidget other;
    QVERIFY(showActive(&other));
    QVERIFY(showActive(&about));
    QTest::qWait(50);
    QCOMPARE(AccessibleEvents::announced(), QStringList{text});

    // Hiding ends the opening: shown again, the window must announce the same text once more, two
    // in all.
    about.hide();
    QVERIFY(showActive(&other));
    QVERIFY(showActive(&about));
    QTRY_COMPARE(AccessibleEvents::announced(), QStringList({text, text}));
}

QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
