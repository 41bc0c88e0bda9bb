#pragma once

#include "platform/desktop/GlobalHotKey.h"

#include <functional>
#include <memory>

namespace hotkey {

// What is asked of the desktop for a stored combination: a virtual-key code and the modifier bits
// (shortcut::Shift, Ctrl, Alt) to hold with it.
struct Request {
    int virtualKey = 0;
    TShortCut modifiers = 0;

    friend bool operator==(const Request &, const Request &) = default;
};

// The request for a stored combination. A lone Ctrl or a lone Alt is kept; two or three modifiers
// are kept as they are; no modifier or a lone Shift asks for Shift, because the hotkey editor drops a
// lone Shift and a bare key must never be taken away from every other program.
Request requestFor(TShortCut code);

} // namespace hotkey

// Registers combinations with the desktop. Handlers run on the user-interface thread; a backend may
// call them from inside the dispatch of a native event.
class GlobalHotKey::Backend {
public:
    using Handler = std::function<void()>;

    virtual ~Backend() = default;

    // The backend of the system the program runs on, shared by every hotkey object of the process
    // while any of them lives, so that it can refuse a combination one of them already holds.
    static std::shared_ptr<Backend> system();

    // Asks for the combination; returns the registration's id, or -1 when the desktop refuses it.
    // The handler runs once per press of the combination while it stays registered.
    virtual int registerHotKey(const hotkey::Request &request, Handler onPressed) = 0;
    // Releases a registration made by registerHotKey; an unknown id is ignored.
    virtual void unregisterHotKey(int id) = 0;
};
