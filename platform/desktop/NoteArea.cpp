#include "platform/desktop/NoteArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>

namespace {
constexpr char BackgroundProperty[] = "blotwickBackground";
constexpr char CharsetProperty[] = "blotwickCharset";

class CaretRest : public QObject {
public:
    CaretRest(QPlainTextEdit *area, int idleMs)
        : QObject(area)
        , m_flashTime(QGuiApplication::styleHints()->cursorFlashTime()) {
        m_idle.setSingleShot(true);
        m_idle.setInterval(idleMs);
        connect(&m_idle, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
        area->installEventFilter(this);
        area->viewport()->installEventFilter(this);
        if (area->hasFocus())
            m_idle.start();
    }
    ~CaretRest() override { blink(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
        case QEvent::Wheel:
            blink();
            m_idle.start();
            break;
        case QEvent::FocusOut:
            blink();
            m_idle.stop();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void blink() {
        if (QGuiApplication::styleHints()->cursorFlashTime() != m_flashTime)
            QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
    }

    const int m_flashTime;
    QTimer m_idle;
};

} // namespace

namespace notearea {

QString text(const QPlainTextEdit *area) {
    // toPlainText() would turn no-break spaces into plain ones; the raw text keeps every character and
    // marks each line break with a paragraph separator (Shift+Enter inserts a line separator).
    QString raw = area->document()->toRawText();
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

void setText(QPlainTextEdit *area, const QString &text) {
    area->setPlainText(text);
}

void setFont(QPlainTextEdit *area, const FontSpec &font) {
    QFont f = area->font();
    f.setFamily(font.face);
    if (font.size > 0)
        f.setPointSize(qMin(font.size, 500));
    else if (font.size < 0)
        f.setPixelSize(int(qMin(-qint64(font.size), qint64(500)))); // a negative size is a height in pixels
    area->setFont(f);
    area->setProperty(CharsetProperty, int(font.charset));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Text, color::toQColor(font.colour));
    area->setPalette(palette);
}

void setBackground(QPlainTextEdit *area, TColor colour) {
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, color::toQColor(colour));
    area->setPalette(palette);
    area->setProperty(BackgroundProperty, colour);
}

void restCaretWhenIdle(QPlainTextEdit *area, int idleMs) {
    if (QGuiApplication::styleHints()->cursorFlashTime() > 0)
        new CaretRest(area, idleMs);
}

TColor background(const QPlainTextEdit *area) {
    const QVariant stored = area->property(BackgroundProperty);
    return stored.isValid() ? TColor(stored.toInt()) : color::Window;
}

} // namespace notearea
