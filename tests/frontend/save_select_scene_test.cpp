// The save-slot select driven by input records: hover bands, the confirmation, BACK and right
// clicks, the load and its error path, and files that cannot be shown.
#include <fstream>

#include "frontend/menu_interactable_character.h"
#include "frontend/save_select_scene.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

class SaveSelect : public fetest::SceneTest {
protected:
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = true,
                  std::function<void(int)> after = nullptr)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.probe = [] { return g_SaveSelect.state; };
        options.afterUpdate = std::move(after);
        return RunScene(2, script, options);
    }
    // Into the choice: the intro's screen fade has run.
    void Open()
    {
        const SSceneRun run = Run({Wait(30)});
        ASSERT_EQ(SAVE_SELECT_CHOOSE, run.states.back());
    }
    int HoverAt(int x, int y)
    {
        Run({Move(x, y)}, false);
        return g_SaveSelect.hovered;
    }
};

TEST_F(SaveSelect, SlotsAndBackHoverInsideTheirBands)
{
    WriteFixtureSave();
    Open();
    const int cx = Cx(), cy = Cy();
    // BACK spans x W - 16 - 130 .. W - 16 - 6 and y B - 25 .. B + 28, B = 720 - 12 - 27.
    const struct {
        int x, y, hovered;
    } cases[] = {{cx, cy - 130, 0},       {cx, cy - 71, 0},        {cx, cy - 70, -1},
                 {cx, cy - 60, -1},       {cx, cy - 59, 1},        {cx, cy + 189, 2},
                 {cx - 250, cy, -1},      {cx - 249, cy, 1},       {cx + 250, cy + 100, -1},
                 {1280 - 16 - 129, 681, kSaveSelectHoverBack},   {1280 - 16 - 130, 681, -1},
                 {1280 - 16 - 7, 681 + 27, kSaveSelectHoverBack}, {1280 - 16 - 7, 681 + 28, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.hovered, HoverAt(c.x, c.y)) << c.x << "," << c.y;
}

TEST_F(SaveSelect, ConfirmAndCancel)
{
    WriteFixtureSave();
    Open();
    const int cx = Cx(), cy = Cy();
    // The empty slot does nothing.
    SSceneRun run = Run(Click(cx, cy, VK_LBUTTON), false);
    EXPECT_EQ(SAVE_SELECT_CHOOSE, run.states.back());
    EXPECT_TRUE(run.sounds.empty());
    // A used slot asks for confirmation.
    run = Run(Click(cx, cy - 130, VK_LBUTTON), false);
    EXPECT_EQ(SAVE_SELECT_CONFIRM, run.states.back());
    EXPECT_EQ(0, g_SaveSelect.chosenSlot);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 1));
    EXPECT_EQ("Load it?", g_HelpLine.fullText);
    // The confirm buttons of slot 0 beside its plate (cy - 130): OK x cx - 386 .. cx - 258,
    // CANCEL cx + 258 .. cx + 386, y cy - 172 .. cy - 88, strictly inside.
    EXPECT_EQ(0, HoverAt(cx - 322, cy - 130));
    EXPECT_EQ(1, HoverAt(cx + 322, cy - 89));
    EXPECT_EQ(-1, HoverAt(cx + 322, cy - 88));
    EXPECT_EQ(-1, HoverAt(cx - 120, cy - 100)); // over the plate, where they used to stand
    // A right click goes back to the choice.
    run = Run(Click(cx, cy, VK_RBUTTON), false);
    EXPECT_EQ(SAVE_SELECT_CHOOSE, run.states.back());
    EXPECT_EQ(-1, g_SaveSelect.chosenSlot);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
    EXPECT_EQ("Choose a slot", g_HelpLine.fullText);
    // CANCEL too.
    Run(Click(cx, cy + 130, VK_LBUTTON), false);
    ASSERT_EQ(2, g_SaveSelect.chosenSlot);
    run = Run(Click(cx + 322, cy + 150, VK_LBUTTON), false);
    EXPECT_EQ(SAVE_SELECT_CHOOSE, run.states.back());
}

TEST_F(SaveSelect, OkLoadsTheSlotAndEntersTheMainMenu)
{
    WriteFixtureSave();
    Open();
    const int cx = Cx(), cy = Cy();
    Run(Click(cx, cy, VK_LBUTTON), false); // the empty slot: nothing
    Run(Click(cx, cy + 130, VK_LBUTTON), false);
    ASSERT_EQ(SAVE_SELECT_CONFIRM, g_SaveSelect.state);
    const SSceneRun run = Run(Script({Click(cx - 322, cy + 130, VK_LBUTTON), {Wait(40)}}), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 20));
    EXPECT_EQ(SCENE_MAIN_MENU, run.nextScene);
    EXPECT_EQ(2, g_SaveData.SlotIndex);
    EXPECT_EQ(2, g_SaveData.LastSlot);
    EXPECT_EQ(20018, g_ProfileUnitId);
    EXPECT_EQ(2, g_Game.sceneSubState);
    // The loaded state kept as the backup (the main menu writes the slot when it is left).
    ASSERT_EQ(1u, run.saves.size());
    EXPECT_EQ("user.bak", run.saves[0].file);
    for (int unit : g_SlotFigureUnits)
        EXPECT_EQ(0, unit);
    ASSERT_EQ(2u, g_MainMenuCharacter.GetLooks().size()); // the pair, for the menu's figure
    EXPECT_EQ(20017, g_MainMenuCharacter.GetLooks()[1].unitId);
}

TEST_F(SaveSelect, BackAndRightClickReturnToTheTitle)
{
    for (int key : {VK_LBUTTON, VK_RBUTTON}) {
        WriteFixtureSave();
        g_ScreenFade = SFadeLayer();
        Open();
        const int x = key == VK_LBUTTON ? 1280 - 16 - 70 : Cx();
        const SSceneRun run = Run(Script({Click(x, 681, key), {Wait(40)}}), false);
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2)) << key;
        EXPECT_EQ(SCENE_TITLE, run.nextScene) << key;
        EXPECT_EQ(2, g_Game.sceneSubState) << key;
    }
}

TEST_F(SaveSelect, ALoadThatFailsShowsTheErrorAndKeepsTheFigures)
{
    WriteFixtureSave();
    Open();
    ASSERT_EQ(100, g_SlotFigureUnits[0]);
    const int cx = Cx(), cy = Cy();
    Run(Click(cx, cy - 130, VK_LBUTTON), false);
    // The file goes away between the OK and the load.
    const SSceneRun run = Run(Script({Click(cx - 322, cy - 130, VK_LBUTTON), {Wait(260)}}), false,
                              [](int update) {
                                  if (update == 1)
                                      std::filesystem::remove("user.dat");
                              });
    const int error = run.FirstState(SAVE_SELECT_LOAD_ERROR);
    ASSERT_GE(error, 0);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
    EXPECT_EQ(SCENE_SAVE_SELECT, run.scenes[size_t(error)]);
    // The dialog for 200 more updates, then the choice, the figures still in their slots.
    EXPECT_EQ(SAVE_SELECT_LOAD_ERROR, run.states[size_t(error + 200)]);
    EXPECT_EQ(SAVE_SELECT_CHOOSE, run.states[size_t(error + 201)]);
    EXPECT_EQ(100, g_SlotFigureUnits[0]);
    EXPECT_FALSE(g_SaveSelect.slotFigures[0].GetLooks().empty());
    EXPECT_EQ(SCENE_SAVE_SELECT, run.nextScene);
}

TEST_F(SaveSelect, FilesThatCannotBeShownGiveEmptySlots)
{
    const std::string good = MakeSaveFile(fetest::FixtureSlots(), -1);
    std::string newer = good;
    newer[0] = char(0x70); // slot 0's version: 9000-odd, a newer release
    newer[1] = char(0x23);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"missing", ""}, {"truncated", good.substr(0, 150)}, {"newer", newer}};
    for (const Case& c : cases) {
        std::filesystem::remove("user.dat");
        if (!c.bytes.empty()) {
            std::ofstream out("user.dat", std::ios::binary);
            out.write(c.bytes.data(), std::streamsize(c.bytes.size()));
        }
        g_ScreenFade = SFadeLayer();
        Open();
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(g_SaveSelect.headers[i].Used()) << c.name << " " << i;
            EXPECT_EQ(0, g_SlotFigureUnits[i]) << c.name << " " << i;
        }
        const SSceneRun run = Run(Click(Cx(), Cy() - 130, VK_LBUTTON), false);
        EXPECT_EQ(SAVE_SELECT_CHOOSE, run.states.back()) << c.name;
    }
}

TEST_F(SaveSelect, AUnitNoTableKnowsGivesNoFigure)
{
    std::vector<SFixtureSlot> slots = fetest::FixtureSlots();
    slots[0].unit = 4242;
    slots[2].looks[0] = {99, 77, 55, 9, 40}; // looks out of every range are brought back
    ASSERT_TRUE(WriteSaveFile("user.dat", slots, -1));
    Open();
    EXPECT_TRUE(g_SaveSelect.headers[0].Used());
    EXPECT_EQ(0, g_SlotFigureUnits[0]);
    EXPECT_EQ(20018, g_SlotFigureUnits[2]);
    EXPECT_EQ((SUnitLook{0, -1, -1, 0, 0}), g_SaveSelect.slotFigures[2].GetLooks()[0].look);
    Run({Wait(3)}, false); // and it draws
}

} // namespace
