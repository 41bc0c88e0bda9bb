#include "NoteWindow.h"

#include "ui_NoteWindow.h"

#include "ClearNoteDialog.h"
#include "NoteSaver.h"
#include "about/AboutDialog.h"
#include "options/OptionsDialog.h"
#include "persistence/NoteFile.h"
#include "persistence/Settings.h"
#include "platform/core/Color.h"
#include "platform/core/ShortCut.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DesignFonts.h"
#include "platform/desktop/GlobalHotKey.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/ScreenChangePlacement.h"
#include "platform/desktop/TrayIcon.h"
#include "platform/desktop/WindowActivation.h"
#include "platform/desktop/WindowPlacement.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>

namespace {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/blotwick-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

NoteWindow::NoteWindow(QString folder, std::shared_ptr<GlobalHotKey::Backend> hotKeys, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::NoteWindow>())
    , m_folder(std::move(folder)) {
    ui->setupUi(this);
    useDesignPixelFonts(this);
    setFixedSize(size());
    move(390, 122); // the design position, kept when the start-up placement does not run
    setWindowIcon(programIcon());

    paintDesignColours();
    createCommands();
    setUpNoteArea();
    createTrayIcon();
    createTimers();
    createHotKeys(std::move(hotKeys));
    createSaver();
    connectEnds();
    // A changed screen (resolution, docking, another primary) would leave the note mid-screen or off it.
    new ScreenChangePlacement(this, [this] { placeWindow(); });
}

// The window is white; backgroundFrame paints the button face over it, noteFrame is white with a black
// outline.
void NoteWindow::paintDesignColours() {
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, color::toQColor(color::White));
    setPalette(windowPalette);
    ui->backgroundFrame->setPalette(QPalette(color::toQColor(color::BtnFace)));
    QPalette framePalette = ui->noteFrame->palette();
    framePalette.setColor(QPalette::Window, color::toQColor(color::White));
    framePalette.setColor(QPalette::WindowText, color::toQColor(color::Black));
    ui->noteFrame->setPalette(framePalette);
    for (QLabel *label : {ui->minimizeLink, ui->copyLink, ui->pasteLink, ui->deleteLink}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color::toQColor(color::BtnText));
        label->setPalette(p);
    }
    QPalette notePalette = ui->noteEdit->palette();
    notePalette.setColor(QPalette::Text, color::toQColor(color::WindowText));
    ui->noteEdit->setPalette(notePalette);
    ui->noteEdit->setBackground(color::Window);
}

// One action per command: the links, the menus, the keys and the hotkeys all trigger it. The actions
// belong to no widget, so Qt never runs them on their keys by itself: keyPressEvent() does for the keys
// the window takes (a shortcut of the window would also want the window active, which a key sent to it
// does not need), and the menus show them.
void NoteWindow::createCommands() {
    m_hideAction =
        addCommand(tr("Minimize"), "hideAction", &NoteWindow::hideAndSave, QKeySequence(Qt::Key_Escape));
    m_copyAction = addCommand(tr("Copy"), "copyAction", &NoteWindow::copyNote);
    m_pasteAction = addCommand(tr("Paste"), "pasteAction", &NoteWindow::pasteNote);
    m_clearAction = addCommand(tr("Delete"), "clearAction", &NoteWindow::askToClearNote);
    m_showAction = addCommand(tr("Show"), "showAction", &NoteWindow::showNote);
    m_saveAsAction = addCommand(tr("Save as..."), "saveAsAction", &NoteWindow::saveNoteAs);
    // Alt+F4 is the window manager's close, which ends the program the same way: here it only shows.
    m_quitAction =
        addCommand(tr("Exit"), "quitAction", &NoteWindow::quit, QKeySequence(Qt::ALT | Qt::Key_F4));
    m_optionsAction = addCommand(tr("Options"), "optionsAction", &NoteWindow::openOptions,
                                 QKeySequence(Qt::ALT | Qt::Key_O));
    m_aboutAction =
        addCommand(tr("About"), "aboutAction", &NoteWindow::openAbout, QKeySequence(Qt::ALT | Qt::Key_A));
}

QAction *NoteWindow::addCommand(const QString &caption, const char *name, void (NoteWindow::*run)(),
                                const QKeySequence &keys) {
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, run);
    return action;
}

// The note area with the welcome text, and the links below it.
void NoteWindow::setUpNoteArea() {
    ui->noteEdit->setText(startUpText());
    ui->noteEdit->setFocus();
    ui->noteEdit->restCaretWhenIdle(5000);
    connect(ui->noteEdit, &NoteArea::textEdited, this, &NoteWindow::noteEdited);

    connect(ui->minimizeLink, &LinkLabel::clicked, m_hideAction, &QAction::trigger);
    connect(ui->copyLink, &LinkLabel::clicked, m_copyAction, &QAction::trigger);
    connect(ui->pasteLink, &LinkLabel::clicked, m_pasteAction, &QAction::trigger);
    connect(ui->deleteLink, &LinkLabel::clicked, m_clearAction, &QAction::trigger);
}

// The tray icon and its menu.
void NoteWindow::createTrayIcon() {
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    addTrayMenuItems();
    // Also in the note area's context menu, for those who reach no tray icon (the keyboard, a screen
    // reader). Items of their own each time: a screen reader would lose track of items shared with a
    // menu that is gone.
    ui->noteEdit->setMenuCommands([this](QMenu *menu) { addContextMenuItems(menu); });

    m_tray = new TrayIcon(windowIcon(), this);
    m_tray->setObjectName(QStringLiteral("trayIcon"));
    m_tray->setMenu(m_trayMenu);
    connect(m_tray, &TrayIcon::click, m_showAction, &QAction::trigger);
    if (app())
        app()->setTrayIcon(m_tray);
}

// The tray menu's items show the commands' keys beside their captions, but the keys never run them
// there: the menu belongs to no window, so they stay with whatever has the focus.
void NoteWindow::addTrayMenuItems() {
    const auto addItem = [this](QAction *command) {
        auto *item = new TrayMenuItem(command->text(), 0, m_trayMenu);
        item->setObjectName(
            command->objectName().replace(QLatin1String("Action"), QLatin1String("TrayItem")));
        item->setShortcut(command->shortcut());
        m_trayMenu->addAction(item);
        connect(item, &QAction::triggered, command, &QAction::trigger);
    };
    addItem(m_saveAsAction);
    m_trayMenu->addSeparator()->setObjectName(QStringLiteral("trayMenuSeparator"));
    addItem(m_quitAction);
    addItem(m_optionsAction);
    addItem(m_aboutAction);
}

// After the note area's own editing items, and written as those are: the keys after a tab, where the
// desktop shows keys in context menus.
void NoteWindow::addContextMenuItems(QMenu *menu) {
    for (QAction *command : {m_saveAsAction, m_quitAction, m_optionsAction, m_aboutAction}) {
        QString caption = command->text();
        if (!command->shortcut().isEmpty() && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            caption += u'\t' + command->shortcut().toString(QKeySequence::NativeText);
        QAction *item = menu->addAction(caption);
        connect(item, &QAction::triggered, command, &QAction::trigger);
    }
}

// The start-up minimise (armed at the first showing), the hint refresh (from the start, then while the
// note changes) and the autosave (armed by a change).
void NoteWindow::createTimers() {
    m_startupHideTimer = new QTimer(this);
    m_startupHideTimer->setObjectName(QStringLiteral("startupHideTimer"));
    m_startupHideTimer->setInterval(1);
    connect(m_startupHideTimer, &QTimer::timeout, this, &NoteWindow::hideAtStartUp);

    m_hintTimer = new QTimer(this);
    m_hintTimer->setObjectName(QStringLiteral("hintTimer"));
    m_hintTimer->setInterval(1000);
    connect(m_hintTimer, &QTimer::timeout, this, &NoteWindow::refreshHint);
    m_hintTimer->start();

    m_autosavePause = new QTimer(this);
    m_autosavePause->setObjectName(QStringLiteral("autosavePauseTimer"));
    m_autosavePause->setSingleShot(true);
    m_autosavePause->setInterval(2000);
    connect(m_autosavePause, &QTimer::timeout, this, &NoteWindow::autosave);
    m_autosaveLongest = new QTimer(this);
    m_autosaveLongest->setObjectName(QStringLiteral("autosaveLongestTimer"));
    m_autosaveLongest->setSingleShot(true);
    m_autosaveLongest->setInterval(30000);
    connect(m_autosaveLongest, &QTimer::timeout, this, &NoteWindow::autosave);
}

// The show and hide hotkeys; they register their combinations when the settings are loaded.
void NoteWindow::createHotKeys(std::shared_ptr<GlobalHotKey::Backend> backend) {
    m_showHotKey = new GlobalHotKey(backend, this);
    m_showHotKey->setObjectName(QStringLiteral("showHotKey"));
    m_showHotKey->setName(QStringLiteral("show"), tr("Show the note"));
    connect(m_showHotKey, &GlobalHotKey::hotKey, this, [this] {
        // A desktop's hotkey reaches the program with no X event, so no time the window manager would
        // take for the user's: the note asks for the focus at the server's time instead.
        const bool wasMinimised = app() && app()->isMinimised();
        m_showAction->trigger();
        if (wasMinimised)
            activateAtServerTime(this);
    });
    m_hideHotKey = new GlobalHotKey(backend, this);
    m_hideHotKey->setObjectName(QStringLiteral("hideHotKey"));
    m_hideHotKey->setName(QStringLiteral("hide"), tr("Hide the note"));
    connect(m_hideHotKey, &GlobalHotKey::hotKey, m_hideAction, &QAction::trigger);
}

// The note file's writer, which also counts the hint's bytes off this thread.
void NoteWindow::createSaver() {
    m_saver = new NoteSaver(dataPath(), this);
    m_saver->setObjectName(QStringLiteral("noteSaver"));
    connect(m_saver, &NoteSaver::counted, this, &NoteWindow::showHint);
    connect(m_saver, &NoteSaver::autosaved, this, &NoteWindow::noteAutosaved);
    connect(m_saver, &NoteSaver::keptAside, this, [](const QString &message) {
        if (app())
            app()->showError(message);
    });
}

// The requests to end and to save that come from outside the window (see "ending" below).
void NoteWindow::connectEnds() {
    if (!app())
        return;
    connect(app(), &Application::terminationRequested, this, &NoteWindow::endRequested);
    connect(app(), &Application::sessionSaveRequested, this, &NoteWindow::sessionSaveRequested);
}

NoteWindow::~NoteWindow() = default;

void NoteWindow::setWindows(OptionsDialog *options, AboutDialog *about, ClearNoteDialog *clearNoteDialog) {
    m_options = options;
    m_about = about;
    m_clearNoteDialog = clearNoteDialog;
}

NoteArea *NoteWindow::noteArea() const {
    return ui->noteEdit;
}

QString NoteWindow::startUpText() {
    //: The note at the first start. Its lines are broken by hand, at about 50 characters; "the delete
    //: button" is the Delete link below the note.
    return tr("Welcome to Blotwick. To get you started, here's \n"
              "how it works:\n"
              "\n"
              "Blotwick is a quick noting program that allows you \n"
              "to store notes quickly and easily with just one click of \n"
              "your mouse.\n"
              "You can go into the menu by right-clicking on \n"
              "Blotwicks icon.\n"
              "In this new version, the design has changed some \n"
              "major and minor features has been added or \n"
              "corrected. To view a complete list, check the version \n"
              "history on http://www.blotwick.org.\n"
              "\n"
              "Thank you for using Blotwick!\n"
              "\n"
              "Tip: To delete this text and to start using Blotwick, \n"
              "press \n"
              "the delete button:\n"
              "\n"
              "Tip: to hide Blotwick, you can always press ESC.\n"
              "\n"
              "\n");
}

// ---- commands ----

void NoteWindow::hideAndSave() {
    app()->guard([&] {
        app()->minimise();
        saveNote(dataPath());
    });
}

void NoteWindow::copyNote() {
    app()->guard([&] {
        ui->noteEdit->selectAll();
        const QString text = ui->noteEdit->text();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
}

void NoteWindow::pasteNote() {
    app()->guard([&] {
        QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty())
            return;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        ui->noteEdit->insertPlainText(text);
    });
}

void NoteWindow::askToClearNote() {
    app()->guard([&] {
        if (m_clearNoteDialog)
            showDialogWindow(m_clearNoteDialog);
    });
}

void NoteWindow::keyPressEvent(QKeyEvent *event) {
    // Reached for keys pressed in the window and for those the note area and the links leave alone: Esc,
    // and Alt with a key, which types nothing in the note. Alt+O and Alt+A are the tray menu's Options and
    // About, here where the keyboard can reach them.
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (QAction *command : {m_hideAction, m_optionsAction, m_aboutAction}) {
        if (command->shortcut() == pressed) {
            command->trigger();
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void NoteWindow::showEvent(QShowEvent *event) {
    // The note area has the focus when the window comes back, whichever link had it when it went. Set on
    // the way in, not on the way out: a window manager's activation can reach the window after it has
    // gone (KWin's, for the window mapped at start and hidden by the start-up minimise at once), and Qt
    // then hands the focus to the first control in the Tab order, a link, whose Space would run it.
    ui->noteEdit->setFocus();
    QWidget::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        loadOnFirstShow();
    }
}

void NoteWindow::loadOnFirstShow() {
    app()->guard([&] {
        loadSettings(settingsPath());
        if (noteFileExists(dataPath()))
            loadNote(dataPath());
        placeWindow();
        // "Minimize Blotwick to tray on start" does just that, whatever the pointer switch says.
        if (m_options && m_options->takeSettings().minimize)
            m_startupHideTimer->start();
    });
    // What the note area holds now (the note read, or the welcome) needs no autosave; what the user
    // types from here on does, even when the note could not be read.
    m_savedRevision = ui->noteEdit->revision();
    m_saver->noteShown(m_savedRevision);
    m_followingChanges = true;
}

void NoteWindow::placeWindow() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen, task bar included, as the note has always been placed.
    const QRect whole = screen->geometry();
    // WORKAROUND: a window withdrawn from a reparenting window manager (hidden into the tray) has no frame,
    // and Qt's xcb platform measures nonsense margins for it (an outer size of 1 x 1 under openbox). The
    // note has no border: its outer size is its size then.
    const QSize outer = isVisible() ? frameGeometry().size() : size();
    move(whole.x() + whole.width() - outer.width() - 3, whole.y() + whole.height() - outer.height() - 30);
}

// ---- files ----

void NoteWindow::loadSettings(const QString &path) {
    const Settings settings = ::loadSettings(path);
    if (m_options)
        m_options->putSettings(settings);
    // Key codes first: enabling registers the combination that is in place.
    m_showHotKey->setKeyCode(settings.hot1);
    m_hideHotKey->setKeyCode(settings.hot2);
    // Show before hide: where both ask for one combination, show has it. Asked together, so a desktop
    // that binds in one request (and may ask the user) is asked once.
    GlobalHotKey::setEnabled({{m_showHotKey, settings.hot1Enabled}, {m_hideHotKey, settings.hot2Enabled}});
}

void NoteWindow::loadNote(const QString &path) {
    const LoadedNote note = readNoteFile(path, ui->noteEdit->charset());
    m_noteEncoding = note.encoding;
    if (note.text != ui->noteEdit->text())
        ui->noteEdit->setText(note.text);
    if (path == dataPath())
        m_saver->noteRead(note.stamp);
}

void NoteWindow::saveNote(const QString &path) {
    const NoteSaver::Note note = currentNote();
    if (m_saver->save(path, note)) {
        m_savedRevision = note.revision;
        m_autosavePause->stop();
        m_autosaveLongest->stop();
    }
}

NoteSaver::Note NoteWindow::currentNote() const {
    return {ui->noteEdit->textCopy(), m_noteEncoding, ui->noteEdit->revision()};
}

// ---- tray ----

void NoteWindow::showNote() {
    app()->guard([&] {
        app()->restore();
        if (m_options && m_options->cursorMove())
            QCursor::setPos(frameGeometry().topLeft() + QPoint(10, 10));
    });
}

void NoteWindow::saveNoteAs() {
    app()->guard([&] {
        // Made on first use: building a file dialog costs start-up time, and most runs never save elsewhere.
        if (!m_saveDialog) {
            m_saveDialog = new QFileDialog(nullptr);
            m_saveDialog->setObjectName(QStringLiteral("saveAsDialog"));
            m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
            m_saveDialog->setFileMode(QFileDialog::AnyFile);
            // The user's name is taken as typed: no extension added, no question before replacing.
            m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite, true);
            m_saveDialog->setNameFilters({tr("Text files (*.txt)"), tr("All files (*)")});
            m_saveDialog->setWindowTitle(tr("Save as"));
            connect(this, &QObject::destroyed, m_saveDialog, &QObject::deleteLater);
        }
        m_saveDialog->selectNameFilter(tr("All files (*)"));
        if (m_saveDialog->exec() != QDialog::Accepted)
            return;
        const QStringList files = m_saveDialog->selectedFiles();
        if (!files.isEmpty())
            saveNote(files.constFirst());
    });
}

void NoteWindow::quit() {
    endRequested();
}

void NoteWindow::openOptions() {
    app()->guard([&] {
        if (m_options)
            showDialogWindow(m_options);
    });
}

void NoteWindow::openAbout() {
    app()->guard([&] {
        if (m_about)
            showDialogWindow(m_about);
    });
}

void NoteWindow::hideAtStartUp() {
    app()->guard([&] {
        app()->minimise();
        m_startupHideTimer->stop();
    });
}

void NoteWindow::refreshHint() {
    app()->guard([&] {
        // Counting reads the whole note: it runs off this thread, and only after a change. A tick that
        // finds nothing new stops the ticking until the next change, so a note at rest costs nothing.
        const quint64 revision = ui->noteEdit->revision();
        if (revision == m_countedRevision) {
            m_hintTimer->stop();
            return;
        }
        m_countedRevision = revision;
        m_saver->count(currentNote());
    });
}

void NoteWindow::showHint(quint64, qsizetype bytes) {
    m_tray->setHint(tr("Blotwick remembering %1 characters.").arg(bytes));
}

// ---- autosave ----

void NoteWindow::noteEdited() {
    if (!m_followingChanges)
        return;
    if (!m_hintTimer->isActive())
        m_hintTimer->start();
    if (m_ending)
        return;
    m_autosavePause->start();
    if (!m_autosaveLongest->isActive())
        m_autosaveLongest->start();
}

// Shows nothing, ever: a failure waits for the next change to try again.
void NoteWindow::autosave() {
    m_autosavePause->stop();
    m_autosaveLongest->stop();
    if (m_ending || ui->noteEdit->revision() == m_savedRevision)
        return;
    // While an error message is open the user is reading about a failed save: the note waits.
    if (app() && app()->isShowingError()) {
        connect(app(), &Application::errorClosed, this, &NoteWindow::autosave,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }
    m_saver->autosave(currentNote());
}

void NoteWindow::noteAutosaved(quint64 revision, bool written) {
    if (written && revision > m_savedRevision)
        m_savedRevision = revision;
}

// ---- ending ----
//
// Every ending goes through end(), in the order written there; the options' OK goes through the
// application object's restart(), which takes the same steps with the settings and the new instance
// between them.
//
// Which request arrives how:
//   request                                        arrives as                          goes to
//   Exit in the tray menu (or a desktop's own)     quit                                endRequested
//   the window manager's close (Alt+F4)            closeEvent                          endRequested
//   SIGTERM, SIGINT, SIGHUP                        Application::terminationRequested   endRequested
//   the session manager's "die"                    Qt's quit event, then the same      endRequested
//   the session manager's "save yourself"          Application::sessionSaveRequested   a save only
//   the options' OK                                OptionsDialog::applyAndRestart      BlotwickApp::restart
//   the X server gone (Qt calls exit())            BlotwickApp::displayLost (its exit  endAbruptly:
//                                                  handler where that came too late)   the save only

void NoteWindow::end() {
    if (app()->isEnding())
        return; // a second request while the first one ends the program
    // Where the note cannot be saved, the error is shown and the program runs on.
    saveBeforeEnding();
    // The last one closes the desktop portal's session.
    releaseHotKeys();
    finishEnding();
}

void NoteWindow::saveBeforeEnding() {
    // The worker's autosave or count in hand is done first.
    m_saver->wait();
    saveNote(dataPath());
}

void NoteWindow::finishEnding() {
    // The last save has been written; nothing may follow it.
    m_ending = true;
    m_autosavePause->stop();
    m_autosaveLongest->stop();
    // The run loop ends, or never starts when it has not yet; the folder's claim goes last.
    app()->terminate();
}

void NoteWindow::releaseHotKeys() {
    m_showHotKey->unregisterHotKey();
    m_hideHotKey->unregisterHotKey();
}

// As loadSettings() asked for them: the combinations and switches this instance started with.
void NoteWindow::takeHotKeysBack() {
    GlobalHotKey::setEnabled(
        {{m_showHotKey, m_showHotKey->isEnabled()}, {m_hideHotKey, m_hideHotKey->isEnabled()}});
}

void NoteWindow::endRequested() {
    // Typed text is never dropped: a failed save keeps the program running.
    app()->guard([&] { end(); });
}

void NoteWindow::endAbruptly() noexcept {
    try {
        const QSignalBlocker noDisplayToTellOn(m_saver);
        m_saver->wait();
        saveNote(dataPath());
    } catch (...) {
    }
}

void NoteWindow::sessionSaveRequested() {
    app()->guard([&] { saveNote(dataPath()); });
}

void NoteWindow::closeEvent(QCloseEvent *event) {
    // The window manager's close ends the program, but never at the cost of the note.
    event->ignore();
    endRequested();
}
