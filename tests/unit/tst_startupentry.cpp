// The log-on start entry as freedesktop desktops read it: the file in the autostart folder, its keys,
// and an Exec line that a launcher turns back into exactly the executable's path.
#include "FileSystemFixtures.h"

#include "platform/core/Error.h"
#include "platform/desktop/StartUpEntry.h"
#include "platform/desktop/xdg/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// A file that cannot be opened reads as "<missing>", so a comparison can tell it from one that
// exists but is empty.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The launcher's side, written from the format's rules rather than from the writer: undo the
// string escapes, then split by the quoting rules, then undo the %% field code. Anything the rules do
// not allow (an unknown escape, a reserved character outside quotes, a field code) gives nothing.
std::optional<QString> unescapeString(const QString &value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            out += value[i];
            continue;
        }
        // Stepping onto the escaped character here lets the loop's own increment move past the
        // pair. A backslash that ends the value has no partner and is refused.
        if (++i == value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Turns "50%%" into "50%". A percent followed by anything else, or by nothing, gives no result.
std::optional<QString> expandFieldCodes(const QString &argument) {
    QString out;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] != u'%') {
            out += argument[i];
            continue;
        }
        // The length is tested first, so the character after a final percent is not read.
        if (i + 1 == argument.size() || argument[i + 1] != u'%')
            return std::nullopt; // a field code: the path would be changed by the launcher
        out += u'%';
        // Skips the second percent of the pair. Otherwise it would be taken for a new one, and
        // "/50%%/x" would fail at "%/".
        ++i;
    }
    return out;
}

// Undoes the layers in the reverse of the order they were applied. The file value "/a\\$b" in
// quotes becomes "/a\$b", still in quotes, then the single argument /a$b. Swapping the steps would
// misread the doubled backslashes. An empty value gives an empty list, not a failure.
std::optional<QStringList> parseExec(const QString &fileValue) {
    const std::optional<QString> exec = unescapeString(fileValue);
    if (!exec)
        return std::nullopt;
    // Characters an argument may hold only inside quotes. The blank is left out because it ends a
    // bare argument, and percent because it is dealt with later, quoted or not.
    static const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    QStringList arguments;
    qsizetype i = 0;
    const qsizetype n = exec->size();
    while (i < n) {
        // A run of blanks separates arguments without making empty ones.
        if (exec->at(i) == u' ') {
            ++i;
            continue;
        }
        QString argument;
        if (exec->at(i) == u'"') {
            // Starts after the opening quote. The loop has no condition of its own: it ends at an
            // unescaped closing quote, or the function returns because the text ran out.
            for (++i;; ++i) {
                if (i == n)
                    return std::nullopt; // unterminated
                const QChar c = exec->at(i);
                if (c == u'"')
                    break;
                if (c == u'\\') {
                    // Inside quotes a backslash may only precede one of these four characters;
                    // before any other, or at the very end, the value is refused.
                    if (i + 1 == n || !QStringLiteral("\"`$\\").contains(exec->at(i + 1)))
                        return std::nullopt;
                    // Takes the escaped character as it is and moves past it, so an escaped quote
                    // does not close the argument.
                    argument += exec->at(++i);
                    continue;
                }
                argument += c;
            }
            ++i;
            // A closing quote has to be followed by a blank or the end, so "a"b is refused rather
            // than joined into one argument.
            if (i < n && exec->at(i) != u' ')
                return std::nullopt;
        } else {
            for (; i < n && exec->at(i) != u' '; ++i) {
                // The numeric test also refuses control characters that are not in the reserved
                // list, such as a carriage return.
                if (reserved.contains(exec->at(i)) || exec->at(i).unicode() < 0x20)
                    return std::nullopt;
                argument += exec->at(i);
            }
        }
        // Runs on each finished argument, after unquoting, so percents follow the same rule in
        // bare and quoted text.
        const std::optional<QString> expanded = expandFieldCodes(argument);
        if (!expanded)
            return std::nullopt;
        arguments << *expanded;
    }
    return arguments;
}

// key -> value of the file's lines, after checking that it is one [Desktop Entry] group.
QMap<QString, QString> entryKeys(const QByteArray &bytes) {
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    // value(0) is an empty string when there are no lines, so empty input, like the "<missing>"
    // text, ends here with no keys.
    if (lines.value(0) != QStringLiteral("[Desktop Entry]"))
        return keys;
    for (const QString &line : lines.mid(1)) {
        // Splits at the first equals sign only, so a value such as a path containing "=" stays
        // whole. Lines without one, or with nothing before it, are passed over.
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

// Points the autostart folder at a temporary folder for one test.
class ConfigHome {
public:
    // The initialisers read the old value before the body overwrites it. An empty path leaves the
    // variable set but empty, which is not the same as unset.
    explicit ConfigHome(const QString &path)
        : m_saved(qgetenv("XDG_CONFIG_HOME"))
        , m_hadValue(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
    }
    // Objects can be nested, since each one puts back what it found and scopes end in reverse
    // order.
    ~ConfigHome() {
        if (m_hadValue)
            qputenv("XDG_CONFIG_HOME", m_saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray m_saved;
    // qgetenv returns an empty array both for an unset variable and for an empty one; this flag
    // keeps the two apart when restoring.
    bool m_hadValue;
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Tests that write an entry point the environment at a temporary folder first, so
// the user's own autostart folder is left alone. The QTemporaryDir is declared before the
// ConfigHome, so the variable is restored before the folder is removed.
class StartUpEntryTest : public QObject {
    Q_OBJECT

private slots:
    void execSurvivesAwkwardPaths_data();
    void execSurvivesAwkwardPaths();
    void execIsQuotedAsTheFormatRequires_data();
    void execIsQuotedAsTheFormatRequires();
    void enableWritesTheEntryAndCreatesTheFolder();
    void enableTwiceWritesTheSameFile();
    void enableReplacesAnOlderEntry();
    void disableRemovesTheEntry();
    void disableWithoutEntryChangesNothing();
    void failuresNameTheFile();
    void fullDiskKeepsTheOldEntry();
    void configHomeFollowsTheBaseDirectoryRules();
};

void StartUpEntryTest::execSurvivesAwkwardPaths_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << QStringLiteral("/opt/blotwick/blotwick");
    QTest::newRow("blank") << QStringLiteral("/home/ann/My Programs/blotwick");
    QTest::newRow("leading and double blanks") << QStringLiteral("/tmp/  two  blanks /blotwick");
    QTest::newRow("double quote") << QStringLiteral("/tmp/say \"hi\"/blotwick");
    QTest::newRow("single quote") << QStringLiteral("/home/o'brien/blotwick");
    QTest::newRow("backslash") << QStringLiteral("/tmp/back\\slash/blotwick");
    // After C++ unescaping the path holds two backslashes and then a quote, so a writer that
    // escapes only one of the two kinds is caught.
    QTest::newRow("backslashes before quote") << QStringLiteral("/tmp/a\\\\\"b/blotwick");
    QTest::newRow("dollar") << QStringLiteral("/tmp/$HOME/blotwick");
    QTest::newRow("backtick") << QStringLiteral("/tmp/`id`/blotwick");
    QTest::newRow("percent") << QStringLiteral("/tmp/100%/blotwick");
    // These percents are literal parts of the path, so each has to be doubled in the file,
    // including the two that already stand together.
    QTest::newRow("field code look-alike") << QStringLiteral("/tmp/%f %u %%/blotwick");
    QTest::newRow("shell metacharacters") << QStringLiteral("/tmp/a&b;c|d<e>f*g?h#i(j)k~l/blotwick");
    // A raw newline would end the Exec line early, so this row depends on the string escapes as
    // well as on the quotes.
    QTest::newRow("tab and newline") << QStringLiteral("/tmp/tab\there/new\nline/blotwick");
    QTest::newRow("non-ASCII") << QStringLiteral("/home/jörg/Überall – ノート/blotwick");
    QTest::newRow("everything") << QStringLiteral("/t m/\"'\\$`%\t=#/blotwick");
}

// Round trip: enable() writes the file, then the parser above reads the path back by the
// launcher's rules. Any correct spelling passes here; the exact text is checked by
// execIsQuotedAsTheFormatRequires.
void StartUpEntryTest::execSurvivesAwkwardPaths() {
    QFETCH(QString, program);
    QTemporaryDir home;
    ConfigHome config(home.path());
    const StartUpEntry entry(QStringLiteral("Blotwick"), program);
    entry.enable();

    const QMap<QString, QString> keys = entryKeys(readAll(entry.location()));
    QVERIFY2(keys.contains(QStringLiteral("Exec")), qPrintable(QString::fromUtf8(readAll(entry.location()))));
    const std::optional<QStringList> arguments = parseExec(keys.value(QStringLiteral("Exec")));
    QVERIFY2(arguments, qPrintable(keys.value(QStringLiteral("Exec"))));
    // Comparing the whole list also catches a path that was split. "/home/ann/My
    // Programs/blotwick" without quotes would come back as two arguments.
    QCOMPARE(*arguments, QStringList{program});
}

void StartUpEntryTest::execIsQuotedAsTheFormatRequires_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("nothing reserved stays bare")
        << QStringLiteral("/usr/bin/blotwick") << QStringLiteral("/usr/bin/blotwick");
    // A percent is doubled but does not by itself call for quotes.
    QTest::newRow("percent is doubled, bare")
        << QStringLiteral("/opt/50%/blotwick") << QStringLiteral("/opt/50%%/blotwick");
    QTest::newRow("blank quotes") << QStringLiteral("/a b/blotwick") << QStringLiteral("\"/a b/blotwick\"");
    // Inside quotes " ` $ \ take a backslash; the string escapes then double every backslash.
    QTest::newRow("quote") << QStringLiteral("/a\"b") << QStringLiteral("\"/a\\\\\"b\"");
    // /a$b becomes /a\$b in quotes, and the string escapes then make it /a\\$b.
    QTest::newRow("dollar") << QStringLiteral("/a$b") << QStringLiteral("\"/a\\\\$b\"");
    QTest::newRow("backtick") << QStringLiteral("/a`b") << QStringLiteral("\"/a\\\\`b\"");
    // One backslash in the path becomes two by quoting and four by the string escapes; the C++
    // literal doubles them again.
    QTest::newRow("backslash") << QStringLiteral("/a\\b") << QStringLiteral("\"/a\\\\\\\\b\"");
    QTest::newRow("percent in quotes") << QStringLiteral("/a b%") << QStringLiteral("\"/a b%%\"");
    // The newline turns into a backslash and an n only in the string-escape step, so that
    // backslash is not doubled.
    QTest::newRow("newline") << QStringLiteral("/a\nb") << QStringLiteral("\"/a\\nb\"");
}

void StartUpEntryTest::execIsQuotedAsTheFormatRequires() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(desktopentry::execValue({program}), exec);
}

void StartUpEntryTest::enableWritesTheEntryAndCreatesTheFolder() {
    QTemporaryDir home;
    const QString configHome = home.filePath(QStringLiteral("not/yet/there"));
    ConfigHome config(configHome);
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/opt/blotwick/blotwick"));
    // Checked before enable(), so the location has to be known while the folders do not exist yet.
    QCOMPARE(entry.location(), configHome + QStringLiteral("/autostart/Blotwick.desktop"));

    entry.enable();
    // Compares every byte, so a change to the keys, their order or the final newline has to be
    // made here too.
    QCOMPARE(readAll(entry.location()), QByteArray("[Desktop Entry]\n"
                                                   "Type=Application\n"
                                                   "Name=Blotwick\n"
                                                   "Exec=/opt/blotwick/blotwick\n"
                                                   "Terminal=false\n"
                                                   "X-GNOME-Autostart-enabled=true\n"));
    // Nothing else is left beside it (the write goes through a temporary file).
    QCOMPARE(
        QDir(configHome + QStringLiteral("/autostart")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Blotwick.desktop")});
}

void StartUpEntryTest::enableTwiceWritesTheSameFile() {
    QTemporaryDir home;
    ConfigHome config(home.path());
    // A blank and a dollar make the value quoted and escaped, so escaping it a second time on the
    // next call would show.
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/a b/$c/blotwick"));
    entry.enable();
    const QByteArray first = readAll(entry.location());
    entry.enable();
    QCOMPARE(readAll(entry.location()), first);
}

void StartUpEntryTest::enableReplacesAnOlderEntry() {
    QTemporaryDir home;
    ConfigHome config(home.path());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("autostart")));
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/new/blotwick"));
    {
        // The inner scope closes the file, which flushes it, before enable() replaces it.
        QFile old(entry.location());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old text is longer than the new, so writing over it without truncating would leave a
        // tail. Hidden=true makes desktops treat an entry as deleted, so it must not survive
        // either.
        old.write("[Desktop Entry]\nType=Application\nName=Blotwick\nExec=/old/place/of/a/much/longer/path\n"
                  "Hidden=true\n");
    }
    entry.enable();
    const QMap<QString, QString> keys = entryKeys(readAll(entry.location()));
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("/new/blotwick"));
    QVERIFY(!keys.contains(QStringLiteral("Hidden")));
}

void StartUpEntryTest::disableRemovesTheEntry() {
    QTemporaryDir home;
    ConfigHome config(home.path());
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/opt/blotwick/blotwick"));
    entry.enable();
    // Makes sure there was a file to remove; otherwise the check after disable() would prove
    // nothing.
    QVERIFY(QFile::exists(entry.location()));
    entry.disable();
    QVERIFY(!QFile::exists(entry.location()));

    // A link whose target is gone is an entry all the same.
    QVERIFY(QFile::link(home.filePath(QStringLiteral("gone.desktop")), entry.location()));
    entry.disable();
    // QFile::exists() follows links and is false for a dangling one even while the link is there,
    // so the link itself is tested.
    QVERIFY(!QFileInfo(entry.location()).isSymLink());
}

void StartUpEntryTest::disableWithoutEntryChangesNothing() {
    QTemporaryDir home;
    ConfigHome config(home.path());
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/opt/blotwick/blotwick"));
    // Called twice with nothing to remove: neither call may throw, and neither may create the
    // autostart folder.
    entry.disable();
    entry.disable();
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("autostart"))));

    // Entries of other programs stay.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("autostart")));
    QFile other(home.filePath(QStringLiteral("autostart/Other.desktop")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // Here the folder exists but this program's entry does not.
    entry.disable();
    QVERIFY(other.exists());
}

void StartUpEntryTest::failuresNameTheFile() {
    QTemporaryDir home;
    ConfigHome config(home.path());
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/opt/blotwick/blotwick"));

    // The autostart folder cannot be made: a file has its name.
    QFile blocker(home.filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        // Reaching the next line means nothing was thrown; QFAIL then records the failure and
        // leaves the test.
        entry.enable();
        QFAIL("enable() succeeded although the autostart folder is a file");
    } catch (const Error &e) {
        // The message names the entry's full path, although it is the folder above it that could
        // not be made.
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(entry.location()));
    }

    // The entry's name is taken by a folder that cannot be removed as a file.
    QVERIFY(blocker.remove());
    // The inner folder keeps the outer one from being empty, so a call that deletes empty folders
    // cannot clear the name either.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("autostart/Blotwick.desktop/inside")));
    try {
        entry.enable();
        QFAIL("enable() succeeded although a folder has the entry's name");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(entry.location()));
    }
    try {
        entry.disable();
        QFAIL("disable() succeeded although the entry is a folder");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to delete %1").arg(entry.location()));
    }
}

void StartUpEntryTest::fullDiskKeepsTheOldEntry() {
    QTemporaryDir home;
    ConfigHome config(home.path());
    // Declared after the temporary folder it sits in, so it is destroyed first.
    fixtures::TinyDisk disk(home.filePath(QStringLiteral("autostart")));
    if (!disk.mounted())
        QSKIP("a full disk needs a small tmpfs, and mounting one needs CAP_SYS_ADMIN");
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/opt/blotwick/blotwick"));
    const QByteArray old = "[Desktop Entry]\nType=Application\nName=Blotwick\nExec=/old/blotwick\n";
    // The old entry has to be written before the disk is filled, while there is still room for it.
    QVERIFY(fixtures::writeBytes(entry.location(), old));
    QVERIFY(fixtures::fillUp(home.filePath(QStringLiteral("autostart/filler"))));

    try {
        entry.enable();
        QFAIL("enable() succeeded on a full disk");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(entry.location()));
    }
    // Never an empty or cut entry, and nothing left beside it.
    QCOMPARE(readAll(entry.location()), old);
    // QDir::Hidden brings dot files into the list, so a hidden temporary file left behind would
    // show. The expected order is QDir's default sort by name, ignoring case.
    QCOMPARE(QDir(home.filePath(QStringLiteral("autostart"))).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("Blotwick.desktop"), QStringLiteral("filler")}));
}

void StartUpEntryTest::configHomeFollowsTheBaseDirectoryRules() {
    QTemporaryDir home;
    // The value set here matters less than the one saved: this object restores the variable at the
    // end, even after it is unset below.
    ConfigHome restoreAtEnd(QString{});
    const QByteArray savedHome = qgetenv("HOME");
    // With no usable XDG_CONFIG_HOME the location falls back to .config under HOME, so HOME has to
    // point into the temporary folder too.
    qputenv("HOME", home.path().toLocal8Bit());
    const StartUpEntry entry(QStringLiteral("Blotwick"), QStringLiteral("/opt/blotwick/blotwick"));
    const QString fallback = home.path() + QStringLiteral("/.config/autostart/Blotwick.desktop");
    {
        // Set but empty counts the same as not set.
        ConfigHome config(QString{});
        QCOMPARE(entry.location(), fallback);
    }
    {
        ConfigHome config(QStringLiteral("relative/config")); // not absolute: ignored
        QCOMPARE(entry.location(), fallback);
    }
    // The scopes above have put the variable back to empty, so it takes an explicit unset to cover
    // the case where it does not exist.
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(entry.location(), fallback);
    entry.enable();
    QVERIFY(QFile::exists(fallback));
    qputenv("HOME", savedHome);
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(StartUpEntryTest)
#include "tst_startupentry.moc"
