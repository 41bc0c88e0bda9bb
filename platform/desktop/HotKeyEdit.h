#pragma once

#include "platform/core/ShortCut.h"

#include <QLineEdit>

// Shows a key combination as text and takes a new one when the user presses it while the editor has
// the focus. A key pressed alone, or with Shift as its only modifier, is taken without modifiers;
// with Ctrl or Alt it is taken as pressed (Shift included). Modifier keys alone finish nothing: while
// they are held the editor shows them ("Ctrl+Alt+"), and letting go shows the combination again.
// Backspace or Delete alone clears the editor. Tab, Enter and Esc alone keep their usual meaning
// (focus, the dialog's default button, closing the dialog); with Ctrl or Alt they are taken.
class HotKeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit HotKeyEdit(QWidget *parent = nullptr);

    TShortCut shortCut() const { return m_shortCut; }
    void setShortCut(TShortCut code);

signals:
    // The combination changed, by the user or by setShortCut.
    void changed(TShortCut code);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showShortCut();

    TShortCut m_shortCut = 0;
};
