// What the process tests of whole matches in a window share: the game's 1280 x 720 window on a
// private X server, its pixels out of a screenshot of the whole screen, and the lines the match
// run prints while it runs. Include it after the other headers (it brings in Xlib through
// x_server.h).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_process.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include "tests/shell_run/display/x_server.h"

namespace matchwindow {

constexpr int kW = 1280, kH = 720;

// The game's window: the viewable top-level window of the game's size, and its place.
inline Window FindGameWindow(testsupport::CXServer& server, int& left, int& top)
{
    const Window found = server.FindWindowWhere(
        [](Window, const XWindowAttributes& a) { return a.width == kW && a.height == kH; });
    Window child = 0;
    if (found)
        XTranslateCoordinates(server.Connection(), found, DefaultRootWindow(server.Connection()), 0, 0, &left,
                              &top, &child);
    return found;
}

// The game window's pixels out of a screenshot of the whole screen.
struct SFrame {
    std::vector<uint8_t> rgba;
    uint32_t Rgb(int x, int y) const
    {
        x = std::clamp(x, 0, kW - 1);
        y = std::clamp(y, 0, kH - 1);
        const uint8_t* p = &rgba[(size_t(y) * kW + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

inline bool Grab(testsupport::CXServer& server, SFrame& frame)
{
    int left = 0, top = 0;
    if (!FindGameWindow(server, left, top))
        return false;
    int w = 0, h = 0;
    const std::vector<uint8_t> screen = server.Screenshot(w, h);
    if (screen.empty() || left < 0 || top < 0 || left + kW > w || top + kH > h)
        return false;
    frame.rgba.assign(size_t(kW) * kH * 4, 0);
    for (int y = 0; y < kH; ++y)
        std::copy_n(&screen[(size_t(y + top) * size_t(w) + size_t(left)) * 4], size_t(kW) * 4,
                    &frame.rgba[size_t(y) * kW * 4]);
    return true;
}

// The largest channel difference.
inline int Distance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int s = 0; s < 24; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

// Screenshots until one shows what `shows` looks for, `tries` times `ms` apart; the last one
// stays in `frame`.
template <typename Shows>
bool GrabUntil(testsupport::CXServer& server, SFrame& frame, int tries, int ms, Shows shows)
{
    for (int i = 0; i < tries; ++i) {
        if (Grab(server, frame) && shows(frame))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return false;
}

// The run's standard output as it grows.
class CStdout {
public:
    explicit CStdout(std::string path) : m_Path(std::move(path)) {}
    // The first line starting with the prefix, waiting for it while the program runs.
    bool WaitFor(const std::string& prefix, SGameRun& run, int seconds, std::string& line)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::istringstream text(testsupport::ReadTextFile(m_Path));
            for (std::string l; std::getline(text, l);)
                if (l.rfind(prefix, 0) == 0) {
                    line = l;
                    return true;
                }
            if (!run.process.Running())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    std::string m_Path;
};

} // namespace matchwindow
