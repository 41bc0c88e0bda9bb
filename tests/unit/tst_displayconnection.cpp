// The watch on the display's connection: the end of its socket is reported once, from the event loop,
// whether the peer hangs up or the connection above the socket breaks while the peer still holds it;
// data on a working connection, left to the connection's own reader, reports nothing.
#include "platform/desktop/DisplayConnection.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends of a local stream socket, as a display connection is.
struct SocketPair {
    int watched = -1;
    int peer = -1;
    SocketPair() {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0) {
            watched = ends[0];
            peer = ends[1];
        }
    }
    ~SocketPair() {
        closePeer();
        if (watched >= 0)
            ::close(watched);
    }
    void closePeer() {
        if (peer >= 0)
            ::close(peer);
        peer = -1;
    }
    bool send(char byte) const { return ::write(peer, &byte, 1) == 1; }
    bool receive() const {
        char byte = 0;
        return ::read(watched, &byte, 1) == 1;
    }
};

} // namespace

class DisplayConnectionTest : public QObject {
    Q_OBJECT
private slots:
    void endsAreReportedOnce_data();
    void endsAreReportedOnce();
    void dataOnAWorkingConnectionIsNoEnd();
};

void DisplayConnectionTest::endsAreReportedOnce_data() {
    QTest::addColumn<bool>("peerHangsUp");
    QTest::newRow("the peer hangs up") << true;
    QTest::newRow("the connection breaks with the peer still there") << false;
}

void DisplayConnectionTest::endsAreReportedOnce() {
    QFETCH(bool, peerHangsUp);
    SocketPair sockets;
    QVERIFY(sockets.watched >= 0);
    std::atomic_bool broken = false;
    ConnectionWatch watch(sockets.watched, [&] { return broken.load(); });
    QSignalSpy lost(&watch, &ConnectionWatch::lost);

    if (peerHangsUp) {
        sockets.closePeer();
    } else {
        // A protocol error makes the connection unusable while its socket still holds unread data.
        broken = true;
        QVERIFY(sockets.send('x'));
    }
    QVERIFY(lost.wait(5000));
    QVERIFY(watch.isLost());
    // The socket stays readable (hung up, or the byte unread): no second report.
    QTest::qWait(200);
    QCOMPARE(lost.count(), 1);
}

void DisplayConnectionTest::dataOnAWorkingConnectionIsNoEnd() {
    SocketPair sockets;
    QVERIFY(sockets.watched >= 0);
    ConnectionWatch watch(sockets.watched, [] { return false; });
    QSignalSpy lost(&watch, &ConnectionWatch::lost);
    for (char byte : {'a', 'b', 'c'}) {
        QVERIFY(sockets.send(byte));
        QTest::qWait(50);
        // The connection's reader takes the data; the watch leaves it.
        QVERIFY(sockets.receive());
    }
    QTest::qWait(100);
    QCOMPARE(lost.count(), 0);
    QVERIFY(!watch.isLost());
    // The same watch still sees the end that follows.
    sockets.closePeer();
    QVERIFY(lost.wait(5000));
}

QTEST_GUILESS_MAIN(DisplayConnectionTest)
#include "tst_displayconnection.moc"
