/*
 * Turns a program's name and path into the UTF-8 bytes of an autostart entry. Text for the Exec
 * line passes two layers: execArgument() quotes each argument, then execValue() joins them with
 * blanks and runs escapeString() over the whole. The name gets the string escape alone. The
 * functions keep no state between calls and leave the writing to the caller.
 */
#include "platform/desktop/xdg/DesktopEntry.h"

#include <algorithm>

namespace desktopentry {

namespace {

// The characters that force an Exec argument into quotes.
bool isReserved(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

} // namespace

QString escapeString(const QString &value) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        // Later blanks stay as they are: " a b" becomes "\sa b".
        case ' ':
            out += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString execArgument(const QString &argument) {
    // An empty argument has to be quoted, or it would vanish into the blanks between its
    // neighbours.
    const bool quote = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), isReserved);
    QString out;
    out.reserve(argument.size() + 8);
    if (quote)
        out += QLatin1Char('"');
    for (const QChar c : argument) {
        // These four are all reserved, so meeting one means quoting is already on. A % is not
        // reserved: 50% goes out unquoted, as 50%%.
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\')))
            out += QLatin1Char('\\');
        out += c;
        // A lone % would start a field code, which the launcher would expand.
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    if (quote)
        out += QLatin1Char('"');
    return out;
}

// A backslash is doubled in both layers: the argument a\b becomes "a\\b" and then "a\\\\b".
QString execValue(const QStringList &arguments) {
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString &argument : arguments)
        quoted += execArgument(argument);
    // The quoting above is undone by the launcher after the string escapes, so those come last.
    return escapeString(quoted.join(QLatin1Char(' ')));
}

QByteArray autostartEntry(const QString &name, const QString &program) {
    // The two-argument arg() fills both places in one pass, so a name containing %2 stays text;
    // chained calls would put the program there.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(escapeString(name), execValue({program}));
    return text.toUtf8();
}

} // namespace desktopentry
