/*
 * Drives the about dialog against an HTTP server on the local machine and checks its layout,
 * texts, closing and update check. Before every test function or data row, init() makes a new
 * Application, server and dialog, and the dialog gets the server's address as its update host. A
 * typical check test sets the server's answer, clicks the link, waits for checkFinished, then
 * compares the status label, the error texts gathered in m_errors and the requests the server
 * recorded. The server works in a thread of its own, so what both threads use is guarded by one
 * mutex.
 */
#include "about/AboutDialog.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/LinkLabel.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The steady clock is the same for all threads and ignores changes of the system time, so a time
// taken in the test can be subtracted from one taken by the server.
qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An HTTP server on 127.0.0.1 with a thread of its own, so that its delays hold up nothing in the test's
// thread.
class TestServer : public QObject {
public:
    struct Request {
        QByteArray raw;         // request line and headers as they came
        qint64 receivedAt = -1; // ms on the monotonic clock
        // Stays -1 until the answer is about to be written, so a value of 0 or more shows that the
        // server did answer.
        qint64 answeredAt = -1;
    };

    // Returns only when the server listens. The blocking call runs the set-up in the server's
    // thread, because a socket object must be created in the thread whose event loop serves it,
    // and port() is valid as soon as the constructor is done.
    TestServer() {
        moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_server = new QTcpServer(this);
                connect(m_server, &QTcpServer::newConnection, this, &TestServer::accept);
                // No port is given, so the system picks a free one; that is why the number is read
                // back afterwards.
                m_server->listen(QHostAddress::LocalHost);
                m_port = m_server->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }

    // The order matters. The QTcpServer is deleted in its own thread while that thread's event
    // loop still runs, since a blocking call after quit() would find no loop to carry it out. Its
    // sockets are its children and go with it. Waiting for the thread to end keeps it from using
    // members that are being destroyed.
    ~TestServer() override {
        QMetaObject::invokeMethod(this, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // Needs no lock: the port is written once, before the constructor returns.
    quint16 port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // The whole answer, status line included; an empty one means the server never answers.
    void setAnswer(const QByteArray &answer, std::chrono::milliseconds delay = 0ms) {
        // Both values change under one lock, so respond() cannot pair a new answer with an old
        // delay. A request already taken keeps the answer and delay it was given.
        QMutexLocker lock(&m_mutex);
        m_answer = answer;
        m_delay = delay;
    }
    // Runs on the server's thread when a request has come in, before it is answered.
    void setOnRequest(std::function<void()> hook) {
        QMutexLocker lock(&m_mutex);
        m_onRequest = std::move(hook);
    }
    // Returns a copy as of now. To see an answeredAt that was set later, call it again.
    QList<Request> requests() const {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    void accept() {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // A request may arrive in several pieces, so each connection collects its bytes in a
            // buffer that lives as long as the slot that fills it.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                // The empty line ends the headers. For "GET / HTTP/1.1\r\nHost: a\r\n\r\n" it is
                // found at 23, and the first 27 bytes, empty line included, are the request.
                // Without it the slot returns and waits for more bytes.
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // One request is answered per connection; whatever else arrives on it is not read.
                disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
                respond(socket, buffer->left(end + 4));
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Records the request and copies the answer and delay under the lock, then answers later from
    // a timer, so the lock is not held during the delay and the test can go on calling requests().
    void respond(QTcpSocket *socket, const QByteArray &request) {
        std::function<void()> hook;
        QByteArray answer;
        std::chrono::milliseconds delay;
        qsizetype index;
        {
            QMutexLocker lock(&m_mutex);
            m_requests.append(Request{request, nowMs()});
            // The index is kept rather than a reference: another request may be appended during
            // the delay and move the list's storage, while entries are not removed, so the index
            // stays right.
            index = m_requests.size() - 1;
            hook = std::exchange(m_onRequest, nullptr);
            answer = m_answer;
            delay = m_delay;
        }
        if (hook)
            hook();
        // The request is already recorded, but the connection is left open without a reply, which
        // is what timesOut() needs.
        if (answer.isEmpty())
            return;
        // The socket is the timer's context: if the client hangs up during the delay and the
        // socket is deleted, the callback is dropped instead of writing to a dead object.
        QTimer::singleShot(delay, socket, [this, socket, answer, index] {
            {
                // The time is set before the bytes go out, so a test that has seen the answer
                // arrive also finds answeredAt filled in.
                QMutexLocker lock(&m_mutex);
                m_requests[index].answeredAt = nowMs();
            }
            socket->write(answer);
            // Closes only after the pending bytes are written, so the answer is not cut short.
            socket->disconnectFromHost();
        });
    }

    QThread m_thread;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    // Guards the members below it. The port needs no guard, and m_server is used in the server's
    // thread only. It is mutable so that the const requests() can lock it.
    mutable QMutex m_mutex;
    QByteArray m_answer;
    std::chrono::milliseconds m_delay = 0ms;
    std::function<void()> m_onRequest;
    QList<Request> m_requests;
};

// Builds a complete response with a matching length: the body "1.0.2" gives "Content-Length: 5".
// Extra headers must each end in "\r\n", because the empty line before the body is added straight
// after them. An empty body still gives a non-empty answer, so the server does reply.
QByteArray answer(const QByteArray &statusLine, const QByteArray &body, const QByteArray &headers = {}) {
    return statusLine + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Header values of a raw request, by lower-case name, in the order they came.
QList<QByteArray> headerValues(const QByteArray &request, const QByteArray &name) {
    // The name must be passed in lower case, as only the names found in the request are lowered. A
    // header sent twice gives two values, so comparing with a list of one also proves that it came
    // once.
    QList<QByteArray> values;
    const QList<QByteArray> lines = request.split('\n');
    // Starts at 1 to skip the request line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            values.append(line.mid(colon + 1).trimmed());
    }
    return values;
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void elements_data();
    void elements();
    void texts_data();
    void texts();
    void windowAndFonts();
    void textsFitTheirLabels();
    void lineAlongTopEdge();

    void closesOnBackgroundClick_data();
    void closesOnBackgroundClick();

    void showsAnswer_data();
    void showsAnswer();
    void sendsRequest();
    void waitingBlocksNothing();
    void versionIsTheProgramsVersion();
    void failures_data();
    void failures();
    void refusedConnection();
    void badUpdateHost_data();
    void badUpdateHost();
    void timesOut();
    void twoChecksInARow();
    void pressDuringCheckStartsNoSecondRequest();
    void checkByKeyboardAndScreenReader();

private:
    // Searches nested children too, so the labels inside the panel are found by name alone. Gives
    // null when there is no such label.
    QLabel *label(const char *name) const { return m_about->findChild<QLabel *>(QLatin1String(name)); }
    // Clicks "Check" and waits until the check is over.
    void check() { clickAndWait(m_about.get()); }
    // Takes the dialog as an argument so that tests with a dialog of their own can use it. The spy
    // is created before the click, so the signal cannot be missed; the 20 seconds are only an
    // upper limit.
    static void clickAndWait(AboutDialog *about) {
        QSignalSpy finished(about, &AboutDialog::checkFinished);
        QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("checkLink")), Qt::LeftButton);
        QVERIFY(finished.wait(20000));
    }

    std::unique_ptr<Application> m_app;
    // Filled by the error sink set in init(), for every dialog a test makes, not just m_about.
    QStringList m_errors;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AboutDialog> m_about;
};

// As the program does at start, so the texts are measured in the faces it draws with.
void AboutDialogTest::initTestCase() {
    provideWindowsFonts();
    // As the program sets it from the project's version.
    QCoreApplication::setApplicationVersion(QStringLiteral(BLOTWICK_VERSION));
}

// The version shown is the program's own, not a text of the window's.
void AboutDialogTest::versionIsTheProgramsVersion() {
    // The real version is put back before the comparison, because a failing QCOMPARE leaves the
    // function and later tests would then see 2.3.4. As the label is read after that, its text
    // must have been set while the dialog was constructed.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
    const AboutDialog other;
    QCoreApplication::setApplicationVersion(QStringLiteral(BLOTWICK_VERSION));
    QCOMPARE(other.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
             QStringLiteral("Version 2.3.4"));
}

void AboutDialogTest::init() {
    m_app = std::make_unique<Application>();
    m_app->setTitle(QStringLiteral("Blotwick"));
    m_errors.clear();
    m_app->setErrorSink([this](const QString &text) { m_errors.append(text); });
    // Must exist before the dialog, which is given the port the system chose for it.
    m_server = std::make_unique<TestServer>();
    m_about = std::make_unique<AboutDialog>(nullptr, m_server->host());
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
}

// Undoes init() in reverse, so the dialog does not outlive the server it asks or the Application
// it was made under.
void AboutDialogTest::cleanup() {
    m_about.reset();
    m_server.reset();
    m_app.reset();
}

// Each row's tag is the object name that elements() looks up. Positions are relative to the
// parent: "checkLink" at (258, 6) in the panel at (16, 136) lies at (274, 142) in the window.
void AboutDialogTest::elements_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    const QString form = QStringLiteral("AboutDialog");
    const QString panel = QStringLiteral("latestVersionPanel");
    QTest::newRow("titleLabel") << "QLabel" << form << QRect(8, 8, 86, 23);
    QTest::newRow("publisherLabel") << "QLabel" << form << QRect(16, 40, 95, 13);
    QTest::newRow("websiteLabel") << "QLabel" << form << QRect(16, 64, 136, 13);
    QTest::newRow("emailLabel") << "QLabel" << form << QRect(16, 80, 144, 13);
    QTest::newRow("licenceLabel") << "QLabel" << form << QRect(16, 112, 258, 13);
    QTest::newRow("latestVersionPanel") << "QFrame" << form << QRect(16, 136, 297, 25);
    QTest::newRow("latestVersionLabel") << "QLabel" << panel << QRect(5, 6, 132, 13);
    QTest::newRow("updateStatusLabel") << "QLabel" << panel << QRect(142, 6, 114, 13);
    QTest::newRow("checkLink") << "LinkLabel" << panel << QRect(258, 6, 29, 13);
    QTest::newRow("separatorLine") << "QFrame" << form << QRect(0, 176, 329, 4);
    QTest::newRow("versionLabel") << "QLabel" << form << QRect(16, 195, 64, 13);
    QTest::newRow("okButton") << "QPushButton" << form << QRect(253, 188, 69, 28);
}

void AboutDialogTest::elements() {
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    auto *widget = m_about->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // Compares the exact class, so a plain QLabel in place of the LinkLabel fails although label()
    // would find it just as well.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
}

void AboutDialogTest::texts_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("titleLabel") << "Blotwick";
    QTest::newRow("publisherLabel") << "Blotwick Software";
    QTest::newRow("websiteLabel") << "Website: www.blotwick.org";
    QTest::newRow("emailLabel") << "E-mail: support@blotwick.org";
    QTest::newRow("licenceLabel") << "Freeware: give it away free of charge, unchanged.";
    QTest::newRow("latestVersionLabel") << "Latest version of Blotwick:";
    // Empty until the first check is started.
    QTest::newRow("updateStatusLabel") << "";
    QTest::newRow("checkLink") << "Check";
    // Must agree with BLOTWICK_VERSION, which initTestCase() sets, so this row changes with the
    // project's version.
    QTest::newRow("versionLabel") << "Version 1.0.1";
}

void AboutDialogTest::texts() {
    QFETCH(QString, text);

    QLabel *l = label(QTest::currentDataTag());
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    // Not one of the window's texts is ever read as markup.
    QCOMPARE(l->textFormat(), Qt::PlainText);
}

void AboutDialogTest::windowAndFonts() {
    QCOMPARE(m_about->windowTitle(), QStringLiteral("Blotwick - About"));
    QCOMPARE(m_about->size(), QSize(329, 224));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(m_about->minimumSize(), QSize(329, 224));
    QCOMPARE(m_about->maximumSize(), QSize(329, 224));
    const Qt::WindowFlags flags = m_about->windowFlags();
    // The window type shares its value with the hint bits, so it is masked out before it is
    // compared.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
    QCOMPARE(m_about->palette().color(QPalette::Window), m_about->palette().color(QPalette::Button));

    QCOMPARE(m_about->font().family(), QStringLiteral("Tahoma"));
    // Sizes are checked in pixels because the element positions are fixed in pixels as well; a
    // size in points would vary with the screen's resolution.
    QCOMPARE(m_about->font().pixelSize(), 11);
    for (const char *name : {"publisherLabel", "websiteLabel", "emailLabel", "licenceLabel",
                             "latestVersionLabel", "updateStatusLabel", "versionLabel"}) {
        QCOMPARE(label(name)->font().pixelSize(), 11);
        QVERIFY(!label(name)->font().bold());
    }
    const QFont title = label("titleLabel")->font();
    QCOMPARE(title.family(), QStringLiteral("Tahoma"));
    QCOMPARE(title.pixelSize(), 19);
    QVERIFY(title.bold());

    QLabel *link = label("checkLink");
    QCOMPARE(link->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(link->font().pixelSize(), 11);
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    auto *panel = m_about->findChild<QFrame *>(QStringLiteral("latestVersionPanel"));
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);

    // "OK" is the one element that takes the focus.
    m_about->activateWindow();
    // The application has a focus widget only while one of its windows is active, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
    QCOMPARE(QApplication::focusWidget(), m_about->findChild<QWidget *>(QStringLiteral("okButton")));
}

// The labels have the sizes their texts took in the original design: a text of ours that needs more
// would be cut off.
void AboutDialogTest::textsFitTheirLabels() {
    // Another face has other text widths, so the measurement would say nothing about the design.
    if (QFontInfo(m_about->font()).family() != QStringLiteral("Tahoma"))
        QSKIP("no Tahoma face on this machine");
    const auto labels = m_about->findChildren<QLabel *>();
    for (QLabel *l : labels) {
        // Left out because it shows whatever the server answers, which has no fixed width.
        if (l->objectName() == QStringLiteral("updateStatusLabel"))
            continue;
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName()));
    }
}

// Draws the window into an image and looks at one column through the middle of the line. With the
// line at y 176 and 4 pixels high, row 176 must be darker than the window's face and rows 178 and
// 179 must have exactly its colour; row 177 is not checked.
void AboutDialogTest::lineAlongTopEdge() {
    auto *bevel = m_about->findChild<QFrame *>(QStringLiteral("separatorLine"));
    const QImage image = m_about->grab().toImage();
    const QColor face = m_about->palette().color(QPalette::Window);
    const int x = bevel->width() / 2;
    QVERIFY(image.pixelColor(x, bevel->y()).lightness() < face.lightness());
    for (int y = bevel->y() + 2; y <= bevel->geometry().bottom(); ++y)
        QCOMPARE(image.pixelColor(x, y), face);
}

void AboutDialogTest::closesOnBackgroundClick_data() {
    QTest::addColumn<QString>("target"); // an element's name, or empty for the window itself
    // Relative to the target element, or to the window when no target is named.
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hides");

    QTest::newRow("background, top right") << "" << QPoint(250, 20) << Qt::LeftButton << true;
    QTest::newRow("background, between lines") << "" << QPoint(200, 100) << Qt::LeftButton << true;
    QTest::newRow("background, right button") << "" << QPoint(250, 20) << Qt::RightButton << false;
    QTest::newRow("OK") << "okButton" << QPoint(30, 14) << Qt::LeftButton << true;
    QTest::newRow("title label") << "titleLabel" << QPoint(10, 10) << Qt::LeftButton << false;
    QTest::newRow("maker label") << "publisherLabel" << QPoint(10, 6) << Qt::LeftButton << false;
    QTest::newRow("version label") << "versionLabel" << QPoint(10, 6) << Qt::LeftButton << false;
    QTest::newRow("result label") << "updateStatusLabel" << QPoint(10, 6) << Qt::LeftButton << false;
    QTest::newRow("panel") << "latestVersionPanel" << QPoint(2, 2) << Qt::LeftButton << false;
    QTest::newRow("line") << "separatorLine" << QPoint(100, 1) << Qt::LeftButton << false;
}

void AboutDialogTest::closesOnBackgroundClick() {
    QFETCH(QString, target);
    QFETCH(QPoint, pos);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hides);

    QWidget *widget = target.isEmpty() ? m_about.get() : m_about->findChild<QWidget *>(target);
    QVERIFY(widget);
    // Makes sure that the point really is bare background, so a moved element cannot turn this
    // into a test of something else.
    if (target.isEmpty())
        QVERIFY(!m_about->childAt(pos));
    QTest::mouseClick(widget, button, Qt::NoModifier, pos);
    QCOMPARE(m_about->isHidden(), hides);
    QVERIFY(m_errors.isEmpty());
}

void AboutDialogTest::showsAnswer_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one line") << QByteArray("1.0.2") << "1.0.2";
    QTest::newRow("line break kept") << QByteArray("1.0.2\r\n") << "1.0.2\r\n";
    QTest::newRow("empty") << QByteArray() << "";
    const QByteArray markup = "<b>2.0</b> <a href=\"http://evil.example/\">get it</a><img src=\"x.png\">";
    QTest::newRow("markup as text") << markup << QString::fromLatin1(markup);
    QTest::newRow("UTF-8") << QByteArray("Версия 1.1") << QStringLiteral("Версия 1.1");
    // 204806 bytes, of which the first 4096 are shown: "1.0.3 " and 4090 times "x".
    const QByteArray big = QByteArray("1.0.3 ") + QByteArray(200 * 1024, 'x');
    QTest::newRow("over 4 KiB cut") << big << QString::fromLatin1(big.left(4096));
    // The limit itself: 4096 bytes are still shown whole.
    QTest::newRow("exactly 4 KiB") << QByteArray(4096, 'v') << QString(4096, u'v');
}

void AboutDialogTest::showsAnswer() {
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);

    m_server->setAnswer(answer("HTTP/1.1 200 OK", body));
    check();
    QCOMPARE(m_errors, QStringList());
    QLabel *result = label("updateStatusLabel");
    QCOMPARE(result->text(), shown);
    QCOMPARE(result->textFormat(), Qt::PlainText);
    QCOMPARE(m_server->requests().size(), 1);
}

void AboutDialogTest::sendsRequest() {
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.2"));
    // Taken before the click, on the clock the server uses for receivedAt. A click at 1000 ms must
    // not reach the server before 1500 ms.
    const qint64 pressedAt = nowMs();
    check();

    const QList<TestServer::Request> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    const QByteArray raw = requests[0].raw;
    QVERIFY2(raw.startsWith("GET /integrated/latest.quillet HTTP/1.1\r\n"), raw.constData());
    QCOMPARE(headerValues(raw, "accept"), QList<QByteArray>{"text/html, */*"});
    QCOMPARE(headerValues(raw, "user-agent"), QList<QByteArray>{"Mozilla/3.0 (compatible; Indy Library)"});
    // The port is part of the value, since it is not the default one for HTTP.
    QCOMPARE(headerValues(raw, "host"), QList<QByteArray>{m_server->host().toLatin1()});
    QVERIFY(headerValues(raw, "authorization").isEmpty());
    QVERIFY(headerValues(raw, "proxy-authorization").isEmpty());
    QVERIFY(headerValues(raw, "content-length").isEmpty());
    // The pause comes before the request.
    QVERIFY(requests[0].receivedAt - pressedAt >= 500);
}

// While the server takes its time, the program goes on: timers fire and input is handled; the answer
// replaces "Please wait..." when it comes.
void AboutDialogTest::waitingBlocksNothing() {
    // The 1500 ms leave ample room for the 10 ms timer below to fire while the answer is still
    // held back.
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.2"), 1500ms);
    QSignalSpy finished(m_about.get(), &AboutDialog::checkFinished);
    QTest::mouseClick(label("checkLink"), Qt::LeftButton);
    // Checked without running the event loop, so the click itself must have set the text.
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("Please wait..."));
    // A request is under way, and the event loop runs meanwhile.
    QTRY_COMPARE(m_server->requests().size(), 1);
    bool ticked = false;
    QTimer::singleShot(10, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    // The event loop does not run between this check and the wait below, so the signal cannot slip
    // past the wait.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("Please wait..."));
    QVERIFY(finished.wait(20000));
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.2"));
    QVERIFY(m_server->requests()[0].answeredAt >= 0);
    QCOMPARE(m_errors, QStringList());
}

void AboutDialogTest::failures_data() {
    QTest::addColumn<QByteArray>("statusLine");

    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("500") << QByteArray("HTTP/1.1 500 Internal Server Error");
    QTest::newRow("403") << QByteArray("HTTP/1.1 403 Forbidden");
    QTest::newRow("401, no credentials to give") << QByteArray("HTTP/1.1 401 Unauthorized");
    QTest::newRow("redirect not followed") << QByteArray("HTTP/1.1 302 Found");
}

void AboutDialogTest::failures() {
    QFETCH(QByteArray, statusLine);

    // Every row gets both headers, but they matter in one row each: Location for 302, the request
    // for credentials for 401.
    m_server->setAnswer(
        answer(statusLine, "<html>oops</html>",
               "Location: http://127.0.0.1:1/x\r\nWWW-Authenticate: Basic realm=\"blotwick\"\r\n"));
    check();
    // The user is shown the status line as the server sent it, and once. Had the redirect been
    // followed, the error would come from the other address and differ from this text.
    QCOMPARE(m_errors, QStringList{QString::fromLatin1(statusLine)});
    // A failed check leaves the waiting text in place; only an answer replaces it.
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("Please wait..."));
    QCOMPARE(m_server->requests().size(), 1);
}

void AboutDialogTest::refusedConnection() {
    quint16 closedPort = 0;
    {
        // Listens just long enough to learn a free port number. At the end of the block the port
        // is closed again, so a connection to it is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    AboutDialog form(nullptr, QStringLiteral("127.0.0.1:%1").arg(closedPort));
    clickAndWait(&form);
    QCOMPARE(m_errors.size(), 1);
    // The rest of the message comes from the network code, so only the telling word is looked for,
    // in either case.
    QVERIFY2(m_errors[0].contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(m_errors[0]));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("updateStatusLabel"))->text(),
             QStringLiteral("Please wait..."));
}

// A wrong server setting is reported; nothing is asked of some other address instead.
void AboutDialogTest::badUpdateHost_data() {
    QTest::addColumn<QString>("host");

    QTest::newRow("path in it") << QStringLiteral("127.0.0.1/other");
    QTest::newRow("blank in it") << QStringLiteral("www.blot wick.org");
    QTest::newRow("port only") << QStringLiteral(":80");
    QTest::newRow("query in it") << QStringLiteral("127.0.0.1?x=1");
}

void AboutDialogTest::badUpdateHost() {
    QFETCH(QString, host);

    AboutDialog form(nullptr, host);
    // The check must report its end for a bad address too, or this wait would fail.
    clickAndWait(&form);
    QCOMPARE(m_errors, QStringList{QStringLiteral("Invalid address of the update server: \"%1\"").arg(host)});
}

void AboutDialogTest::timesOut() {
    m_server->setAnswer({}); // the server takes the request and never answers
    // Short, so the test does not sit through the dialog's normal limit.
    m_about->setCheckTimeout(300ms);
    check();
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors[0].contains(QStringLiteral("timed out")), qPrintable(m_errors[0]));
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("Please wait..."));
    // The request did arrive, so the time ran out waiting for the answer and not while connecting.
    QCOMPARE(m_server->requests().size(), 1);

    // The next check works as before.
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.2"));
    check();
    // Still the one error of the first check: the list is not cleared within a test, so a new
    // error would make it two.
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.2"));
}

void AboutDialogTest::twoChecksInARow() {
    // Only this first answer sets a cookie. The client sends back just "visit=first", without the
    // path attribute.
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.2", "Set-Cookie: visit=first; Path=/\r\n"));
    check();
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.2"));
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.3"));
    check();
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.3"));
    QCOMPARE(m_errors, QStringList());

    const QList<TestServer::Request> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(headerValues(requests[0].raw, "cookie").isEmpty());
    // Cookies are kept for the run.
    QCOMPARE(headerValues(requests[1].raw, "cookie"), QList<QByteArray>{"visit=first"});
}

// Presses on "Check" while a check waits, in the pause or for the server, start no second request.
void AboutDialogTest::pressDuringCheckStartsNoSecondRequest() {
    // The delay keeps the first check open long enough for the third press to fall into the wait
    // for the server.
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.2"), 300ms);
    QSignalSpy finished(m_about.get(), &AboutDialog::checkFinished);
    // A double click, as a user may make on a link.
    QTest::mouseClick(label("checkLink"), Qt::LeftButton);
    // Both presses come before the event loop runs again, so this one falls into the pause before
    // the request is sent.
    QTest::mouseClick(label("checkLink"), Qt::LeftButton);
    QTRY_COMPARE(m_server->requests().size(), 1);
    QTest::mouseClick(label("checkLink"), Qt::LeftButton);
    QVERIFY(finished.wait(20000));
    // Gives a second checkFinished that may still be queued the chance to arrive, so that the
    // count below would show it.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.2"));
    QCOMPARE(m_errors, QStringList());

    // Once it is over, "Check" asks again.
    check();
    // Two requests for two finished checks; the extra presses were dropped and not saved up for
    // later.
    QCOMPARE(m_server->requests().size(), 2);
}

// "Check" is reached by Tab from OK and runs on Enter; to a screen reader it is a link that runs the check.
void AboutDialogTest::checkByKeyboardAndScreenReader() {
    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.2"));
    m_about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_about.get()));
    QPushButton *ok = m_about->findChild<QPushButton *>(QStringLiteral("okButton"));
    // Sets a known starting point, so a single Tab must lead to the link.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label("checkLink"));
    QTest::keyClick(label("checkLink"), Qt::Key_Return);
    // Retries while running the event loop, as the key press returns long before the answer is
    // there.
    QTRY_COMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.2"));
    QVERIFY(m_about->isVisible()); // Enter ran the link, not OK
    QTest::keyClick(label("checkLink"), Qt::Key_Tab);
    // A second Tab leads back to OK: these two are the whole tab order.
    QCOMPARE(QApplication::focusWidget(), ok);

    m_server->setAnswer(answer("HTTP/1.1 200 OK", "1.0.3"));
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label("checkLink"));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Check"));
    QVERIFY(link->actionInterface());
    // Presses the link the way a screen reader does, without mouse or keyboard. The new number
    // 1.0.3 proves that this started a check of its own.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(label("updateStatusLabel")->text(), QStringLiteral("1.0.3"));
    // The result must also be readable for a screen reader, under the label's accessible name.
    QCOMPARE(QAccessible::queryAccessibleInterface(label("updateStatusLabel"))->text(QAccessible::Name),
             QStringLiteral("1.0.3"));
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_errors, QStringList());
}

// Supplies a main() that creates the application object before the tests run. The .moc file is
// included below because a class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(AboutDialogTest)
#include "tst_aboutwindow.moc"
