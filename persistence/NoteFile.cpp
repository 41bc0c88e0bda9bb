#include "NoteFile.h"

#include "platform/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>

namespace {

constexpr qint64 ReadChunk = qint64(1) << 20;

Error openError(const QString &path, const QString &cause) {
    return Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, cause));
}

// Qt words some refusals in its own terms; the user is better served by the system's plain text.
QString createFailureCause(const QString &path, const QSaveFile &file) {
    const QFileInfo info(path);
    if (info.isDir())
        return qt_error_string(EISDIR);
    if (info.exists() && !info.isWritable())
        return qt_error_string(EACCES);
    return file.errorString();
}

} // namespace

bool noteFileExists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QByteArray normaliseLineBreaks(const QByteArray &bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c == '\r') {
            out += '\n';
            if (i + 1 < n && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray encodeNote(const QString &text) {
    const QByteArray bytes = text.toLocal8Bit();
    QByteArray out;
    out.reserve(bytes.size() + bytes.count('\n'));
    for (const char c : bytes) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

QString readNoteFile(const QString &path) {
    if (QFileInfo(path).isDir())
        throw openError(path, qt_error_string(EISDIR));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw openError(path, file.errorString());
    if (file.size() > NoteCapacity)
        throw Error(QStringLiteral("Text exceeds memo capacity"));

    // Read in chunks up to the capacity, so a file that grows meanwhile, or one that reports no size,
    // cannot make us swallow more than the note area takes.
    QByteArray bytes;
    bytes.reserve(file.size() + ReadChunk);
    for (;;) {
        const qint64 want = qMin(ReadChunk, NoteCapacity + 1 - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + want);
        const qint64 got = file.read(bytes.data() + before, want);
        if (got < 0)
            throw Error(QStringLiteral("Stream read error"));
        bytes.resize(before + got);
        if (bytes.size() > NoteCapacity)
            throw Error(QStringLiteral("Text exceeds memo capacity"));
        if (got == 0)
            break;
    }
    // Byte for byte: a byte-order mark at the start is part of the note (a save writes it back), while
    // the default decoding would drop it and the next load would lose the character.
    QStringDecoder decode(QStringConverter::System,
                          QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decode(normaliseLineBreaks(bytes));
}

void writeNoteFile(const QString &path, const QString &text) {
    QSaveFile file(path);
    // A folder that refuses the temporary file may still hold a writable note file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, createFailureCause(path, file)));
    const QByteArray bytes = encodeNote(text);
    // WORKAROUND: QSaveFile::commit() renames the temporary file over the old one even when writing out
    // its last buffered bytes fails (a full disk), leaving a cut note; flushing first catches that, and
    // the uncommitted temporary file is then discarded.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Error(QStringLiteral("Stream write error"));
}
