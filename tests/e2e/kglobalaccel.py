#!/usr/bin/python3
"""What KDE's kglobalaccel holds for the program, read over its own D-Bus interface (org.kde.kglobalaccel),
for the Plasma tests. The portal's component is the app id followed by the session token; the program's
token starts with "blotwick_".

    kglobalaccel.py keys           one line per shortcut of the program's component: "ID KEYS", the
                                   active keys as Qt names them ("show Ctrl+Alt+N"), "-" for none
    kglobalaccel.py invoke ID      invokeShortcut(ID) on the component, as a script or a launcher does
    kglobalaccel.py set ID KEYS    sets the active key as System Settings does ("Ctrl+Alt+J")
"""

import sys

import dbus

SERVICE = "org.kde.kglobalaccel"
MODIFIERS = [(0x02000000, "Shift"), (0x04000000, "Ctrl"), (0x08000000, "Alt"), (0x10000000, "Meta")]


def key_name(code):
    words = [name for bit, name in MODIFIERS if code & bit]
    key = code & 0x01FFFFFF
    if 0x20 < key < 0x7F:
        words.append(chr(key))
    elif 0x01000030 <= key <= 0x01000052:
        words.append("F%d" % (key - 0x01000030 + 1))
    else:
        words.append("0x%x" % key)
    return "+".join(words)


def key_code(text):
    code = 0
    for word in text.split("+"):
        bits = [bit for bit, name in MODIFIERS if name == word]
        if bits:
            code |= bits[0]
        elif len(word) == 1:
            code |= ord(word.upper())
        elif word.startswith("F"):
            code |= 0x01000030 + int(word[1:]) - 1
    return code


def component(bus):
    accel = dbus.Interface(bus.get_object(SERVICE, "/kglobalaccel"), "org.kde.KGlobalAccel")
    for path in accel.allComponents():
        name = str(path).rsplit("/", 1)[-1]
        if "blotwick_" in name:
            return name, dbus.Interface(bus.get_object(SERVICE, path), "org.kde.kglobalaccel.Component")
    sys.exit("no component of the program in kglobalaccel")


def main():
    bus = dbus.SessionBus()
    name, comp = component(bus)
    if sys.argv[1] == "keys":
        for info in sorted(comp.allShortcutInfos(), key=lambda i: str(i[0])):
            keys = [key_name(int(k)) for k in info[6] if int(k)]
            print(str(info[0]), ",".join(keys) or "-")
    elif sys.argv[1] == "invoke":
        comp.invokeShortcut(sys.argv[2])
    elif sys.argv[1] == "set":
        accel = dbus.Interface(bus.get_object(SERVICE, "/kglobalaccel"), "org.kde.KGlobalAccel")
        action = [name, sys.argv[2], name, sys.argv[2]]
        accel.setForeignShortcut(action, [dbus.Int32(key_code(sys.argv[3]))])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
