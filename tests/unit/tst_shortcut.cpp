/*
 * Checks the conversions between a packed shortcut code, its text and Qt's key values. A code
 * keeps the key in its low 13 bits and Shift, Ctrl and Alt in the three bits above; 0 stands for
 * no shortcut. Table-driven tests pin single spellings and key pairs, while two loops walk the
 * whole number range to catch gaps the tables miss. The tests share no state, so each one can run
 * alone.
 */
#include "platform/core/ShortCut.h"

#include <QSet>
#include <QTest>

using namespace shortcut;

// Qt Test calls a slot named X_data before X and then runs X once for each row, so the two names
// must stay in step. QFETCH finds a column by its name and type, which must match the addColumn
// call.
class TestShortCut : public QObject {
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void everyCodeSurvivesItsText();
    void fromTextReadsOtherSpellings_data();
    void fromTextReadsOtherSpellings();

    void qtKeys_data();
    void qtKeys();
    void keyTableIsOneToOne();
    void qtKeysTypedWithShiftOrOnTheKeypad_data();
    void qtKeysTypedWithShiftOrOnTheKeypad();
};

// The rows are used in both directions, so each text must be the exact spelling toText writes.
// Looser spellings belong in fromTextReadsOtherSpellings_data.
void TestShortCut::toText_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << "";
    QTest::newRow("Ctrl+Alt+N") << int(Ctrl | Alt | 0x4E) << "Ctrl+Alt+N";
    // A plain number pins the bit layout without the constants: 32883 is 0x8073, which is Alt
    // (0x8000) plus F4 (0x73).
    QTest::newRow("Alt+F4") << 32883 << "Alt+F4";
    QTest::newRow("Shift+F9") << int(Shift | 0x78) << "Shift+F9";
    // The flags are combined in another order than they are printed, as the text order is fixed:
    // Shift, Ctrl, Alt, then the key.
    QTest::newRow("all modifiers in menu order") << int(Alt | Shift | Ctrl | 0x41) << "Shift+Ctrl+Alt+A";
    QTest::newRow("F9") << 0x78 << "F9";
    QTest::newRow("F1") << 0x70 << "F1";
    QTest::newRow("F24") << 0x87 << "F24";
    QTest::newRow("digit") << 0x37 << "7";
    QTest::newRow("Num 5") << 0x65 << "Num 5";
    QTest::newRow("Num *") << 0x6A << "Num *";
    // The key name itself ends in the separator, so splitting the text at every plus would lose
    // the key.
    QTest::newRow("Ctrl+Num +") << int(Ctrl | 0x6B) << "Ctrl+Num +";
    QTest::newRow("Num /") << 0x6F << "Num /";
    QTest::newRow("Esc") << 0x1B << "Esc";
    QTest::newRow("Space") << 0x20 << "Space";
    QTest::newRow("PgUp") << 0x21 << "PgUp";
    QTest::newRow("PgDn") << 0x22 << "PgDn";
    QTest::newRow("Home") << 0x24 << "Home";
    QTest::newRow("Down") << 0x28 << "Down";
    QTest::newRow("Ins") << 0x2D << "Ins";
    QTest::newRow("Del") << 0x2E << "Del";
    QTest::newRow("BkSp") << 0x08 << "BkSp";
    QTest::newRow("Enter") << 0x0D << "Enter";
    QTest::newRow("Tab") << 0x09 << "Tab";
    QTest::newRow("Pause") << 0x13 << "Pause";
    QTest::newRow("Print") << 0x2C << "Print";
    QTest::newRow("semicolon") << 0xBA << ";";
    QTest::newRow("Ctrl+minus") << int(Ctrl | 0xBD) << "Ctrl+-";
    QTest::newRow("grave") << 0xC0 << "`";
    QTest::newRow("backslash") << 0xDC << "\\";
    QTest::newRow("apostrophe") << 0xDE << "'";
    // A key without a name is written as its hex number, padded to at least two digits (0x07) and
    // longer where needed (0x141), so its code can still be read back.
    QTest::newRow("unknown key") << 0xFF << "Key 0xFF";
    QTest::newRow("unknown low key") << 0x07 << "Key 0x07";
    QTest::newRow("key bits above the byte") << 0x141 << "Key 0x141";
    QTest::newRow("largest key") << int(Alt | 0x1FFF) << "Alt+Key 0x1FFF";
    // Only code 0 has an empty text. A modifier with key 0 still gets one, or it would read back
    // as 0 and lose the modifier.
    QTest::newRow("modifier without key") << int(Shift) << "Shift+Key 0x00";
}

void TestShortCut::toText() {
    QFETCH(int, code);
    QFETCH(QString, text);

    // The namespace is needed here: inside the class, plain toText would find the test slot of
    // that name, despite the using directive.
    QCOMPARE(shortcut::toText(TShortCut(code)), text);
    QCOMPARE(int(fromText(text)), code);
}

void TestShortCut::everyCodeSurvivesItsText() {
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const QString text = shortcut::toText(TShortCut(code));
        // Code 0 may have an empty text, but it still goes through the read-back check below.
        // QFAIL leaves the function, so the first bad code is the one reported.
        if (code != 0 && text.isEmpty())
            QFAIL(qPrintable(QStringLiteral("no text for %1").arg(code)));
        if (fromText(text) != code)
            QFAIL(qPrintable(
                QStringLiteral("%1 reads back as %2 from \"%3\"").arg(code).arg(fromText(text)).arg(text)));
    }
}

// These rows go one way only: toText would write the code differently, or the text is refused and
// gives 0, the same value as no shortcut.
void TestShortCut::fromTextReadsOtherSpellings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("lower case") << "ctrl+alt+n" << int(Ctrl | Alt | 0x4E);
    QTest::newRow("blanks") << "  Ctrl + Alt + N  " << int(Ctrl | Alt | 0x4E);
    QTest::newRow("other modifier order") << "Alt+Ctrl+N" << int(Ctrl | Alt | 0x4E);
    QTest::newRow("Backspace") << "Backspace" << 0x08;
    QTest::newRow("Escape") << "Shift+Escape" << int(Shift | 0x1B);
    QTest::newRow("Return") << "Return" << 0x0D;
    QTest::newRow("Insert") << "Insert" << 0x2D;
    QTest::newRow("Delete") << "Ctrl+Alt+Delete" << int(Ctrl | Alt | 0x2E);
    QTest::newRow("PageDown") << "PageDown" << 0x22;
    QTest::newRow("num lower case") << "num 5" << 0x65;
    QTest::newRow("hex in lower case") << "key 0x1ff" << 0x1FF;

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("modifier alone") << "Ctrl+" << 0;
    QTest::newRow("modifier word alone") << "Ctrl" << 0;
    // The second plus is not taken as a key name; the keypad's plus is spelled "Num +".
    QTest::newRow("no plus key") << "Ctrl++" << 0;
    QTest::newRow("unknown modifier") << "Meta+A" << 0;
    QTest::newRow("unknown name") << "Hyper" << 0;
    QTest::newRow("two letters") << "AB" << 0;
    // One above the largest key, 0x1FFF: 0x2000 would spill into the modifier bits.
    QTest::newRow("key number too large") << "Key 0x2000" << 0;
    // Signs and blanks inside the number, which common number parsers let through, must be refused
    // too.
    QTest::newRow("key number with sign") << "Key 0x-1" << 0;
    QTest::newRow("key number with blank") << "Key 0x 1" << 0;
    QTest::newRow("key number missing") << "Key 0x" << 0;
    QTest::newRow("key number not hex") << "Key 0xZZ" << 0;
}

void TestShortCut::fromTextReadsOtherSpellings() {
    QFETCH(QString, text);
    QFETCH(int, code);

    QCOMPARE(int(fromText(text)), code);
}

void TestShortCut::qtKeys_data() {
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");

    QTest::newRow("A") << 0x41 << int(Qt::Key_A) << false;
    QTest::newRow("Z") << 0x5A << int(Qt::Key_Z) << false;
    QTest::newRow("0") << 0x30 << int(Qt::Key_0) << false;
    QTest::newRow("9") << 0x39 << int(Qt::Key_9) << false;
    QTest::newRow("F1") << 0x70 << int(Qt::Key_F1) << false;
    QTest::newRow("F24") << 0x87 << int(Qt::Key_F24) << false;
    // Qt gives a keypad digit the same key value as the digit row, so Key_0 means 0x60 with the
    // keypad flag and 0x30 without it.
    QTest::newRow("Num 0") << 0x60 << int(Qt::Key_0) << true;
    QTest::newRow("Num 9") << 0x69 << int(Qt::Key_9) << true;
    QTest::newRow("Num *") << 0x6A << int(Qt::Key_Asterisk) << true;
    QTest::newRow("Num +") << 0x6B << int(Qt::Key_Plus) << true;
    QTest::newRow("Num -") << 0x6D << int(Qt::Key_Minus) << true;
    QTest::newRow("Num .") << 0x6E << int(Qt::Key_Period) << true;
    QTest::newRow("Num /") << 0x6F << int(Qt::Key_Slash) << true;
    QTest::newRow("Left") << 0x25 << int(Qt::Key_Left) << false;
    QTest::newRow("Up") << 0x26 << int(Qt::Key_Up) << false;
    QTest::newRow("Right") << 0x27 << int(Qt::Key_Right) << false;
    QTest::newRow("Down") << 0x28 << int(Qt::Key_Down) << false;
    QTest::newRow("Home") << 0x24 << int(Qt::Key_Home) << false;
    QTest::newRow("End") << 0x23 << int(Qt::Key_End) << false;
    QTest::newRow("PgUp") << 0x21 << int(Qt::Key_PageUp) << false;
    QTest::newRow("PgDn") << 0x22 << int(Qt::Key_PageDown) << false;
    QTest::newRow("Ins") << 0x2D << int(Qt::Key_Insert) << false;
    QTest::newRow("Del") << 0x2E << int(Qt::Key_Delete) << false;
    QTest::newRow("Esc") << 0x1B << int(Qt::Key_Escape) << false;
    QTest::newRow("Tab") << 0x09 << int(Qt::Key_Tab) << false;
    QTest::newRow("Space") << 0x20 << int(Qt::Key_Space) << false;
    QTest::newRow("Enter") << 0x0D << int(Qt::Key_Return) << false;
    QTest::newRow("BkSp") << 0x08 << int(Qt::Key_Backspace) << false;
    QTest::newRow("Pause") << 0x13 << int(Qt::Key_Pause) << false;
    QTest::newRow("Print") << 0x2C << int(Qt::Key_Print) << false;
    QTest::newRow(";") << 0xBA << int(Qt::Key_Semicolon) << false;
    QTest::newRow("=") << 0xBB << int(Qt::Key_Equal) << false;
    QTest::newRow(",") << 0xBC << int(Qt::Key_Comma) << false;
    QTest::newRow("-") << 0xBD << int(Qt::Key_Minus) << false;
    QTest::newRow(".") << 0xBE << int(Qt::Key_Period) << false;
    QTest::newRow("/") << 0xBF << int(Qt::Key_Slash) << false;
    QTest::newRow("`") << 0xC0 << int(Qt::Key_QuoteLeft) << false;
    QTest::newRow("[") << 0xDB << int(Qt::Key_BracketLeft) << false;
    QTest::newRow("\\") << 0xDC << int(Qt::Key_Backslash) << false;
    QTest::newRow("]") << 0xDD << int(Qt::Key_BracketRight) << false;
    QTest::newRow("'") << 0xDE << int(Qt::Key_Apostrophe) << false;
}

void TestShortCut::qtKeys() {
    QFETCH(int, virtualKey);
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);

    // This direction returns the key alone, without the keypad flag, so the way back has to be
    // told which block is meant.
    QCOMPARE(int(qtKeyFromVirtualKey(virtualKey)), qtKey);
    QCOMPARE(virtualKeyFromQtKey(qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier), virtualKey);
    // Other modifiers play no part in which key it is.
    const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    QCOMPARE(virtualKeyFromQtKey(qtKey, held | (keypad ? Qt::KeypadModifier : Qt::NoModifier)), virtualKey);
}

// Walks all 8192 key numbers and collects those with a Qt key. A key added to the table must be
// added to the expected set as well, or the final comparison fails.
void TestShortCut::keyTableIsOneToOne() {
    QSet<int> expected;
    for (int vk = 0x30; vk <= 0x39; ++vk)
        expected << vk;
    for (int vk = 0x41; vk <= 0x5A; ++vk)
        expected << vk;
    // One run covers the keypad (0x60 to 0x6F) and F1 to F24 (0x70 to 0x87).
    for (int vk = 0x60; vk <= 0x87; ++vk)
        expected << vk;
    for (int vk = 0x21; vk <= 0x28; ++vk)
        expected << vk;
    for (int vk = 0xBA; vk <= 0xC0; ++vk)
        expected << vk;
    for (int vk = 0xDB; vk <= 0xDE; ++vk)
        expected << vk;
    expected << 0x08 << 0x09 << 0x0C << 0x0D << 0x13 << 0x1B << 0x20 << 0x2C << 0x2D << 0x2E;

    QSet<int> known;
    for (int vk = 0; vk <= 0x1FFF; ++vk) {
        const Qt::Key key = qtKeyFromVirtualKey(vk);
        if (key == Qt::Key_unknown) {
            // A number without a Qt key must not carry a proper name either, so the names and the
            // Qt table cannot drift apart here.
            QVERIFY2(keyName(vk).startsWith(QLatin1String("Key 0x")), qPrintable(keyName(vk)));
            continue;
        }
        known << vk;
        // Without the flag 0x69 would fail: it gives Key_9, which reads back as 0x39.
        const bool keypad = vk >= 0x60 && vk <= 0x6F;
        QCOMPARE(virtualKeyFromQtKey(key, keypad ? Qt::KeypadModifier : Qt::NoModifier), vk);
    }
    QCOMPARE(known, expected);
}

// Qt reports the symbol typed, not the key pressed, so several Qt keys lead to one virtual key.
// These pairs do not round-trip: Key_Exclam gives 0x31, but 0x31 gives Key_1.
void TestShortCut::qtKeysTypedWithShiftOrOnTheKeypad_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("virtualKey");

    QTest::newRow("Shift+1") << int(Qt::Key_Exclam) << false << 0x31;
    QTest::newRow("Shift+0") << int(Qt::Key_ParenRight) << false << 0x30;
    // The same Qt key with the keypad flag is 0x6A, as qtKeys_data has it.
    QTest::newRow("Shift+8") << int(Qt::Key_Asterisk) << false << 0x38;
    QTest::newRow("Shift+;") << int(Qt::Key_Colon) << false << 0xBA;
    QTest::newRow("Shift+=") << int(Qt::Key_Plus) << false << 0xBB;
    QTest::newRow("Shift+/") << int(Qt::Key_Question) << false << 0xBF;
    QTest::newRow("Shift+'") << int(Qt::Key_QuoteDbl) << false << 0xDE;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false << 0x09;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << 0x0D;
    // With Num Lock off the keypad flag is still set, but navigation keys must give their usual
    // numbers.
    QTest::newRow("keypad Home, Num Lock off") << int(Qt::Key_Home) << true << 0x24;
    QTest::newRow("keypad Del, Num Lock off") << int(Qt::Key_Delete) << true << 0x2E;
    QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << true << 0x0C;
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << true << 0x6C;
    // From here on, 0 means that there is no key a shortcut could use.
    QTest::newRow("unknown") << int(Qt::Key_unknown) << false << 0;
    QTest::newRow("a modifier alone") << int(Qt::Key_Control) << false << 0;
    QTest::newRow("media key") << int(Qt::Key_VolumeUp) << false << 0;
}

void TestShortCut::qtKeysTypedWithShiftOrOnTheKeypad() {
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, virtualKey);

    // The Shift modifier is not passed even for shifted symbols: the symbol alone must be enough
    // to find the key.
    QCOMPARE(virtualKeyFromQtKey(qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier), virtualKey);
}

// Key values are plain enums, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestShortCut)
#include "tst_shortcut.moc"
