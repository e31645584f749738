#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/archive/qza_file_op.h"
#include "platform/win32/dialog.h"
#include "platform/win32/headless.h"
#include "platform/win32/window.h"
#include "shell/startup/launcher_dialog.h"
#include "shell/settings_file.h"
#include "tests/support/frame_capture.h"
#include "tests/support/test_paths.h"
#include "text/launcher_languages.h"

namespace {

// Dark pixels (text, frames) in a picture of the light dialog face.
// What the X server holds of the window with this title (its type and size hints).
std::string WindowProperties(const std::string& title)
{
    std::string out;
    if (std::FILE* pipe = popen(("xprop -name '" + title + "' 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

int DarkPixels(const std::vector<uint8_t>& rgba)
{
    int n = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] < 0x60 && rgba[i + 1] < 0x60 && rgba[i + 2] < 0x60)
            ++n;
    return n;
}

} // namespace

// The launcher on screen with the kit's texts and dialog font: its window (a dialog of fixed size)
// and the game information dialog are drawn (saved under build/frames/), Game Info opens and
// closes, and Enter plays.
TEST(LauncherWindow, DrawsBothDialogsAndPlaysOnEnter)
{
    Win32_SetHeadless(false);
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    std::string cwd = std::filesystem::current_path();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false), 0);
    g_Settings = Game_DefaultSettings();
    Text_BuildLauncherLanguages();
    ASSERT_FALSE(Text_GetLauncherLanguages().empty());

    int launcherFrames = 0, infoFrames = 0;
    int launcherDark = 0, infoDark = 0;
    std::string properties;
    Win32_SetDialogFrameHook([&](HWND dialog, const std::vector<uint8_t>& rgba, int w, int h) {
        bool info = GetDlgItem(dialog, IDC_GAMEINFO_OK) != nullptr;
        int& frames = info ? infoFrames : launcherFrames;
        if (++frames != 2)
            return;
        if (info) {
            infoDark = DarkPixels(rgba);
            testsupport::SaveFramePng("LauncherWindow.GameInfo", w, h, rgba);
            Win32_UserClick(dialog, IDC_GAMEINFO_OK);
        } else {
            launcherDark = DarkPixels(rgba);
            properties = WindowProperties(GetWindowTextUtf8(dialog));
            testsupport::SaveFramePng("LauncherWindow.Launcher", w, h, rgba);
            Win32_UserClick(dialog, IDC_GAMEINFO_BUTTON); // runs the information dialog here
            Win32_UserPressEnter(dialog);
        }
    });
    EXPECT_EQ(Game_RunLauncher(), 0);
    Win32_SetDialogFrameHook(nullptr);
    EXPECT_EQ(launcherFrames, 2);
    EXPECT_EQ(infoFrames, 2);
    // Texts are drawn with the kit's font: a few hundred dark pixels at least.
    EXPECT_GT(launcherDark, 300);
    EXPECT_GT(infoDark, 300);
    EXPECT_TRUE(std::filesystem::exists(dir + "/config.dat"));
    // A dialog of fixed size: window managers offer no maximise button for it.
    EXPECT_NE(properties.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"),
              std::string::npos)
        << properties;
    const SDialogTemplate& t = Game_LauncherTemplate();
    const std::string size = std::to_string(int(float(t.width) * kDialogUnitX)) + " by " +
                             std::to_string(int(float(t.height) * kDialogUnitY));
    EXPECT_NE(properties.find("minimum size: " + size), std::string::npos) << properties;
    EXPECT_NE(properties.find("maximum size: " + size), std::string::npos) << properties;
    files.Deinit();
    Win32_ReleaseWindows();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}
