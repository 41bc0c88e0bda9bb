#pragma once

#include "platform/core/CodePage.h"
#include "platform/core/FileStamp.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The note data file holds the note's text and nothing else, lines separated by CR LF, no line break
// added after the last line. Its text is UTF-8; a note carried over from the original program is in its
// Windows code page (see CodePage), and stays so while every character fits.
//
// In memory the note is held as the note area holds it: lines separated by '\n'.
//
// Reading and writing touch no widget: they may run on any thread, with a copy of the text.

// The largest note the note area takes, in bytes of the file: 128 MiB.
inline constexpr qint64 NoteCapacity = qint64(128) * 1024 * 1024;

// How a note is kept in its file: UTF-8, or the Windows code page of a note read from a file in one.
class NoteEncoding {
public:
    // UTF-8.
    NoteEncoding() = default;
    static NoteEncoding legacy(const CodePage &codePage) { return NoteEncoding(codePage); }

    bool isLegacy() const { return m_legacy; }
    // The code page of a legacy note.
    const CodePage &codePage() const { return m_codePage; }

    bool operator==(const NoteEncoding &) const = default;

private:
    explicit NoteEncoding(const CodePage &codePage)
        : m_legacy(true)
        , m_codePage(codePage) {}

    bool m_legacy = false;
    CodePage m_codePage;
};

// The note file as this program last read or wrote it: its stamp, and a digest of its bytes, which tells
// a file that was only touched (its rights changed, a link added, an inode renumbered by a FAT or exFAT
// driver) from one whose bytes another program changed.
struct NoteFileState {
    FileStamp stamp;
    quint64 digest = 0;

    bool operator==(const NoteFileState &) const = default;
};

struct LoadedNote {
    QString text;
    NoteEncoding encoding;
    // The file as it was when it was read, its stamp taken from the descriptor read from.
    NoteFileState stamp;
};

// Which saves may fall back to writing the file in place (see WholeFile).
enum class NoteSave {
    Explicit, // the saves the user asks for: in place where the folder refuses a new file
    Autosave, // only the whole-file replacement; fails where the folder refuses a new file
};

// Who may read a note file that a save creates. A note often holds what its owner would not show to
// other users of the machine. An existing file keeps its rights either way.
enum class NewNoteFile {
    Private, // its owner only
    Shared,  // as the user's umask allows
};

bool noteFileExists(const QString &path);

// Makes every CR LF, lone CR and lone LF one '\n' (so LF CR counts as two breaks).
QByteArray normaliseLineBreaks(const QByteArray &bytes);

// The note text of a file's bytes: line breaks normalised, then read as UTF-8 or, for a file that is
// not UTF-8, in the code page of `charset` (the settings' "charset", see CodePage::forCharset); a stray
// byte in a UTF-8 file in that code page too. What readNoteFile does once it has the bytes.
LoadedNote decodeNote(QByteArray bytes, quint8 charset);

// Reads the file into note text, as decodeNote reads its bytes. Throws
// Error("Cannot open file \"<path>\". <cause>") when the file cannot be read, Error("Text exceeds memo
// capacity") when it is larger than NoteCapacity.
LoadedNote readNoteFile(const QString &path, quint8 charset);

// The encoding a save writes the text in: a legacy note's code page while that code page keeps the
// whole text (CodePage::keeps), otherwise UTF-8. Decided afresh at every save.
NoteEncoding savedEncoding(const QString &text, const NoteEncoding &encoding);

// Writes the note text ('\n' becomes CR LF) in savedEncoding(), so that a failure leaves the previous
// file whole, and returns the state of the file written. Throws Error("Text exceeds memo capacity") and
// writes nothing when the file would be larger than NoteCapacity (no load could take it back), Error(
// "Cannot create file \"<path>\". <cause>") when the file cannot be created or opened, Error("Stream
// write error") when writing its bytes fails.
NoteFileState writeNoteFile(const QString &path, const QString &text, const NoteEncoding &encoding,
                            NoteSave mode = NoteSave::Explicit, NewNoteFile newFile = NewNoteFile::Shared);

// Moves a note file that could not be read out of the way of the next save, beside it and with its
// bytes and rights: to "<path>.unread", or "<path>.unread-2", "-3"... where that name is taken. Returns
// the new path. Throws Error("Cannot create file \"<new path>\". <cause>") when it cannot be moved;
// the file then stays where it is.
QString moveUnreadNoteAside(const QString &path);

// Moves a note file that another program changed since this one read or wrote it out of the way of
// the save that would write over it, as moveUnreadNoteAside does: to "<path>.changed", "-2", "-3"...
QString moveChangedNoteAside(const QString &path);

// Whether the file at `path` is still the one `known` describes: the same stamp, or, where only the
// stamp moved, the same bytes (read again only when the size is the same). Where only the stamp moved,
// `known` takes the new one, so the file is not read again for it. A file that came or went is a change.
bool noteFileUnchanged(const QString &path, NoteFileState &known);

// The bytes writeNoteFile writes for a note text.
QByteArray encodeNote(const QString &text, const NoteEncoding &encoding);

// How many bytes writeNoteFile would write (encodeNote(...).size()), counted without encoding.
qsizetype noteFileSize(const QString &text, const NoteEncoding &encoding);
