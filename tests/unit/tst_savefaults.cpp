// Every file the program writes, with each of the calls of its save failing in turn (the fault
// injector, preloaded): the creation of the new file, each write, each sync, the link and the rename.
// Whatever call fails, the file holds its old bytes or its new ones, never anything else; no temporary
// file is left beside it; a save the user asked for says it failed, and the next one writes; an
// autosave that failed says nothing, and the next change writes.
#include "FaultShim.h"
#include "FileSystemFixtures.h"
#include "ModalAnswer.h"
#include "NoteProgram.h"

#include "note/NoteSaver.h"
#include "persistence/NoteFile.h"
#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <functional>

namespace {

constexpr unsigned SaveCalls =
    faultshim_Create | faultshim_Write | faultshim_Sync | faultshim_Link | faultshim_Rename;
constexpr int Errors[] = {ENOSPC, EIO};

QStringList entries(const QString &folder) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QByteArray noteBytes(const Program &p) {
    return encodeNote(p.note(), NoteEncoding());
}

void typeAtEnd(Program &p, const QString &text) {
    p.noteEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(p.noteEdit(), text);
}

// The program, shown, with the note read from "old note" and short autosave timers.
void startWithNote(Program &p) {
    writeFile(p.settingsPath(), "[settings]\r\nminimize=0\r\n");
    writeFile(p.dataPath(), "old note");
    p.start();
    p.child<QTimer>("autosavePauseTimer")->setInterval(20);
    p.child<QTimer>("autosaveLongestTimer")->setInterval(200);
}

} // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void explicitSave();
    void autosave();
    void optionsOk();
    void autostartEntry();
    void saveAs();
    void failedWriteInPlaceKeepsTheFile_data();
    void failedWriteInPlaceKeepsTheFile();

private:
    // Runs `save` once to count the calls it makes inside `folder`, then once for each of them failing
    // with each error: check(k, error, failed) judges what that left. prepare() sets each run up, with
    // no call failing. Returns the count.
    long forEveryCall(const QString &folder, const std::function<void()> &prepare,
                      const std::function<void()> &save,
                      const std::function<void(long k, int error, bool failed)> &check);

    FaultShim m_shim;
};

void SaveFaultsTest::initTestCase() {
    m_shim = FaultShim::get();
    if (!m_shim.loaded())
        QSKIP("needs the fault injector preloaded (LD_PRELOAD)");
}

void SaveFaultsTest::cleanup() {
    m_shim.disarm();
}

long SaveFaultsTest::forEveryCall(const QString &folder, const std::function<void()> &prepare,
                                  const std::function<void()> &save,
                                  const std::function<void(long k, int error, bool failed)> &check) {
    const QByteArray where = QFile::encodeName(folder);
    prepare();
    m_shim.arm(where.constData(), SaveCalls, 0, 0);
    save();
    m_shim.disarm();
    const long calls = m_shim.calls();
    if (QTest::currentTestFailed())
        return calls;
    qInfo("%ld calls to fail in turn", calls);
    check(0, 0, false);
    for (long k = 1; k <= calls; ++k) {
        for (const int error : Errors) {
            prepare();
            if (QTest::currentTestFailed())
                return calls;
            m_shim.arm(where.constData(), SaveCalls, k, error);
            save();
            m_shim.disarm();
            const bool failed = m_shim.failures() == 1;
            if (!failed)
                qWarning("call %ld of %ld was never made", k, calls);
            check(k, error, failed);
            if (QTest::currentTestFailed()) {
                qWarning("with call %ld of %ld failing with %s", k, calls,
                         qPrintable(qt_error_string(error)));
                return calls;
            }
        }
    }
    return calls;
}

void SaveFaultsTest::explicitSave() {
    Program p;
    startWithNote(p);
    const QStringList files = entries(p.folder);
    QByteArray old = readAll(p.dataPath());
    int typed = 0;
    const long calls = forEveryCall(
        p.folder, [] {},
        [&] {
            typeAtEnd(p, QString::number(++typed));
            QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
        },
        [&](long, int, bool) {
            const QByteArray now = readAll(p.dataPath());
            const QByteArray wanted = noteBytes(p);
            QVERIFY2(now == old || now == wanted, now.constData());
            QCOMPARE(entries(p.folder), files);
            if (now == wanted) {
                QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QStringLiteral(" / "))));
            } else {
                // Said once, and the next Esc writes.
                QCOMPARE(p.errors.size(), 1);
                p.errors.clear();
                p.noteWindow->showNote();
                QTest::keyClick(p.noteEdit(), Qt::Key_Escape);
                QVERIFY(p.errors.isEmpty());
                QCOMPARE(readAll(p.dataPath()), wanted);
            }
            old = wanted;
            p.noteWindow->showNote();
        });
    QVERIFY2(calls >= 4, qPrintable(QString::number(calls))); // create, write, sync, rename at least
}

void SaveFaultsTest::autosave() {
    Program p;
    startWithNote(p);
    const QStringList files = entries(p.folder);
    auto *saver = p.child<NoteSaver>("noteSaver");
    QSignalSpy autosaved(saver, &NoteSaver::autosaved);
    QByteArray old = readAll(p.dataPath());
    int typed = 0;
    forEveryCall(
        p.folder, [] {},
        [&] {
            autosaved.clear();
            typeAtEnd(p, QString::number(++typed));
            QTRY_COMPARE(autosaved.size(), 1);
        },
        [&](long, int, bool) {
            const QByteArray now = readAll(p.dataPath());
            const QByteArray wanted = noteBytes(p);
            QVERIFY2(now == old || now == wanted, now.constData());
            QCOMPARE(entries(p.folder), files);
            QVERIFY(p.errors.isEmpty());
            QCOMPARE(autosaved.at(0).at(1).toBool(), now == wanted);
            if (now != wanted) {
                // The next change writes.
                autosaved.clear();
                typeAtEnd(p, QStringLiteral("."));
                QTRY_COMPARE(autosaved.size(), 1);
                QVERIFY(autosaved.at(0).at(1).toBool());
                QCOMPARE(readAll(p.dataPath()), noteBytes(p));
            }
            old = readAll(p.dataPath());
        });
}

// The options' OK saves the note, then writes the settings, then starts the new instance.
void SaveFaultsTest::optionsOk() {
    std::unique_ptr<Program> p;
    QStringList files;
    int run = 0;
    const auto ok = [&] {
        p->blotwick.setProgramStarter([](const QString &) { return true; });
        p->options->applyAndRestart();
    };
    const QByteArray oldSettings = "[settings]\r\nminimize=0\r\nsize=9\r\n";
    // A folder of its own for all the runs, so the fault injector watches one folder.
    QTemporaryDir folder;
    const QString settingsPath = folder.filePath(QStringLiteral("settings.bwk"));
    const QString dataPath = folder.filePath(QStringLiteral("data.bwk"));
    forEveryCall(
        folder.path(),
        [&] {
            p.reset();
            p = std::make_unique<Program>(folder.path() + u'/');
            writeFile(settingsPath, oldSettings);
            writeFile(dataPath, "old note");
            p->start();
            files = entries(folder.path());
            typeAtEnd(*p, QString::number(++run));
        },
        ok,
        [&](long, int, bool) {
            const QByteArray settings = readAll(settingsPath);
            const QByteArray note = readAll(dataPath);
            const bool settingsNew = settings != oldSettings;
            const bool noteNew = note == noteBytes(*p);
            QVERIFY2(noteNew || note == "old note", note.constData());
            // The new settings are the eleven keys, whole.
            if (settingsNew)
                QVERIFY2(settings.startsWith("[settings]\r\n") && settings.contains("hot2=") &&
                             settings.endsWith("\r\n"),
                         settings.constData());
            QCOMPARE(entries(folder.path()), files);
            if (settingsNew && noteNew) {
                QVERIFY2(p->errors.isEmpty(), qPrintable(p->errors.join(QStringLiteral(" / "))));
                QVERIFY(p->terminated);
                return;
            }
            // The settings are never written before the note is, and the program keeps running.
            QVERIFY(noteNew || !settingsNew);
            QCOMPARE(p->errors.size(), 1);
            QVERIFY(!p->terminated);
            p->errors.clear();
            ok();
            QVERIFY(p->errors.isEmpty());
            QVERIFY(p->terminated);
            QCOMPARE(readAll(dataPath), noteBytes(*p));
            QVERIFY(readAll(settingsPath) != oldSettings);
        });
    p.reset();
}

void SaveFaultsTest::autostartEntry() {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString autostart = config.filePath(QStringLiteral("autostart"));
    const QString entry = autostart + QStringLiteral("/Blotwick.desktop");
    QVERIFY(QDir().mkpath(autostart));
    const QByteArray old = "[Desktop Entry]\nType=Application\nName=an older entry\n";
    QVERIFY(fixtures::writeBytes(entry, old));
    QByteArray wanted;
    {
        Program p;
        startWithNote(p);
        forEveryCall(
            autostart, [&] { QVERIFY(fixtures::writeBytes(entry, old)); },
            [&] { p.options->enableStartUp(); },
            [&](long k, int, bool) {
                const QByteArray now = readAll(entry);
                if (k == 0)
                    wanted = now;
                QVERIFY(wanted != old);
                QVERIFY2(now == old || now == wanted, now.constData());
                QCOMPARE(entries(autostart), QStringList{QStringLiteral("Blotwick.desktop")});
                if (now == wanted) {
                    QVERIFY(p.errors.isEmpty());
                    return;
                }
                QCOMPARE(p.errors, QStringList{QStringLiteral("Unable to write to %1").arg(entry)});
                p.errors.clear();
                p.options->enableStartUp();
                QVERIFY(p.errors.isEmpty());
                QCOMPARE(readAll(entry), wanted);
            });
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

void SaveFaultsTest::saveAs() {
    Program p;
    startWithNote(p);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("copy.txt"));
    const QByteArray old = "an older copy";
    const auto saveAs = [&] {
        whenOpen<QFileDialog>(QStringLiteral("saveAsDialog"), [&](QFileDialog *dialog) {
            typeFileName(dialog, target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        p.noteWindow->saveNoteAs();
    };
    const QByteArray note = readAll(p.dataPath());
    forEveryCall(
        elsewhere.path(), [&] { QVERIFY(fixtures::writeBytes(target, old)); }, saveAs,
        [&](long, int, bool) {
            const QByteArray now = readAll(target);
            QVERIFY2(now == old || now == noteBytes(p), now.constData());
            QCOMPARE(entries(elsewhere.path()), QStringList{QStringLiteral("copy.txt")});
            if (now != old) {
                QVERIFY(p.errors.isEmpty());
            } else {
                QCOMPARE(p.errors.size(), 1);
                p.errors.clear();
                saveAs();
                QVERIFY(p.errors.isEmpty());
                QCOMPARE(readAll(target), noteBytes(p));
            }
            // The note file is not touched by a copy.
            QCOMPARE(readAll(p.dataPath()), note);
        });
}

void SaveFaultsTest::failedWriteInPlaceKeepsTheFile_data() {
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("longer") << QByteArray("the new note, longer than the old one\r\nby a line");
    QTest::newRow("shorter") << QByteArray("short");
    QTest::newRow("empty") << QByteArray();
}

// Where the folder takes no new file (the temporary file is refused), the explicit save writes the file
// in place. Whichever of its calls fails, and also when it is given up half-way, the file holds its old
// bytes or its new ones, whole: never less than the old note.
void SaveFaultsTest::failedWriteInPlaceKeepsTheFile() {
    QFETCH(QByteArray, next);
    const QByteArray old = "the old note, whole\r\nwith its second line";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bwk"));
    const QByteArray where = QFile::encodeName(dir.path());
    const qsizetype half = next.size() / 2;
    // Returns whether the write says it worked; `giveUp` abandons it after its first piece.
    const auto write = [&](long failAt, int error, bool giveUp) {
        if (!fixtures::writeBytes(path, old))
            return false;
        m_shim.arm(where.constData(), SaveCalls, 1, EACCES); // the folder refuses the temporary file
        if (failAt > 0)
            m_shim.alsoFail(failAt, error);
        WholeFile file(path, WholeFile::Mode::ReplaceOrInPlace);
        const bool ok = file.open() && file.write(next.first(half)) && !giveUp &&
                        file.write(next.sliced(half)) && file.commit();
        return ok;
    };

    QVERIFY(write(0, 0, false));
    m_shim.disarm();
    QCOMPARE(readAll(path), next);
    const long calls = m_shim.calls();
    QVERIFY2(calls >= 4, qPrintable(QString::number(calls))); // the refused file, the open, a write, the sync
    for (long k = 2; k <= calls; ++k) {
        for (const int error : Errors) {
            const bool ok = write(k, error, false);
            m_shim.disarm();
            QCOMPARE(m_shim.failures(), 2);
            QVERIFY2(!ok, qPrintable(QStringLiteral("call %1 of %2").arg(k).arg(calls)));
            QCOMPARE(readAll(path), old);
            QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("data.bwk")});
        }
    }
    QVERIFY(!write(0, 0, true));
    m_shim.disarm();
    QCOMPARE(readAll(path), old);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("data.bwk")});
}

QTEST_MAIN(SaveFaultsTest)
#include "tst_savefaults.moc"
