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

    // How a note is written: writeNoteFile(), unless a test watches the order of the writes.
    using Writer = std::function<void(const QString &path, const Note &note, NoteSave mode)>;

    // path: the note file. The file is taken to be absent until noteRead() says otherwise.
    explicit NoteSaver(QString path, QObject *parent = nullptr);
    NoteSaver(QString path, Writer writer, QObject *parent = nullptr);
    // Waits for the work in hand.
    ~NoteSaver() override;

    // The note file was just read: an autosave overwrites it only as it stands now, or as this saver
    // last wrote it.
    void noteRead();

    // Writes the note to `path` now, once a running autosave is done; Error as writeNoteFile throws it.
    void save(const QString &path, const Note &note);
    // Writes the note to the note file on the worker thread, then emits autosaved(). It writes nothing
    // when a newer note was saved meanwhile, when another program changed the file since it was read or
    // written here, or when only writing the file in place would work.
    void autosave(const Note &note);
    // Counts the bytes a save of the note writes, on the worker thread, then emits counted().
    void count(const Note &note);
    // Waits until the autosaves and counts asked for so far are done.
    void wait();

signals:
    // written: the file now holds the note of `revision` (or a newer one).
    void autosaved(quint64 revision, bool written);
    void counted(quint64 revision, qsizetype bytes);

private:
    // What the file looked like when this program last read or wrote it.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);

    void run(std::function<void()> job);
    // Writes under m_writing; the note of a newer revision may already be on disk.
    bool autosaveNow(const Note &note);

    const QString m_path;
    const Writer m_write;
    std::mutex m_writing; // held while the file is written, and guards what follows
    Stamp m_stamp;
    quint64 m_savedRevision = 0; // the newest note written to the note file
    QThreadPool m_worker;
};
