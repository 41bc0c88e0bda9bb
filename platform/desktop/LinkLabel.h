#pragma once

#include <QLabel>

// A label that acts as a link: hand cursor, and a click signal on the left button's release over it.
// It is a control for the keyboard too: Tab reaches it (a click never gives it the focus, so a mouse
// user sees no change), a focus frame shows where the focus is, and Enter or Space runs it. To a
// screen reader it is a link, named by its caption and described by its hint, with one action that runs
// it (see accessible::install()).
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Runs the link as a click does (a screen reader's action).
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
