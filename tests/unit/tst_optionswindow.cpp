// The options window through real clicks and keys on the offscreen platform: its layout, the homes of
// the settings, the font and colour choosers, start at log-on, and OK with each of its failures. The
// restart itself (a new process) is covered by the desktop tests.
#include "options/OptionsDialog.h"
#include "persistence/NoteFile.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/FontColorDialog.h"
#include "platform/desktop/HotKeyEdit.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/WindowPlacement.h"

#include "ModalAnswer.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Gives the text "<missing>" for a file that cannot be opened, so that a comparison with the
// expected bytes fails and prints something readable. An existing but empty file gives an empty
// array instead, so the two cases stay apart.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The focused element by its name; the pages' tab bar stands for the page control it belongs to.
QString focusName() {
    // Null while no window of the program is active, so tests that rely on this name call
    // Options::show() first, which waits for activation.
    QWidget *focus = QApplication::focusWidget();
    // Qt gives the keyboard focus to the bar inside a tab widget, not to the tab widget itself.
    // The bar is a direct child of the tab widget, so one step up reaches the object that bears
    // the name.
    if (qobject_cast<QTabBar *>(focus))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Clicks OK with the mouse, so the dialog's own path from button to result runs, unlike a direct
// call of accept(). It needs a dialog with a QDialogButtonBox, as the font chooser has; the
// options window's OK is reached by its name instead.
void pressOk(QDialog *dialog) {
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void pressCancel(QDialog *dialog) {
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// The options window over a note area, in a program folder of its own, with the error box and the
// start of the new instance replaced by recorders.
struct Options {
    // Declared first because folder is built from its path. It is also destroyed last, so the
    // temporary folder is deleted only after the window and the note area are gone.
    QTemporaryDir dir;
    // Ends in a slash, so file names are simply appended to it.
    QString folder = dir.path() + u'/';
    Application application;
    QStringList errors;
    // The form is given a pointer to this note area, so it must be declared before the form:
    // members are destroyed in reverse order and the form goes first.
    NoteArea noteEdit;
    std::unique_ptr<OptionsDialog> form;
    QStringList started;
    // Read when the program is started, not when the recorder is set up, so a test can change it
    // at any time before it clicks OK.
    bool startSucceeds = true;
    // The restarter calls through this field, so a test can put in a function of its own after
    // construction. A result of false means that the new instance did not start.
    std::function<bool(const QString &program)> startProgram;
    // Counts the terminating signals. Tests compare it to show whether the program was asked to
    // end, and the destructor uses it to decide whether the run loop needs clearing.
    int terminated = 0;
    // What the homes and files looked like when the window hid.
    std::function<void()> onHide;

    Options() {
        application.setTitle(QStringLiteral("Blotwick"));
        application.setErrorSink([this](const QString &text) { errors << text; });
        QObject::connect(&application, &Application::terminating, [this] { ++terminated; });
        form = std::make_unique<OptionsDialog>(&noteEdit, folder);
        startProgram = [this](const QString &program) {
            started << program;
            return startSucceeds;
        };
        // As the program's restart goes: the note saved first, then the settings, then the new instance.
        form->setRestarter([this] {
            // A failure thrown by one step skips the steps after it, and the tests of OK rest on
            // this. A refused note leaves no settings file; refused settings leave the note
            // written and the window still visible, because hide() comes later.
            writeNoteFile(dataPath(), noteEdit.text(), NoteEncoding());
            form->saveSettings();
            form->hide();
            const QString program = QCoreApplication::applicationFilePath();
            // At this point both files are written and the window is hidden. The throw keeps
            // terminate() from running, so a failed start leaves the old instance alive, and its
            // text is what arrives in errors.
            if (!startProgram(program))
                throw Error(QStringLiteral("Unable to start %1").arg(program));
            application.terminate();
        });
    }
    // Does extra work only after a test that terminated; other tests leave the run loop untouched.
    ~Options() {
        // terminate() ended the run loop, which makes every later exec() return at once; running the
        // application's loop briefly clears that for the next test.
        if (terminated) {
            // quit() has to be called from inside the running loop, as a call before exec() would
            // have no effect. The zero timer fires as soon as the loop turns, so exec() returns
            // almost at once.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
    }

    void show() {
        showDialogWindow(form.get());
        // Focus and key tests need an active window. A QVERIFY that fails here marks the test as
        // failed but returns only from show(), so the calling test goes on with its next line.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Searches the whole tree below the form, so elements on either page and inside group boxes
    // are found by name alone. A wrong name or type gives null, with the name printed as a warning
    // to explain the failure that follows.
    template <typename T> T *child(const char *name) const {
        T *widget = form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    // QAbstractButton covers push buttons and check boxes alike. Where a click opens a modal
    // chooser, the call comes back only after that chooser has closed, so its answer must be
    // arranged beforehand.
    void click(const char *name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    void showPage(int index) { child<QTabWidget>("pageTabWidget")->setCurrentIndex(index); }

    QString settingsPath() const { return folder + QStringLiteral("settings.bwk"); }
    QString dataPath() const { return folder + QStringLiteral("data.bwk"); }
    // The lines of the settings file without their line ends.
    QStringList settingsLines() const {
        // The line end after the last entry would yield an empty last element, which
        // SkipEmptyParts drops. Blank lines are dropped too, so this list cannot show whether the
        // file has them. A missing file appears as the single line "<missing>".
        return QString::fromLocal8Bit(readAll(settingsPath()))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

// Values that differ from those of a fresh window and, for the switches, from one another, so a
// value that is lost or put in the wrong home shows up in a comparison.
Settings sampleSettings() {
    Settings s;
    // A TColor keeps red in its lowest byte, so 0x0000FF is pure red, which the note area must
    // show as QColor(255, 0, 0).
    s.font = FontSpec{QStringLiteral("DejaVu Sans Mono"), 13, 204, TColor(0x0000FF)};
    s.background = color::BtnFace;
    s.minimize = false;
    s.cursorMove = true;
    s.hot1Enabled = true;
    s.hot2Enabled = false;
    // The key code 0x4E with the two modifier bits is shown as Ctrl+Alt+N and saved as 49230,
    // which is 0xC04E: 0xC000 for Ctrl and Alt together plus 0x4E.
    s.hot1 = shortcut::Ctrl | shortcut::Alt | 0x4E;
    // Shown as F9 without modifiers and saved as decimal 120.
    s.hot2 = 0x78;
    return s;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself but fills the table for the test of the same name, which then runs once for
// each row. Each test builds its own Options, so no window, folder or error list passes from one
// to the next.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void windowLooksAsDesigned();
    void elementsArePlacedAsDesigned_data();
    void elementsArePlacedAsDesigned();
    void tabOrder();
    void homesStartEmpty();
    void settingsGoIntoTheirHomesAndBack();
    void okSavesNoteThenSettingsThenRestarts();
    void okWithRefusedSettingsWriteStaysOpen();
    void okWithRefusedNoteSaveChangesNothing();
    void okWithoutANewInstanceKeepsRunning();
    void closeButtonOnlyHides();
    void enterPressesOk_data();
    void enterPressesOk();
    void hotKeyEditorsAreTheHotkeyHomes();
    void changeFontAppliesFaceSizeCharsetColour();
    void changeFontCancelledChangesNothing();
    void changeBackgroundRemembersTheLastChoice();
    void startAtLogOnWritesAndRemovesTheEntry();
    void startAtLogOnFailureIsShown();
    void hotkeysPageNamesForScreenReader();
    void startAtLogOnStateIsDescribed();
};

void OptionsDialogTest::windowLooksAsDesigned() {
    Options o;
    OptionsDialog &f = *o.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Blotwick - Options"));
    QCOMPARE(f.size(), QSize(312, 275));
    // Minimum and maximum equal to the size together mean that the user cannot resize the window,
    // which the fixed positions of the elements depend on.
    QCOMPARE(f.minimumSize(), QSize(312, 275));
    QCOMPARE(f.maximumSize(), QSize(312, 275));
    QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(f.font().pixelSize(), 11);
    // With this attribute set, closing the options window as the last visible one could end the
    // whole program.
    QVERIFY(!f.testAttribute(Qt::WA_QuitOnClose));

    QVERIFY(o.child<QPushButton>("okButton")->isDefault());
    auto *pages = o.child<QTabWidget>("pageTabWidget");
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->currentWidget(), o.child<QWidget>("generalPage"));
    QCOMPARE(pages->tabText(0), QStringLiteral("General"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Hotkeys"));
    QCOMPARE(pages->widget(1), o.child<QWidget>("hotKeysPage"));
    QCOMPARE(o.child<QGroupBox>("behaviorGroupBox")->title(), QStringLiteral("Behavior"));
    QCOMPARE(o.child<QGroupBox>("startUpGroupBox")->title(), QStringLiteral("Start on Windows startup"));
    QCOMPARE(o.child<QGroupBox>("lookAndFeelGroupBox")->title(),
             QStringLiteral("Look && Feel")); // shows one &
    // The mask leaves out the vertical flags, so only the horizontal alignment is compared.
    QCOMPARE(o.child<QLabel>("showHotKeyLabel")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(o.child<QLabel>("hideHotKeyLabel")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(o.child<QLabel>("hotKeysHelpLabel")->wordWrap());
}

void OptionsDialogTest::elementsArePlacedAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Geometry is relative to the named parent, not to the window. The element's name also serves
    // as the row's tag, so a failure names the element. The text is left empty for the tab widget,
    // the group boxes and the hotkey editors, whose text is not compared.
    const auto row = [](const char *name, const char *parent, QRect geometry, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                            << QString::fromUtf8(text);
    };
    row("okButton", "OptionsDialog", {232, 240, 73, 25}, "OK");
    row("pageTabWidget", "OptionsDialog", {8, 8, 297, 217}, "");
    row("behaviorGroupBox", "generalPage", {8, 8, 273, 57}, "");
    row("minimizeOnStartCheckBox", "behaviorGroupBox", {8, 16, 193, 17},
        "Minimize Blotwick to tray on start");
    row("cursorMoveCheckBox", "behaviorGroupBox", {8, 32, 261, 17},
        "Place the cursor in Blotwicks window when shown");
    row("startUpGroupBox", "generalPage", {8, 72, 273, 49}, "");
    row("enableStartUpButton", "startUpGroupBox", {8, 16, 75, 25}, "Enable");
    row("disableStartUpButton", "startUpGroupBox", {88, 16, 75, 25}, "Disable");
    row("lookAndFeelGroupBox", "generalPage", {8, 128, 273, 49}, "");
    row("fontButton", "lookAndFeelGroupBox", {8, 16, 75, 25}, "Change font");
    row("backgroundColourButton", "lookAndFeelGroupBox", {88, 16, 145, 25}, "Change background colour");
    row("showHotKeyLabel", "hotKeysPage", {16, 16, 76, 13}, "Show Blotwick:");
    row("showHotKeyEdit", "hotKeysPage", {16, 40, 169, 19}, "");
    row("showHotKeyCheckBox", "hotKeysPage", {200, 40, 57, 17}, "Enable");
    row("hideHotKeyLabel", "hotKeysPage", {16, 72, 71, 13}, "Hide Blotwick:");
    row("hideHotKeyEdit", "hotKeysPage", {16, 96, 169, 19}, "");
    row("hideHotKeyCheckBox", "hotKeysPage", {200, 96, 65, 17}, "Enable");
    row("hotKeysHelpLabel", "hotKeysPage", {16, 136, 246, 30},
        "The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.");
}

void OptionsDialogTest::elementsArePlacedAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Options o;
    // The lookup is by QWidget because the rows mix several kinds of element; the casts below pick
    // the check that fits the kind.
    auto *widget = o.child<QWidget>(name.toLatin1().constData());
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // Buttons and labels are compared by text. A hotkey editor must instead hold no shortcut in a
    // fresh window. The tab widget and the group boxes match none of these casts, so their place
    // and parent are the whole check; their titles are tested in windowLooksAsDesigned.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *editor = qobject_cast<HotKeyEdit *>(widget))
        QCOMPARE(editor->shortCut(), TShortCut(0));
}

void OptionsDialogTest::tabOrder() {
    Options o;
    o.show();
    QCOMPARE(QApplication::focusWidget(), o.child<QWidget>("okButton")); // first in the tab order

    const QStringList expected = {"okButton",           "pageTabWidget",         "minimizeOnStartCheckBox",
                                  "cursorMoveCheckBox", "enableStartUpButton",   "disableStartUpButton",
                                  "fontButton",         "backgroundColourButton"};
    QStringList general;
    // The name is noted before Tab is pressed, so the first entry is the element that had the
    // focus at the start. Eight presses for eight elements must then lead back to the first.
    for (int i = 0; i < expected.size(); ++i) {
        general << focusName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(general, expected);
    QCOMPARE(focusName(), QStringLiteral("okButton")); // round again

    o.showPage(1);
    // Sets a known starting point, so the result does not depend on where the focus goes when the
    // page changes.
    o.child<QWidget>("showHotKeyEdit")->setFocus();
    QStringList hotkeys;
    for (int i = 0; i < 4; ++i) {
        hotkeys << focusName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(hotkeys,
             (QStringList{"showHotKeyEdit", "showHotKeyCheckBox", "hideHotKeyEdit", "hideHotKeyCheckBox"}));
}

void OptionsDialogTest::homesStartEmpty() {
    Options o;
    // Nothing was put into the form, so these are the values the homes have before any settings
    // are loaded.
    const Settings s = o.form->takeSettings();
    QCOMPARE(s.font, (FontSpec{QStringLiteral("Tahoma"), 8, 1, color::Navy}));
    QVERIFY(!s.minimize && !s.cursorMove && !s.hot1Enabled && !s.hot2Enabled);
    QCOMPARE(s.hot1, TShortCut(0));
    QCOMPARE(s.hot2, TShortCut(0));
    QVERIFY(!o.form->cursorMove());
}

void OptionsDialogTest::settingsGoIntoTheirHomesAndBack() {
    Options o;
    const Settings s = sampleSettings();
    o.form->putSettings(s);
    // The round trip compares the whole structure at once; the checks below show where the single
    // values went, which a form that merely kept a copy would not satisfy.
    QCOMPARE(o.form->takeSettings(), s);

    // The note area took the font and the background from the homes.
    QCOMPARE(o.noteEdit.font().family(), s.font.face);
    QCOMPARE(o.noteEdit.font().pointSize(), 13);
    QCOMPARE(o.noteEdit.palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(o.noteEdit.background(), color::BtnFace);
    QVERIFY(!o.child<QCheckBox>("minimizeOnStartCheckBox")->isChecked());
    QVERIFY(o.child<QCheckBox>("cursorMoveCheckBox")->isChecked());
    QVERIFY(o.child<QCheckBox>("showHotKeyCheckBox")->isChecked());
    QCOMPARE(o.child<HotKeyEdit>("showHotKeyEdit")->text(), QStringLiteral("Ctrl+Alt+N"));
    QCOMPARE(o.child<HotKeyEdit>("hideHotKeyEdit")->text(), QStringLiteral("F9"));

    // "cursormove" is read live from its check box.
    o.click("cursorMoveCheckBox");
    // putSettings ticked this box, so one click clears it, and cursorMove() must follow without OK
    // being pressed.
    QVERIFY(!o.form->cursorMove());
    // "bgclr" lives in the note area: a change there is what OK saves.
    o.noteEdit.setBackground(TColor(0x123456));
    QCOMPARE(o.form->takeSettings().background, TColor(0x123456));
}

void OptionsDialogTest::okSavesNoteThenSettingsThenRestarts() {
    Options o;
    Settings s = sampleSettings();
    s.font.face = QStringLiteral("Courier New"); // blanks are written as they are
    o.form->putSettings(s);
    o.noteEdit.setText(QStringLiteral("first line\nsecond line"));
    o.show();
    // The sample has minimize off, so this click is what makes the file say minimize=1. It proves
    // that OK saves the state on screen and not the settings that were put in.
    o.click("minimizeOnStartCheckBox"); // minimize on

    bool settingsBeforeHide = false;
    bool noteBeforeHide = true;
    // Looks at the folder at the very moment the form receives its hide event, which shows the
    // order of saving and hiding. Returning false lets the event go on to the form, so watching
    // does not change what happens.
    struct HideWatch : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Hide)
                seen();
            return false;
        }
    } watch;
    watch.seen = [&] {
        settingsBeforeHide = QFile::exists(o.settingsPath());
        noteBeforeHide = QFile::exists(o.dataPath());
    };
    // The watcher is declared after o and so is destroyed before the form. Qt drops a destroyed
    // event filter by itself, so it needs no removal.
    o.form->installEventFilter(&watch);
    // What the new instance would find when it starts.
    QByteArray noteAtStart;
    // This value and the -1 below are ones the later checks reject. If the new instance were never
    // started, they would stay as they are and the test would fail.
    bool visibleAtStart = true;
    int terminatedAtStart = -1;
    // Replaces the recorder from the constructor and so has to fill o.started itself. Returning
    // true lets the restarter go on to terminate().
    o.startProgram = [&](const QString &program) {
        noteAtStart = readAll(o.dataPath());
        visibleAtStart = o.form->isVisible();
        terminatedAtStart = o.terminated;
        o.started << program;
        return true;
    };

    o.click("okButton");

    QVERIFY(o.errors.isEmpty());
    // Compares the order of the lines as well as the values. Colours are written as signed decimal
    // numbers: pure red, 0x0000FF, gives 255, while the button face colour has the 32 bits
    // 0xFF00000F and so comes out as -16777201.
    QCOMPARE(o.settingsLines(), (QStringList{
                                    "[settings]",
                                    "font=Courier New",
                                    "size=13",
                                    "charset=204",
                                    "fntclr=255",
                                    "bgclr=-16777201",
                                    "minimize=1",
                                    "cursormove=1",
                                    "hot1a=1",
                                    "hot2a=0",
                                    "hot1=49230",
                                    "hot2=120",
                                }));
    QVERIFY(settingsBeforeHide);
    QVERIFY(noteBeforeHide);
    // The line break typed as \n is stored as \r\n, and no line end is added after the last line.
    QCOMPARE(readAll(o.dataPath()), QByteArray("first line\r\nsecond line"));
    QCOMPARE(noteAtStart, QByteArray("first line\r\nsecond line"));
    QVERIFY(!visibleAtStart);
    // The new instance is started before the old one is asked to end. In the other order, a failed
    // start would leave the user with no program at all.
    QCOMPARE(terminatedAtStart, 0);
    QCOMPARE(o.started, QStringList{QCoreApplication::applicationFilePath()});
    QCOMPARE(o.terminated, 1);
    QVERIFY(!o.form->isVisible());
}

void OptionsDialogTest::okWithRefusedSettingsWriteStaysOpen() {
    Options o;
    // A folder already bearing the file's name makes the write fail without any change to access
    // rights.
    QVERIFY(QDir(o.folder).mkdir(QStringLiteral("settings.bwk"))); // cannot be written as a file
    o.noteEdit.setText(QStringLiteral("typed"));
    o.show();
    o.click("okButton");
    QCOMPARE(o.errors, QStringList{QStringLiteral("Unable to write to %1").arg(o.settingsPath())});
    QVERIFY(o.form->isVisible());
    QCOMPARE(readAll(o.dataPath()), QByteArray("typed")); // saved before the settings were tried
    QVERIFY(o.started.isEmpty());
    QCOMPARE(o.terminated, 0);
}

void OptionsDialogTest::okWithRefusedNoteSaveChangesNothing() {
    Options o;
    // The same trick on the note file, which is the first thing OK writes, so the failure comes
    // before anything else has happened.
    QVERIFY(QDir(o.folder).mkdir(QStringLiteral("data.bwk")));
    o.show();
    o.click("okButton");
    QCOMPARE(o.errors.size(), 1);
    // Only the beginning is compared; whatever reason follows the full stop is left open, and the
    // whole message is printed if the check fails.
    QVERIFY2(o.errors.at(0).startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(o.dataPath())),
             qPrintable(o.errors.at(0)));
    QVERIFY(!QFile::exists(o.settingsPath()));
    QVERIFY(o.form->isVisible());
    QVERIFY(o.started.isEmpty());
    QCOMPARE(o.terminated, 0);
}

void OptionsDialogTest::okWithoutANewInstanceKeepsRunning() {
    Options o;
    o.startSucceeds = false;
    o.noteEdit.setText(QStringLiteral("kept"));
    o.show();
    o.click("okButton");
    QCOMPARE(o.errors,
             QStringList{QStringLiteral("Unable to start %1").arg(QCoreApplication::applicationFilePath())});
    // The recorder notes the attempt before it reports failure, so one entry means one try and no
    // repeat.
    QCOMPARE(o.started.size(), 1);
    QCOMPARE(o.terminated, 0);
    // The start is the last step that can fail, so the settings and the note are both already on
    // disk.
    QVERIFY(QFile::exists(o.settingsPath()));
    QCOMPARE(readAll(o.dataPath()), QByteArray("kept"));
}

void OptionsDialogTest::closeButtonOnlyHides() {
    Options o;
    o.show();
    o.click("cursorMoveCheckBox");
    o.noteEdit.setBackground(TColor(0x00FF00));
    // close() returns true only if the window accepted the close event.
    QVERIFY(o.form->close());
    QVERIFY(!o.form->isVisible());
    // An empty folder proves that neither the note nor the settings were written.
    QVERIFY(QDir(o.folder).isEmpty());
    QVERIFY(o.started.isEmpty());
    QCOMPARE(o.terminated, 0);
    // Values stay in their homes for this run.
    QVERIFY(o.form->cursorMove());
    QCOMPARE(o.noteEdit.background(), TColor(0x00FF00));
    // The same form is shown a second time, so the ticked box must have survived being hidden.
    o.show();
    QVERIFY(o.child<QCheckBox>("cursorMoveCheckBox")->isChecked());
}

void OptionsDialogTest::enterPressesOk_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("minimize check box") << 0 << "minimizeOnStartCheckBox";
    QTest::newRow("cursormove check box") << 0 << "cursorMoveCheckBox";
    QTest::newRow("show hotkey switch") << 1 << "showHotKeyCheckBox";
    // An editor that took Return as a shortcut of its own would leave OK unpressed, so this row
    // guards the element most likely to swallow the key.
    QTest::newRow("hotkey editor") << 1 << "showHotKeyEdit";
    QTest::newRow("OK itself") << 0 << "okButton";
}

void OptionsDialogTest::enterPressesOk() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    Options o;
    o.show();
    // The page must be in front before setFocus(), because an element on a hidden page cannot take
    // the focus at once.
    o.showPage(page);
    auto *widget = o.child<QWidget>(focus.toLatin1().constData());
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    QVERIFY(o.errors.isEmpty());
    // Exactly one start: the key must neither be lost nor press OK twice.
    QCOMPARE(o.started.size(), 1);
    QVERIFY(QFile::exists(o.settingsPath()));
}

void OptionsDialogTest::hotKeyEditorsAreTheHotkeyHomes() {
    Options o;
    o.show();
    o.showPage(1);
    auto *hot1 = o.child<HotKeyEdit>("showHotKeyEdit");
    auto *hot2 = o.child<HotKeyEdit>("hideHotKeyEdit");
    hot1->setFocus();
    QTest::keyClick(hot1, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    hot2->setFocus();
    // Shift is pressed as well, yet the value expected below is plain 0x78, so the editor leaves
    // Shift out of the shortcut.
    QTest::keyClick(hot2, Qt::Key_F9, Qt::ShiftModifier);
    // Only the second hotkey is switched on. The first stays off although a shortcut was typed for
    // it, so entering a shortcut does not enable it, and the two switches do not affect each
    // other.
    o.click("hideHotKeyCheckBox");
    const Settings s = o.form->takeSettings();
    QCOMPARE(s.hot1, TShortCut(shortcut::Ctrl | shortcut::Alt | 0x4E));
    QCOMPARE(s.hot2, TShortCut(0x78));
    QVERIFY(!s.hot1Enabled);
    QVERIFY(s.hot2Enabled);
}

void OptionsDialogTest::changeFontAppliesFaceSizeCharsetColour() {
    Options o;
    Settings s = sampleSettings();
    // Face, size, charset and colour all differ from what is chosen later, so a part that was not
    // taken over cannot go unnoticed.
    s.font = FontSpec{QStringLiteral("DejaVu Sans"), 9, 0, color::WindowText};
    o.form->putSettings(s);
    QFont styled = o.noteEdit.font();
    styled.setBold(true);
    o.noteEdit.setFont(styled); // the note's style is its own
    o.show();

    FontSpec shown;
    // The answer is set up before the button is clicked, because the click returns only when the
    // chooser has closed.
    whenOpen<FontColorDialog>(QStringLiteral("fontDialog"), [&](FontColorDialog *dialog) {
        shown = dialog->fontSpec();
        dialog->findChild<QComboBox *>(QStringLiteral("Face"))->setEditText(QStringLiteral("DejaVu Serif"));
        dialog->findChild<QComboBox *>(QStringLiteral("Size"))->setEditText(QStringLiteral("14"));
        auto *script = dialog->findChild<QComboBox *>(QStringLiteral("Script"));
        // Picks the entry by the charset number stored with it, so the test does not depend on the
        // wording or order of the list. The same number must come back in the chosen font.
        script->setCurrentIndex(script->findData(161));
        // Ticked only to prove that it is ignored: the note's underline must still be off at the
        // end.
        QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("Underline")), Qt::LeftButton);
        // A chooser opened from within a chooser: this answer too must be ready before the Colour
        // button is clicked, and the colour must be accepted before OK closes the font chooser.
        whenOpen<QColorDialog>(QStringLiteral("ColourChooser"), [](QColorDialog *colours) {
            colours->setCurrentColor(QColor(0x11, 0x22, 0x33));
            colours->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Colour")), Qt::LeftButton);
        pressOk(dialog);
    });
    o.click("fontButton");

    QCOMPARE(shown, s.font); // the chooser opened on the options font
    // The colour set as red 0x11, green 0x22, blue 0x33 becomes 0x332211, since red takes the
    // lowest byte and blue the highest of the three.
    const FontSpec chosen{QStringLiteral("DejaVu Serif"), 14, 161, TColor(0x332211)};
    QCOMPARE(o.form->takeSettings().font, chosen);
    QCOMPARE(o.noteEdit.font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(o.noteEdit.font().pointSize(), 14);
    QCOMPARE(o.noteEdit.palette().color(QPalette::Text), QColor(0x11, 0x22, 0x33));
    QVERIFY(o.noteEdit.font().bold());       // the style was not touched...
    QVERIFY(!o.noteEdit.font().underline()); // ...nor replaced by the chooser's
    QVERIFY(o.errors.isEmpty());
    QVERIFY(QDir(o.folder).isEmpty()); // nothing is saved before OK
}

void OptionsDialogTest::changeFontCancelledChangesNothing() {
    Options o;
    o.form->putSettings(sampleSettings());
    // Font and text colour are kept separately, because the colour lives in the palette and
    // comparing the fonts alone would miss a change to it.
    const QFont before = o.noteEdit.font();
    const QPalette palette = o.noteEdit.palette();
    o.show();
    whenOpen<FontColorDialog>(QStringLiteral("fontDialog"), [](FontColorDialog *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("Size"))->setEditText(QStringLiteral("30"));
        pressCancel(dialog);
    });
    o.click("fontButton");
    QCOMPARE(o.form->takeSettings().font, sampleSettings().font);
    QCOMPARE(o.noteEdit.font(), before);
    QCOMPARE(o.noteEdit.palette().color(QPalette::Text), palette.color(QPalette::Text));

    // The next opening shows the options font again, not what was cancelled.
    FontSpec shown;
    whenOpen<FontColorDialog>(QStringLiteral("fontDialog"), [&](FontColorDialog *dialog) {
        shown = dialog->fontSpec();
        pressCancel(dialog);
    });
    o.click("fontButton");
    QCOMPARE(shown, sampleSettings().font);
}

void OptionsDialogTest::changeBackgroundRemembersTheLastChoice() {
    Options o;
    o.form->putSettings(sampleSettings());
    o.show();

    QColor opened;
    const auto choose = [&](const QColor &colour, bool confirm) {
        // The colour and the confirm flag are copied into the answer, so it does not depend on the
        // parameters of choose(). The rest is held by reference so that opened reaches the checks
        // outside.
        whenOpen<QColorDialog>(QStringLiteral("colourDialog"), [&, colour, confirm](QColorDialog *dialog) {
            // Must be read before setCurrentColor(), which would replace the colour the chooser
            // opened with.
            opened = dialog->currentColor();
            dialog->setCurrentColor(colour);
            confirm ? dialog->accept() : dialog->reject();
        });
        o.click("backgroundColourButton");
    };

    choose(QColor(10, 20, 30), true);
    // The note's background at this point is the button face colour from the sample, so the
    // chooser starts from its own remembered colour and not from the current background.
    QCOMPARE(opened, QColor(Qt::black)); // black the first time
    // Shifts bind tighter than |, so this is 10 + 20 * 256 + 30 * 65536 = 1971210, or 0x1E140A,
    // with red in the lowest byte.
    QCOMPARE(o.noteEdit.background(), TColor(10 | 20 << 8 | 30 << 16));
    QCOMPARE(o.noteEdit.palette().color(QPalette::Base), QColor(10, 20, 30));

    choose(QColor(200, 0, 0), false);
    QCOMPARE(opened, QColor(10, 20, 30)); // the last confirmed choice
    QCOMPARE(o.noteEdit.background(), TColor(10 | 20 << 8 | 30 << 16));

    choose(QColor(0, 0, 0), true);
    QCOMPARE(opened, QColor(10, 20, 30)); // a cancelled choice is not remembered
    QCOMPARE(o.noteEdit.background(), color::Black);
    QVERIFY(o.errors.isEmpty());
}

void OptionsDialogTest::startAtLogOnWritesAndRemovesTheEntry() {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Sends the autostart entry to a temporary folder, so the test leaves the log-on settings of
    // the user running it alone.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        // The inner block destroys the window before the variable is put back, so the form never
        // runs with the user's real configuration folder.
        Options o;
        o.show();
        const QString entry = config.path() + QStringLiteral("/autostart/Blotwick.desktop");
        o.click("enableStartUpButton");
        const QString text = QString::fromUtf8(readAll(entry));
        QVERIFY2(text.contains(QStringLiteral("\nName=Blotwick\n")), qPrintable(text));
        // The line break on both sides makes this a check of the whole line: the full program path
        // with no quotes or arguments.
        QVERIFY2(text.contains(QStringLiteral("\nExec=") + QCoreApplication::applicationFilePath() + u'\n'),
                 qPrintable(text));
        // Enabling twice must be harmless and leave the same text, with nothing appended or
        // doubled.
        o.click("enableStartUpButton");
        QCOMPARE(QString::fromUtf8(readAll(entry)), text);
        o.click("disableStartUpButton");
        QVERIFY(!QFile::exists(entry));
        // There is no entry left to remove now, and that must not count as an error.
        o.click("disableStartUpButton");
        QVERIFY(o.errors.isEmpty());
        QVERIFY(o.form->isVisible());
    }
    // qgetenv() gives an empty array for a variable that was not set. It then comes back empty,
    // which the XDG rules treat the same as unset.
    qputenv("XDG_CONFIG_HOME", saved);
}

void OptionsDialogTest::startAtLogOnFailureIsShown() {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        // An ordinary file takes the name of the autostart folder, so the folder cannot be made
        // and the entry cannot be written.
        QFile blocker(config.filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Options o;
        o.show();
        o.click("enableStartUpButton");
        QCOMPARE(o.errors,
                 QStringList{
                     QStringLiteral("Unable to write to %1/autostart/Blotwick.desktop").arg(config.path())});
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

// Each editor is named by its label and linked to it; each "Enable" says which hotkey it enables.
void OptionsDialogTest::hotkeysPageNamesForScreenReader() {
    Options o;
    o.show();
    o.showPage(1);
    const struct {
        const char *editor, *label, *checkBox;
        QString name, checkBoxName;
    } rows[] = {
        {"showHotKeyEdit", "showHotKeyLabel", "showHotKeyCheckBox", "Show Blotwick:", "Enable show hotkey"},
        {"hideHotKeyEdit", "hideHotKeyLabel", "hideHotKeyCheckBox", "Hide Blotwick:", "Enable hide hotkey"}};
    for (const auto &row : rows) {
        QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(o.child<QWidget>(row.editor));
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(o.child<QWidget>(row.label));
        QCOMPARE(editor->text(QAccessible::Name), row.name);
        // The link is checked from both ends: from the editor to exactly one label, and from that
        // label back to the same editor. Objects are compared rather than interfaces, as the
        // object is what identifies the element.
        const auto labelledBy = editor->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), label->object());
        const auto labelFor = label->relations(QAccessible::Labelled);
        QCOMPARE(labelFor.size(), 1);
        QCOMPARE(labelFor.first().first->object(), editor->object());

        auto *checkBox = o.child<QCheckBox>(row.checkBox);
        // Both check boxes show just "Enable", which would sound the same when read aloud. The
        // accessible name tells them apart while the visible text stays short.
        QCOMPARE(QAccessible::queryAccessibleInterface(checkBox)->text(QAccessible::Name), row.checkBoxName);
        QCOMPARE(checkBox->text(), QStringLiteral("Enable"));
    }
}

// The start-at-log-on group tells a screen reader the entry's state, also after a change made outside.
void OptionsDialogTest::startAtLogOnStateIsDescribed() {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        Options o;
        o.show();
        auto *group = o.child<QGroupBox>("startUpGroupBox");
        // Asks for the description anew at each call, so every check sees the present state and
        // not an earlier copy.
        const auto described = [&] {
            return QAccessible::queryAccessibleInterface(group)->text(QAccessible::Description);
        };
        QCOMPARE(described(), QStringLiteral("Start at log-on is off"));
        o.click("enableStartUpButton");
        QCOMPARE(described(), QStringLiteral("Start at log-on is on"));
        o.click("disableStartUpButton");
        QCOMPARE(described(), QStringLiteral("Start at log-on is off"));

        o.click("enableStartUpButton");
        // The entry is deleted while the window is hidden, so no click tells the form about it.
        // The description can be right again only if showing the window looks at the entry anew.
        o.form->hide();
        QVERIFY(QFile::remove(config.path() + QStringLiteral("/autostart/Blotwick.desktop")));
        o.show();
        QCOMPARE(described(), QStringLiteral("Start at log-on is off"));
        // The state belongs in the description alone; the visible title must not change with it.
        QCOMPARE(group->title(), QStringLiteral("Start on Windows startup"));
        QVERIFY(o.errors.isEmpty());
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

// Creates the QApplication that the widgets need and runs the test class. The moc output is
// included below because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(OptionsDialogTest)
#include "tst_optionswindow.moc"
