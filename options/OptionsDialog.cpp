#include "OptionsDialog.h"
#include "ui_OptionsDialog.h"

#include "persistence/FileNames.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/FontColorDialog.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/WindowPlacement.h"

#include <QColorDialog>
#include <QCoreApplication>

#include <utility>

OptionsDialog::OptionsDialog(NoteArea *noteArea, QString folder, QWidget *parent)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::OptionsDialog>())
    , m_noteArea(noteArea)
    , m_folder(std::move(folder))
    , m_startUpEntry(app()->title(), QCoreApplication::applicationFilePath()) {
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
    ui->showHotKeyLabel->setBuddy(ui->showHotKeyEdit);
    ui->hideHotKeyLabel->setBuddy(ui->hideHotKeyEdit);
    ui->showHotKeyCheckBox->setAccessibleName(tr("Enable show hotkey"));
    ui->hideHotKeyCheckBox->setAccessibleName(tr("Enable hide hotkey"));

    connect(ui->enableStartUpButton, &QPushButton::clicked, this, &OptionsDialog::enableStartUp);
    connect(ui->disableStartUpButton, &QPushButton::clicked, this, &OptionsDialog::disableStartUp);
    connect(ui->okButton, &QPushButton::clicked, this, &OptionsDialog::applyAndRestart);
    connect(ui->fontButton, &QPushButton::clicked, this, &OptionsDialog::changeFont);
    connect(ui->backgroundColourButton, &QPushButton::clicked, this, &OptionsDialog::changeBackgroundColour);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::followHotKeyLimitation(const hotkey::Limitation &limitation) {
    ui->hotKeyLimitationLabel->setText(limitation.text());
    connect(&limitation, &hotkey::Limitation::changed, ui->hotKeyLimitationLabel, &QLabel::setText);
}

void OptionsDialog::putSettings(const Settings &settings) {
    m_font = settings.font;
    m_noteArea->setFontSpec(m_font);
    m_noteArea->setBackground(settings.background);
    ui->minimizeOnStartCheckBox->setChecked(settings.minimize);
    ui->cursorMoveCheckBox->setChecked(settings.cursorMove);
    ui->showHotKeyCheckBox->setChecked(settings.hot1Enabled);
    ui->hideHotKeyCheckBox->setChecked(settings.hot2Enabled);
    ui->showHotKeyEdit->setShortCut(settings.hot1);
    ui->hideHotKeyEdit->setShortCut(settings.hot2);
}

Settings OptionsDialog::takeSettings() const {
    Settings settings;
    settings.font = m_font;
    settings.background = m_noteArea->background();
    settings.minimize = ui->minimizeOnStartCheckBox->isChecked();
    settings.cursorMove = ui->cursorMoveCheckBox->isChecked();
    settings.hot1Enabled = ui->showHotKeyCheckBox->isChecked();
    settings.hot2Enabled = ui->hideHotKeyCheckBox->isChecked();
    settings.hot1 = ui->showHotKeyEdit->shortCut();
    settings.hot2 = ui->hideHotKeyEdit->shortCut();
    return settings;
}

bool OptionsDialog::cursorMove() const {
    return ui->cursorMoveCheckBox->isChecked();
}

QString OptionsDialog::inFolder(const QString &fileName) const {
    if (m_folder.isEmpty() || m_folder.endsWith(QLatin1Char('/')))
        return m_folder + fileName;
    return m_folder + QLatin1Char('/') + fileName;
}

FontColorDialog *OptionsDialog::fontDialog() {
    if (!m_fontDialog) {
        m_fontDialog = new FontColorDialog(this);
        m_fontDialog->setObjectName(QStringLiteral("fontDialog"));
    }
    return m_fontDialog;
}

QColorDialog *OptionsDialog::colorDialog() {
    if (!m_colourDialog) {
        m_colourDialog = new QColorDialog(this);
        m_colourDialog->setObjectName(QStringLiteral("colourDialog"));
        m_colourDialog->setOption(QColorDialog::DontUseNativeDialog);
    }
    return m_colourDialog;
}

void OptionsDialog::showEvent(QShowEvent *event) {
    // The entry may have changed outside since the window was last shown.
    describeStartUpState();
    QDialog::showEvent(event);
}

void OptionsDialog::describeStartUpState() {
    ui->startUpGroupBox->setAccessibleDescription(m_startUpEntry.isEnabled() ? tr("Start at log-on is on")
                                                                             : tr("Start at log-on is off"));
}

void OptionsDialog::enableStartUp() {
    app()->guard([&] { m_startUpEntry.enable(); });
    describeStartUpState();
}

void OptionsDialog::disableStartUp() {
    app()->guard([&] { m_startUpEntry.disable(); });
    describeStartUpState();
}

void OptionsDialog::saveSettings() const {
    ::saveSettings(inFolder(SettingsFileName), takeSettings());
}

// The new instance takes the settings from the file: the hotkeys and the start-up switches act only at
// start.
void OptionsDialog::applyAndRestart() {
    app()->guard([&] {
        if (m_restart)
            m_restart();
    });
}

void OptionsDialog::changeFont() {
    app()->guard([&] {
        FontColorDialog *dialog = fontDialog();
        dialog->setFontSpec(m_font);
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_font = dialog->fontSpec();
        m_noteArea->setFontSpec(m_font);
    });
}

void OptionsDialog::changeBackgroundColour() {
    app()->guard([&] {
        QColorDialog *dialog = colorDialog();
        dialog->setCurrentColor(m_lastColour);
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_lastColour = dialog->selectedColor();
        m_noteArea->setBackground(color::fromQColor(m_lastColour));
    });
}
