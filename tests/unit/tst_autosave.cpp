// The note saves itself shortly after typing pauses, off the user-interface thread, and never at the
// cost of a file another program wrote or of a message box the user is reading. The timers are made
// short here; their real lengths (2 s and 30 s) are checked once.
#include "note/NoteSaver.h"

#include "FileSystemFixtures.h"
#include "ModalAnswer.h"
#include "NoteProgram.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int Pause = 300;    // ms after the last change
constexpr int Longest = 1200; // ms after the first change not saved

// The program started with its note shown, autosave timers made short.
void startShown(Program &p, bool settingsWritten = false) {
    if (!settingsWritten)
        writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    p.child<QTimer>("autosavePauseTimer")->setInterval(Pause);
    p.child<QTimer>("autosaveLongestTimer")->setInterval(Longest);
}

void typeAtEnd(Program &p, const QString &text) {
    p.noteEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(p.noteEdit(), text);
}

bool autosaveArmed(const Program &p) {
    return p.child<QTimer>("autosavePauseTimer")->isActive() ||
           p.child<QTimer>("autosaveLongestTimer")->isActive();
}

enum class Rule { Pause, ContinuousTyping, NoChange, FailedThenEsc, ChangedOnDisk };

} // namespace

Q_DECLARE_METATYPE(Rule)

class AutosaveTest : public QObject {
    Q_OBJECT

private slots:
    void timersAsDesigned();
    void timerRules_data();
    void timerRules();
    void refusedFolderShowsNothingUntilEsc();
    void unreadableNoteIsNeverAutosaved();
    void waitsWhileAMessageBoxIsOpen();
    void optionsOkSavesTheSameWay();
};

void AutosaveTest::timersAsDesigned() {
    Program p;
    p.create();
    auto *pause = p.child<QTimer>("autosavePauseTimer");
    auto *longest = p.child<QTimer>("autosaveLongestTimer");
    QVERIFY(pause && longest);
    QCOMPARE(pause->interval(), 2000);
    QCOMPARE(longest->interval(), 30000);
    QVERIFY(pause->isSingleShot() && longest->isSingleShot());
    QVERIFY(!pause->isActive() && !longest->isActive());
}

void AutosaveTest::timerRules_data() {
    QTest::addColumn<Rule>("rule");
    QTest::newRow("a pause saves") << Rule::Pause;
    QTest::newRow("continuous typing saves at the latest") << Rule::ContinuousTyping;
    QTest::newRow("no change, no save") << Rule::NoChange;
    QTest::newRow("a failed autosave, then a working Esc") << Rule::FailedThenEsc;
    QTest::newRow("a file changed on disk is left alone") << Rule::ChangedOnDisk;
}

void AutosaveTest::timerRules() {
    QFETCH(Rule, rule);
    Program p;
    writeFile(p.dataPath(), "on disk");
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    std::unique_ptr<fixtures::Unprivileged> user;
    if (rule == Rule::FailedThenEsc) {
        // The folder refuses new files, the note file itself may be written: only an in-place write works.
        QVERIFY(fixtures::openToEveryone(p.dataPath()));
        QVERIFY(fixtures::makeReadOnly(p.folder, true));
        user = std::make_unique<fixtures::Unprivileged>();
        if (!user->active())
            QSKIP("cannot take an ordinary user's rights here");
    }
    startShown(p, true);
    QCOMPARE(p.note(), QStringLiteral("on disk"));
    auto *saver = p.child<NoteSaver>("noteSaver");
    QSignalSpy autosaved(saver, &NoteSaver::autosaved);

    switch (rule) {
    case Rule::Pause: {
        QElapsedTimer typed;
        typeAtEnd(p, QStringLiteral(" and typed"));
        typed.start();
        QVERIFY(autosaveArmed(p));
        QTRY_COMPARE(readAll(p.dataPath()), QByteArray("on disk and typed"));
        QVERIFY2(typed.elapsed() >= Pause * 9 / 10, qPrintable(QString::number(typed.elapsed())));
        QTRY_VERIFY(!autosaveArmed(p));
        break;
    }
    case Rule::ContinuousTyping: {
        // A key every 100 ms, and the pause rule made too long to come into it: the longest wait saves
        // while typing goes on.
        p.child<QTimer>("autosavePauseTimer")->setInterval(60000);
        QElapsedTimer typing;
        typing.start();
        QByteArray savedWhileTyping;
        for (int i = 0; i < 25 && savedWhileTyping.isEmpty(); ++i) {
            typeAtEnd(p, QStringLiteral("x"));
            QTest::qWait(100);
            if (readAll(p.dataPath()) != "on disk")
                savedWhileTyping = readAll(p.dataPath());
        }
        QVERIFY2(savedWhileTyping.startsWith("on disk x") || savedWhileTyping.startsWith("on diskx"),
                 savedWhileTyping.constData());
        QVERIFY2(typing.elapsed() >= Longest * 9 / 10, qPrintable(QString::number(typing.elapsed())));
        break;
    }
    case Rule::NoChange:
        // Start, the start-up placement, minimising, showing: nothing arms the autosave.
        p.noteWindow->hideAndSave();
        p.noteWindow->showNote();
        QVERIFY(!autosaveArmed(p));
        QTest::qWait(Pause * 2); // nothing is armed, so nothing can come: this only makes sure
        QCOMPARE(autosaved.size(), 0);
        break;
    case Rule::FailedThenEsc:
        typeAtEnd(p, QStringLiteral("!"));
        QTRY_COMPARE(autosaved.size(), 1);
        QCOMPARE(autosaved.at(0).at(1).toBool(), false);
        QCOMPARE(readAll(p.dataPath()), QByteArray("on disk"));
        QVERIFY(p.errors.isEmpty());
        QVERIFY(!autosaveArmed(p)); // tried again at the next change, not by a timer
        QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
        QCOMPARE(readAll(p.dataPath()), QByteArray("on disk!"));
        QVERIFY(p.errors.isEmpty());
        break;
    case Rule::ChangedOnDisk:
        writeFile(p.dataPath(), "another program wrote this");
        typeAtEnd(p, QStringLiteral("!"));
        QTRY_COMPARE(autosaved.size(), 1);
        QCOMPARE(autosaved.at(0).at(1).toBool(), false);
        QCOMPARE(readAll(p.dataPath()), QByteArray("another program wrote this"));
        QVERIFY(p.errors.isEmpty());
        // The user's own save still wins, keeping the other program's note beside it and saying so
        // once, and from then on autosave writes again.
        QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
        QCOMPARE(readAll(p.dataPath()), QByteArray("on disk!"));
        QCOMPARE(readAll(p.dataPath() + QStringLiteral(".changed")),
                 QByteArray("another program wrote this"));
        QCOMPARE(p.errors.size(), 1);
        QVERIFY2(p.errors.at(0).contains(p.dataPath() + QStringLiteral(".changed")),
                 qPrintable(p.errors.at(0)));
        p.noteWindow->showNote();
        typeAtEnd(p, QStringLiteral("?"));
        QTRY_COMPARE(readAll(p.dataPath()), QByteArray("on disk!?"));
        QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
        QCOMPARE(p.errors.size(), 1);
        p.errors.clear();
        break;
    }
    QVERIFY(p.errors.isEmpty() || rule != Rule::Pause);
}

// Where no write can work, typing shows nothing; Esc still says why the note was not saved.
void AutosaveTest::refusedFolderShowsNothingUntilEsc() {
    Program p;
    startShown(p);
    QVERIFY(QDir(p.folder).mkdir(QStringLiteral("data.bwk")));
    auto *saver = p.child<NoteSaver>("noteSaver");
    QSignalSpy autosaved(saver, &NoteSaver::autosaved);
    for (const QString &text : {QStringLiteral("one"), QStringLiteral(" two")}) {
        typeAtEnd(p, text);
        QTRY_COMPARE(autosaved.size(), text.size() == 3 ? 1 : 2);
        QCOMPARE(autosaved.last().at(1).toBool(), false);
    }
    QVERIFY(p.errors.isEmpty());
    QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.at(0).startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(p.dataPath())),
             qPrintable(p.errors.at(0)));
}

// A note file that could not be read is still the user's note: typing into what is shown instead never
// replaces it by itself, although the file could be written: it is the rule that holds the autosave
// back, not the rights. Esc, which the user asks for, saves, after moving the unread file aside.
void AutosaveTest::unreadableNoteIsNeverAutosaved() {
    Program p;
    writeFile(p.dataPath(), "kept");
    // Anyone may write the file, nobody may read it.
    QVERIFY(QFile::setPermissions(p.dataPath(), QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    QVERIFY(fixtures::openToEveryone(p.folder));
    const QDateTime written = QFileInfo(p.dataPath()).lastModified();
    fixtures::Unprivileged user;
    if (!user.active())
        QSKIP("cannot take an ordinary user's rights here");
    startShown(p);
    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.at(0).startsWith(QStringLiteral("Cannot open file")), qPrintable(p.errors.at(0)));
    auto *saver = p.child<NoteSaver>("noteSaver");
    QSignalSpy autosaved(saver, &NoteSaver::autosaved);
    typeAtEnd(p, QStringLiteral("typed"));
    QTRY_COMPARE(autosaved.size(), 1);
    QCOMPARE(autosaved.at(0).at(1).toBool(), false);
    const QFileInfo afterAutosave(p.dataPath());
    QCOMPARE(afterAutosave.size(), 4);
    QCOMPARE(afterAutosave.lastModified(), written);

    QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
    // The move is told.
    QVERIFY2(p.errors.size() == 2, qPrintable(p.errors.join(QStringLiteral(" / "))));
    QVERIFY(p.errors.at(1).contains(p.dataPath() + QStringLiteral(".unread")));
    QVERIFY(QFile::setPermissions(p.dataPath(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readAll(p.dataPath()), p.note().replace(u'\n', QStringLiteral("\r\n")).toUtf8());
    // Still the unread file (its owner may read it; this user may not).
    const QFileInfo aside(p.dataPath() + QStringLiteral(".unread"));
    QCOMPARE(aside.size(), 4);
    QCOMPARE(aside.lastModified(), written);
}

// A failed "Save as..." holds its message box open: the note waits until it is closed.
void AutosaveTest::waitsWhileAMessageBoxIsOpen() {
    Program p;
    writeFile(p.dataPath(), "note");
    startShown(p);
    p.application.setErrorSink({}); // the real box
    typeAtEnd(p, QStringLiteral("typed"));
    QByteArray atOpen = "<box never opened>";
    QByteArray whileOpen;
    whenOpen<QFileDialog>(QStringLiteral("saveAsDialog"), [&](QFileDialog *dialog) {
        whenOpen<QMessageBox>(QStringLiteral("ErrorMessage"), [&](QMessageBox *box) {
            // A slow machine may have autosaved "typed" while the file dialog was open, which is allowed:
            // the change that counts is the one made while the box is open.
            atOpen = readAll(p.dataPath());
            typeAtEnd(p, QStringLiteral(" more"));
            QTest::qWait(Pause * 3); // the autosave was due within this
            whileOpen = readAll(p.dataPath());
            box->accept();
        });
        typeFileName(dialog, p.folder + QStringLiteral("missing-folder/note.txt"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    p.noteWindow->saveNoteAs();
    QVERIFY(atOpen == "note" || atOpen == "notetyped");
    QCOMPARE(whileOpen, atOpen);
    QCOMPARE(p.note(), QStringLiteral("notetyped more"));
    QTRY_COMPARE(readAll(p.dataPath()), p.note().toUtf8());
}

// OK writes the note through the note window's saver: when the new instance cannot be started, the
// program runs on and autosave goes on writing the file that OK wrote.
void AutosaveTest::optionsOkSavesTheSameWay() {
    Program p;
    writeFile(p.dataPath(), "note");
    startShown(p);
    p.blotwick.setProgramStarter([](const QString &) { return false; });
    typeAtEnd(p, QStringLiteral("before OK"));
    QTest::mouseClick(p.options->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(p.errors.size(), 1); // "Unable to start ..."
    QCOMPARE(readAll(p.dataPath()), p.note().toUtf8());
    QVERIFY(!autosaveArmed(p));
    typeAtEnd(p, QStringLiteral(", after OK"));
    QTRY_COMPARE(readAll(p.dataPath()), p.note().toUtf8());
    QVERIFY(p.note().endsWith(QStringLiteral("before OK, after OK")));
}

QTEST_MAIN(AutosaveTest)
#include "tst_autosave.moc"
