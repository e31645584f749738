// A private X server for process tests that look at the program's windows: its windows, their
// titles, the screen's pixels, and the close request a window manager sends. Include it after the
// other headers: Xlib's macros (None, Bool, Status) would clash with them.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport {

// A private X server on the first free display from :150, black behind its windows.
class CXServer {
public:
    ~CXServer()
    {
        if (m_Display)
            XCloseDisplay(m_Display);
        if (m_Process.Running()) {
            m_Process.Signal(SIGTERM);
            m_Process.Wait(5000);
        }
    }

    bool Start(const std::string& dir, const std::vector<std::string>& extra, const std::string& size = "1024x768")
    {
        // Tests start servers side by side: a display whose lock file is missing may be taken by
        // another server meanwhile. The server itself writes the display number (-displayfd)
        // only once it holds the display and takes connections, and ends when it cannot.
        const std::string numberFile = dir + "/xvfb.display";
        for (int n = 150; n < 400; ++n) {
            const std::string name = ":" + std::to_string(n);
            if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            std::filesystem::remove(numberFile);
            std::vector<std::string> args{name, "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-br"};
            args.insert(args.end(), extra.begin(), extra.end());
            if (!m_Process.Start("/usr/bin/Xvfb", args, {}, dir, dir + "/xvfb.log", numberFile))
                return false;
            bool ready = false;
            for (int tries = 0; tries < 600 && !ready && m_Process.Running(); ++tries) {
                ready = ReadTextFile(numberFile).find('\n') != std::string::npos;
                if (!ready)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (ready && (m_Display = XOpenDisplay(name.c_str()))) {
                m_Name = name;
                // A window that goes away while it is looked at is a failed call, not the end of
                // the test process.
                XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
                return true;
            }
            m_Process.Signal(SIGTERM);
            m_Process.Wait(5000); // taken meanwhile by another server: try the next one
        }
        return false;
    }

    const std::string& Name() const { return m_Name; }
    Display* Connection() const { return m_Display; }

    // A mapped top-level window with this title (0 when none).
    Window FindWindow(const std::string& title)
    {
        return FindWindowWhere([&](Window w, const XWindowAttributes&) { return Title(w) == title; });
    }

    // The first mapped top-level window for which wanted(window, attributes) holds (0 when none).
    template <typename Wanted>
    Window FindWindowWhere(Wanted wanted)
    {
        Window root = DefaultRootWindow(m_Display), parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_Display, root, &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_Display, children[i], &attributes) &&
                attributes.map_state == IsViewable && wanted(children[i], attributes))
                found = children[i];
        }
        if (children)
            XFree(children);
        return found;
    }

    // The window's title (WM_NAME, in whichever encoding: the titles looked for are ASCII).
    std::string Title(Window window)
    {
        XTextProperty property{};
        std::string title;
        if (XGetWMName(m_Display, window, &property) && property.value) {
            title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
            XFree(property.value);
        }
        return title;
    }

    // The screen's pixels (RGBA, rows from the top).
    std::vector<uint8_t> Screenshot(int& width, int& height)
    {
        Window root = DefaultRootWindow(m_Display);
        XWindowAttributes attributes;
        XGetWindowAttributes(m_Display, root, &attributes);
        width = attributes.width;
        height = attributes.height;
        std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
        XImage* image = XGetImage(m_Display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes,
                                  ZPixmap);
        if (!image)
            return {};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                uint8_t* d = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
                d[0] = uint8_t(p >> 16);
                d[1] = uint8_t(p >> 8);
                d[2] = uint8_t(p);
                d[3] = 255;
            }
        XDestroyImage(image);
        return rgba;
    }

    // What a window manager's close button sends.
    void AskToClose(Window window)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(m_Display, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(m_Display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_Display, window, False, NoEventMask, &e);
        XFlush(m_Display);
    }

private:
    ChildProcess m_Process;
    Display* m_Display = nullptr;
    std::string m_Name;
};

} // namespace testsupport
