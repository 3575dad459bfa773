// Reads what an X display shows, for the smoke tests:
//   xprobe find NAME [SECONDS]   the viewable top-level window whose name begins with NAME:
//                                "ID X Y W H", its client area in root coordinates
//   xprobe geometry ID           "X Y W H" of the client area
//   xprobe frame ID              "X Y W H" of the outermost window holding it (a manager's frame)
//   xprobe pixel X Y             the screen's colour there, as RRGGBB
//   xprobe darkest X Y W H       the darkest colour in that rectangle of the screen, as RRGGBB
//   xprobe cardinals ID PROP     a 32-bit property's values in decimal
//   xprobe atoms ID PROP         an atom-list property's atom names
// Exits 1 when the window or property is missing, 2 on bad use or no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "xwindows.h"

namespace {

bool rootGeometry(Display *dpy, Window w, int &x, int &y, unsigned &width, unsigned &height)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, w, &attrs))
        return false;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    width = unsigned(attrs.width);
    height = unsigned(attrs.height);
    return true;
}

// One channel of a true-colour pixel, scaled to 0..255.
unsigned channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    return unsigned(((pixel & mask) >> shift) * 255 / max);
}

Window outermost(Display *dpy, Window w)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
            return w;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return w;
        w = parent;
    }
}

int printGeometry(Display *dpy, Window w)
{
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    if (!rootGeometry(dpy, w, x, y, width, height))
        return 1;
    std::printf("%d %d %u %u\n", x, y, width, height);
    return 0;
}

int printProperty(Display *dpy, Window w, const char *name, bool atoms)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom prop = XInternAtom(dpy, name, True);
    if (prop == None || XGetWindowProperty(dpy, w, prop, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                                           &after, &data) != Success || !data || format != 32) {
        if (data)
            XFree(data);
        return 1;
    }
    const auto *values = reinterpret_cast<const long *>(data); // format 32 arrives as longs
    for (unsigned long i = 0; i < count; ++i) {
        if (atoms) {
            char *atomName = XGetAtomName(dpy, Atom(values[i]));
            std::printf("%s%s", i ? " " : "", atomName ? atomName : "?");
            if (atomName)
                XFree(atomName);
        } else {
            std::printf("%s%lu", i ? " " : "", static_cast<unsigned long>(values[i]) & 0xffffffffUL);
        }
    }
    std::printf("\n");
    XFree(data);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s find|geometry|frame|pixel|cardinals|atoms ...\n", argv[0]);
        return 2;
    }
    Display *dpy = openDisplay();
    if (!dpy) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    const std::string cmd = argv[1];
    int rc = 2;
    if (cmd == "find") {
        const int seconds = argc > 3 ? std::atoi(argv[3]) : 20;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        Window w = 0;
        while (!(w = findByName(dpy, DefaultRootWindow(dpy), argv[2])) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        rc = 1;
        if (w) {
            std::printf("%lu ", w);
            rc = printGeometry(dpy, w);
        }
    } else if (cmd == "geometry") {
        rc = printGeometry(dpy, Window(std::strtoul(argv[2], nullptr, 0)));
    } else if (cmd == "frame") {
        rc = printGeometry(dpy, outermost(dpy, Window(std::strtoul(argv[2], nullptr, 0))));
    } else if ((cmd == "pixel" && argc > 3) || (cmd == "darkest" && argc > 5)) {
        const int x = std::atoi(argv[2]);
        const int y = std::atoi(argv[3]);
        const unsigned w = cmd == "pixel" ? 1 : unsigned(std::atoi(argv[4]));
        const unsigned h = cmd == "pixel" ? 1 : unsigned(std::atoi(argv[5]));
        XImage *image = w && h ? XGetImage(dpy, DefaultRootWindow(dpy), x, y, w, h, AllPlanes, ZPixmap) : nullptr;
        rc = 1;
        if (image) {
            unsigned best[3] = {255, 255, 255};
            unsigned bestSum = 3 * 255 + 1;
            for (unsigned j = 0; j < h; ++j) {
                for (unsigned i = 0; i < w; ++i) {
                    const unsigned long p = XGetPixel(image, int(i), int(j));
                    const unsigned c[3] = {channel(p, image->red_mask), channel(p, image->green_mask),
                                           channel(p, image->blue_mask)};
                    if (c[0] + c[1] + c[2] < bestSum) {
                        bestSum = c[0] + c[1] + c[2];
                        std::memcpy(best, c, sizeof best);
                    }
                }
            }
            std::printf("%02X%02X%02X\n", best[0], best[1], best[2]);
            XDestroyImage(image);
            rc = 0;
        }
    } else if ((cmd == "cardinals" || cmd == "atoms") && argc > 3) {
        rc = printProperty(dpy, Window(std::strtoul(argv[2], nullptr, 0)), argv[3], cmd == "atoms");
    }
    XCloseDisplay(dpy);
    return rc;
}
