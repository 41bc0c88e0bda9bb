#pragma once

#include <QObject>
#include <QString>

namespace hotkey {

// Why the hotkeys reach the program only while one of its windows has the focus, as a sentence for
// the user; empty where they work everywhere. A backend may learn it only once the desktop answers.
class Limitation : public QObject {
    Q_OBJECT

public:
    QString text() const { return m_text; }
    void setText(const QString &text) {
        if (text == m_text)
            return;
        m_text = text;
        emit changed(m_text);
    }

signals:
    void changed(const QString &text);

private:
    QString m_text;
};

} // namespace hotkey
