#include "platform/desktop/Application.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <stdexcept>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void errorTextEndsWithFullStop_data();
    void errorTextEndsWithFullStop();
    void guardEndsHandlerAtFailingStep();
    void minimiseAndRestoreAreStates();
    void terminationSignalArrivesOnTheEventLoop();
    void quitEventIsATerminationRequest();
    void terminateBeforeTheLoopEndsTheProgram();
};

void ApplicationTest::errorTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Stream write error"
                            << "Stream write error.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation (33)") << "Oops!"
                                      << "Oops!";
    QTest::newRow("closing quote (34)") << "Cannot open \"x\""
                                        << "Cannot open \"x\"";
    QTest::newRow("slash (47)") << "Unable to write to /tmp/"
                                << "Unable to write to /tmp/.";
    QTest::newRow("digit") << "Socket Error # 10061"
                           << "Socket Error # 10061.";
    QTest::newRow("empty") << ""
                           << "";
}

void ApplicationTest::errorTextEndsWithFullStop() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Application::errorText(text), shown);
}

void ApplicationTest::guardEndsHandlerAtFailingStep() {
    Application application;
    QStringList errors;
    application.setErrorSink([&](const QString &text) { errors << text; });
    int steps = 0;
    application.guard([&] {
        ++steps;
        throw Error(QStringLiteral("first"));
        ++steps;
    });
    application.guard([&] { throw std::runtime_error("second"); });
    application.guard([&] { ++steps; });
    QCOMPARE(steps, 2);
    QCOMPARE(errors, QStringList({"first", "second"}));
}

void ApplicationTest::minimiseAndRestoreAreStates() {
    Application application;
    QWidget window;
    application.setMainWindow(&window);
    window.show();
    QSignalSpy changed(&application, &Application::minimisedChanged);

    application.restore(); // not minimised: nothing
    QCOMPARE(changed.size(), 0);
    application.minimise();
    QVERIFY(application.isMinimised());
    application.minimise(); // already minimised: nothing
    QCOMPARE(changed.size(), 1);
    application.restore();
    QVERIFY(!application.isMinimised());
    QVERIFY(window.isVisible() && !window.isMinimized());
    QCOMPARE(changed.size(), 2);

    // Minimising the window any other way counts the same.
    window.showMinimized();
    QTRY_VERIFY(application.isMinimised());
}

void ApplicationTest::terminationSignalArrivesOnTheEventLoop() {
    Application application;
    application.watchTerminationSignals();
    QSignalSpy requested(&application, &Application::terminationRequested);
    ::raise(SIGTERM);
    QTRY_COMPARE(requested.size(), 1);
}

// The session manager's "die" comes as Qt's quit event. It asks for the end like a signal; Qt's own
// answer (close the visible windows, leave the loop) would skip the save.
void ApplicationTest::quitEventIsATerminationRequest() {
    Application application;
    application.watchTerminationSignals();
    QSignalSpy requested(&application, &Application::terminationRequested);
    QTimer::singleShot(0, qApp, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        // Reached only when the quit event left the loop running.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(application.exec(), 7);
    QCOMPARE(requested.size(), 1);

    // Once the program is ending, a quit event asks nothing more.
    application.terminate();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCOMPARE(requested.size(), 1);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); // clears the end for the next test
    QCoreApplication::exec();
}

// QCoreApplication::exit() before the loop runs does nothing; terminate() ends the program still.
void ApplicationTest::terminateBeforeTheLoopEndsTheProgram() {
    Application application;
    QSignalSpy terminating(&application, &Application::terminating);
    application.terminate();
    application.terminate();
    QCOMPARE(terminating.size(), 1);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(3); }); // only if the loop ran
    QCOMPARE(application.exec(), 0);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
