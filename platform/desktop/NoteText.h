#pragma once

#include <QList>
#include <QString>

// The note area's copy of its text, held as a row of pieces of a few thousand characters. Copying it
// copies no characters, and a change afterwards copies at most a piece or two, so a copy can be handed
// to another thread (to be saved, or counted) while the user goes on typing into a large note.
class NoteText {
public:
    NoteText() = default;
    NoteText(const QString &text); // NOLINT: a text is a note text

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // The whole text in one string: a pass over all of it.
    QString toString() const;
    // `n` characters from `position` (both within the text).
    QString mid(qsizetype position, qsizetype n) const;
    // Replaces `n` characters at `position` (both within the text) by `after`.
    void replace(qsizetype position, qsizetype n, const QString &after);

    qsizetype pieceCount() const { return m_pieces.size(); }

private:
    // Finds the piece holding `position` (at its end counts too): its index and the offset in it.
    std::pair<qsizetype, qsizetype> locate(qsizetype position) const;

    QList<QString> m_pieces; // none empty
    qsizetype m_size = 0;
};
