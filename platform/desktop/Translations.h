#pragma once

#include <QLocale>
#include <QString>

// The user's language for the program's own texts and for Qt's dialogs and menus that it opens (the
// file and colour choosers, the text area's context menu). The program's translations are among its
// resources; Qt's are the system's (QLibraryInfo's translations folder).
namespace translations {

// The translations for the user's languages: LANGUAGE's list first, then LC_ALL, LC_MESSAGES, LANG.
// In the C (or POSIX) locale the program keeps its English texts and LANGUAGE is ignored, as gettext's
// programs do. Returns the language installed, as install() does.
QString installForUser();

// Installs the program's translation for the first of the locale's languages that the program has,
// with Qt's own for that same language, so a window never mixes two languages; both replace those
// installed before. Returns that language ("de", "pt_BR"; "en" for English, whose texts are the
// program's own), or an empty string where the program has none of the locale's languages (or the
// locale is C) and keeps its English texts, Qt's too. A language other than English also gives its
// longer captions room in the fixed windows as each shows (captionfit).
QString install(const QLocale &locale);

} // namespace translations
