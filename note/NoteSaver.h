#pragma once

#include "persistence/NoteFile.h"
#include "platform/desktop/NoteText.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <mutex>

// Writes the note file, on the user-interface thread when the user asks for a save and on a worker
// thread when the note saves itself; and counts the note's bytes there too. Saves never overlap: a save
// asked for while an autosave runs waits for it.
class NoteSaver : public QObject {
    Q_OBJECT

public:
    // The note as one save or count takes it: its text, and which change of the note area it is.
    struct Note {
        NoteText text;
        NoteEncoding encoding;
        quint64 revision = 0;
    };

    // How a note is written: writeNoteFile(), unless a test watches the order of the writes. Returns
    // the state of the file written.
    using Writer = std::function<NoteFileState(const QString &path, const Note &note, NoteSave mode)>;

    // path: the note file. The file is taken to be absent until noteRead() says otherwise.
    explicit NoteSaver(QString path, QObject *parent = nullptr);
    NoteSaver(QString path, Writer writer, QObject *parent = nullptr);
    // Waits for the work in hand.
    ~NoteSaver() override;

    // The note file was just read, and looked like `stamp` then: a save overwrites it only as it stood
    // then, or as this saver last wrote it.
    void noteRead(const NoteFileState &stamp);
    // The note area shows what it started with (the note read, or the welcome where there was none or
    // it could not be read) at `revision`: a note of that revision holds nothing the user typed. Until
    // then, no note does.
    void noteShown(quint64 revision);

    // Writes the note to `path` now, once a running autosave is done; Error as writeNoteFile throws it.
    // Until the note file has been read or written here, a file found there is one the program could not
    // read: while the note holds nothing typed, nothing is written at all; otherwise the file is first
    // moved aside (moveUnreadNoteAside), and when that fails, nothing is written. A note file that
    // another program changed since it was read or written here is moved aside the same way
    // (moveChangedNoteAside). Each move is told through keptAside(). Returns whether `path` is the note
    // file (by what it names, not how it is spelt).
    bool save(const QString &path, const Note &note);
    // Writes the note to the note file on the worker thread, then emits autosaved(). It writes nothing
    // when a newer note was saved meanwhile, when another program changed the file since it was read or
    // written here, or when only writing the file in place would work.
    void autosave(const Note &note);
    // Counts the bytes a save of the note writes, on the worker thread, then emits counted().
    void count(const Note &note);
    // Waits until the autosaves and counts asked for so far are done.
    void wait();

signals:
    // A note file was moved aside before a save, for the reason the message gives; after the save
    // was tried, whether it then worked or not. On the thread that asked for the save.
    void keptAside(const QString &message);
    // written: the file now holds the note of `revision` (or a newer one).
    void autosaved(quint64 revision, bool written);
    void counted(quint64 revision, qsizetype bytes);

private:
    bool isNoteFile(const QString &path) const;
    // save() under m_writing; `message` gets what keptAside() is to say.
    bool saveNow(const QString &path, const Note &note, QString &message);

    void run(std::function<void()> job);
    // Writes under m_writing; the note of a newer revision may already be on disk.
    bool autosaveNow(const Note &note);

    const QString m_path;
    const Writer m_write;
    std::mutex m_writing; // held while the file is written, and guards what follows
    // What the file looked like when this program last read or wrote it.
    NoteFileState m_stamp;
    // The file at m_path holds a note this program read or wrote; before that, it may hold one it could
    // not read.
    bool m_known = false;
    quint64 m_savedRevision = 0;           // the newest note written to the note file
    quint64 m_shownRevision = ~quint64(0); // the newest note with nothing typed
    QThreadPool m_worker;
};
