#pragma once

// What the fuzz targets share: a failed property stops the run with a message, so libFuzzer keeps the
// input that broke it; and a scratch folder for the targets that go through real files.

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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

// One folder for the whole run (TMPDIR picks where; scripts/fuzz points it at memory when it can).
inline const QString &scratchFolder() {
    static QTemporaryDir dir;
    static const QString path = [] {
        if (!dir.isValid()) {
            std::fprintf(stderr, "no scratch folder: %s\n", qPrintable(dir.errorString()));
            std::abort();
        }
        return dir.path();
    }();
    return path;
}

inline QString scratchFile(const QString &name) {
    return scratchFolder() + u'/' + name;
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

inline QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::abort();
    }
    return file.readAll();
}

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
