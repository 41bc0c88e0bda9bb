#include "platform/desktop/Translations.h"

#include "platform/desktop/CaptionFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

QPointer<QTranslator> s_program;
QPointer<QTranslator> s_qt;

// Gives the translated captions of each window the room they need when it shows (see captionfit).
class CaptionFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                captionfit::fit(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};
QPointer<CaptionFitter> s_fitter;

void remove(QPointer<QTranslator> &translator) {
    delete translator.data(); // its destructor takes it out of the application
    translator = nullptr;
}

// The locale that messages follow: the first of LC_ALL, LC_MESSAGES and LANG that is set.
QByteArray messagesLocale() {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool isCLocale(const QByteArray &name) {
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

} // namespace

namespace translations {

QString installForUser() {
    if (isCLocale(messagesLocale()))
        return install(QLocale::c());
    return install(QLocale::system());
}

QString install(const QLocale &locale) {
    remove(s_program);
    remove(s_qt);
    delete s_fitter.data();
    if (locale.language() == QLocale::C)
        return {};
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!program->load(locale, QStringLiteral("blotwick"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete program;
        return {};
    }
    const QString language = program->language();
    QCoreApplication::installTranslator(program);
    s_program = program;

    // English is the source texts: Qt's stay as they are too, and so do the windows' pixels.
    if (language != QLatin1String("en")) {
        s_fitter = new CaptionFitter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s_fitter);
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            s_qt = qt;
        } else {
            delete qt;
        }
    }
    return language;
}

} // namespace translations
