#pragma once

// The program's window set in a folder of its own, for the tests of the note window, with the error
// message and the hotkey backend replaced by recorders.

#include "about/AboutDialog.h"
#include "app/BlotwickApp.h"
#include "note/ClearNoteDialog.h"
#include "note/NoteWindow.h"
#include "options/OptionsDialog.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/NoteArea.h"
#include "platform/desktop/TrayIcon.h"

#include "FakeHotKeyBackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

inline QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The window set as the program makes it, in a folder of its own.
struct Program {
    QTemporaryDir dir;
    QString folder;
    BlotwickApp blotwick;
    Application &application = blotwick.application();
    QStringList errors;
    bool terminated = false;
    std::shared_ptr<FakeHotKeyBackend> hotKeys = std::make_shared<FakeHotKeyBackend>();
    NoteWindow *noteWindow = nullptr;
    OptionsDialog *options = nullptr;
    AboutDialog *about = nullptr;
    ClearNoteDialog *clearNoteDialog = nullptr;
    // The new instances the options' OK started.
    int started = 0;

    // inFolder: the program folder, ending in a separator; a temporary folder of its own by default.
    explicit Program(const QString &inFolder = {})
        : folder(inFolder.isEmpty() ? dir.path() + u'/' : inFolder)
        , blotwick(folder) {
        blotwick.setProgramStarter([this](const QString &) {
            ++started;
            return true;
        });
        application.setErrorSink([this](const QString &text) { errors << text; });
        QObject::connect(&application, &Application::terminating, [this] { terminated = true; });
    }
    ~Program() {
        // terminate() ended the run loop, which makes every later exec() return at once; running the
        // application's loop briefly clears that for the next test. (quit() would first ask the windows
        // to close, and the note window may refuse.)
        if (terminated) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    // Creates the windows; files put in the folder before this are what the program finds at start.
    void create() {
        blotwick.createWindows(hotKeys);
        noteWindow = blotwick.noteWindow();
        options = blotwick.options();
        about = blotwick.about();
        clearNoteDialog = blotwick.clearNoteDialog();
    }

    void start() {
        create();
        noteWindow->show();
        noteWindow->activateWindow();
    }

    NoteArea *noteEdit() const { return noteWindow->noteArea(); }
    QString note() const { return noteEdit()->text(); }
    QString dataPath() const { return folder + QStringLiteral("data.bwk"); }
    QString settingsPath() const { return folder + QStringLiteral("settings.bwk"); }
    template <typename T> T *child(const char *name) const {
        T *found = noteWindow->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }
    QTimer *startUpMinimise() const { return child<QTimer>("startupHideTimer"); }
    QString hint() const { return child<TrayIcon>("trayIcon")->hint(); }
};

inline void clickLabel(QLabel *label) {
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}
