#pragma once

#include <QString>

// Starts the program when the user logs on to the desktop: one entry, named after the application,
// that runs the executable's full path. Neither call looks at or reports the current state, and
// both may be repeated: enabling again writes the same entry, disabling without an entry does nothing.
//
// One backend per system (the freedesktop autostart folder, or none), chosen when building.
class StartUpEntry {
public:
    // name: the application title, which names the entry; program: the executable's full path.
    StartUpEntry(QString name, QString program);

    const QString &name() const { return m_name; }
    const QString &program() const { return m_program; }

    // Writes the entry, replacing it whole. Throws Error naming the entry when it cannot be written.
    void enable() const;
    // Removes the entry when there is one. Throws Error naming the entry when it cannot be removed.
    void disable() const;

    // Whether the entry is there now (whoever wrote it).
    bool isEnabled() const;

    // Where the entry lives (a file path), or "" where this system has no log-on start we can use.
    QString location() const;

private:
    QString m_name;
    QString m_program;
};
