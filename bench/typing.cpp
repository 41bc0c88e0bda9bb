// The longest stall of the user-interface thread while a user types steadily into a large note, with
// the hint and the autosave at work: the whole window set, as the program makes it, on whatever
// platform QT_QPA_PLATFORM names.
//
//   typing FOLDER NOTE SECONDS ROUNDS
//       Copies NOTE into FOLDER as data.bwk, starts the window set there, and types into the middle of
//       the note, one key every 100 ms for SECONDS seconds, ROUNDS times (the first a warm-up, not
//       reported). A timer due every millisecond measures the stalls: the longest time between two of
//       its runs, less the millisecond. The autosave's longest wait is 2 s instead of 30 s, so that
//       autosaves fall within the typing (which never pauses long enough for the 2 s rule).
//       Prints "typingstall <ms>", "typingsaves <count>" and "typinghints <count>" per counted round.
#include "about/AboutDialog.h"
#include "note/ClearNoteDialog.h"
#include "note/NoteSaver.h"
#include "note/NoteWindow.h"
#include "options/OptionsDialog.h"
#include "platform/core/Error.h"
#include "platform/desktop/Accessible.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/TrayIcon.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// CPU time of the calling thread.
qint64 threadCpuNs() {
    timespec t = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Round {
    double stallMs = 0; // wall time
    double busyMs = 0;  // the user-interface thread's own work in one stretch
    int saves = 0;
    int hints = 0;
};

Round typeFor(NoteWindow &form, int seconds) {
    auto *area = form.noteArea();
    auto *saver = form.findChild<NoteSaver *>(QStringLiteral("noteSaver"));
    auto *tray = form.findChild<TrayIcon *>(QStringLiteral("trayIcon"));
    if (!saver || !tray)
        throw Error(QStringLiteral("the note window has no saver or no tray icon"));
    Round round;
    const auto saved = QObject::connect(saver, &NoteSaver::autosaved, [&](quint64, bool written) {
        if (written)
            ++round.saves;
    });
    QString lastHint = tray->hint();

    QTextCursor middle = area->textCursor();
    middle.setPosition(area->document()->characterCount() / 2);
    area->setTextCursor(middle);

    QElapsedTimer clock;
    qint64 last = -1;
    qint64 lastCpu = -1;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (last >= 0) {
            round.stallMs = qMax(round.stallMs, double(now - last) / 1e6 - 1.0);
            round.busyMs = qMax(round.busyMs, double(cpu - lastCpu) / 1e6);
        }
        last = now;
        lastCpu = cpu;
        if (tray->hint() != lastHint) {
            lastHint = tray->hint();
            ++round.hints;
        }
    });
    int keys = 0;
    QTimer typist;
    typist.setTimerType(Qt::PreciseTimer);
    typist.setInterval(100);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        const QString text(QChar(u'a' + keys++ % 26));
        const int key = Qt::Key_A + (keys - 1) % 26;
        QCoreApplication::postEvent(area, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(area, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    });
    QTimer end;
    end.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);

    clock.start();
    probe.start();
    typist.start();
    end.start(seconds * 1000);
    loop.exec();
    typist.stop();
    probe.stop();
    QObject::disconnect(saved);
    saver->wait();
    return round;
}

int run(const QString &folder, const QString &note, int seconds, int rounds) {
    provideWindowsFonts();
    Application application;
    application.setTitle(QStringLiteral("Blotwick"));
    QStringList errors;
    application.setErrorSink([&](const QString &text) { errors << text; });

    QDir().mkpath(folder);
    const QString dataPath = folder + QStringLiteral("/data.bwk");
    QFile::remove(dataPath);
    if (!QFile::copy(note, dataPath))
        throw Error(QStringLiteral("cannot copy %1 to %2").arg(note, dataPath));
    QFile settings(folder + QStringLiteral("/settings.bwk"));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        settings.write("[settings]\r\nminimize=0\r\n") < 0)
        throw Error(QStringLiteral("cannot write the settings"));
    settings.close();

    NoteWindow noteWindow(folder + u'/', GlobalHotKey::Backend::system());
    application.setMainWindow(&noteWindow);
    OptionsDialog options(noteWindow.noteArea(), folder + u'/');
    AboutDialog about;
    ClearNoteDialog clearNoteDialog(noteWindow.noteArea());
    noteWindow.setWindows(&options, &about, &clearNoteDialog);
    noteWindow.show();
    noteWindow.activateWindow();
    QCoreApplication::processEvents();
    if (!errors.isEmpty())
        throw Error(errors.join(u'\n'));
    if (auto *longest = noteWindow.findChild<QTimer *>(QStringLiteral("autosaveLongestTimer")))
        longest->setInterval(2000);

    for (int i = 0; i < rounds; ++i) {
        const Round round = typeFor(noteWindow, seconds);
        if (!errors.isEmpty())
            throw Error(errors.join(u'\n'));
        if (round.saves == 0 || round.hints == 0)
            throw Error(QStringLiteral("no autosave or no hint while typing"));
        if (i > 0) {
            std::printf("typingstall %.3f\ntypingbusy %.3f\ntypingsaves %d\ntypinghints %d\n", round.stallMs,
                        round.busyMs, round.saves, round.hints);
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // As the program: on the accessibility bus where there is one.
    accessible::registerAtStart();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: typing FOLDER NOTE SECONDS ROUNDS\n");
        return 2;
    }
    try {
        return run(args.at(1), args.at(2), args.at(3).toInt(), args.at(4).toInt());
    } catch (const Error &e) {
        std::fprintf(stderr, "typing: %s\n", qPrintable(e.message()));
        return 1;
    }
}
