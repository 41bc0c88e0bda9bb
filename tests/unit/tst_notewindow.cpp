// The note window through real key and mouse events, on the offscreen platform (no tray there, so
// minimising goes to the task bar; the tray itself is covered by the desktop tests).
#include "about/AboutDialog.h"
#include "note/ClearNoteDialog.h"
#include "note/NoteSaver.h"
#include "note/NoteWindow.h"
#include "options/OptionsDialog.h"
#include "persistence/NoteFile.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/GlobalHotKey.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/TrayIcon.h"
#include "platform/desktop/WindowPlacement.h"

#include "FileSystemFixtures.h"
#include "ModalAnswer.h"
#include "NoteProgram.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

// The note window shown with the note "abc", caret at the end, the note area focused.
void startWithNote(Program &p) {
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "abc");
    p.start();
    QVERIFY(QTest::qWaitForWindowActive(p.noteWindow));
    p.noteEdit()->setFocus();
    p.noteEdit()->moveCursor(QTextCursor::End);
    QTRY_COMPARE(QApplication::focusWidget(), p.noteEdit());
}

QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
}

QWidget *visibleMenu() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu *>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

class NoteWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpTextIsTheWelcome();
    void firstStartShowsWelcomeAtBottomRightAndMinimises();
    void startUpMinimiseFollowsTheMinimizeSwitch_data();
    void startUpMinimiseFollowsTheMinimizeSwitch();
    void savedNoteAndLookComeBack();
    void unreadableNoteKeepsDesignPlace();
    void escapeAndMinimizeSaveTheNote_data();
    void escapeAndMinimizeSaveTheNote();
    void failedSaveOnMinimizeIsShown();
    void copySelectsAndCopiesEverything();
    void pasteInsertsAtTheCaret();
    void deleteAsksFirst();
    void deleteAnswersNoAtEveryOpening_data();
    void deleteAnswersNoAtEveryOpening();
    void deleteWhileAskingOnlyBringsItForward();
    void copyOfAnEmptyNoteLeavesTheClipboard();
    void hintCountsBytes_data();
    void hintCountsBytes();
    void hintIsEmptyBeforeTheFirstTick();
    void hintTicksOnlyWhileTheNoteChanges();
    void menuItems();
    void saveAsWritesWhereTheUserPicks();
    void saveAsFailureLeavesNoteAlone();
    void showCommandRestoresAndMovesPointer();
    void exitSavesFirst();
    void endRequestSavesOrStays_data();
    void endRequestSavesOrStays();
    void sessionDieSavesTheHiddenNote();
    void endRequestBeforeTheLoopEndsTheProgram();
    void abruptEndWaitsForTheWorker();
    void okReleasesTheHotKeysBeforeTheStart_data();
    void okReleasesTheHotKeysBeforeTheStart();
    void hotKeysConfiguredFromSettings();
    void hotKeysAskedTogetherShowFirst_data();
    void hotKeysAskedTogetherShowFirst();
    void caretRestsWhenIdle();
    // by keyboard and by screen reader
    void tabGoesThroughTheNoteAndTheLinks();
    void linksTakeTheFocusOnlyFromTheKeyboard();
    void keysRunAFocusedLink_data();
    void keysRunAFocusedLink();
    void escapeFromALinkMinimisesAndTheNoteHasTheFocusAgain();
    void lateActivationOfTheHiddenNoteLeavesTheFocusInTheNote();
    void altKeysOpenOptionsAndAbout_data();
    void altKeysOpenOptionsAndAbout();
    void contextMenuOffersTheTrayCommands();
    void okWithRefusedNoteSaveKeepsTheOldSettings();
    void okEndsWhenTheFolderCannotBeTakenBack();
    void everyWayToACommandTriggersItsAction_data();
    void everyWayToACommandTriggersItsAction();
    void screenReaderSeesLinksNoteAndWindow();
    void screenReaderActionRunsTheLink_data();
    void screenReaderActionRunsTheLink();
};

void NoteWindowTest::startUpTextIsTheWelcome() {
    const QStringList lines = NoteWindow::startUpText().split(u'\n');
    QCOMPARE(lines.size(), 23); // 22 lines, each followed by a break
    QCOMPARE(lines.at(0), QStringLiteral("Welcome to Blotwick. To get you started, here's "));
    QCOMPARE(lines.at(3), QStringLiteral("Blotwick is a quick noting program that allows you "));
    QCOMPARE(lines.at(11), QStringLiteral("history on http://www.blotwick.org."));
    QCOMPARE(lines.at(16), QStringLiteral("press "));
    QCOMPARE(lines.at(19), QStringLiteral("Tip: to hide Blotwick, you can always press ESC."));
    QVERIFY(lines.at(20).isEmpty() && lines.at(21).isEmpty() && lines.at(22).isEmpty());
}

void NoteWindowTest::firstStartShowsWelcomeAtBottomRightAndMinimises() {
    Program p;
    p.start();
    QCOMPARE(p.note(), NoteWindow::startUpText());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(p.noteWindow->frameGeometry().size(), QSize(281, 153));
    QCOMPARE(p.noteWindow->pos(), QPoint(screen.width() - 281 - 3, screen.height() - 153 - 30));
    QVERIFY(p.noteWindow->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(p.noteWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(p.application.isMinimised());
    QVERIFY(!p.startUpMinimise()->isActive());
    QVERIFY(!QFile::exists(p.dataPath())); // the start-up minimise does not save
    QVERIFY(!QFile::exists(p.settingsPath()));
    QVERIFY(p.errors.isEmpty());
}

void NoteWindowTest::startUpMinimiseFollowsTheMinimizeSwitch_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("minimises");
    QTest::newRow("both on") << QByteArray("minimize=1\r\ncursormove=1\r\n") << true;
    QTest::newRow("minimize only") << QByteArray("minimize=1\r\ncursormove=0\r\n") << true;
    QTest::newRow("cursormove only") << QByteArray("minimize=0\r\ncursormove=1\r\n") << false;
    QTest::newRow("both off") << QByteArray("minimize=0\r\ncursormove=0\r\n") << false;
}

void NoteWindowTest::startUpMinimiseFollowsTheMinimizeSwitch() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, minimises);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\n" + settings);
    p.start();
    QCOMPARE(p.startUpMinimise()->isActive(), minimises);
    if (minimises)
        QTRY_VERIFY(p.application.isMinimised());
    else
        QTest::qWait(20); // the one-shot would have run by now
    QCOMPARE(p.application.isMinimised(), minimises);
    QCOMPARE(p.noteWindow->isVisible() && !p.noteWindow->isMinimized(), !minimises);
}

void NoteWindowTest::savedNoteAndLookComeBack() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nfont=DejaVu Sans\r\nsize=12\r\nfntclr=255\r\nbgclr=65280\r\n"
                                "minimize=0\r\n");
    writeFile(p.dataPath(), "first\r\nsecond\nthird");
    p.start();
    QCOMPARE(p.note(), QStringLiteral("first\nsecond\nthird"));
    QCOMPARE(p.noteEdit()->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(p.noteEdit()->font().pointSize(), 12);
    QCOMPARE(p.noteEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(p.noteEdit()->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(p.noteWindow->focusWidget(), p.noteEdit());
}

void NoteWindowTest::unreadableNoteKeepsDesignPlace() {
    Program p;
    writeFile(p.dataPath(), "private");
    QVERIFY(QFile::setPermissions(p.dataPath(), {})); // exists, but nobody may read it
    QVERIFY(fixtures::openToEveryone(p.folder));
    {
        fixtures::Unprivileged user;
        if (!user.active())
            QSKIP("cannot take an ordinary user's rights here");
        p.start();
    }
    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.at(0).startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(p.dataPath())),
             qPrintable(p.errors.at(0)));
    QCOMPARE(p.note(), NoteWindow::startUpText());
    QCOMPARE(p.noteWindow->pos(), QPoint(390, 122));
    QVERIFY(!p.startUpMinimise()->isActive());
    QTest::qWait(20);
    QVERIFY(!p.application.isMinimised());
}

void NoteWindowTest::escapeAndMinimizeSaveTheNote_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc in the note area") << true;
    QTest::newRow("Minimize link") << false;
}

void NoteWindowTest::escapeAndMinimizeSaveTheNote() {
    QFETCH(bool, byKey);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("ab"));
    QTest::keyClick(p.noteEdit(), Qt::Key_Return);
    QTest::keyClicks(p.noteEdit(), QStringLiteral("c"));
    QTest::keyClick(p.noteEdit(), Qt::Key_Return);
    if (byKey)
        QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
    else
        clickLabel(p.child<QLabel>("minimizeLink"));
    QVERIFY(p.application.isMinimised());
    QCOMPARE(readAll(p.dataPath()), QByteArray("ab\r\nc\r\n"));
    QVERIFY(p.errors.isEmpty());

    // A second Minimize while minimised saves again and changes nothing else.
    p.noteWindow->hideAndSave();
    QVERIFY(p.application.isMinimised());
    QCOMPARE(readAll(p.dataPath()), QByteArray("ab\r\nc\r\n"));
}

void NoteWindowTest::failedSaveOnMinimizeIsShown() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    QVERIFY(QDir(p.folder).mkdir(QStringLiteral("data.bwk")));
    QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
    QVERIFY(p.application.isMinimised());
    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.at(0).startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(p.dataPath())),
             qPrintable(p.errors.at(0)));
}

void NoteWindowTest::copySelectsAndCopiesEverything() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "one\r\ntwo\xc2\xa0three");
    p.start();
    clickLabel(p.child<QLabel>("copyLink"));
    const QString expected = QStringLiteral("one\ntwo\u00a0three");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(p.noteEdit()->textCursor().selectionStart(), 0);
    QCOMPARE(p.noteEdit()->textCursor().selectionEnd(), expected.size());

    // Paste right after Copy replaces the whole note with the same text.
    clickLabel(p.child<QLabel>("pasteLink"));
    QCOMPARE(p.note(), expected);
}

void NoteWindowTest::pasteInsertsAtTheCaret() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "abcd");
    p.start();
    QTextCursor cursor = p.noteEdit()->textCursor();
    cursor.setPosition(2);
    p.noteEdit()->setTextCursor(cursor);

    QGuiApplication::clipboard()->setText(QStringLiteral("X\r\nY\rZ"));
    clickLabel(p.child<QLabel>("pasteLink"));
    QCOMPARE(p.note(), QStringLiteral("abX\nY\nZcd"));

    QGuiApplication::clipboard()->clear();
    clickLabel(p.child<QLabel>("pasteLink"));
    QCOMPARE(p.note(), QStringLiteral("abX\nY\nZcd"));
    QVERIFY(p.errors.isEmpty());
}

void NoteWindowTest::deleteAsksFirst() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "keep me");
    p.start();
    ClearNoteDialog *ask = p.clearNoteDialog;
    QCOMPARE(ask->windowTitle(), QStringLiteral("Blotwick"));
    QCOMPARE(ask->size(), QSize(303, 92));

    // Enter chooses "No".
    clickLabel(p.child<QLabel>("deleteLink"));
    QVERIFY(ask->isVisible());
    QTest::keyClick(ask, Qt::Key_Return);
    QVERIFY(!ask->isVisible());
    QCOMPARE(p.note(), QStringLiteral("keep me"));

    // The note window stays usable while the question is open.
    clickLabel(p.child<QLabel>("deleteLink"));
    QVERIFY(ask->isVisible());
    QTextCursor end = p.noteEdit()->textCursor();
    end.movePosition(QTextCursor::End);
    p.noteEdit()->setTextCursor(end);
    QTest::keyClicks(p.noteEdit(), QStringLiteral("!"));
    QCOMPARE(p.note(), QStringLiteral("keep me!"));

    // The close button changes nothing.
    ask->close();
    QVERIFY(!ask->isVisible());
    QCOMPARE(p.note(), QStringLiteral("keep me!"));

    // "Yes" empties the note without saving it.
    clickLabel(p.child<QLabel>("deleteLink"));
    QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("yesButton")), Qt::LeftButton);
    QVERIFY(!ask->isVisible());
    QCOMPARE(p.note(), QString());
    QCOMPARE(readAll(p.dataPath()), QByteArray("keep me"));
    p.noteWindow->refreshHint();
    QTRY_COMPARE(p.hint(), QStringLiteral("Blotwick remembering 0 characters."));
}

namespace {
enum class Earlier { Nothing, YesByMouse, NoByMouse, Escape };
}
Q_DECLARE_METATYPE(Earlier)

void NoteWindowTest::deleteAnswersNoAtEveryOpening_data() {
    QTest::addColumn<Earlier>("earlier"); // how the confirmation was answered the time before
    QTest::addColumn<int>("key");         // pressed on whatever has the focus at this opening

    const std::pair<Earlier, const char *> earlier[] = {{Earlier::Nothing, "first opening"},
                                                        {Earlier::YesByMouse, "after Yes by mouse"},
                                                        {Earlier::NoByMouse, "after No by mouse"},
                                                        {Earlier::Escape, "after Esc"}};
    const std::pair<int, const char *> keys[] = {{Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}};
    for (const auto &[before, beforeName] : earlier) {
        for (const auto &[key, keyName] : keys)
            QTest::addRow("%s, %s", keyName, beforeName) << before << key;
    }
}

// Enter or Space right after opening answers "No", whatever was pressed at an earlier opening.
void NoteWindowTest::deleteAnswersNoAtEveryOpening() {
    QFETCH(Earlier, earlier);
    QFETCH(int, key);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    ClearNoteDialog *ask = p.clearNoteDialog;
    auto *yes = ask->findChild<QPushButton *>(QStringLiteral("yesButton"));
    auto *no = ask->findChild<QPushButton *>(QStringLiteral("noButton"));
    QVERIFY(yes && no);

    if (earlier != Earlier::Nothing) {
        clickLabel(p.child<QLabel>("deleteLink"));
        QTRY_COMPARE(QApplication::activeWindow(), ask);
        if (earlier == Earlier::YesByMouse)
            QTest::mouseClick(yes, Qt::LeftButton);
        else if (earlier == Earlier::NoByMouse)
            QTest::mouseClick(no, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!ask->isVisible());
    }

    p.noteEdit()->setText(QStringLiteral("keep me"));
    p.noteWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), p.noteWindow);
    clickLabel(p.child<QLabel>("deleteLink"));
    QTRY_COMPARE(QApplication::activeWindow(), ask);
    QCOMPARE(QApplication::focusWidget(), no);
    QVERIFY(no->isDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!ask->isVisible());
    QCOMPARE(p.note(), QStringLiteral("keep me"));
}

// A second Delete while the question is open brings it forward and leaves its focus alone.
void NoteWindowTest::deleteWhileAskingOnlyBringsItForward() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "keep me");
    p.start();
    ClearNoteDialog *ask = p.clearNoteDialog;
    clickLabel(p.child<QLabel>("deleteLink"));
    QTRY_COMPARE(QApplication::activeWindow(), ask);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *yes = ask->findChild<QPushButton *>(QStringLiteral("yesButton"));
    QCOMPARE(QApplication::focusWidget(), yes);

    p.noteWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), p.noteWindow);
    clickLabel(p.child<QLabel>("deleteLink"));
    QTRY_COMPARE(QApplication::activeWindow(), ask);
    QCOMPARE(QApplication::focusWidget(), yes);
    QCOMPARE(p.note(), QStringLiteral("keep me"));
}

// As an edit control copies nothing from an empty selection, Copy of an empty note changes nothing.
void NoteWindowTest::copyOfAnEmptyNoteLeavesTheClipboard() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "");
    p.start();
    QCOMPARE(p.note(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    clickLabel(p.child<QLabel>("copyLink"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from elsewhere"));
    QVERIFY(p.errors.isEmpty());
}

void NoteWindowTest::hintCountsBytes_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("count");
    QTest::newRow("abc") << QStringLiteral("abc") << 3;
    QTest::newRow("two lines") << QStringLiteral("ab\nc") << 5;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one") << QStringLiteral("x") << 1;
    QTest::newRow("non-ASCII in encoded bytes") << QStringLiteral("\u00e9\u20ac") << 5;
    QTest::newRow("a long wrapped line") << QString(1000, u'w') << 1000;
}

void NoteWindowTest::hintCountsBytes() {
    QFETCH(QString, note);
    QFETCH(int, count);
    Program p;
    p.create();
    p.noteEdit()->setText(note);
    p.noteWindow->refreshHint();
    QTRY_COMPARE(p.hint(), QStringLiteral("Blotwick remembering %1 characters.").arg(count));

    // A change after a tick is seen at the next one.
    p.noteEdit()->appendPlainText(QStringLiteral("z"));
    p.noteWindow->refreshHint();
    QTRY_COMPARE(p.hint(),
                 QStringLiteral("Blotwick remembering %1 characters.").arg(count + (note.isEmpty() ? 1 : 3)));
}

void NoteWindowTest::hintIsEmptyBeforeTheFirstTick() {
    Program p;
    p.start();
    QCOMPARE(p.hint(), QString());
    auto *hintTimer = p.noteWindow->findChild<QTimer *>(QStringLiteral("hintTimer"));
    QVERIFY(hintTimer && hintTimer->isActive());
    QCOMPARE(hintTimer->interval(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!p.hint().isEmpty(), 3000);
    QVERIFY(p.hint().startsWith(QStringLiteral("Blotwick remembering ")));
}

// A note at rest wakes nothing: the hint's tick stops after a tick that found no change, and the next
// change starts it again.
void NoteWindowTest::hintTicksOnlyWhileTheNoteChanges() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "abc");
    p.start();
    auto *hintTimer = p.child<QTimer>("hintTimer");
    hintTimer->setInterval(50);
    QTRY_COMPARE(p.hint(), QStringLiteral("Blotwick remembering 3 characters."));
    QTRY_VERIFY(!hintTimer->isActive());

    p.noteEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(p.noteEdit(), QStringLiteral("de"));
    QVERIFY(hintTimer->isActive());
    QTRY_COMPARE(p.hint(), QStringLiteral("Blotwick remembering 5 characters."));
    QTRY_VERIFY(!hintTimer->isActive());

    // Nothing that leaves the text as it was starts it: a new font, minimising, showing, a save.
    p.options->putSettings(p.options->takeSettings());
    p.noteWindow->hideAndSave();
    p.noteWindow->showNote();
    QVERIFY(!hintTimer->isActive());
    QVERIFY(!p.child<QTimer>("autosavePauseTimer")->isActive());
    QVERIFY(p.errors.isEmpty());
}

void NoteWindowTest::menuItems() {
    Program p;
    p.create();
    QMenu *menu = p.child<QMenu>("trayMenu");
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("trayMenu"));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 5);
    const QStringList names = {"saveAsTrayItem", "trayMenuSeparator", "quitTrayItem", "optionsTrayItem",
                               "aboutTrayItem"};
    const QStringList texts = {"Save as...", "", "Exit", "Options", "About"};
    const QStringList shortcuts = {"", "", "Alt+F4", "Alt+O", "Alt+A"};
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->objectName(), names.at(i));
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QCOMPARE(actions.at(i)->shortcut().toString(), shortcuts.at(i));
        // The keys only show; they run nothing.
        if (!actions.at(i)->isSeparator())
            QVERIFY(qobject_cast<TrayMenuItem *>(actions.at(i)));
    }
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(menu->defaultAction(), nullptr);
}

void NoteWindowTest::saveAsWritesWhereTheUserPicks() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "line 1\r\nline 2");
    p.start();
    const QString target = p.folder + QStringLiteral("copy");
    writeFile(target, "old contents that are longer");
    QString selectedFilter;
    whenOpen<QFileDialog>(QStringLiteral("saveAsDialog"), [&](QFileDialog *dialog) {
        selectedFilter = dialog->selectedNameFilter();
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->defaultSuffix().isEmpty());
        dialog->selectNameFilter(QStringLiteral("Text files (*.txt)"));
        typeFileName(dialog, target);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    p.noteWindow->saveNoteAs();
    QCOMPARE(selectedFilter, QStringLiteral("All files (*)"));
    QVERIFY(!QFile::exists(target + QStringLiteral(".txt"))); // the name is taken as typed
    QCOMPARE(readAll(target), QByteArray("line 1\r\nline 2"));
    QVERIFY(p.errors.isEmpty());

    // Cancel writes nothing.
    QFile::remove(target);
    whenOpen<QFileDialog>(QStringLiteral("saveAsDialog"), [](QFileDialog *dialog) { dialog->reject(); });
    p.noteWindow->saveNoteAs();
    QVERIFY(!QFile::exists(target));
}

void NoteWindowTest::saveAsFailureLeavesNoteAlone() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "text");
    p.start();
    const QString target = p.folder + QStringLiteral("missing-folder/note.txt");
    whenOpen<QFileDialog>(QStringLiteral("saveAsDialog"), [&](QFileDialog *dialog) {
        typeFileName(dialog, target);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    p.noteWindow->saveNoteAs();
    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.at(0).startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target)),
             qPrintable(p.errors.at(0)));
    QCOMPARE(p.note(), QStringLiteral("text"));
}

void NoteWindowTest::showCommandRestoresAndMovesPointer() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\ncursormove=1\r\n");
    p.start();
    const QPoint target = p.noteWindow->frameGeometry().topLeft() + QPoint(10, 10);

    QCursor::setPos(5, 5);
    p.noteWindow->hideAndSave();
    QVERIFY(p.application.isMinimised());
    p.noteWindow->showNote();
    QVERIFY(!p.application.isMinimised());
    QVERIFY(p.noteWindow->isVisible() && !p.noteWindow->isMinimized());
    QCOMPARE(p.noteWindow->frameGeometry().topLeft() + QPoint(10, 10), target); // back where it was
    QCOMPARE(QCursor::pos(), target);

    // Already shown: the pointer still moves.
    QCursor::setPos(5, 5);
    p.noteWindow->showNote();
    QCOMPARE(QCursor::pos(), target);

    // The switch is read live from the options window.
    p.options->findChild<QCheckBox *>(QStringLiteral("cursorMoveCheckBox"))->setChecked(false);
    QCursor::setPos(5, 5);
    p.noteWindow->showNote();
    QCOMPARE(QCursor::pos(), QPoint(5, 5));
}

void NoteWindowTest::exitSavesFirst() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    QSignalSpy terminating(&p.application, &Application::terminating);
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));

    // When the save fails the program keeps running, and says why.
    QVERIFY(QDir(p.folder).mkdir(QStringLiteral("data.bwk")));
    p.noteWindow->quit();
    QCOMPARE(terminating.size(), 0);
    QCOMPARE(p.errors.size(), 1);

    QVERIFY(QDir(p.folder).rmdir(QStringLiteral("data.bwk")));
    p.noteWindow->quit();
    QCOMPARE(readAll(p.dataPath()), QByteArray("typed"));
    QCOMPARE(terminating.size(), 1);
    QCOMPARE(p.errors.size(), 1);
}

namespace {
enum class EndRequest { WindowClose, Termination };
}
Q_DECLARE_METATYPE(EndRequest)

void NoteWindowTest::endRequestSavesOrStays_data() {
    QTest::addColumn<EndRequest>("request");
    QTest::addColumn<bool>("refused"); // the save fails: data.bwk is a folder
    QTest::newRow("window closed") << EndRequest::WindowClose << false;
    QTest::newRow("window closed, save refused") << EndRequest::WindowClose << true;
    QTest::newRow("SIGTERM or session end") << EndRequest::Termination << false;
    QTest::newRow("SIGTERM or session end, save refused") << EndRequest::Termination << true;
}

// The window manager's close and the system's request to end both save first; a failed save is shown
// and the program keeps running.
void NoteWindowTest::endRequestSavesOrStays() {
    QFETCH(EndRequest, request);
    QFETCH(bool, refused);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    QSignalSpy terminating(&p.application, &Application::terminating);
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("unsaved"));
    if (refused)
        QVERIFY(QDir(p.folder).mkdir(QStringLiteral("data.bwk")));

    if (request == EndRequest::WindowClose)
        p.noteWindow->close();
    else
        emit p.application.terminationRequested(); // as a signal or the session's end delivers it

    if (refused) {
        QCOMPARE(terminating.size(), 0);
        QCOMPARE(p.errors.size(), 1);
        QVERIFY(p.noteWindow->isVisible());
    } else {
        QCOMPARE(readAll(p.dataPath()), QByteArray("unsaved"));
        QCOMPARE(terminating.size(), 1);
        QVERIFY(p.errors.isEmpty());
    }
}

// The session manager's "die" arrives as Qt's quit event, which Qt answers by closing the visible
// windows only: the note, hidden in the tray, must still be saved before the program ends.
void NoteWindowTest::sessionDieSavesTheHiddenNote() {
    Program p;
    p.application.watchTerminationSignals();
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    QSignalSpy terminating(&p.application, &Application::terminating);
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));
    p.noteWindow->hide(); // as in the tray
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCOMPARE(readAll(p.dataPath()), QByteArray("typed"));
    QCOMPARE(terminating.size(), 1);

    // A second request while the program ends writes nothing more.
    QFile::remove(p.dataPath());
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(!QFile::exists(p.dataPath()));
    QCOMPARE(terminating.size(), 1);
}

// A request to end that comes before the run loop (SIGTERM while the start-up error message is open)
// ends the program: the run loop then never starts.
void NoteWindowTest::endRequestBeforeTheLoopEndsTheProgram() {
    Program p;
    p.application.watchTerminationSignals();
    writeFile(p.settingsPath(),
              "[settings]\r\nminimize=0\r\nhot1a=1\r\nhot1=49230\r\nhot2a=1\r\nhot2=120\r\n");
    p.start();
    QCOMPARE(p.hotKeys->live.size(), 2u);
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));

    // A modal message's loop, as the start-up error runs it; the signal is delivered there.
    QEventLoop modal;
    QTimer::singleShot(0, &modal, [] { ::raise(SIGTERM); });
    QTimer::singleShot(30000, &modal, [&modal] { modal.exit(1); }); // only if nothing ends it
    QCOMPARE(modal.exec(), 0);
    QCOMPARE(readAll(p.dataPath()), QByteArray("typed"));
    QVERIFY(p.hotKeys->live.empty());
    QVERIFY(!p.child<QTimer>("autosavePauseTimer")->isActive());

    // The run loop that main starts next returns at once.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); });
    QCOMPARE(p.application.exec(), 0);
}

// When the display goes away, the last save runs on the process's way out: a count still running on the
// worker is waited for, since the process's statics go right after.
void NoteWindowTest::abruptEndWaitsForTheWorker() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    p.start();
    auto *saver = p.noteWindow->findChild<NoteSaver *>(QStringLiteral("noteSaver"));
    QVERIFY(saver);
    QSemaphore counting;
    QAtomicInt finished = 0;
    const QMetaObject::Connection slowCount = connect(
        saver, &NoteSaver::counted, saver,
        [&](quint64, qsizetype) {
            counting.release();
            QThread::msleep(500); // still counting while the note is saved
            finished.storeRelease(1);
        },
        Qt::DirectConnection);
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));
    p.noteWindow->refreshHint(); // the hint's count starts on the worker
    QVERIFY(counting.tryAcquire(1, 30000));
    p.noteWindow->endAbruptly();
    QCOMPARE(finished.loadAcquire(), 1);
    QCOMPARE(readAll(p.dataPath()), QByteArray("typed"));
    disconnect(slowCount);
}

void NoteWindowTest::okReleasesTheHotKeysBeforeTheStart_data() {
    QTest::addColumn<bool>("startSucceeds");
    QTest::newRow("the new instance starts") << true;
    QTest::newRow("it cannot be started") << false;
}

// The options' OK lets go of the hotkeys before it starts the new instance, which grabs them at its
// start, and takes them back when that start fails.
void NoteWindowTest::okReleasesTheHotKeysBeforeTheStart() {
    QFETCH(bool, startSucceeds);
    Program p;
    writeFile(p.settingsPath(),
              "[settings]\r\nminimize=0\r\nhot1a=1\r\nhot1=49230\r\nhot2a=1\r\nhot2=120\r\n");
    p.start();
    QCOMPARE(p.hotKeys->live.size(), 2u);
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));
    std::size_t heldAtStart = 99;
    QByteArray noteAtStart;
    p.blotwick.setProgramStarter([&](const QString &) {
        heldAtStart = p.hotKeys->live.size();
        noteAtStart = readAll(p.dataPath());
        return startSucceeds;
    });
    QTest::mouseClick(p.options->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

    QCOMPARE(heldAtStart, 0u);
    QCOMPARE(noteAtStart, QByteArray("typed"));
    QCOMPARE(p.terminated, startSucceeds);
    if (startSucceeds) {
        QVERIFY(p.hotKeys->live.empty());
        QVERIFY(p.errors.isEmpty());
    } else {
        // Taken back as they were: show Ctrl+Alt+N, hide F9.
        QCOMPARE(p.hotKeys->live.size(), 2u);
        QCOMPARE(p.errors.size(), 1);
        QVERIFY(p.errors.at(0).startsWith(QStringLiteral("Unable to start ")));
        auto *show = p.child<GlobalHotKey>("showHotKey");
        auto *hide = p.child<GlobalHotKey>("hideHotKey");
        QVERIFY(show->isRegistered() && hide->isRegistered());
    }
}

// The options' OK saves the note before anything else: a note that cannot be saved leaves the settings
// on disk as this instance read them, the options window open, and the program running.
void NoteWindowTest::okWithRefusedNoteSaveKeepsTheOldSettings() {
    Program p;
    const QByteArray settings =
        "[settings]\r\nminimize=0\r\nhot1a=1\r\nhot1=49230\r\nhot2a=1\r\nhot2=120\r\n";
    writeFile(p.settingsPath(), settings);
    p.start();
    QVERIFY(QDir(p.folder).mkdir(QStringLiteral("data.bwk"))); // cannot be written as a file
    showDialogWindow(p.options);
    p.options->findChild<QCheckBox *>(QStringLiteral("minimizeOnStartCheckBox"))->setChecked(true);
    QTest::mouseClick(p.options->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.at(0).startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(p.dataPath())),
             qPrintable(p.errors.at(0)));
    QCOMPARE(readAll(p.settingsPath()), settings);
    QVERIFY(p.options->isVisible());
    QCOMPARE(p.started, 0);
    QVERIFY(!p.terminated);
    QCOMPARE(p.hotKeys->live.size(), 2u);
}

// When the new instance cannot be started and another start took the folder meanwhile, this one cannot
// run on beside it: it ends, with the note saved.
void NoteWindowTest::okEndsWhenTheFolderCannotBeTakenBack() {
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    QCOMPARE(p.blotwick.instance().claim(), SingleInstance::Claim::Taken);
    p.start();
    p.noteEdit()->selectAll();
    QTest::keyClicks(p.noteEdit(), QStringLiteral("typed"));
    SingleInstance other(p.folder);
    SingleInstance::Claim otherClaim = SingleInstance::Claim::Failed;
    p.blotwick.setProgramStarter([&](const QString &) {
        // Another start of the same folder comes in the moment the claim is free.
        otherClaim = other.claim();
        return false;
    });
    p.options->applyAndRestart();

    QCOMPARE(otherClaim, SingleInstance::Claim::Taken);
    QCOMPARE(p.errors.size(), 1);
    QVERIFY(p.errors.at(0).startsWith(QStringLiteral("Unable to start ")));
    QVERIFY(p.terminated);
    QCOMPARE(readAll(p.dataPath()), QByteArray("typed"));
    QVERIFY(other.isClaimed());
}

void NoteWindowTest::hotKeysConfiguredFromSettings() {
    Program p;
    writeFile(p.settingsPath(),
              "[settings]\r\nminimize=0\r\nhot1a=1\r\nhot1=49230\r\nhot2a=0\r\nhot2=120\r\n");
    p.start();
    auto *show = p.child<GlobalHotKey>("showHotKey");
    auto *hide = p.child<GlobalHotKey>("hideHotKey");
    QVERIFY(show && hide);
    QCOMPARE(show->keyCode(), TShortCut(49230));
    QVERIFY(show->isEnabled());
    QCOMPARE(hide->keyCode(), TShortCut(120));
    QVERIFY(!hide->isEnabled());
    QVERIFY(!hide->isRegistered());
    QVERIFY(p.errors.isEmpty()); // a refused registration is not reported
}

void NoteWindowTest::hotKeysAskedTogetherShowFirst_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QList<int>>("asked"); // virtual key, modifiers, ... in the order asked

    using namespace shortcut;
    QTest::newRow("both") << QByteArray("hot1a=1\r\nhot1=49230\r\nhot2a=1\r\nhot2=120\r\n")
                          << QList<int>{'N', Ctrl | Alt, 0x78, Shift};
    QTest::newRow("show only") << QByteArray("hot1a=1\r\nhot1=49230\r\nhot2a=0\r\nhot2=120\r\n")
                               << QList<int>{'N', Ctrl | Alt};
    QTest::newRow("hide only") << QByteArray("hot1a=0\r\nhot1=49230\r\nhot2a=1\r\nhot2=120\r\n")
                               << QList<int>{0x78, Shift};
    QTest::newRow("same combination") << QByteArray("hot1a=1\r\nhot1=120\r\nhot2a=1\r\nhot2=120\r\n")
                                      << QList<int>{0x78, Shift, 0x78, Shift};
}

// The key codes are in place before the hotkeys are enabled, and both are asked for in one request,
// show first, so that show keeps a combination both ask for.
void NoteWindowTest::hotKeysAskedTogetherShowFirst() {
    QFETCH(QByteArray, settings);
    QFETCH(QList<int>, asked);
    Program p;
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n" + settings);
    p.start();
    QCOMPARE(p.hotKeys->batches.size(), 1u);
    QList<int> got;
    for (const hotkey::Request &request : p.hotKeys->batches.front())
        got << request.virtualKey << int(request.modifiers);
    QCOMPARE(got, asked);
    auto *show = p.child<GlobalHotKey>("showHotKey");
    auto *hide = p.child<GlobalHotKey>("hideHotKey");
    QVERIFY(show && hide);
    QCOMPARE(show->isRegistered(), show->isEnabled());
    // Where both ask for one combination, hide is refused and nothing is reported.
    const bool sameCombination = asked.size() == 4 && asked.mid(0, 2) == asked.mid(2, 2);
    QCOMPARE(hide->isRegistered(), hide->isEnabled() && !sameCombination);
    QVERIFY(p.errors.isEmpty());
}

void NoteWindowTest::caretRestsWhenIdle() {
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(flashTime > 0);
    NoteArea area;
    area.restCaretWhenIdle(50);
    area.show();
    area.setFocus();
    area.activateWindow();
    QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    // Typing brings the blinking back, and it rests again afterwards.
    QTest::keyClick(&area, Qt::Key_A);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
    QCOMPARE(area.toPlainText(), QStringLiteral("a"));
    QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    // A click too.
    QTest::mouseClick(area.viewport(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);

    // Other windows' fields blink as usual once the focus has left the note.
    QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    area.clearFocus();
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
    QTest::qWait(100);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
}

// Tab and Shift+Tab go round the note area and the four links and type nothing.
void NoteWindowTest::tabGoesThroughTheNoteAndTheLinks() {
    Program p;
    startWithNote(p);
    const QStringList forward = {"minimizeLink", "copyLink", "pasteLink", "deleteLink", "noteEdit"};
    QStringList seen;
    for (int i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName();
    }
    QCOMPARE(seen, forward);
    seen.clear();
    for (int i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        seen << focusName();
    }
    QCOMPARE(seen, (QStringList{"deleteLink", "pasteLink", "copyLink", "minimizeLink", "noteEdit"}));
    QCOMPARE(p.note(), QStringLiteral("abc"));
}

// A mouse user sees no change: a click runs the link and leaves the focus in the note.
void NoteWindowTest::linksTakeTheFocusOnlyFromTheKeyboard() {
    Program p;
    startWithNote(p);
    QGuiApplication::clipboard()->clear();
    clickLabel(p.child<QLabel>("copyLink"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), p.noteEdit());
    for (const char *name : {"minimizeLink", "copyLink", "pasteLink", "deleteLink"})
        QCOMPARE(p.child<QWidget>(name)->focusPolicy(), Qt::TabFocus);
}

void NoteWindowTest::keysRunAFocusedLink_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Minimize by Enter") << 1 << int(Qt::Key_Return) << "minimised";
    QTest::newRow("Minimize by keypad Enter") << 1 << int(Qt::Key_Enter) << "minimised";
    QTest::newRow("Copy by Space") << 2 << int(Qt::Key_Space) << "copied";
    QTest::newRow("Paste by Enter") << 3 << int(Qt::Key_Return) << "pasted";
    QTest::newRow("Delete by Space") << 4 << int(Qt::Key_Space) << "asked";
}

void NoteWindowTest::keysRunAFocusedLink() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, effect);
    Program p;
    startWithNote(p);
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(qobject_cast<QLabel *>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(p.application.isMinimised(), effect == "minimised");
    if (effect == "minimised")
        QCOMPARE(readAll(p.dataPath()), QByteArray("abc"));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             effect == "copied" ? QStringLiteral("abc") : QStringLiteral("X"));
    QCOMPARE(p.note(), effect == "pasted" ? QStringLiteral("abcX") : QStringLiteral("abc"));
    QCOMPARE(p.clearNoteDialog->isVisible(), effect == "asked");
    QVERIFY(p.errors.isEmpty());
}

// Esc hides and saves from whichever control has the focus; the note area has it when the note is back.
void NoteWindowTest::escapeFromALinkMinimisesAndTheNoteHasTheFocusAgain() {
    Program p;
    startWithNote(p);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("copyLink"));
    p.noteEdit()->appendPlainText(QStringLiteral("d"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(p.application.isMinimised());
    QCOMPARE(readAll(p.dataPath()), QByteArray("abc\r\nd"));

    p.noteWindow->showNote();
    QVERIFY(QTest::qWaitForWindowActive(p.noteWindow));
    QTRY_COMPARE(focusName(), QStringLiteral("noteEdit"));
}

// A window manager's activation that reaches the note after the start-up minimise has hidden it (KWin
// activates the window it mapped at start) lets Qt give the focus to the first link in the Tab order. The
// note comes back with the focus in the note area all the same, so what the user types lands in the note.
void NoteWindowTest::lateActivationOfTheHiddenNoteLeavesTheFocusInTheNote() {
    Program p;
    startWithNote(p);
    // Hidden as into a notification area (offscreen has none, where the minimise only iconifies).
    p.noteWindow->hide();
    // Only Qt's own activation reaches a hidden window (activateWindow() asks the window system, which
    // ignores it); deprecated since Qt 6.5, it is the window manager's late activation here.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(p.noteWindow);
    QT_WARNING_POP
    QVERIFY2(p.noteWindow->focusWidget() != p.noteEdit(),
             "the late activation no longer takes the focus off the note");

    p.noteWindow->show();
    p.noteWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.noteWindow));
    QTRY_COMPARE(focusName(), QStringLiteral("noteEdit"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" d"));
    QCOMPARE(p.note(), QStringLiteral("abc d"));
    QVERIFY(p.noteWindow->isVisible());
}

void NoteWindowTest::altKeysOpenOptionsAndAbout_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opens");
    const int alt = int(Qt::AltModifier);
    QTest::newRow("Alt+O in the note") << 0 << int(Qt::Key_O) << alt << "options";
    QTest::newRow("Alt+A in the note") << 0 << int(Qt::Key_A) << alt << "about";
    QTest::newRow("Alt+O on a link") << 3 << int(Qt::Key_O) << alt << "options";
    QTest::newRow("Alt+A on a link") << 1 << int(Qt::Key_A) << alt << "about";
    QTest::newRow("Alt+B") << 0 << int(Qt::Key_B) << alt << "";
    QTest::newRow("Shift+Alt+A") << 0 << int(Qt::Key_A) << int(Qt::AltModifier | Qt::ShiftModifier) << "";
}

// Alt+O and Alt+A run the tray menu's Options and About while the note window has the focus; Alt with
// a key still types nothing.
void NoteWindowTest::altKeysOpenOptionsAndAbout() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opens);
    Program p;
    startWithNote(p);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(p.options->isVisible(), opens == "options");
    QCOMPARE(p.about->isVisible(), opens == "about");
    QCOMPARE(p.note(), QStringLiteral("abc"));
}

// The note area's context menu keeps its editing items and offers the tray menu's commands after them.
void NoteWindowTest::contextMenuOffersTheTrayCommands() {
    Program p;
    startWithNote(p);
    const QPoint at = p.noteEdit()->cursorRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, p.noteEdit()->mapToGlobal(at));
    QApplication::sendEvent(p.noteEdit(), &request);
    auto *menu = qobject_cast<QMenu *>(visibleMenu());
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text().section(u'\t', 0, 0));
    const int separator = texts.lastIndexOf(QStringLiteral("-"));
    QVERIFY(separator > 0);
    QCOMPARE(texts.mid(separator + 1), (QStringList{"Save as...", "Exit", "Options", "About"}));
    // The keys are written as the editing items write theirs: after a tab, in the shortcut column.
    QStringList keys;
    for (const QAction *item : menu->actions().mid(separator + 1))
        keys << item->text().section(u'\t', 1);
    if (QGuiApplication::styleHints()->showShortcutsInContextMenus())
        QCOMPARE(keys, (QStringList{"", "Alt+F4", "Alt+O", "Alt+A"}));
    else
        QCOMPARE(keys, (QStringList{"", "", "", ""}));
    QVERIFY(texts.contains(QStringLiteral("&Undo")) || texts.contains(QStringLiteral("Undo")));
    QVERIFY(texts.contains(QStringLiteral("Select All")) || texts.contains(QStringLiteral("Select &All")));

    // With the tray menu's handlers.
    menu->actions().at(separator + 3)->trigger();
    QVERIFY(p.options->isVisible());
    menu->close();
    QTRY_VERIFY(!visibleMenu());
    QVERIFY(p.child<QMenu>("trayMenu")->actions().size() == 5);
}

void NoteWindowTest::everyWayToACommandTriggersItsAction_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("which");
    QTest::newRow("Minimize link") << "hideAction" << "link" << "minimizeLink";
    QTest::newRow("Esc") << "hideAction" << "key" << "Esc";
    QTest::newRow("hide hotkey") << "hideAction" << "hotkey" << "hideHotKey";
    QTest::newRow("Copy link") << "copyAction" << "link" << "copyLink";
    QTest::newRow("Paste link") << "pasteAction" << "link" << "pasteLink";
    QTest::newRow("Delete link") << "clearAction" << "link" << "deleteLink";
    QTest::newRow("tray icon") << "showAction" << "tray" << "";
    QTest::newRow("show hotkey") << "showAction" << "hotkey" << "showHotKey";
    QTest::newRow("Options in the tray menu") << "optionsAction" << "tray menu" << "Options";
    QTest::newRow("Options in the context menu") << "optionsAction" << "context menu" << "Options";
    QTest::newRow("Alt+O") << "optionsAction" << "key" << "Alt+O";
    QTest::newRow("About in the tray menu") << "aboutAction" << "tray menu" << "About";
    QTest::newRow("About in the context menu") << "aboutAction" << "context menu" << "About";
    QTest::newRow("Alt+A") << "aboutAction" << "key" << "Alt+A";
    QTest::newRow("Exit in the tray menu") << "quitAction" << "tray menu" << "Exit";
    QTest::newRow("Exit in the context menu") << "quitAction" << "context menu" << "Exit";
}

// Each command has one action; its link, menu items, keys and hotkey all go through it.
void NoteWindowTest::everyWayToACommandTriggersItsAction() {
    QFETCH(QString, action);
    QFETCH(QString, way);
    QFETCH(QString, which);
    Program p;
    startWithNote(p);
    auto *command = p.child<QAction>(qPrintable(action));
    QVERIFY(command);
    QSignalSpy triggered(command, &QAction::triggered);
    const auto itemOf = [](QMenu *menu, const QString &caption) -> QAction * {
        for (QAction *item : menu->actions()) {
            if (item->text().section(u'\t', 0, 0) == caption)
                return item;
        }
        return nullptr;
    };
    if (way == "link") {
        clickLabel(p.child<QLabel>(qPrintable(which)));
    } else if (way == "key") {
        const QKeyCombination keys = QKeySequence::fromString(which)[0];
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    } else if (way == "hotkey") {
        emit p.child<GlobalHotKey>(qPrintable(which))->hotKey();
    } else if (way == "tray") {
        emit p.child<TrayIcon>("trayIcon")->click();
    } else if (way == "tray menu") {
        QAction *item = itemOf(p.child<QMenu>("trayMenu"), which);
        QVERIFY(item);
        item->trigger();
    } else {
        const QPoint at = p.noteEdit()->cursorRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, p.noteEdit()->mapToGlobal(at));
        QApplication::sendEvent(p.noteEdit(), &request);
        auto *menu = qobject_cast<QMenu *>(visibleMenu());
        QVERIFY(menu);
        QAction *item = itemOf(menu, which);
        QVERIFY(item);
        item->trigger();
        menu->close();
    }
    QCOMPARE(triggered.size(), 1);
    QVERIFY(p.errors.isEmpty());
}

// What a screen reader reads: the links as links with their captions and hints, the note area's name,
// the note window as a window with its title.
void NoteWindowTest::screenReaderSeesLinksNoteAndWindow() {
    Program p;
    startWithNote(p);
    const struct {
        const char *name;
        QString caption;
        QString hint;
    } links[] = {{"minimizeLink", "Minimize", "Keyboard shortcut: Esc"},
                 {"copyLink", "Copy", "Copy everything"},
                 {"pasteLink", "Paste", "Paste at cursor"},
                 {"deleteLink", "Delete", "Delete everything"}};
    for (const auto &link : links) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(p.child<QLabel>(link.name));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Link);
        QCOMPARE(a->text(QAccessible::Name), link.caption);
        QCOMPARE(a->text(QAccessible::Description), link.hint);
        QVERIFY(a->state().focusable);
        QVERIFY(a->actionInterface());
        QCOMPARE(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    QAccessibleInterface *note = QAccessible::queryAccessibleInterface(p.noteEdit());
    QCOMPARE(note->text(QAccessible::Name), QStringLiteral("Note"));
    QCOMPARE(note->role(), QAccessible::EditableText);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(p.noteWindow);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Blotwick"));
}

void NoteWindowTest::screenReaderActionRunsTheLink_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Minimize") << "minimizeLink"
                              << "minimised";
    QTest::newRow("Copy") << "copyLink"
                          << "copied";
    QTest::newRow("Paste") << "pasteLink"
                           << "pasted";
    QTest::newRow("Delete") << "deleteLink"
                            << "asked";
}

void NoteWindowTest::screenReaderActionRunsTheLink() {
    QFETCH(QString, link);
    QFETCH(QString, effect);
    Program p;
    startWithNote(p);
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(p.child<QLabel>(qPrintable(link)));
    QVERIFY(a && a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Another action name runs nothing.
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(p.application.isMinimised(), effect == "minimised");
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                 effect == "copied" ? QStringLiteral("abc") : QStringLiteral("X"));
    QTRY_COMPARE(p.note(), effect == "pasted" ? QStringLiteral("abcX") : QStringLiteral("abc"));
    QTRY_COMPARE(p.clearNoteDialog->isVisible(), effect == "asked");
    QTest::qWait(50);
    QCOMPARE(p.note(), effect == "pasted" ? QStringLiteral("abcX") : QStringLiteral("abc"));
}

QTEST_MAIN(NoteWindowTest)
#include "tst_notewindow.moc"
