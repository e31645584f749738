// Text drawn with the kit's fonts on the real device, read back and checked: several fonts and
// scripts, wrapping, alignment, shrinking to fit, kerning, outlines and a CJK line.
#include <gtest/gtest.h>
#include <physfs.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/settings_record.h"
#include "tests/support/frame_capture.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"
#include "text/text_layout.h"
#include "text/text_object.h"
#include "text/text_table.h"

namespace {

// Ink compares against these channel values, 0x20, 0x20 and 0x30, so both must change together.
const uint32_t kBackground = 0xFF202030;
const int kWidth = 800, kHeight = 600;

// Starts inside out, so the first pixel sets all four edges through min and max. Right and bottom
// are the last pixels inside: 20 to 29 is 29 - 20 + 1 = 10 wide. Width means nothing for an empty
// box, so ask Empty first.
struct SBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
};

// One window, device and set of fonts serve the whole suite. Each test prepares its texts, draws
// them through Frame and then questions m_Pixels with the helpers below, so those helpers are of
// use only after a Frame call.
class TextDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_LogFilePath = testsupport::BuildDir() + "/scratch/text_display.log";
        // Eng_InitGraphics takes no arguments, so the window, the client size and the window flags
        // have to be in place before it runs.
        s_Window = D3D9_CreateTestWindow(kWidth, kHeight);
        D3D9_SetFallbackWindow(s_Window);
        g_ClientWidth = kWidth;
        g_ClientHeight = kHeight;
        g_Windowed = 1;
        g_WindowActive = 1;
        Eng_InitMathTables();
        // The result is only kept here; SetUp turns a failure into a failed assertion in each
        // test.
        s_Graphics = Eng_InitGraphics();
        s_Files.Init();
        s_Files.Mount(testsupport::GameDir() + "/data/font.pak", "fonts", false);
        // Settings and language are reset before Text_LoadFonts, because the language decides
        // which font files are loaded.
        g_Settings = SSettings();
        g_CurrentLanguage = 0;
        Text_LoadFonts();
    }
    static void TearDownTestSuite()
    {
        g_Fonts.clear();
        // Textures are released while the device still exists, and the window outlives both.
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        s_Files.Deinit();
        D3D9_SetFallbackWindow(nullptr);
        D3D9_DestroyTestWindow(s_Window);
    }
    void SetUp() override { ASSERT_TRUE(s_Graphics); }

    // Clears, runs `draw`, reads the frame back, saves it and presents it.
    template <typename Draw>
    void Frame(Draw draw)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(kBackground);
        draw();
        int w = 0, h = 0;
        // Read before Eng_Present, since a Direct3D 9 back buffer need not keep its contents after
        // it.
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, m_Pixels, w, h));
        ASSERT_EQ(kWidth, w);
        ASSERT_EQ(kHeight, h);
        Eng_EndScene();
        testsupport::SaveFramePng(testsupport::CurrentTestName(), w, h, m_Pixels);
        Eng_Present();
    }

    // Adds up how far the three channels are from the background. A faint edge pixel 0x303040
    // differs by 3 * 16 = 48 and does not count, while a black outline differs by 32 + 32 + 48 =
    // 112 and does. The position must lie inside the frame.
    bool Ink(int x, int y) const
    {
        const uint8_t* p = &m_Pixels[(size_t(y) * kWidth + size_t(x)) * 4];
        return std::abs(p[0] - 0x20) + std::abs(p[1] - 0x20) + std::abs(p[2] - 0x30) > 60;
    }
    // Pixel colour at (x, y) as 0xRRGGBB.
    uint32_t Rgb(int x, int y) const
    {
        const uint8_t* p = &m_Pixels[(size_t(y) * kWidth + size_t(x)) * 4];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    // The ink of a text spans its measured width less the side bearings of its end glyphs.
    static void ExpectSpan(int measured, const SBox& box)
    {
        // A measured width of 100 accepts ink from 90 to 102 pixels wide.
        EXPECT_LE(box.Width(), measured + 2);
        EXPECT_GE(box.Width(), measured - 10);
    }
    // True when some pixel of the box has the colour (within a step of rounding).
    bool HasColour(const SBox& box, uint32_t rgb) const
    {
        // An empty box runs no loop and gives false.
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) {
                uint32_t c = Rgb(x, y);
                bool near = true;
                // Each channel is compared by itself and may be off by 2, so 0xFFD040 also accepts
                // 0xFDD23E.
                for (int s = 0; s < 24; s += 8)
                    near &= std::abs(int((c >> s) & 0xFF) - int((rgb >> s) & 0xFF)) <= 2;
                if (near)
                    return true;
            }
        return false;
    }
    // The box of drawn pixels inside a region.
    SBox InkBox(int l, int t, int r, int b) const
    {
        SBox box;
        // The right and bottom limits are excluded. Clipping to the frame lets callers pass a
        // region that reaches past it.
        for (int y = std::max(t, 0); y < std::min(b, kHeight); ++y)
            for (int x = std::max(l, 0); x < std::min(r, kWidth); ++x)
                if (Ink(x, y)) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    // Rows of a region holding ink, counted in runs: the number of separate text lines.
    int InkLines(int l, int t, int r, int b) const
    {
        // A line begins at a row with ink that follows a row without. Two lines with no clear row
        // between them count as one, and a mark standing clear of its letters counts as a line of
        // its own. The region is not clipped here, so it must lie inside the frame.
        int lines = 0;
        bool inLine = false;
        for (int y = t; y < b; ++y) {
            bool any = false;
            for (int x = l; x < r && !any; ++x)
                any = Ink(x, y);
            if (any && !inLine)
                ++lines;
            inLine = any;
        }
        return lines;
    }

    static SWindowHandle* s_Window;
    static bool s_Graphics;
    static QZAFileOp s_Files;
    std::vector<uint8_t> m_Pixels;
};

SWindowHandle* TextDisplay::s_Window = nullptr;
bool TextDisplay::s_Graphics = false;
QZAFileOp TextDisplay::s_Files;

TEST_F(TextDisplay, FontsScriptsAndKerning)
{
    // The limits of 9999 are far wider than the frame, so these texts are not shrunk. The literal
    // is broken up where a letter from a to f follows a hex escape, because the compiler would
    // take that letter as a further digit.
    STextObject latin = Text_SetTextObject(g_FontSystemLarger,
                                           "UTF-8: \xC3\x91" "and\xC3\xBA, \xC2\xAB" "\xC3\xA7" "a va?\xC2\xBB 5\xE2\x82\xAC \xE2\x98\x85\xE2\x99\xAA",
                                           9999, 9999);
    STextObject kerned = Text_SetTextObject(g_FontSystemLarge, "AVAWAY", 9999, 9999);
    STextObject outlined = Text_SetTextObject(g_FontGameSystemLarge, "+25 STARS", 9999, 9999);
    STextObject cjk = Text_SetTextObject(g_FontChat,
                                         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE5\xAD\x97 "
                                         "\xE4\xB8\xAD\xE6\x96\x87\xE6\xB1\x89\xE5\xAD\x97 "
                                         "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5",
                                         9999, 9999);
    Frame([&] {
        Text_Draw(latin, 20, 20, 0.0f, 0xFFFFFFFF, true, false);
        Text_Draw(kerned, 20, 90, 0.0f, 0xFFFFD040, true, false);
        Text_Draw(outlined, 20, 150, 0.0f, 0xFFFFE000, true, false);
        Text_Draw(cjk, 20, 240, 0.0f, 0xFF80FFFF, true, false);
    });
    // Each text is read back from a band of its own: rows 10 to 79 here, then from 85, 145 and
    // 235. The bands do not overlap, so a box measures one text only.
    SBox a = InkBox(0, 10, kWidth, 80);
    ASSERT_FALSE(a.Empty());
    ExpectSpan(latin.width, a);
    // Ink may rise one pixel above the y it was drawn at: a top of 19 passes and 18 fails.
    EXPECT_GT(a.top, 20 - 2);

    // Kerning pulls the pairs together: the drawn width follows the kerned advance.
    const SFontRecord* large = Text_GetFont(g_FontSystemLarge);
    // The width the word would have without kerning, as the plain sum of its advances.
    float plain = 0;
    for (char c : std::string("AVAWAY"))
        plain += large->glyphs.at(c).xAdvance;
    float withKerning = Text_MeasureAdvanceWidth(large, "AVAWAY", 1.0f);
    // Kerning must take off more than 3 pixels before the same margin is asked of the drawn ink.
    ASSERT_LT(withKerning, plain - 3);
    SBox k = InkBox(0, 85, kWidth, 140);
    ExpectSpan(kerned.width, k);
    EXPECT_LT(k.Width(), plain - 3);
    EXPECT_TRUE(HasColour(k, 0xFFD040)) << "glyphs are filled with the draw colour";

    // The outlined font: dark edges round yellow fills.
    SBox o = InkBox(0, 145, kWidth, 230);
    ASSERT_FALSE(o.Empty());
    EXPECT_TRUE(HasColour(o, 0xFFE000));
    // The background is too far from black to match within the tolerance, so a hit comes from the
    // outline.
    EXPECT_TRUE(HasColour(o, 0x000000));

    // The CJK line is drawn in full: ideographs, Hangul and Thai from the merged chat font.
    SBox c = InkBox(0, 235, kWidth, 300);
    ASSERT_FALSE(c.Empty());
    ExpectSpan(cjk.width, c);
    // A fixed minimum beside the measured one: glyphs missing from the font could make the
    // measured and the drawn width shrink together.
    EXPECT_GT(c.Width(), 250);
}

TEST_F(TextDisplay, WrappedAlignedAndShrunk)
{
    STextObject para = Text_SetTextObject(
        g_FontDialogue,
        "\xE3\x80\x8C" "Roll the dice, walk the panels and play your cards: the first to reach "
        "the last level goal wins the match.\xE3\x80\x8D",
        9999, 9999);
    ASSERT_TRUE(Text_WrapToWidth(para, 300, 400));
    // Wrapping changes the line breaks, so the width is measured again for the new lines.
    ASSERT_TRUE(Text_MeasureWidth(para));
    STextObject left = Text_SetTextObject(g_FontSystemMedium, "Left edge\nsecond line", 9999, 9999);
    STextObject centre = Text_SetTextObject(g_FontSystemMedium, "Centred\non its own line", 9999, 9999);
    STextObject right = Text_SetTextObject(g_FontSystemMedium, "Right edge\nends here", 9999, 9999);
    // The limit of 200 is narrower than the title, so the horizontal scale must drop below 1.
    STextObject shrunk = Text_SetTextObject(g_FontMainMenu, "A title far too long for its box", 200, 9999);
    ASSERT_LT(shrunk.scaleX, 1.0f);
    std::string tall = "This line has to fit a small box, so it shrinks until it does.";
    STextObject squeezed = Text_SetTextObject(g_FontSystemLarge, tall, 9999, 9999);
    // Here the height is the limit: at full size the wrapped lines need more than 60 pixels, so
    // the text has to shrink.
    ASSERT_TRUE(Text_WrapToWidth(squeezed, 260, 60));
    ASSERT_LT(squeezed.scaleY, 1.0f);
    Text_MeasureWidth(squeezed);
    STextObject midline = Text_SetTextObject(g_FontSystemMedium, "MIDLINE\nBELOW", 9999, 9999);

    Frame([&] {
        Text_Draw(para, 20, 30, 0.0f, 0xFFFFFFFF, true, false);
        Text_Draw(left, 420, 30, 0.0f, 0xFFFFFFFF, true, false);
        Text_DrawCentered(centre, 600, 110, 0.0f, 0xFFFFFFFF, true, false);
        Text_DrawRightAligned(right, 780, 190, 0.0f, 0xFFFFFFFF, true, false);
        Text_Draw(shrunk, 20, 330, 0.0f, 0xFFFFFFFF, true, false);
        Text_Draw(squeezed, 20, 420, 0.0f, 0xFF90FF90, true, false);
        Text_DrawMidline(midline, 500, 500, 0, 0xFFFFFFFF, 0, true, false);
    });
    // The paragraph stays inside its 300-pixel column, on several lines.
    SBox p = InkBox(0, 25, 400, 320);
    ASSERT_FALSE(p.Empty());
    EXPECT_GE(p.left, 20 - 2);
    EXPECT_LE(p.right, 20 + 300 + 2);
    EXPECT_GE(InkLines(0, 25, 400, 320), 4);

    SBox l = InkBox(400, 25, kWidth, 100);
    EXPECT_NEAR(420, l.left, 3);
    // Centred: each line's middle is on x = 600.
    SBox c1 = InkBox(400, 105, kWidth, 105 + 22);
    EXPECT_NEAR(600, (c1.left + c1.right) / 2, 3);
    SBox c2 = InkBox(400, 105 + 22, kWidth, 180);
    EXPECT_NEAR(600, (c2.left + c2.right) / 2, 3);
    // Right-aligned: every line ends at x = 780.
    SBox r1 = InkBox(400, 185, kWidth, 185 + 22);
    SBox r2 = InkBox(400, 185 + 22, kWidth, 260);
    EXPECT_NEAR(780, r1.right, 3);
    EXPECT_NEAR(780, r2.right, 3);

    SBox s = InkBox(0, 325, 400, 410);
    EXPECT_LE(s.Width(), 200 + 2);
    // The lower bound catches a title shrunk much further than its box of 200 asks for.
    EXPECT_GT(s.Width(), 150);
    // Midline: the first line is centred on y = 500, the second goes below.
    SBox m1 = InkBox(480, 470, kWidth, 501 + 6);
    EXPECT_NEAR(500, (m1.top + m1.bottom) / 2, 6);
    EXPECT_EQ(2, InkLines(480, 470, kWidth, 560));
    SBox q = InkBox(0, 415, 400, kHeight);
    EXPECT_LE(q.right, 20 + 260 + 2);
    // The difference is one less than the number of rows, so up to 65 rows pass.
    EXPECT_LE(q.bottom - q.top, 60 + 4);
}

TEST_F(TextDisplay, TextsAreShownAsTheyStand)
{
    // A user language's text with format characters in it is drawn as it stands.
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    std::filesystem::create_directories(dir + "/mine/define");
    std::filesystem::create_directories(dir + "/mine/font");
    std::ofstream(dir + "/mine/define/menu.txt") << "<MENU_SCORE>\n100% %s %n %d%%\n";
    // Mounted as "languages", so the folder mine is reached as languages/mine, the name given to
    // g_UserLanguageFolder below.
    s_Files.Mount(dir, "languages", false);
    g_Settings.language = LANGUAGE_USER;
    g_UserLanguageFolder = "languages/mine";
    TextStringTable table = Text_LoadStringTable("menu", {{"MENU_SCORE", 7}}, "", false);
    // Put back before the assertion, which leaves the test at once when it fails; SetUp does not
    // reset these globals, so the user language would carry over into later tests.
    g_Settings = SSettings();
    g_UserLanguageFolder.clear();
    // A pass through a printf-style function would turn the final %% into a single % and look for
    // arguments to %s and %d.
    ASSERT_EQ("100% %s %n %d%%", Text_GetById(table, 7));
    STextObject raw = Text_SetTextObject(g_FontSystemLarge, Text_GetById(table, 7), 9999, 9999);
    Frame([&] { Text_Draw(raw, 20, 20, 0.0f, 0xFFFFFFFF, true, false); });
    SBox b = InkBox(0, 10, kWidth, 80);
    ExpectSpan(Text_GetVisualWidth(raw), b);
}

} // namespace
