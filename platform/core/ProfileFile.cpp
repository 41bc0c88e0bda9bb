#include "platform/core/ProfileFile.h"

#include "platform/core/Error.h"
#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The name of a "[name]" line in `name`; false when the line is no section header. A header without
// its closing bracket still opens a section, as the system's own reader takes it. Lines are looked at
// for every key read and written, so this and splitEntry copy nothing.
bool sectionName(QByteArrayView line, QByteArrayView &name) {
    const QByteArrayView t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    name = (close < 0 ? t.sliced(1) : t.sliced(1, close - 1)).trimmed();
    return true;
}

// Splits a key=value line; false for comments, blank lines and lines without '='.
bool splitEntry(QByteArrayView line, QByteArrayView &key, QByteArrayView &value) {
    const QByteArrayView t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('['))
        return false;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return false;
    key = t.first(eq).trimmed();
    value = t.sliced(eq + 1).trimmed();
    return true;
}

bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

QString cutToBuffer(QString text) {
    if (text.size() <= ProfileFile::MaxValueLength)
        return text;
    qsizetype length = ProfileFile::MaxValueLength;
    // Never leave half of a surrogate pair behind.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    text.truncate(length);
    return text;
}

int decimalDigit(QChar c) {
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9' ? u - '0' : -1;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path)) {
    QFile file(m_path);
    if (QFileInfo(m_path).isDir() || !file.open(QIODevice::ReadOnly))
        return;
    parse(file.readAll());
}

ProfileFile::ProfileFile(QString path, QByteArrayView contents)
    : m_path(std::move(path)) {
    parse(contents);
}

void ProfileFile::parse(QByteArrayView bytes) {
    // Shared, not copied, by every line that ends so.
    static const QByteArray CrLf = QByteArrayLiteral("\r\n");
    static const QByteArray Lf = QByteArrayLiteral("\n");
    m_encoding = detectEncoding(bytes);

    const qsizetype firstBreak = bytes.indexOf('\n');
    if (firstBreak >= 0)
        m_lineEnd = (firstBreak > 0 && bytes.at(firstBreak - 1) == '\r') ? "\r\n" : "\n";

    m_lines.reserve(bytes.count('\n') + 1);
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            m_lines.append({bytes.sliced(start).toByteArray(), {}});
            break;
        }
        const bool crlf = lf > start && bytes.at(lf - 1) == '\r';
        const qsizetype textEnd = crlf ? lf - 1 : lf;
        m_lines.append({bytes.sliced(start, textEnd - start).toByteArray(), crlf ? CrLf : Lf});
        start = lf + 1;
    }
}

ProfileFile::Section ProfileFile::findSection(const QString &section) const {
    if (m_lastSectionKnown && m_lastSectionName == section)
        return m_lastSection;
    m_lastSectionName = section;
    m_lastSectionKnown = true;
    Section &range = m_lastSection;
    range = Section();
    const QString wanted = section.trimmed();
    QByteArrayView name;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!sectionName(m_lines.at(i).text, name))
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(name, wanted))
            range.header = i;
    }
    if (range.header >= 0)
        range.end = m_lines.size();
    return range;
}

qsizetype ProfileFile::findKey(const Section &range, const QString &key) const {
    if (range.header < 0)
        return -1;
    const QString wanted = key.trimmed();
    QByteArrayView name;
    QByteArrayView value;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (splitEntry(m_lines.at(i).text, name, value) && sameName(name, wanted))
            return i;
    }
    return -1;
}

bool ProfileFile::sameName(QByteArrayView inFile, const QString &wanted) const {
    // ASCII reads the same in UTF-8 and in every code page; case folding keeps the length.
    if (isAscii(inFile)) {
        return inFile.size() == wanted.size() &&
               QLatin1String(inFile.data(), inFile.size()).compare(wanted, Qt::CaseInsensitive) == 0;
    }
    return decoded(inFile).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString ProfileFile::decoded(QByteArrayView bytes) const {
    return decodeText(bytes, m_encoding, m_codePage);
}

void ProfileFile::makeRoomFor(const QString &text) {
    if (m_encoding != TextEncoding::Legacy || m_codePage.keeps(text))
        return;
    // The text does not fit the file's code page: the whole file goes over to UTF-8.
    for (Line &line : m_lines)
        line.text = m_codePage.decode(line.text).toUtf8();
    m_encoding = TextEncoding::Utf8;
}

QByteArray ProfileFile::encoded(const QString &text) const {
    if (m_encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    m_codePage.encode(text, bytes);
    return bytes;
}

void ProfileFile::setLegacyCodePage(const CodePage &codePage) {
    m_codePage = codePage;
    m_lastSectionKnown = false;
}

QString ProfileFile::readString(const QString &section, const QString &key, const QString &fallback) const {
    const qsizetype index = findKey(findSection(section), key);
    if (index < 0)
        return cutToBuffer(fallback);
    QByteArrayView name;
    QByteArrayView value;
    splitEntry(m_lines.at(index).text, name, value);
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.sliced(1, value.size() - 2);
    return cutToBuffer(decoded(value));
}

qint32 ProfileFile::readInteger(const QString &section, const QString &key, qint32 fallback) const {
    qint32 value = 0;
    return parseInteger(readString(section, key, QString()), value) ? value : fallback;
}

bool ProfileFile::readBool(const QString &section, const QString &key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void ProfileFile::insertLine(qsizetype index, QByteArray text) {
    m_lastSectionKnown = false;
    // Only the file's last line can lack a line end; it needs one once something follows it.
    if (index > 0 && m_lines[index - 1].end.isEmpty())
        m_lines[index - 1].end = m_lineEnd;
    m_lines.insert(index, {std::move(text), m_lineEnd});
}

void ProfileFile::writeString(const QString &section, const QString &key, const QString &value) {
    for (const QString *text : {&section, &key, &value})
        makeRoomFor(*text);
    const QByteArray encodedValue = encoded(value);
    const Section range = findSection(section);

    const qsizetype index = findKey(range, key);
    if (index >= 0) {
        // Keep the key as the file spells it, and its blanks, so the line changes only where it must.
        QByteArray &text = m_lines[index].text;
        qsizetype valueStart = text.indexOf('=') + 1;
        // A value with blanks of its own in front brings them, so rewriting it adds none.
        while (valueStart < text.size() && isBlank(text.at(valueStart)) &&
               !(encodedValue.size() > 0 && isBlank(encodedValue.at(0))))
            ++valueStart;
        text.truncate(valueStart);
        text += encodedValue;
        return;
    }

    const QByteArray entry = encoded(key) + '=' + encodedValue;
    if (range.header >= 0) {
        qsizetype at = range.end;
        while (at > range.header + 1 && m_lines.at(at - 1).text.trimmed().isEmpty())
            --at;
        insertLine(at, entry);
        return;
    }

    if (!m_lines.isEmpty() && !m_lines.constLast().text.trimmed().isEmpty())
        insertLine(m_lines.size(), QByteArray());
    insertLine(m_lines.size(), '[' + encoded(section) + ']');
    insertLine(m_lines.size(), entry);
}

void ProfileFile::writeInteger(const QString &section, const QString &key, qint32 value) {
    writeString(section, key, QString::number(value));
}

void ProfileFile::writeBool(const QString &section, const QString &key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray ProfileFile::contents() const {
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += line.text.size() + line.end.size();
    QByteArray bytes;
    bytes.reserve(size);
    for (const Line &line : m_lines) {
        bytes += line.text;
        bytes += line.end;
    }
    return bytes;
}

void ProfileFile::save() const {
    // A folder that refuses the temporary file may still hold a writable settings file.
    WholeFile file(m_path, WholeFile::Mode::ReplaceOrInPlace);
    if (!file.writeAll(contents())) {
        const QString fullPath = QDir::isAbsolutePath(m_path) ? m_path : QFileInfo(m_path).absoluteFilePath();
        throw Error(QStringLiteral("Unable to write to %1").arg(fullPath));
    }
}

bool ProfileFile::parseInteger(const QString &text, qint32 &value) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        hex = true;
        i += 2;
    }

    if (i == n)
        return false;

    // Leading zeros are harmless, so the limits are on the value, not on the number of digits.
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = hex ? hexDigit(text.at(i)) : decimalDigit(text.at(i));
        if (digit < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + quint64(digit);
        if (magnitude > 0xFFFFFFFFu)
            return false;
    }

    if (hex) {
        // The bit pattern is taken as it is written: "$FFFFFF05" reads as the system colour -251.
        const quint32 bits = negative ? 0u - quint32(magnitude) : quint32(magnitude);
        value = qint32(bits);
        return true;
    }
    if (negative) {
        if (magnitude > quint64(1) << 31)
            return false;
        value = qint32(0u - quint32(magnitude));
        return true;
    }
    if (magnitude > 0x7FFFFFFFu)
        return false;
    value = qint32(magnitude);
    return true;
}
