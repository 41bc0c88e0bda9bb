#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <QUrl>

#include <chrono>

// The about window's HTTP client: one GET at a time, cookies kept for the run, never through a proxy,
// no authentication, redirects not followed.
//
// get() blocks its caller until the answer is in, the way the check has always frozen the program
// while it asks the server: the exchange itself runs on a thread of the client's own, so the caller's
// thread processes nothing at all meanwhile (no timers, no hotkeys, no tray events, no input), and
// its own time-out keeps a silent server from freezing the program for good.
class HttpClient : public QObject {
    Q_OBJECT

public:
    // No more of an answer is read than this: the version text is a short line.
    static constexpr qsizetype MaxBodySize = 4096;
    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }

    // The first MaxBodySize bytes of the answer's body. Throws Error with the client's text when the
    // host cannot be reached, the time-out passes, or the server answers with a status other than 2xx
    // (the text then being the status line, such as "HTTP/1.1 404 Not Found").
    QByteArray get(const QUrl &url);

private:
    class Exchange;

    QThread m_thread;
    Exchange *m_exchange = nullptr; // lives in m_thread; deleted there when the thread finishes
    std::chrono::milliseconds m_timeout = DefaultTimeout;
};
