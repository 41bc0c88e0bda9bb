/*
 * Checks the conversion between single-byte code pages and Unicode: the page chosen for a charset
 * number, the texts a page can hold, and the telling of UTF-8 from legacy bytes in a file. The
 * round trips tie these together, since text that keeps() accepts must come back through encode(),
 * detectEncoding() and decodeText(). The program is also its own child process: started with
 * CODEPAGE_AT_EXIT set, it does its work in a static initialiser and an exit handler and never
 * reaches the tests, and the parent reads the file it leaves.
 */
#include "platform/core/CodePage.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The note's last save runs from an atexit handler when the display goes away, and the tables are often
// built only after that handler was registered. Run as a child (CODEPAGE_AT_EXIT names a file), this
// program registers such a handler first, builds the Cyrillic table, and exits; the handler writes
// what the table makes of a Cyrillic word.
QString s_atExitFile;

// Runs during exit(). When the page cannot hold the word, nothing is encoded and the file stays
// empty, which the parent's comparison catches.
void encodeAtExit() {
    QByteArray bytes;
    const CodePage cyrillic = CodePage::forCharset(204);
    const QString word = QStringLiteral(u"\u0416\u0443\u043A"); // "Zhuk" in Cyrillic letters
    if (cyrillic.keeps(word))
        cyrillic.encode(word, bytes);
    QFile out(s_atExitFile);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes.toHex());
}

// Initialised before main() and after s_atExitFile, which stands above it in the same file. That
// string is therefore also destroyed after the handler registered here has run, so the handler can
// still read the path. In an ordinary run the value is false and the tests go on.
const bool s_atExitChild = [] {
    s_atExitFile = qEnvironmentVariable("CODEPAGE_AT_EXIT");
    if (s_atExitFile.isEmpty())
        return false;
    // Must come before the first forCharset(): exit() runs handlers and static destructors in
    // reverse order, so a static table built after this line and destroyed at exit would be gone
    // when the handler runs.
    std::atexit(encodeAtExit);
    if (CodePage::forCharset(204).number() != 1251)
        std::fprintf(stderr, "no Windows-1251 here\n");
    // exit() and not _exit(), which would skip the handler. The code is 0 even after the message
    // above; the parent judges by the bytes in the file.
    std::exit(0);
}();

} // namespace

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void codePages_data();
    void codePages();
    void plainTableIsWindows1252();
    void keeps_data();
    void keeps();
    void fileText_data();
    void fileText();
    void tablesOutliveExitHandlers();
};

void TestCodePage::codePages_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ANSI") << 0 << 1252 << QByteArray("\x80\xE9\x9F") << QStringLiteral("\u20AC\u00E9\u0178");
    // Windows-1252 leaves these five bytes undefined; each becomes the control character of the
    // same number, so it can be written back.
    QTest::newRow("default") << 1 << 1252 << QByteArray("\x81\x8D\x8F\x90\x9D")
                             << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("symbol") << 2 << 1252 << QByteArray("\x8C") << QStringLiteral("\u0152");
    QTest::newRow("Eastern European")
        << 238 << 1250 << QByteArray("\x8A\xB9\x81") << QStringLiteral("\u0160\u0105\u0081");
    QTest::newRow("Cyrillic") << 204 << 1251 << QByteArray("\xC0\xFF\xA8\x98")
                              << QStringLiteral("\u0410\u044F\u0401\u0098");
    // Here the undefined bytes AA, D2 and FF become private-use characters, U+F8F9 to U+F8FB. The
    // Hebrew and Baltic rows hold similar cases.
    QTest::newRow("Greek") << 161 << 1253 << QByteArray("\xC1\xF9\xAA\xD2\xFF")
                           << QStringLiteral("\u0391\u03C9\uF8F9\uF8FA\uF8FB");
    QTest::newRow("Turkish") << 162 << 1254 << QByteArray("\xD0\xFD\x8E")
                             << QStringLiteral("\u011E\u0131\u008E");
    QTest::newRow("Hebrew") << 177 << 1255 << QByteArray("\xE0\xFA\xCA\xD9\xFF")
                            << QStringLiteral("\u05D0\u05EA\u05BA\uF88D\uF896");
    QTest::newRow("Arabic") << 178 << 1256 << QByteArray("\xC7\x81") << QStringLiteral("\u0627\u067E");
    QTest::newRow("Baltic") << 186 << 1257 << QByteArray("\xC0\xA1\xA5")
                            << QStringLiteral("\u0104\uF8FC\uF8FD");
    QTest::newRow("OEM") << 255 << 1252 << QByteArray("\xA4") << QStringLiteral("\u00A4");
}

void TestCodePage::codePages() {
    QFETCH(int, charset);
    QFETCH(int, number);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const CodePage page = CodePage::forCharset(quint8(charset));
    QCOMPARE(page.number(), number);
    QCOMPARE(page.decode(bytes), text);

    // Every byte is a character of its own, and each comes back as its byte.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString decoded = page.decode(all);
    // 256 different characters means that no two bytes share one; otherwise encode() could not
    // tell which byte to give back.
    QCOMPARE(QSet<QChar>(decoded.begin(), decoded.end()).size(), 256);
    QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
    QByteArray encoded;
    page.encode(decoded, encoded);
    QCOMPARE(encoded, all);
}

void TestCodePage::plainTableIsWindows1252() {
    // The stand-in for a system without the converters agrees with them.
    const CodePage plain = CodePage::plainWindows1252();
    const CodePage system = CodePage::forCharset(0);
    QCOMPARE(plain.number(), 1252);
    for (int b = 0; b < 256; ++b)
        QCOMPARE(plain.toUnicode(uchar(b)), system.toUnicode(uchar(b)));
}

void TestCodePage::keeps_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");

    QTest::newRow("ASCII") << 0 << QStringLiteral("plain\ntext") << true;
    QTest::newRow("empty") << 0 << QString() << true;
    QTest::newRow("Western letters") << 0 << QStringLiteral("na\u00EFve \u20AC") << true;
    QTest::newRow("an undefined byte's character") << 0 << QStringLiteral("\u0081") << true;
    QTest::newRow("Cyrillic in Windows-1252") << 0 << QStringLiteral("\u0416") << false;
    QTest::newRow("Cyrillic in Windows-1251") << 204 << QStringLiteral("\u0416") << true;
    QTest::newRow("Han") << 204 << QStringLiteral("\u4E2D") << false;
    QTest::newRow("astral") << 0 << QStringLiteral("\U0001F600") << false;
    QTest::newRow("lone surrogate") << 0 << QString(QChar(0xD800)) << false;
    QTest::newRow("replacement character") << 0 << QStringLiteral("\uFFFD") << false;
    // Bytes C3 A9 and E2 82 AC would read back as UTF-8.
    QTest::newRow("bytes that read as UTF-8") << 0 << QStringLiteral("\u00C3\u00A9") << false;
    QTest::newRow("three bytes that read as UTF-8") << 0 << QStringLiteral("x\u00E2\u201A\u00AC") << false;
    QTest::newRow("the same bytes apart") << 0 << QStringLiteral("\u00C3 \u00A9") << true;
    // E2 82 lacks the third byte its lead asks for, so it is no UTF-8 and stays legacy text.
    QTest::newRow("a cut sequence") << 0 << QStringLiteral("\u00E2\u201A") << true;
    // The bytes are ED A0 80, which would spell U+D800. UTF-8 allows no surrogates, so they are
    // read as three legacy characters and the text is kept.
    QTest::newRow("an encoded surrogate") << 0 << QStringLiteral("\u00ED\u00A0\u20AC") << true;
}

void TestCodePage::keeps() {
    QFETCH(int, charset);
    QFETCH(QString, text);
    QFETCH(bool, kept);

    const CodePage page = CodePage::forCharset(quint8(charset));
    QCOMPARE(page.keeps(text), kept);
    if (kept) {
        // What it keeps reads back as the same text.
        QByteArray bytes;
        page.encode(text, bytes);
        // The same way a file is read: the encoding is found from the bytes alone, with no hint
        // that the page wrote them.
        const TextEncoding encoding = detectEncoding(bytes);
        QCOMPARE(decodeText(bytes, encoding, page), text);
    }
}

void TestCodePage::fileText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<QString>("text"); // read with Windows-1251 for the legacy bytes

    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("ASCII") << QByteArray("a=1\r\n") << false << QStringLiteral("a=1\r\n");
    QTest::newRow("UTF-8") << QByteArray("\xD0\x96") << false << QStringLiteral("\u0416");
    QTest::newRow("four-byte UTF-8") << QByteArray("\xF0\x9F\x98\x80") << false
                                     << QStringLiteral("\U0001F600");
    QTest::newRow("mark kept") << QByteArray("\xEF\xBB\xBF") << false << QStringLiteral("\uFEFF");
    QTest::newRow("legacy") << QByteArray("\xC6\xE0") << true << QStringLiteral("\u0416\u0430");
    // C0 80 would be a two-byte form of U+0000, which UTF-8 forbids, so each byte is looked up in
    // the page.
    QTest::newRow("overlong is no sequence")
        << QByteArray("\xC0\x80") << true << QStringLiteral("\u0410\u0402");
    QTest::newRow("beyond U+10FFFF is none")
        << QByteArray("\xF4\x90\x80\x80") << true << QStringLiteral("\u0444\u0452\u0402\u0402");
    QTest::newRow("cut at the end") << QByteArray("a\xD0") << true << QStringLiteral("a\u0420");
    // One whole sequence, D0 96, is enough for the text not to be legacy; the stray C6 and E0
    // around it are still read through the page.
    QTest::newRow("stray bytes around UTF-8")
        << QByteArray("\xC6\xD0\x96\xE0") << false << QStringLiteral("\u0416\u0416\u0430");
    // E2 announces three bytes, but D0 does not continue it. Only E2 is taken as stray, and
    // reading starts again at D0, so the sequence after it is not lost.
    QTest::newRow("stray lead before a sequence")
        << QByteArray("\xE2\xD0\x96") << false << QStringLiteral("\u0432\u0416");
}

void TestCodePage::fileText() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, legacy);
    QFETCH(QString, text);

    const TextEncoding encoding = detectEncoding(bytes);
    QCOMPARE(encoding == TextEncoding::Legacy, legacy);
    QCOMPARE(decodeText(bytes, encoding, CodePage::forCharset(204)), text);
}

void TestCodePage::tablesOutliveExitHandlers() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bytes"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CODEPAGE_AT_EXIT"), file);
    child.setProcessEnvironment(environment);
    // Lets the child's message on standard error show in this test's output.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    // U+0416, U+0443 and U+043A are C6, F3 and EA, written as hex digits.
    QCOMPARE(bytes.readAll(), QByteArray("c6f3ea")); // the word in Windows-1251
}

// No window is needed, so a QCoreApplication does and the test runs without a display.
QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
