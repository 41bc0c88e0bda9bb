#pragma once

#include <QLatin1StringView>

// The names of the program's two files, which it keeps in its folder.
inline constexpr QLatin1StringView SettingsFileName("settings.bwk");
inline constexpr QLatin1StringView NoteFileName("data.bwk");
