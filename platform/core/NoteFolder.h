#pragma once

#include <QString>

// The folder that holds the note and the settings. Beside the program when the program's folder is this
// user's own, which this user may write and no one else may (a portable copy, a build, an install into
// the user's own folders); otherwise, as when the program is installed for the whole system or in a
// folder it shares with others, the user's data folder,
// $XDG_DATA_HOME/blotwick/ (~/.local/share/blotwick/). The choice is made once, at start, and
// everything that belongs to the note follows it: the files, the one-instance claim, the desktop
// portal's session.
class NoteFolder {
public:
    enum class Place {
        BesideProgram, // the program's own folder
        UserData,      // the user's data folder, made (0700) at the first save
    };

    // The folder for a program in programFolder, by the rule above.
    static NoteFolder choose(const QString &programFolder);
    // The choice for the running program, made at the first call and kept for the process.
    static const NoteFolder &ofThisProgram();
    // $XDG_DATA_HOME/blotwick/ where $XDG_DATA_HOME is an absolute path, otherwise
    // ~/.local/share/blotwick/. The part of it that exists is given by its canonical path, so that the
    // folder keeps one name before and after it is made.
    static QString userDataFolder();
    // An XDG base folder: the variable's value where it is an absolute path (the base directory rules
    // ignore a relative one), otherwise the fallback under the home folder ("/.cache"); clean, without a
    // trailing separator.
    static QString xdgBaseFolder(const char *variable, const QString &underHome);
    // True when this user may make and replace files in the folder (a read-only mount counts as not).
    static bool isWritable(const QString &folder);
    // True when the folder belongs to this user and neither its group nor others may write in it.
    // Another user who may make files there could put a link or a named pipe where the note is, or
    // keep a copy of the program of their own on the same note.
    static bool isOnlyMine(const QString &folder);

    // The folder, ending in a separator.
    const QString &path() const { return m_path; }
    Place place() const { return m_place; }

private:
    NoteFolder(QString path, Place place);

    QString m_path;
    Place m_place;
};
