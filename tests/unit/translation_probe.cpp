// Starts as the program does and prints, one a line, the language it installed for its user, one of
// its own texts and one of Qt's, as the user's environment chose them.
#include "platform/desktop/Translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QString language = translations::installForUser();
    std::printf("%s\n%s\n%s\n", qUtf8Printable(language),
                qUtf8Printable(QCoreApplication::translate("NoteFile", "Stream write error")),
                qUtf8Printable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}
