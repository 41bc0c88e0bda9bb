#include "HttpClient.h"

#include "platform/core/Error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

struct Answer {
    bool ok = false;
    QByteArray body;
    QString error;
};

Answer failure(QString text) {
    return {false, {}, std::move(text)};
}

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

// Lives in the client's thread, with the network manager (and so the cookies) of the whole run.
class HttpClient::Exchange : public QObject {
public:
    Answer fetch(const QUrl &url, std::chrono::milliseconds timeout) {
        if (!m_manager) {
            m_manager = new QNetworkAccessManager(this);
            m_manager->setProxy(QNetworkProxy::NoProxy);
            m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
            m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        }

        QNetworkRequest request(url);
        request.setRawHeader("Accept", "text/html, */*");
        request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");

        const std::unique_ptr<QNetworkReply> reply(m_manager->get(request));
        reply->setReadBufferSize(MaxBodySize);

        QByteArray body;
        bool cut = false;
        bool timedOut = false;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
            body += reply->read(MaxBodySize - body.size());
            if (body.size() >= MaxBodySize && !cut) {
                // The rest is never read: a server sending without end must not fill the memory.
                cut = true;
                reply->abort();
            }
        });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        timer.start(timeout);
        if (!reply->isFinished())
            loop.exec();

        if (timedOut)
            return failure(timeoutText(url, timeout));
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            return failure(statusLine(*reply));
        if (!cut) {
            if (reply->error() != QNetworkReply::NoError)
                return failure(reply->errorString());
            body += reply->read(MaxBodySize - body.size());
        }
        return {true, body, {}};
    }

private:
    QNetworkAccessManager *m_manager = nullptr;
};

HttpClient::HttpClient(QObject *parent)
    : QObject(parent) {
    m_thread.setObjectName(QStringLiteral("HttpClient"));
}

HttpClient::~HttpClient() {
    m_thread.quit();
    m_thread.wait();
}

QByteArray HttpClient::get(const QUrl &url) {
    // The thread starts with the first request, so a run that never asks the server never has it.
    if (!m_exchange) {
        m_exchange = new Exchange;
        m_exchange->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_exchange, &QObject::deleteLater);
        m_thread.start();
    }

    Answer answer;
    const auto timeout = m_timeout;
    QMetaObject::invokeMethod(
        m_exchange, [&] { answer = m_exchange->fetch(url, timeout); }, Qt::BlockingQueuedConnection);
    if (!answer.ok)
        throw Error(answer.error);
    return answer.body;
}
