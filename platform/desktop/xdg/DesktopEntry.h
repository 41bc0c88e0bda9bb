#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writing freedesktop.org desktop entries (".desktop" files), as the desktop's autostart reads them.
namespace desktopentry {

// A value of type string: backslash, line feed, tab and carriage return escaped, and a leading blank
// as "\s" so that it is not taken for the blank after the equals sign.
QString escapeString(const QString &value);

// One argument of an Exec line, before the string escaping: quoted in double quotes when it holds a
// reserved character (blank, quote, backslash, $, backtick, shell metacharacters, control characters)
// or is empty, with ", `, $ and \ escaped by a backslash inside the quotes; % written as %%.
QString execArgument(const QString &argument);

// The whole Exec value for a command line, ready to follow "Exec=".
QString execValue(const QStringList &arguments);

// The autostart entry that starts `program` (a full path, no arguments) at log-on under `name`.
QByteArray autostartEntry(const QString &name, const QString &program);

} // namespace desktopentry
