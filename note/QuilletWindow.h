#pragma once

#include "persistence/FileNames.h"
#include "persistence/NoteFile.h"
#include "platform/desktop/GlobalHotKey.h"

#include <QString>
#include <QWidget>

#include <memory>

class NoteArea;
class QFileDialog;
class QMenu;
class QTimer;
class TDeleteask;
class TForm2;
class TForm3;
class TrayIcon;

namespace Ui {
class TForm1;
}

// The note window: a small borderless window on top of the others near the bottom-right corner of
// the screen, holding the note. It owns the tray icon and its menu, the save dialog, the start-up
// minimise and hint timers, and the two system-wide hotkeys.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // folder: the program folder, ending in a separator; the settings and note files live there.
    // hotKeys: what registers the two system-wide hotkeys (the system's backend, or a test's).
    TForm1(QString folder, std::shared_ptr<GlobalHotKey::Backend> hotKeys, QWidget *parent = nullptr);
    ~TForm1() override;

    // The other windows of the set, created after this one.
    void setWindows(TForm2 *options, TForm3 *about, TDeleteask *deleteAsk);

    // The note area, which the options window and the delete confirmation act on.
    NoteArea *noteArea() const;
    QString settingsPath() const { return m_folder + SettingsFileName; }
    QString dataPath() const { return m_folder + NoteFileName; }

    // The text the note area holds on a first start.
    static QString startUpText();

    // Handlers. Commands:
    void Label1Click(); // Minimize: hide into the tray, then save the note
    void Label2Click(); // Copy everything
    void Label3Click(); // Paste at the caret
    void Label5Click(); // Delete (asks first)
    void FormShow();    // show-time initialisation, once

    // Tray
    void CoolTrayIcon1Click(); // the Show command
    void Saveas1Click();
    void Exit1Click();
    void Options1Click();
    void About1Click();
    void Timer1Timer(); // start-up minimise
    void Timer2Timer(); // hint refresh

    // Hotkeys
    void fisHotKey1HotKey(); // show
    void fisHotKey2HotKey(); // hide

    // The system asks the program to end (a signal, the session's end, the window's close): save first;
    // when the save fails, say so and keep running.
    void endRequested();
    // Saves the note where nothing can be shown any more (the display is gone); a failure is dropped.
    void saveQuietly() noexcept;

    // Operations on the two files.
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
    void setUpNoteArea();
    void createTrayIcon();
    void createTimers();
    void createHotKeys(std::shared_ptr<GlobalHotKey::Backend> backend);
    void connectEnds();

    void placeWindow();
    // The note's length in bytes of the file, each line break counting two.
    qsizetype noteByteCount() const;

    std::unique_ptr<Ui::TForm1> ui;
    QString m_folder;
    TForm2 *m_options = nullptr;
    TForm3 *m_about = nullptr;
    TDeleteask *m_deleteAsk = nullptr;

    TrayIcon *m_tray = nullptr;
    QMenu *m_popupMenu = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    GlobalHotKey *m_fisHotKey1 = nullptr;
    GlobalHotKey *m_fisHotKey2 = nullptr;

    bool m_initialised = false;
    bool m_noteChanged = true;
    // The font's character set as loaded, and how the note was read: a save writes it the same way.
    quint8 m_charset = 1;
    NoteEncoding m_noteEncoding;
    qsizetype m_byteCount = 0;
};
