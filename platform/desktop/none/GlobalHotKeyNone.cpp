#include "platform/desktop/GlobalHotKeyBackend.h"

namespace {

// A system without a hotkey service we know: every combination is refused, as a taken one would be.
class UnavailableBackend final : public hotkey::ImmediateBackend {
public:
    int registerHotKey(const hotkey::Request &, Handler) override { return -1; }
    void unregisterHotKey(int) override {}
};

} // namespace

std::shared_ptr<GlobalHotKey::Backend> hotkey::makeGrabBackend() {
    return std::make_shared<UnavailableBackend>();
}
