// Times a program from its start to its first window on the X display: when
// the X server maps the program's first top-level window, and when the
// program has first painted it (a pixel near the window's top centre no
// longer shows the black root window behind it; run the display with a black
// root, Xvfb -br). Only windows of the started process count (_NET_WM_PID,
// which Qt sets). The program is ended with SIGTERM afterwards.
// Prints "<mapped ms> <painted ms>". Usage: first_window <program> [args...]
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern char** environ;

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The pixel of a window, or ~0 when it cannot be read (not yet viewable).
unsigned long pixelAt(Display* d, Window w, int x, int y) {
    XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0UL;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The process that made a window, from its _NET_WM_PID, or 0. A window of a
// program timed before (one it mapped just before it was ended) is not ours.
long pidOf(Display* d, Window w) {
    const Atom property = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_window <program> [args...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);  // a window may go before it is read
    const Window root = DefaultRootWindow(display);
    const unsigned long black = BlackPixel(display, DefaultScreen(display));
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 2;
    }
    double mapped = -1, painted = -1;
    Window window = 0;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && msSince(start) < 30000) {
        if (!XPending(display)) {
            fd_set in;
            FD_ZERO(&in);
            FD_SET(fd, &in);
            timeval wait{0, 100000};
            select(fd + 1, &in, nullptr, nullptr, &wait);
            continue;
        }
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect && pidOf(display, e.xmap.window) == pid) {
            mapped = msSince(start);
            window = e.xmap.window;
        }
    }
    if (window != 0) {
        XWindowAttributes a;
        const int x = XGetWindowAttributes(display, window, &a) ? a.width / 2 : 0;
        while (painted < 0 && msSince(start) < 30000) {
            const unsigned long p = pixelAt(display, window, x, 40);
            if (p != black && p != ~0UL)
                painted = msSince(start);
            else
                usleep(200);
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    if (mapped < 0 || painted < 0) {
        std::fprintf(stderr, "no window appeared\n");
        return 1;
    }
    std::printf("%.2f %.2f\n", mapped, painted);
    return 0;
}
