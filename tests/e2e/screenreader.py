#!/usr/bin/python3
"""Reads the program's window over the desktop's accessibility bus (AT-SPI),
as a screen reader does, and presses its buttons and links there.

  screenreader.py tree           every node of the window, one a line:
                                 role "name" [states], indented by depth
  screenreader.py read           the count and the list as a screen reader
                                 reads them: "count: N", "list: NAME",
                                 "entry: TEXT" an entry, "selected: TEXT"
  screenreader.py press NAME     does the press action of the shown button
                                 or link named NAME (blanks around it aside),
                                 waiting up to 5 seconds for it to show

The window is the application's frame titled "KV - Databáze"; the commands
wait for it up to 20 seconds. Runs with Debian's python3 and pyatspi.
"""
import sys
import time

import pyatspi

TITLE = "KV - Databáze"


def find_window(timeout=20):
    end = time.monotonic() + timeout
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for frame in app:
                if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and frame.name == TITLE:
                    return frame
        if time.monotonic() > end:
            sys.exit("no window titled %r on the accessibility bus" % TITLE)
        time.sleep(0.2)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def nodes(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from nodes(child, depth + 1)


def tree(window):
    for node, depth in nodes(window):
        states = [] if showing(node) else ["not showing"]
        if node.getState().contains(pyatspi.STATE_FOCUSABLE):
            states.append("focusable")
        if node.getState().contains(pyatspi.STATE_SELECTED):
            states.append("selected")
        try:
            action = node.queryAction()
            states += ["action " + action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            pass
        print("%s%s \"%s\"%s" % ("  " * depth, node.getRoleName(), node.name,
                                  " [" + ", ".join(states) + "]" if states else ""))


def shown_children(window):
    return [child for child in window if child is not None and showing(child)]


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def read(window):
    children = shown_children(window)
    labels = [c for c in children if c.getRole() == pyatspi.ROLE_LABEL]
    # The count is the label that reads on the same line right after its
    # caption, as a reader going along the line meets it.
    caption = next((c for c in labels if c.name.strip() == "Celkem položek:"), None)
    if caption is not None:
        cx, cy, cw, ch = extents(caption)
        beside = [c for c in labels if c is not caption and extents(c).x >= cx + cw
                  and abs(extents(c).y - cy) < ch]
        beside.sort(key=lambda c: extents(c).x)
        if beside:
            print("count: %s" % beside[0].name)
    for lst in (c for c in children if c.getRole() == pyatspi.ROLE_LIST):
        print("list: %s" % lst.name)
        for entry in lst:
            if entry is not None and entry.getRole() == pyatspi.ROLE_LIST_ITEM:
                print("entry: %s" % entry.name)
                if entry.getState().contains(pyatspi.STATE_SELECTED):
                    print("selected: %s" % entry.name)


def press(window, name, timeout=5):
    end = time.monotonic() + timeout
    while True:
        for node in shown_children(window):
            if node.name.strip() == name and node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK):
                action = node.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                for i, action_name in enumerate(names):
                    if action_name.lower() == "press":
                        action.doAction(i)
                        print("pressed %s \"%s\" (actions: %s)" % (node.getRoleName(), node.name, ", ".join(names)))
                        return
                sys.exit("%s \"%s\" has no press action (actions: %s)" % (node.getRoleName(), node.name, names))
        if time.monotonic() > end:
            sys.exit("no shown button or link named %r" % name)
        time.sleep(0.2)


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("tree", "read", "press") or (sys.argv[1] == "press") != (len(sys.argv) == 3):
        sys.exit(__doc__)
    window = find_window()
    if sys.argv[1] == "tree":
        tree(window)
    elif sys.argv[1] == "read":
        read(window)
    else:
        press(window, sys.argv[2])


if __name__ == "__main__":
    main()
