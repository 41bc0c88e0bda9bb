#pragma once

// What the fuzz targets share: a failed property stops the run with a message, so libFuzzer keeps the
// input that broke it.

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            qWarning().noquote() << __VA_ARGS__;                                                             \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace fuzz {

// Bytes shown so a failure report can be read: escapes for everything outside printable ASCII.
inline QString shown(const QByteArray &bytes) {
    QString out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && u != '\\')
            out += QChar(u);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

inline QString shown(const QString &text) {
    return shown(text.toUtf8());
}

} // namespace fuzz
