#!/usr/bin/python3
"""A global shortcuts backend for the desktop portal, as a desktop provides one, for the Wayland tests.

It serves org.freedesktop.impl.portal.GlobalShortcuts and its sessions to xdg-desktop-portal, keeps the
bindings of each app id and session token for as long as it runs (as KDE keeps them from one run of a
program to the next), and writes every call it gets as one line to the log file:

    CreateSession app_id=ID token=TOKEN
    ListShortcuts token=TOKEN listed=show,hide
    BindShortcuts token=TOKEN answer=0 show=CTRL+ALT+n(Show the note) hide=...
    Close token=TOKEN
    Activate id=show sessions=1

A control object lets the test activate a shortcut and choose how the next bindings are answered.

    portal_backend.py BUS_NAME LOG_FILE

Control (object /org/blotwick/TestPortal, interface org.blotwick.TestPortal):
    Activate(s id)                   Activated for id in every open session that has it bound
    ActivateAnyway(s id)             Activated for id in every open session, bound or not
    SetBindAnswer(u response)        0 binds, 1 is a cancelled dialog, 2 a refusal
    CloseSessions()                  ends every open session as a desktop may (Closed), keeping the bindings
"""

import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IMPL = "org.freedesktop.impl.portal.GlobalShortcuts"
SESSION = "org.freedesktop.impl.portal.Session"
CONTROL = "org.blotwick.TestPortal"
PORTAL_PATH = "/org/freedesktop/portal/desktop"


class Session(dbus.service.Object):
    def __init__(self, portal, path, app_id):
        super().__init__(portal.bus, path)
        self.portal = portal
        self.path = path
        self.app_id = app_id
        # The session token: the last element of the handle, the same from one run to the next.
        self.token = path.rsplit("/", 1)[-1]
        self.open = True

    @property
    def key(self):
        return (self.app_id, self.token)

    @dbus.service.method(SESSION, in_signature="", out_signature="")
    def Close(self):
        self.portal.log("Close", token=self.token)
        self.open = False
        self.remove_from_connection()
        self.portal.sessions.pop(self.path, None)

    # The backend's Closed has no details (the frontend's, to the program, may).
    @dbus.service.signal(SESSION, signature="")
    def Closed(self):
        pass

    def close_from_the_desktop(self):
        self.portal.log("Closed", token=self.token)
        self.Closed()
        self.open = False
        self.remove_from_connection()
        self.portal.sessions.pop(self.path, None)


class Portal(dbus.service.Object):
    def __init__(self, bus, log_path):
        super().__init__(bus, PORTAL_PATH)
        self.bus = bus
        self.log_file = open(log_path, "a", buffering=1)
        self.sessions = {}
        self.bindings = {}  # (app_id, token) -> [(id, {description, trigger_description})]
        self.bind_answer = 0

    def log(self, call, *words, **fields):
        parts = [call] + ["%s=%s" % (k, v) for k, v in fields.items()] + list(words)
        self.log_file.write(" ".join(str(p) for p in parts) + "\n")

    def listed(self, session):
        return dbus.Array(
            [dbus.Struct((sid, dbus.Dictionary(props, signature="sv")), signature=None)
             for sid, props in self.bindings.get(session.key, [])],
            signature="(sa{sv})")

    @dbus.service.method(IMPL, in_signature="oosa{sv}", out_signature="ua{sv}")
    def CreateSession(self, handle, session_handle, app_id, options):
        # A frontend that restarted knows nothing of the sessions made through the one before it: one
        # of the same handle is that program's new session.
        stale = self.sessions.pop(str(session_handle), None)
        if stale is not None:
            stale.remove_from_connection()
        session = Session(self, str(session_handle), str(app_id))
        self.sessions[session.path] = session
        self.log("CreateSession", app_id=app_id, token=session.token)
        return dbus.UInt32(0), dbus.Dictionary({"session_handle": session.path}, signature="sv")

    @dbus.service.method(IMPL, in_signature="ooa(sa{sv})sa{sv}", out_signature="ua{sv}")
    def BindShortcuts(self, handle, session_handle, shortcuts, parent_window, options):
        session = self.sessions.get(str(session_handle))
        asked = [{"id": str(sid), "description": str(props.get("description", "")),
                  "preferred_trigger": str(props.get("preferred_trigger", ""))}
                 for sid, props in shortcuts]
        self.log("BindShortcuts",
                 *["%s=%s(%s)" % (a["id"], a["preferred_trigger"], a["description"]) for a in asked],
                 token=session.token if session else "", answer=self.bind_answer)
        if session is None or self.bind_answer != 0:
            return dbus.UInt32(self.bind_answer or 2), dbus.Dictionary({}, signature="sv")
        bound = []
        for shortcut in asked:
            props = {"description": dbus.String(shortcut["description"])}
            if shortcut["preferred_trigger"]:
                props["trigger_description"] = dbus.String(shortcut["preferred_trigger"])
            bound.append((shortcut["id"], props))
        self.bindings[session.key] = bound
        return dbus.UInt32(0), dbus.Dictionary({"shortcuts": self.listed(session)}, signature="sv")

    @dbus.service.method(IMPL, in_signature="oo", out_signature="ua{sv}")
    def ListShortcuts(self, handle, session_handle):
        session = self.sessions.get(str(session_handle))
        if session is None:
            return dbus.UInt32(2), dbus.Dictionary({}, signature="sv")
        self.log("ListShortcuts", token=session.token,
                 listed=",".join(sid for sid, _ in self.bindings.get(session.key, [])))
        return dbus.UInt32(0), dbus.Dictionary({"shortcuts": self.listed(session)}, signature="sv")

    @dbus.service.signal(IMPL, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(IMPL, signature="osta{sv}")
    def Deactivated(self, session_handle, shortcut_id, timestamp, options):
        pass

    def activate(self, shortcut_id, bound_only):
        count = 0
        for session in list(self.sessions.values()):
            ids = [sid for sid, _ in self.bindings.get(session.key, [])]
            if bound_only and shortcut_id not in ids:
                continue
            stamp = dbus.UInt64(int(time.monotonic() * 1000))
            self.Activated(dbus.ObjectPath(session.path), shortcut_id, stamp,
                           dbus.Dictionary({}, signature="sv"))
            self.Deactivated(dbus.ObjectPath(session.path), shortcut_id, stamp,
                             dbus.Dictionary({}, signature="sv"))
            count += 1
        self.log("Activate", id=shortcut_id, sessions=count)
        return count


class Control(dbus.service.Object):
    def __init__(self, bus, portal):
        super().__init__(bus, "/org/blotwick/TestPortal")
        self.portal = portal

    @dbus.service.method(CONTROL, in_signature="s", out_signature="u")
    def Activate(self, shortcut_id):
        return dbus.UInt32(self.portal.activate(str(shortcut_id), bound_only=True))

    @dbus.service.method(CONTROL, in_signature="s", out_signature="u")
    def ActivateAnyway(self, shortcut_id):
        return dbus.UInt32(self.portal.activate(str(shortcut_id), bound_only=False))

    @dbus.service.method(CONTROL, in_signature="u", out_signature="")
    def SetBindAnswer(self, response):
        self.portal.bind_answer = int(response)

    @dbus.service.method(CONTROL, in_signature="", out_signature="u")
    def CloseSessions(self):
        sessions = list(self.portal.sessions.values())
        for session in sessions:
            session.close_from_the_desktop()
        return dbus.UInt32(len(sessions))


def main():
    bus_name, log_path = sys.argv[1], sys.argv[2]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, log_path)
    control = Control(bus, portal)
    name = dbus.service.BusName(bus_name, bus, do_not_queue=True)
    portal.log("Ready", name=bus_name)
    loop = GLib.MainLoop()
    loop.run()
    del name, control


if __name__ == "__main__":
    main()
