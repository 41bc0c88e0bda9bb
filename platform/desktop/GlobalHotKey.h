#pragma once

#include "platform/core/ShortCut.h"

#include <QObject>
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

// A system-wide hotkey: one key combination, registered with the desktop while enabled.
// Each object holds its own registration, so two objects never collide over identifiers; a
// combination the desktop refuses (taken by another program, or by another object) leaves the
// object unregistered, and nothing is reported. Some desktops answer later: until then the object is
// pending, neither registered nor refused.
class GlobalHotKey : public QObject {
    Q_OBJECT

public:
    // Registers combinations with the desktop. One backend per system (X11, a desktop portal, or none).
    class Backend;

    // With the system's backend.
    explicit GlobalHotKey(QObject *parent = nullptr);
    GlobalHotKey(std::shared_ptr<Backend> backend, QObject *parent = nullptr);
    ~GlobalHotKey() override;

    TShortCut keyCode() const { return m_keyCode; }
    // Stores the code; neither registers nor changes an existing registration.
    void setKeyCode(TShortCut code) { m_keyCode = code; }

    // How desktops that list a program's shortcuts show this one: a fixed id ("show") and a
    // description for the user ("Show the note"). Set before the first registration.
    void setName(const QString &id, const QString &description) {
        m_name = id;
        m_description = description;
    }

    bool isEnabled() const { return m_enabled; }
    // Stores the flag; true registers, false unregisters.
    void setEnabled(bool enabled);
    // Stores each object's flag, releases those turned off and asks for the others in one request, in
    // the order given. All objects share one backend.
    static void setEnabled(std::initializer_list<std::pair<GlobalHotKey *, bool>> keys);

    bool isRegistered() const { return m_state == State::Registered; }
    // Asked for, and the desktop has not answered yet.
    bool isPending() const { return m_state == State::Pending; }
    // Asks the desktop for the combination when neither registered nor asked for.
    void registerHotKey();
    // Releases the registration (or the request still unanswered).
    void unregisterHotKey();

signals:
    // The combination was pressed (once per press; auto-repeat does not fire it again).
    void hotKey();
    // The desktop answered a request: registered or refused.
    void answered(bool registered);

private:
    enum class State { Unregistered, Pending, Registered };

    static void registerTogether(const std::vector<GlobalHotKey *> &keys);

    std::shared_ptr<Backend> m_backend;
    TShortCut m_keyCode = 0;
    QString m_name;
    QString m_description;
    bool m_enabled = false;
    State m_state = State::Unregistered;
    int m_id = -1;
};
