#pragma once

#include "platform/core/ShortCut.h"

#include <QObject>

#include <memory>

// A system-wide hotkey: one key combination, registered with the desktop while enabled.
// Each object holds its own registration, so two objects never collide over identifiers; a
// combination the desktop refuses (taken by another program, or by another object) leaves the
// object unregistered, and nothing is reported.
class GlobalHotKey : public QObject {
    Q_OBJECT

public:
    // Registers combinations with the desktop. One backend per system (X11, or none).
    class Backend;

    explicit GlobalHotKey(QObject *parent = nullptr);
    GlobalHotKey(std::shared_ptr<Backend> backend, QObject *parent = nullptr);
    ~GlobalHotKey() override;

    TShortCut keyCode() const { return m_keyCode; }
    // Stores the code; neither registers nor changes an existing registration.
    void setKeyCode(TShortCut code) { m_keyCode = code; }

    bool isEnabled() const { return m_enabled; }
    // Stores the flag; true registers, false unregisters.
    void setEnabled(bool enabled);

    bool isRegistered() const { return m_registered; }
    // Asks the desktop for the combination when not yet registered.
    void registerHotKey();
    // Releases the registration when registered.
    void unregisterHotKey();

signals:
    // The combination was pressed (once per press; auto-repeat does not fire it again).
    void hotKey();

private:
    std::shared_ptr<Backend> m_backend;
    TShortCut m_keyCode = 0;
    bool m_enabled = false;
    bool m_registered = false;
    int m_id = -1;
};
