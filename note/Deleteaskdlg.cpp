#include "Deleteaskdlg.h"

#include "ui_Deleteaskdlg.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/DesignFonts.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/WindowPlacement.h"

#include <QShowEvent>

TDeleteask::TDeleteask(NoteArea *noteArea, QWidget *parent)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::TDeleteask>())
    , m_noteArea(noteArea) {
    ui->setupUi(this);
    useDesignPixelFonts(this);
    setFixedSize(size());
    setBackgroundRole(QPalette::Button);
    connect(ui->Button1, &QPushButton::clicked, this, &TDeleteask::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TDeleteask::Button2Click);
}

TDeleteask::~TDeleteask() = default;

// Each opening starts on "No": Qt would give the focus back to the button last pressed, and a focused
// push button takes Enter, so after one "Yes" the next Enter would wipe the note.
// The window system's own show events (a desktop switched back) leave the focus where the user put it.
void TDeleteask::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        ui->Button2->setDefault(true);
        ui->Button2->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void TDeleteask::Button1Click() {
    app()->guard([&] {
        m_noteArea->clear();
        hide();
    });
}

void TDeleteask::Button2Click() {
    app()->guard([&] { hide(); });
}
