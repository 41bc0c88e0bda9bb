#pragma once

#include "persistence/Settings.h"

#include <QDialog>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TForm2;
}

// The options window. Its controls (and the options font it holds) are the homes of the settings while
// the program runs; the note area's background colour is the home of "bgclr".
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // noteArea: the note window's note area, which font and colour changes act on and OK saves;
    // folder: the program folder, where OK writes "settings.bwk" and "data.bwk".
    TForm2(QPlainTextEdit *noteArea, QString folder, QWidget *parent = nullptr);
    ~TForm2() override;

    // Moves loaded settings into their homes: the options font, then the note area's font from it,
    // the note area's background colour, the four check boxes, the two hotkey editors.
    void putSettings(const Settings &settings);
    // The settings as their homes hold them now.
    Settings takeSettings() const;

    // The "cursormove" switch (CheckBox2), read live.
    bool cursorMove() const;

private:
    std::unique_ptr<Ui::TForm2> ui;
    QPlainTextEdit *m_noteArea;
    QString m_folder;
};
