#pragma once

#include "platform/core/Color.h"
#include "platform/core/FontSpec.h"
#include "platform/core/ShortCut.h"

#include <QByteArray>
#include <QByteArrayView>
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

// The settings in the bytes of a settings file, read as loadSettings reads the file.
Settings settingsFromBytes(QByteArrayView bytes);

// The bytes of the settings file `bytes` with the settings written in, as saveSettings writes them.
QByteArray settingsToBytes(QByteArrayView bytes, const Settings &settings);

// Writes the eleven keys in their fixed order into the [settings] section, keeping everything else in
// the file. All or nothing: throws Error("Unable to write to <path>") and leaves the old file whole.
void saveSettings(const QString &path, const Settings &settings);
