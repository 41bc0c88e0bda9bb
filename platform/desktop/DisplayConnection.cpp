#include "platform/desktop/DisplayConnection.h"

#include <QSocketNotifier>

#include <poll.h>

#include <utility>

ConnectionWatch::ConnectionWatch(int socket, std::function<bool()> broken, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_broken(std::move(broken))
    , m_notifier(std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read)) {
    // Readable is also how a socket whose peer has gone shows; the data itself is the connection's
    // reader's, never taken here.
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ConnectionWatch::check);
}

ConnectionWatch::~ConnectionWatch() = default;

void ConnectionWatch::check() {
    if (m_lost)
        return;
    pollfd hangUp{m_socket, 0, 0};
    const bool peerGone = ::poll(&hangUp, 1, 0) == 1 && (hangUp.revents & (POLLHUP | POLLERR | POLLNVAL));
    if (!peerGone && !(m_broken && m_broken()))
        return;
    m_lost = true;
    m_notifier->setEnabled(false);
    emit lost();
}
