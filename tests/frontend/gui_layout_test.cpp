// Rows and grids of items, the GUI animations and the animated text box: sizes, exact end
// values, the timing of a delayed add, and where the text of a revealed box goes.
#include <memory>

#include "frontend/ui/animated_text_box.h"
#include "frontend/ui/grid.h"
#include "frontend/ui/gui_animation.h"
#include "frontend/ui/row.h"
#include "frontend/ui/speech_bubble.h"
#include "tests/frontend/ui_fixture.h"

namespace {

class Box : public CQZARowItemBase {
public:
    Box(int w, int h) : m_Size{w, h} {}
    SGuiPoint GetSize() const override { return m_Size; }

private:
    SGuiPoint m_Size;
};

class Plain : public CQZAUIWindow {
public:
    Plain() : CQZAUIWindow(0) {}
    int Update() override { return 0; }
    void Draw() override {}
};

// Steps an animation with the frame times until it finishes; returns the steps taken.
int RunToEnd(CQZAGUIAnimation& a, std::initializer_list<float> frameTimes, int limit = 1000)
{
    int steps = 0;
    auto it = frameTimes.begin();
    while (!a.IsFinished() && steps < limit) {
        g_FrameDeltaMs = *it;
        if (std::next(it) != frameTimes.end())
            ++it;
        a.Update();
        ++steps;
    }
    return steps;
}

STextObject Text(const std::string& s)
{
    return Text_SetTextObject(g_FontSystemMedium, s, 500, 40);
}

} // namespace

using GuiLayout = UiTest;

TEST_F(GuiLayout, RowAndGridSizes)
{
    Box a(10, 5), b(20, 30), c(30, 12);
    CQZARow row;
    EXPECT_EQ((SGuiPoint{0, 0}), row.GetSize());
    row.SetItemSpacing(5);
    row.AddItem(&a);
    EXPECT_EQ((SGuiPoint{10, 5}), row.GetSize());
    row.AddItem(&b);
    row.AddItem(&c);
    EXPECT_EQ((SGuiPoint{70, 30}), row.GetSize());
    EXPECT_EQ(3, row.GetItemCount());
    // The padding counts as a rectangle: right - left across, bottom - top down.
    row.SetPadding(2, 3, 10, 8);
    EXPECT_EQ((SGuiPoint{78, 35}), row.GetSize());
    row.Clear();
    EXPECT_EQ((SGuiPoint{8, 5}), row.GetSize());

    Box tall(40, 40);
    CQZARow r30, r40;
    r30.AddItem(&b);
    r40.AddItem(&tall);
    CQZAGrid grid;
    grid.SetRowSpacing(8);
    grid.AddRow(r30);
    EXPECT_EQ((SGuiPoint{20, 30}), grid.GetSize());
    grid.AddRow(r40);
    EXPECT_EQ((SGuiPoint{40, 78}), grid.GetSize());
    EXPECT_EQ(2, grid.GetItemCount());
    EXPECT_EQ(&tall, grid.GetRows()[1].GetItems()[0]); // the copy shares the item
    grid.Clear();
    EXPECT_EQ((SGuiPoint{0, 0}), grid.GetSize());
    EXPECT_EQ(0, grid.GetItemCount());
}

TEST_F(GuiLayout, ColourAndMoveLandExactlyOnTheirEnd)
{
    Plain w;
    w.SetColor(0x00102030u);
    CQZAGUIAnimationColor fade(&w, 500.0f, 0xFFF0E0D0u);
    g_FrameDeltaMs = 250.0f;
    fade.Update();
    const uint32_t half = w.GetColor();
    EXPECT_NEAR(int(half >> 24), 0x7F, 1);
    EXPECT_NEAR(int((half >> 16) & 0xFF), (0x10 + 0xF0) / 2, 1);
    // Frame times that do not add up to 500 still end on the exact colour.
    CQZAGUIAnimationColor odd(&w, 500.0f, 0x80FF00FFu);
    EXPECT_EQ(17, RunToEnd(odd, {30.0f}));
    EXPECT_EQ(0x80FF00FFu, w.GetColor());
    EXPECT_EQ(GUI_ANIMATION_FINISHED, odd.Update());

    w.SetPosition(0, 0);
    CQZAGUIAnimationMove move(&w, 100.0f, {30, -90});
    g_FrameDeltaMs = 40.0f;
    move.Update();
    EXPECT_EQ((SGuiPoint{12, -36}), w.GetPosition());
    move.Update();
    EXPECT_FALSE(move.IsFinished());
    move.Update(); // elapsed reaches 120 >= 100: on the end point in this very frame
    EXPECT_TRUE(move.IsFinished());
    EXPECT_EQ((SGuiPoint{30, -90}), w.GetPosition());
    EXPECT_EQ(100, w.GetWidth()); // moved, not resized
}

TEST_F(GuiLayout, ZeroDurationEndsAtOnceOnTheEndValue)
{
    Plain w;
    w.SetColor(0xFF000000u);
    w.SetPosition(5, 5);
    for (float duration : {0.0f, -10.0f}) {
        CQZAGUIAnimationColor fade(&w, duration, 0x11223344u);
        CQZAGUIAnimationMove move(&w, duration, {70, 80});
        g_FrameDeltaMs = 16.0f;
        EXPECT_EQ(GUI_ANIMATION_FINISHED, fade.Update());
        EXPECT_EQ(GUI_ANIMATION_FINISHED, move.Update());
        EXPECT_EQ(0x11223344u, w.GetColor());
        EXPECT_EQ((SGuiPoint{70, 80}), w.GetPosition());
    }
}

TEST_F(GuiLayout, DelayedAddHandsOverAndTheNewAnimationStepsNextTime)
{
    CQZAAnimatedTextBox box(6);
    box.SetText(Text("Hello"));
    box.SetColor(0xFF000000u);
    box.AddAnimation(std::make_unique<CQZAGUIAnimationDelayedAdd>(
        &box, 0.0f, std::make_unique<CQZAGUIAnimationColor>(&box, 100.0f, 0xFFFFFFFFu)));
    EXPECT_EQ(1, box.GetAnimationCount());
    g_FrameDeltaMs = 50.0f;
    EXPECT_EQ(0, box.Update());
    // The delay is gone, its animation added but not stepped yet.
    EXPECT_EQ(1, box.GetAnimationCount());
    EXPECT_EQ(0xFF000000u, box.GetColor());
    box.Update();
    EXPECT_NE(0xFF000000u, box.GetColor());
    box.Update();
    EXPECT_EQ(0xFFFFFFFFu, box.GetColor());
    EXPECT_EQ(0, box.GetAnimationCount());

    // A hidden box or one without text runs nothing.
    CQZAAnimatedTextBox quiet(6);
    quiet.AddAnimation(std::make_unique<CQZAGUIAnimationColor>(&quiet, 10.0f, 0u));
    EXPECT_EQ(-1, quiet.Update());
    EXPECT_EQ(1, quiet.GetAnimationCount());
}

TEST_F(GuiLayout, TextBoxSizesAroundItsTextInsideTheBubble)
{
    CQZAAnimatedTextBox box(8);
    EXPECT_FALSE(box.IsVisible());
    // Empty: just the bubble's insets.
    EXPECT_EQ((SGuiPoint{48, 58}), box.GetSize());
    box.SetPosition(100, 200);
    const STextObject text = Text("Welcome back!");
    box.SetText(text);
    EXPECT_TRUE(box.IsVisible());
    const int tw = Text_GetVisualWidth(text), th = Text_GetScaledHeight(text, nullptr);
    ASSERT_GT(tw, 0);
    EXPECT_EQ((SIntRect{100, 200, 100 + 48 + tw, 200 + 58 + th}), box.GetRect());
    EXPECT_EQ(box.GetRect(), box.GetFrame()->GetRect());
    // Text at the outer insets: (22, 11) with the tail below, (22, 43) with it above.
    box.SetHorizontalAlign(1);
    EXPECT_EQ((SGuiPoint{122, 211}), box.GetTextPosition());
    box.SetStyle(6);
    EXPECT_EQ((SGuiPoint{122, 243}), box.GetTextPosition());
    box.SetHorizontalAlign(2);
    EXPECT_EQ((SGuiPoint{100 + 48 + tw - 22 - tw, 243}), box.GetTextPosition());
    // A box without a bubble style has no frame and no insets.
    CQZAAnimatedTextBox flat(0);
    flat.SetText(text);
    EXPECT_EQ((SGuiPoint{tw, th}), flat.GetSize());
}

TEST_F(GuiLayout, RevealShrinksTheTextRectangleAndTheBubbleCorners)
{
    CQZAAnimatedTextBox box(10);
    box.SetText(Text("A short line"));
    box.SetRect(100, 100, 400, 200); // 300 x 100
    box.SetHorizontalAlign(3);
    box.SetRevealFraction(0.5f);
    auto* bubble = dynamic_cast<CQZAGUIFrameSpeechBubble*>(box.GetFrame());
    ASSERT_NE(nullptr, bubble);
    EXPECT_FLOAT_EQ(0.5f, bubble->GetRevealFraction());
    EXPECT_EQ(box.GetRect(), bubble->GetRect()); // the frame keeps the window's rectangle
    const int tw = Text_GetVisualWidth(box.GetText());
    ASSERT_LT(tw + 2 * 11, 150);
    // Half the size, centred both ways; the text centred in it, at the halved outer inset.
    EXPECT_EQ((SIntRect{175, 125, 325, 175}), box.GetRevealedRect());
    EXPECT_EQ((SGuiPoint{250 - tw / 2, 125 + 6}), box.GetTextPosition());
    // Alignment 1 keeps the left edge, 2 the right.
    box.SetHorizontalAlign(1);
    EXPECT_EQ((SIntRect{100, 125, 250, 175}), box.GetRevealedRect());
    box.SetHorizontalAlign(2);
    EXPECT_EQ((SIntRect{250, 125, 400, 175}), box.GetRevealedRect());
    // Too narrow for the text: widened on the aligned side by what is missing.
    box.SetRevealFraction(0.1f);
    box.SetHorizontalAlign(1);
    const SIntRect narrow = box.GetRevealedRect();
    EXPECT_EQ(100, narrow.left);
    EXPECT_EQ(tw + 2 * bubble->GetOuterInsets().x, narrow.right - narrow.left);
    // Drawn: the cache of the bubble, then the text's glyphs.
    box.SetRevealFraction(0.5f);
    EXPECT_GT(Draws([&] { box.Draw(); }).size(), 10u);
    box.SetRect(100, 100, 100, 200); // no width
    EXPECT_TRUE(Draws([&] { box.Draw(); }).empty());
}
