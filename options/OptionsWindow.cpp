#include "OptionsWindow.h"
#include "ui_OptionsWindow.h"

#include "persistence/FileNames.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/FontColorDialog.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/WindowPlacement.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QProcess>

#include <utility>

namespace {

bool startDetached(const QString &program) {
    return QProcess::startDetached(program, {});
}

} // namespace

TForm2::TForm2(NoteArea *noteArea, QString folder, QWidget *parent)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::TForm2>())
    , m_noteArea(noteArea)
    , m_folder(std::move(folder))
    , m_PDJStartUp1(app()->title(), QCoreApplication::applicationFilePath())
    , m_startProgram(startDetached)
    , m_restart([](const std::function<void()> &start) {
        start();
        app()->terminate();
    }) {
    ui->setupUi(this);
    setFixedSize(312, 275);
    // Forms store fonts in points; the window's font is given in pixels.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // Closing this window only hides it, even when no other window is shown (the note may be in the
    // tray): it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    // For a screen reader: each hotkey editor is named by the label above it, and each "Enable" says
    // which hotkey it enables.
    ui->Label3->setBuddy(ui->HotKey1);
    ui->Label4->setBuddy(ui->HotKey2);
    ui->CheckBox3->setAccessibleName(QStringLiteral("Enable show hotkey"));
    ui->CheckBox4->setAccessibleName(QStringLiteral("Enable hide hotkey"));

    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
}

TForm2::~TForm2() = default;

void TForm2::followHotKeyLimitation(const hotkey::Limitation &limitation) {
    ui->Label2->setText(limitation.text());
    connect(&limitation, &hotkey::Limitation::changed, ui->Label2, &QLabel::setText);
}

void TForm2::putSettings(const Settings &settings) {
    m_font = settings.font;
    m_noteArea->setFontSpec(m_font);
    m_noteArea->setBackground(settings.background);
    ui->CheckBox1->setChecked(settings.minimize);
    ui->CheckBox2->setChecked(settings.cursorMove);
    ui->CheckBox3->setChecked(settings.hot1Enabled);
    ui->CheckBox4->setChecked(settings.hot2Enabled);
    ui->HotKey1->setShortCut(settings.hot1);
    ui->HotKey2->setShortCut(settings.hot2);
}

Settings TForm2::takeSettings() const {
    Settings settings;
    settings.font = m_font;
    settings.background = m_noteArea->background();
    settings.minimize = ui->CheckBox1->isChecked();
    settings.cursorMove = ui->CheckBox2->isChecked();
    settings.hot1Enabled = ui->CheckBox3->isChecked();
    settings.hot2Enabled = ui->CheckBox4->isChecked();
    settings.hot1 = ui->HotKey1->shortCut();
    settings.hot2 = ui->HotKey2->shortCut();
    return settings;
}

bool TForm2::cursorMove() const {
    return ui->CheckBox2->isChecked();
}

QString TForm2::inFolder(const QString &fileName) const {
    if (m_folder.isEmpty() || m_folder.endsWith(QLatin1Char('/')))
        return m_folder + fileName;
    return m_folder + QLatin1Char('/') + fileName;
}

FontColorDialog *TForm2::fontDialog() {
    if (!m_FontDialog1) {
        m_FontDialog1 = new FontColorDialog(this);
        m_FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    }
    return m_FontDialog1;
}

QColorDialog *TForm2::colorDialog() {
    if (!m_ColorDialog1) {
        m_ColorDialog1 = new QColorDialog(this);
        m_ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        m_ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    return m_ColorDialog1;
}

void TForm2::showEvent(QShowEvent *event) {
    // The entry may have changed outside since the window was last shown.
    describeStartUpState();
    QDialog::showEvent(event);
}

void TForm2::describeStartUpState() {
    ui->GroupBox2->setAccessibleDescription(m_PDJStartUp1.isEnabled()
                                                ? QStringLiteral("Start at log-on is on")
                                                : QStringLiteral("Start at log-on is off"));
}

void TForm2::Button1Click() {
    app()->guard([&] { m_PDJStartUp1.enable(); });
    describeStartUpState();
}

void TForm2::Button2Click() {
    app()->guard([&] { m_PDJStartUp1.disable(); });
    describeStartUpState();
}

// Saves settings and note, then starts a new instance, which takes the settings from the file
// (hotkeys and the start-up switches act only at start), and ends this one.
void TForm2::Button4Click() {
    app()->guard([&] {
        saveSettings(inFolder(SettingsFileName), takeSettings());
        hide();
        const QString program = QCoreApplication::applicationFilePath();
        m_restart([&] {
            // Ending without a successor would leave the user with no program at all.
            if (!m_startProgram(program))
                throw Error(QStringLiteral("Unable to start %1").arg(program));
        });
    });
}

void TForm2::Button5Click() {
    app()->guard([&] {
        FontColorDialog *dialog = fontDialog();
        dialog->setFontSpec(m_font);
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_font = dialog->fontSpec();
        m_noteArea->setFontSpec(m_font);
    });
}

void TForm2::Button6Click() {
    app()->guard([&] {
        QColorDialog *dialog = colorDialog();
        dialog->setCurrentColor(m_lastColour);
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_lastColour = dialog->selectedColor();
        m_noteArea->setBackground(color::fromQColor(m_lastColour));
    });
}
