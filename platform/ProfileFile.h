#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A private-profile (INI) file: sections in square brackets holding key=value lines, in the locale's
// 8-bit encoding. Section and key names compare case-insensitively; blanks around names and values are
// ignored. Lines the program does not write (other sections and keys, comments, blank lines) are kept
// byte for byte. Reading never fails: a missing or unreadable file reads as empty.
class ProfileFile {
public:
    explicit ProfileFile(QString path);

    const QString &path() const { return m_path; }

    // The value, cut to 2047 characters (a 2048-character buffer); `fallback` when absent.
    QString readString(const QString &section, const QString &key, const QString &fallback) const;
    // The value read as an integer: optional blanks, optional sign, then decimal digits or a hexadecimal
    // marker ("$", "x", "X", "0x", "0X") and hexadecimal digits. Anything else, or a decimal value
    // outside the signed 32-bit range, gives `fallback`.
    qint32 readInteger(const QString &section, const QString &key, qint32 fallback) const;
    // An integer value; non-zero is true.
    bool readBool(const QString &section, const QString &key, bool fallback) const;

    // Replaces the key's value in place, or appends the key to its section, or appends the section.
    // Changes the file in memory only; save() writes it.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, qint32 value);
    void writeBool(const QString &section, const QString &key, bool value);

    // Writes the whole file at once, so a failure leaves the previous file whole.
    // Throws Error("Unable to write to <path>").
    void save() const;

    // The file's bytes as save() would write them.
    QByteArray contents() const;

    // Parses an integer by the rules of readInteger; false when the text is no such number.
    static bool parseInteger(const QString &text, qint32 &value);

private:
    QString m_path;
    QList<QByteArray> m_lines; // without their line ends
    QByteArray m_lineEnd = "\r\n";
    bool m_endsWithLineEnd = true;
};
