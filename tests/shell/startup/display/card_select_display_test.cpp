// The card selection over the board at 1280 x 720 and 800 x 600: the row of five hand cards, one
// hovered, one that cannot be used now under the "no select" mark, and the cancel button
// (build/frames/CardSelectRow_<size>.png); then an area card's question, its ring of panels on the
// board and the YES and NO buttons (build/frames/CardSelectConfirm_<size>.png). The checks: each
// card's left edge at its place in the row's gaps, the hovered card twice as bright as when it is
// grey, the mark's red, the cancel button lighting, the ring's tint against the veil over the
// rest of the board and the buttons 140 pixels either side of the middle.
#include <algorithm>
#include <vector>

#include "database/card_def.h"
#include "ingame_events/card_select_event.h"
#include "match/battle_challenge_prompt.h"
#include "match/state/click_guard.h"
#include "rules/card_use_rules.h"
#include "tests/matchview/display/battle_display.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::MatchViewDisplay;

// A fixture record of an area card: the square of radius 2 round the player less its panel.
constexpr int32_t kRingCard = 9116;

int Red(uint32_t c) { return int(c >> 16); }
int Green(uint32_t c) { return int((c >> 8) & 0xFF); }
int Blue(uint32_t c) { return int(c & 0xFF); }

// Cards of the table for player 0 now: four it may use (no area, no trap) and one it may not.
void PickCards(std::vector<int32_t>& usable, int32_t& unusable)
{
    for (const auto& [id, def] : g_CardDefs) {
        if (def.kind == CARD_KIND_TRAP || def.areaRadius >= 0 || id == 0 || def.pictureKey.empty())
            continue;
        const bool can = Rule_CanUseCard(id, 0, true, true);
        if (can && def.starCost <= 0)
            usable.push_back(id);
        else if (!can && def.starCost > 0 && unusable == 0)
            unusable = id;
    }
    // Some cards' use depends on the rest of the hand (one forbids the others, costs grow with
    // it): a card joins only when the hand with it, the unusable card and an area card stays as
    // it was.
    CInGamePlayer& p = g_Players[0];
    const auto handOf = [&p](const std::vector<int32_t>& cards) {
        p.hand.clear();
        for (int32_t c : cards)
            p.hand.push_back(SHandCard{c, 0, 1});
    };
    std::vector<int32_t> kept;
    for (int32_t c : usable) {
        if (kept.size() == 4)
            break;
        std::vector<int32_t> trial = kept;
        trial.push_back(c);
        std::vector<int32_t> hand = trial;
        hand.push_back(unusable);
        hand.push_back(115);
        handOf(hand);
        bool alike = !Rule_CanUseCard(unusable, 0, true, true);
        for (int32_t t : trial)
            alike = alike && Rule_CanUseCard(t, 0, true, true);
        if (alike)
            kept = trial;
    }
    usable = kept;
    p.hand.clear();
}

// The row over the HUD fixture match (player 0 this machine's person), on the match's clear
// colour, with the cards' frames, pictures and texts and the shared buttons loaded.
class CardSelectRowDisplay : public battledisplay::BattleDisplay {
protected:
    void SetUp() override
    {
        BattleDisplay::SetUp();
        g_Battle = SBattleState(); // no battle: the row holds the whole hand
        PickCards(usableCards, unusableCard);
        ASSERT_EQ(usableCards.size(), 4u);
        ASSERT_NE(unusableCard, 0);
    }
    void DrawSelection(const std::string& name = "")
    {
        Frame([this] { selection->Draw(); }, name);
    }
    int FirstChangedColumn(const std::vector<uint8_t>& before, int y, int l, int r) const
    {
        for (int x = std::max(l, 0); x < std::min(r, W); ++x)
            if (testsupport::PixelChanged(frame, before, (size_t(y) * size_t(W) + size_t(x)) * 4))
                return x;
        return -1;
    }

    std::unique_ptr<CQZAGameEvent_CardSelect> selection = Evt_MakeCardSelect();
    std::vector<int32_t> usableCards;
    int32_t unusableCard = 0;
};

class CardSelectDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        // The shared buttons' skins and captions, as the HUD has them.
        kitcards::LoadCardWorld();
        hudscene::LoadHudSheets();
        Menu_LoadMenuTexts();
        SetUpSixBySixBoard();
        StartMatchView();
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        SettleCamera();
        g_ClickGuard = 0;
        SCardDef ring = *Db_FindCard(115);
        ring.areaInner = 1;
        Db_InsertCard(kRingCard, ring);
        // Player 0 (this machine's person) on panel 14, in the board's middle.
        P().panel = P().nextPanel = 14;
        P().stars = 99;
        P().level = 5;
        PickCards(usableCards, unusableCard);
        ASSERT_FALSE(usableCards.empty());
        ASSERT_TRUE(Rule_CanUseCard(kRingCard, 0, true, true));
    }
    void TearDown() override
    {
        g_ClickGuard = 0;
        g_CardDefs.erase(kRingCard);
        for (int n = 0; n < 15; ++n)
            Board_ClearHighlight(n);
        kitcards::ReleaseCardWorld();
        hudscene::ForgetHudSheets();
        g_SharedLabelButtons.clear();
        MatchViewDisplay::TearDown();
    }
    CInGamePlayer& P() { return g_Players[0]; }
    void Hand(const std::vector<int32_t>& cards)
    {
        P().hand.clear();
        for (int32_t c : cards)
            P().hand.push_back(SHandCard{c, 0, 1});
    }
    // The board, then the selection in the 2-D pass after it, read into `frame`.
    void DrawSelection(bool withEvent = true)
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        if (withEvent)
            selection->Draw();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        Eng_Present();
    }
    std::unique_ptr<CQZAGameEvent_CardSelect> selection = Evt_MakeCardSelect();
    std::vector<int32_t> usableCards;
    int32_t unusableCard = 0;
};

TEST_P(CardSelectDisplay, AnAreaCardsRingOnTheBoardAndItsYesAndNo)
{
    const int W = GetParam().w;
    Hand({usableCards[0], kRingCard});
    DrawSelection(false);
    const std::vector<uint8_t> before = frame;
    selection->Start(0);
    // A click on the area card (row position 1 of 2).
    const SCardSelectRow row = Evt_LayOutCardSelectRow(2);
    SInputState click;
    click.mouseX = row.x[1];
    click.mouseY = row.y;
    click.leftButton = INPUT_PRESSED;
    selection->SetInput(&click);
    selection->Tick();
    ASSERT_TRUE(selection->IsActive());
    ASSERT_EQ(selection->m_Stage, 1);
    DrawSelection();
    Save("CardSelectConfirm_" + viewdisplay::SizeName(GetParam()));

    // The ring: panels two away (2, 12) and beside (8, 15) take the area's red; the player's own
    // panel (14) and the corners three away (5, 30, 35) only the veil, darker and no redder.
    const auto redShift = [&](int panel) {
        float s[2];
        Match_ProjectToScreen(PanelAt(panel), s);
        // A point of the panel's face off its middle, where no figure stands.
        const int px = int(s[0]) + 6, py = int(s[1]) + 4;
        const size_t at = (size_t(py) * size_t(frameWidth) + size_t(px)) * 4;
        const int was = int(before[at]) - int(before[at + 1]);
        const uint32_t now = Rgb(px, py);
        return (Red(now) - Green(now)) - was;
    };
    for (int panel : {2, 8, 12, 15})
        EXPECT_GT(redShift(panel), 40) << "panel " << panel << " in the area";
    for (int panel : {5, 14, 30, 35})
        EXPECT_LT(redShift(panel), 15) << "panel " << panel << " outside it";

    // YES and NO 140 either side of the middle on the prompts' row, nothing between them.
    const int by = View_PromptButtonRowY(50);
    const std::vector<uint8_t> ring = frame;
    DrawSelection(false);
    const std::vector<uint8_t> noButtons = frame;
    frame = ring;
    const auto changed = [&](int l, int r) {
        return testsupport::CountChangedPixels(frame, noButtons, W, GetParam().h, l, by - 20, r, by + 20);
    };
    EXPECT_GT(changed(W / 2 - 140 - 40, W / 2 - 140 + 40), 300) << "YES";
    EXPECT_GT(changed(W / 2 + 140 - 40, W / 2 + 140 + 40), 300) << "NO";
    // The gap holds a unit standing under the row at 800 x 600: its figure may move a pixel
    // between the two draws, the buttons' skins none.
    EXPECT_LE(changed(W / 2 - 15, W / 2 + 15), 4) << "the gap between them";
}

TEST_P(CardSelectRowDisplay, TheRowOfFiveCardsWithTheHoveredOneLit)
{
    std::vector<int32_t> hand = {usableCards[0], usableCards[1], unusableCard, usableCards[2], usableCards[3]};
    g_Players[0].hand.clear();
    for (int32_t c : hand)
        g_Players[0].hand.push_back(SHandCard{c, 0, 1});
    for (size_t i = 0; i < hand.size(); ++i)
        ASSERT_EQ(Rule_CanUseCard(hand[i], 0, true, true), i != 2) << "card " << hand[i] << " in the hand";
    selection->Start(0);
    ASSERT_EQ(selection->m_Candidates.size(), 5u);
    // The gaps of the row layout: five cards centred on W / 2, d apart.
    const SCardRowLayout fit = Match_FitCardRowLayout(5, 2, -1, -1);
    const float d = fit.spacing, s = fit.scale;
    const int y = int(float(H) / 2.0f + 75.0f * s);
    std::vector<int> x(5);
    for (int i = 0; i < 5; ++i)
        x[size_t(i)] = int(float(W) / 2.0f + float(i - 2) * d);

    selection->m_Hovered = -1;
    DrawSelection();
    const std::vector<uint8_t> allGrey = frame;
    // Each card lit alone: its pixels change from its left edge, x_i - 180 s (over the card before
    // it, which it covers), and the lit card is about twice as bright as its grey self.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        selection->m_Hovered = i;
        DrawSelection();
        const int left = FirstChangedColumn(allGrey, y, x[size_t(i)] - 200, x[size_t(i)] + 200);
        EXPECT_NEAR(left, x[size_t(i)] - int(180.0f * s), 2);
        int brighter = 0, samples = 0;
        for (int dy = -60; dy <= 60; dy += 6)
            for (int dx = -40; dx <= 40; dx += 8) {
                const uint32_t lit = Px(x[size_t(i)] + dx, y + dy);
                const size_t at = (size_t(y + dy) * size_t(W) + size_t(x[size_t(i)] + dx)) * 4;
                const int grey = std::max({int(allGrey[at]), int(allGrey[at + 1]), int(allGrey[at + 2])});
                const int top = std::max({Red(lit), Green(lit), Blue(lit)});
                if (grey < 20 || grey > 120)
                    continue; // too dark to tell, or the grey one is not half as bright
                ++samples;
                brighter += std::abs(top - 2 * grey) <= 12 ? 1 : 0;
            }
        EXPECT_GT(samples, 20);
        EXPECT_GT(brighter, samples * 3 / 4) << "the hovered card is drawn white, the others grey 127";
    }

    // The "no select" mark over the card that cannot be used now, and over none of the others.
    selection->m_Hovered = 1;
    DrawSelection();
    const auto reds = [&](int cx) {
        int n = 0;
        for (int yy = y - 60; yy <= y + 60; ++yy)
            for (int xx = cx - 60; xx <= cx + 60; ++xx) {
                const uint32_t c = Px(xx, yy);
                n += Red(c) > 170 && Green(c) < 80 && Blue(c) < 80 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(reds(x[2]), 300) << "the mark over card 2";
    for (int i : {0, 1, 3, 4})
        EXPECT_LT(reds(x[size_t(i)]), 50) << "no mark over card " << i;

    // The cancel button at (W / 2, H / 2 + 257), lit when hovered.
    const std::vector<uint8_t> cancelGrey = frame;
    selection->m_Hovered = kCardSelectCancel;
    DrawSelection();
    EXPECT_GT(testsupport::CountChangedPixels(frame, cancelGrey, W, H, W / 2 - 70, H / 2 + 240, W / 2 + 70,
                                              H / 2 + 275),
              100);
    Frame([] {});
    const std::vector<uint8_t> clear = frame;
    selection->m_Hovered = 1;
    DrawSelection("CardSelectRow");
    EXPECT_GT(testsupport::CountChangedPixels(frame, clear, W, H, W / 2 - 70, H / 2 + 240, W / 2 + 70, H / 2 + 275),
              100)
        << "the cancel button";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CardSelectRowDisplay,
                         ::testing::Values(battledisplay::SSize{1280, 720}, battledisplay::SSize{800, 600}),
                         battledisplay::SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, CardSelectDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const ::testing::TestParamInfo<viewdisplay::SScreen>& i) {
                             return viewdisplay::SizeName(i.param);
                         });

} // namespace
