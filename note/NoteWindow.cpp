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
#include "platform/desktop/Accessible.h"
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
#include <QTimer>

namespace {

constexpr TShortCut AltF4 = 32883;
constexpr TShortCut AltO = 32847;
constexpr TShortCut AltA = 32833;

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
    QPalette memoPalette = ui->noteEdit->palette();
    memoPalette.setColor(QPalette::Text, color::toQColor(color::WindowText));
    ui->noteEdit->setPalette(memoPalette);
    ui->noteEdit->setBackground(color::Window);
}

// The note area with the welcome text, and the links below it.
void NoteWindow::setUpNoteArea() {
    ui->noteEdit->setText(startUpText());
    ui->noteEdit->setFocus();
    ui->noteEdit->restCaretWhenIdle(5000);
    connect(ui->noteEdit, &NoteArea::textEdited, this, &NoteWindow::noteEdited);

    connect(ui->minimizeLink, &LinkLabel::clicked, this, &NoteWindow::hideAndSave);
    connect(ui->copyLink, &LinkLabel::clicked, this, &NoteWindow::copyNote);
    connect(ui->pasteLink, &LinkLabel::clicked, this, &NoteWindow::pasteNote);
    connect(ui->deleteLink, &LinkLabel::clicked, this, &NoteWindow::askToClearNote);
}

// The tray icon and its menu.
void NoteWindow::createTrayIcon() {
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    addTrayCommands(m_trayMenu, true);
    // Also in the note area's context menu, for those who reach no tray icon (the keyboard, a screen
    // reader). Items of their own each time: a screen reader would lose track of items shared with a
    // menu that is gone.
    ui->noteEdit->setMenuCommands([this](QMenu *menu) { addTrayCommands(menu, false); });

    m_tray = new TrayIcon(windowIcon(), this);
    m_tray->setObjectName(QStringLiteral("trayIcon"));
    m_tray->setMenu(m_trayMenu);
    connect(m_tray, &TrayIcon::click, this, &NoteWindow::showNote);
    if (app())
        app()->setTrayIcon(m_tray);
}

// The tray menu's items with their handlers; the separator after "Save as..." only where asked for.
void NoteWindow::addTrayCommands(QMenu *menu, bool separator) {
    QAction *saveAs = menu->addAction(QStringLiteral("Save as..."), this, &NoteWindow::saveNoteAs);
    saveAs->setObjectName(QStringLiteral("saveAsAction"));
    if (separator)
        menu->addSeparator()->setObjectName(QStringLiteral("trayMenuSeparator"));
    // The shortcuts only show beside the captions: the menu belongs to no window, so the keys do nothing
    // there (the note window runs Alt+O and Alt+A itself).
    const auto addItem = [this, menu](const QString &caption, TShortCut shown, const char *name,
                                      void (NoteWindow::*handler)()) {
        auto *item = new TrayMenuItem(caption, shown, menu);
        item->setObjectName(QLatin1String(name));
        menu->addAction(item);
        connect(item, &QAction::triggered, this, handler);
    };
    addItem(QStringLiteral("Exit"), AltF4, "quitAction", &NoteWindow::quit);
    addItem(QStringLiteral("Options"), AltO, "optionsAction", &NoteWindow::openOptions);
    addItem(QStringLiteral("About"), AltA, "aboutAction", &NoteWindow::openAbout);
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
    m_showHotKey->setName(QStringLiteral("show"), QStringLiteral("Show the note"));
    connect(m_showHotKey, &GlobalHotKey::hotKey, this, [this] {
        // A desktop's hotkey reaches the program with no X event, so no time the window manager would
        // take for the user's: the note asks for the focus at the server's time instead.
        const bool wasMinimised = app() && app()->isMinimised();
        showNote();
        if (wasMinimised)
            activateAtServerTime(this);
    });
    m_hideHotKey = new GlobalHotKey(backend, this);
    m_hideHotKey->setObjectName(QStringLiteral("hideHotKey"));
    m_hideHotKey->setName(QStringLiteral("hide"), QStringLiteral("Hide the note"));
    connect(m_hideHotKey, &GlobalHotKey::hotKey, this, &NoteWindow::hideAndSave);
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
    // The options' OK ends this instance the way every ending goes.
    if (m_options)
        m_options->setRestarter(
            [this](const std::function<void()> &startSuccessor) { restart(startSuccessor); });
}

NoteArea *NoteWindow::noteArea() const {
    return ui->noteEdit;
}

QString NoteWindow::startUpText() {
    static const char *const lines[] = {
        "Welcome to Blotwick. To get you started, here's ",
        "how it works:",
        "",
        "Blotwick is a quick noting program that allows you ",
        "to store notes quickly and easily with just one click of ",
        "your mouse.",
        "You can go into the menu by right-clicking on ",
        "Blotwicks icon.",
        "In this new version, the design has changed some ",
        "major and minor features has been added or ",
        "corrected. To view a complete list, check the version ",
        "history on http://www.blotwick.org.",
        "",
        "Thank you for using Blotwick!",
        "",
        "Tip: To delete this text and to start using Blotwick, ",
        "press ",
        "the delete button:",
        "",
        "Tip: to hide Blotwick, you can always press ESC.",
        "",
        "",
    };
    QString text;
    for (const char *line : lines)
        text += QLatin1String(line) + u'\n';
    return text;
}

// ---- commands ----

void NoteWindow::hideAndSave() {
    app()->guard([&] {
        // Said while the window is still there to say it from.
        accessible::announce(this, tr("Hidden in the tray"));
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
        accessible::announce(this, text.isEmpty() ? tr("The note is empty") : tr("Note copied"));
    });
}

void NoteWindow::pasteNote() {
    app()->guard([&] {
        QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty()) {
            accessible::announce(this, tr("Nothing to paste"));
            return;
        }
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        ui->noteEdit->insertPlainText(text);
        accessible::announce(this, tr("Pasted"));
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
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape)
        hideAndSave();
    else if (modifiers == Qt::AltModifier && event->key() == Qt::Key_O)
        openOptions();
    else if (modifiers == Qt::AltModifier && event->key() == Qt::Key_A)
        openAbout();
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
            m_saveDialog->setNameFilters(
                {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")});
            m_saveDialog->setWindowTitle(QStringLiteral("Save as"));
            connect(this, &QObject::destroyed, m_saveDialog, &QObject::deleteLater);
        }
        m_saveDialog->selectNameFilter(QStringLiteral("All files (*)"));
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
    m_tray->setHint(QStringLiteral("Blotwick remembering %1 characters.").arg(bytes));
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
// Every ending goes through end(), which takes its steps in this order:
//   1. the worker's autosave or count in hand is done;
//   2. the note is saved; where that fails, the error is shown and the program runs on;
//   3. the hotkeys are released (the last one closes the desktop portal's session), so that a new
//      instance finds the combinations free instead of racing this one's way out;
//   4. for the options' OK, the new instance is started: its starter hands the folder's claim over
//      first, and takes it back when the start fails; then the hotkeys are taken back too, and the
//      program runs on;
//   5. the run loop ends, or never starts when it has not yet; main gives up the claim last.
//
// Which request arrives how:
//   request                                        arrives as                          goes to
//   Exit in the tray menu (or a desktop's own)     quit                                endRequested
//   the window manager's close (Alt+F4)            closeEvent                          endRequested
//   SIGTERM, SIGINT, SIGHUP                        Application::terminationRequested   endRequested
//   the session manager's "die"                    Qt's quit event, then the same      endRequested
//   the session manager's "save yourself"          Application::sessionSaveRequested   a save only
//   the options' OK                                OptionsDialog::applyAndRestart      restart
//   the X server gone (Qt calls exit())            main's atexit handler               endAbruptly:
//                                                                                      steps 1 and 2

void NoteWindow::end(const std::function<void()> &startSuccessor) {
    if (app()->isEnding())
        return; // a second request while the first one ends the program
    m_saver->wait();
    saveNote(dataPath());
    releaseHotKeys();
    if (startSuccessor) {
        try {
            startSuccessor();
        } catch (...) {
            takeHotKeysBack();
            throw;
        }
    }
    // The last save has been written; nothing may follow it.
    m_ending = true;
    m_autosavePause->stop();
    m_autosaveLongest->stop();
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
    app()->guard([&] { end({}); });
}

void NoteWindow::restart(const std::function<void()> &startSuccessor) {
    end(startSuccessor);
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
