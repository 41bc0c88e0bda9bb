/*
 * Lets the user choose a face, size, character set and text colour, and shows a sample of them. A
 * caller fills the controls with setFontSpec() and reads them back with fontSpec(). The controls
 * themselves hold the choice, except for the colour, which lives in m_colour and is changed
 * through setColour(). Edits to the face, size, effects and colour end in updateSample(), which
 * redraws the sample and decides whether OK can be pressed.
 */
#include "platform/desktop/FontColorDialog.h"

#include "platform/core/FontSpec.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The character sets a font may be asked for, by the numbers the settings file keeps; their names are
// translated where the list is filled.
struct Charset {
    // Kept unique in the table: selectCharset() looks a set up by this number and takes the first
    // match.
    quint8 number;
    struct {
        // Source text and disambiguation, nested so that the braced pair QT_TRANSLATE_NOOP3
        // expands to can initialise them together.
        const char *source;
        const char *comment;
    } name;
};
// The macro only marks the names for extraction; tr() looks them up when the list is filled. Its
// context must stay the class name and its disambiguation must reach tr() unchanged, or the
// translations are not found.
constexpr Charset charsets[] = {
    {0, QT_TRANSLATE_NOOP3("FontColorDialog", "Western", "character set")},
    {1, QT_TRANSLATE_NOOP3("FontColorDialog", "Default", "character set")},
    {2, QT_TRANSLATE_NOOP3("FontColorDialog", "Symbol", "character set")},
    {77, QT_TRANSLATE_NOOP3("FontColorDialog", "Mac", "character set")},
    {128, QT_TRANSLATE_NOOP3("FontColorDialog", "Japanese", "character set")},
    {129, QT_TRANSLATE_NOOP3("FontColorDialog", "Korean", "character set")},
    {130, QT_TRANSLATE_NOOP3("FontColorDialog", "Korean (Johab)", "character set")},
    {134, QT_TRANSLATE_NOOP3("FontColorDialog", "Chinese Simplified", "character set")},
    {136, QT_TRANSLATE_NOOP3("FontColorDialog", "Chinese Traditional", "character set")},
    {161, QT_TRANSLATE_NOOP3("FontColorDialog", "Greek", "character set")},
    {162, QT_TRANSLATE_NOOP3("FontColorDialog", "Turkish", "character set")},
    {163, QT_TRANSLATE_NOOP3("FontColorDialog", "Vietnamese", "character set")},
    {177, QT_TRANSLATE_NOOP3("FontColorDialog", "Hebrew", "character set")},
    {178, QT_TRANSLATE_NOOP3("FontColorDialog", "Arabic", "character set")},
    {186, QT_TRANSLATE_NOOP3("FontColorDialog", "Baltic", "character set")},
    {204, QT_TRANSLATE_NOOP3("FontColorDialog", "Cyrillic", "character set")},
    {222, QT_TRANSLATE_NOOP3("FontColorDialog", "Thai", "character set")},
    {238, QT_TRANSLATE_NOOP3("FontColorDialog", "Central European", "character set")},
    {255, QT_TRANSLATE_NOOP3("FontColorDialog", "OEM/DOS", "character set")},
};

// Font sizes are whole points; the upper bound is what font choosers have always accepted.
constexpr int MinSize = 1;
constexpr int MaxSize = 1638;

QIcon swatch(const QColor &colour) {
    QPixmap pixmap(40, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is made 39 by 13 to put the right and bottom edges on the last column and row of
    // the 40 by 14 pixmap.
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

FontColorDialog::FontColorDialog(QWidget *parent)
    : QDialog(parent) {
    //: The title of the font chooser
    setWindowTitle(tr("Font"));
    // With CustomizeWindowHint the window gets just the title bar parts named here: a title and a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_face = new QComboBox(this);
    m_face->setObjectName(QStringLiteral("Face"));
    // Editable, so a face from the settings that is not installed here can still be shown and
    // kept; NoInsert stops typed names from joining the list.
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(QFontDatabase::families());

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("Size"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    // The validator lets unfinished text stand while typing, an empty field for instance, so
    // updateSample() checks the range again before it allows OK.
    m_size->setValidator(new QIntValidator(MinSize, MaxSize, m_size));
    for (int size : QFontDatabase::standardSizes())
        m_size->addItem(QString::number(size));

    m_script = new QComboBox(this);
    m_script->setObjectName(QStringLiteral("Script"));
    for (const Charset &charset : charsets)
        m_script->addItem(tr(charset.name.source, charset.name.comment), int(charset.number));

    auto *fontForm = new QFormLayout;
    fontForm->addRow(tr("&Font:"), m_face);
    fontForm->addRow(tr("&Size:"), m_size);
    fontForm->addRow(tr("Sc&ript:"), m_script);

    m_strikeOut = new QCheckBox(tr("Stri&keout"), this);
    m_strikeOut->setObjectName(QStringLiteral("StrikeOut"));
    m_underline = new QCheckBox(tr("&Underline"), this);
    m_underline->setObjectName(QStringLiteral("Underline"));
    m_colourButton = new QPushButton(this);
    m_colourButton->setObjectName(QStringLiteral("Colour"));
    // Otherwise this button would become the default one when focused, and Enter would open the
    // colour chooser instead of accepting the dialog.
    m_colourButton->setAutoDefault(false);
    m_colourButton->setIconSize(QSize(40, 14));
    m_colourButton->setToolTip(tr("Choose the colour of the text"));
    auto *colourRow = new QHBoxLayout;
    auto *colourLabel = new QLabel(tr("&Colour:"), this);
    // The form layout ties its own labels to their fields; this label is placed by hand and needs
    // its buddy set for the shortcut to work.
    colourLabel->setBuddy(m_colourButton);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch();
    auto *effects = new QGroupBox(tr("Effects"), this);
    auto *effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addLayout(colourRow);

    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    m_sample->setObjectName(QStringLiteral("Sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    // A fixed box, so a large size clips the sample instead of growing the dialog.
    m_sample->setFixedSize(240, 70);
    //: The box that shows the chosen font
    auto *sample = new QGroupBox(tr("Sample"), this);
    auto *sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addWidget(m_sample);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("Buttons"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fontForm);
    auto *lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sample, 1);
    layout->addLayout(lower);
    layout->addWidget(m_buttons);
    // The dialog stays at its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colourButton, &QPushButton::clicked, this, &FontColorDialog::chooseColour);
    // currentTextChanged covers typed text as well as a pick from the list.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontColorDialog::updateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontColorDialog::updateSample);
    connect(m_strikeOut, &QCheckBox::toggled, this, &FontColorDialog::updateSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontColorDialog::updateSample);

    // Gives m_colour and the controls a defined state even if the caller sets no font.
    setFontSpec(FontSpec{});
}

// Strikeout and underline are cleared because they affect the sample alone; fontSpec() does not
// return them.
void FontColorDialog::setFontSpec(const FontSpec &font) {
    m_face->setEditText(font.face);
    m_size->setEditText(QString::number(font.size));
    selectCharset(font.charset);
    m_strikeOut->setChecked(false);
    m_underline->setChecked(false);
    setColour(font.colour);
    updateSample();
}

// Reads the controls as they stand. Text that is not a number gives size 0, but OK is disabled
// then, so after acceptance the size is from 1 to 1638 and the face is not empty.
FontSpec FontColorDialog::fontSpec() const {
    FontSpec font;
    font.face = m_face->currentText().trimmed();
    font.size = m_size->currentText().toInt();
    font.charset = quint8(m_script->currentData().toInt());
    font.colour = m_colour;
    return font;
}

void FontColorDialog::selectCharset(quint8 charset) {
    // The lookup uses int because the items' data was stored as int.
    int index = m_script->findData(int(charset));
    if (index < 0) {
        // A number read from the settings file that names no set we list: keep it as it is.
        //: A character set the program has no name for, by its number
        m_script->addItem(tr("Character set %1").arg(charset), int(charset));
        // With the 19 listed sets at 0 to 18, a first unlisted number, say 200, lands at index 19;
        // asking for 200 again finds that item, so no duplicate is added.
        index = m_script->count() - 1;
    }
    m_script->setCurrentIndex(index);
}

// Keeps the stored colour, the button's swatch and the sample in step.
void FontColorDialog::setColour(TColor colour) {
    m_colour = colour;
    m_colourButton->setIcon(swatch(color::toQColor(colour)));
    updateSample();
}

// Blocks until the chooser closes; cancelling leaves the colour as it was.
void FontColorDialog::chooseColour() {
    QColorDialog dialog(color::toQColor(m_colour), this);
    dialog.setObjectName(QStringLiteral("ColourChooser"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        setColour(color::fromQColor(dialog.selectedColor()));
}

void FontColorDialog::updateSample() {
    // Not built yet while the constructor fills the boxes.
    if (!m_sample || !m_buttons)
        return;
    bool sizeOk = false;
    const int size = m_size->currentText().toInt(&sizeOk);
    // Sizes 1 and 1638 pass; 0, 1639, an empty field or a face of blanks alone disable OK.
    const bool valid =
        sizeOk && size >= MinSize && size <= MaxSize && !m_face->currentText().trimmed().isEmpty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);

    // With invalid input the sample keeps the default point size, since QFont accepts only sizes
    // above zero.
    QFont font(m_face->currentText().trimmed());
    if (valid)
        font.setPointSize(size);
    font.setStrikeOut(m_strikeOut->isChecked());
    font.setUnderline(m_underline->isChecked());
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, color::toQColor(m_colour));
    m_sample->setPalette(palette);
}
