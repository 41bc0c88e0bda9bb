// The desktop portal's answers: the Response of CreateSession, ListShortcuts and BindShortcuts with any
// arguments of any types and nesting, read as the hotkeys' portal backend reads them (no D-Bus
// connection: the values are made here as QtDBus hands them over, or as plain Qt values). Nothing
// crashes, an answer of the wrong shape is a refusal, and whatever reads as done has the fields the
// backend relies on. The combinations a desktop describes are compared with the one asked for.
//
// QtDBus hands structures and arrays over as QDBusArgument values being read; those come only from a
// connection. The ones made here are being written, and the reader must refuse them unread.

#include "FuzzCheck.h"

#include "platform/core/ShortCut.h"
#include "platform/core/VirtualKeyKeysyms.h"
#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/portal/PortalAnswer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QStringList>

#include <cstdint>

namespace {

QString text(FuzzedDataProvider &in) {
    return QString::fromUtf8(in.ConsumeRandomLengthString(24));
}

// A field name the reader knows, more often than not.
QString fieldName(FuzzedDataProvider &in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return QStringLiteral("session_handle");
    case 1:
    case 2:
        return QStringLiteral("shortcuts");
    case 3:
        return QStringLiteral("trigger_description");
    default:
        return text(in);
    }
}

QVariant anyValue(FuzzedDataProvider &in, int depth);

QVariantMap anyMap(FuzzedDataProvider &in, int depth) {
    QVariantMap map;
    const int size = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < size; ++i)
        map.insert(fieldName(in), anyValue(in, depth + 1));
    return map;
}

portal::Shortcuts anyShortcuts(FuzzedDataProvider &in, int depth) {
    portal::Shortcuts shortcuts;
    const int size = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < size; ++i)
        shortcuts.append({in.ConsumeBool() ? QStringLiteral("show") : text(in), anyMap(in, depth + 1)});
    return shortcuts;
}

QVariant anyValue(FuzzedDataProvider &in, int depth) {
    const int last = depth > 4 ? 8 : 14;
    switch (in.ConsumeIntegralInRange(0, last)) {
    case 0:
        return in.ConsumeIntegral<uint>();
    case 1:
        return in.ConsumeIntegral<int>();
    case 2:
        return in.ConsumeIntegral<qlonglong>();
    case 3:
        return in.ConsumeBool();
    case 4:
        return in.ConsumeFloatingPoint<double>();
    case 5:
        return text(in);
    case 6:
        return QByteArray::fromStdString(in.ConsumeRandomLengthString(16));
    case 7:
        return QVariant::fromValue(QDBusObjectPath(in.ConsumeBool() ? QStringLiteral("/s/1") : text(in)));
    case 8:
        return QVariant::fromValue(QDBusSignature(in.ConsumeBool() ? QStringLiteral("a(sa{sv})") : text(in)));
    case 9:
        return QVariant::fromValue(QDBusVariant(anyValue(in, depth + 1)));
    case 10: {
        QVariantList list;
        const int size = in.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < size; ++i)
            list << anyValue(in, depth + 1);
        return list;
    }
    case 11:
        return anyMap(in, depth);
    case 12:
        return QVariant::fromValue(anyShortcuts(in, depth));
    case 13:
        return QStringList{text(in), text(in)};
    default: {
        // A QDBusArgument being written, of the right signature or not. Only what QtDBus can write goes
        // in (it cannot write every value, and the portal's answers never go that way).
        QDBusArgument argument;
        QVariantMap properties{{QStringLiteral("trigger_description"), text(in)}};
        if (in.ConsumeBool())
            argument << portal::Shortcuts{{text(in), properties}};
        else
            argument << properties;
        return QVariant::fromValue(argument);
    }
    }
}

QString anySignature(FuzzedDataProvider &in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1:
        return QStringLiteral("ua{sv}");
    case 2:
        return QStringLiteral("u");
    default:
        return text(in);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    static const bool registered = (portal::registerDBusTypes(), true);
    (void)registered;
    FuzzedDataProvider in(data, size);
    const auto call = portal::Call(in.ConsumeIntegralInRange(0, 2));
    const QString signature = anySignature(in);
    QList<QVariant> arguments;
    // Mostly a response code and results, as the portal sends.
    if (in.ConsumeIntegralInRange(0, 3) != 0) {
        arguments << (in.ConsumeBool() ? QVariant(in.ConsumeIntegralInRange<uint>(0, 3)) : anyValue(in, 0));
        arguments << (in.ConsumeBool() ? QVariant(anyMap(in, 0)) : anyValue(in, 0));
    } else {
        const int count = in.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < count; ++i)
            arguments << anyValue(in, 0);
    }
    const int virtualKey = in.ConsumeIntegralInRange(0, 255);
    const TShortCut modifiers = in.ConsumeIntegral<TShortCut>() & shortcut::ModifierMask;
    const QString described = QString::fromUtf8(in.ConsumeRemainingBytesAsString());

    const portal::Response read = portal::readResponse(call, signature, arguments);
    FUZZ_CHECK(read.shaped || read.response == 2, "a refusal reads as" << read.response);
    FUZZ_CHECK(read.shaped || (read.session.isEmpty() && !read.shortcuts), "a refusal carries fields");
    if (!read.shaped || read.response != 0)
        FUZZ_CHECK(!read.done(), "a refusal reads as done");
    if (read.done() && call == portal::Call::CreateSession)
        FUZZ_CHECK(!read.session.isEmpty(), "a session made without a handle");
    if (read.done() && read.shortcuts) {
        for (const portal::Listed &listed : *read.shortcuts)
            portal::sameTrigger(listed.trigger, virtualKey, modifiers);
    }
    // Whatever a desktop says of a combination, comparing it ends; the combination as asked for, and as
    // KDE words it, is the one asked for.
    portal::sameTrigger(described, virtualKey, modifiers);
    const hotkey::Request request = hotkey::requestFor(shortcut::make(virtualKey, modifiers));
    const QString asked = keysym::trigger(request.virtualKey, request.modifiers);
    if (!asked.isEmpty()) {
        FUZZ_CHECK(portal::sameTrigger(asked, request.virtualKey, request.modifiers), "asked" << asked);
        FUZZ_CHECK(portal::sameTrigger(asked.toLower(), request.virtualKey, request.modifiers),
                   "asked" << asked.toLower());
        // As the hotkey editor shows it, where its key name is one word ("Ctrl+Alt+N", "Shift+F9").
        const QString shown = shortcut::toText(shortcut::make(request.virtualKey, request.modifiers));
        if (!shown.contains(u' '))
            FUZZ_CHECK(portal::sameTrigger(shown, request.virtualKey, request.modifiers),
                       "as shown" << shown);
    }
    return 0;
}
