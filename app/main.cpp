#include "BlotwickApp.h"

#include "platform/core/NoteFolder.h"
#include "platform/core/WholeFile.h"
#include "platform/desktop/Accessible.h"
#include "platform/desktop/Translations.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// The launcher's start-up notification id (X11) or activation token (Wayland) of this start; the running
// instance needs it to be granted the focus when this start hands over to it.
QByteArray launchStartupId() {
    QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (id.isEmpty())
        id = qgetenv("XDG_ACTIVATION_TOKEN");
    return id;
}

// Both files live beside the executable, whatever the working directory, or in the user's data folder
// where the executable's folder is not the user's alone to write.
QString noteFolder() {
    const NoteFolder &noteFolder = NoteFolder::ofThisProgram();
    const QString folder = noteFolder.path();
    if (noteFolder.place() == NoteFolder::Place::UserData) {
        WholeFile::makeFolderOnFirstWrite(folder);
        std::fprintf(
            stderr, "Blotwick: %s is not this user's alone to write; the note and settings are kept in %s.\n",
            qPrintable(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())),
            qPrintable(QDir::toNativeSeparators(folder)));
    }
    return folder;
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
    QApplication::setApplicationVersion(QStringLiteral(BLOTWICK_VERSION));
    BlotwickApp blotwick(noteFolder());
    return blotwick.run(startupId);
}
