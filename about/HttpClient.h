#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// The about window's HTTP client: one GET at a time, cookies kept for the run, never through a proxy,
// no authentication, redirects not followed. The exchange runs on the event loop: nothing waits for it.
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

    // Sends the request; its answer comes as received() or failed(). While one is under way, a second
    // call sends nothing and returns false.
    bool get(const QUrl &url);
    bool isBusy() const { return !m_reply.isNull(); }

signals:
    // The first MaxBodySize bytes of the answer's body.
    void received(const QByteArray &body);
    // The client's text when the host cannot be reached, the time-out passes, or the server answers
    // with a status other than 2xx (the text then being the status line, such as "HTTP/1.1 404 Not
    // Found").
    void failed(const QString &error);

private:
    void readBody();
    void finish();

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QByteArray m_body;
    bool m_cut = false;
    bool m_timedOut = false;
    QTimer m_timer;
    std::chrono::milliseconds m_timeout = DefaultTimeout;
};
