#include "platform/desktop/NoteArea.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
// Alt with a key is a command (the tray menu shows Alt+O and Alt+A), never text, as in the edit fields
// of other desktops; Qt would type the key's character. Ctrl+Alt stays text: some systems report AltGr so.
bool isAltCommand(const QKeyEvent &key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key.text().isEmpty() &&
           key.text().front().isPrint();
}

// Each line break in the document is a paragraph separator (Enter) or a line separator (Shift+Enter).
void plainLineBreaks(QString &text) {
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
}

// A text given to the document, as plainLineBreaks() reads it back: the document starts a paragraph at
// CR LF, CR, LF, U+2029 and at its frame marks U+FDD0 and U+FDD1, and keeps U+2028 as a line separator.
QString asReadBack(QString text) {
    if (text.contains(u'\r'))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
            c = u'\n';
    }
    return text;
}
} // namespace

NoteArea::NoteArea(QWidget *parent)
    : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &NoteArea::followChange);
}

NoteArea::~NoteArea() {
    blinkCaret();
}

QString NoteArea::documentText() const {
    // toPlainText() would turn no-break spaces into plain ones; the raw text keeps every character and
    // marks each line break with a paragraph separator (Shift+Enter inserts a line separator).
    QString raw = document()->toRawText();
    plainLineBreaks(raw);
    return raw;
}

void NoteArea::setText(const QString &text) {
    // The copy is made from the text itself: reading a long note back out of the document would cost
    // several times what the document takes to build it.
    m_newText = &text;
    setPlainText(text);
    m_newText = nullptr;
}

void NoteArea::followChange(int position, int removed, int added) {
    // The document ends in a paragraph separator that is not part of the text; a change that replaces
    // everything (setPlainText, clear) counts it on both sides.
    const qsizetype length = document()->characterCount() - 1;
    if (position < 0 || position > m_text.size() || position > length) {
        resync();
        return;
    }
    const qsizetype gone = qMin<qsizetype>(removed, m_text.size() - position);
    const qsizetype come = qMin<qsizetype>(added, length - position);
    QString inserted;
    // While setText() builds the document, a change that spans all of it is the new text (the clearing
    // before it spans nothing).
    if (m_newText && position == 0 && come == length && come > 0)
        inserted = asReadBack(*m_newText);
    if (inserted.size() != come) {
        QTextCursor cursor(document());
        cursor.setPosition(position);
        cursor.setPosition(int(position + come), QTextCursor::KeepAnchor);
        inserted = cursor.selectedText();
        plainLineBreaks(inserted);
    }
    // A change of format alone (a new font) reports its characters as removed and added again.
    if (gone == come && m_text.mid(position, gone) == inserted)
        return;
    m_text.replace(position, gone, inserted);
    if (m_text.size() != length) {
        resync();
        return;
    }
    ++m_revision;
    emit textEdited();
}

// Never seen; but the copy is what gets saved, so it must never drift from what the user sees.
void NoteArea::resync() {
    qWarning("NoteArea: a change of the document could not be followed; its text is read afresh");
    m_text = NoteText(documentText());
    ++m_revision;
    emit textEdited();
}

void NoteArea::setFontSpec(const FontSpec &font) {
    QFont f = this->font();
    f.setFamily(font.face);
    if (font.size > 0)
        f.setPointSize(qMin(font.size, 500));
    else if (font.size < 0)
        f.setPixelSize(int(qMin(-qint64(font.size), qint64(500)))); // a negative size is a height in pixels
    setFont(f);
    m_charset = font.charset;
    QPalette p = palette();
    p.setColor(QPalette::Text, color::toQColor(font.colour));
    setPalette(p);
}

void NoteArea::setBackground(TColor colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color::toQColor(colour));
    setPalette(p);
    m_background = colour;
}

void NoteArea::restCaretWhenIdle(int idleMs) {
    if (m_caretIdle || QGuiApplication::styleHints()->cursorFlashTime() <= 0)
        return;
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    m_caretIdle = new QTimer(this);
    m_caretIdle->setSingleShot(true);
    m_caretIdle->setInterval(idleMs);
    connect(m_caretIdle, &QTimer::timeout, this,
            [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
    if (hasFocus())
        m_caretIdle->start();
}

bool NoteArea::event(QEvent *event) {
    noteInput(event->type());
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isAltCommand(*key)) {
            event->ignore(); // on to the window, as any key the note area does not take
            return true;
        }
        // Shift+F10 opens the context menu as the Menu key does (Qt sees to that one), at the caret.
        if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            const QPoint caret = cursorRect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, caret, viewport()->mapToGlobal(caret));
            contextMenuEvent(&menuEvent);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void NoteArea::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    if (m_menuCommands) {
        menu->addSeparator();
        m_menuCommands(menu);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool NoteArea::viewportEvent(QEvent *event) {
    noteInput(event->type());
    return QPlainTextEdit::viewportEvent(event);
}

void NoteArea::noteInput(QEvent::Type type) {
    if (!m_caretIdle)
        return;
    switch (type) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        blinkCaret();
        m_caretIdle->start();
        break;
    case QEvent::FocusOut:
        blinkCaret();
        m_caretIdle->stop();
        break;
    default:
        break;
    }
}

void NoteArea::blinkCaret() {
    if (m_caretIdle && QGuiApplication::styleHints()->cursorFlashTime() != m_flashTime)
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}
