#!/usr/bin/python3
"""Reads a program's accessibility tree over AT-SPI, as a screen reader does.

    atspi_client.py wait PID                 until the program is on the accessibility bus
    atspi_client.py find PID ROLE NAME       "role|name|description|actions" of the first match
    atspi_client.py text PID ROLE NAME       the object's text (its Text interface)
    atspi_client.py selection PID ROLE NAME  "start-end" of its first selection ("none" without one)
    atspi_client.py act PID ROLE NAME        runs the object's first action
    atspi_client.py labels PID ROLE NAME     names of the objects it is labelled by
    atspi_client.py focused PID              "role|name" of the object with the focus
    atspi_client.py listen PID FILE          writes "role|name" of each object that gains the focus,
                                             one a line, until killed; "ready" first

ROLE is the AT-SPI role name ("link", "push button"...). Exit status 1 when the object is not found.
"""
import sys
import time

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(pid, role, name):
    app = application(pid)
    if app is None:
        return None
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(node):
    return "%s|%s|%s|%s" % (node.getRoleName(), node.name, node.description, ",".join(actions(node)))


def main(argv):
    command, pid = argv[1], int(argv[2])
    if command == "wait":
        return 0 if application(pid) is not None else 1
    if command == "focused":
        app = application(pid)
        if app is None:
            return 1
        for node in walk(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print("%s|%s" % (node.getRoleName(), node.name))
                return 0
        return 1
    if command == "listen":
        out = open(argv[3], "w", buffering=1)

        def gained(event):
            try:
                source = event.source
                if event.detail1 == 1 and source.get_process_id() == pid:
                    out.write("%s|%s\n" % (source.getRoleName(), source.name))
            except Exception:
                pass

        pyatspi.Registry.registerEventListener(gained, "object:state-changed:focused")
        out.write("ready\n")
        pyatspi.Registry.start()
        return 0
    node = find(pid, argv[3], argv[4])
    if node is None:
        return 1
    if command == "find":
        print(describe(node))
    elif command == "text":
        text = node.queryText()
        print(text.getText(0, text.characterCount))
    elif command == "selection":
        text = node.queryText()
        if text.getNSelections() == 0:
            print("none")
        else:
            start, end = text.getSelection(0)
            print("%d-%d" % (start, end))
    elif command == "act":
        node.queryAction().doAction(0)
    elif command == "labels":
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    print(relation.getTarget(i).name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
