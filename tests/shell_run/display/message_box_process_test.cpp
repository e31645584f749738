// The second copy's "Game is already running." box on a screen of its own: an X server where the
// system's message box can be shown, and one without the core fonts that box draws with, where
// the game shows its own dialog instead. Either way the box is a window on the screen, and
// closing it ends the second copy.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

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

    bool Start(const std::string& dir, const std::vector<std::string>& extra)
    {
        for (int n = 150; n < 250; ++n) {
            const std::string name = ":" + std::to_string(n);
            if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            std::vector<std::string> args{name, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-br"};
            args.insert(args.end(), extra.begin(), extra.end());
            if (!m_Process.Start("/usr/bin/Xvfb", args, {}, dir, dir + "/xvfb.log"))
                return false;
            for (int tries = 0; tries < 100 && m_Process.Running(); ++tries) {
                if ((m_Display = XOpenDisplay(name.c_str()))) {
                    m_Name = name;
                    // A window that goes away while it is looked at is a failed call, not the
                    // end of the test process.
                    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
        Window root = DefaultRootWindow(m_Display), parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_Display, root, &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_Display, children[i], &attributes) &&
                attributes.map_state == IsViewable && Title(children[i]) == title)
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
    testsupport::ChildProcess m_Process;
    Display* m_Display = nullptr;
    std::string m_Name;
};

void SecondCopysBoxIsAWindowOnTheScreen(const std::vector<std::string>& serverArgs, bool systemBox)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    CXServer server;
    ASSERT_TRUE(server.Start(dir, serverArgs)) << "no X server could be started";

    // The first copy holds the lock (headless); the second is on the private screen and shows
    // its box there for real.
    SGameRun first;
    ASSERT_TRUE(StartGame(first, dir, "first", {"--video=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Start Application", 20000))
        << testsupport::ReadTextFile(first.stderrFile);
    SGameRun second;
    ASSERT_TRUE(StartGame(second, dir, "second", {}, {"DISPLAY=" + server.Name(), "VESK_MESSAGE_BOX="}));

    Window box = 0;
    for (int tries = 0; tries < 400 && !box && second.process.Running(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        box = server.FindWindow("Error");
    }
    ASSERT_NE(box, 0u) << "no box on the screen\n" << testsupport::ReadTextFile(second.stderrFile);
    EXPECT_TRUE(second.process.Running()) << "the box does not wait for the player";
    // The box is drawn: inside it, pixels of more than one colour on the black screen. Its first
    // frame can take a while on a busy machine, so the screen is looked at until it shows.
    XWindowAttributes attributes{};
    int width = 0, height = 0, lit = 0, dark = 0;
    std::vector<uint8_t> screen;
    for (int tries = 0; tries < 40 && lit == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // A window of that title may have gone again (the system's box opens and closes where it
        // cannot load its fonts): the box is the one on the screen now.
        box = server.FindWindow("Error");
        ASSERT_NE(box, 0u) << "the box went\n" << testsupport::ReadTextFile(second.stderrFile);
        ASSERT_TRUE(XGetWindowAttributes(server.Connection(), box, &attributes));
        screen = server.Screenshot(width, height);
        ASSERT_FALSE(screen.empty());
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(server.Connection(), box, DefaultRootWindow(server.Connection()), 0, 0,
                              &x, &y, &child);
        lit = dark = 0;
        for (int py = std::max(0, y); py < std::min(height, y + attributes.height); ++py)
            for (int px = std::max(0, x); px < std::min(width, x + attributes.width); ++px) {
                const uint8_t* p = &screen[(size_t(py) * size_t(width) + size_t(px)) * 4];
                (p[0] + p[1] + p[2] > 384 ? lit : dark) += 1;
            }
    }
    testsupport::SaveFramePng(testsupport::CurrentTestName(), width, height, screen);
    EXPECT_GT(attributes.width, 100);
    EXPECT_GT(attributes.height, 40);
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);

    // Closed as a player closes it: the second copy ends, as a second copy does.
    server.AskToClose(box);
    ASSERT_TRUE(second.process.Wait(20000)) << "the box did not close";
    EXPECT_EQ(second.process.ExitCode(), 1);
    const std::string log = testsupport::ReadTextFile(second.logFile);
    const std::string errors = testsupport::ReadTextFile(second.stderrFile);
    EXPECT_NE(log.find("Message box [Error]: Game is already running."), std::string::npos) << log;
    const bool ownBox = errors.find("showing the game's own") != std::string::npos;
    EXPECT_EQ(ownBox, !systemBox) << errors;
    EXPECT_EQ(errors.find("[Error] Game is already running."), std::string::npos)
        << "the box went to standard error only";
    EXPECT_EQ(log.find("Cannot load the launcher font"), std::string::npos) << log;

    first.process.Signal(SIGTERM);
    ASSERT_TRUE(first.process.Wait(20000));
}

} // namespace

TEST(MessageBoxRun, TheSystemsBoxShowsWhereItCan)
{
    SecondCopysBoxIsAWindowOnTheScreen({}, true);
}

// An X server with only its built-in fonts, as on a machine without the core font packages.
TEST(MessageBoxRun, TheGamesOwnBoxShowsWhereTheSystemsCannot)
{
    SecondCopysBoxIsAWindowOnTheScreen({"-fp", "built-ins"}, false);
}

// No screen at all (started from a terminal without a display): SDL then draws windows nowhere, so
// neither box can be seen. The text goes to standard error and the second copy ends at once
// instead of waiting for a click on a window nobody sees.
TEST(MessageBoxRun, WithoutAScreenTheTextGoesToStandardError)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun first;
    ASSERT_TRUE(StartGame(first, dir, "first", {"--video=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Start Application", 20000))
        << testsupport::ReadTextFile(first.stderrFile);
    SGameRun second;
    ASSERT_TRUE(StartGame(second, dir, "second", {},
                          {"DISPLAY=", "WAYLAND_DISPLAY=", "VESK_MESSAGE_BOX="}));
    const bool ended = second.process.Wait(20000);
    first.process.Signal(SIGTERM);
    EXPECT_TRUE(first.process.Wait(20000));
    ASSERT_TRUE(ended) << "the second copy waits on a box nobody can see";
    EXPECT_EQ(second.process.ExitCode(), 1);
    const std::string errors = testsupport::ReadTextFile(second.stderrFile);
    EXPECT_NE(errors.find("[Error] Game is already running."), std::string::npos) << errors;
    EXPECT_EQ(errors.find("showing the game's own"), std::string::npos) << errors;
}
