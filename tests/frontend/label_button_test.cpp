// Label buttons: the pulse, the shadow, the caption shrink, disabled and shifted buttons, the
// skin guard, and the table of the 74 shared caption buttons.
#include <cmath>

#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "shell/game_globals.h"
#include "shell/base/input_records.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

using fetest::SQuad;

// Draws label buttons without a real screen and checks the quads that Record() captures, or the
// caption state that Draw() leaves behind. The button sheet, the pointer position, the menu texts
// and the shared button table are globals, so SetUp and TearDown put them into a known state
// around each test.
class LabelButtons : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        NullScreenTest::SetUp();
        skin = Texture(1024, 1024);
        // Buttons take this sheet as their texture, so it has to be in place before a test
        // constructs one.
        g_UiButtonsTexture = skin;
        // Far off the screen, so no button counts as hovered until a test moves the pointer.
        g_PointerX = g_PointerY = -1000;
    }
    void TearDown() override
    {
        g_UiButtonsTexture = nullptr;
        skin->Release();
        g_MenuTexts.clear();
        // The shared buttons outlive a test. Kept, they would hand the next one this test's
        // captions and a sheet it has already released.
        g_SharedLabelButtons.clear();
        NullScreenTest::TearDown();
    }
    CTexture* skin = nullptr;
};

TEST_F(LabelButtons, PulseStaysWithinFivePercentAndTheScaleIsRestored)
{
    CQZALabelButton b(0); // 128 x 52
    b.SetShadow(false);
    b.SetPosition(400, 300);
    // The two scales differ so that the test can tell which one the pulse uses.
    b.SetScale(2.0f, 1.5f, 0.0f);
    int clock = 0;
    // The button keeps the pointer and reads the clock itself; the loop below only advances the
    // variable.
    b.SetPulseClock(&clock, 1.0f);
    float low = 10.0f, high = 0.0f;
    // A period is about 62.8 updates, so 130 steps cover two of them and whole clock values come
    // close enough to both extremes for the 0.002 tolerance.
    for (clock = 0; clock < 130; ++clock) { // more than one period, 20 pi updates
        const auto quads = Record([&] { b.Draw(); });
        ASSERT_EQ(1u, quads.size());
        const float sx = (quads[0].Right() - quads[0].Left()) / 128.0f;
        const float sy = (quads[0].Bottom() - quads[0].Top()) / 52.0f;
        // At the peak the x scale is 2.1 and the height 52 x 2.1 = 109.2, not the 81.9 that a
        // pulsed 1.5 would give.
        EXPECT_NEAR(sx, sy, 1e-4f); // y takes the pulsed x
        low = std::min(low, sx);
        high = std::max(high, sx);
        // The pulse lasts only for the draw. If it stayed in the stored scale, each frame would
        // multiply it again and the button would drift in size.
        EXPECT_EQ(2.0f, b.GetScaleX());
        EXPECT_EQ(1.5f, b.GetScaleY());
    }
    EXPECT_NEAR(2.0f * 0.95f, low, 0.002f);
    EXPECT_NEAR(2.0f * 1.05f, high, 0.002f);
    b.SetPulseClock(nullptr, 1.0f); // no clock: no pulse
    const auto quads = Record([&] { b.Draw(); });
    EXPECT_FLOAT_EQ(256.0f, quads[0].Right() - quads[0].Left());
}

TEST_F(LabelButtons, ShadowHalvesTheAlphaAndFollowsTheHoverShift)
{
    CQZALabelButton b(0);
    b.SetPulse(false);
    b.SetPosition(400, 300);
    struct Case {
        bool enabled;
        bool hovered;
        uint32_t shadow, face;
        float faceTop;
    };
    // The position is the button's centre, so the resting top is 300 - 52 / 2 = 274. The shadow is
    // black with half the face's alpha: 0xFF / 2 = 0x7F.
    const Case cases[] = {
        {true, false, 0x7F000000u, 0xFF888888u, 274.0f},  // not hovered: grey 0x88
        {true, true, 0x7F000000u, 0xFFFFFFFFu, 270.0f},   // hovered: white, 4 higher
        {false, true, 0x7F000000u, 0xFF808080u, 274.0f},  // disabled: its colour, no shift
    };
    b.SetHoverShift(true, 0.0f, -1.0f, 0.0f);
    for (const Case& c : cases) {
        b.SetEnabled(c.enabled);
        g_PointerX = c.hovered ? 400 : 0;
        g_PointerY = c.hovered ? 300 : 0;
        const auto quads = Record([&] { b.Draw(); });
        // The shadow is drawn first so that it lies under the face: quad 0 is the shadow and quad
        // 1 the face.
        ASSERT_EQ(2u, quads.size());
        EXPECT_EQ(c.shadow, quads[0].colour);
        EXPECT_EQ(c.face, quads[1].colour);
        EXPECT_FLOAT_EQ(c.faceTop, quads[1].Top());
        EXPECT_FLOAT_EQ(c.faceTop + 3.0f, quads[0].Top());
        // The hover shift moves only what is drawn. The stored position stays, so hovering for
        // many frames cannot make the button creep upwards.
        EXPECT_FLOAT_EQ(400.0f, b.GetX());
        EXPECT_FLOAT_EQ(300.0f, b.GetY());
    }
    // With the hover highlight off the caller's colour stays.
    b.SetEnabled(true);
    // The pointer still rests on the button from the last case, yet the face keeps the caller's
    // colour. The shadow takes only the alpha from it: 0x80 / 2 = 0x40.
    b.SetHoverHighlight(false);
    b.SetColor(0x80123456u);
    const auto quads = Record([&] { b.Draw(); });
    EXPECT_EQ(0x40000000u, quads[0].colour);
    EXPECT_EQ(0x80123456u, quads[1].colour);
}

TEST_F(LabelButtons, DisabledButtonsNeverClick)
{
    CQZALabelButton b(3);
    b.SetPosition(100, 100);
    g_PointerX = 100;
    g_PointerY = 100;
    SInputState input;
    input.leftButton = INPUT_PRESSED;
    b.SetEnabled(false);
    b.Update(input);
    EXPECT_FALSE(b.ConsumeClick());
    // A disabled button still tracks the pointer; only the click is dropped.
    EXPECT_TRUE(b.IsHovered());
    b.SetEnabled(true);
    // The same press is fed in again, so enabling the button is the only difference between the
    // two results.
    b.Update(input);
    EXPECT_TRUE(b.ConsumeClick());
}

TEST_F(LabelButtons, WideCaptionsShrinkToThePointSevenEightOfTheScale)
{
    CQZALabelButton b(0); // 128 wide; the larger font's glyphs are 12 wide
    b.SetPulse(false);
    b.SetFont(g_FontSystemLarger);
    // Ten glyphs of 12 make 120, past the limit of 128 x 0.78 = 99.84. The scale becomes the fixed
    // 0.78, giving 93.6, and not an exact fit of 99.84 / 120 = 0.832.
    b.SetCaption("ABCDEFGHIJ", 1.0f, 1.0f, 0.0f); // 120 >= 128 x 0.78
    b.Draw();
    EXPECT_FLOAT_EQ(0.78f, b.GetCaptionText().scaleX);
    // Setting a caption again starts from its own scale, so the earlier shrink does not carry
    // over.
    b.SetCaption("ABCD", 1.0f, 1.0f, 0.0f); // 48 fits
    b.Draw();
    EXPECT_FLOAT_EQ(1.0f, b.GetCaptionText().scaleX);

    // A fixed caption box is never shrunk this way, and drawing it again keeps its scale.
    b.SetCaptionBox(240, 40);
    b.SetFixedCaptionBox(true);
    b.SetCaption("ABCDEFGHIJ", 1.0f, 1.0f, 0.0f);
    b.Draw();
    // The second draw would reveal a scale that changes with each frame.
    b.Draw();
    EXPECT_FLOAT_EQ(1.0f, b.GetCaptionText().scaleX);
}

TEST_F(LabelButtons, SkinsAndTheirGuard)
{
    CQZALabelButton b(20);
    EXPECT_EQ(20, b.GetStyle());
    EXPECT_EQ(98.0f, b.GetWidth());
    EXPECT_EQ(41.5f, b.GetPivotY());
    // The rectangle's edges are inclusive: 517 - 420 + 1 = 98 wide and 181 - 99 + 1 = 83 high,
    // which puts the pivot at 41.5.
    EXPECT_EQ((SIntRect{420, 99, 517, 181}), b.GetSourceRect());
    // A refused skin index must leave the whole previous skin in place, its size as well as its
    // number.
    for (int bad : {-1, 40, 1000}) {
        b.SetSkin(bad);
        EXPECT_EQ(20, b.GetStyle()) << bad;
        EXPECT_EQ(98.0f, b.GetWidth()) << bad;
    }
    EXPECT_EQ(-1, b.ReleaseTexture()); // the shared skin stays
    EXPECT_EQ(skin, b.GetTexture());

    CTexture* own = Texture(60, 30);
    b.SetImage(own);
    EXPECT_EQ(kOwnImageStyle, b.GetStyle());
    EXPECT_EQ(30.0f, b.GetPivotX());
    // An image given through SetImage is released by the button and reports 0, while the shared
    // sheet above reported -1 and stayed.
    EXPECT_EQ(0, b.ReleaseTexture());
}

TEST_F(LabelButtons, AnchoredButtonsSitAgainstTheirParent)
{
    CBasicSprite parent;
    parent.SetPosition(200, 100);
    parent.SetSize(100, 60, 0);
    CQZALabelButton b(22); // 40 x 39
    b.SetPulse(false);
    b.SetShadow(false);
    b.SetAnchor(&parent, 1, 0.0f, 10.0f, 0.0f); // below, 10 further
    b.SetAnchorShift(5.0f, 0.0f, 0.0f);
    b.Draw();
    EXPECT_FLOAT_EQ(205.0f, b.GetX());
    // Parent centre 100, half its height 30, the gap of 10 and half the button's height 19.5 make
    // 159.5. The anchor shift adds only to x: 200 + 5 = 205.
    EXPECT_FLOAT_EQ(100.0f + 30.0f + 10.0f + 19.5f, b.GetY());
}

// Every menu text id laid out with its key as text, as the loader would.
void FillMenuTexts()
{
    g_MenuTexts.clear();
    // With each key as its own text, a caption can be compared directly with the key it should
    // come from.
    for (const auto& [key, id] : Menu_GetMenuTextKeys())
        g_MenuTexts[id] = Menu_LayoutMenuText(id, key);
}

TEST_F(LabelButtons, SharedTable)
{
    FillMenuTexts();
    struct Case {
        int index;
        int skin;
        // A pointer to the font global, so the comparison reads the value the font has at that
        // moment.
        int* font;
        float scaleX, scaleY;
        bool hoverHighlight, pulse;
        const char* caption;
        uint32_t captionColour;
    };
    // A sample that includes both ends of the table, 0 and 73. Entries such as 7 and 54 share skin
    // and caption and differ only in the hover highlight, so one cannot stand in for the other.
    const Case cases[] = {
        {0, 0, &g_FontSystemLarger, 1.0f, 1.0f, true, true, "MENU_BUTTON_REFRESH", 0xFFFFFFFFu},
        {7, 2, &g_FontSystemLabels, 1.0f, 1.0f, true, true, "MENU_BUTTON_CANCEL", 0xFFFFFFFFu},
        {12, 0, &g_FontSystemLarger, 0.9f, 0.9f, true, true, "MENU_BUTTON_READY", 0xFFFFFFFFu},
        {14, 14, &g_FontSystemMedium, 0.45f, 0.9f, false, false, "MENU_BUTTON_LOBBYLIST_PUBLIC",
         0xFFFFFFFFu},
        {27, 3, &g_FontSystemLabels, 1.0f, 1.0f, false, true, "MENU_BUTTON_YES", 0xFFFFFFFFu},
        {31, 19, &g_FontSystemLabels, 1.2f, 1.2f, true, true, "MENU_BUTTON_GAME_RETIRE",
         0xFFFFFFFFu},
        {32, 0, &g_FontSystemLarger, 1.0f, 1.0f, false, true, "MENU_BUTTON_BACK", 0xFFFFFFFFu},
        {42, 12, &g_FontSystemLabels, 1.0f, 1.0f, true, true, "MENU_BUTTON_GAME_FROMBEYOND",
         0xFFFFFFFFu},
        {50, 15, &g_FontSystemLarge, 1.0f, 1.0f, false, true, "MENU_BUTTON_GAME_DEFEND",
         0xFFFFFFFFu},
        {54, 2, &g_FontSystemLabels, 1.0f, 1.0f, false, true, "MENU_BUTTON_CANCEL", 0xFFFFFFFFu},
        {58, 0, &g_FontSystemLarger, 1.0f, 1.0f, false, true, "MENU_BUTTON_BACK", 0xFFFFFFFFu},
        {62, 20, &g_FontSystemLabels, 1.5f, 1.5f, false, true, "PLAYMENU_EXIT", 0xFFFFFFFFu},
        {69, 0, &g_FontSystemLabels, 1.1f, 1.1f, false, true, "MENU_BUTTON_PREVIOUS", 0xFFFFFFFFu},
        {73, 0, &g_FontSystemLabels, 0.9f, 0.9f, false, true, "MENU_BUTTON_JOIN", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(c.index);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(c.skin, b->GetStyle()) << c.index;
        EXPECT_EQ(*c.font, b->GetFont()) << c.index;
        EXPECT_FLOAT_EQ(c.scaleX, b->GetScaleX()) << c.index;
        EXPECT_FLOAT_EQ(c.scaleY, b->GetScaleY()) << c.index;
        EXPECT_EQ(c.hoverHighlight, b->GetHoverHighlight()) << c.index;
        EXPECT_EQ(c.pulse, b->GetPulse()) << c.index;
        EXPECT_EQ(c.caption, b->GetCaptionString()) << c.index;
        EXPECT_EQ(c.captionColour, b->GetCaptionColor()) << c.index;
    }
    // The column headers draw their caption at 0.7 whatever the button's scale.
    CQZALabelButton* header = Menu_GetSharedLabelButton(13);
    // The caption's scale is settled while drawing, so it is read only after this call.
    header->Draw();
    EXPECT_FLOAT_EQ(0.7f, header->GetCaptionText().scaleX);

    // Outside the table: one fallback button, made once.
    CQZALabelButton* fallback = Menu_GetSharedLabelButton(74);
    EXPECT_EQ(fallback, Menu_GetSharedLabelButton(-1));
    EXPECT_EQ(fallback, Menu_GetSharedLabelButton(100000));
    for (const auto& shared : g_SharedLabelButtons)
        EXPECT_NE(fallback, shared.get());
    EXPECT_TRUE(fallback->GetCaptionString().empty());
}

TEST_F(LabelButtons, CaptionsOfMissingTextsAreEmpty)
{
    g_MenuTexts.clear();
    CQZALabelButton* b = Menu_GetSharedLabelButton(3);
    EXPECT_TRUE(b->GetCaptionString().empty());
    // With the shadow off only the face is left, so a count of one shows that an empty caption
    // adds no quad.
    EXPECT_EQ(1u, Record([&] { b->SetShadow(false); b->Draw(); }).size());
}

} // namespace
