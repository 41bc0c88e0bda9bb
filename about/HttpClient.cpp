/*
 * Carries out one HTTP GET at a time on the event loop and reports its outcome by signal. get()
 * starts the request and the timer, readBody() gathers the body as it arrives, and finish() ends
 * the exchange. A time-out and an oversized body both abort the reply, which makes Qt emit
 * finished(), so m_timedOut and m_cut tell finish() why it runs.
 */
#include "HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

// Qt does not hand out the protocol version of the answer; its HTTP/1 client asks in HTTP/1.1.
QString statusLine(const QNetworkReply &reply) {
    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason =
        QString::fromLatin1(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    return QStringLiteral("HTTP/1.1 %1 %2").arg(code).arg(reason).trimmed();
}

QString timeoutText(const QUrl &url, std::chrono::milliseconds timeout) {
    return HttpClient::tr("Read timed out: no answer from %1 within %2 seconds")
        .arg(url.authority(), QString::number(double(timeout.count()) / 1000.0));
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        // Set before abort(), which runs finish() before it returns.
        m_timedOut = true;
        m_reply->abort();
    });
}

HttpClient::~HttpClient() {
    if (m_reply) {
        // Disconnected first, or abort() would call finish() on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool HttpClient::get(const QUrl &url) {
    if (isBusy())
        return false;
    // Made with the first request, so a run that never asks the server never has it.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setProxy(QNetworkProxy::NoProxy);
        m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
        m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");

    m_url = url;
    m_body.clear();
    m_cut = false;
    m_timedOut = false;
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(MaxBodySize);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpClient::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &HttpClient::finish);
    // Data that arrives does not restart the timer: it bounds the whole exchange.
    m_timer.start(m_timeout);
    return true;
}

void HttpClient::readBody() {
    if (m_cut)
        return;
    // Takes only the room left: with 4000 bytes held, at most 96 more.
    m_body += m_reply->read(MaxBodySize - m_body.size());
    if (m_body.size() >= MaxBodySize) {
        // The rest is never read: a server sending without end must not fill the memory.
        m_cut = true;
        m_reply->abort();
    }
}

void HttpClient::finish() {
    m_timer.stop();
    // Deleted later, as this runs inside the reply's own signal.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        m_reply.data(), [](QNetworkReply *r) { r->deleteLater(); });
    // Cleared before any signal goes out, so isBusy() is already false in the slots.
    m_reply.clear();
    if (m_timedOut) {
        emit failed(timeoutText(m_url, m_timeout));
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Checked before error(), so a 404 is reported by its status line; without an HTTP answer the
    // status is invalid.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        emit failed(statusLine(*reply));
        return;
    }
    // After a cut, error() only tells of our own abort, and the bytes held count as the answer.
    if (!m_cut) {
        if (reply->error() != QNetworkReply::NoError) {
            emit failed(reply->errorString());
            return;
        }
        m_body += reply->read(MaxBodySize - m_body.size());
    }
    emit received(m_body);
}
