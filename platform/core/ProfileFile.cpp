#include "platform/core/ProfileFile.h"

#include "platform/core/Error.h"
#include "platform/core/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <type_traits>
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

int decimalDigit(char16_t u) {
    return u >= '0' && u <= '9' ? u - '0' : -1;
}

int hexDigit(char16_t u) {
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The grammar of ProfileFile::parseInteger, on UTF-16 text or on ASCII bytes.
template <typename Text> bool parseIntegerIn(Text text, qint32 &value) {
    const auto at = [&](qsizetype i) -> char16_t {
        if constexpr (std::is_same_v<Text, QStringView>)
            return text[i].unicode();
        else
            return uchar(text[i]);
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (at(i) == u' ' || at(i) == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) {
        negative = at(i) == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && (at(i) == u'$' || at(i) == u'x' || at(i) == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
        hex = true;
        i += 2;
    }

    if (i == n)
        return false;

    // Leading zeros are harmless, so the limits are on the value, not on the number of digits.
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = hex ? hexDigit(at(i)) : decimalDigit(at(i));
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
    parse(contents.toByteArray());
}

void ProfileFile::parse(QByteArray bytes) {
    m_source = std::move(bytes);
    const QByteArrayView source(m_source);
    m_encoding = detectEncoding(source);

    const qsizetype firstBreak = source.indexOf('\n');
    if (firstBreak >= 0)
        m_lineEnd = (firstBreak > 0 && source.at(firstBreak - 1) == '\r') ? "\r\n" : "\n";

    m_lines.reserve(source.count('\n') + 1);
    qsizetype start = 0;
    while (start < source.size()) {
        const qsizetype lf = source.indexOf('\n', start);
        if (lf < 0) {
            m_lines.append({start, source.size() - start, false, {}});
            break;
        }
        const bool crlf = lf > start && source.at(lf - 1) == '\r';
        const qsizetype textEnd = crlf ? lf - 1 : lf;
        m_lines.append({start, textEnd - start, false, crlf ? QByteArrayView("\r\n") : QByteArrayView("\n")});
        start = lf + 1;
    }
}

size_t ProfileFile::nameHash(QStringView name) {
    // Each UTF-16 unit folded as QString::compare folds it for Qt::CaseInsensitive: a low surrogate
    // after a high one as the whole character.
    size_t hash = 14695981039346656037u;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        if (QChar::isLowSurrogate(c) && i > 0 && name.at(i - 1).isHighSurrogate())
            c = QChar::surrogateToUcs4(name.at(i - 1).unicode(), char16_t(c));
        hash = (hash ^ QChar::toCaseFolded(c)) * 1099511628211u;
    }
    return hash;
}

size_t ProfileFile::nameHash(QByteArrayView inFile) const {
    if (!isAscii(inFile))
        return nameHash(QStringView(decoded(inFile)));
    // The same as for its text, without making one.
    size_t hash = 14695981039346656037u;
    for (const char c : inFile)
        hash = (hash ^ char32_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) * 1099511628211u;
    return hash;
}

void ProfileFile::buildIndex() const {
    m_indexed = true;
    m_lastSectionKnown = false;
    m_sections.clear();
    m_index.clear();
    // The sections now; the keys of a section when one is first looked up in it.
    QByteArrayView name;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (sectionName(lineText(i), name)) {
            if (!m_sections.isEmpty())
                m_sections.last().end = i;
            m_sections.append({i, m_lines.size()});
        }
    }
}

void ProfileFile::indexKeys(qsizetype place) const {
    Section &range = m_sections[place];
    range.keysIndexed = true;
    const qsizetype before = m_index.size();
    QByteArrayView name;
    QByteArrayView value;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (splitEntry(lineText(i), name, value))
            m_index.append({nameHash(name), place, i});
    }
    if (m_index.size() > before)
        std::sort(m_index.begin(), m_index.end());
}

void ProfileFile::dropIndex() {
    m_indexed = false;
    m_lastSectionKnown = false;
}

qsizetype ProfileFile::findSection(const QString &section) const {
    if (!m_indexed)
        buildIndex();
    if (m_lastSectionKnown && m_lastSectionName == section)
        return m_lastSection;
    // A file has few sections, and the keys of one are read one after another: the headers are
    // compared in file order, the first of the name counts.
    const QString wanted = section.trimmed();
    qsizetype found = -1;
    QByteArrayView name;
    for (qsizetype place = 0; place < m_sections.size(); ++place) {
        sectionName(lineText(m_sections.at(place).header), name);
        if (sameName(name, wanted)) {
            found = place;
            break;
        }
    }
    m_lastSectionName = section;
    m_lastSection = found;
    m_lastSectionKnown = true;
    return found;
}

ProfileFile::Section ProfileFile::sectionAt(qsizetype place) const {
    return place < 0 ? Section() : m_sections.at(place);
}

qsizetype ProfileFile::findKey(qsizetype place, const QString &key) const {
    if (place < 0)
        return -1;
    if (!m_sections.at(place).keysIndexed)
        indexKeys(place);
    const QString wanted = key.trimmed();
    const size_t hash = nameHash(QStringView(wanted));
    QByteArrayView name;
    QByteArrayView value;
    for (auto it = std::lower_bound(m_index.cbegin(), m_index.cend(), IndexEntry{hash, place, -1});
         it != m_index.cend() && it->owner == place && it->hash == hash; ++it) {
        splitEntry(lineText(it->at), name, value);
        if (sameName(name, wanted))
            return it->at;
    }
    return -1;
}

bool ProfileFile::sameName(QByteArrayView inFile, const QString &wanted) const {
    // ASCII reads the same in UTF-8 and in every code page; case folding keeps the length.
    if (isAscii(inFile)) {
        return inFile.size() == wanted.size() &&
               QLatin1String(inFile.data(), inFile.size()).compare(wanted, Qt::CaseInsensitive) == 0;
    }
    // Names of another length are never the same, and the length of the text is known within limits
    // without decoding it: a byte of a code page is one UTF-16 unit; in UTF-8, one to three bytes are
    // one unit, four bytes two.
    const qsizetype units = wanted.size();
    if (m_encoding == TextEncoding::Legacy ? units != inFile.size()
                                           : units > inFile.size() || units * 3 < inFile.size())
        return false;
    return decoded(inFile).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString ProfileFile::decoded(QByteArrayView bytes) const {
    return decodeText(bytes, m_encoding, m_codePage);
}

void ProfileFile::makeRoomFor(const QString &text) {
    if (m_encoding != TextEncoding::Legacy || m_codePage.keeps(text))
        return;
    // The text does not fit the file's code page: the whole file goes over to UTF-8.
    QByteArray converted;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray utf8 = m_codePage.decode(lineText(i)).toUtf8();
        Line &line = m_lines[i];
        line.start = converted.size();
        line.length = utf8.size();
        line.written = true;
        converted += utf8;
    }
    m_written = std::move(converted);
    m_encoding = TextEncoding::Utf8;
    m_changed = true;
    dropIndex();
}

QByteArray ProfileFile::encoded(const QString &text) const {
    QByteArray bytes;
    appendEncoded(bytes, text);
    return bytes;
}

void ProfileFile::appendEncoded(QByteArray &out, QStringView text) const {
    if (m_encoding == TextEncoding::Legacy) {
        m_codePage.encode(text, out);
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out += text.toUtf8();
            return;
        }
    }
    // ASCII, the names and numbers the program writes: as it is.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *to = out.data() + start;
    for (const QChar c : text)
        *to++ = char(c.unicode());
}

void ProfileFile::setLegacyCodePage(const CodePage &codePage) {
    if (codePage == m_codePage)
        return;
    m_codePage = codePage;
    dropIndex();
}

bool ProfileFile::findValue(const QString &section, const QString &key, QByteArrayView &value) const {
    const qsizetype index = findKey(findSection(section), key);
    if (index < 0)
        return false;
    QByteArrayView name;
    splitEntry(lineText(index), name, value);
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.sliced(1, value.size() - 2);
    return true;
}

QString ProfileFile::readString(const QString &section, const QString &key, const QString &fallback) const {
    QByteArrayView value;
    return cutToBuffer(findValue(section, key, value) ? decoded(value) : fallback);
}

qint32 ProfileFile::readInteger(const QString &section, const QString &key, qint32 fallback) const {
    QByteArrayView bytes;
    if (!findValue(section, key, bytes))
        return fallback;
    qint32 value = 0;
    // Every character of a number is ASCII, which reads the same in every encoding: ASCII bytes are
    // parsed as they are, anything else is decoded first. Either way the value is cut to the buffer.
    if (isAscii(bytes))
        return parseIntegerIn(bytes.first(qMin(bytes.size(), MaxValueLength)), value) ? value : fallback;
    return parseInteger(cutToBuffer(decoded(bytes)), value) ? value : fallback;
}

bool ProfileFile::readBool(const QString &section, const QString &key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

QByteArrayView ProfileFile::lineText(qsizetype index) const {
    const Line &line = m_lines.at(index);
    return QByteArrayView(line.written ? m_written : m_source).sliced(line.start, line.length);
}

qsizetype ProfileFile::startWriting() {
    // The lines of one save go into one buffer.
    if (m_written.capacity() == 0)
        m_written.reserve(256);
    return m_written.size();
}

void ProfileFile::insertLine(qsizetype index, qsizetype start) {
    m_changed = true;
    // Only the file's last line can lack a line end; it needs one once something follows it.
    if (index > 0 && m_lines[index - 1].end.isEmpty())
        m_lines[index - 1].end = m_lineEnd;
    m_lines.insert(index, {start, m_written.size() - start, true, m_lineEnd});
    if (!m_indexed)
        return;
    // The lines from `index` on move down one; the line joins the section it is inserted into.
    for (Section &range : m_sections) {
        if (range.header >= index)
            ++range.header;
        if (range.end >= index)
            ++range.end;
    }
    for (IndexEntry &entry : m_index) {
        if (entry.owner >= 0 && entry.at >= index)
            ++entry.at;
    }
}

void ProfileFile::writeString(const QString &section, const QString &key, const QString &value) {
    for (const QString *text : {&section, &key, &value})
        makeRoomFor(*text);
    writeValue(section, key, encoded(value));
}

void ProfileFile::writeValue(const QString &section, const QString &key, QByteArrayView encodedValue) {
    const qsizetype place = findSection(section);
    const Section range = sectionAt(place);

    const qsizetype index = findKey(place, key);
    if (index >= 0) {
        // Keep the key as the file spells it, and its blanks, so the line changes only where it must.
        // The part up to '=' stays, so the line keeps its key.
        const QByteArrayView old = lineText(index);
        qsizetype valueStart = old.indexOf('=') + 1;
        // A value with blanks of its own in front brings them, so rewriting it adds none.
        while (valueStart < old.size() && isBlank(old.at(valueStart)) &&
               !(encodedValue.size() > 0 && isBlank(encodedValue.at(0))))
            ++valueStart;
        // Room first: the line's old text may be in the buffer it is written to.
        const qsizetype start = startWriting();
        m_written.reserve(start + valueStart + encodedValue.size());
        m_written.append(lineText(index).first(valueStart)).append(encodedValue);
        m_lines[index] = {start, m_written.size() - start, true, m_lines.at(index).end};
        m_changed = true;
        return;
    }

    // The index takes the added lines as a reading of the file would find them: by their bytes.
    const auto addKey = [&](qsizetype at, qsizetype owner) {
        const qsizetype start = startWriting();
        appendEncoded(m_written, key);
        m_written.append('=').append(encodedValue);
        insertLine(at, start);
        const QByteArrayView entry = lineText(at);
        QByteArrayView name;
        QByteArrayView ignored;
        if (splitEntry(entry, name, ignored)) {
            const IndexEntry added{nameHash(name), owner, at};
            m_index.insert(std::upper_bound(m_index.begin(), m_index.end(), added), added);
        } else if (sectionName(entry, name)) {
            dropIndex(); // a key that opens a section of its own
        }
    };
    if (range.header >= 0) {
        qsizetype at = range.end;
        while (at > range.header + 1 && lineText(at - 1).trimmed().isEmpty())
            --at;
        addKey(at, place);
        return;
    }

    if (!m_lines.isEmpty() && !lineText(m_lines.size() - 1).trimmed().isEmpty())
        insertLine(m_lines.size(), startWriting());
    const qsizetype header = m_lines.size();
    const qsizetype start = startWriting();
    m_written.append('[');
    appendEncoded(m_written, section);
    m_written.append(']');
    insertLine(header, start);
    // The new section ends the one before it.
    if (!m_sections.isEmpty())
        m_sections.last().end = header;
    m_sections.append({header, header + 1, true});
    m_lastSectionKnown = false;
    addKey(m_lines.size(), m_sections.size() - 1);
}

void ProfileFile::writeInteger(const QString &section, const QString &key, qint32 value) {
    makeRoomFor(section);
    makeRoomFor(key);
    // Digits and a minus sign: the same bytes in every encoding.
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    writeValue(section, key, QByteArrayView(digits, written.ptr - digits));
}

void ProfileFile::writeBool(const QString &section, const QString &key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

QByteArray ProfileFile::contents() const {
    if (!m_changed)
        return m_source;
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += line.length + line.end.size();
    QByteArray bytes;
    bytes.reserve(size);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        bytes += lineText(i);
        bytes += m_lines.at(i).end;
    }
    return bytes;
}

void ProfileFile::save() const {
    // A folder that refuses the temporary file may still hold a writable settings file.
    WholeFile file(m_path, WholeFile::Mode::ReplaceOrInPlace);
    if (!file.writeAll(contents())) {
        const QString fullPath = QDir::isAbsolutePath(m_path) ? m_path : QFileInfo(m_path).absoluteFilePath();
        throw Error(QCoreApplication::translate("ProfileFile", "Unable to write to %1").arg(fullPath));
    }
}

bool ProfileFile::parseInteger(const QString &text, qint32 &value) {
    return parseIntegerIn(QStringView(text), value);
}
