/*
 * Copies a window of another process into an RGBA8 buffer over its own short-lived X connection.
 * The attributes give the size, XGetImage fetches the pixels and Channel turns each masked field
 * into a byte. Protocol errors are swallowed meanwhile, because Xlib's default handler would end
 * the test program.
 */
#include "tests/support/window_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport {

namespace {

// The channel of a pixel under a mask, scaled to 8 bits.
uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    // Mask 0xF800 gives shift 11 and max 31, so a full field becomes 31 * 255 / 31 = 255. A zero
    // mask would never end the loop.
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;
    const unsigned long max = mask >> shift;
    return uint8_t(((pixel & mask) >> shift) * 255u / max);
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

bool CaptureXWindow(unsigned long window, std::vector<uint8_t>& rgba, int& width, int& height)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    XWindowAttributes attributes;
    bool ok = XGetWindowAttributes(display, Window(window), &attributes) != 0;
    XImage* image = nullptr;
    if (ok)
        image = XGetImage(display, Window(window), 0, 0, unsigned(attributes.width),
                          unsigned(attributes.height), AllPlanes, ZPixmap);
    ok = image != nullptr;
    if (ok) {
        width = attributes.width;
        height = attributes.height;
        rgba.resize(size_t(width) * size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                uint8_t* out = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
                out[0] = Channel(p, image->red_mask);
                out[1] = Channel(p, image->green_mask);
                out[2] = Channel(p, image->blue_mask);
                out[3] = 255;
            }
        XDestroyImage(image);
    }
    // Waits for outstanding replies, so that a late error still meets IgnoreErrors.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return ok;
}

} // namespace testsupport
