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

namespace {

// A combination as a desktop words it, in parts: the modifier bits, whether it names a keypad key,
// and the key's name.
struct Worded {
    TShortCut modifiers = 0;
    bool keypad = false;
    QString key;
};

// GNOME describes what it bound in a sentence of the user's language around GTK accelerators
// ("Press <Control><Alt>n", "Press <Control><Alt>n or <Shift>F9"): the accelerators in it, or none
// where the text is no such sentence.
std::optional<QStringList> acceleratorsIn(const QString &text) {
    if (text.startsWith(u'<') || !text.contains(u'<'))
        return std::nullopt;
    static const QRegularExpression accelerator(QStringLiteral("(?:<[A-Za-z0-9_]+>)+[^\\s<>]+"));
    QStringList found;
    QRegularExpressionMatchIterator match = accelerator.globalMatch(text);
    while (match.hasNext())
        found << match.next().captured();
    return found;
}

// One combination ("Ctrl+Alt+N", "CTRL+ALT+n", "<Control><Alt>n"); none where it holds a modifier the
// program never asks for (Super, Meta) or no key.
std::optional<Worded> readWords(const QString &described) {
    QString text = described.trimmed();
    // GTK's accelerators name the modifiers in angle brackets: "<Control><Alt>n".
    QString bracketed;
    while (text.startsWith(u'<')) {
        const qsizetype end = text.indexOf(u'>');
        if (end < 0)
            return std::nullopt;
        bracketed += text.mid(1, end - 1) + u'+';
        text = text.mid(end + 1);
    }
    text = bracketed + text;
    if (text.isEmpty())
        return std::nullopt;
    // The key comes last; "Ctrl++" names the plus key.
    QStringList parts;
    Worded worded;
    if (text == u"+" || text.endsWith(QStringLiteral("++"))) {
        parts = text.chopped(1).split(u'+');
        parts.removeLast();
        worded.key = QStringLiteral("+");
    } else {
        parts = text.split(u'+');
        worded.key = parts.takeLast().trimmed();
    }
    for (const QString &part : std::as_const(parts)) {
        switch (modifierNamed(part)) {
        case Modifier::Ctrl:
            worded.modifiers |= shortcut::Ctrl;
            break;
        case Modifier::Alt:
            worded.modifiers |= shortcut::Alt;
            break;
        case Modifier::Shift:
            worded.modifiers |= shortcut::Shift;
            break;
        case Modifier::Keypad:
            worded.keypad = true;
            break;
        case Modifier::Other: // a modifier the program never asks for (Super, Meta), or none at all
            return std::nullopt;
        }
    }
    if (worded.key.isEmpty())
        return std::nullopt;
    return worded;
}

// Whether the key of `worded` is the virtual key: by its keysym ("Prior", "KP_Add") or as Qt and the
// hotkey editor name it ("PgUp", "+", "Num +").
bool namesKey(const Worded &worded, int virtualKey) {
    if (worded.keypad && !isKeypadKey(virtualKey))
        return false;
    const Qt::Key qtKey = shortcut::qtKeyFromVirtualKey(virtualKey);
    QStringList names{keysym::nameForVirtualKey(virtualKey)};
    if (qtKey != Qt::Key_unknown)
        names << QKeySequence(qtKey).toString(QKeySequence::PortableText) << shortcut::keyName(virtualKey);
    return std::ranges::any_of(names, [&](const QString &name) {
        return !name.isEmpty() && name.compare(worded.key, Qt::CaseInsensitive) == 0;
    });
}

// One combination as the hotkey editor shows it ("Ctrl+Alt+J"), or none where it names no key the
// program knows.
std::optional<QString> ownWordsFor(const QString &described) {
    const std::optional<Worded> worded = readWords(described);
    if (!worded)
        return std::nullopt;
    // A key named by a plain name ("+", "5") is the main keyboard's before the keypad's.
    for (const bool keypadKeys : {false, true}) {
        for (int virtualKey = 1; virtualKey <= 0xFF; ++virtualKey) {
            if (isKeypadKey(virtualKey) == keypadKeys && namesKey(*worded, virtualKey))
                return shortcut::toText(shortcut::make(virtualKey, worded->modifiers));
        }
    }
    return std::nullopt;
}

} // namespace

bool sameTrigger(const QString &described, int virtualKey, TShortCut modifiers) {
    if (const std::optional<QStringList> accelerators = acceleratorsIn(described.trimmed())) {
        return std::ranges::any_of(*accelerators, [&](const QString &accelerator) {
            return sameTrigger(accelerator, virtualKey, modifiers);
        });
    }
    const std::optional<Worded> worded = readWords(described);
    return worded && worded->modifiers == (modifiers & shortcut::ModifierMask) &&
           namesKey(*worded, virtualKey);
}

QString inProgramWords(const QString &described) {
    const QString text = described.trimmed();
    const std::optional<QStringList> accelerators = acceleratorsIn(text);
    QStringList words;
    for (const QString &combination : accelerators.value_or(QStringList{text})) {
        const std::optional<QString> own = ownWordsFor(combination);
        if (!own)
            return text; // a combination the program cannot name: the desktop's words, whole
        words << *own;
    }
    return words.isEmpty() ? text : words.join(QStringLiteral(" or "));
}

} // namespace portal
