#!/usr/bin/env python3
"""Reads the running program's window through the desktop's accessibility bus, as a screen
reader does: prints the Browse button's name and role, and the status bar's panel texts.
Usage: a11y_read.py APP [SECONDS]"""
import sys
import time

import pyatspi


def find(node, pred, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if pred(node):
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), pred, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def main():
    app_name = sys.argv[1]
    deadline = time.time() + (float(sys.argv[2]) if len(sys.argv) > 2 else 30)
    app = None
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        app = find(desktop, lambda n: n.getRole() == pyatspi.ROLE_APPLICATION and n.name == app_name)
        if app is not None:
            browse = find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Browse")
            bar = find(app, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
            if browse is not None and bar is not None and bar.childCount >= 4:
                print("browse:", browse.name, "|", browse.getRoleName())
                for i in range(4):
                    print("panel%d:" % i, bar.getChildAtIndex(i).name)
                return 0
        time.sleep(0.3)
    print("not found: application %r %s" % (app_name, "seen" if app else "not seen"), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
