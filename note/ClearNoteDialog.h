#pragma once

#include <QDialog>

#include <memory>

class NoteArea;
class QShowEvent;

namespace Ui {
class ClearNoteDialog;
}

// Asks before the note is wiped. Shown without waiting; closing it only hides it.
class ClearNoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit ClearNoteDialog(NoteArea *noteArea, QWidget *parent = nullptr);
    ~ClearNoteDialog() override;

    // "Yes": wipes the note. "No" only closes the window.
    void clearNote();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::ClearNoteDialog> ui;
    NoteArea *m_noteArea;
};
