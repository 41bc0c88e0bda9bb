#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// The end of the display server's connection, seen on the main thread before the platform acts on it.
// Qt's X11 platform ends the process with exit() once it finds the connection broken; the exit handlers
// then run after the statics made later are destroyed. A watch on the connection's socket reports the
// loss from the event loop first, where the program still has all it had.

// One socket, watched for its end: its peer gone (a hang-up or an error on the socket) or the connection
// above it broken as `broken` says. Reports lost() once.
class ConnectionWatch : public QObject {
    Q_OBJECT
public:
    // broken: asked whenever the socket is readable; true once the connection above it is unusable.
    ConnectionWatch(int socket, std::function<bool()> broken, QObject *parent = nullptr);
    ~ConnectionWatch() override;

    bool isLost() const { return m_lost; }

signals:
    void lost();

private:
    void check();

    int m_socket;
    std::function<bool()> m_broken;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_lost = false;
};

// A watch on this process's display connection, owned by parent; nullptr where the platform ends no
// process on its own (a build without X11, a Wayland session).
ConnectionWatch *watchDisplayConnection(QObject *parent);
