// The hand-over request that a later start sends to the running instance, as the running instance
// reads it: whatever bytes arrive on the socket, and however they are cut into reads, it only ever
// waits for more, shows its note or ignores the connection, decides the same whatever the cuts, and
// passes on a start-up id only when the line names a clean one.

#include "FuzzCheck.h"

#include "platform/desktop/SingleInstance.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

namespace {

using Request = SingleInstance::Request;
using Action = Request::Action;

const char *name(Action action) {
    switch (action) {
    case Action::Wait:
        return "wait";
    case Action::Show:
        return "show";
    case Action::Ignore:
        return "ignore";
    }
    return "an unknown action";
}

bool isCleanId(const QByteArray &id) {
    if (id.size() > SingleInstance::MaxRequest / 2)
        return false;
    for (const char c : id) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Where the reads end: a few cut points first, then the bytes that arrive.
    std::vector<qsizetype> reads;
    for (auto n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n)
        reads.push_back(in.ConsumeIntegralInRange<qsizetype>(1, 600));
    const QByteArray stream = QByteArray::fromStdString(in.ConsumeRemainingBytesAsString());

    const Request whole = SingleInstance::readRequest(stream);
    FUZZ_CHECK(whole.action == Action::Wait || whole.action == Action::Show || whole.action == Action::Ignore,
               "the request of" << fuzz::shown(stream) << "is" << int(whole.action));

    // As the socket delivers it: each read adds to what came before, and the first decision holds.
    QByteArray received;
    Request decided;
    qsizetype at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        const qsizetype length = i < reads.size() ? reads[i] : stream.size() - at;
        received += stream.mid(at, length);
        at += qMin(length, stream.size() - at);
        // The instance looks at no more than a request may hold.
        decided = SingleInstance::readRequest(
            received.first(qMin(received.size(), SingleInstance::MaxRequest + 1)));
        if (decided.action != Action::Wait)
            break;
    }
    FUZZ_CHECK(decided.action == whole.action && decided.startupId == whole.startupId,
               "cut into reads" << fuzz::shown(stream) << "is" << name(decided.action) << "as a whole"
                                << name(whole.action));

    const qsizetype lineEnd = stream.indexOf('\n');
    if (whole.action == Action::Wait) {
        FUZZ_CHECK((lineEnd < 0 || lineEnd > SingleInstance::MaxRequest) &&
                       stream.size() <= SingleInstance::MaxRequest,
                   "still waiting after" << fuzz::shown(stream));
        return 0;
    }
    if (whole.action == Action::Ignore)
        return 0;

    // Shown: the line is the command alone or the command and an id, of a request's length at most.
    FUZZ_CHECK(lineEnd >= 0 && lineEnd <= SingleInstance::MaxRequest, "shown for" << fuzz::shown(stream));
    const QByteArray line = stream.first(lineEnd);
    FUZZ_CHECK(line == "show" || line.startsWith("show "), "shown for the line" << fuzz::shown(line));
    const QByteArray id = line.mid(5);
    FUZZ_CHECK(whole.startupId == (isCleanId(id) ? id : QByteArray()),
               "the line" << fuzz::shown(line) << "passed on the id" << fuzz::shown(whole.startupId));
    return 0;
}
