#pragma once

#include "platform/core/CodePage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVarLengthArray>

// A private-profile (INI) file: sections in square brackets holding key=value lines. Section and key names
// compare case-insensitively; blanks around names and values are ignored, and a value wrapped in one pair of
// double quotes reads without them. Where a section or key appears twice, the first one counts. Lines
// starting with ';' are comments. Lines the program does not write (other sections and keys, comments, blank
// lines) are kept byte for byte, with their own line ends; added lines take the file's first line end (CR LF
// in a new file). Reading never fails: a missing or unreadable file reads as empty.
//
// The file is one text in one encoding (see detectEncoding): UTF-8, or, for a file carried over from the
// original program, a Windows code page. What is written goes in the file's encoding while the code page
// keeps it; otherwise the whole file goes over to UTF-8. Lines are kept byte for byte as long as the
// file's encoding stays.
class ProfileFile {
public:
    // The file at `path`, read now.
    explicit ProfileFile(QString path);
    // A file whose bytes are at hand, taken as if read from `path` (where save() writes them).
    ProfileFile(QString path, QByteArrayView contents);

    const QString &path() const { return m_path; }

    // The code page of a file that is not UTF-8, and of stray bytes in one that is; Windows-1252 until set.
    void setLegacyCodePage(const CodePage &codePage);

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

    // Writes the whole file at once, so a failure leaves the previous file whole. Where the folder
    // refuses the temporary file but the file itself is writable, the file is rewritten in place.
    // Throws Error("Unable to write to <full path>").
    void save() const;

    // The file's bytes as save() would write them.
    QByteArray contents() const;

    // Parses an integer by the rules of readInteger; false when the text is no such number.
    // A hexadecimal value takes up to 32 bits and wraps to the signed value ("$FFFFFFFF" is -1), so
    // system colours can be written by hand; a larger one is no number.
    static bool parseInteger(const QString &text, qint32 &value);

    // The longest value read: values are read through a 2048-character buffer, terminator included.
    static constexpr qsizetype MaxValueLength = 2047;

private:
    // A line's text, without its line end, is a part of the bytes the file was read from until it is
    // written, then a part of the bytes written (m_source, m_written): reading a file copies no line,
    // and the lines a save writes share one buffer.
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;
        bool written = false;
        QByteArrayView end; // "\r\n", "\n", or empty for a last line without one
    };
    struct Section {
        qsizetype header = -1;    // index of the "[name]" line; -1 when the file has no such section
        qsizetype end = -1;       // index after the section's last line
        bool keysIndexed = false; // its keys are in m_index (from the first look-up in it on)
    };
    // A key in the index: the hash of its case-folded name (see nameHash), its section and its line.
    // Sorted, the keys of one name in one section are in file order.
    struct IndexEntry {
        size_t hash = 0;
        qsizetype owner = -1; // the place of its section in m_sections
        qsizetype at = -1;    // its line
        auto operator<=>(const IndexEntry &) const = default;
    };

    void parse(QByteArray bytes);
    // The place in m_sections of the first section of that name, or -1.
    qsizetype findSection(const QString &section) const;
    Section sectionAt(qsizetype place) const;
    qsizetype findKey(qsizetype place, const QString &key) const;
    void buildIndex() const;
    void indexKeys(qsizetype place) const;
    void dropIndex();
    // Hashes a name the way sameName compares it: names that compare equal hash the same.
    size_t nameHash(QByteArrayView inFile) const;
    static size_t nameHash(QStringView name);
    QByteArrayView lineText(qsizetype index) const;
    // Where the next line written starts in m_written.
    qsizetype startWriting();
    // A line at `index` holding what was written to m_written from `start` on.
    void insertLine(qsizetype index, qsizetype start);
    // `wanted` without blanks around it.
    bool sameName(QByteArrayView inFile, const QString &wanted) const;
    QString decoded(QByteArrayView bytes) const;
    // Moves the whole file over to UTF-8 when its code page cannot keep the text.
    void makeRoomFor(const QString &text);
    // The bytes of a text in the file's encoding, which must keep it.
    QByteArray encoded(const QString &text) const;
    void appendEncoded(QByteArray &out, QStringView text) const;
    // The value's bytes as read: blanks and one pair of quotes taken off. False when the key is absent.
    bool findValue(const QString &section, const QString &key, QByteArrayView &value) const;
    // writeString with the value in the file's encoding already.
    void writeValue(const QString &section, const QString &key, QByteArrayView encodedValue);

    QString m_path;
    QByteArray m_source;  // the bytes read
    QByteArray m_written; // the lines written
    // A settings file has a few dozen lines: room for them, its sections and its keys comes with the
    // object, so reading and writing one allocates little.
    QVarLengthArray<Line, 64> m_lines;
    bool m_changed = false;            // a line was written or added since the file was read
    QByteArrayView m_lineEnd = "\r\n"; // the file's own line end, used for the lines we add
    TextEncoding m_encoding = TextEncoding::Utf8;
    CodePage m_codePage;
    // Where each section is, found on the first look-up, and the keys of each section looked up in;
    // kept up to date as lines are added, so that reading or writing a key does not go through the
    // file's lines again. Names that read differently in another code page make it start afresh when
    // the code page changes.
    mutable bool m_indexed = false;
    mutable QVarLengthArray<Section, 16> m_sections; // every section, in file order
    mutable QVarLengthArray<IndexEntry, 64> m_index; // sorted
    // The section found last: the keys of one section are read and written one after another.
    mutable QString m_lastSectionName;
    mutable qsizetype m_lastSection = -1;
    mutable bool m_lastSectionKnown = false;
};
