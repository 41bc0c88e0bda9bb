#pragma once

#include "note/NoteSaver.h"
#include "persistence/FileNames.h"
#include "persistence/NoteFile.h"
#include "platform/desktop/GlobalHotKey.h"

#include <QString>
#include <QWidget>

#include <memory>

class NoteArea;
class QAction;
class QKeySequence;
class QFileDialog;
class QMenu;
class QTimer;
class ClearNoteDialog;
class OptionsDialog;
class AboutDialog;
class TrayIcon;

namespace Ui {
class NoteWindow;
}

// The note window: a small borderless window on top of the others near the bottom-right corner of
// the screen, holding the note. It owns the tray icon and its menu, the save dialog, the start-up
// minimise and hint timers, the two system-wide hotkeys, and the saver that writes the note when the
// user asks and by itself shortly after typing pauses.
class NoteWindow : public QWidget {
    Q_OBJECT

public:
    // folder: the program folder, ending in a separator; the settings and note files live there.
    // hotKeys: what registers the two system-wide hotkeys (the system's backend, or a test's).
    NoteWindow(QString folder, std::shared_ptr<GlobalHotKey::Backend> hotKeys, QWidget *parent = nullptr);
    ~NoteWindow() override;

    // The other windows of the set, created after this one.
    void setWindows(OptionsDialog *options, AboutDialog *about, ClearNoteDialog *clearNoteDialog);

    // The note area, which the options window and the delete confirmation act on.
    NoteArea *noteArea() const;
    QString settingsPath() const { return m_folder + SettingsFileName; }
    QString dataPath() const { return m_folder + NoteFileName; }

    // The text the note area holds on a first start.
    static QString startUpText();

    // The commands. Each has its action (see createCommands()), which its link, its menu items, its keys
    // and its hotkey trigger.
    void hideAndSave(); // into the tray, then the note is saved
    void copyNote();
    void pasteNote();
    void askToClearNote();
    void showNote();
    void saveNoteAs();
    void quit();
    void openOptions();
    void openAbout();

    // The hint's tick: counts the note's bytes for the tray icon's hint after a change.
    void refreshHint();

    // Endings (see the table in NoteWindow.cpp). A request to end (Exit, the window's close, a signal,
    // the session's "die"): save first; when the save fails, say so and keep running.
    void endRequested();
    // The steps of an ending, for the options' OK, which puts the settings and the new instance between
    // them. The note is saved (an Error when it cannot be); the hotkeys are let go of, so that a new
    // instance finds them free, and taken back when it could not be started; the end is final: the run
    // loop ends and nothing is saved after it.
    void saveBeforeEnding();
    void releaseHotKeys();
    void takeHotKeysBack();
    void finishEnding();
    // The display is gone and the process is exiting: saves what it can; a failure is dropped.
    void endAbruptly() noexcept;
    // The session manager's "save yourself": saves, and the program runs on.
    void sessionSaveRequested();

    // Operations on the two files. Saving waits for a running autosave first.
    void loadSettings(const QString &path);
    void loadNote(const QString &path);
    void saveNote(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The steps of construction, in their order.
    void paintDesignColours();
    void createCommands();
    QAction *addCommand(const QString &caption, const char *name, void (NoteWindow::*run)(),
                        const QKeySequence &keys = {});
    void setUpNoteArea();
    void createTrayIcon();
    void addTrayMenuItems();
    void addContextMenuItems(QMenu *menu);
    void createTimers();
    void createHotKeys(std::shared_ptr<GlobalHotKey::Backend> backend);
    void connectEnds();

    void createSaver();

    void loadOnFirstShow();
    void hideAtStartUp();
    void noteEdited();
    void autosave();

    // The one way the program ends, in the order written there.
    void end();

    void placeWindow();
    // The note as a save, an autosave or the hint's count takes it.
    NoteSaver::Note currentNote() const;
    void showHint(quint64 revision, qsizetype bytes);
    void noteAutosaved(quint64 revision, bool written);

    std::unique_ptr<Ui::NoteWindow> ui;
    QString m_folder;
    OptionsDialog *m_options = nullptr;
    AboutDialog *m_about = nullptr;
    ClearNoteDialog *m_clearNoteDialog = nullptr;

    // The commands.
    QAction *m_hideAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_clearAction = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_optionsAction = nullptr;
    QAction *m_aboutAction = nullptr;

    TrayIcon *m_tray = nullptr;
    QMenu *m_trayMenu = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    QTimer *m_startupHideTimer = nullptr;
    QTimer *m_hintTimer = nullptr;
    GlobalHotKey *m_showHotKey = nullptr;
    GlobalHotKey *m_hideHotKey = nullptr;
    NoteSaver *m_saver = nullptr;
    // The autosave: 2 s after the typing pauses, and at the latest 30 s after the first change not saved.
    QTimer *m_autosavePause = nullptr;
    QTimer *m_autosaveLongest = nullptr;

    bool m_initialised = false;
    // How the note was read: a save writes it the same way while every character fits.
    NoteEncoding m_noteEncoding;
    // Changes count from the end of the show-time initialisation on: loading is no change.
    bool m_followingChanges = false;
    bool m_ending = false;
    // Revisions of the note area's text: the one in the note file, and the one the hint counted.
    quint64 m_savedRevision = 0;
    quint64 m_countedRevision = 0;
};
