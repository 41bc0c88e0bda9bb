#pragma once

#include "platform/desktop/Application.h"
#include "platform/desktop/GlobalHotKey.h"
#include "platform/desktop/SingleInstance.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class AboutDialog;
class ClearNoteDialog;
class NoteWindow;
class OptionsDialog;

// The program: its application object, the claim on its folder, its window set, and the restart with
// new settings. One per process.
class BlotwickApp {
public:
    // Starts the program file detached, without arguments; false when it could not be started.
    using ProgramStarter = std::function<bool(const QString &program)>;

    // folder: the program folder, ending in a separator, where the note and the settings live.
    explicit BlotwickApp(QString folder);
    ~BlotwickApp();

    // The whole run: claims the folder (or shows the instance that holds it and ends), makes the
    // windows, shows the note and runs the event loop. Returns the process's exit status.
    int run(const QByteArray &startupId);

    // The window set, in its fixed order; hotKeys: the system's backend, or a test's.
    void createWindows(std::shared_ptr<GlobalHotKey::Backend> hotKeys);

    // The options' OK: this instance ends and a new one starts with the settings. Throws Error when the
    // program runs on instead.
    void restart();
    // How restart() starts the new instance; tests put a recorder here.
    void setProgramStarter(ProgramStarter starter) { m_startProgram = std::move(starter); }

    Application &application() { return m_application; }
    SingleInstance &instance() { return m_instance; }
    NoteWindow *noteWindow() const { return m_noteWindow.get(); }
    OptionsDialog *options() const { return m_options.get(); }
    AboutDialog *about() const { return m_about.get(); }
    ClearNoteDialog *clearNoteDialog() const { return m_clearNoteDialog.get(); }

private:
    // 0 when this process now holds the folder; otherwise the exit status, the reason said.
    int claimFolder(const QByteArray &startupId);
    // The process's exit handler.
    static void saveOnExit(int status, void *abruptExit);
    // The display server gone: the last save, before the platform ends the process.
    void displayLost();

    struct AbruptExit;

    QString m_folder;
    Application m_application;
    // Before the windows, so destroyed after them: the claim lasts until they have saved what they save.
    SingleInstance m_instance;
    std::unique_ptr<NoteWindow> m_noteWindow;
    std::unique_ptr<OptionsDialog> m_options;
    std::unique_ptr<AboutDialog> m_about;
    std::unique_ptr<ClearNoteDialog> m_clearNoteDialog;
    ProgramStarter m_startProgram;
    // Owned by the process's exit handler, which runs after this object is gone.
    AbruptExit *m_abruptExit = nullptr;
};
