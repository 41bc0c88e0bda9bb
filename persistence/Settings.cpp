#include "Settings.h"

#include "platform/core/ProfileFile.h"

namespace {

const QString SectionName = QStringLiteral("settings");

} // namespace

Settings loadSettings(const QString &path) {
    ProfileFile file(path);
    const Settings defaults;
    Settings s;
    s.font.charset = quint8(file.readInteger(SectionName, QStringLiteral("charset"), defaults.font.charset));
    // A file carried over from the original is in the code page of its font's character set.
    file.setLegacyCodePage(CodePage::forCharset(s.font.charset));
    s.font.face = file.readString(SectionName, QStringLiteral("font"), defaults.font.face);
    s.font.size = file.readInteger(SectionName, QStringLiteral("size"), defaults.font.size);
    s.font.colour = file.readInteger(SectionName, QStringLiteral("fntclr"), defaults.font.colour);
    s.background = file.readInteger(SectionName, QStringLiteral("bgclr"), defaults.background);
    s.minimize = file.readBool(SectionName, QStringLiteral("minimize"), defaults.minimize);
    s.cursorMove = file.readBool(SectionName, QStringLiteral("cursormove"), defaults.cursorMove);
    s.hot1Enabled = file.readBool(SectionName, QStringLiteral("hot1a"), defaults.hot1Enabled);
    s.hot2Enabled = file.readBool(SectionName, QStringLiteral("hot2a"), defaults.hot2Enabled);
    s.hot1 = TShortCut(file.readInteger(SectionName, QStringLiteral("hot1"), defaults.hot1));
    s.hot2 = TShortCut(file.readInteger(SectionName, QStringLiteral("hot2"), defaults.hot2));
    return s;
}

void saveSettings(const QString &path, const Settings &settings) {
    ProfileFile file(path);
    // Written in the code page that the next load reads the file in.
    file.setLegacyCodePage(CodePage::forCharset(settings.font.charset));
    file.writeString(SectionName, QStringLiteral("font"), settings.font.face);
    file.writeInteger(SectionName, QStringLiteral("size"), settings.font.size);
    file.writeInteger(SectionName, QStringLiteral("charset"), settings.font.charset);
    file.writeInteger(SectionName, QStringLiteral("fntclr"), settings.font.colour);
    file.writeInteger(SectionName, QStringLiteral("bgclr"), settings.background);
    file.writeBool(SectionName, QStringLiteral("minimize"), settings.minimize);
    file.writeBool(SectionName, QStringLiteral("cursormove"), settings.cursorMove);
    file.writeBool(SectionName, QStringLiteral("hot1a"), settings.hot1Enabled);
    file.writeBool(SectionName, QStringLiteral("hot2a"), settings.hot2Enabled);
    // An unsigned 16-bit code fits a signed 32-bit integer, so Alt combinations are written positive.
    file.writeInteger(SectionName, QStringLiteral("hot1"), settings.hot1);
    file.writeInteger(SectionName, QStringLiteral("hot2"), settings.hot2);
    // All eleven keys reach the disk together or not at all.
    file.save();
}
