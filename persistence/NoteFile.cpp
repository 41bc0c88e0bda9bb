#include "NoteFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileStamp.h"
#include "platform/core/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace {

constexpr qint64 ReadChunk = qint64(1) << 20;
// Notes are encoded a piece at a time, so a large note is never held twice over in memory.
constexpr qsizetype EncodePiece = 32 * 1024;

// Appends `bytes` to `out` with a CR before every LF.
void appendWithCrLf(QByteArray &out, QByteArrayView bytes) {
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    while (p < end) {
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf) {
            out.append(p, end - p);
            break;
        }
        out.append(p, lf - p);
        out.append("\r\n", 2);
        p = lf + 1;
    }
}

// Calls sink(encoded) with the bytes of the note text in `encoding`, piece by piece, line breaks still
// '\n' (appendWithCrLf makes them the file's).
template <typename Sink> void encodeInPieces(const QString &text, const NoteEncoding &encoding, Sink &&sink) {
    // Pieces never split a surrogate pair, so each one encodes on its own.
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray encoded;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = qMin(EncodePiece, text.size() - at);
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
            --length;
        const QStringView part = QStringView(text).mid(at, length);
        encoded.clear();
        if (encoding.isLegacy()) {
            encoding.codePage().encode(part, encoded);
        } else {
            // Into the same buffer for every piece.
            encoded.resize(utf8.requiredSpace(part.size()));
            const char *end = utf8.appendToBuffer(encoded.data(), part);
            encoded.truncate(end - encoded.constData());
        }
        sink(QByteArrayView(encoded));
        at += length;
    }
}

// A 64-bit digest of a file's bytes that is the same however they are cut into pieces: they are taken
// in blocks of a fixed size, each hashed with the digest so far as its starting value. Not for adversaries:
// it tells this program's own file from one another program wrote.
class ByteDigest {
public:
    void add(QByteArrayView bytes) {
        m_size += bytes.size();
        while (!bytes.isEmpty()) {
            if (m_pending.isEmpty() && bytes.size() >= Block) {
                m_value = qHashBits(bytes.data(), Block, m_value);
                bytes = bytes.sliced(Block);
                continue;
            }
            const qsizetype take = qMin(Block - m_pending.size(), bytes.size());
            m_pending.append(bytes.first(take));
            bytes = bytes.sliced(take);
            if (m_pending.size() == Block) {
                m_value = qHashBits(m_pending.constData(), Block, m_value);
                m_pending.clear();
            }
        }
    }
    quint64 result() const {
        const size_t tail = qHashBits(m_pending.constData(), size_t(m_pending.size()), m_value);
        return quint64(qHashMulti(tail, m_size));
    }

private:
    static constexpr qsizetype Block = 64 * 1024;
    QByteArray m_pending;
    size_t m_value = 0x9e3779b97f4a7c15u;
    qint64 m_size = 0;
};

Error openError(const QString &path, const QString &cause) {
    return Error(QCoreApplication::translate("NoteFile", "Cannot open file \"%1\". %2").arg(path, cause));
}

} // namespace

bool noteFileExists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QByteArray normaliseLineBreaks(const QByteArray &bytes) {
    // Runs without a CR are copied whole; only the CRs need a look at what follows.
    QByteArray out;
    out.reserve(bytes.size());
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (p < end) {
        const auto *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
        if (!cr) {
            out.append(p, end - p);
            break;
        }
        out.append(p, cr - p);
        out.append('\n');
        p = cr + 1;
        if (p < end && *p == '\n')
            ++p;
    }
    return out;
}

NoteEncoding savedEncoding(const QString &text, const NoteEncoding &encoding) {
    return encoding.isLegacy() && encoding.codePage().keeps(text) ? encoding : NoteEncoding();
}

QByteArray encodeNote(const QString &text, const NoteEncoding &encoding) {
    QByteArray out;
    out.reserve(text.size());
    encodeInPieces(text, savedEncoding(text, encoding),
                   [&](QByteArrayView encoded) { appendWithCrLf(out, encoded); });
    return out;
}

qsizetype noteFileSize(const QString &text, const NoteEncoding &encoding) {
    // Counted without a copy of a large note: one byte a character in a code page, CR LF for '\n'.
    if (savedEncoding(text, encoding).isLegacy())
        return text.size() + text.count(u'\n');
    qsizetype size = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80)
            size += c == u'\n' ? 2 : 1;
        else if (c < 0x800)
            size += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            size += 4;
            ++i;
        } else
            size += 3; // a lone surrogate is written as U+FFFD, three bytes too
    }
    return size;
}

LoadedNote decodeNote(QByteArray bytes, quint8 charset) {
    const QByteArray normalised = normaliseLineBreaks(bytes);
    bytes = QByteArray(); // a large note is not held three times over
    const CodePage codePage = CodePage::forCharset(charset);
    const TextEncoding encoding = detectEncoding(normalised);
    return {decodeText(normalised, encoding, codePage),
            encoding == TextEncoding::Legacy ? NoteEncoding::legacy(codePage) : NoteEncoding(),
            {}};
}

namespace {

// Reads the file, up to NoteCapacity + 1 bytes; `stamp` gets its stamp from before the read.
QByteArray readNoteBytes(const QString &path, FileStamp *stamp) {
    QString cause;
    const int handle = openRegularFile(path, &cause);
    if (handle < 0)
        throw openError(path, cause);
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw openError(path, file.errorString());
    }
    // Stamped before the read: a file changed while it is read then differs from its stamp, and is
    // left alone by the autosave rather than replaced by the part that was read.
    *stamp = FileStamp::ofHandle(file.handle());
    if (file.size() > NoteCapacity)
        throw Error(QCoreApplication::translate("NoteFile", "Text exceeds memo capacity"));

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
            throw Error(QCoreApplication::translate("NoteFile", "Stream read error"));
        bytes.resize(before + got);
        if (bytes.size() > NoteCapacity)
            throw Error(QCoreApplication::translate("NoteFile", "Text exceeds memo capacity"));
        if (got == 0)
            break;
    }
    return bytes;
}

quint64 digestOf(QByteArrayView bytes) {
    ByteDigest digest;
    digest.add(bytes);
    return digest.result();
}

QString moveNoteAside(const QString &path, const QString &suffix) {
    constexpr int MostAside = 999;
    QString aside = path + suffix;
    for (int n = 2;; ++n) {
        const int error = renameWithoutReplacing(path, aside);
        if (error == 0)
            return aside;
        if (error != EEXIST || n > MostAside)
            throw Error(QCoreApplication::translate("NoteFile", "Cannot create file \"%1\". %2")
                            .arg(aside, qt_error_string(error)));
        aside = path + suffix + QStringLiteral("-%1").arg(n);
    }
}

} // namespace

LoadedNote readNoteFile(const QString &path, quint8 charset) {
    FileStamp stamp;
    QByteArray bytes = readNoteBytes(path, &stamp);
    const quint64 digest = digestOf(bytes);
    LoadedNote note = decodeNote(std::move(bytes), charset);
    note.stamp = {stamp, digest};
    return note;
}

bool noteFileUnchanged(const QString &path, NoteFileState &known) {
    const FileStamp now = FileStamp::ofPath(path);
    if (now == known.stamp)
        return true;
    if (!now.exists || !known.stamp.exists || now.size != known.stamp.size)
        return false;
    FileStamp read;
    try {
        if (digestOf(readNoteBytes(path, &read)) != known.digest)
            return false;
    } catch (const Error &) {
        return false;
    }
    known.stamp = read;
    return true;
}

NoteFileState writeNoteFile(const QString &path, const QString &text, const NoteEncoding &encoding,
                            NoteSave mode, NewNoteFile newFile) {
    // What the next start could not read is never written: the note on disk stays the one it can.
    if (noteFileSize(text, encoding) > NoteCapacity)
        throw Error(QCoreApplication::translate("NoteFile", "Text exceeds memo capacity"));
    // A folder that refuses the temporary file may still hold a note file that the user can save.
    WholeFile file(path,
                   mode == NoteSave::Explicit ? WholeFile::Mode::ReplaceOrInPlace : WholeFile::Mode::Replace);
    if (newFile == NewNoteFile::Private)
        file.setNewFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.open())
        throw Error(
            QCoreApplication::translate("NoteFile", "Cannot create file \"%1\". %2").arg(path, file.cause()));
    bool written = true;
    QByteArray piece;
    ByteDigest digest;
    encodeInPieces(text, savedEncoding(text, encoding), [&](QByteArrayView encoded) {
        piece.clear();
        appendWithCrLf(piece, encoded);
        digest.add(piece);
        written = written && file.write(piece);
    });
    if (!written || !file.commit())
        throw Error(QCoreApplication::translate("NoteFile", "Stream write error"));
    return {file.written(), digest.result()};
}

QString moveUnreadNoteAside(const QString &path) {
    return moveNoteAside(path, QStringLiteral(".unread"));
}

QString moveChangedNoteAside(const QString &path) {
    return moveNoteAside(path, QStringLiteral(".changed"));
}
