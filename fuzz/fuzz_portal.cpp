// The desktop portal's answers as a portal can send them: a Response carrying any D-Bus values of any
// types and nesting, written by libdbus (the library behind every portal's bus connection), sent over a
// real D-Bus connection to QtDBus and delivered by it as it delivers a portal's answer, then read by
// portal::readResponse as the hotkeys' portal backend reads it. Nothing crashes, an answer of the wrong
// shape is a refusal, and whatever reads as done has the fields the backend relies on. The
// combinations a desktop describes are compared with the one asked for, and put in the program's words.
//
// The connection is a peer-to-peer one (QDBusServer in this process, libdbus as the portal's end), so
// the answer goes through the same marshalling, wire format and demarshalling as on a session bus.

#include "FuzzCheck.h"

#include "platform/core/ShortCut.h"
#include "platform/core/VirtualKeyKeysyms.h"
#include "platform/desktop/GlobalHotKeyBackend.h"
#include "platform/desktop/portal/PortalAnswer.h"

#include <dbus/dbus.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace {

const char RequestPath[] = "/org/freedesktop/portal/desktop/request/1_1/blotwick1";

// The program's end: takes each message as QtDBus delivers it (on QtDBus's own thread).
class Receiver : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override {
        const std::lock_guard lock(m_mutex);
        m_received = message;
        m_arrived.notify_all();
        return true;
    }

    // The next message, or none when none came in time.
    std::optional<QDBusMessage> take() {
        const QDeadlineTimer deadline(10000);
        std::unique_lock lock(m_mutex);
        while (!m_received && !deadline.hasExpired()) {
            lock.unlock();
            QCoreApplication::processEvents(); // a new connection is taken on the event loop
            lock.lock();
            m_arrived.wait_for(lock, std::chrono::milliseconds(1));
        }
        return std::exchange(m_received, std::nullopt);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::optional<QDBusMessage> m_received;
};

// The portal's end of the connection, and the program's.
struct Link {
    Receiver receiver;
    QDBusServer server{QStringLiteral("unix:tmpdir=/tmp")};
    DBusConnection *portal = nullptr;

    Link() {
        QObject::connect(&server, &QDBusServer::newConnection, &server, [this](const QDBusConnection &peer) {
            QDBusConnection(peer).registerVirtualObject(QStringLiteral("/"), &receiver,
                                                        QDBusConnection::SubPath);
        });
        DBusError error;
        dbus_error_init(&error);
        portal = dbus_connection_open_private(server.address().toUtf8().constData(), &error);
        FUZZ_CHECK(portal, "no peer connection:" << error.message);
        dbus_connection_set_exit_on_disconnect(portal, FALSE);
    }
};

QByteArray text(FuzzedDataProvider &in, std::size_t length = 24) {
    // What libdbus takes as a string: valid UTF-8, no NUL.
    return QString::fromUtf8(in.ConsumeRandomLengthString(length)).toUtf8().replace('\0', "");
}

// A dictionary key or string the reader knows, more often than not.
QByteArray fieldName(FuzzedDataProvider &in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return "session_handle";
    case 1:
    case 2:
        return "shortcuts";
    case 3:
        return "trigger_description";
    case 4:
        return "show";
    default:
        return text(in);
    }
}

QByteArray objectPath(FuzzedDataProvider &in) {
    QByteArray path = "/s";
    const int elements = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < elements; ++i)
        path += "/" + QByteArray::number(in.ConsumeIntegral<uint16_t>());
    return path;
}

// A complete D-Bus type: mostly the portal's own (u, a{sv}, the shortcuts' a(sa{sv})), or any other.
std::string anyType(FuzzedDataProvider &in, int depth) {
    static const char basic[] = "ybnqiuxtdsog";
    const int last = depth >= 4 ? 3 : 10;
    switch (in.ConsumeIntegralInRange(0, last)) {
    case 0:
        return "u";
    case 1:
        return "s";
    case 2:
    case 3:
        return std::string(1, basic[in.ConsumeIntegralInRange<std::size_t>(0, sizeof basic - 2)]);
    case 4:
        return "a{sv}";
    case 5:
        return "a(sa{sv})";
    case 6:
    case 7:
        return "v";
    case 8:
        return "a" + anyType(in, depth + 1);
    case 9:
        return std::string("a{") + basic[in.ConsumeIntegralInRange<std::size_t>(0, sizeof basic - 2)] +
               anyType(in, depth + 1) + "}";
    default: {
        std::string structure = "(";
        const int members = in.ConsumeIntegralInRange(1, 3);
        for (int i = 0; i < members; ++i)
            structure += anyType(in, depth + 1);
        return structure + ")";
    }
    }
}

void appendValue(DBusMessageIter *iter, DBusSignatureIter *type, FuzzedDataProvider &in, int depth);

void appendBasic(DBusMessageIter *iter, int type, FuzzedDataProvider &in, bool key) {
    switch (type) {
    case DBUS_TYPE_BOOLEAN: {
        const dbus_bool_t value = in.ConsumeBool();
        dbus_message_iter_append_basic(iter, type, &value);
        return;
    }
    case DBUS_TYPE_DOUBLE: {
        const double value = in.ConsumeFloatingPoint<double>();
        dbus_message_iter_append_basic(iter, type, &value);
        return;
    }
    case DBUS_TYPE_STRING:
    case DBUS_TYPE_OBJECT_PATH:
    case DBUS_TYPE_SIGNATURE: {
        QByteArray value;
        if (type == DBUS_TYPE_OBJECT_PATH)
            value = objectPath(in);
        else if (type == DBUS_TYPE_SIGNATURE)
            value = QByteArray::fromStdString(in.ConsumeBool() ? std::string("a(sa{sv})") : anyType(in, 3));
        else
            value = key || in.ConsumeBool() ? fieldName(in) : text(in);
        const char *data = value.constData();
        dbus_message_iter_append_basic(iter, type, &data);
        return;
    }
    default: { // the integers: at most 8 bytes, in the machine's order as libdbus takes them
        std::uint64_t value = in.ConsumeIntegral<std::uint64_t>();
        if (type == DBUS_TYPE_UINT32 && in.ConsumeBool())
            value = in.ConsumeIntegralInRange<std::uint32_t>(0, 3); // a response code
        dbus_message_iter_append_basic(iter, type, &value);
        return;
    }
    }
}

void appendContainer(DBusMessageIter *iter, int kind, DBusSignatureIter *type, FuzzedDataProvider &in,
                     int depth) {
    DBusSignatureIter inner;
    dbus_signature_iter_recurse(type, &inner);
    char *innerSignature = nullptr;
    std::string variantType;
    if (kind == DBUS_TYPE_ARRAY) {
        innerSignature = dbus_signature_iter_get_signature(&inner);
    } else if (kind == DBUS_TYPE_VARIANT) {
        variantType = anyType(in, depth + 1);
    }
    DBusMessageIter sub;
    dbus_message_iter_open_container(iter, kind,
                                     kind == DBUS_TYPE_ARRAY     ? innerSignature
                                     : kind == DBUS_TYPE_VARIANT ? variantType.c_str()
                                                                 : nullptr,
                                     &sub);
    if (kind == DBUS_TYPE_ARRAY) {
        const int count = depth >= 5 ? 0 : in.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < count; ++i) {
            DBusSignatureIter element = inner;
            appendValue(&sub, &element, in, depth + 1);
        }
    } else if (kind == DBUS_TYPE_VARIANT) {
        DBusSignatureIter held;
        dbus_signature_iter_init(&held, variantType.c_str());
        appendValue(&sub, &held, in, depth + 1);
    } else { // a structure or a dictionary entry: each member in turn
        bool first = true;
        do {
            const bool key = first && kind == DBUS_TYPE_DICT_ENTRY;
            if (dbus_type_is_basic(dbus_signature_iter_get_current_type(&inner)))
                appendBasic(&sub, dbus_signature_iter_get_current_type(&inner), in, key);
            else
                appendValue(&sub, &inner, in, depth + 1);
            first = false;
        } while (dbus_signature_iter_next(&inner));
    }
    dbus_message_iter_close_container(iter, &sub);
    if (innerSignature)
        dbus_free(innerSignature);
}

void appendValue(DBusMessageIter *iter, DBusSignatureIter *type, FuzzedDataProvider &in, int depth) {
    const int kind = dbus_signature_iter_get_current_type(type);
    if (dbus_type_is_basic(kind))
        appendBasic(iter, kind, in, false);
    else
        appendContainer(iter, kind, type, in, depth);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_portal";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const bool registered = (portal::registerDBusTypes(), true);
    (void)registered;
    static Link link;

    FuzzedDataProvider in(data, size);
    const auto call = portal::Call(in.ConsumeIntegralInRange(0, 2));
    // Mostly a response code and results, as the portal sends; otherwise anything.
    std::string signature;
    if (in.ConsumeIntegralInRange(0, 3) != 0) {
        signature = in.ConsumeBool() ? "ua{sv}" : "u" + anyType(in, 1);
    } else {
        const int count = in.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < count; ++i)
            signature += anyType(in, 0);
    }
    DBusMessage *message =
        dbus_message_new_method_call(nullptr, RequestPath, "org.freedesktop.portal.Request", "Response");
    FUZZ_CHECK(message, "no message");
    dbus_message_set_no_reply(message, TRUE);
    DBusMessageIter arguments;
    dbus_message_iter_init_append(message, &arguments);
    if (!signature.empty()) {
        DBusSignatureIter type;
        dbus_signature_iter_init(&type, signature.c_str());
        do {
            appendValue(&arguments, &type, in, 0);
        } while (dbus_signature_iter_next(&type));
    }
    FUZZ_CHECK(dbus_connection_send(link.portal, message, nullptr), "not sent");
    dbus_connection_flush(link.portal);
    dbus_message_unref(message);
    const std::optional<QDBusMessage> delivered = link.receiver.take();
    FUZZ_CHECK(delivered, "QtDBus delivered nothing for" << QString::fromStdString(signature));
    FUZZ_CHECK(delivered->signature() == QString::fromStdString(signature),
               "delivered as" << delivered->signature() << "sent as" << QString::fromStdString(signature));

    const int virtualKey = in.ConsumeIntegralInRange(0, 255);
    const TShortCut modifiers = in.ConsumeIntegral<TShortCut>() & shortcut::ModifierMask;
    const QString described = QString::fromUtf8(in.ConsumeRemainingBytesAsString());

    const portal::Response read = portal::readResponse(call, delivered->signature(), delivered->arguments());
    FUZZ_CHECK(read.shaped || read.response == 2, "a refusal reads as" << read.response);
    FUZZ_CHECK(read.shaped || (read.session.isEmpty() && !read.shortcuts), "a refusal carries fields");
    if (!read.shaped || read.response != 0)
        FUZZ_CHECK(!read.done(), "a refusal reads as done");
    if (read.shaped)
        FUZZ_CHECK(signature == "ua{sv}", "a" << QString::fromStdString(signature) << "read as an answer");
    if (read.done() && call == portal::Call::CreateSession)
        FUZZ_CHECK(!read.session.isEmpty(), "a session made without a handle");
    if (read.shortcuts) {
        for (const portal::Listed &listed : *read.shortcuts) {
            portal::sameTrigger(listed.trigger, virtualKey, modifiers);
            portal::inProgramWords(listed.trigger);
        }
    }
    // Whatever a desktop says of a combination, comparing it and wording it ends; the combination as
    // asked for, and as KDE words it, is the one asked for, and reads back as the hotkey editor shows it.
    portal::sameTrigger(described, virtualKey, modifiers);
    portal::inProgramWords(described);
    const hotkey::Request request = hotkey::requestFor(shortcut::make(virtualKey, modifiers));
    const QString asked = keysym::trigger(request.virtualKey, request.modifiers);
    if (!asked.isEmpty()) {
        FUZZ_CHECK(portal::sameTrigger(asked, request.virtualKey, request.modifiers), "asked" << asked);
        FUZZ_CHECK(portal::sameTrigger(asked.toLower(), request.virtualKey, request.modifiers),
                   "asked" << asked.toLower());
        // As the hotkey editor shows it, where its key name is one word ("Ctrl+Alt+N", "Shift+F9").
        const QString shown = shortcut::toText(shortcut::make(request.virtualKey, request.modifiers));
        if (!shown.contains(u' ')) {
            FUZZ_CHECK(portal::sameTrigger(shown, request.virtualKey, request.modifiers),
                       "as shown" << shown);
            const QString worded = portal::inProgramWords(asked);
            FUZZ_CHECK(portal::sameTrigger(worded, request.virtualKey, request.modifiers),
                       "asked" << asked << "worded" << worded);
        }
    }
    return 0;
}
