// The hotkey editor through real key events: which combination each press leaves in it, and which
// keys it leaves to the window around it.
#include "platform/desktop/HotKeyEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Key events are synthesized with QTest, and the editor's code, text and changed signals are then
// compared with what should result. Cases that involve focus or other widgets build a fresh
// Dialog, so nothing carries over between them. Many preload the editor with AltF2, so a key that
// is ignored can be told from one that clears the editor to 0. A combination is a single TShortCut
// number, modifier flags OR-ed with a key code such as 0x71 for F2. Within a case the order of
// steps matters, since each check builds on the state left by the events before it.
constexpr TShortCut AltF2 = shortcut::Alt | 0x71;

// An editor in a small dialog with a default button and a check box after it, shown and focused.
struct Dialog {
    QDialog dialog;
    // The dialog owns these children, so it must be declared before them. Qt's default tab order
    // follows the order of creation, and keysThatKeepTheirMeaning needs the check box to come
    // right after the editor.
    HotKeyEdit *edit = new HotKeyEdit(&dialog);
    QCheckBox *next = new QCheckBox(QStringLiteral("Enable"), &dialog);
    QPushButton *ok = new QPushButton(QStringLiteral("OK"), &dialog);

    Dialog() {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(next);
        layout->addWidget(ok);
        ok->setDefault(true);
        dialog.show();
        dialog.activateWindow();
        // A window becomes active asynchronously, and QApplication::focusWidget() reports a widget
        // only in an active one, so the wait comes before setFocus(). A timeout only warns and
        // construction goes on.
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("the test dialog did not become active");
        edit->setFocus();
    }
};

} // namespace

class HotKeyEditTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty();
    void pressedCombinationIsTaken_data();
    void pressedCombinationIsTaken();
    void modifiersAloneFinishNothing();
    void keysThatKeepTheirMeaning();
    void typingAndPastingGiveNoText();
    void setShortCutShowsAndSignalsChanges();
};

void HotKeyEditTest::startsEmpty() {
    HotKeyEdit edit;
    // Code 0 stands for no combination and is shown as empty text.
    QCOMPARE(edit.shortCut(), TShortCut(0));
    QCOMPARE(edit.text(), QString());
}

void HotKeyEditTest::pressedCombinationIsTaken_data() {
    // QFETCH in the test must name these columns with exactly these types. The Qt key travels as
    // an int and is cast back before the press.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TShortCut>("code");
    QTest::addColumn<QString>("text");

    // One of these alone is a single enumerator, so the rows wrap it in Qt::KeyboardModifiers to
    // match the column type; two joined with | already have that type.
    const auto S = Qt::ShiftModifier;
    const auto C = Qt::ControlModifier;
    const auto A = Qt::AltModifier;
    const auto K = Qt::KeypadModifier;
    using namespace shortcut;
    QTest::newRow("F9 alone") << int(Qt::Key_F9) << Qt::KeyboardModifiers() << TShortCut(0x78) << "F9";
    QTest::newRow("letter alone") << int(Qt::Key_N) << Qt::KeyboardModifiers() << TShortCut(0x4E) << "N";
    QTest::newRow("Shift dropped from a letter")
        << int(Qt::Key_N) << Qt::KeyboardModifiers(S) << TShortCut(0x4E) << "N";
    QTest::newRow("Shift dropped from F9")
        << int(Qt::Key_F9) << Qt::KeyboardModifiers(S) << TShortCut(0x78) << "F9";
    QTest::newRow("Ctrl+Alt+N") << int(Qt::Key_N) << (C | A) << TShortCut(Ctrl | Alt | 0x4E) << "Ctrl+Alt+N";
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << Qt::KeyboardModifiers(C) << TShortCut(Ctrl | 0x4E)
                            << "Ctrl+N";
    QTest::newRow("Alt+F12") << int(Qt::Key_F12) << Qt::KeyboardModifiers(A) << TShortCut(Alt | 0x7B)
                             << "Alt+F12";
    // With Ctrl or Alt held, Shift becomes part of the code. Alone it is dropped, so Shift+N gives
    // 0x4E but Shift+Ctrl+N gives Shift | Ctrl | 0x4E.
    QTest::newRow("Shift kept with Ctrl")
        << int(Qt::Key_N) << (S | C) << TShortCut(Shift | Ctrl | 0x4E) << "Shift+Ctrl+N";
    QTest::newRow("Shift kept with Alt")
        << int(Qt::Key_F1) << (S | A) << TShortCut(Shift | Alt | 0x70) << "Shift+Alt+F1";
    // X11 reports the symbol a shifted key types; the combination names the key.
    QTest::newRow("shifted symbol is its key")
        << int(Qt::Key_Exclam) << (S | C) << TShortCut(Shift | Ctrl | 0x31) << "Shift+Ctrl+1";
    QTest::newRow("digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(C) << TShortCut(Ctrl | 0x35)
                           << "Ctrl+5";
    // Qt reports the same Key_5 for both digit keys, and only KeypadModifier tells them apart:
    // 0x35 in the main row, 0x65 on the keypad.
    QTest::newRow("keypad digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(K) << TShortCut(0x65) << "Num 5";
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << (C | K) << TShortCut(Ctrl | 0x6B) << "Ctrl+Num +";
    QTest::newRow("Space alone") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << TShortCut(0x20)
                                 << "Space";
    // Return, Esc and Tab are taken only together with Ctrl or Alt; pressed plainly they belong to
    // the dialog, as keysThatKeepTheirMeaning checks.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(C) << TShortCut(Ctrl | 0x0D)
                                << "Ctrl+Enter";
    QTest::newRow("Alt+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(A) << TShortCut(Alt | 0x1B)
                             << "Alt+Esc";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(C) << TShortCut(Ctrl | 0x09)
                              << "Ctrl+Tab";
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(C)
                                    << TShortCut(Ctrl | 0x08) << "Ctrl+BkSp";
    QTest::newRow("Ctrl+Alt+Delete") << int(Qt::Key_Delete) << (C | A) << TShortCut(Ctrl | Alt | 0x2E)
                                     << "Ctrl+Alt+Del";
    // Backspace and Delete clear only without Ctrl or Alt; with them they are ordinary keys, as in
    // the rows above. Shift does not count here either, so Shift+Delete clears too.
    QTest::newRow("Backspace alone clears")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << TShortCut(0) << "";
    QTest::newRow("Delete alone clears")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << TShortCut(0) << "";
    QTest::newRow("Shift+Delete clears")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers(S) << TShortCut(0) << "";
    // Keys a combination cannot hold leave the old one in place.
    QTest::newRow("Windows key ignored")
        << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::MetaModifier) << AltF2 << "Alt+F2";
    QTest::newRow("unknown key ignored")
        << int(Qt::Key_LaunchMail) << Qt::KeyboardModifiers(C) << AltF2 << "Alt+F2";
}

void HotKeyEditTest::pressedCombinationIsTaken() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TShortCut, code);
    QFETCH(QString, text);

    Dialog d;
    // Set before the spy exists, because this call emits changed itself and would be counted.
    d.edit->setShortCut(AltF2);
    QSignalSpy changed(d.edit, &HotKeyEdit::changed);
    QTest::keyClick(d.edit, Qt::Key(key), modifiers);
    QCOMPARE(d.edit->shortCut(), code);
    QCOMPARE(d.edit->text(), text);
    // Rows that expect AltF2 are the ignored keys and must stay silent. For the others exactly one
    // signal is due, even though keyClick also sends events for the modifiers around the key.
    QCOMPARE(changed.size(), code == AltF2 ? 0 : 1);
    if (!changed.isEmpty())
        QCOMPARE(changed.at(0).at(0).value<TShortCut>(), code);
    // A key the editor takes must have no second effect: the dialog stays open and the focus stays
    // put.
    QVERIFY(d.dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), d.edit);
}

void HotKeyEditTest::modifiersAloneFinishNothing() {
    Dialog d;
    d.edit->setShortCut(AltF2);
    QSignalSpy changed(d.edit, &HotKeyEdit::changed);

    // One event per key, with the modifier state as X11 reports it (from before the event); QTest's
    // keyPress/keyRelease would press and release the named modifiers around the key as well.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers held) {
        QTest::simulateEvent(d.edit, true, key, held, QString(), false);
    };
    const auto release = [&](Qt::Key key, Qt::KeyboardModifiers held) {
        QTest::simulateEvent(d.edit, false, key, held, QString(), false);
    };
    // The reported state does not yet include Ctrl, so the editor has to add the pressed key
    // itself to show "Ctrl+".
    press(Qt::Key_Control, {});
    QCOMPARE(d.edit->text(), QStringLiteral("Ctrl+"));
    press(Qt::Key_Alt, Qt::ControlModifier);
    QCOMPARE(d.edit->text(), QStringLiteral("Ctrl+Alt+"));
    // Here the state still includes the Alt being released. Showing it as reported would leave
    // "Ctrl+Alt+", so the editor must take the released key out.
    release(Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(d.edit->text(), QStringLiteral("Ctrl+"));
    release(Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(d.edit->text(), QStringLiteral("Alt+F2"));
    QCOMPARE(d.edit->shortCut(), AltF2);

    // Leaving the editor with modifiers held shows the combination it holds.
    press(Qt::Key_Shift, {});
    QCOMPARE(d.edit->text(), QStringLiteral("Shift+"));
    // No release of Shift is ever sent, so losing the focus alone has to bring the old text back.
    d.next->setFocus();
    QCOMPARE(d.edit->text(), QStringLiteral("Alt+F2"));
    QCOMPARE(changed.size(), 0);
}

void HotKeyEditTest::keysThatKeepTheirMeaning() {
    {
        Dialog d;
        d.edit->setShortCut(AltF2);
        QTest::keyClick(d.edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.next);
        // Sent to the check box, not the editor: it shows that the editor can be reached backwards
        // and that gaining focus this way changes nothing.
        QTest::keyClick(d.next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), d.edit);
        QCOMPARE(d.edit->shortCut(), AltF2);
    }
    {
        Dialog d;
        d.edit->setShortCut(AltF2);
        QSignalSpy pressed(d.ok, &QPushButton::clicked);
        QTest::keyClick(d.edit, Qt::Key_Return);
        QCOMPARE(pressed.size(), 1); // the dialog's default button
        // Enter on the keypad is a different Qt key from Return, so it needs its own check; the
        // click count goes from 1 to 2.
        QTest::keyClick(d.edit, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(pressed.size(), 2);
        QCOMPARE(d.edit->shortCut(), AltF2);
    }
    {
        Dialog d;
        d.edit->setShortCut(AltF2);
        // Closing merely hides the dialog, which lives on the stack, so the editor can still be
        // read afterwards.
        QTest::keyClick(d.edit, Qt::Key_Escape);
        QVERIFY(!d.dialog.isVisible()); // Esc closes the dialog, as everywhere else in it
        QCOMPARE(d.edit->shortCut(), AltF2);
    }
}

void HotKeyEditTest::typingAndPastingGiveNoText() {
    Dialog d;
    // Each letter replaces the one before: 0x41, then 0x42, then 0x43. An ordinary line edit would
    // hold "abc".
    QTest::keyClicks(d.edit, QStringLiteral("abc"));
    QCOMPARE(d.edit->text(), QStringLiteral("C"));
    QCOMPARE(d.edit->shortCut(), TShortCut(0x43));

    // The clipboard is filled first so that a paste would show up as text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(d.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.edit->text(), QStringLiteral("Ctrl+V"));
    QCOMPARE(d.edit->shortCut(), TShortCut(shortcut::Ctrl | 0x56));
    // Without a context menu there is no Paste entry to bring text in by mouse.
    QCOMPARE(d.edit->contextMenuPolicy(), Qt::NoContextMenu);
}

void HotKeyEditTest::setShortCutShowsAndSignalsChanges() {
    HotKeyEdit edit;
    QSignalSpy changed(&edit, &HotKeyEdit::changed);
    edit.setShortCut(shortcut::Ctrl | shortcut::Alt | 0x4E);
    QCOMPARE(edit.text(), QStringLiteral("Ctrl+Alt+N"));
    // Setting the code already held must not signal, so the count is still 1 here and reaches 2
    // only with the change to 0.
    edit.setShortCut(shortcut::Ctrl | shortcut::Alt | 0x4E);
    QCOMPARE(changed.size(), 1);
    edit.setShortCut(0);
    QCOMPARE(edit.text(), QString());
    QCOMPARE(changed.size(), 2);
}

QTEST_MAIN(HotKeyEditTest)
#include "tst_hotkeyedit.moc"
