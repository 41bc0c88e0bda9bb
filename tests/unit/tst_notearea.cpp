// The note area's copy of its text: it follows every kind of change exactly, and only real changes of
// the text count as changes.
#include "platform/desktop/NoteArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// The document's text read out of it the slow way, as the copy must be.
QString documentText(const NoteArea &area) {
    // toRawText() keeps no-break spaces, which toPlainText() would turn into plain ones and so
    // hide a difference. Paragraphs end in U+2029 and breaks inside a paragraph are U+2028; each
    // is replaced by one '\n', so positions stay the same as in the document.
    QString raw = area.document()->toRawText();
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

// Without an anchor this only places the caret. With one, the text between anchor and position is
// selected, so the anchor has to be set first and the position moved with KeepAnchor. textCursor()
// returns a copy, which takes effect only through setTextCursor().
void moveCaret(NoteArea &area, int position, int anchor = -1) {
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
}

using Edit = std::function<void(NoteArea &)>;

} // namespace

// Lets a std::function be stored in a test data column. The macro has to stand at global scope,
// outside the namespace above.
Q_DECLARE_METATYPE(Edit)

class NoteAreaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void copyFollowsEveryChange_data();
    void copyFollowsEveryChange();
    void lookChangesAreNoChange();
    void largeNoteIsTakenWithoutACopy();
    void piecesActAsOneString();
    void altWithALetterTypesNothing_data();
    void altWithALetterTypesNothing();
};

// The copy never falls back on reading the whole document, which would hide a change it missed.
void NoteAreaTest::init() {
    // QtTest drops these patterns after each test function, so they are set in init(), which runs
    // before every one, and not once at the start.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^NoteArea:")));
}

void NoteAreaTest::copyFollowsEveryChange_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("expected");

    // The text is captured by value because the edit runs later, when this function has already
    // returned.
    const auto keys = [](QString text) { return Edit([text](NoteArea &a) { QTest::keyClicks(&a, text); }); };
    QTest::newRow("typing into an empty note") << QString() << keys(QStringLiteral("abc")) << "abc";
    QTest::newRow("Enter at the end") << "ab" << Edit([](NoteArea &a) {
        moveCaret(a, 2);
        QTest::keyClick(&a, Qt::Key_Return);
        QTest::keyClicks(&a, QStringLiteral("c"));
    }) << "ab\nc";
    QTest::newRow("Shift+Enter breaks the line inside a paragraph") << "ab" << Edit([](NoteArea &a) {
        moveCaret(a, 1);
        QTest::keyClick(&a, Qt::Key_Return, Qt::ShiftModifier);
    }) << "a\nb";
    QTest::newRow("Backspace joins two lines") << "one\ntwo" << Edit([](NoteArea &a) {
        // Position 4 is just before "two", so Backspace removes the paragraph break at index 3 and
        // merges two blocks.
        moveCaret(a, 4);
        QTest::keyClick(&a, Qt::Key_Backspace);
    }) << "onetwo";
    QTest::newRow("Delete in the middle") << "abcdef" << Edit([](NoteArea &a) {
        moveCaret(a, 2);
        QTest::keyClick(&a, Qt::Key_Delete);
    }) << "abdef";
    QTest::newRow("typing over a selection across lines") << "one\ntwo\nthree" << Edit([](NoteArea &a) {
        // Selects indices 2 to 8, "e\ntwo\nt", which leaves "on" and "hree" around the typed X. A
        // single change removes two paragraph breaks and inserts a character.
        moveCaret(a, 9, 2);
        QTest::keyClicks(&a, QStringLiteral("X"));
    }) << "onXhree";
    QTest::newRow("typing over everything") << "old\ntext" << Edit([](NoteArea &a) {
        a.selectAll();
        QTest::keyClicks(&a, QStringLiteral("new"));
    }) << "new";
    QTest::newRow("pasting several lines in the middle") << "ad" << Edit([](NoteArea &a) {
        moveCaret(a, 1);
        a.insertPlainText(QStringLiteral("b\nc\n"));
    }) << "ab\nc\nd";
    QTest::newRow("characters outside the BMP and no-break spaces") << "x" << Edit([](NoteArea &a) {
        moveCaret(a, 1);
        // The emoji takes two UTF-16 units, so the text grows by four units, not three. A copy
        // that counted characters would go out of step with the document's positions.
        a.insertPlainText(QStringLiteral("\u00a0\U0001F600\u00e9"));
    }) << QStringLiteral("x\u00a0\U0001F600\u00e9");
    QTest::newRow("undo and redo") << "base" << Edit([](NoteArea &a) {
        moveCaret(a, 4);
        QTest::keyClicks(&a, QStringLiteral(" one"));
        // The typed run is one undo step, so the first undo already gives "base" and the second
        // must find nothing more to undo. Otherwise the single redo could not bring back all of "
        // one".
        a.undo();
        a.undo();
        a.redo();
    }) << "base one";
    QTest::newRow("setText replaces all")
        << "old" << Edit([](NoteArea &a) { a.setText(QStringLiteral("first\nsecond")); }) << "first\nsecond";
    // CR LF counts as one line break and each lone CR as one, including the CR at the very end.
    QTest::newRow("setText with CR LF and a lone CR")
        << "old" << Edit([](NoteArea &a) { a.setText(QStringLiteral("a\r\nb\rc\r")); }) << "a\nb\nc\n";
    // All four special characters become '\n', one for one, while the no-break space is kept as it
    // is.
    QTest::newRow("setText with separators and frame marks") << "old" << Edit([](NoteArea &a) {
        a.setText(QStringLiteral("a\u2028b\u2029c\uFDD0d\uFDD1e\u00A0f"));
    }) << QStringLiteral("a\nb\nc\nd\ne\u00A0f");
    QTest::newRow("setText of nothing") << "old" << Edit([](NoteArea &a) { a.setText(QString()); }) << "";
    QTest::newRow("clear") << "a\nb" << Edit([](NoteArea &a) { a.clear(); }) << "";
    QTest::newRow("append adds a paragraph")
        << "a" << Edit([](NoteArea &a) { a.appendPlainText(QStringLiteral("b")); }) << "a\nb";
    QTest::newRow("empty lines at the end") << "a" << Edit([](NoteArea &a) {
        moveCaret(a, 1);
        QTest::keyClick(&a, Qt::Key_Return);
        QTest::keyClick(&a, Qt::Key_Return);
    }) << "a\n\n";
}

void NoteAreaTest::copyFollowsEveryChange() {
    QFETCH(QString, start);
    QFETCH(Edit, edit);
    QFETCH(QString, expected);
    NoteArea area;
    area.show();
    area.setFocus();
    // The start texts hold plain '\n' breaks only, so text() must return them unchanged. The
    // revision and the spy are taken after this call, so that it does not count as the edit.
    area.setText(start);
    QCOMPARE(area.text(), start);
    const quint64 before = area.revision();
    QSignalSpy edited(&area, &NoteArea::textEdited);

    edit(area);
    QCOMPARE(documentText(area), expected); // the edit did what the row says
    // Compared with the same string as the document, so a failure here alone points at the copy
    // and not at the edit.
    QCOMPARE(area.text(), expected);
    // Only growth is required, not a step of one, since typing three letters may count as several
    // changes. Every row does change the text; the opposite is checked by lookChangesAreNoChange.
    QCOMPARE(area.revision() > before, expected != start);
    QCOMPARE(!edited.isEmpty(), expected != start);
}

void NoteAreaTest::lookChangesAreNoChange() {
    NoteArea area;
    area.setText(QStringLiteral("some\ntext"));
    const quint64 revision = area.revision();
    QSignalSpy edited(&area, &NoteArea::textEdited);
    // QTextDocument reports formatting through the same signals as edits, so the area has to tell
    // the two apart by the text itself.
    area.setFontSpec(FontSpec{QStringLiteral("DejaVu Sans"), 14, 204, TColor(0x0000FF)});
    area.setBackground(TColor(0x00FF00));
    area.setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    QCOMPARE(area.revision(), revision);
    QVERIFY(edited.isEmpty());
    QCOMPARE(area.text(), QStringLiteral("some\ntext"));
    // The charset from setFontSpec() must survive the plain setFont() that came after it.
    QCOMPARE(area.charset(), quint8(204));
    QCOMPARE(area.background(), TColor(0x00FF00));
}

// Taking the text of a large note copies no characters, and a key pressed afterwards changes only the
// note area's copy.
void NoteAreaTest::largeNoteIsTakenWithoutACopy() {
    NoteArea area;
    QString large;
    for (int i = 0; i < 100000; ++i)
        large += QStringLiteral("line %1 of a long note\n").arg(i);
    area.setText(large);
    const NoteText taken = area.textCopy();
    // The text must really be split up for the rest of the case to show that pieces can be shared
    // while one of them changes.
    QVERIFY(taken.pieceCount() > 100);
    moveCaret(area, 5);
    QTest::keyClicks(&area, QStringLiteral("Z"));
    // The text taken earlier still lacks the Z, although the note it came from has it.
    QCOMPARE(taken.toString(), large);
    QCOMPARE(area.text().size(), large.size() + 1);
    // "line " is five characters long, so the first line becomes "line Z0 of a long note".
    QCOMPARE(area.text().at(5), u'Z');
    QCOMPARE(area.text(), documentText(area));
}

// The pieces behave as one string under any sequence of replacements, across piece boundaries.
void NoteAreaTest::piecesActAsOneString() {
    // A fixed seed makes every run perform the same steps, so a failure can be repeated.
    QRandomGenerator random(20240611);
    QString expected;
    for (int i = 0; i < 3000; ++i)
        expected += QStringLiteral("%1 words in a row\n").arg(i);
    // A plain QString serves as the model: each replacement is applied to both, and they must stay
    // equal.
    NoteText text(expected);
    const auto randomText = [&](int length) {
        QString out;
        for (int i = 0; i < length; ++i)
            out += QChar(u'a' + random.bounded(26));
        return out;
    };
    for (int step = 0; step < 4000; ++step) {
        // bounded(n) yields 0 to n - 1. The added 1 allows a position at the very end and keeps
        // the argument above zero when the text is empty.
        const qsizetype position = random.bounded(int(expected.size() + 1));
        qsizetype n = 0;
        switch (random.bounded(4)) {
        case 0: // a key
            break;
        case 1: // a short deletion
            // The length is capped by what is left after the position: with 100 characters and
            // position 95, n is 0 to 5 and never runs past the end.
            n = random.bounded(int(qMin<qsizetype>(20, expected.size() - position) + 1));
            break;
        case 2: // a long one, across pieces
            n = random.bounded(int(qMin<qsizetype>(30000, expected.size() - position) + 1));
            break;
        case 3: // typing over a selection
            n = random.bounded(int(qMin<qsizetype>(500, expected.size() - position) + 1));
            break;
        }
        // About one step in five inserts up to 39999 characters; the others insert 0 to 2, as
        // typing does. With n also 0, a replacement that does nothing is covered as well.
        const int length = random.bounded(5) == 0 ? random.bounded(40000) : random.bounded(3);
        const QString after = randomText(length);
        expected.replace(position, n, after);
        text.replace(position, n, after);
        QCOMPARE(text.size(), expected.size());
        // Sizes are cheap to compare at every step, but joining the pieces is not, so the contents
        // are compared at every 200th step and once more after the loop.
        if (step % 200 == 0) {
            QCOMPARE(text.toString(), expected);
            // The start may equal the size, in which case the count is 0 and an empty part at the
            // end is asked for.
            const qsizetype from = random.bounded(int(expected.size() + 1));
            const qsizetype count = random.bounded(int(expected.size() - from + 1));
            QCOMPARE(text.mid(from, count), expected.mid(from, count));
        }
    }
    QCOMPARE(text.toString(), expected);
    text.replace(0, text.size(), QString());
    QVERIFY(text.isEmpty());
    // Emptying the text must leave no empty piece behind.
    QCOMPARE(text.pieceCount(), 0);
}

// Alt with a key is a command (the tray menu shows Alt+O and Alt+A), not text: it types nothing, as in
// the edit fields of other desktops. A character typed through AltGr still arrives.
void NoteAreaTest::altWithALetterTypesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    // The event carries "o" in spite of Alt, so the area has to refuse it because of the modifier
    // and cannot rely on the text being empty.
    QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << "o"
                           << "";
    QTest::newRow("Alt+Shift+A") << int(Qt::Key_A)
                                 << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "A"
                                 << "";
    QTest::newRow("Alt+1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::AltModifier) << "1"
                           << "";
    // Alt is held here too, but together with Ctrl and a printable character it means AltGr, so
    // testing for Alt alone would lose the euro sign.
    QTest::newRow("AltGr reported as Ctrl+Alt")
        << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
        << QStringLiteral("\u20ac") << QStringLiteral("\u20ac");
    QTest::newRow("AltGr on X11") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
                                  << QStringLiteral("\u20ac") << QStringLiteral("\u20ac");
    QTest::newRow("a letter") << int(Qt::Key_O) << Qt::KeyboardModifiers() << "o"
                              << "o";
    QTest::newRow("Shift+letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                                  << "A";
}

void NoteAreaTest::altWithALetterTypesNothing() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    NoteArea area;
    area.setText(QStringLiteral("note"));
    // The caret must be at the end, because the expected result is "note" followed by what was
    // typed.
    area.moveCursor(QTextCursor::End);
    // Built by hand so that a row can pair any text with any key, such as Key_E with the euro
    // sign. sendEvent() delivers straight to the area, which therefore needs neither showing nor
    // focus.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&area, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&area, &release);
    QCOMPARE(area.text(), QStringLiteral("note") + typed);
}

QTEST_MAIN(NoteAreaTest)
#include "tst_notearea.moc"
