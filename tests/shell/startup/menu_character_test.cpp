// Menu figures with the kit's unit archives on the null device: look validation, the graphics
// sets of SetLooks, which layer LoadGraphics reloads for each change, and the draw layouts.
#include "frontend/menu_character.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "frontend/look_editor.h"
#include "shop/pet_graphics.h"
#include "frontend/room_state.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "tests/database/figure_fixture.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using fetest::SQuad;

SUnitLookEntry Entry(int32_t unit, SUnitLook look)
{
    return SUnitLookEntry{unit, look};
}

class MenuFigures : public FigureTest {
protected:
    void SetUp() override
    {
        FigureTest::SetUp();
        g_Game.sceneId = 0;
        g_Room.state = 0;
        g_LookEditor = SLookEditor();
        g_SaveData.SelectedPet = -1;
        g_PetDrawCount = 0;
    }
    void TearDown() override
    {
        figure.Clear();
        FigureTest::TearDown();
    }
    std::vector<SQuad> Draw(int layout, bool pet = false, int32_t pose = -1)
    {
        D3D9_StartDrawLog(g_Device);
        figure.Draw({0, 0, 255, 255}, {100, 100, 356, 356}, pose, 0xFFFFFFFFu, 1, layout, pet);
        std::vector<SDrawRecord> log;
        D3D9_GetDrawLog(g_Device, log);
        return fetest::Quads(log);
    }
    // The bodies drawn: quads textured with a body texture of either set.
    std::vector<SQuad> Bodies(const std::vector<SQuad>& quads)
    {
        std::vector<SQuad> out;
        for (const SQuad& q : quads)
            for (int s = 0; s < kMenuFigureSets; ++s)
                for (CTexture* t : figure.GetGraphics(s).bodyTextures)
                    if (t && q.texture == t->GetDeviceTexture())
                        out.push_back(q);
        return out;
    }
    CMenuCharacter figure;
};

TEST_F(MenuFigures, LooksAreBroughtIntoRange)
{
    struct Case {
        int32_t unit;
        SUnitLook in, out;
    };
    const Case cases[] = {
        {100, {0, -1, -1, 0, 6}, {0, -1, -1, 0, 0}},       // six poses
        {20004, {0, -1, -1, 0, 11}, {0, -1, -1, 0, 11}},   // twelve poses
        {100, {0, -1, -1, 0, 12}, {0, -1, -1, 0, 12}},     // pose 12 stays
        {100, {23, 12, 21, 0, 2}, {0, -1, -1, 0, 2}},      // out of every table
        {100, {3, 4, 5, 2, 1}, {3, 4, 5, 0, 1}},           // an outfit the unit lacks
        {102, {5, 4, 8, 3, 1}, {0, -1, -1, 3, 1}},         // outfit 3 dresses plainly
        {101, {9, 2, 12, 1, 0}, {0, 2, -1, 1, 0}},         // colour and hat the outfit refuses
    };
    for (const Case& c : cases) {
        SUnitLookEntry e = Entry(c.unit, c.in);
        figure.ValidateLook(e);
        EXPECT_EQ(c.out, e.look) << c.unit << " pose " << c.in.pose;
    }
}

// A saved look with indexes outside their tables is drawn in the default layers and says so in
// the log once, however often it is validated again (every frame of the menu).
TEST_F(MenuFigures, AnOutOfTableLookIsLoggedOnce)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    g_LogFilePath = dir + "/game.log";
    for (int n = 0; n < 3; ++n) {
        SUnitLookEntry e = Entry(101, {40, 31, 27, 0, 9});
        figure.ValidateLook(e);
        EXPECT_EQ((SUnitLook{0, -1, -1, 0, 0}), e.look);
    }
    SUnitLookEntry fine = Entry(101, {1, 2, -1, 0, 1});
    figure.ValidateLook(fine);
    g_LogFilePath.clear();
    std::ifstream in(dir + "/game.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::vector<std::string> expected = {
        "Menu figure: unit 101 has no pose 9; the default is drawn.",
        "Menu figure: unit 101 has no colour 40; the default is drawn.",
        "Menu figure: unit 101 has no hair colour 31; the default is drawn.",
        "Menu figure: unit 101 has no hat 27; the default is drawn.",
    };
    EXPECT_EQ(expected, lines);
}

TEST_F(MenuFigures, EachEntryKeepsItsOwnSet)
{
    // A bad first entry leaves set 0 empty; the second entry still uses set 1; a third entry has
    // no set at all.
    std::vector<SUnitLookEntry> list = {Entry(99999, {}), Entry(100, {}), Entry(101, {})};
    figure.SetLooks(list, 1);
    EXPECT_FALSE(figure.GetGraphics(0).loaded);
    EXPECT_TRUE(figure.GetGraphics(1).loaded);
    ASSERT_EQ(2u, figure.GetLooks().size());
    EXPECT_EQ(100, figure.GetLooks()[1].unitId);

    // The partner of 20034 wears its colour and hat, in the caller's list too.
    std::vector<SUnitLookEntry> pair = Match_MakeUnitLookList(20034, {2, -1, 3, 0, 1}, {});
    figure.SetLooks(pair, 1);
    EXPECT_EQ(2, pair[1].look.colourVariant);
    EXPECT_EQ(3, pair[1].look.hat);
    EXPECT_TRUE(figure.GetGraphics(0).loaded);
    EXPECT_TRUE(figure.GetGraphics(1).loaded);

    figure.SetLooks({Entry(100, {})}, 1); // a shorter list drops the second set
    EXPECT_FALSE(figure.GetGraphics(1).loaded);
    figure.Clear();
    EXPECT_FALSE(figure.GetGraphics(0).loaded);
    EXPECT_TRUE(figure.GetLooks().empty());
}

TEST_F(MenuFigures, LoadGraphicsReloadsOnlyWhatChanged)
{
    const SUnitLook base{0, 5, 10, 0, 2};
    figure.SetLooks({Entry(100, base)}, 0);
    const SUnitGraphics& set = figure.GetGraphics(0);
    struct Case {
        const char* name;
        SUnitLook look;
        bool body, hair, hat, whole;
    };
    const Case cases[] = {
        {"nothing", base, false, false, false, false},
        {"colour", {1, 5, 10, 0, 2}, true, false, false, false},
        {"hair", {1, 6, 10, 0, 2}, false, true, false, false},
        {"hat", {1, 6, 11, 0, 2}, false, false, true, false},
        {"pose", {1, 6, 11, 0, 3}, false, false, false, true},
    };
    for (const Case& c : cases) {
        const int32_t pose = figure.GetLooks()[0].look.pose;
        // Held, so that a reloaded texture cannot come back at the same address.
        CTexture* body = set.bodyTextures[pose];
        CTexture* hair = set.hair.baseLayers[pose];
        CTexture* hat = set.hatTextures[pose];
        for (CTexture* t : {body, hair, hat})
            if (t)
                t->AddRef();
        figure.LoadGraphics({Entry(100, c.look)});
        const int32_t now = c.look.pose;
        EXPECT_EQ(c.body || c.whole, set.bodyTextures[now] != body) << c.name;
        EXPECT_EQ(c.hair || c.whole, set.hair.baseLayers[now] != hair) << c.name;
        EXPECT_EQ(c.hat || c.whole, set.hatTextures[now] != hat) << c.name;
        EXPECT_EQ(c.look, figure.GetLooks()[0].look) << c.name;
        for (CTexture* t : {body, hair, hat})
            if (t)
                t->Release();
    }
}

TEST_F(MenuFigures, HatSeventeenOf20019AlwaysReloadsHairAndHat)
{
    const SUnitLook look{0, 2, 17, 0, 1};
    figure.SetLooks({Entry(20019, look)}, 0);
    const SUnitGraphics& set = figure.GetGraphics(0);
    CTexture* body = set.bodyTextures[1];
    CTexture* hair = set.hair.baseLayers[1];
    CTexture* hat = set.hatTextures[1];
    for (CTexture* t : {body, hair, hat})
        if (t)
            t->AddRef();
    figure.LoadGraphics({Entry(20019, look)});
    EXPECT_EQ(body, set.bodyTextures[1]);
    EXPECT_NE(hair, set.hair.baseLayers[1]);
    EXPECT_NE(hat, set.hatTextures[1]);
    for (CTexture* t : {body, hair, hat})
        if (t)
            t->Release();
}

TEST_F(MenuFigures, LayoutsOfThePairAndThePet)
{
    g_SaveData.SelectedPet = 5;
    figure.SetLooks(Match_MakeUnitLookList(20018, {}, {}), 1);
    struct Case {
        int layout;
        std::vector<float> lefts; // the bodies drawn, in order
        int pets;                 // the pet goes with the first figure only
    };
    const Case cases[] = {
        {0, {80.0f, 130.0f}, 1}, // 20 left, and its partner 30 right of the rectangle, over it
        {3, {130.0f}, 0},        // the partner only
        {4, {80.0f}, 1},         // the first figure only
        {1, {39.0f, 89.0f}, 1},  // 61 left, never wider than the source
    };
    for (const Case& c : cases) {
        g_PetDrawCount = 0;
        const auto bodies = Bodies(Draw(c.layout, true));
        ASSERT_EQ(c.lefts.size(), bodies.size()) << c.layout;
        for (size_t i = 0; i < bodies.size(); ++i)
            EXPECT_FLOAT_EQ(c.lefts[i], bodies[i].Left()) << c.layout << " " << i;
        EXPECT_EQ(c.pets, g_PetDrawCount) << c.layout;
    }
    // Layout 1 keeps the left and top edges and draws no larger than the source: 256 + 74 wide.
    const auto shrunk = Bodies(Draw(1));
    EXPECT_FLOAT_EQ(39.0f + 330.0f, shrunk[0].Right());

    // 20034: 20035 over it in the same rectangle with 20034's pose; the pet goes with 20035.
    figure.SetLooks(Match_MakeUnitLookList(20034, {0, -1, -1, 0, 3}, {}), 1);
    g_PetDrawCount = 0;
    Draw(0, true);
    EXPECT_EQ(1, g_PetDrawCount);
    EXPECT_EQ(-2, g_LastPetDraw.slot);
    EXPECT_EQ(3, g_LastPetDraw.pose);
}

TEST_F(MenuFigures, PoseTwelveIsNeverOverriddenAndEmptyDrawsNothing)
{
    EXPECT_TRUE(Draw(0).empty());
    figure.SetLooks({Entry(100, {0, -1, -1, 0, 12})}, 1);
    EXPECT_TRUE(Bodies(Draw(0, false, 2)).empty()); // pose 12 has no body layer
    figure.SetLooks({Entry(100, {0, -1, -1, 0, 1})}, 1);
    const auto bodies = Bodies(Draw(0, false, 2));
    ASSERT_EQ(1u, bodies.size());
    EXPECT_EQ(figure.GetGraphics(0).bodyTextures[2]->GetDeviceTexture(), bodies[0].texture);
}

} // namespace
