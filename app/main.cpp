#include "about/AboutDialog.h"
#include "note/ClearNoteDialog.h"
#include "note/NoteWindow.h"
#include "options/OptionsDialog.h"
#include "platform/core/NoteFolder.h"
#include "platform/core/WholeFile.h"
#include "platform/desktop/Accessible.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/Translations.h"
#include "platform/desktop/WindowActivation.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

NoteWindow *s_noteWindow = nullptr;

// WORKAROUND: when the X server goes away, Qt's xcb platform ends the process with exit() from inside
// the event loop; what was typed since the last save is written out on the way.
void saveNoteOnAbruptExit() {
    if (s_noteWindow)
        s_noteWindow->endAbruptly();
}

// The launcher's start-up notification id (X11) or activation token (Wayland) of this start; the running
// instance needs it to be granted the focus when this start hands over to it.
QByteArray launchStartupId() {
    QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (id.isEmpty())
        id = qgetenv("XDG_ACTIVATION_TOKEN");
    return id;
}

} // namespace

int main(int argc, char *argv[]) {
    // Pointer moves and staying on top need X11; on a Wayland session that is XWayland (where the
    // hotkeys come through the desktop portal when it offers them).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    // A screen reader started after Blotwick finds it too.
    accessible::registerAtStart();

    // Read before Qt's X11 platform takes it for the first window it maps.
    const QByteArray startupId = launchStartupId();

    QApplication qtApp(argc, argv);
    translations::installForUser();

    // Both files live beside the executable, whatever the working directory, or in the user's data
    // folder where the executable's folder is not the user's alone to write.
    const NoteFolder &noteFolder = NoteFolder::ofThisProgram();
    const QString folder = noteFolder.path();
    if (noteFolder.place() == NoteFolder::Place::UserData) {
        WholeFile::makeFolderOnFirstWrite(folder);
        std::fprintf(
            stderr, "Blotwick: %s is not this user's alone to write; the note and settings are kept in %s.\n",
            qPrintable(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())),
            qPrintable(QDir::toNativeSeparators(folder)));
    }

    // One note, one program: when this folder's note is open already, that instance shows it and this
    // start ends before it reads or writes anything. Destroyed last, so the claim lasts until the windows
    // have saved what they save.
    SingleInstance instance(folder);
    switch (instance.claim(startupId)) {
    case SingleInstance::Claim::Taken:
        break;
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        std::fprintf(stderr, "Blotwick: %s; it keeps the note of %s.\n", qPrintable(instance.errorString()),
                     qPrintable(QDir::toNativeSeparators(folder)));
        return 1;
    case SingleInstance::Claim::Failed:
        // Without the claim a second window could edit the same note, and the last save would win.
        std::fprintf(stderr, "Blotwick: cannot claim the note of %s (%s), so it does not start.\n",
                     qPrintable(QDir::toNativeSeparators(folder)), qPrintable(instance.errorString()));
        return 1;
    }

    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(BLOTWICK_VERSION));
    provideWindowsFonts();

    Application application;
    application.setTitle(QStringLiteral("Blotwick"));
    application.watchTerminationSignals();

    // The window set, in its fixed order; each lives until the program ends.
    const std::shared_ptr<GlobalHotKey::Backend> hotKeys = GlobalHotKey::Backend::system();
    NoteWindow noteWindow(folder, hotKeys);
    application.setMainWindow(&noteWindow);
    OptionsDialog options(noteWindow.noteArea(), folder);
    options.followHotKeyLimitation(hotKeys->limitation());
    AboutDialog about;
    ClearNoteDialog clearNoteDialog(noteWindow.noteArea());
    noteWindow.setWindows(&options, &about, &clearNoteDialog);

    // A later start shows the note as the show command does, and brings it forward even when it is on
    // screen already.
    QObject::connect(&instance, &SingleInstance::showRequested, &noteWindow,
                     [&noteWindow](const QByteArray &id) {
                         prepareActivation(&noteWindow, id);
                         noteWindow.showNote();
                         bringForward(&noteWindow, id);
                     });
    // The OK restart: the successor must find the folder free, and when it cannot be started this
    // instance goes on holding it.
    options.setProgramStarter([&instance](const QString &program) {
        instance.release();
        if (QProcess::startDetached(program, {}))
            return true;
        if (!instance.reclaim())
            std::fprintf(stderr, "Blotwick: %s.\n", qPrintable(instance.errorString()));
        return false;
    });

    s_noteWindow = &noteWindow;
    std::atexit(saveNoteOnAbruptExit);

    noteWindow.show();
    noteWindow.activateWindow();
    // A request to end that came while the start-up error message was open ended the program already.
    const int status = application.exec();
    s_noteWindow = nullptr; // an orderly end has saved what it should
    return status;
}
