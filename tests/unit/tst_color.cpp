/*
 * Checks the conversions between colour numbers and QColor, and the lookup of system colours in
 * the application palette. Before the tests run, a palette is installed in which every listed role
 * has its own marker colour. The data tables then pair a number with the name or marker it must
 * give, so a wrong role mapping shows up as a mismatch. The last test swaps the palette while the
 * program runs and puts the old one back.
 */
#include "platform/core/Color.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class TestColor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void rgbValues_data();
    void rgbValues();
    void systemColoursFollowThePalette_data();
    void systemColoursFollowThePalette();
    void paletteChangesAreSeen();

private:
    // Red is n itself, so two different markers can never be equal; marker(12) is (12, 243, 84). n
    // must stay within 0 to 255, or QColor gets an invalid component.
    static QColor marker(int n) { return QColor(n, 255 - n, (n * 7) % 256); }
};

namespace {

// The group is part of the key because Text and Highlight occur twice: active Text is 13 but
// disabled Text is 26, active Highlight is 16 but inactive Highlight is 27.
struct RoleMarker {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    int marker;
};

// Every role gets a colour of its own, so a wrong role shows as a wrong colour.
const RoleMarker roleMarkers[] = {
    {QPalette::Active, QPalette::Window, 10},      {QPalette::Active, QPalette::WindowText, 11},
    {QPalette::Active, QPalette::Base, 12},        {QPalette::Active, QPalette::Text, 13},
    {QPalette::Active, QPalette::Button, 14},      {QPalette::Active, QPalette::ButtonText, 15},
    {QPalette::Active, QPalette::Highlight, 16},   {QPalette::Active, QPalette::HighlightedText, 17},
    {QPalette::Active, QPalette::Light, 18},       {QPalette::Active, QPalette::Midlight, 19},
    {QPalette::Active, QPalette::Mid, 20},         {QPalette::Active, QPalette::Dark, 21},
    {QPalette::Active, QPalette::Shadow, 22},      {QPalette::Active, QPalette::ToolTipBase, 23},
    {QPalette::Active, QPalette::ToolTipText, 24}, {QPalette::Active, QPalette::Link, 25},
    {QPalette::Disabled, QPalette::Text, 26},      {QPalette::Inactive, QPalette::Highlight, 27},
};

} // namespace

void TestColor::initTestCase() {
    QPalette palette;
    for (const RoleMarker &m : roleMarkers)
        palette.setColor(m.group, m.role, marker(m.marker));
    // toQColor is given just a number, so the application palette is the way the markers reach it.
    QGuiApplication::setPalette(palette);
}

void TestColor::rgbValues_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    // 8388608 is 0x800000: the top byte of the three is blue, so 0x80 lands at the end of the
    // name.
    QTest::newRow("navy") << 8388608 << "#000080";
    QTest::newRow("white") << 16777215 << "#ffffff";
    QTest::newRow("black") << 0 << "#000000";
    QTest::newRow("red is the low byte") << 0x0000FF << "#ff0000";
    QTest::newRow("green") << 0x00FF00 << "#00ff00";
    // Three different bytes reveal any swap: 0x56 is red, 0x34 green and 0x12 blue.
    QTest::newRow("mixed bytes") << 0x123456 << "#563412";
}

void TestColor::rgbValues() {
    QFETCH(int, value);
    QFETCH(QString, name);

    QCOMPARE(color::toQColor(value).name(), name);
    QCOMPARE(color::fromQColor(QColor(name)), value);
    // A colour held as HSV must give the same number, so its components have to be read as RGB.
    QCOMPARE(color::fromQColor(QColor(name).toHsv()), value);
    QVERIFY(!color::isSystemColor(value));

    // Bits above the blue byte are no part of the colour.
    QCOMPARE(color::toQColor(value | 0x01000000).name(), name);
}

void TestColor::systemColoursFollowThePalette_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("window is the base") << int(color::Window) << marker(12);
    // As 32 bits this is 0xFF000005, that is, system colour index 5.
    QTest::newRow("window value") << -16777211 << marker(12);
    QTest::newRow("window text") << int(color::WindowText) << marker(13);
    QTest::newRow("button face") << int(color::BtnFace) << marker(14);
    QTest::newRow("button face value") << -16777201 << marker(14);
    QTest::newRow("button text") << int(color::BtnText) << marker(15);
    QTest::newRow("highlight") << int(color::systemColor(13)) << marker(16);
    QTest::newRow("highlighted text") << int(color::systemColor(14)) << marker(17);
    QTest::newRow("menu") << int(color::systemColor(4)) << marker(10);
    QTest::newRow("menu text") << int(color::systemColor(7)) << marker(11);
    QTest::newRow("button shadow") << int(color::systemColor(16)) << marker(21);
    // Expects the disabled group's Text; reading the active group would give marker(13).
    QTest::newRow("grey text") << int(color::systemColor(17)) << marker(26);
    QTest::newRow("button highlight") << int(color::systemColor(20)) << marker(18);
    QTest::newRow("dark shadow") << int(color::systemColor(21)) << marker(22);
    QTest::newRow("3D light") << int(color::systemColor(22)) << marker(19);
    QTest::newRow("info text") << int(color::systemColor(23)) << marker(24);
    QTest::newRow("info background") << int(color::systemColor(24)) << marker(23);
    QTest::newRow("hot-track") << int(color::systemColor(26)) << marker(25);
    QTest::newRow("inactive caption") << int(color::systemColor(3)) << marker(27);
    QTest::newRow("menu bar") << int(color::systemColor(30)) << marker(10);
    // Indices the system does not know paint black, as they do there.
    QTest::newRow("unused index 25") << int(color::systemColor(25)) << QColor(Qt::black);
    QTest::newRow("index past the table") << int(color::systemColor(31)) << QColor(Qt::black);
    // All bits are set, so the value counts as a system colour but its index lies far past the
    // table.
    QTest::newRow("minus one") << -1 << QColor(Qt::black);
    // Just the top bit is set, which is enough to make a system colour; the remaining index 0 maps
    // to the Button role.
    QTest::newRow("smallest value, index 0") << int(0x80000000) << marker(14);
}

void TestColor::systemColoursFollowThePalette() {
    QFETCH(int, value);
    QFETCH(QColor, expected);

    QVERIFY(color::isSystemColor(value));
    QCOMPARE(color::toQColor(value), expected);
}

void TestColor::paletteChangesAreSeen() {
    const QPalette before = QGuiApplication::palette();
    QPalette changed = before;
    // Without a group argument, setColor changes the role in all groups, the active one included.
    changed.setColor(QPalette::Base, QColor(1, 2, 3));
    QGuiApplication::setPalette(changed);
    QCOMPARE(color::toQColor(color::Window), QColor(1, 2, 3));
    QGuiApplication::setPalette(before);
    // A second change must be seen too, so a colour remembered from an earlier lookup would fail
    // here.
    QCOMPARE(color::toQColor(color::Window), marker(12));
}

QTEST_MAIN(TestColor)
#include "tst_color.moc"
