#include "ClearNoteDialog.h"

#include "ui_ClearNoteDialog.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/DesignFonts.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/WindowPlacement.h"

#include <QShowEvent>

ClearNoteDialog::ClearNoteDialog(NoteArea *noteArea, QWidget *parent)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::ClearNoteDialog>())
    , m_noteArea(noteArea) {
    ui->setupUi(this);
    useDesignPixelFonts(this);
    setFixedSize(size());
    setBackgroundRole(QPalette::Button);
    connect(ui->yesButton, &QPushButton::clicked, this, &ClearNoteDialog::clearNote);
    connect(ui->noButton, &QPushButton::clicked, this, &QWidget::hide);
}

ClearNoteDialog::~ClearNoteDialog() = default;

// Each opening starts on "No": Qt would give the focus back to the button last pressed, and a focused
// push button takes Enter, so after one "Yes" the next Enter would wipe the note.
// The window system's own show events (a desktop switched back) leave the focus where the user put it.
void ClearNoteDialog::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        ui->noButton->setDefault(true);
        ui->noButton->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void ClearNoteDialog::clearNote() {
    app()->guard([&] {
        m_noteArea->clear();
        hide();
    });
}
