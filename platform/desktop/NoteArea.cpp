#include "platform/desktop/NoteArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTextDocument>
#include <QTimer>

NoteArea::NoteArea(QWidget *parent)
    : QPlainTextEdit(parent) {}

NoteArea::~NoteArea() {
    blinkCaret();
}

QString NoteArea::text() const {
    // toPlainText() would turn no-break spaces into plain ones; the raw text keeps every character and
    // marks each line break with a paragraph separator (Shift+Enter inserts a line separator).
    QString raw = document()->toRawText();
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

void NoteArea::setText(const QString &text) {
    setPlainText(text);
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
    return QPlainTextEdit::event(event);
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
