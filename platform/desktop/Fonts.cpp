/*
 * Adds whichever of two Tahoma files exist in Wine's font folder to Qt's font database, which
 * needs the QGuiApplication constructed first.
 */
#include "platform/desktop/Fonts.h"

#include <QFile>
#include <QFontDatabase>

void provideWindowsFonts() {
    static const char *const files[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
    };
    for (const char *file : files) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}
