#pragma once

#include "platform/core/Color.h"

#include <QString>

// The parts of a font the program keeps: face, size in points, character set and colour.
// Style (bold, italic...) is deliberately not part of it: it is never stored or applied.
struct FontSpec {
    QString face = QStringLiteral("Tahoma");
    qint32 size = 8;
    quint8 charset = 1;
    TColor colour = color::Navy;

    bool operator==(const FontSpec &) const = default;
};
