#include "Deleteaskdlg.h"

#include "ui_Deleteaskdlg.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/DesignFonts.h"

#include <QPlainTextEdit>

TDeleteask::TDeleteask(QPlainTextEdit *noteArea, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TDeleteask>())
    , m_noteArea(noteArea) {
    ui->setupUi(this);
    useDesignPixelFonts(this);
    setFixedSize(size());
    setBackgroundRole(QPalette::Button);
    ui->Button2->setFocus();
    connect(ui->Button1, &QPushButton::clicked, this, &TDeleteask::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TDeleteask::Button2Click);
}

TDeleteask::~TDeleteask() = default;

void TDeleteask::Button1Click() {
    app()->guard([&] {
        m_noteArea->clear();
        hide();
    });
}

void TDeleteask::Button2Click() {
    app()->guard([&] { hide(); });
}
