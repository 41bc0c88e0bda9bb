// The private-profile reader and writer on arbitrary files, in memory (save() writes what contents()
// gives). Besides not crashing, it holds to what ProfileFile promises: an untouched file is written back byte
// for byte; a written value reads back; writing one key changes no other key; what save() writes reads back
// the same; integers follow their documented grammar (checked against an independent parse).

#include "FuzzCheck.h"

#include "platform/core/ProfileFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Names the program uses, and a small alphabet for others, so that names often collide (case too).
QString nameFrom(FuzzedDataProvider &in) {
    static const char *const known[] = {"settings", "font",     "size",  "charset", "fntclr",
                                        "bgclr",    "minimize", "hot1a", "hot2a",   "hot1",
                                        "hot2",     "SETTINGS", "Font",  "other",   "cursormove"};
    const auto pick = in.ConsumeIntegral<std::uint8_t>();
    if (pick < std::size(known))
        return QString::fromLatin1(known[pick]);
    static const char alphabet[] = "abAB sS0_.-\xe9";
    QString name;
    for (std::uint8_t n = in.ConsumeIntegralInRange<std::uint8_t>(1, 6); n > 0; --n)
        name += QChar(static_cast<unsigned char>(alphabet[in.ConsumeIntegralInRange<size_t>(0, 11)]));
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("x") : name;
}

bool sameName(const QString &a, const QString &b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// What reading gives back for a value written as it is: blanks around it dropped, one pair of
// enclosing quotes taken off, cut to the buffer.
QString valueAsRead(const QString &written) {
    QByteArray v = written.toLocal8Bit().trimmed();
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        v = v.mid(1, v.size() - 2);
    QString s = QString::fromLocal8Bit(v);
    if (s.size() > ProfileFile::MaxValueLength)
        s.truncate(s.at(ProfileFile::MaxValueLength - 1).isHighSurrogate() ? ProfileFile::MaxValueLength - 1
                                                                           : ProfileFile::MaxValueLength);
    return s;
}

// An independent reading of the integer grammar: blanks, a sign, "$", "x", "X", "0x" or "0X" for
// hexadecimal, then digits only; decimal within 32 signed bits, hexadecimal within 32 bits, wrapped.
std::optional<qint32> referenceInteger(const QString &text) {
    if (text.size() > 200)
        return std::nullopt; // long inputs are covered by the comparison only where both agree on form
    std::string s = text.toStdString();
    size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-')
        negative = s[i++] == '-';
    int base = 10;
    if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    } else if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    }
    const std::string digits = s.substr(i);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits) {
        const bool ok = base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c));
        if (!ok)
            return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error != std::errc() || end != digits.data() + digits.size() || magnitude > 0xFFFFFFFFu)
        return std::nullopt;
    if (base == 16)
        return qint32(std::uint32_t(negative ? 0u - std::uint32_t(magnitude) : std::uint32_t(magnitude)));
    if (negative)
        return magnitude <= 0x80000000u ? std::optional<qint32>(qint32(-std::int64_t(magnitude)))
                                        : std::nullopt;
    return magnitude <= 0x7FFFFFFFu ? std::optional<qint32>(qint32(magnitude)) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = nameFrom(in);
    const QString key = nameFrom(in);
    const QString otherSection = nameFrom(in);
    const QString otherKey = nameFrom(in);
    // A value as a program writes one: a single line.
    QString value = QString::fromUtf8(in.ConsumeRandomLengthString(64));
    value.replace(u'\n', u' ').replace(u'\r', u' ');
    const QByteArray bytes = QByteArray::fromStdString(in.ConsumeRemainingBytesAsString());

    ProfileFile file(QString(), bytes);
    FUZZ_CHECK(file.contents() == bytes, "untouched file changed:" << fuzz::shown(file.contents()));

    const QString fallback = QStringLiteral("\x01fallback");
    const QString before = file.readString(section, key, fallback);
    FUZZ_CHECK(before.size() <= ProfileFile::MaxValueLength, "value longer than the buffer");
    const QString otherBefore = file.readString(otherSection, otherKey, fallback);

    const std::optional<qint32> expected = referenceInteger(before);
    qint32 parsed = 0;
    const bool ok = ProfileFile::parseInteger(before, parsed);
    if (before.size() <= 200) {
        FUZZ_CHECK(ok == expected.has_value() && (!ok || parsed == *expected),
                   "integer" << fuzz::shown(before) << ok << parsed << expected.value_or(-1));
    }
    FUZZ_CHECK(file.readInteger(section, key, 12345) == (ok ? parsed : 12345), "readInteger differs");

    file.writeString(section, key, value);
    const QString after = file.readString(section, key, fallback);
    FUZZ_CHECK(after == valueAsRead(value), "written" << fuzz::shown(value) << "read" << fuzz::shown(after)
                                                      << "file" << fuzz::shown(file.contents()));
    if (!(sameName(section, otherSection) && sameName(key, otherKey))) {
        const QString otherAfter = file.readString(otherSection, otherKey, fallback);
        FUZZ_CHECK(otherAfter == otherBefore, "another key changed:" << otherSection << otherKey
                                                                     << fuzz::shown(otherBefore) << "->"
                                                                     << fuzz::shown(otherAfter));
    }

    // Writing the same value again changes nothing; what is saved reads back the same.
    const QByteArray written = file.contents();
    file.writeString(section, key, value);
    FUZZ_CHECK(file.contents() == written, "a second write of" << fuzz::shown(value)
                                                               << "changed the file:" << fuzz::shown(written)
                                                               << "->" << fuzz::shown(file.contents()));
    const ProfileFile reread(QString(), written);
    FUZZ_CHECK(reread.contents() == written, "saved bytes read back as other bytes");
    FUZZ_CHECK(reread.readString(section, key, fallback) == after, "saved value reads differently");
    return 0;
}
