#include "BlotwickApp.h"

#include "about/AboutDialog.h"
#include "note/ClearNoteDialog.h"
#include "note/NoteWindow.h"
#include "options/OptionsDialog.h"
#include "platform/core/Error.h"
#include "platform/desktop/DisplayConnection.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/WindowActivation.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <utility>

// What the exit handler saves: the note window while the program runs, nothing once it has ended in
// order.
struct BlotwickApp::AbruptExit {
    NoteWindow *noteWindow = nullptr;
};

namespace {

bool startDetached(const QString &program) {
    return QProcess::startDetached(program, {});
}

} // namespace

// WORKAROUND: when the X server goes away, Qt's xcb platform ends the process with exit() from inside
// the event loop. The watch on the display's connection saves before that; this handler is the last
// resort for a loss the watch did not see first, and by then the statics made after it are gone.
void BlotwickApp::saveOnExit(int, void *abruptExit) {
    const std::unique_ptr<AbruptExit> abrupt(static_cast<AbruptExit *>(abruptExit));
    if (abrupt->noteWindow)
        abrupt->noteWindow->endAbruptly();
}

BlotwickApp::BlotwickApp(QString folder)
    : m_folder(std::move(folder))
    , m_instance(m_folder)
    , m_startProgram(startDetached) {
    m_application.setTitle(QStringLiteral("Blotwick"));
}

BlotwickApp::~BlotwickApp() {
    if (m_abruptExit)
        m_abruptExit->noteWindow = nullptr;
}

int BlotwickApp::run(const QByteArray &startupId) {
    if (const int status = claimFolder(startupId))
        return status;
    if (!m_instance.isClaimed())
        return 0; // handed over to the instance that holds the folder

    QApplication::setQuitOnLastWindowClosed(false);
    provideWindowsFonts();
    m_application.watchTerminationSignals();
    createWindows(GlobalHotKey::Backend::system());

    m_abruptExit = new AbruptExit{m_noteWindow.get()};
    on_exit(saveOnExit, m_abruptExit);
    if (ConnectionWatch *display = watchDisplayConnection(m_noteWindow.get()))
        QObject::connect(display, &ConnectionWatch::lost, display, [this] { displayLost(); });

    m_noteWindow->show();
    m_noteWindow->activateWindow();
    // A request to end that came while the start-up error message was open ended the program already.
    const int status = m_application.exec();
    m_abruptExit->noteWindow = nullptr; // an orderly end has saved what it should
    return status;
}

// What was typed is written while everything the save uses still exists; the platform ends the process
// right after, and the exit handler then has nothing left to save.
void BlotwickApp::displayLost() {
    NoteWindow *window = std::exchange(m_abruptExit->noteWindow, nullptr);
    if (!window)
        return;
    std::fputs("Blotwick: the connection to the display is lost; saving the note.\n", stderr);
    window->endAbruptly();
}

// One note, one program: when this folder's note is open already, that instance shows it and this start
// ends before it reads or writes anything.
int BlotwickApp::claimFolder(const QByteArray &startupId) {
    const QString folder = QDir::toNativeSeparators(m_folder);
    switch (m_instance.claim(startupId)) {
    case SingleInstance::Claim::Taken:
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        std::fprintf(stderr, "Blotwick: %s; it keeps the note of %s.\n", qPrintable(m_instance.errorString()),
                     qPrintable(folder));
        return 1;
    case SingleInstance::Claim::Failed:
        // Without the claim a second window could edit the same note, and the last save would win.
        std::fprintf(stderr, "Blotwick: cannot claim the note of %s (%s), so it does not start.\n",
                     qPrintable(folder), qPrintable(m_instance.errorString()));
        return 1;
    }
    return 1;
}

void BlotwickApp::createWindows(std::shared_ptr<GlobalHotKey::Backend> hotKeys) {
    m_noteWindow = std::make_unique<NoteWindow>(m_folder, hotKeys);
    m_application.setMainWindow(m_noteWindow.get());
    m_options = std::make_unique<OptionsDialog>(m_noteWindow->noteArea(), m_folder);
    m_options->followHotKeyLimitation(hotKeys->limitation());
    m_about = std::make_unique<AboutDialog>();
    m_clearNoteDialog = std::make_unique<ClearNoteDialog>(m_noteWindow->noteArea());
    m_noteWindow->setWindows(m_options.get(), m_about.get(), m_clearNoteDialog.get());
    m_options->setRestarter([this] { restart(); });

    // A later start shows the note as the show command does, and brings it forward even when it is on
    // screen already.
    QObject::connect(&m_instance, &SingleInstance::showRequested, m_noteWindow.get(),
                     [window = m_noteWindow.get()](const QByteArray &id) {
                         prepareActivation(window, id);
                         window->showNote();
                         bringForward(window, id);
                     });
}

void BlotwickApp::restart() {
    if (m_application.isEnding())
        return;
    // The note first: where it cannot be saved, the settings on disk stay those this instance started
    // with, and it runs on.
    m_noteWindow->saveBeforeEnding();
    m_options->saveSettings();
    m_options->hide();
    // The new instance must find the hotkeys and the folder free.
    m_noteWindow->releaseHotKeys();
    const bool claimed = m_instance.isClaimed();
    if (claimed)
        m_instance.release();
    const QString program = QCoreApplication::applicationFilePath();
    if (m_startProgram(program)) {
        m_noteWindow->finishEnding();
        return;
    }
    // Ending without a successor would leave the user with no program at all: this one runs on, unless
    // another took the folder meanwhile, which then keeps the note (saved above).
    if (claimed && !m_instance.reclaim()) {
        std::fprintf(stderr, "Blotwick: %s.\n", qPrintable(m_instance.errorString()));
        m_noteWindow->finishEnding();
    } else {
        m_noteWindow->takeHotKeysBack();
    }
    throw Error(QCoreApplication::translate("OptionsDialog", "Unable to start %1").arg(program));
}
