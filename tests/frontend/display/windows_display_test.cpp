// The menu windows on the OpenGL device with the kit's sheets and fonts, at 1280 x 720 and
// 800 x 600: the six flat frame styles, speech bubbles with each tail side and one opening, the
// window box with its shadow, a tooltip pushed inside the right edge and a picker of dice faces;
// then a bubble text box opening. Frames go to build/frames/WindowsAndBubbles_<size>.png and
// AnimatedTextBox_<size>.png.
#include <memory>
#include <string>

#include "frontend/ui/animated_text_box.h"
#include "frontend/ui/tooltip.h"
#include "frontend/ui/tooltip_item_select.h"
#include "frontend/ui/window_box.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/frontend/ui_fixture.h"

namespace {

constexpr uint32_t kBackground = 0x5D8FC0u;

class Flat : public CQZAUIWindow {
public:
    explicit Flat(int style) : CQZAUIWindow(style) {}
    int Update() override { return 0; }
    void Draw() override { DrawFrame(); }
};

struct SSize {
    int w, h;
};

std::string SizeName(SSize s)
{
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

class WindowsDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize s = GetParam();
        StartDevice(s.w, s.h);
        g_ResolutionWidth = s.w;
        g_ResolutionHeight = s.h;
        g_FrameDeltaMs = 25.0f;
        uitest::LoadKitFonts(kitFiles);
        uitest::LoadWindowSheets();
        g_TooltipClock = uitest::Now;
    }
    void TearDown() override
    {
        g_TooltipClock = Menu_TooltipClockNow;
        uitest::ForgetWindowSheets();
        g_Fonts.clear();
        DisplayGraphics::TearDown();
    }

    bool IsBackground(int x, int y) const { return Near(Rgb(x, y), kBackground, 8); }
    // Pixels of a row segment that are not the background.
    int Ink(int x0, int x1, int y) const
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += IsBackground(x, y) ? 0 : 1;
        return n;
    }

    // Reads the frame and saves it as build/frames/<name>_<size>.png.
    void CaptureAs(const std::string& name)
    {
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng(name + "_" + SizeName(GetParam()), frameWidth, frameHeight,
                                  frame);
    }

    QZAFileOp kitFiles;
};

STextObject Text(const std::string& s)
{
    return Text_SetTextObject(g_FontSystemMedium, s, 500, 40);
}

} // namespace

TEST_P(WindowsDisplay, WindowsAndBubbles)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    ASSERT_TRUE(Eng_BeginScene());
    Eng_ClearColor(0xFF000000u | kBackground);

    // The six flat frames in a row.
    const int ww = (W - 40 - 50) / 6;
    std::vector<std::unique_ptr<Flat>> flats;
    for (int style = 0; style < 6; ++style) {
        flats.push_back(std::make_unique<Flat>(style));
        const int x = 20 + style * (ww + 10);
        flats.back()->SetRect(x, 20, x + ww, 130);
        flats.back()->Draw();
    }

    // Bubbles: no tail, the four tail sides, and one half open.
    const char* const labels[] = {"No tail", "Top left", "Top right", "Bottom left",
                                  "Bottom right", "Opening"};
    const int styles[] = {10, 6, 7, 8, 9, 6};
    std::vector<std::unique_ptr<CQZAAnimatedTextBox>> bubbles;
    int x = 20, y = 160;
    for (int i = 0; i < 6; ++i) {
        auto box = std::make_unique<CQZAAnimatedTextBox>(styles[i]);
        box->SetText(Text(labels[i]));
        if (x + box->GetWidth() > W - 20) {
            x = 20;
            y += 100;
        }
        box->SetPosition(x, y);
        x += box->GetWidth() + 24;
        box->SetHorizontalAlign(1);
        if (i == 5)
            box->SetRevealFraction(0.5f);
        box->Draw();
        bubbles.push_back(std::move(box));
    }

    // The window box, a tooltip past the right edge and a picker of dice faces.
    const int boxY = H - 230;
    Profile_DrawWindowBox(20.0f, float(boxY), 300.0f, 160.0f);
    CQZATooltip tip;
    tip.SetPosition(W - 40, boxY + 100);
    tip.SetText("Pushed back inside the screen", 6, 400, 100);
    tip.Show();
    uitest::g_Now += 600;
    tip.Draw();
    CTexture* dice = Game_LoadRegistryTexture("system/dice_00");
    CQZAItemSelectTooltip picker;
    picker.Clear();
    picker.SetPlacement(6);
    picker.SetPosition(350, boxY);
    for (int face = 0; face < 6; ++face) {
        SItemSelectEntry e;
        e.id = face;
        e.texture = dice;
        const int x = 2 + (face % 3) * 42, y = 2 + (face / 3) * 42;
        e.normal = {x, y, x + 39, y + 39};
        e.hovered = e.normal;
        picker.AddItem(e);
    }
    picker.Show();
    picker.DrawItems();
    CaptureAs("WindowsAndBubbles");
    Eng_EndScene();

    // Each flat frame has its border on the left edge and is filled inside.
    const uint32_t borders[6] = {0x56647Au, 0x6A4A2Au, 0xF0B0C8u, 0xB0C8F0u, 0xF0C0A0u, 0x90F0B0u};
    for (int style = 0; style < 6; ++style) {
        const int x = 20 + style * (ww + 10);
        EXPECT_TRUE(Near(Rgb(x + 1, 90), borders[style], 24)) << style << " " << std::hex
                                                              << Rgb(x + 1, 90);
        EXPECT_FALSE(IsBackground(x + ww / 2, 90)) << style;
        EXPECT_TRUE(IsBackground(x - 4, 90)) << style;
    }

    // Tails: beside the body on their side of the bubble, nothing on the other side.
    for (int i = 0; i < 5; ++i) {
        const SIntRect r = bubbles[size_t(i)]->GetRect();
        const int middle = (r.left + r.right) / 2;
        const bool top = styles[i] == 6 || styles[i] == 7;
        const int y = top ? r.top + 24 : r.bottom - 26; // above or below the body
        const int left = Ink(r.left, middle, y), right = Ink(middle, r.right, y);
        if (styles[i] == 6 || styles[i] == 8) {
            EXPECT_GT(left, 3) << labels[i];
            EXPECT_EQ(0, right) << labels[i];
        } else if (styles[i] == 7 || styles[i] == 9) {
            EXPECT_EQ(0, left) << labels[i];
            EXPECT_GT(right, 3) << labels[i];
        } else {
            EXPECT_EQ(0, left + right) << labels[i];
        }
        // The body is white where the text is not.
        const int bodyTop = top ? r.top + 32 : r.top;
        EXPECT_TRUE(Near(Rgb(r.left + 12, bodyTop + 20), 0xFFFFFF, 6)) << labels[i];
    }
    // The opening bubble keeps its rectangle with smaller corners: white close to its corner.
    const SIntRect open = bubbles[5]->GetRect();
    EXPECT_TRUE(Near(Rgb(open.left + 6, open.top + 16 + 8), 0xFFFFFF, 6));

    // The window box: paper inside, the shadow right of it and below, none to the left.
    EXPECT_TRUE(Near(Rgb(170, boxY + 80), 0xF6F1E4, 12)) << std::hex << Rgb(170, boxY + 80);
    EXPECT_LT(At(322, boxY + 80).b, At(10, boxY + 80).b - 20);
    EXPECT_LT(At(170, boxY + 162).b, At(170, boxY + 200).b - 20);
    EXPECT_TRUE(IsBackground(16, boxY + 80));

    // The tooltip ends 10 px inside the right edge.
    const SIntRect placed = tip.GetPlacedRect();
    EXPECT_EQ(W - 10, placed.right);
    EXPECT_TRUE(Near(Rgb(W - 11, placed.top + 40), 0x56647Au, 24)) << std::hex
                                                                  << Rgb(W - 12, placed.top + 40);
    EXPECT_TRUE(IsBackground(W - 6, placed.top + 40));
    // The picker shows the dice faces in its cells.
    const SIntRect cells = picker.GetPlacedRect();
    EXPECT_FALSE(IsBackground(cells.left + 22 + 20, cells.top + 22 + 20));
}

TEST_P(WindowsDisplay, AnimatedTextBox)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    CQZAAnimatedTextBox box(8);
    box.SetText(Text("The bubble opens from its middle"));
    box.SetHorizontalAlign(3);
    box.SetPosition(W / 2 - box.GetWidth() / 2, H / 2 - box.GetHeight() / 2);
    box.SetColor(0x00FFFFFFu);
    box.AddAnimation(std::make_unique<CQZAGUIAnimationColor>(&box, 400.0f, 0xFFFFFFFFu));
    // Half way through its fade in and six tenths open.
    for (int i = 0; i < 8; ++i)
        box.Update();
    box.SetRevealFraction(0.6f);
    ASSERT_TRUE(Eng_BeginScene());
    Eng_ClearColor(0xFF000000u | kBackground);
    box.Draw();
    CaptureAs("AnimatedTextBox");
    Eng_EndScene();

    const SIntRect r = box.GetRect();
    const SIntRect shown = box.GetRevealedRect();
    // The bubble fills the window's rectangle, half faded in: between the sky and white.
    const SPixel body = At((r.left + r.right) / 2, r.top + 8);
    EXPECT_GT(int(body.r), 0x5D + 40);
    EXPECT_LT(int(body.r), 255 - 40);
    // The text is centred in the revealed rectangle and stays inside it.
    int left = 0, right = 0, outside = 0;
    const int mid = (shown.left + shown.right) / 2;
    // Inside the body, below its top corners and above the tail's strip.
    for (int y = r.top + 12; y < r.bottom - 32 - 8; ++y)
        for (int x = r.left + 8; x < r.right - 8; ++x) {
            const SPixel p = At(x, y);
            if (p.r > 0xA0 || p.g > 0xA0)
                continue;
            if (x < shown.left || x >= shown.right)
                ++outside;
            else
                (x < mid ? left : right) += 1;
        }
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
    EXPECT_LT(std::abs(left - right), (left + right) / 4);
    EXPECT_EQ(0, outside);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowsDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return SizeName(info.param); });
