#include "platform/desktop/HotKeyEdit.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

TShortCut modifierBits(Qt::KeyboardModifiers modifiers) {
    TShortCut bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= shortcut::Shift;
    if (modifiers & Qt::ControlModifier)
        bits |= shortcut::Ctrl;
    if (modifiers & Qt::AltModifier)
        bits |= shortcut::Alt;
    return bits;
}

// The modifier a modifier key itself stands for (X11 reports the state from before the event, other
// systems the state after it; asking the key makes both agree).
TShortCut modifierOfKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return shortcut::Shift;
    case Qt::Key_Control:
        return shortcut::Ctrl;
    case Qt::Key_Alt:
        return shortcut::Alt;
    default:
        return 0;
    }
}

// The modifiers held so far, in the order the combination's text names them.
QString modifierPrefix(TShortCut bits) {
    QString text;
    if (bits & shortcut::Shift)
        text += QStringLiteral("Shift+");
    if (bits & shortcut::Ctrl)
        text += QStringLiteral("Ctrl+");
    if (bits & shortcut::Alt)
        text += QStringLiteral("Alt+");
    return text;
}

} // namespace

HotKeyEdit::HotKeyEdit(QWidget *parent)
    : QLineEdit(parent) {
    // Keys are taken as combinations, never as text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    showShortCut();
}

void HotKeyEdit::setShortCut(TShortCut code) {
    const bool differs = code != m_shortCut;
    m_shortCut = code;
    showShortCut();
    if (differs)
        emit changed(code);
}

void HotKeyEdit::showShortCut() {
    setText(shortcut::toText(m_shortCut));
}

bool HotKeyEdit::event(QEvent *event) {
    // Claim every combination before shortcuts elsewhere in the window (or the line edit's own
    // editing keys) can; the plain keys that keep their usual meaning are let through.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool passThrough = plain && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                                           key->key() == Qt::Key_Enter);
        if (!passThrough) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    TShortCut bits = modifierBits(modifiers);

    if (key == 0 || key == Qt::Key_unknown || isModifierKey(key)) {
        setText(modifierPrefix(bits | modifierOfKey(key)));
        event->accept();
        return;
    }
    // The Windows key has no place in a combination.
    if (modifiers & Qt::MetaModifier) {
        event->accept();
        return;
    }

    const bool plain = !(bits & (shortcut::Ctrl | shortcut::Alt));
    if (plain && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        showShortCut();
        event->ignore(); // to the dialog: Esc closes it, Enter presses its default button
        return;
    }
    event->accept();
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        setShortCut(0);
        return;
    }

    // With Shift held the key may arrive as the symbol it types ("!" for the 1 key); the mapping finds
    // the key it was typed on.
    const int virtualKey = shortcut::virtualKeyFromQtKey(key, modifiers & Qt::KeypadModifier);
    if (virtualKey == 0) {
        showShortCut();
        return;
    }
    if (plain)
        bits = 0;
    setShortCut(shortcut::make(virtualKey, bits));
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent *event) {
    // Letting go of the modifiers without a key leaves the combination as it was.
    const auto held = TShortCut(modifierBits(event->modifiers()) & ~modifierOfKey(event->key()));
    if (isModifierKey(event->key()))
        setText(held ? modifierPrefix(held) : shortcut::toText(m_shortCut));
    event->accept();
}

void HotKeyEdit::focusOutEvent(QFocusEvent *event) {
    showShortCut();
    QLineEdit::focusOutEvent(event);
}

void HotKeyEdit::inputMethodEvent(QInputMethodEvent *event) {
    event->ignore();
}

void HotKeyEdit::contextMenuEvent(QContextMenuEvent *event) {
    event->ignore();
}
