#pragma once

#include "platform/core/Color.h"

#include <QDialog>

struct FontSpec;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// A font chooser that also picks the font's colour, as the note's font is kept: face, size in points,
// character set and colour, with the strike-out and underline effects. Its parts are found by their
// object names: "Face", "Size", "Script", "StrikeOut", "Underline", "Colour", "Sample", "Buttons".
class FontColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontColorDialog(QWidget *parent = nullptr);

    // Shows the font, with no effects ticked. A face that is not installed is kept by name.
    void setFontSpec(const FontSpec &font);
    // The font as the dialog shows it now.
    FontSpec fontSpec() const;

private:
    void selectCharset(quint8 charset);
    void setColour(TColor colour);
    void chooseColour();
    void updateSample();

    QComboBox *m_face = nullptr;
    QComboBox *m_size = nullptr;
    QComboBox *m_script = nullptr;
    QCheckBox *m_strikeOut = nullptr;
    QCheckBox *m_underline = nullptr;
    QPushButton *m_colourButton = nullptr;
    QLabel *m_sample = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    // Kept as given, so a system colour stays one until the user picks another.
    TColor m_colour = color::Black;
};
