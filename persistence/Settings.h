#pragma once

#include "platform/core/Color.h"
#include "platform/core/FontSpec.h"
#include "platform/core/ShortCut.h"

#include <QString>

// The eleven settings as one value, carried between the settings file and their homes
// (the options window's controls and the note area). Defaults are those of a missing file.
struct Settings {
    FontSpec font{QStringLiteral("Tahoma"), 8, 1, color::WindowText}; // "font", "size", "charset", "fntclr"
    TColor background = color::Window;                                // "bgclr"
    bool minimize = true;                                             // "minimize"
    bool cursorMove = true;                                           // "cursormove"
    bool hot1Enabled = false;                                         // "hot1a"
    bool hot2Enabled = false;                                         // "hot2a"
    TShortCut hot1 = 0;                                               // "hot1"
    TShortCut hot2 = 0;                                               // "hot2"

    bool operator==(const Settings &) const = default;
};

// Reads the [settings] section of the file; a missing file, section or key gives the defaults above.
// Never fails and never creates the file.
Settings loadSettings(const QString &path);

// Writes the eleven keys in their fixed order into the [settings] section, keeping everything else in
// the file. All or nothing: throws Error("Unable to write to <path>") and leaves the old file whole.
void saveSettings(const QString &path, const Settings &settings);
