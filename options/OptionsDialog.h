#pragma once

#include "persistence/Settings.h"
#include "platform/core/FontSpec.h"
#include "platform/desktop/HotKeyLimitation.h"
#include "platform/desktop/StartUpEntry.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <memory>
#include <utility>

class FontColorDialog;
class QColorDialog;
class NoteArea;

namespace Ui {
class OptionsDialog;
}

// The options window. Its controls (and the options font it holds) are the homes of the settings while
// the program runs; the note area's background colour is the home of "bgclr".
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    // noteArea: the note window's note area, which font and colour changes act on;
    // folder: the program folder, where OK writes "settings.bwk".
    OptionsDialog(NoteArea *noteArea, QString folder, QWidget *parent = nullptr);
    ~OptionsDialog() override;

    // Moves loaded settings into their homes: the options font, then the note area's font from it,
    // the note area's background colour, the four check boxes, the two hotkey editors.
    void putSettings(const Settings &settings);
    // The settings as their homes hold them now.
    Settings takeSettings() const;

    // The "cursormove" switch, read live.
    bool cursorMove() const;

    // Shows on the hotkeys page why the hotkeys work only while a Blotwick window has the focus, as the
    // hotkeys' backend learns it (nothing where they work everywhere).
    void followHotKeyLimitation(const hotkey::Limitation &limitation);

    // Writes the settings as their homes hold them now to "settings.bwk" in the program folder.
    void saveSettings() const;

    // What OK runs: the application object's restart, which saves, hides this window and starts a new
    // instance with the settings. Throws Error when the program runs on.
    void setRestarter(std::function<void()> restart) { m_restart = std::move(restart); }

    // Start at log-on.
    void enableStartUp();
    void disableStartUp();
    // OK: the note and the settings saved, and a new instance that starts with them.
    void applyAndRestart();
    void changeFont();
    void changeBackgroundColour();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Tells a screen reader whether start at log-on is on; the captions say nothing of it.
    void describeStartUpState();
    QString inFolder(const QString &fileName) const;
    FontColorDialog *fontDialog();
    QColorDialog *colorDialog();

    std::unique_ptr<Ui::OptionsDialog> ui;
    NoteArea *m_noteArea;
    QString m_folder;

    // The options font: the home of "font", "size", "charset" and "fntclr".
    FontSpec m_font;
    // The colour last confirmed in the colour chooser during this run.
    QColor m_lastColour = Qt::black;
    // The choosers are built on first use; building them loads the font list, which start-up need not wait
    // for.
    FontColorDialog *m_fontDialog = nullptr;
    QColorDialog *m_colourDialog = nullptr;
    StartUpEntry m_startUpEntry;
    std::function<void()> m_restart;
};
