#pragma once

#include "platform/core/Color.h"
#include "platform/core/FontSpec.h"
#include "platform/core/ShortCut.h"

#include <QString>

// The eleven settings as one value, carried between the settings file and their homes
// (the options window's controls and the note area). One member for each key of the file.
struct Settings {
    // The defaults of a missing file, from the table of keys that load and save read.
    Settings();

    FontSpec font;     // "font", "size", "charset", "fntclr"
    TColor background; // "bgclr"
    bool minimize;     // "minimize"
    bool cursorMove;   // "cursormove"
    bool hot1Enabled;  // "hot1a"
    bool hot2Enabled;  // "hot2a"
    TShortCut hot1;    // "hot1"
    TShortCut hot2;    // "hot2"

    bool operator==(const Settings &) const = default;
};

// Reads the [settings] section of the file; a missing file, section or key gives the defaults.
// Never fails and never creates the file.
Settings loadSettings(const QString &path);

// Writes the eleven keys in their fixed order into the [settings] section, keeping everything else in
// the file. All or nothing: throws Error("Unable to write to <path>") and leaves the old file whole.
void saveSettings(const QString &path, const Settings &settings);
