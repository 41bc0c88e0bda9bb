#pragma once

#include "platform/desktop/GlobalHotKey.h"
#include "platform/desktop/HotKeyLimitation.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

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

// Registers combinations with the desktop. Handlers and answers run on the user-interface thread; a
// backend may call them from inside the dispatch of a native event.
class GlobalHotKey::Backend {
public:
    using Handler = std::function<void()>;
    using Answer = std::function<void(bool registered)>;

    struct Registration {
        hotkey::Request request;
        // How a desktop that lists the program's shortcuts names this one (GlobalHotKey::setName).
        QString id;
        QString description;
        // Runs once per press of the combination while it stays registered.
        Handler onPressed;
        // Runs once: whether the desktop took the combination.
        Answer onAnswer;
    };

    virtual ~Backend() = default;

    // The backend of the system the program runs on, shared by every hotkey object of the process
    // while any of them lives, so that it can refuse a combination one of them already holds.
    static std::shared_ptr<Backend> system();

    // Asks for the combinations together, in their order: where two ask for the same combination, the
    // first one has it. Returns one id per registration, for unregisterHotKey. Each answer comes once,
    // from inside this call (a backend that knows at once) or later from the event loop (one that has
    // to ask a service).
    virtual std::vector<int> registerHotKeys(std::vector<Registration> registrations) = 0;
    // Releases a registration, answered or not; no answer and no press comes for it afterwards. An
    // unknown id is ignored.
    virtual void unregisterHotKey(int id) = 0;

    // Why the combinations this backend takes work only while a window of the program has the focus.
    const hotkey::Limitation &limitation() const { return m_limitation; }

protected:
    hotkey::Limitation m_limitation;
};

namespace hotkey {

// A backend that knows at once whether it has a combination: it takes them one at a time, in order,
// and answers each before the next.
class ImmediateBackend : public GlobalHotKey::Backend {
public:
    std::vector<int> registerHotKeys(std::vector<Registration> registrations) final;

protected:
    // Returns the registration's id, or -1 when the desktop refuses the combination.
    virtual int registerHotKey(const Request &request, Handler onPressed) = 0;
};

// The key grabs of the display server the program talks to (X11, or XWayland in a Wayland session),
// or, in a build without X11, a backend that refuses every combination.
std::shared_ptr<GlobalHotKey::Backend> makeGrabBackend();

} // namespace hotkey
