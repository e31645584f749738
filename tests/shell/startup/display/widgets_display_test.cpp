// The widgets drawn on the OpenGL device with the kit's pictures and fonts: the 74 shared caption
// buttons on one sheet, the menu figures in their layouts, the header swinging in with a
// half-typed help line. Frames under build/frames/, checked at points inside and outside the
// rectangles drawn.
#include <algorithm>
#include <cmath>

#include "frontend/menu_character.h"
#include "frontend/ui/menu_texts.h"
#include "tests/frontend/display/frontend_display_fixture.h"

namespace {

class WidgetsDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x304858;
    // The menus' paper, light behind the deep skins.
    static constexpr uint32_t kPaper = 0xFFF2DF;
    void Clear(uint32_t rgb = kBackground)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF000000u | rgb);
        Eng_ClearDepth(1.0f);
    }
};

TEST_F(WidgetsDisplay, LabelButtons)
{
  for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
    Open(W, H);
    g_SharedLabelButtons.clear();
    const float k = float(W) / 1280.0f; // the sheet's layout scaled to the screen
    Clear(kPaper);
    // Ten across, eight down, each at 0.45 with the pulse at rest (clock 0).
    int clock = 0;
    struct SPlaced {
        int x, y;
        float w, h;
    } placed[kSharedLabelButtonCount];
    for (int i = 0; i < kSharedLabelButtonCount; ++i) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(i);
        const int x = int(k * float(64 + 128 * (i % 10))), y = int(float(H) / 720.0f * float(45 + 90 * (i / 10)));
        b->SetPosition(float(x), float(y));
        b->SetScale(0.45f * k * b->GetScaleX(), 0.45f * k * b->GetScaleY(), 0.0f);
        b->SetPulseClock(&clock, 1.0f);
        b->SetColor(0xFFFFFFFFu);
        b->SetHoverHighlight(false);
        b->SetEnabled(i != 70); // one disabled
        b->SetShadow(i == 3);   // one with its shadow, the others without
        placed[i] = {x, y, b->GetWidth() * b->GetScaleX(), b->GetHeight() * b->GetScaleY()};
        b->Draw();
    }
    Capture(std::to_string(W));
    Eng_EndScene();
    for (int i = 0; i < kSharedLabelButtonCount; ++i) {
        const SPlaced& p = placed[i];
        // The skin reaches the button's bottom (its rim under the caption), the background shows
        // just outside it.
        EXPECT_FALSE(Near(Rgb(p.x, p.y + int(p.h / 2) - 2), kPaper, 20)) << W << " " << i;
        EXPECT_TRUE(Near(Rgb(p.x, p.y + int(p.h / 2) + 6), kPaper, 6)) << W << " " << i;
    }
    // The disabled button (63's twin, skin 3) is darker than 63: tinted grey 0x80.
    EXPECT_LT(Light(placed[70].x, placed[70].y - 10) * 10, Light(placed[63].x, placed[63].y - 10) * 7) << W;
    // Button 3's shadow shows 3 pixels beyond its bottom right, button 4's not.
    EXPECT_LT(Light(placed[3].x + 10, placed[3].y + int(placed[3].h / 2) + 2), Light(placed[4].x + 10, placed[4].y + int(placed[4].h / 2) + 2) - 8) << W;
    // Captions: light letters in the middle of button 0 ("Refresh") on its deep skin.
    int inked = 0;
    for (int y = placed[0].y - 8; y < placed[0].y + 10; ++y)
        for (int x = placed[0].x - int(28 * k); x < placed[0].x + int(28 * k); ++x)
            inked += Light(x, y) > 200;
    EXPECT_GT(inked, int(20 * k)) << W;
    Close();
  }
}

TEST_F(WidgetsDisplay, MenuFigures)
{
    Open(1280, 720);
    CMenuCharacter single, pair, other;
    single.SetLooks(Match_MakeUnitLookList(100, {2, 5, 10, 0, 1}, {}), 1);
    pair.SetLooks(Match_MakeUnitLookList(20018, {0, 3, -1, 0, 0}, {0, 7, -1, 0, 0}), 1);
    other.SetLooks(Match_MakeUnitLookList(20034, {1, 4, -1, 0, 2}, {}), 1);
    Clear();
    const SFigureRect source{0, 0, 255, 255};
    const struct {
        CMenuCharacter* figure;
        int layout;
        int x;
    } figures[] = {{&single, 0, 0}, {&pair, 0, 260}, {&pair, 1, 560}, {&pair, 3, 780}, {&pair, 4, 1000}};
    for (const auto& f : figures)
        f.figure->Draw(source, {f.x + 20, 40, f.x + 276, 296}, -1, 0xFFFFFFFFu, 1, f.layout, false);
    other.Draw(source, {520, 400, 776, 656}, -1, 0xFFFFFFFFu, 1, 0, false);
    single.Draw(source, {40, 400, 296, 656}, 3, 0xFFFFFFFFu, 1, 0, false); // another pose
    Capture();
    Eng_EndScene();
    // Something of each figure inside its rectangle; the background far outside them.
    for (const auto& f : figures)
        EXPECT_GT(Differing(f.x + 20, 40, f.x + 276, 296, kBackground, 20), 1500) << f.x;
    EXPECT_GT(Differing(520, 400, 776, 656, kBackground, 20), 1500);
    EXPECT_TRUE(Near(Rgb(1270, 380), kBackground, 6));
    // Layouts 3 and 4 draw one figure of the pair each (the partner, the first), layout 0 both.
    const int both = Differing(260 - 40, 20, 260 + 336, 300, kBackground, 20);
    EXPECT_LT(Differing(780 - 40, 20, 780 + 336, 300, kBackground, 20), both - 1000);
    EXPECT_LT(Differing(1000 - 40, 20, 1000 + 280, 300, kBackground, 20), both - 1000);
    for (CMenuCharacter* f : {&single, &pair, &other})
        f->Clear();
}

TEST_F(WidgetsDisplay, HeaderSwingingInAndAHalfTypedHelpLine)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(W, H);
        Menu_SetMenuTitle(-1);
        Menu_SetMenuTitle(14);
        for (int frame = 0; frame < 10; ++frame)
            Menu_UpdateTitleHeader(); // fade 0.5
        ASSERT_NEAR(0.5f, g_TitleHeader.currentFade, 0.01f);
        Menu_SetHelpLine(1, -1, 0);
        const std::string& full = g_HelpLine.fullText;
        ASSERT_FALSE(full.empty());
        for (size_t i = 0; i < full.size() / 2; ++i)
            Menu_RevealHelpLine();
        Clear();
        Menu_DrawTitleHeader(true);
        Menu_DrawHelpLine();
        Capture(std::to_string(W));
        Eng_EndScene();
        // Half-way: the title (light letters) about its centre (x0 + 800 - W - trunc(300 cos a),
        // y0 + trunc(300 sin a)) with a = 0.125 and the head at x0 = W + 20 - trunc(245 cos a),
        // y0 = 40 + trunc(245 sin a); the emblem in the corner; nothing above the tilted band's
        // left.
        const float a = 0.125f;
        const int x0 = W + 20 - int(245.0f * std::cos(a)), y0 = 40 + int(245.0f * std::sin(a));
        const int tx = x0 + 800 - W - int(300.0f * std::cos(a)), ty = y0 + int(300.0f * std::sin(a));
        int title = 0;
        for (int y = ty - 25; y < ty + 25; ++y)
            for (int x = tx - 250; x < tx - 50; ++x)
                title += Light(x, y) > 140;
        EXPECT_GT(title, 200) << W;
        EXPECT_TRUE(Near(Rgb(200, 20), kBackground, 6)) << W;
        EXPECT_GT(At(W - 10, 60).r, 200) << W; // the emblem's gold
        // The help strip: 40 high above the bottom margin, ending 32 right of the half-typed
        // text.
        const int w = Text_GetAdvanceWidth(g_HelpLine.shownText);
        const int c = H - int(10.0f * float(H) / 600.0f) - 20;
        EXPECT_LT(Light(w + 20, c), Light(w + 60, c) - 10) << W;
        EXPECT_TRUE(Near(Rgb(w + 60, c), kBackground, 6)) << W;
        int letters = 0;
        for (int y = c - 12; y < c + 12; ++y)
            for (int x = 10; x < std::max(11, w); ++x)
                letters += Light(x, y) > 200;
        EXPECT_GT(letters, 40) << W;
        Close();
    }
}

} // namespace
