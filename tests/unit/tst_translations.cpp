// The program in its users' languages: every caption of every window and menu goes through the
// translation (a pseudo-translation marks each), each shipped language loads with Qt's own and shows its
// texts where they belong and within its fixed windows, and the C and English locales keep the texts
// the program has always shown.
#include "platform/desktop/CaptionFit.h"
#include "platform/desktop/FontColorDialog.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/HotKeyEdit.h"
#include "platform/desktop/Translations.h"

#include "NoteProgram.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace {

// Every text a user can see in a window: its title, the captions and tool tips of its controls, the
// names a screen reader reads, by where they are shown ("Options1.text"). Editors show the user's own
// text, not the program's, and hotkey editors show key names.
std::map<QString, QString> shownTexts(QWidget *window) {
    std::map<QString, QString> texts;
    const auto add = [&texts](const QObject *object, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts[object->objectName() + u'.' + QLatin1String(what)] = text;
    };
    add(window, "windowTitle", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // The page control's scroll buttons are Qt's, translated by Qt.
        if (qobject_cast<HotKeyEdit *>(widget) || qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        add(widget, "toolTip", widget->toolTip());
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "accessibleDescription", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, "text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, "title", group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->widget(i), "tabText", tabs->tabText(i));
        }
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            for (const QAction *action : menu->actions())
                add(action, "text", action->text());
        }
    }
    return texts;
}

// Texts that are the same in every language: the program's and its publisher's names, and the font
// chooser's sample.
bool isUntranslatable(const QString &text) {
    return text == QLatin1String("Blotwick") || text == QLatin1String("Blotwick Software") ||
           text == QLatin1String("AaBbYyZz");
}

// What each caption of a window needs, by the control's name.
std::map<QString, int> neededSizes(QWidget *window) {
    std::map<QString, int> needs;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->wordWrap())
            needs[widget->objectName()] = label->heightForWidth(label->width());
        else
            needs[widget->objectName()] = captionfit::neededWidth(widget);
    }
    return needs;
}

// The captions of a window with a fixed layout that its controls cannot show whole, as
// "name: text (needs N, has M pixels)". The original's controls were sized to their English captions
// by its own measure, which gives some a pixel or two less than Qt's: a caption counts as cut off where
// it needs more than its control has and more than the English caption needs.
QStringList cutOffTexts(QWidget *window, const std::map<QString, int> &english) {
    QStringList cut;
    const auto check = [&](const QWidget *widget, const QString &text, int needed, int available) {
        const auto same = english.find(widget->objectName());
        if (same != english.end())
            available = std::max(available, same->second);
        if (needed > available)
            cut << QStringLiteral("%1: \"%2\" (needs %3, has %4 pixels)")
                       .arg(widget->objectName(), text)
                       .arg(needed)
                       .arg(available);
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isHidden() || qobject_cast<HotKeyEdit *>(widget))
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->wordWrap() && !label->text().isEmpty())
            check(label, label->text(), label->heightForWidth(label->width()), label->height());
        else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            QString title = group->title();
            title.remove(u'&');
            check(group, group->title(), group->fontMetrics().horizontalAdvance(title) + 16, group->width());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            check(tabs, tabs->tabText(0), tabs->tabBar()->sizeHint().width(), tabs->width());
        else if (int needed = captionfit::neededWidth(widget))
            check(widget, label ? label->text() : qobject_cast<QAbstractButton *>(widget)->text(), needed,
                  widget->width());
    }
    return cut;
}

// The controls of a window that overlap, or stick out of their container, by their names.
QSet<QString> overlaps(QWidget *window) {
    QSet<QString> found;
    QList<QWidget *> containers = window->findChildren<QWidget *>();
    containers << window;
    for (QWidget *container : containers) {
        QList<QWidget *> controls;
        for (QObject *child : container->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !w->isWindow() && captionfit::neededWidth(w) > 0)
                controls << w;
        }
        for (QWidget *a : controls) {
            if (a->x() < 0 || a->geometry().right() >= container->width())
                found << a->objectName() + QStringLiteral(" outside");
            for (QWidget *b : controls) {
                if (a != b && a->objectName() < b->objectName() && a->geometry().intersects(b->geometry()))
                    found << a->objectName() + u'/' + b->objectName();
            }
        }
    }
    return found;
}

// The program's windows and the font chooser, made after the translation was installed, as the
// program makes them after its start.
struct Windows {
    Program program;
    FontColorDialog fontDialog;

    Windows() {
        program.create();
        program.options->show();
        program.about->show();
        program.clearNoteDialog->show();
        fontDialog.show();
    }

    QList<QWidget *> all() const {
        return {program.noteWindow, program.options, program.about, program.clearNoteDialog,
                const_cast<FontColorDialog *>(&fontDialog)};
    }

    std::map<QString, QString> texts() const {
        std::map<QString, QString> texts;
        for (QWidget *window : all()) {
            for (const auto &[where, text] : shownTexts(window))
                texts[window->objectName() + u'/' + where] = text;
        }
        return texts;
    }
};

QStringList shippedLanguages() {
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("blotwick_*.qm")}))
        languages << file.mid(9, file.size() - 9 - 3);
    return languages;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pseudoTranslationLeavesNoTextUntranslated();
    void sourceLocalesKeepTodaysTexts_data();
    void sourceLocalesKeepTodaysTexts();
    void languageLoadsWithQtsOwn_data();
    void languageLoadsWithQtsOwn();
    void languageFitsTheFixedWindows_data();
    void languageFitsTheFixedWindows();
    void everyLanguageIsComplete_data();
    void everyLanguageIsComplete();
    void userEnvironmentChoosesTheLanguage_data();
    void userEnvironmentChoosesTheLanguage();

private:
    std::map<QString, QString> m_english;
};

void TranslationsTest::initTestCase() {
    provideWindowsFonts();
    QVERIFY(translations::install(QLocale::c()).isEmpty());
    m_english = Windows().texts();
    QVERIFY(m_english.size() > 20);
}

void TranslationsTest::cleanup() {
    translations::install(QLocale::c());
}

// The pseudo-translation marks every text "[~ ... ~]"; a text shown without the mark was never looked up.
// Its longer texts are not checked against the windows: they are a third longer than English, and the
// windows keep the fixed sizes of the original, where the English texts themselves fill most controls;
// the real languages are checked for that instead (languageFitsTheFixedWindows).
void TranslationsTest::pseudoTranslationLeavesNoTextUntranslated() {
    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(":/pseudo/blotwick_pseudo.qm")));
    QCoreApplication::installTranslator(&pseudo);
    Windows windows;
    windows.program.noteEdit()->setPlainText(QStringLiteral("a note"));
    QStringList untranslated;
    std::map<QString, QString> texts = windows.texts();
    // The tray's hint, which the note window sets shortly after a change.
    auto *tray = windows.program.noteWindow->findChild<TrayIcon *>();
    QVERIFY(tray);
    QTRY_VERIFY(!tray->hint().isEmpty());
    texts[QStringLiteral("tray hint")] = tray->hint();
    for (const auto &[where, text] : texts) {
        if (!text.startsWith(QLatin1String("[~ ")) && !isUntranslatable(text))
            untranslated << where + QStringLiteral(": ") + text;
    }
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

// English is the program's own texts, and the C locale keeps them: not one changes.
void TranslationsTest::sourceLocalesKeepTodaysTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("installed");
    QTest::newRow("C") << QLocale::c() << QString();
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << QStringLiteral("en");
    QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << QStringLiteral("en");
}

void TranslationsTest::sourceLocalesKeepTodaysTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, installed);
    QCOMPARE(translations::install(locale), installed);
    const std::map<QString, QString> texts = Windows().texts();
    for (const auto &[where, text] : m_english)
        QCOMPARE(texts.count(where) ? texts.at(where) : QStringLiteral("<missing>"), text);
    QCOMPARE(texts.size(), m_english.size());
    // Qt's own dialogs stay English too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Each language: the program's texts in the places they belong, and Qt's own buttons in the same
// language.
void TranslationsTest::languageLoadsWithQtsOwn_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("optionsTitle");
    QTest::addColumn<QString>("okButton");
    QTest::addColumn<QString>("generalTab");
    QTest::addColumn<QString>("fontTitle");
    QTest::addColumn<QString>("qtCancel");
    QTest::newRow("de_AT") << "de_AT" << "de" << "Blotwick - Optionen" << "OK" << "Allgemein" << "Schriftart"
                           << "Abbrechen";
    QTest::newRow("fr_CA") << "fr_CA" << "fr" << "Blotwick - Options" << "OK" << "Général" << "Police"
                           << "Annuler";
    QTest::newRow("es_MX") << "es_MX" << "es" << "Blotwick - Opciones" << "Aceptar" << "General" << "Fuente"
                           << "Cancelar";
    QTest::newRow("pl_PL") << "pl_PL" << "pl" << "Blotwick - Opcje" << "OK" << "Ogólne" << "Czcionka"
                           << "Anuluj";
    QTest::newRow("cs_CZ") << "cs_CZ" << "cs" << "Blotwick - Volby" << "OK" << "Obecné" << "Písmo"
                           << "Zrušit";
    QTest::newRow("ru_RU") << "ru_RU" << "ru" << "Blotwick - Параметры" << "OK" << "Общие" << "Шрифт"
                           << "Отмена";
    QTest::newRow("it_CH") << "it_CH" << "it" << "Blotwick - Opzioni" << "OK" << "Generale" << "Carattere"
                           << "Annulla";
    QTest::newRow("pt_BR") << "pt_BR" << "pt_BR" << "Blotwick - Opções" << "OK" << "Geral" << "Fonte"
                           << "Cancelar";
    QTest::newRow("uk_UA") << "uk_UA" << "uk" << "Blotwick - Параметри" << "OK" << "Загальні" << "Шрифт"
                           << "Скасувати";
    QTest::newRow("nl_BE") << "nl_BE" << "nl" << "Blotwick - Opties" << "OK" << "Algemeen" << "Lettertype"
                           << "Annuleren";
}

void TranslationsTest::languageLoadsWithQtsOwn() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, optionsTitle);
    QFETCH(QString, okButton);
    QFETCH(QString, generalTab);
    QFETCH(QString, fontTitle);
    QFETCH(QString, qtCancel);
    QVERIFY2(shippedLanguages().contains(language), qPrintable(shippedLanguages().join(u' ')));
    // The user's territory does not matter where the program has the language alone.
    QCOMPARE(translations::install(QLocale(locale)), language);
    Windows windows;
    QCOMPARE(windows.program.options->windowTitle(), optionsTitle);
    auto *tabs = windows.program.options->findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(0), generalTab);
    QCOMPARE(windows.fontDialog.windowTitle(), fontTitle);
    QCOMPARE(windows.fontDialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(),
             qtCancel);
    // The options' own OK button (a push button of the form, not Qt's) says what Qt's says.
    const QList<QPushButton *> buttons = windows.program.options->findChildren<QPushButton *>();
    QVERIFY(
        std::any_of(buttons.begin(), buttons.end(), [&](QPushButton *b) { return b->text() == okButton; }));
    // The error messages of the files, where the English had them.
    QVERIFY(QCoreApplication::translate("NoteFile", "Cannot create file \"%1\". %2") !=
            QLatin1String("Cannot create file \"%1\". %2"));
}

void TranslationsTest::languageFitsTheFixedWindows_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : shippedLanguages()) {
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
    }
}

// Where a caption does not fit, its control takes room inside the window (captionfit), or the translation
// is made shorter; the window never grows, and no control comes to overlap another.
void TranslationsTest::languageFitsTheFixedWindows() {
    QFETCH(QString, language);
    QSet<QString> englishOverlaps;
    QList<QSize> englishSizes;
    QList<std::map<QString, int>> englishNeeds;
    {
        Windows english;
        english.program.noteWindow->show();
        for (QWidget *window : english.all()) {
            englishOverlaps += overlaps(window);
            englishSizes << window->size();
            englishNeeds << neededSizes(window);
        }
    }
    QCOMPARE(translations::install(QLocale(language)), language);
    Windows windows;
    windows.program.noteWindow->show();
    QStringList cut;
    for (qsizetype i = 0; i < windows.all().size(); ++i) {
        QWidget *window = windows.all().at(i);
        if (window == &windows.fontDialog) // the font chooser's layout grows with its texts
            continue;
        const QSize fixed = englishSizes.at(i);
        cut << cutOffTexts(window, englishNeeds.at(i));
        const QSet<QString> added = overlaps(window) - englishOverlaps;
        for (const QString &overlap : added)
            cut << window->objectName() + QStringLiteral(": overlap ") + overlap;
        QCOMPARE(window->size(), fixed);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TranslationsTest::everyLanguageIsComplete_data() {
    languageFitsTheFixedWindows_data();
}

// Each language's file has every message of the program translated, so a text added to the program
// (and to the files by `make translations`) without its translations is seen.
void TranslationsTest::everyLanguageIsComplete() {
    QFETCH(QString, language);
    if (language == QLatin1String("en"))
        QSKIP("English is the source texts");
    const auto messages = [](const QString &language) {
        QFile file(QStringLiteral(TRANSLATIONS_DIR "/blotwick_%1.ts").arg(language));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList{QStringLiteral("<unreadable %1>").arg(file.fileName())};
        QStringList found;
        QXmlStreamReader ts(&file);
        QString context;
        QString source;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (ts.name() == QLatin1String("name"))
                context = ts.readElementText();
            else if (ts.name() == QLatin1String("source"))
                source = ts.readElementText();
            else if (ts.name() == QLatin1String("translation")) {
                const QString type = ts.attributes().value(QLatin1String("type")).toString();
                const QString text = ts.readElementText();
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    continue;
                found << context + u'/' + source +
                             (type == QLatin1String("unfinished") || text.isEmpty()
                                  ? QStringLiteral(" <untranslated>")
                                  : QString());
            }
        }
        return found;
    };
    QStringList english = messages(QStringLiteral("en"));
    for (QString &message : english)
        message.remove(QLatin1String(" <untranslated>"));
    QCOMPARE(messages(language), english);
}

// The program's start in a user's environment: LANGUAGE's list of preferences first (its first language
// the program has), then the first of LC_ALL, LC_MESSAGES and LANG; the C locale ignores LANGUAGE.
void TranslationsTest::userEnvironmentChoosesTheLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("programText");
    QTest::addColumn<QString>("qtText");
    const QString english = QStringLiteral("Stream write error");
    QTest::newRow("nothing set") << QStringList() << "" << english << "Cancel";
    QTest::newRow("C") << QStringList{"LANG=C"} << "" << english << "Cancel";
    QTest::newRow("C.UTF-8 ignores LANGUAGE")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << "" << english << "Cancel";
    QTest::newRow("POSIX in LC_ALL") << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << "" << english
                                     << "Cancel";
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                          << "Fehler beim Schreiben des Datenstroms"
                          << "Abbrechen";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << "fr"
        << "Erreur d'écriture du flux" << "Annuler";
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_ALL=ru_RU.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}
                                             << "ru" << "Ошибка записи потока" << "Отмена";
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=pl", "LANG=de_DE.UTF-8"} << "pl"
                                        << "Błąd zapisu strumienia" << "Anuluj";
    QTest::newRow("LANGUAGE's first the program has") << QStringList{"LANGUAGE=ja:eo:cs", "LANG=ja_JP.UTF-8"}
                                                      << "cs" << "Chyba zápisu do proudu" << "Zrušit";
    QTest::newRow("English first in LANGUAGE")
        << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << "en" << english << "Cancel";
    QTest::newRow("a language the program lacks")
        << QStringList{"LANG=ja_JP.UTF-8"} << "" << english << "Cancel";
    QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                                          << "Erro de gravação no fluxo" << "Cancelar";
}

void TranslationsTest::userEnvironmentChoosesTheLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, programText);
    QFETCH(QString, qtText);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(TRANSLATION_PROBE), {});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    QCOMPARE(lines.value(0), language);
    QCOMPARE(lines.value(1), programText);
    QCOMPARE(lines.value(2), qtText);
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
