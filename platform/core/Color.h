#pragma once

#include <QColor>
#include <QtGlobal>

// A colour as the settings file stores it: a non-negative value holds red in its low byte, then green,
// then blue; a negative value (top byte 0xFF) names a system colour by the index in its low byte.
using TColor = qint32;

namespace color {

inline constexpr TColor Black = 0x000000;
inline constexpr TColor Navy = 0x800000;
inline constexpr TColor White = 0xFFFFFF;

inline constexpr TColor systemColor(int index) {
    return TColor(0xFF000000u | quint32(index & 0xFF));
}
inline constexpr TColor Window = systemColor(5);     // -16777211
inline constexpr TColor WindowText = systemColor(8); // -16777208
inline constexpr TColor BtnFace = systemColor(15);   // -16777201
inline constexpr TColor BtnText = systemColor(18);   // -16777198

constexpr bool isSystemColor(TColor c) {
    return c < 0;
}

// The colour to paint with: RGB values directly, system colours from the application palette.
QColor toQColor(TColor c);
// An RGB TColor for a painted colour (never a system colour).
TColor fromQColor(const QColor &c);

} // namespace color
