#pragma once

#include <QDialog>

#include <memory>

class NoteArea;
class QShowEvent;

namespace Ui {
class TDeleteask;
}

// Asks before the note is wiped. Shown without waiting; closing it only hides it.
class TDeleteask : public QDialog {
    Q_OBJECT

public:
    explicit TDeleteask(NoteArea *noteArea, QWidget *parent = nullptr);
    ~TDeleteask() override;

    // Handlers.
    void Button1Click(); // "Yes"
    void Button2Click(); // "No"

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TDeleteask> ui;
    NoteArea *m_noteArea;
};
