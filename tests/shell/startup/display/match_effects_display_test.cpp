// The effect particles and the stage lights at 1280 x 720 and 800 x 600
// (build/frames/MatchEffects_<size>.png): one particle of every kind spawned through
// View_SpawnEffectParticle on a grid over the board, and the stage lights started directly and
// shown at 11 s. The checks: each kind shows in its own draw layer and in no other (kinds 4 and 11
// in none, kind 5 as kind 4's trail), and the darkness of the lights over the backdrop.
#include <map>

#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::Distance;
using viewdisplay::MatchViewDisplay;

// The layers each kind draws in (bit 1 << layer); kind 13 is in layer 3 only while young. Kind 4
// draws nothing but shares its spot with its trail, kind 5.
const std::map<int, unsigned> kLayers = {
    {1, 1u << 2},  {2, 1u << 3},  {3, 1u << 3},  {5, 1u << 3},
    {6, 1u << 3},  {7, 1u << 3},  {8, 1u << 3},  {9, 1u << 3},  {10, 1u << 4},
    {11, 0u},      {12, 1u << 2}, {13, (1u << 3) | (1u << 4)}, {14, 1u << 3},
};

class MatchEffects : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        MakePlainBoard(6);
        AddPlayers({});
        StartMatchView();
    }
    // The spot of each kind: a 4 x 3 grid 100 board units apart, the owner aura (kind 10, the
    // largest sprite) off to the side; kind 5 is kind 4's trail and shares its spot.
    static SVector3 Spot(int kind)
    {
        if (kind == 10)
            return View_Point(270.0f, -270.0f, 0.0f);
        static const int kOrder[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14};
        int i = 0;
        while (kOrder[i] != kind && kind != 5)
            ++i;
        if (kind == 5)
            i = 3;
        return View_Point(-150.0f + 100.0f * float(i % 4), -100.0f + 100.0f * float(i / 4), 10.0f);
    }
};

TEST_P(MatchEffects, EveryKindShowsInItsOwnLayerAndTheStageLightsDarkenTheBackdrop)
{
    // Kind 5 is ignored when spawned: kind 4 makes it. The largest sprites (the smoke plane, the
    // explosion) are made smaller so that no sprite reaches its neighbours' spots.
    for (int kind = 1; kind <= 14; ++kind)
        View_SpawnEffectParticle(kind, 0, -1, Spot(kind), 0.3f, kind == 1 || kind == 3 ? 0.4f : 0.6f, 1.0f, 0.0f, 1);
    // A few updates: kind 4 lays its trail, kind 13 reaches its middle frames. The smoke column
    // starts at nothing and grows slowly: it is shown at its full size.
    for (int i = 0; i < 4; ++i) {
        ++g_UpdateCounter;
        View_UpdateEffectParticles();
    }
    ASSERT_GE(View_FindEffectParticle(5), 0);
    for (SEffectParticle& p : g_EffectParticles)
        if (p.kind == 1)
            p.scale = 0.4f;

    // The stage lights, at 11 s and full strength.
    View_StartStageLights();
    g_StageLightIntensity = 1.0f;
    g_StageLightClock = 12.0f;
    g_StageLightElapsed = 11.0f;

    Redraw(0);
    const std::vector<uint8_t> reference = frame;
    for (int layer : {2, 3, 4}) {
        Redraw(1u << layer);
        for (const auto& [kind, layers] : kLayers) {
            const bool in = (layers & (1u << layer)) != 0;
            // The owner aura is a wide ring, alone at its spot.
            const int changed = Changed(reference, Spot(kind), kind == 10 ? 80 : 24).count;
            if (in)
                EXPECT_GE(changed, 20) << "kind " << kind << " in layer " << layer;
            else
                EXPECT_LE(changed, 2) << "kind " << kind << " not in layer " << layer;
        }
    }

    DrawFrame();
    Capture("MatchEffects");
    // The darkness over the backdrop: the clear colour under 0x0A0A1E at 120 and then at 80. The
    // lights only add to it, so the darkest pixel of the top row, off the board, shows it.
    auto mix = [](int c, int d, int a) { return (c * (255 - a) + d * a) / 255; };
    uint32_t want = 0;
    for (int shift : {16, 8, 0}) {
        const int c = viewdisplay::Channel(viewdisplay::kBoardClear, shift), d = (0x0A0A1E >> shift) & 0xFF;
        want |= uint32_t(mix(mix(c, d, 120), d, 80)) << shift;
    }
    uint32_t darkest = 0xFFFFFF;
    auto sum = [](uint32_t c) { return viewdisplay::Channel(c, 16) + viewdisplay::Channel(c, 8) + viewdisplay::Channel(c, 0); };
    for (int x = 0; x < frameWidth; ++x)
        if (sum(Rgb(x, 4)) < sum(darkest))
            darkest = Rgb(x, 4);
    EXPECT_LE(Distance(darkest, want), 4) << std::hex << darkest << " for " << want;
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchEffects,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
