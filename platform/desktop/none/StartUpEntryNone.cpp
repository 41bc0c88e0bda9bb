#include "platform/core/Error.h"
#include "platform/desktop/StartUpEntry.h"

#include <QCoreApplication>

// A system without a log-on start we know how to write: say so rather than pretend it worked.
namespace {

[[noreturn]] void unavailable() {
    throw Error(QCoreApplication::translate(
        "StartUpEntry", "Starting the program at log-on is not available on this system"));
}

} // namespace

void StartUpEntry::enable() const {
    unavailable();
}

void StartUpEntry::disable() const {
    unavailable();
}

bool StartUpEntry::isEnabled() const {
    return false;
}

QString StartUpEntry::location() const {
    return {};
}
