#include "Settings.h"

#include "platform/core/CodePage.h"
#include "platform/core/ProfileFile.h"

#include <concepts>

namespace {

const QString SectionName = QStringLiteral("settings");

// The eleven keys of the [settings] section, in the order a save writes them: each with the value it
// lives in, and the value a load gives when the file lacks it (or holds no valid one).
// visit(name, value, fallback) is called for each; `value` is a reference into `s`. The names are
// literals, so looking a key up copies no name.
template <typename S, typename Visit> void forEachKey(S &s, Visit &&visit) {
    visit(QStringLiteral("font"), s.font.face, QStringLiteral("Tahoma"));
    visit(QStringLiteral("size"), s.font.size, qint32(8));
    visit(QStringLiteral("charset"), s.font.charset, quint8(1));
    visit(QStringLiteral("fntclr"), s.font.colour, color::WindowText);
    visit(QStringLiteral("bgclr"), s.background, color::Window);
    visit(QStringLiteral("minimize"), s.minimize, true);
    visit(QStringLiteral("cursormove"), s.cursorMove, true);
    visit(QStringLiteral("hot1a"), s.hot1Enabled, false);
    visit(QStringLiteral("hot2a"), s.hot2Enabled, false);
    visit(QStringLiteral("hot1"), s.hot1, TShortCut(0));
    visit(QStringLiteral("hot2"), s.hot2, TShortCut(0));
}

// Each read takes the value in place as the fallback.
void read(const ProfileFile &file, const QString &name, QString &value) {
    value = file.readString(SectionName, name, value);
}

void read(const ProfileFile &file, const QString &name, bool &value) {
    value = file.readBool(SectionName, name, value);
}

// Narrower integers keep their low bits: a character set its low 8, a key combination its low 16.
template <std::integral T> void read(const ProfileFile &file, const QString &name, T &value) {
    value = T(file.readInteger(SectionName, name, qint32(value)));
}

void write(ProfileFile &file, const QString &name, const QString &value) {
    file.writeString(SectionName, name, value);
}

void write(ProfileFile &file, const QString &name, bool value) {
    file.writeBool(SectionName, name, value);
}

// An unsigned 16-bit key combination fits a signed 32-bit integer, so Alt combinations are written positive.
template <std::integral T> void write(ProfileFile &file, const QString &name, T value) {
    file.writeInteger(SectionName, name, qint32(value));
}

Settings readSettings(ProfileFile &file) {
    Settings s;
    // A file carried over from the original is in the code page of its font's character set, which is
    // one of the keys: that one is read first, and the text in the file then in its code page.
    forEachKey(s, [&](const QString &name, auto &value, const auto &) {
        if (name == u"charset")
            read(file, name, value);
    });
    file.setLegacyCodePage(CodePage::forCharset(s.font.charset));
    forEachKey(s, [&](const QString &name, auto &value, const auto &) { read(file, name, value); });
    return s;
}

void writeSettings(ProfileFile &file, const Settings &settings) {
    // Written in the code page that the next load reads the file in.
    file.setLegacyCodePage(CodePage::forCharset(settings.font.charset));
    forEachKey(settings,
               [&](const QString &name, const auto &value, const auto &) { write(file, name, value); });
}

} // namespace

Settings::Settings() {
    forEachKey(*this, [](const QString &, auto &value, const auto &fallback) { value = fallback; });
}

Settings loadSettings(const QString &path) {
    ProfileFile file(path);
    return readSettings(file);
}

Settings settingsFromBytes(QByteArrayView bytes) {
    ProfileFile file(QString(), bytes);
    return readSettings(file);
}

void saveSettings(const QString &path, const Settings &settings) {
    ProfileFile file(path);
    writeSettings(file, settings);
    // All eleven keys reach the disk together or not at all.
    file.save();
}

QByteArray settingsToBytes(QByteArrayView bytes, const Settings &settings) {
    ProfileFile file(QString(), bytes);
    writeSettings(file, settings);
    return file.contents();
}
