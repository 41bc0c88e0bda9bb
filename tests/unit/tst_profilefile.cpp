/*
 * Tests how ProfileFile reads, edits and saves INI-style settings, with most expectations given as
 * exact bytes. A test either puts bytes into a temporary file through fileWith and opens its path,
 * or hands the bytes straight to a ProfileFile with an empty path. It then reads values with a
 * fallback that differs from what the file should give, or writes values and compares contents()
 * with the expected text. Tests that call save() go on to check the bytes on disk, a second
 * ProfileFile opened on the same path, or the error thrown. The temporary folder is the one piece
 * of state the tests share, and it is made anew before each test and each data row.
 */
#include "FileSystemFixtures.h"

#include "platform/core/Error.h"
#include "platform/core/ProfileFile.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#include <vector>

using fixtures::readBytes;
using fixtures::writeBytes;

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot of the same name without that ending runs once for each of its rows. fileWith is kept out
// of the slots so that it is not taken for a test.
class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so a file written for one row
    // is not there for the next.
    void init();

    void readString_data();
    void readString();
    void missingFileReadsAsEmpty();
    void longValueIsCut_data();
    void longValueIsCut();

    void parseInteger_data();
    void parseInteger();
    void readIntegerAndBool_data();
    void readIntegerAndBool();

    void writeString_data();
    void writeString();
    void writesAreReadBack();
    void writtenFileIsTheContents();
    void sectionsMoveAsLinesAreAdded();
    void addedLinesAreFoundAsRead();
    void namesReadAnewInAnotherCodePage();
    void namesMatchAsQtComparesThem();
    void binaryGarbageIsSurvived();
    void encodings_data();
    void encodings();

    void refusedSaveThrows();

private:
    QString fileWith(const QByteArray &bytes);

    // Held by pointer so that init can swap in a new folder. Destroying the old QTemporaryDir
    // removes its folder and what is in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProfileFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Writes the bytes to a fixed name in the current folder and returns the path, so a second call
// within one test replaces the first file. A failed write aborts the whole run with qFatal,
// because QVERIFY returns without a value and cannot be used in a function that returns a QString.
QString TestProfileFile::fileWith(const QByteArray &bytes) {
    const QString path = m_dir->filePath(QStringLiteral("settings.bwk"));
    if (!writeBytes(path, bytes))
        qFatal("cannot write the test file");
    return path;
}

void TestProfileFile::readString_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    // Since a missing key has its own marker, it cannot be mistaken for a key that is present with
    // an empty value.
    QTest::addColumn<QString>("expected"); // "<fallback>" when the key is not found

    QTest::newRow("CR LF") << QByteArray("[settings]\r\nfont=Arial\r\n") << "settings"
                           << "font"
                           << "Arial";
    QTest::newRow("LF") << QByteArray("[settings]\nfont=Arial\n") << "settings"
                        << "font"
                        << "Arial";
    QTest::newRow("no final line end") << QByteArray("[s]\r\nk=v") << "s"
                                       << "k"
                                       << "v";
    QTest::newRow("names ignore case") << QByteArray("[SetTings]\r\nFONT=Arial\r\n") << "settings"
                                       << "Font"
                                       << "Arial";
    // Blanks and tabs are dropped around the header, inside its brackets, around the key and
    // around the value, while the ones between words of the value stay.
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ s ]  \r\n \t k \t=  Comic Sans MS \t\r\n") << "s"
        << "k"
        << "Comic Sans MS";
    // Quotes are the way to keep outer blanks: they are removed after the value is trimmed, and
    // what stood inside them is not trimmed again.
    QTest::newRow("quotes removed") << QByteArray("[s]\r\nk=\"  a b  \"\r\n") << "s"
                                    << "k"
                                    << "  a b  ";
    QTest::newRow("only one pair of quotes") << QByteArray("[s]\r\nk=\"\"x\"\"\r\n") << "s"
                                             << "k"
                                             << "\"x\"";
    // A single quote is both the first and the last character of the value. Removing a pair
    // therefore needs a value of at least two characters.
    QTest::newRow("lone quote kept") << QByteArray("[s]\r\nk=\"\r\n") << "s"
                                     << "k"
                                     << "\"";
    QTest::newRow("one-sided quote kept") << QByteArray("[s]\r\nk=\"abc\r\n") << "s"
                                          << "k"
                                          << "\"abc";
    // The first equals sign ends the key, and later ones belong to the value.
    QTest::newRow("equals sign in value") << QByteArray("[s]\r\nk=a=b\r\n") << "s"
                                          << "k"
                                          << "a=b";
    QTest::newRow("empty value is a value") << QByteArray("[s]\r\nk=\r\n") << "s"
                                            << "k"
                                            << "";
    QTest::newRow("duplicated key reads the first") << QByteArray("[s]\r\nk=1\r\nk=2\r\n") << "s"
                                                    << "k"
                                                    << "1";
    // Sections of the same name are not merged for this lookup: k is found in the first [s], and
    // the 2 in the second one does not replace it.
    QTest::newRow("duplicated section reads the first") << QByteArray("[s]\r\nk=1\r\n[s]\r\nk=2\r\n") << "s"
                                                        << "k"
                                                        << "1";
    // The bytes C3 A9 are the UTF-8 form of U+00E9, so two bytes in the file become one character
    // in the value.
    QTest::newRow("locale bytes") << QByteArray("[s]\r\nk=Caf\xC3\xA9\r\n") << "s"
                                  << "k" << QStringLiteral("Caf\u00E9");
    // The length 12 is passed because a QByteArray built from a plain literal would end at the
    // NUL. It counts 5 bytes for the header line, 5 for k=a, NUL, b and 2 for the line end.
    QTest::newRow("NUL inside a value kept") << QByteArray("[s]\r\nk=a\0b\r\n", 12) << "s"
                                             << "k" << QString::fromLatin1("a\0b", 3);
    QTest::newRow("key in another section") << QByteArray("[a]\r\nk=1\r\n[s]\r\nj=2\r\n") << "s"
                                            << "k"
                                            << "<fallback>";
    // Lines above the first header belong to no section, so a key there is not found under the
    // section that follows.
    QTest::newRow("key before any section") << QByteArray("k=1\r\n[s]\r\n") << "s"
                                            << "k"
                                            << "<fallback>";
    QTest::newRow("commented key") << QByteArray("[s]\r\n;k=1\r\n") << "s"
                                   << "k"
                                   << "<fallback>";
    QTest::newRow("line without equals") << QByteArray("[s]\r\nk\r\n") << "s"
                                         << "k"
                                         << "<fallback>";
    QTest::newRow("missing section") << QByteArray("[t]\r\nk=1\r\n") << "s"
                                     << "k"
                                     << "<fallback>";
    // The whole key name has to match: asking for k must not find key.
    QTest::newRow("prefix of a key") << QByteArray("[s]\r\nkey=1\r\n") << "s"
                                     << "k"
                                     << "<fallback>";
}

void TestProfileFile::readString() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // The fallback is the same text as the marker in the table, so one comparison covers both
    // found and missing keys.
    const ProfileFile profile(fileWith(file));
    QCOMPARE(profile.readString(section, key, QStringLiteral("<fallback>")), expected);
}

void TestProfileFile::missingFileReadsAsEmpty() {
    const QString path = m_dir->filePath(QStringLiteral("none.bwk"));
    const ProfileFile profile(path);
    QCOMPARE(profile.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("x")),
             QStringLiteral("x"));
    QCOMPARE(profile.readInteger(QStringLiteral("s"), QStringLiteral("k"), 7), 7);
    QVERIFY(profile.contents().isEmpty());
    // Opening and reading must not create the file.
    QVERIFY(!QFile::exists(path));

    // A folder at the path reads as an empty file too.
    const ProfileFile folder(m_dir->path());
    QCOMPARE(folder.readInteger(QStringLiteral("s"), QStringLiteral("k"), 7), 7);
}

void TestProfileFile::longValueIsCut_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    // The body has 5 + 2995 = 3000 characters. Its recognisable start shows that the cut takes
    // away the end of the value and not its beginning.
    const QByteArray body = QByteArray("start") + QByteArray(2995, 'x');
    QTest::newRow("3000 characters") << body << QString::fromLatin1(body.left(2047));
    // The quotes are removed before the value is cut. Were it cut first, the closing quote would
    // be lost, the opening one would no longer have a partner, and the result would start with a
    // quote.
    QTest::newRow("quoted 3000 characters") << '"' + body + '"' << QString::fromLatin1(body.left(2047));
    // Exactly at the limit, where nothing may be lost.
    QTest::newRow("2047 characters whole") << body.left(2047) << QString::fromLatin1(body.left(2047));
    // A character outside the basic plane is not split in two.
    const QByteArray emoji = QByteArray(2046, 'y') + "\xF0\x9F\x98\x80";
    QTest::newRow("surrogate pair at the cut") << emoji << QString(2046, u'y');
}

void TestProfileFile::longValueIsCut() {
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);

    const ProfileFile profile(fileWith("[s]\r\nk=" + value + "\r\n"));
    const QString read = profile.readString(QStringLiteral("s"), QStringLiteral("k"), QString());
    // Sizes are compared first, so that a wrong cut shows up as two numbers instead of two very
    // long strings.
    QCOMPARE(read.size(), expected.size());
    QCOMPARE(read, expected);
}

void TestProfileFile::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // Rows that are not valid carry 0 here as a filler, which the test does not compare.
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << "10" << true << 10;
    QTest::newRow("0x0A") << "0x0A" << true << 10;
    QTest::newRow("0X0a") << "0X0a" << true << 10;
    // The markers $, x and X mean hexadecimal just as 0x and 0X do.
    QTest::newRow("$0A") << "$0A" << true << 10;
    QTest::newRow("x0A") << "x0A" << true << 10;
    QTest::newRow("X0a") << "X0a" << true << 10;
    QTest::newRow("leading blanks") << "  \t10" << true << 10;
    QTest::newRow("plus") << "+10" << true << 10;
    QTest::newRow("minus") << "-10" << true << -10;
    QTest::newRow("minus hex") << "-$0A" << true << -10;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("leading zeros") << "0000000000000000010" << true << 10;
    QTest::newRow("largest") << "2147483647" << true << std::numeric_limits<int>::max();
    // The magnitude 2147483648 does not fit in a positive 32-bit integer, so negating an already
    // parsed qint32 would not be enough to reach this value.
    QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
    // Hexadecimal text gives a 32-bit pattern that is then taken as signed, so values above
    // $7FFFFFFF come out negative. $FF000005 is 4278190085, and 4278190085 - 4294967296 =
    // -16777211.
    QTest::newRow("$FFFFFFFF wraps") << "$FFFFFFFF" << true << -1;
    QTest::newRow("system colour in hex") << "$FF000005" << true << -16777211;
    QTest::newRow("$80000000 wraps") << "0x80000000" << true << std::numeric_limits<int>::min();
    QTest::newRow("$7FFFFFFF") << "$7fffffff" << true << std::numeric_limits<int>::max();
    // Ten digits are accepted because leading zeros do not count towards the limit. $100000000
    // below has nine digits that do count and is refused.
    QTest::newRow("hex leading zeros") << "$000000000A" << true << 10;
    QTest::newRow("minus one in hex") << "-$1" << true << -1;

    // Decimal text has no wrapping: one past either end of the range is refused, unlike the
    // hexadecimal rows above.
    QTest::newRow("above largest") << "2147483648" << false << 0;
    QTest::newRow("below smallest") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    QTest::newRow("nine hex digits") << "$100000000" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("$ alone") << "$" << false << 0;
    QTest::newRow("x alone") << "x" << false << 0;
    QTest::newRow("ten") << "ten" << false << 0;
    QTest::newRow("10pt") << "10pt" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("two signs") << "--5" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("blank inside") << "1 0" << false << 0;
    // Leading blanks are accepted by the parser but trailing ones are not. A value in a file can
    // still have blanks after it, since those are trimmed when the value is read.
    QTest::newRow("trailing blank") << "10 " << false << 0;
    QTest::newRow("sign after marker") << "0x-5" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    QTest::newRow("two markers") << "0x$5" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    // These are digits in Unicode, but only ASCII digits count, so a test such as QChar::isDigit
    // would accept too much.
    QTest::newRow("fullwidth digits") << QStringLiteral("\uFF11\uFF10") << false << 0;
    QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663") << false << 0;
}

void TestProfileFile::parseInteger() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    // Starts at a number that no row expects, so a parser that reports success without storing a
    // result fails the comparison below.
    qint32 parsed = 12345;
    QCOMPARE(ProfileFile::parseInteger(text, parsed), valid);
    if (valid)
        QCOMPARE(parsed, value);
}

void TestProfileFile::readIntegerAndBool_data() {
    // One line of the file, which the test places in a section [s].
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("integer");    // with fallback 8
    QTest::addColumn<bool>("boolTrue");  // with fallback true
    QTest::addColumn<bool>("boolFalse"); // with fallback false

    QTest::newRow("blanks around") << QByteArray("k=   10   ") << 10 << true << true;
    QTest::newRow("quoted number") << QByteArray("k=\"12\"") << 12 << true << true;
    QTest::newRow("zero") << QByteArray("k=0") << 0 << false << false;
    QTest::newRow("two") << QByteArray("k=2") << 2 << true << true;
    QTest::newRow("minus one") << QByteArray("k=-1") << -1 << true << true;
    // The key is there, but empty text is not a number, so the fallback is returned just as for a
    // word or an absent key.
    QTest::newRow("empty") << QByteArray("k=") << 8 << true << false;
    QTest::newRow("word") << QByteArray("k=abc") << 8 << true << false;
    QTest::newRow("absent") << QByteArray("j=1") << 8 << true << false;
}

void TestProfileFile::readIntegerAndBool() {
    QFETCH(QByteArray, line);
    QFETCH(int, integer);
    QFETCH(bool, boolTrue);
    QFETCH(bool, boolFalse);

    const ProfileFile profile(fileWith("[s]\r\n" + line + "\r\n"));
    const QString s = QStringLiteral("s");
    const QString k = QStringLiteral("k");
    // Each line is read as a bool with both fallbacks. When the two answers are equal the value
    // came from the file, and when they differ the fallback was used. Any number other than 0
    // counts as true, including -1.
    QCOMPARE(profile.readInteger(s, k, 8), integer);
    QCOMPARE(profile.readBool(s, k, true), boolTrue);
    QCOMPARE(profile.readBool(s, k, false), boolFalse);
}

// Each row gives the bytes before and after the value "v" is written to the key. The expected
// bytes cover the whole file, so a change to an unrelated line fails the row as well.
void TestProfileFile::writeString_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    const QByteArray others = "; kept as it is\r\n[other]\r\nX = 1\r\n\r\n";
    QTest::newRow("replaced in place, the rest kept")
        << others + "[settings]\r\nfont=Arial\r\nsize=8\r\n\r\n[tail]\r\ny=2\r\n"
        << "settings"
        << "size" << others + "[settings]\r\nfont=Arial\r\nsize=v\r\n\r\n[tail]\r\ny=2\r\n";
    // Only the value's own characters are replaced. The indent, the spelling Size and the two
    // blanks after the equals sign stay, although the caller asked for "size".
    QTest::newRow("replaced keeping spelling and blanks")
        << QByteArray("[SETTINGS]\r\n  Size =  8\r\n") << "settings"
        << "size" << QByteArray("[SETTINGS]\r\n  Size =  v\r\n");
    // The old quotes go with the old value, and v is written without any.
    QTest::newRow("quoted value replaced") << QByteArray("[s]\r\nk=\"a\"\r\n") << "s"
                                           << "k" << QByteArray("[s]\r\nk=v\r\n");
    QTest::newRow("first of duplicated keys replaced") << QByteArray("[s]\r\nk=1\r\nk=2\r\n") << "s"
                                                       << "k" << QByteArray("[s]\r\nk=v\r\nk=2\r\n");
    // A new key goes after the last line of the section that is not blank, so the blank lines that
    // separate it from [t] stay between the two sections.
    QTest::newRow("appended before trailing blank lines")
        << QByteArray("[s]\r\na=1\r\n\r\n\r\n[t]\r\nb=2\r\n") << "s"
        << "k" << QByteArray("[s]\r\na=1\r\nk=v\r\n\r\n\r\n[t]\r\nb=2\r\n");
    QTest::newRow("appended to an empty section") << QByteArray("[s]\r\n[t]\r\n") << "s"
                                                  << "k" << QByteArray("[s]\r\nk=v\r\n[t]\r\n");
    // The unfinished last line first gets a line end. Without it the new key would run on as
    // a=1k=v and become part of the value of a.
    QTest::newRow("appended after a last line without line end")
        << QByteArray("[s]\r\na=1") << "s"
        << "k" << QByteArray("[s]\r\na=1\r\nk=v\r\n");
    QTest::newRow("appended past a commented key") << QByteArray("[s]\r\n;k=1\r\n") << "s"
                                                   << "k" << QByteArray("[s]\r\n;k=1\r\nk=v\r\n");
    // A new section is set off by one blank line. The next row already ends in a blank line and
    // gets no second one, and an empty file gets none at all.
    QTest::newRow("new section after the others") << QByteArray("[t]\r\nb=2\r\n") << "s"
                                                  << "k" << QByteArray("[t]\r\nb=2\r\n\r\n[s]\r\nk=v\r\n");
    QTest::newRow("new section after a blank line") << QByteArray("[t]\r\nb=2\r\n\r\n") << "s"
                                                    << "k" << QByteArray("[t]\r\nb=2\r\n\r\n[s]\r\nk=v\r\n");
    QTest::newRow("new file") << QByteArray() << "s"
                              << "k" << QByteArray("[s]\r\nk=v\r\n");
    QTest::newRow("LF file stays LF") << QByteArray("[t]\nb=2\n") << "s"
                                      << "k" << QByteArray("[t]\nb=2\n\n[s]\nk=v\n");
    QTest::newRow("LF file, key appended") << QByteArray("[s]\na=1\n") << "s"
                                           << "k" << QByteArray("[s]\na=1\nk=v\n");
    // The first line end in the file, here CR LF, is used for added lines, even right after a line
    // that ends in LF. Existing line ends are left alone.
    QTest::newRow("mixed line ends kept, new line takes the first")
        << QByteArray("[s]\r\na=1\n[t]\r\n") << "s"
        << "k" << QByteArray("[s]\r\na=1\nk=v\r\n[t]\r\n");
    // A CR without an LF does not end a line, so a=1, CR, b is a single line and the new key goes
    // after all of it.
    QTest::newRow("stray CR kept") << QByteArray("[s]\r\na=1\rb\r\n") << "s"
                                   << "k" << QByteArray("[s]\r\na=1\rb\r\nk=v\r\n");
    // The lengths 23 and 28 are given because the data starts with a NUL. They differ by the 5
    // bytes of the added line k=v with its CR LF.
    QTest::newRow("garbage lines kept")
        << QByteArray("\0\xFF\xFE garbage\r\n[s]\r\n\x01=\x02\r\n", 23) << "s"
        << "k" << QByteArray("\0\xFF\xFE garbage\r\n[s]\r\n\x01=\x02\r\nk=v\r\n", 28);
}

void TestProfileFile::writeString() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);

    ProfileFile profile(fileWith(before));
    profile.writeString(section, key, QStringLiteral("v"));
    // contents() shows the edit at once, without a call to save().
    QCOMPARE(profile.contents(), after);
    QCOMPARE(profile.readString(section, key, QString()), QStringLiteral("v"));
}

void TestProfileFile::writesAreReadBack() {
    const QString path = fileWith("[s]\r\nold=1\r\n");
    {
        ProfileFile profile(path);
        profile.writeString(QStringLiteral("s"), QStringLiteral("font"), QStringLiteral("Comic Sans MS"));
        profile.writeString(QStringLiteral("s"), QStringLiteral("face"),
                            QStringLiteral("\u5FAE\u8F6F\u96C5\u9ED1"));
        profile.writeInteger(QStringLiteral("s"), QStringLiteral("colour"), -16777211);
        // The smallest integer has to survive both being written as text and being parsed again.
        profile.writeInteger(QStringLiteral("s"), QStringLiteral("min"), std::numeric_limits<int>::min());
        profile.writeBool(QStringLiteral("s"), QStringLiteral("on"), true);
        profile.writeBool(QStringLiteral("s"), QStringLiteral("off"), false);
        profile.save();
    }
    // New keys follow the existing one in the order they were written. Text is stored as UTF-8,
    // integers as decimal and bools as 1 or 0.
    QCOMPARE(readBytes(path),
             QByteArray("[s]\r\nold=1\r\nfont=Comic Sans MS\r\nface=\xE5\xBE\xAE\xE8\xBD\xAF\xE9"
                        "\x9B\x85\xE9\xBB\x91\r\ncolour=-16777211\r\nmin=-2147483648\r\non=1\r\n"
                        "off=0\r\n"));

    const ProfileFile reread(path);
    QCOMPARE(reread.readString(QStringLiteral("s"), QStringLiteral("font"), QString()),
             QStringLiteral("Comic Sans MS"));
    QCOMPARE(reread.readString(QStringLiteral("s"), QStringLiteral("face"), QString()),
             QStringLiteral("\u5FAE\u8F6F\u96C5\u9ED1"));
    QCOMPARE(reread.readInteger(QStringLiteral("s"), QStringLiteral("colour"), 0), -16777211);
    QCOMPARE(reread.readInteger(QStringLiteral("s"), QStringLiteral("min"), 0),
             std::numeric_limits<int>::min());
    // The fallbacks are the opposite of what was written, so a key that was not found would fail
    // these checks.
    QCOMPARE(reread.readBool(QStringLiteral("s"), QStringLiteral("on"), false), true);
    QCOMPARE(reread.readBool(QStringLiteral("s"), QStringLiteral("off"), true), false);
}

void TestProfileFile::writtenFileIsTheContents() {
    // The line ends are mixed and the last line has none. The first line end is LF, so LF both
    // completes the line x and ends the added y=2, although the header of the section written to
    // ends in CR LF.
    const QByteArray before = "; comment\n\n[s]\nk=1\n[t]\r\nx";
    const QString path = fileWith(before);
    ProfileFile profile(path);
    QCOMPARE(profile.contents(), before); // nothing written: byte for byte
    profile.writeInteger(QStringLiteral("t"), QStringLiteral("y"), 2);
    profile.save();
    QCOMPARE(readBytes(path), profile.contents());
    QCOMPARE(readBytes(path), QByteArray("; comment\n\n[s]\nk=1\n[t]\r\nx\ny=2\n"));
}

void TestProfileFile::sectionsMoveAsLinesAreAdded() {
    // Each key added to a section moves the sections after it and the section's own end; keys read
    // and written in between are found where they now are.
    ProfileFile profile(QString(), QByteArrayView("[a]\nx=1\n[b]\nk=1\n"));
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    // Looking up [b] before anything is added to [a] means its position is already known when the
    // text in front of it grows, and the later reads must not use the old position.
    QCOMPARE(profile.readInteger(b, QStringLiteral("k"), 0), 1);
    profile.writeInteger(a, QStringLiteral("y"), 2);
    QCOMPARE(profile.readInteger(a, QStringLiteral("y"), 0), 2);
    profile.writeInteger(a, QStringLiteral("z"), 3);
    QCOMPARE(profile.readInteger(b, QStringLiteral("k"), 0), 1);
    profile.writeInteger(b, QStringLiteral("k"), 4);
    QCOMPARE(profile.contents(), QByteArray("[a]\nx=1\ny=2\nz=3\n[b]\nk=4\n"));
}

void TestProfileFile::addedLinesAreFoundAsRead() {
    // Lines added by writes are found afterwards as a fresh reading of the same bytes finds them,
    // including keys and sections whose names make their lines something else.
    ProfileFile profile(QString(), QByteArrayView("k=0\n[a]\nx=1\n\n[b]\ny=2\n[a]\nz=9"));
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    // Blanks around a name do not count when it is looked up, so this section is also found as
    // "c", yet the header is written with them, as [ C ].
    const QString c = QStringLiteral(" C ");
    const QString q = QStringLiteral("[q");
    // z=3 goes after x=1, before the blank line.
    profile.writeInteger(a, QStringLiteral("z"), 3);  // not the z of the second [a]
    profile.writeInteger(c, QStringLiteral("w"), 4);  // a new section at the end
    // The line becomes [d=5, which reads as a header even without a closing bracket. From here on
    // the section is named "d=5", and the next write puts v=6 under it.
    profile.writeInteger(a, QStringLiteral("[d"), 5); // opens a section of its own, [d=5
    profile.writeInteger(QStringLiteral("d=5"), QStringLiteral("v"), 6);
    // The line ;y=7 cannot be read back as a key. The write to y that follows must change y=2
    // above it and leave the comment as it is.
    profile.writeInteger(b, QStringLiteral(";y"), 7); // a comment
    profile.writeInteger(b, QStringLiteral("y"), 8);
    // Names ignore case, so this replaces the 4 of w and keeps the key's lower-case spelling.
    profile.writeInteger(c, QStringLiteral("W"), 10);
    profile.writeString(c, QStringLiteral("e=f"), QStringLiteral("g")); // key "e", value "f=g"
    profile.writeInteger(q, QStringLiteral("v"), 11); // a section named "[q" written as [[q]
    profile.writeInteger(q, QStringLiteral("u"), 12);
    const QByteArray expected = "k=0\n[a]\nx=1\nz=3\n[d=5\nv=6\n\n[b]\ny=8\n;y=7\n[a]\nz=9\n\n"
                                "[ C ]\nw=10\ne=f=g\n\n[[q]\nv=11\nu=12\n";
    QCOMPARE(profile.contents(), expected);

    const ProfileFile reread(QString(), expected);
    // The list mixes names that can be found with names that cannot, such as ";y" and "e=f". Both
    // objects must agree on each of them, be it a value or the fallback.
    const QList<std::pair<QString, QString>> names = {
        {a, "x"}, {a, "z"}, {a, "[d"},  {"[d=5", "v"}, {"d=5", "v"}, {b, "y"}, {b, ";y"}, {"c", "w"},
        {c, "W"}, {c, "e"}, {c, "e=f"}, {a, "k"},      {b, "z"},     {q, "v"}, {q, "u"},  {"[[q", "u"},
    };
    for (const auto &[section, key] : names) {
        QCOMPARE(profile.readString(section, key, QStringLiteral("-")),
                 reread.readString(section, key, QStringLiteral("-")));
    }
    // Fixed values are checked too, because the loop above would also pass if both objects were
    // wrong in the same way.
    QCOMPARE(profile.readInteger(QStringLiteral("d=5"), QStringLiteral("v"), 0), 6);
    QCOMPARE(profile.readInteger(q, QStringLiteral("u"), 0), 12);
    QCOMPARE(profile.readString(c, QStringLiteral("e"), QString()), QStringLiteral("f=g"));
}

void TestProfileFile::namesReadAnewInAnotherCodePage() {
    // "[caf\xE9]" is [café] in Windows-1252 and [cafй] in Windows-1251.
    ProfileFile profile(QString(), QByteArrayView("[caf\xE9]\r\nk=1\r\n"));
    const QString western = QStringLiteral("caf\u00E9");
    const QString cyrillic = QStringLiteral("caf\u0439");
    const QString k = QStringLiteral("k");
    QCOMPARE(profile.readInteger(western, k, 0), 1);
    QCOMPARE(profile.readInteger(cyrillic, k, 0), 0);
    // Charset 204 is the Windows number for Russian, which goes with code page 1251. The lookups
    // above have already read the names in the earlier code page, and those readings must not
    // outlast this call.
    profile.setLegacyCodePage(CodePage::forCharset(204));
    QCOMPARE(profile.readInteger(western, k, 0), 0);
    QCOMPARE(profile.readInteger(cyrillic, k, 0), 1);
    profile.writeInteger(cyrillic, k, 2);
    // The section is found under its Cyrillic name, so the value is replaced in place and the
    // header keeps its single byte E9.
    QCOMPARE(profile.contents(), QByteArray("[caf\xE9]\r\nk=2\r\n"));
}

void TestProfileFile::namesMatchAsQtComparesThem() {
    // Every character of the first two planes that QString::compare takes as the same as another,
    // ignoring case, names the same key in the file. The characters are sorted as compare orders them,
    // so the characters it takes as one stand next to each other.
    QStringList characters;
    for (char32_t c = 0x80; c < 0x20000; ++c) {
        // A surrogate code point is not a character by itself and has no UTF-8 form to put in the
        // file.
        if (QChar::isSurrogate(c) || QChar::isSpace(c))
            continue;
        characters.append(QString::fromUcs4(&c, 1));
    }
    // The loop above starts past ASCII, but some characters in it match ASCII letters when case is
    // ignored: the Kelvin sign U+212A matches k, and the long s U+017F matches s.
    for (char c = 'A'; c <= 'Z'; ++c)
        characters << QString(QChar(c)) << QString(QChar(c - 'A' + 'a'));
    // A stable sort keeps equal characters in the order they were added, so the neighbours are the
    // same on each run. For k they are the Kelvin sign, K and k, which gives two pairs to test.
    std::stable_sort(characters.begin(), characters.end(), [](const QString &x, const QString &y) {
        return x.compare(y, Qt::CaseInsensitive) < 0;
    });

    int pairs = 0;
    for (qsizetype i = 1; i < characters.size(); ++i) {
        const QString &inFile = characters.at(i - 1);
        const QString &asked = characters.at(i);
        if (inFile.compare(asked, Qt::CaseInsensitive) != 0)
            continue;
        ++pairs;
        // The character is part of both the section name and the key, so both have to match before
        // 1 is read instead of the fallback 0. The letters in front of it differ in case as well.
        const ProfileFile profile(QString(), "[s" + inFile.toUtf8() + "]\nx" + inFile.toUtf8() + "=1\n");
        // The message gives code points in hexadecimal, since two characters that match may look
        // alike when printed.
        QVERIFY2(profile.readInteger("S" + asked, "X" + asked, 0) == 1,
                 qPrintable(QStringLiteral("U+%1 in the file, U+%2 asked")
                                .arg(inFile.toUcs4().at(0), 4, 16, QLatin1Char('0'))
                                .arg(asked.toUcs4().at(0), 4, 16, QLatin1Char('0'))));
    }
    // Without this check the test would pass even if the loop found no pairs to compare.
    QVERIFY(pairs > 1000); // the letters of many scripts
}

void TestProfileFile::binaryGarbageIsSurvived() {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20240229);
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    for (char &c : garbage)
        c = char(random.bounded(256));
    // Make sure the awkward bytes are there in numbers.
    for (qsizetype i = 0; i < garbage.size(); i += 97)
        garbage[i] = "\0\r\n[]=;\""[random.bounded(8)];

    const QString path = fileWith(garbage);
    ProfileFile profile(path);
    QCOMPARE(profile.contents(), garbage);
    QCOMPARE(profile.readInteger(QStringLiteral("settings"), QStringLiteral("size"), 8), 8);
    profile.writeInteger(QStringLiteral("settings"), QStringLiteral("size"), 10);
    // The missing section is added at the end, and the bytes that were there before must come
    // through unchanged, whatever they are.
    QVERIFY(profile.contents().startsWith(garbage));
    profile.save();
    const ProfileFile reread(path);
    QCOMPARE(reread.readInteger(QStringLiteral("settings"), QStringLiteral("size"), 8), 10);
}

void TestProfileFile::encodings_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value"); // written to key "w"
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("old"); // what key "k" reads, before and after

    // E8 and E9, each followed by a CR, are not valid UTF-8, so the file is read as Windows-1252.
    // The byte in the comment line shows whether a conversion reaches lines that hold no key.
    const QByteArray western = "; \xE8\r\n[s]\r\nk=caf\xE9\r\n";
    // Windows-1252 has both characters, as FC and 80, so the file stays in that encoding and its
    // old bytes are not touched.
    QTest::newRow("Windows-1252, the value fits")
        << western << "s" << QStringLiteral("\u00FC\u20AC") << western + "w=\xFC\x80\r\n"
        << QStringLiteral("caf\u00E9");
    // One file cannot hold two encodings, so the old text is converted along with the new: E8 in
    // the comment becomes C3 A8 and E9 in the value becomes C3 A9.
    QTest::newRow("Windows-1252, the value does not fit: all UTF-8")
        << western << "s" << QStringLiteral("\u4E2D")
        << QByteArray("; \xC3\xA8\r\n[s]\r\nk=caf\xC3\xA9\r\nw=\xE4\xB8\xAD\r\n")
        << QStringLiteral("caf\u00E9");
    // In Windows-1252 the value's bytes would read as UTF-8 "\u00E9".
    QTest::newRow("Windows-1252, the value would read as UTF-8: all UTF-8")
        << western << "s" << QStringLiteral("\u00C3\u00A9")
        << QByteArray("; \xC3\xA8\r\n[s]\r\nk=caf\xC3\xA9\r\nw=\xC3\x83\xC2\xA9\r\n")
        << QStringLiteral("caf\u00E9");
    // A section name can force the conversion just as a value can. Here the value is plain ASCII.
    QTest::newRow("Windows-1252, a new section that does not fit: all UTF-8")
        << western << "\u0436" << QStringLiteral("1")
        << QByteArray("; \xC3\xA8\r\n[s]\r\nk=caf\xC3\xA9\r\n\r\n[\xD0\xB6]\r\nw=1\r\n")
        << QStringLiteral("caf\u00E9");
    // The valid pair C3 A9 makes this a UTF-8 file despite the lone E9 after it. That byte still
    // reads as U+00E9 and is not rewritten, while the new value is added in UTF-8.
    QTest::newRow("UTF-8 with a stray byte, kept")
        << QByteArray("[s]\r\nk=\xC3\xA9\xE9\r\n") << "s" << QStringLiteral("\u00FC")
        << QByteArray("[s]\r\nk=\xC3\xA9\xE9\r\nw=\xC3\xBC\r\n") << QStringLiteral("\u00E9\u00E9");
    // Pure ASCII gives no sign of a legacy code page, so the first character outside ASCII is
    // written as UTF-8.
    QTest::newRow("ASCII is UTF-8") << QByteArray("[s]\r\nk=a\r\n") << "s" << QStringLiteral("\u00FC")
                                    << QByteArray("[s]\r\nk=a\r\nw=\xC3\xBC\r\n") << QStringLiteral("a");
}

void TestProfileFile::encodings() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QFETCH(QString, old);
    const QString s = QStringLiteral("s");
    const QString k = QStringLiteral("k");
    const QString w = QStringLiteral("w");

    const QString path = fileWith(before);
    ProfileFile profile(path);
    QCOMPARE(profile.readString(s, k, QString()), old);
    profile.writeString(section, w, value);
    QCOMPARE(profile.contents(), after);
    // Converting the file must not change what the untouched key reads.
    QCOMPARE(profile.readString(s, k, QString()), old);
    QCOMPARE(profile.readString(section, w, QString()), value);

    profile.save();
    // A new object has nothing but the saved bytes to tell the encoding from, so this shows that
    // the choice made while writing is recognised again when reading.
    const ProfileFile reread(path);
    QCOMPARE(reread.readString(s, k, QString()), old);
    QCOMPARE(reread.readString(section, w, QString()), value);
}

void TestProfileFile::refusedSaveThrows() {
    // The message names the full path, also for a path given relative to the working folder.
    const QString folderPath = m_dir->filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkdir(folderPath));
    // Opening a folder gives an empty profile that can be edited in memory, and the failure comes
    // only when it is saved.
    ProfileFile folder(folderPath);
    folder.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 1);
    try {
        folder.save();
        QFAIL("saving over a folder succeeded");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(folderPath));
    }
    // The failed save must leave the folder in place and not replace it with a file.
    QVERIFY(QFileInfo(folderPath).isDir());

    // The working folder belongs to the whole process, so it is remembered here and set back
    // before the final check.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // The folder "missing" does not exist, and save() is expected to fail because of that and not
    // to create it.
    ProfileFile relative(QStringLiteral("missing/settings.bwk"));
    relative.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 1);
    // The message is kept and compared only after the working folder is restored, because a
    // failing QCOMPARE returns from the function at once. If save() throws nothing, the text stays
    // empty and the comparison fails.
    QString message;
    try {
        relative.save();
    } catch (const Error &e) {
        message = e.message();
    }
    QDir::setCurrent(current);
    QCOMPARE(message, QStringLiteral("Unable to write to %1").arg(m_dir->filePath("missing/settings.bwk")));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
