#include "platform/desktop/portal/PortalAnswer.h"

#include "platform/core/VirtualKeyKeysyms.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace portal {

namespace {

const QString ShortcutsField = QStringLiteral("shortcuts");

template <typename T> bool holds(const QVariant &value) {
    return value.metaType() == QMetaType::fromType<T>();
}

// A structured value as QtDBus delivers it, ready to be read as `signature`. QtDBus reads whatever the
// message holds where it is told to read something else (and libdbus aborts on some of it), so the
// signature is checked first; a QDBusArgument being written (never delivered) is not read at all.
std::optional<QDBusArgument> delivered(const QVariant &value, QDBusArgument::ElementType type,
                                       QLatin1StringView signature) {
    if (!holds<QDBusArgument>(value))
        return std::nullopt;
    QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != type || argument.currentSignature() != signature)
        return std::nullopt;
    return argument;
}

std::optional<QVariantMap> resultsOf(const QVariant &value) {
    if (holds<QVariantMap>(value))
        return value.toMap();
    const auto argument = delivered(value, QDBusArgument::MapType, QLatin1StringView("a{sv}"));
    if (!argument)
        return std::nullopt;
    QVariantMap results;
    *argument >> results;
    return results;
}

// An object path, or a string where a backend sends one (Plasma 5.27 sends the session as `s`).
std::optional<QString> pathOf(const QVariant &value) {
    if (holds<QDBusObjectPath>(value))
        return value.value<QDBusObjectPath>().path();
    if (holds<QString>(value))
        return value.toString();
    return std::nullopt;
}

std::optional<QList<Listed>> listedOf(const QVariant &value) {
    Shortcuts shortcuts;
    if (holds<Shortcuts>(value)) {
        shortcuts = value.value<Shortcuts>();
    } else {
        const auto argument = delivered(value, QDBusArgument::ArrayType, QLatin1StringView("a(sa{sv})"));
        if (!argument)
            return std::nullopt;
        *argument >> shortcuts;
    }
    QList<Listed> listed;
    for (const Shortcut &shortcut : shortcuts) {
        const auto trigger = shortcut.properties.constFind(QStringLiteral("trigger_description"));
        if (trigger != shortcut.properties.constEnd() && !holds<QString>(*trigger))
            return std::nullopt;
        listed.append(
            {shortcut.id, trigger == shortcut.properties.constEnd() ? QString() : trigger->toString()});
    }
    return listed;
}

enum class Modifier { Ctrl, Alt, Shift, Keypad, Other };

Modifier modifierNamed(const QString &name) {
    const QString word = name.trimmed().toLower();
    if (word == u"ctrl" || word == u"control" || word == u"primary")
        return Modifier::Ctrl;
    if (word == u"alt" || word == u"mod1")
        return Modifier::Alt;
    if (word == u"shift")
        return Modifier::Shift;
    if (word == u"num" || word == u"keypad")
        return Modifier::Keypad;
    return Modifier::Other;
}

bool isKeypadKey(int virtualKey) {
    return virtualKey >= 0x60 && virtualKey <= 0x6F;
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerDBusTypes() {
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<Shortcuts>();
}

Response readResponse(Call call, const QString &signature, const QList<QVariant> &arguments) {
    const Response refused;
    if (signature != QLatin1String("ua{sv}") || arguments.size() != 2 || !holds<uint>(arguments.at(0)))
        return refused;
    const std::optional<QVariantMap> results = resultsOf(arguments.at(1));
    if (!results)
        return refused;
    Response answer;
    answer.shaped = true;
    answer.response = arguments.at(0).toUInt();
    // Nothing of a refusal's results is used, except the list of what a bind bound (see
    // PortalBackend::bind).
    if (answer.response != 0 && call != Call::BindShortcuts)
        return answer;
    if (call == Call::CreateSession) {
        const std::optional<QString> session = pathOf(results->value(QStringLiteral("session_handle")));
        if (!session || session->isEmpty())
            return refused;
        answer.session = *session;
    }
    if (results->contains(ShortcutsField)) {
        answer.shortcuts = listedOf(results->value(ShortcutsField));
        if (!answer.shortcuts)
            return refused;
    }
    return answer;
}

bool sameTrigger(const QString &described, int virtualKey, TShortCut modifiers) {
    QString text = described.trimmed();
    // GNOME describes what it bound in a sentence of the user's language around GTK accelerators
    // ("Press <Control><Alt>n", "Press <Control><Alt>n or <Shift>F9"): one of them may be the one.
    if (!text.startsWith(u'<') && text.contains(u'<')) {
        static const QRegularExpression accelerator(QStringLiteral("(?:<[A-Za-z0-9_]+>)+[^\\s<>]+"));
        QRegularExpressionMatchIterator found = accelerator.globalMatch(text);
        while (found.hasNext()) {
            if (sameTrigger(found.next().captured(), virtualKey, modifiers))
                return true;
        }
        return false;
    }
    // GTK's accelerators name the modifiers in angle brackets: "<Control><Alt>n".
    QString bracketed;
    while (text.startsWith(u'<')) {
        const qsizetype end = text.indexOf(u'>');
        if (end < 0)
            return false;
        bracketed += text.mid(1, end - 1) + u'+';
        text = text.mid(end + 1);
    }
    text = bracketed + text;
    if (text.isEmpty())
        return false;
    // The key comes last; "Ctrl++" names the plus key.
    QStringList parts;
    QString key;
    if (text == u"+" || text.endsWith(QStringLiteral("++"))) {
        parts = text.chopped(1).split(u'+');
        parts.removeLast();
        key = QStringLiteral("+");
    } else {
        parts = text.split(u'+');
        key = parts.takeLast().trimmed();
    }
    TShortCut named = 0;
    bool keypad = false;
    for (const QString &part : std::as_const(parts)) {
        switch (modifierNamed(part)) {
        case Modifier::Ctrl:
            named |= shortcut::Ctrl;
            break;
        case Modifier::Alt:
            named |= shortcut::Alt;
            break;
        case Modifier::Shift:
            named |= shortcut::Shift;
            break;
        case Modifier::Keypad:
            keypad = true;
            break;
        case Modifier::Other: // a modifier the program never asks for (Super, Meta), or none at all
            return false;
        }
    }
    if (named != (modifiers & shortcut::ModifierMask) || key.isEmpty())
        return false;
    if (keypad && !isKeypadKey(virtualKey))
        return false;
    const Qt::Key qtKey = shortcut::qtKeyFromVirtualKey(virtualKey);
    QStringList names{keysym::nameForVirtualKey(virtualKey)};
    if (qtKey != Qt::Key_unknown)
        names << QKeySequence(qtKey).toString(QKeySequence::PortableText) << shortcut::keyName(virtualKey);
    return std::ranges::any_of(names, [&](const QString &name) {
        return !name.isEmpty() && name.compare(key, Qt::CaseInsensitive) == 0;
    });
}

} // namespace portal
