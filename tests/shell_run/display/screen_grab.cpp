/*
 * Copies pixels from an X server into RGBA buffers and finds a program's window through a shell
 * command. The connection travels as an untyped pointer, so callers need no Xlib types; it must
 * stay open across Grab calls. ChangedShare compares two such buffers.
 */
#include "tests/shell_run/display/screen_grab.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/support/frame_compare.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace screengrab {

void* OpenDisplay()
{
    return XOpenDisplay(nullptr);
}

void CloseDisplay(void* display)
{
    if (display)
        XCloseDisplay(static_cast<Display*>(display));
}

std::vector<uint8_t> Grab(void* handle, unsigned long window, int& width, int& height)
{
    Display* display = static_cast<Display*>(handle);
    if (!display)
        return {};
    const Window target = window ? Window(window) : DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, target, &attributes))
        return {};
    // Set only once the attributes are read, so an earlier empty return leaves the caller's values
    // untouched.
    width = attributes.width;
    height = attributes.height;
    XImage* image = XGetImage(display, target, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Taken as 0xRRGGBB: 0x7A4A28 gives 122, 74, 40, each cast keeping the low byte.
            const unsigned long p = XGetPixel(image, x, y);
            uint8_t* d = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            d[0] = uint8_t(p >> 16);
            d[1] = uint8_t(p >> 8);
            d[2] = uint8_t(p);
            d[3] = 255;
        }
    XDestroyImage(image);
    return rgba;
}

double ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // 0.0 also means identical grabs, so callers must rule out a failed grab themselves.
    if (a.size() != b.size() || a.empty())
        return 0.0;
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        n += testsupport::PixelChanged(a, b, i) ? 1 : 0;
    return double(n) / double(a.size() / 4);
}

std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // A line over 255 characters arrives in pieces, which appending rejoins.
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

std::string ProgramWindow(int pid)
{
    const std::string windows = CommandOutput("xdotool search --sync --onlyvisible --pid " + std::to_string(pid));
    // Without a newline, find gives npos and substr keeps the whole text.
    return windows.substr(0, windows.find('\n'));
}

} // namespace screengrab
