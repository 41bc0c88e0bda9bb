#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The program's own failure: a message meant for the user. Raised by persistence and platform code,
// caught only by Application::guard, which shows it in the standard error message.
class Error : public std::exception {
public:
    explicit Error(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};
