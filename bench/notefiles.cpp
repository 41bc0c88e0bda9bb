// Saving and loading large notes the way the note window does, against plain file I/O of the same
// bytes.
//
//   notefiles make PATH BYTES
//       Writes a note file of exactly BYTES bytes: lines of plain words separated by CR LF.
//   notefiles run FOLDER ROUNDS BYTES...
//       For each size, ROUNDS rounds (the first one a warm-up, not reported) of, in turn: `save note`
//       (the note area's text written with writeNoteFile), a plain write of the file's bytes, `load note`
//       (readNoteFile into the note area, until the area has laid out and painted), a plain read.
//       Prints "<measure> <milliseconds>" per counted run.
#include "persistence/NoteFile.h"
#include "platform/core/Error.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/NoteArea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

QByteArray noteBytes(qint64 size) {
    static const char *const words[] = {"remember", "to",   "call", "the",     "garage", "about", "tyres",
                                        "meeting",  "at",   "ten",  "milk",    "bread",  "and",   "eggs",
                                        "ask",      "Anna", "for",  "invoice", "12",     "draft", "notes"};
    QByteArray out;
    out.reserve(size);
    unsigned state = 12345;
    int column = 0;
    while (out.size() < size) {
        state = state * 1103515245 + 12345;
        const char *word = words[(state >> 16) % (sizeof words / sizeof *words)];
        if (column > 60) {
            out += "\r\n";
            column = 0;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out += word;
        column += int(qstrlen(word));
    }
    out.truncate(size);
    if (out.endsWith('\r'))
        out.back() = '.'; // a lone CR at the end would be one more line break than the text shows
    return out;
}

void writePlain(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::close(fd) != 0)
        throw Error(QStringLiteral("plain write of %1 failed").arg(path));
}

QByteArray readPlain(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        throw Error(QStringLiteral("plain read of %1 failed").arg(path));
    QByteArray bytes(lseek(fd, 0, SEEK_END), Qt::Uninitialized);
    const ssize_t got = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    ::close(fd);
    if (got != bytes.size())
        throw Error(QStringLiteral("plain read of %1 failed").arg(path));
    return bytes;
}

double timed(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

QString sizeName(qint64 bytes) {
    if (bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1MB").arg(bytes / (1024 * 1024));
    return QStringLiteral("%1B").arg(bytes);
}

int run(const QString &folder, int rounds, const QList<qint64> &sizes) {
    provideWindowsFonts();
    // The note area as the note window holds it: same font, size, frame and wrapping, on screen.
    NoteArea area;
    area.setFont(QFont(QStringLiteral("Tahoma"), 8));
    area.setFrameShape(QFrame::NoFrame);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area.setFixedSize(279, 135);
    area.show();
    QCoreApplication::processEvents();

    for (const qint64 size : sizes) {
        const QString name = sizeName(size);
        const QString source = folder + QStringLiteral("/source-%1.bwk").arg(name);
        const QString saved = folder + QStringLiteral("/saved-%1.bwk").arg(name);
        const QString plain = folder + QStringLiteral("/plain-%1.bwk").arg(name);
        const QByteArray bytes = noteBytes(size);
        writePlain(source, bytes);
        const LoadedNote loaded = readNoteFile(source, 1);
        area.setText(loaded.text);

        for (int round = 0; round < rounds; ++round) {
            const auto report = [&](const char *measure, double ms) {
                if (round > 0)
                    std::printf("%s.%s %.3f\n", measure, qPrintable(name), ms);
            };
            report("save.blotwick", timed([&] { writeNoteFile(saved, area.text(), loaded.encoding); }));
            report("save.plain", timed([&] { writePlain(plain, bytes); }));
            if (readPlain(saved) != bytes)
                throw Error(QStringLiteral("the saved note differs from its source"));

            area.clear();
            QCoreApplication::processEvents();
            report("load.blotwick", timed([&] {
                       const QString text = readNoteFile(source, 1).text;
                       if (text != area.text())
                           area.setText(text);
                       area.repaint();
                   }));
            report("load.plain", timed([&] { readPlain(source); }));
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    try {
        if (argc == 4 && qstrcmp(argv[1], "make") == 0) {
            writePlain(QString::fromLocal8Bit(argv[2]), noteBytes(QByteArray(argv[3]).toLongLong()));
            return 0;
        }
        if (argc >= 5 && qstrcmp(argv[1], "run") == 0) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            QList<qint64> sizes;
            for (int i = 4; i < argc; ++i)
                sizes << QByteArray(argv[i]).toLongLong();
            return run(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), sizes);
        }
    } catch (const Error &error) {
        std::fprintf(stderr, "notefiles: %s\n", qPrintable(error.message()));
        return 1;
    }
    std::fprintf(stderr, "usage: notefiles make PATH BYTES\n       notefiles run FOLDER ROUNDS BYTES...\n");
    return 2;
}
