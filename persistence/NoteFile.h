#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The note data file holds the note's text and nothing else, in the locale's 8-bit encoding, lines
// separated by CR LF, no line break added after the last line.
//
// In memory the note is held as the note area holds it: lines separated by '\n'.

// The largest note the note area takes, in bytes of the file: 128 MiB.
inline constexpr qint64 NoteCapacity = qint64(128) * 1024 * 1024;

bool noteFileExists(const QString &path);

// Makes every CR LF, lone CR and lone LF one '\n' (so LF CR counts as two breaks).
QByteArray normaliseLineBreaks(const QByteArray &bytes);

// Reads the file into note text. Throws Error("Cannot open file \"<path>\". <cause>") when the file
// cannot be read, Error("Text exceeds memo capacity") when it is larger than NoteCapacity.
QString readNoteFile(const QString &path);

// Writes the note text ('\n' becomes CR LF) so that a failure leaves the previous file whole.
// Throws Error("Cannot create file \"<path>\". <cause>") when the file cannot be created or opened,
// Error("Stream write error") when writing its bytes fails.
void writeNoteFile(const QString &path, const QString &text);

// The file's bytes for a note text: '\n' as CR LF, locale encoding.
QByteArray encodeNote(const QString &text);

// How many bytes the file would hold for a note text (encodeNote(text).size()), counted without
// encoding it.
qsizetype noteFileSize(const QString &text);
