#pragma once

#include "platform/core/ShortCut.h"

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// What the GlobalShortcuts portal answers, read without a D-Bus connection: the backend reads every
// Response through here, and so does the fuzz target. Nothing the portal sends is trusted: an answer
// of another shape than the portal's documentation gives is a refusal.
namespace portal {

// One shortcut as the portal binds and lists them (D-Bus a(sa{sv})): its id and its properties
// ("description", "preferred_trigger" when binding; "description", "trigger_description" when listed).
struct Shortcut {
    QString id;
    QVariantMap properties;
};
using Shortcuts = QList<Shortcut>;
QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut);
// Makes Shortcut and Shortcuts known to Qt's D-Bus marshalling (once is enough; more is harmless).
void registerDBusTypes();

// A shortcut the desktop holds for the session, and the combination it says it bound, in its own
// words ("Ctrl+Alt+N" on KDE, "CTRL+ALT+n" as asked); empty where it bound no combination.
struct Listed {
    QString id;
    QString trigger;

    friend bool operator==(const Listed &, const Listed &) = default;
};

// The call a Response answers: each has its own results.
enum class Call { CreateSession, ListShortcuts, BindShortcuts };

// One Response (org.freedesktop.portal.Request), read.
struct Response {
    // 0 done, 1 cancelled by the user, 2 refused or failed; an answer of the wrong shape reads as 2.
    uint response = 2;
    // Whether the answer had the documented shape: a `u` and an `a{sv}` whose known fields have
    // their documented types. One that had not is a refusal (response 2), whatever it said.
    bool shaped = false;
    // CreateSession: the session's object path (never empty when the session was made).
    QString session;
    // The "shortcuts" of the results (CreateSession on Plasma 5.27, ListShortcuts, BindShortcuts),
    // in the order given; none where the results carry no such field. Of an answer that is not done,
    // only BindShortcuts' list is read.
    std::optional<QList<Listed>> shortcuts;

    bool done() const { return shaped && response == 0; }
};

// Reads a Response from the D-Bus signature of its message and its arguments as QtDBus delivers them
// (structures and arrays as QDBusArgument, a{sv} values unwrapped); plain Qt values (QVariantMap,
// Shortcuts, QDBusObjectPath, QString) are read as well. Never fails: what it cannot read is a
// refusal.
Response readResponse(Call call, const QString &signature, const QList<QVariant> &arguments);

// Whether a combination the desktop describes ("Ctrl+Alt+N", "CTRL+ALT+n", "<Control><Alt>n",
// "Shift+F9", "Alt+Num++", GNOME's "Press <Control><Alt>n") is the one asked for: the virtual key
// and modifier bits of the grabs (hotkey::Request). Modifier names and the key's name are compared
// without regard to case; a key may be named by its keysym ("Prior", "KP_Add") or by Qt ("PgUp", "+").
bool sameTrigger(const QString &described, int virtualKey, TShortCut modifiers);

// A combination the desktop describes, as the program names combinations ("Ctrl+Alt+J" for
// "<Control><Alt>j", "CTRL+ALT+j" or GNOME's "Press <Control><Alt>j"; several joined by " or "). Where
// it names a key or a modifier the program does not know, the desktop's own words.
QString inProgramWords(const QString &described);

} // namespace portal

Q_DECLARE_METATYPE(portal::Shortcut)
