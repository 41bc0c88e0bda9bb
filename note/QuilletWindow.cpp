#include "QuilletWindow.h"

#include "ui_QuilletWindow.h"

#include "Deleteaskdlg.h"
#include "NoteSaver.h"
#include "about/AboutWindow.h"
#include "options/OptionsWindow.h"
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

TForm1::TForm1(QString folder, std::shared_ptr<GlobalHotKey::Backend> hotKeys, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::TForm1>())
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

// The window is white; Shape1 paints the button face over it, Shape2 is white with a black outline.
void TForm1::paintDesignColours() {
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, color::toQColor(color::White));
    setPalette(formPalette);
    ui->Shape1->setPalette(QPalette(color::toQColor(color::BtnFace)));
    QPalette shape2Palette = ui->Shape2->palette();
    shape2Palette.setColor(QPalette::Window, color::toQColor(color::White));
    shape2Palette.setColor(QPalette::WindowText, color::toQColor(color::Black));
    ui->Shape2->setPalette(shape2Palette);
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->Label5}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color::toQColor(color::BtnText));
        label->setPalette(p);
    }
    QPalette memoPalette = ui->Memo1->palette();
    memoPalette.setColor(QPalette::Text, color::toQColor(color::WindowText));
    ui->Memo1->setPalette(memoPalette);
    ui->Memo1->setBackground(color::Window);
}

// The note area with the welcome text, and the links below it.
void TForm1::setUpNoteArea() {
    ui->Memo1->setText(startUpText());
    ui->Memo1->setFocus();
    ui->Memo1->restCaretWhenIdle(5000);
    connect(ui->Memo1, &NoteArea::textEdited, this, &TForm1::Memo1Change);

    connect(ui->Label1, &LinkLabel::clicked, this, &TForm1::Label1Click);
    connect(ui->Label2, &LinkLabel::clicked, this, &TForm1::Label2Click);
    connect(ui->Label3, &LinkLabel::clicked, this, &TForm1::Label3Click);
    connect(ui->Label5, &LinkLabel::clicked, this, &TForm1::Label5Click);
}

// The tray icon and its menu.
void TForm1::createTrayIcon() {
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    addTrayCommands(m_popupMenu, true);
    // Also in the note area's context menu, for those who reach no tray icon (the keyboard, a screen
    // reader). Items of their own each time: a screen reader would lose track of items shared with a
    // menu that is gone.
    ui->Memo1->setMenuCommands([this](QMenu *menu) { addTrayCommands(menu, false); });

    m_tray = new TrayIcon(windowIcon(), this);
    m_tray->setObjectName(QStringLiteral("CoolTrayIcon1"));
    m_tray->setMenu(m_popupMenu);
    connect(m_tray, &TrayIcon::click, this, &TForm1::CoolTrayIcon1Click);
    if (app())
        app()->setTrayIcon(m_tray);
}

// The tray menu's items with their handlers; the separator after "Save as..." only where asked for.
void TForm1::addTrayCommands(QMenu *menu, bool separator) {
    QAction *saveAs = menu->addAction(QStringLiteral("Save as..."), this, &TForm1::Saveas1Click);
    saveAs->setObjectName(QStringLiteral("Saveas1"));
    if (separator)
        menu->addSeparator()->setObjectName(QStringLiteral("N1"));
    // The shortcuts only show beside the captions: the menu belongs to no window, so the keys do nothing
    // there (the note window runs Alt+O and Alt+A itself).
    const auto addItem = [this, menu](const QString &caption, TShortCut shown, const char *name,
                                      void (TForm1::*handler)()) {
        auto *item = new TrayMenuItem(caption, shown, menu);
        item->setObjectName(QLatin1String(name));
        menu->addAction(item);
        connect(item, &QAction::triggered, this, handler);
    };
    addItem(QStringLiteral("Exit"), AltF4, "Exit1", &TForm1::Exit1Click);
    addItem(QStringLiteral("Options"), AltO, "Options1", &TForm1::Options1Click);
    addItem(QStringLiteral("About"), AltA, "About1", &TForm1::About1Click);
}

// The start-up minimise (armed at the first showing), the hint refresh (from the start, then while the
// note changes) and the autosave (armed by a change).
void TForm1::createTimers() {
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1);
    connect(m_timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1000);
    connect(m_timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    m_timer2->start();

    m_autosavePause = new QTimer(this);
    m_autosavePause->setObjectName(QStringLiteral("AutosaveTimer"));
    m_autosavePause->setSingleShot(true);
    m_autosavePause->setInterval(2000);
    connect(m_autosavePause, &QTimer::timeout, this, &TForm1::AutosaveTimerTimer);
    m_autosaveLongest = new QTimer(this);
    m_autosaveLongest->setObjectName(QStringLiteral("AutosaveLongestTimer"));
    m_autosaveLongest->setSingleShot(true);
    m_autosaveLongest->setInterval(30000);
    connect(m_autosaveLongest, &QTimer::timeout, this, &TForm1::AutosaveTimerTimer);
}

// The show and hide hotkeys; they register their combinations when the settings are loaded.
void TForm1::createHotKeys(std::shared_ptr<GlobalHotKey::Backend> backend) {
    m_fisHotKey1 = new GlobalHotKey(backend, this);
    m_fisHotKey1->setObjectName(QStringLiteral("fisHotKey1"));
    m_fisHotKey1->setName(QStringLiteral("show"), QStringLiteral("Show the note"));
    connect(m_fisHotKey1, &GlobalHotKey::hotKey, this, [this] {
        // A desktop's hotkey reaches the program with no X event, so no time the window manager would
        // take for the user's: the note asks for the focus at the server's time instead.
        const bool wasMinimised = app() && app()->isMinimised();
        fisHotKey1HotKey();
        if (wasMinimised)
            activateAtServerTime(this);
    });
    m_fisHotKey2 = new GlobalHotKey(backend, this);
    m_fisHotKey2->setObjectName(QStringLiteral("fisHotKey2"));
    m_fisHotKey2->setName(QStringLiteral("hide"), QStringLiteral("Hide the note"));
    connect(m_fisHotKey2, &GlobalHotKey::hotKey, this, &TForm1::fisHotKey2HotKey);
}

// The note file's writer, which also counts the hint's bytes off this thread.
void TForm1::createSaver() {
    m_saver = new NoteSaver(dataPath(), this);
    m_saver->setObjectName(QStringLiteral("NoteSaver"));
    connect(m_saver, &NoteSaver::counted, this, &TForm1::showHint);
    connect(m_saver, &NoteSaver::autosaved, this, &TForm1::noteAutosaved);
    connect(m_saver, &NoteSaver::keptAside, this, [](const QString &message) {
        if (app())
            app()->showError(message);
    });
}

// The requests to end and to save that come from outside the window (see "ending" below).
void TForm1::connectEnds() {
    if (!app())
        return;
    connect(app(), &Application::terminationRequested, this, &TForm1::endRequested);
    connect(app(), &Application::sessionSaveRequested, this, &TForm1::sessionSaveRequested);
}

TForm1::~TForm1() = default;

void TForm1::setWindows(TForm2 *options, TForm3 *about, TDeleteask *deleteAsk) {
    m_options = options;
    m_about = about;
    m_deleteAsk = deleteAsk;
    // The options' OK ends this instance the way every ending goes.
    if (m_options)
        m_options->setRestarter(
            [this](const std::function<void()> &startSuccessor) { restart(startSuccessor); });
}

NoteArea *TForm1::noteArea() const {
    return ui->Memo1;
}

QString TForm1::startUpText() {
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

void TForm1::Label1Click() {
    app()->guard([&] {
        app()->minimise();
        saveNote(dataPath());
    });
}

void TForm1::Label2Click() {
    app()->guard([&] {
        ui->Memo1->selectAll();
        const QString text = ui->Memo1->text();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
}

void TForm1::Label3Click() {
    app()->guard([&] {
        QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty())
            return;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        ui->Memo1->insertPlainText(text);
    });
}

void TForm1::Label5Click() {
    app()->guard([&] {
        if (m_deleteAsk)
            showDialogWindow(m_deleteAsk);
    });
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    // Reached for keys pressed in the window and for those the note area and the links leave alone: Esc,
    // and Alt with a key, which types nothing in the note. Alt+O and Alt+A are the tray menu's Options and
    // About, here where the keyboard can reach them.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape)
        Label1Click();
    else if (modifiers == Qt::AltModifier && event->key() == Qt::Key_O)
        Options1Click();
    else if (modifiers == Qt::AltModifier && event->key() == Qt::Key_A)
        About1Click();
    QWidget::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent *event) {
    // The note area has the focus when the window comes back, whichever link had it when it went. Set on
    // the way in, not on the way out: a window manager's activation can reach the window after it has
    // gone (KWin's, for the window mapped at start and hidden by the start-up minimise at once), and Qt
    // then hands the focus to the first control in the Tab order, a link, whose Space would run it.
    ui->Memo1->setFocus();
    QWidget::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        FormShow();
    }
}

void TForm1::FormShow() {
    app()->guard([&] {
        loadSettings(settingsPath());
        if (noteFileExists(dataPath()))
            loadNote(dataPath());
        placeWindow();
        // "Minimize Blotwick to tray on start" does just that, whatever the pointer switch says.
        if (m_options && m_options->takeSettings().minimize)
            m_timer1->start();
    });
    // What the note area holds now (the note read, or the welcome) needs no autosave; what the user
    // types from here on does, even when the note could not be read.
    m_savedRevision = ui->Memo1->revision();
    m_saver->noteShown(m_savedRevision);
    m_followingChanges = true;
}

void TForm1::placeWindow() {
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

void TForm1::loadSettings(const QString &path) {
    const Settings settings = ::loadSettings(path);
    if (m_options)
        m_options->putSettings(settings);
    // Key codes first: enabling registers the combination that is in place.
    m_fisHotKey1->setKeyCode(settings.hot1);
    m_fisHotKey2->setKeyCode(settings.hot2);
    // Show before hide: where both ask for one combination, show has it. Asked together, so a desktop
    // that binds in one request (and may ask the user) is asked once.
    GlobalHotKey::setEnabled({{m_fisHotKey1, settings.hot1Enabled}, {m_fisHotKey2, settings.hot2Enabled}});
}

void TForm1::loadNote(const QString &path) {
    const LoadedNote note = readNoteFile(path, ui->Memo1->charset());
    m_noteEncoding = note.encoding;
    if (note.text != ui->Memo1->text())
        ui->Memo1->setText(note.text);
    if (path == dataPath())
        m_saver->noteRead(note.stamp);
}

void TForm1::saveNote(const QString &path) {
    const NoteSaver::Note note = currentNote();
    if (m_saver->save(path, note)) {
        m_savedRevision = note.revision;
        m_autosavePause->stop();
        m_autosaveLongest->stop();
    }
}

NoteSaver::Note TForm1::currentNote() const {
    return {ui->Memo1->textCopy(), m_noteEncoding, ui->Memo1->revision()};
}

// ---- tray ----

void TForm1::CoolTrayIcon1Click() {
    app()->guard([&] {
        app()->restore();
        if (m_options && m_options->cursorMove())
            QCursor::setPos(frameGeometry().topLeft() + QPoint(10, 10));
    });
}

void TForm1::Saveas1Click() {
    app()->guard([&] {
        // Made on first use: building a file dialog costs start-up time, and most runs never save elsewhere.
        if (!m_saveDialog) {
            m_saveDialog = new QFileDialog(nullptr);
            m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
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

void TForm1::Exit1Click() {
    endRequested();
}

void TForm1::Options1Click() {
    app()->guard([&] {
        if (m_options)
            showDialogWindow(m_options);
    });
}

void TForm1::About1Click() {
    app()->guard([&] {
        if (m_about)
            showDialogWindow(m_about);
    });
}

void TForm1::Timer1Timer() {
    app()->guard([&] {
        app()->minimise();
        m_timer1->stop();
    });
}

void TForm1::Timer2Timer() {
    app()->guard([&] {
        // Counting reads the whole note: it runs off this thread, and only after a change. A tick that
        // finds nothing new stops the ticking until the next change, so a note at rest costs nothing.
        const quint64 revision = ui->Memo1->revision();
        if (revision == m_countedRevision) {
            m_timer2->stop();
            return;
        }
        m_countedRevision = revision;
        m_saver->count(currentNote());
    });
}

void TForm1::showHint(quint64, qsizetype bytes) {
    m_tray->setHint(QStringLiteral("Blotwick remembering %1 characters.").arg(bytes));
}

// ---- autosave ----

void TForm1::Memo1Change() {
    if (!m_followingChanges)
        return;
    if (!m_timer2->isActive())
        m_timer2->start();
    if (m_ending)
        return;
    m_autosavePause->start();
    if (!m_autosaveLongest->isActive())
        m_autosaveLongest->start();
}

// Shows nothing, ever: a failure waits for the next change to try again.
void TForm1::AutosaveTimerTimer() {
    m_autosavePause->stop();
    m_autosaveLongest->stop();
    if (m_ending || ui->Memo1->revision() == m_savedRevision)
        return;
    // While an error message is open the user is reading about a failed save: the note waits.
    if (app() && app()->isShowingError()) {
        connect(app(), &Application::errorClosed, this, &TForm1::AutosaveTimerTimer,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }
    m_saver->autosave(currentNote());
}

void TForm1::noteAutosaved(quint64 revision, bool written) {
    if (written && revision > m_savedRevision)
        m_savedRevision = revision;
}

// ---- hotkeys ----

void TForm1::fisHotKey1HotKey() {
    CoolTrayIcon1Click();
}

void TForm1::fisHotKey2HotKey() {
    Label1Click();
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
//   Exit in the tray menu (or a desktop's own)     Exit1Click                          endRequested
//   the window manager's close (Alt+F4)            closeEvent                          endRequested
//   SIGTERM, SIGINT, SIGHUP                        Application::terminationRequested   endRequested
//   the session manager's "die"                    Qt's quit event, then the same      endRequested
//   the session manager's "save yourself"          Application::sessionSaveRequested   a save only
//   the options' OK                                TForm2::Button4Click                restart
//   the X server gone (Qt calls exit())            main's atexit handler               endAbruptly:
//                                                                                      steps 1 and 2

void TForm1::end(const std::function<void()> &startSuccessor) {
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

void TForm1::releaseHotKeys() {
    m_fisHotKey1->unregisterHotKey();
    m_fisHotKey2->unregisterHotKey();
}

// As loadSettings() asked for them: the combinations and switches this instance started with.
void TForm1::takeHotKeysBack() {
    GlobalHotKey::setEnabled(
        {{m_fisHotKey1, m_fisHotKey1->isEnabled()}, {m_fisHotKey2, m_fisHotKey2->isEnabled()}});
}

void TForm1::endRequested() {
    // Typed text is never dropped: a failed save keeps the program running.
    app()->guard([&] { end({}); });
}

void TForm1::restart(const std::function<void()> &startSuccessor) {
    end(startSuccessor);
}

void TForm1::endAbruptly() noexcept {
    try {
        const QSignalBlocker noDisplayToTellOn(m_saver);
        m_saver->wait();
        saveNote(dataPath());
    } catch (...) {
    }
}

void TForm1::sessionSaveRequested() {
    app()->guard([&] { saveNote(dataPath()); });
}

void TForm1::closeEvent(QCloseEvent *event) {
    // The window manager's close ends the program, but never at the cost of the note.
    event->ignore();
    endRequested();
}
