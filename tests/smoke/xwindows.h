// The top-level window lookup the smoke tests' X helpers (xclose, xprobe) and the start-up
// benchmark share.
#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Windows come and go while the tree is walked (a program's short-lived helper windows): a
// request about one that has just gone is no failure. Xlib's own handler ends the program.
inline int ignoreVanishedWindows(Display *dpy, XErrorEvent *e)
{
    if (e->error_code == BadWindow || e->error_code == BadDrawable)
        return 0;
    char text[256];
    XGetErrorText(dpy, e->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, int(e->request_code));
    std::exit(2);
}

// The display, with vanished windows tolerated; null when it cannot be opened.
inline Display *openDisplay()
{
    Display *dpy = XOpenDisplay(nullptr);
    if (dpy)
        XSetErrorHandler(ignoreVanishedWindows);
    return dpy;
}

// The first viewable window under w whose name begins with name, depth first; 0 when none.
inline Window findByName(Display *dpy, Window w, const char *name)
{
    char *wmName = nullptr;
    if (XFetchName(dpy, w, &wmName) && wmName) {
        const bool match = std::strncmp(wmName, name, std::strlen(name)) == 0;
        XFree(wmName);
        XWindowAttributes attrs;
        if (match && XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state == IsViewable)
            return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i)
            found = findByName(dpy, children[i], name);
        if (children)
            XFree(children);
    }
    return found;
}
