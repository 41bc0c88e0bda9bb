#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One note, one program: the per-user claim on a program folder. The instance that holds the claim
// listens on a local socket named after the folder; a later start of the same folder asks it to show its
// note and ends, so two windows never edit one note.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        Taken,      // this process holds the folder now
        HandedOver, // a running instance holds it and has shown its note
        NoAnswer,   // a running instance holds it but did not answer in time; it is left alone
        Failed,     // the claim could not be made (see errorString())
    };

    // folder: the program folder whose note this process means to keep.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the folder for this process. When an instance of the same folder already runs, asks it to
    // show its note, passing the start-up notification id along, and waits for its answer. A socket that
    // nobody listens on any more is stale and is taken over. Concurrent claims are decided under a lock
    // file: exactly one of them takes the folder.
    Claim claim(const QByteArray &startupId = {});

    // Gives the claim up (so that a successor can take it) and takes it back.
    void release();
    // False when another instance took the folder in between.
    bool reclaim();

    bool isClaimed() const;
    QString errorString() const { return m_error; }

    // The socket's path for this user and folder.
    QString serverPath() const { return m_serverPath; }

    // A request is one line: "show", or "show", a blank and the start-up id. What the running instance
    // makes of the bytes a later start has sent so far on one connection: wait for more, show the note
    // (with the start-up id when it is clean, otherwise none), or ignore the connection. Only the first
    // MaxRequest + 1 bytes count: a longer line is no request of ours.
    struct Request {
        enum class Action { Wait, Show, Ignore };
        Action action = Action::Wait;
        QByteArray startupId;
    };
    static Request readRequest(QByteArrayView received);
    static constexpr qsizetype MaxRequest = 1024;

    // How long a second start waits for a busy instance's answer.
    void setAnswerTimeout(std::chrono::milliseconds timeout) { m_answerTimeout = timeout; }

    // The folder, private to this user, that holds the sockets: $XDG_RUNTIME_DIR when it is usable,
    // otherwise "blotwick" in the user's cache folder ($XDG_CACHE_HOME, ~/.cache), made if needed.
    // Empty when neither can be had. Its path may be of any length.
    static QString runtimeFolder(QString *error = nullptr);

signals:
    // A later start asked to see the note. startupId is its start-up notification id or activation
    // token, empty when it had none.
    void showRequested(const QByteArray &startupId);

private:
    enum class Attempt { Taken, HandedOver, NoAnswer, Gone, Held, Failed };
    Attempt attempt(const QByteArray *request);
    Attempt handOver(QLocalSocket &socket, const QByteArray &request);
    bool listen();
    void serve(QLocalSocket *client);

    QString m_serverPath;
    // Where the socket is reached: its path, or where that is too long for a socket's address, the same
    // file through the open folder (m_folderFd).
    QString m_socketAddress;
    int m_folderFd = -1;
    QString m_error;
    std::unique_ptr<QLocalServer> m_server;
    std::chrono::milliseconds m_answerTimeout{60000};
};
