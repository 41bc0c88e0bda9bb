#include "platform/desktop/NoteText.h"

namespace {
// Short enough that copying one costs nothing to notice, long enough that a 10 MB note has only about a
// thousand of them to look through.
constexpr qsizetype Piece = 8 * 1024;

void appendPieces(QList<QString> &pieces, const QString &text) {
    for (qsizetype at = 0; at < text.size(); at += Piece)
        pieces.append(text.mid(at, Piece));
}
} // namespace

NoteText::NoteText(const QString &text)
    : m_size(text.size()) {
    appendPieces(m_pieces, text);
}

QString NoteText::toString() const {
    QString text;
    text.reserve(m_size);
    for (const QString &piece : m_pieces)
        text += piece;
    return text;
}

std::pair<qsizetype, qsizetype> NoteText::locate(qsizetype position) const {
    qsizetype index = 0;
    qsizetype start = 0;
    while (index < m_pieces.size() && start + m_pieces.at(index).size() < position) {
        start += m_pieces.at(index).size();
        ++index;
    }
    return {index, position - start};
}

QString NoteText::mid(qsizetype position, qsizetype n) const {
    QString out;
    out.reserve(n);
    auto [index, offset] = locate(position);
    for (; n > 0 && index < m_pieces.size(); ++index, offset = 0) {
        const qsizetype take = qMin(n, m_pieces.at(index).size() - offset);
        out += QStringView(m_pieces.at(index)).mid(offset, take);
        n -= take;
    }
    return out;
}

void NoteText::replace(qsizetype position, qsizetype n, const QString &after) {
    auto [index, offset] = locate(position);
    if (index == m_pieces.size()) // an empty text
        m_pieces.append(QString());
    m_size += after.size() - n;

    // What goes: the rest of this piece, then whole pieces, then the start of one more.
    const qsizetype here = qMin(n, m_pieces.at(index).size() - offset);
    qsizetype left = n - here;
    qsizetype next = index + 1;
    qsizetype whole = 0;
    while (left > 0 && left >= m_pieces.at(next + whole).size())
        left -= m_pieces.at(next + whole++).size();
    if (left > 0)
        m_pieces[next + whole].remove(0, left);
    m_pieces.remove(next, whole);

    QString &piece = m_pieces[index];
    piece.replace(offset, here, after);
    if (piece.isEmpty()) {
        m_pieces.removeAt(index);
    } else if (piece.size() > 2 * Piece) {
        // A long insertion (a paste, a new text) is cut into pieces again.
        QList<QString> pieces;
        pieces.reserve(m_pieces.size() + piece.size() / Piece);
        pieces.append(m_pieces.mid(0, index));
        appendPieces(pieces, piece);
        pieces.append(m_pieces.mid(index + 1));
        m_pieces = std::move(pieces);
    }
}
