#include "about/AboutWindow.h"
#include "note/Deleteaskdlg.h"
#include "note/QuilletWindow.h"
#include "options/OptionsWindow.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/GlobalHotKeyBackend.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

namespace {

TForm1 *s_noteWindow = nullptr;

// WORKAROUND: when the X server goes away, Qt's xcb platform ends the process with exit() from inside
// the event loop; what was typed since the last save is written out on the way.
void saveNoteOnAbruptExit() {
    if (s_noteWindow)
        s_noteWindow->saveQuietly();
}

} // namespace

int main(int argc, char *argv[]) {
    // Global hotkeys, pointer moves and staying on top need X11; on a Wayland session that is XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(BLOTWICK_VERSION));
    provideWindowsFonts();

    Application application;
    application.setTitle(QStringLiteral("Blotwick"));
    application.watchTerminationSignals();

    // Both files live beside the executable, whatever the working directory.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';

    // The window set, in its fixed order; each lives until the program ends.
    TForm1 form1(folder, GlobalHotKey::Backend::system());
    application.setMainWindow(&form1);
    TForm2 form2(form1.noteArea(), folder);
    TForm3 form3;
    TDeleteask deleteAsk(form1.noteArea());
    form1.setWindows(&form2, &form3, &deleteAsk);

    s_noteWindow = &form1;
    std::atexit(saveNoteOnAbruptExit);

    form1.show();
    form1.activateWindow();
    const int status = QApplication::exec();
    s_noteWindow = nullptr; // an orderly end has saved what it should
    return status;
}
