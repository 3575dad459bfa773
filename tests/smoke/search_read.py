#!/usr/bin/env python3
"""Waits until the running program shows each given text in one of its labels, reading the
window through the desktop's accessibility bus as a screen reader does. Usage:
search_read.py APP SECONDS TEXT... ; prints the texts found, or every label text on failure."""
import sys
import time

import pyatspi


def labels(node, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        if node.getRole() == pyatspi.ROLE_LABEL:
            out.append(node.name)
        for i in range(node.childCount):
            labels(node.getChildAtIndex(i), out, depth + 1)
    except Exception:
        pass


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def main():
    app_name, seconds, wanted = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    deadline = time.time() + seconds
    seen = []
    while time.time() < deadline:
        app = application(app_name)
        seen = []
        if app is not None:
            labels(app, seen)
            if all(w in seen for w in wanted):
                for w in wanted:
                    print("label: [%s]" % w)
                return 0
        time.sleep(0.2)
    print("not shown: %r; labels: %r" % ([w for w in wanted if w not in seen], seen), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
