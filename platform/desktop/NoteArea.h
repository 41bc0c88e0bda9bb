#pragma once

#include "platform/core/Color.h"
#include "platform/core/FontSpec.h"
#include "platform/desktop/NoteText.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <utility>

class QContextMenuEvent;
class QMenu;
class QTimer;

// The note window's note area: the only home of the note while the program runs, and of the note's
// look (font, character set, colours).
class NoteArea : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NoteArea(QWidget *parent = nullptr);
    ~NoteArea() override;

    // The whole text with '\n' line breaks, exactly as typed (no character is replaced).
    QString text() const { return m_text.toString(); }
    // The same text as a copy kept current with every change: taking it costs nothing, whatever the
    // note's length, and it can be handed to another thread as it is.
    NoteText textCopy() const { return m_text; }
    // Replaces the whole text.
    void setText(const QString &text);
    // Counts the changes of the text (not of its look); grows by one or more with each.
    quint64 revision() const { return m_revision; }

    // Face, size, character set and colour, in this order; the style stays as it is.
    void setFontSpec(const FontSpec &font);
    // The character set of the font last set.
    quint8 charset() const { return m_charset; }

    void setBackground(TColor colour);
    // The background colour last set, as its TColor (system colours keep their negative value).
    TColor background() const { return m_background; }

    // Lets the caret stop blinking after `idleMs` without input, so a note left on screen does not wake
    // the program twice a second for nothing; a key, a click or the focus coming back starts the
    // blinking again, and so does the focus leaving the area (for the other windows' fields).
    void restCaretWhenIdle(int idleMs);

    // Adds commands to the context menu (right click, the Menu key, Shift+F10), after its editing items
    // and a separator, each time it opens; the menu owns what is added and goes when it closes.
    using MenuCommands = std::function<void(QMenu *menu)>;
    void setMenuCommands(MenuCommands add) { m_menuCommands = std::move(add); }

signals:
    // The text changed (typing, pasting, deleting, undo, setText); its look changing is no change.
    void textEdited();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Brings the copy of the text up to date with a change of the document: `removed` characters at
    // `position` gave way to `added` ones.
    void followChange(int position, int removed, int added);
    // The document's whole text, read out of it: the slow way, for a change the copy cannot follow.
    QString documentText() const;
    void resync();

    // Input wakes the caret and starts the idle time again; the focus leaving lets it blink as usual.
    void noteInput(QEvent::Type type);
    void blinkCaret();

    NoteText m_text;
    const QString *m_newText = nullptr; // while setText() hands its text to the document
    quint64 m_revision = 0;
    TColor m_background = color::Window;
    quint8 m_charset = FontSpec().charset;
    int m_flashTime = 0;
    QTimer *m_caretIdle = nullptr;
    MenuCommands m_menuCommands;
};
