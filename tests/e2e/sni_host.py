#!/usr/bin/python3
"""A StatusNotifierWatcher and host of our own on the session bus, for the desktop tests.

    sni_host.py serve LOG      owns org.kde.StatusNotifierWatcher, registers itself as the host, and
                               writes one line to LOG for each item registered ("registered SERVICE
                               PATH") and for each signal an item sends ("signal NAME"; for NewToolTip
                               the tooltip's title read right after it: "signal NewToolTip TITLE");
                               runs until killed
    sni_host.py items          the registered items, one "SERVICE PATH" a line
    sni_host.py property NAME  one property of the (only) item: Id, Status, ToolTip (its title, then
                               its text), IconPixmap (WxH of each picture, "empty" after one with no
                               pixels), IconName, Menu...
    sni_host.py activate       a left click as a host passes it on: Activate(x, y)
    sni_host.py menu           the exported menu (com.canonical.dbusmenu), one item a line:
                               id|type|label|shortcut|enabled|visible (shortcut as "Alt+F4")
    sni_host.py click LABEL    chooses the menu item with that label, as a host does on a click

Run with /usr/bin/python3: it needs python3-dbus and python3-gi.
"""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"


WATCHER_XML = f"""<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="{WATCHER}">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
  <interface name="{PROPERTIES}">
    <method name="Get">
      <arg name="interface" type="s" direction="in"/><arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface" type="s" direction="in"/><arg name="values" type="a{{sv}}" direction="out"/>
    </method>
  </interface>
</node>
"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, WATCHER_PATH)
        self.bus = bus
        self.log = log
        self.items = []
        self.hosts = []

    def write(self, line):
        self.log.write(line + "\n")
        self.log.flush()

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item names its bus name, or (as some do) only its object path on the caller's name.
        path = "/StatusNotifierItem"
        if service.startswith("/"):
            path, service = service, sender
        entry = f"{service} {path}"
        if entry not in self.items:
            self.items.append(entry)
            self.write(f"registered {entry}")
            self.StatusNotifierItemRegistered(entry)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        if service not in self.hosts:
            self.hosts.append(service)
            self.StatusNotifierHostRegistered()

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(bool(self.hosts)),
            "ProtocolVersion": dbus.Int32(0),
        }

    # Qt reads the properties through an interface built from this description, so it must name them
    # (python-dbus describes only methods and signals).
    @dbus.service.method("org.freedesktop.DBus.Introspectable", in_signature="", out_signature="s")
    def Introspect(self):
        return WATCHER_XML

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties()

    def item_gone(self, name, old, new):
        if new:
            return
        for entry in [e for e in self.items if e.split()[0] == name]:
            self.items.remove(entry)
            self.write(f"unregistered {entry}")
            self.StatusNotifierItemUnregistered(entry)


def serve(log_path):
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    log = open(log_path, "a")
    watcher = Watcher(bus, log)
    bus.request_name(WATCHER, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    # We are the host as well; a host registers with the watcher like any other.
    watcher.RegisterStatusNotifierHost(bus.get_unique_name())
    bus.add_signal_receiver(watcher.item_gone, "NameOwnerChanged", "org.freedesktop.DBus")

    def on_item_signal(*args, member=None, sender=None, path=None):
        if member != "NewToolTip":
            watcher.write(f"signal {member}")
            return
        # Asked without blocking: the item may itself be waiting for an answer from this process.
        bus.get_object(sender, path, introspect=False).Get(
            ITEM, "ToolTip", dbus_interface=PROPERTIES,
            reply_handler=lambda value: watcher.write(f"signal NewToolTip {value[2]}"),
            error_handler=lambda e: watcher.write(f"signal NewToolTip (unreadable: {e.get_dbus_name()})"))

    bus.add_signal_receiver(on_item_signal, dbus_interface=ITEM, member_keyword="member",
                            sender_keyword="sender", path_keyword="path")
    watcher.write("ready")
    GLib.MainLoop().run()


def session():
    return dbus.SessionBus()


def the_item(bus):
    watcher = bus.get_object(WATCHER, WATCHER_PATH)
    items = watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPERTIES)
    if len(items) != 1:
        raise SystemExit(f"expected one item, found {len(items)}")
    service, path = str(items[0]).split(" ", 1)
    return service, path


def item_property(bus, service, path, name):
    return bus.get_object(service, path).Get(ITEM, name, dbus_interface=PROPERTIES)


def tooltip(bus, service, path):
    # (icon name, icon pictures, title, text)
    _, _, title, text = item_property(bus, service, path, "ToolTip")
    return str(title), str(text)


def shortcut_text(value):
    # dbusmenu's shortcut: a list of key combinations, each a list of modifier names and a key.
    names = {"Control": "Ctrl", "Alt": "Alt", "Shift": "Shift", "Super": "Meta"}
    return ", ".join("+".join(names.get(str(k), str(k)) for k in combo) for combo in value)


def menu_lines(bus, service, path):
    menu_path = item_property(bus, service, path, "Menu")
    menu = bus.get_object(service, menu_path)
    menu.AboutToShow(0, dbus_interface=MENU)
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
    lines = []
    for child in layout[2]:
        item_id, props, _ = child
        lines.append("|".join([
            str(int(item_id)),
            str(props.get("type", "standard")),
            str(props.get("label", "")),
            shortcut_text(props.get("shortcut", [])),
            "enabled" if bool(props.get("enabled", True)) else "disabled",
            "visible" if bool(props.get("visible", True)) else "hidden",
        ]))
    return menu, lines


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    command = argv[1]
    if command == "serve":
        serve(argv[2])
        return
    bus = session()
    if command == "items":
        watcher = bus.get_object(WATCHER, WATCHER_PATH)
        for entry in watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPERTIES):
            print(entry)
        return
    service, path = the_item(bus)
    if command == "property":
        value = item_property(bus, service, path, argv[2])
        if argv[2] == "ToolTip":
            print("\n".join(tooltip(bus, service, path)))
        elif argv[2] in ("IconPixmap", "AttentionIconPixmap", "OverlayIconPixmap"):
            for width, height, data in value:
                ok = len(data) == 4 * width * height and any(data)
                print(f"{int(width)}x{int(height)}" + ("" if ok else " empty"))
        else:
            print(value)
    elif command == "activate":
        bus.get_object(service, path).Activate(0, 0, dbus_interface=ITEM)
    elif command == "menu":
        _, lines = menu_lines(bus, service, path)
        print("\n".join(lines))
    elif command == "click":
        menu, lines = menu_lines(bus, service, path)
        ids = [int(line.split("|")[0]) for line in lines if line.split("|")[2] == argv[2]]
        if len(ids) != 1:
            raise SystemExit(f"no single menu item {argv[2]!r}")
        menu.Event(ids[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                   dbus_interface=MENU)
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)
