// Asks the top-level window whose name begins with argv[1] to close, the way a window manager
// does: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Waits up to argv[2] seconds
// (default 20) for the window to appear. Prints the window id; exits 1 when none was found.
// With "--id N" as arguments it closes the window N (decimal, or hex after 0x) instead.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "xwindows.h"

int main(int argc, char **argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "--id") == 0 && argc < 3)) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME [SECONDS] | --id WINDOW\n", argv[0]);
        return 2;
    }
    const bool byId = std::strcmp(argv[1], "--id") == 0;
    const int seconds = !byId && argc > 2 ? std::atoi(argv[2]) : 20;
    Display *dpy = openDisplay();
    if (!dpy) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    Window target = byId ? static_cast<Window>(std::strtoul(argv[2], nullptr, 0)) : 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!target && !(target = findByName(dpy, DefaultRootWindow(dpy), argv[1]))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "no window named %s\n", argv[1]);
            XCloseDisplay(dpy);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = target;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, target, False, NoEventMask, &ev);
    XFlush(dpy);
    std::printf("%lu\n", target);
    XCloseDisplay(dpy);
    return 0;
}
