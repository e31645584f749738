// The new-game screen driven by input records: the page flow from the slot to the main menu with
// the new save, the name keyboard and its cursor, the overlapping character ranges, the back
// paths, and a save that cannot be written.
#include <filesystem>

#include "frontend/character_select_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/save_select_scene.h"
#include "text/text_format.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

class CharacterSelect : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        for (int id : {5, 6, 7, 8, 9, 80})
            g_HelpLine.helpTexts[id] = "help " + std::to_string(id);
    }
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = false)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.probe = [] { return g_CharacterSelect.state; };
        return RunScene(SCENE_CHARACTER_SELECT, script, options);
    }
    // Waits (at most 200 updates) until the scene is in `state`.
    void WaitFor(int32_t state)
    {
        for (int i = 0; i < 200 && g_CharacterSelect.state != state && g_Game.sceneId == SCENE_CHARACTER_SELECT; ++i)
            Run({Wait(1)});
        ASSERT_EQ(state, g_CharacterSelect.state);
    }
    void Open()
    {
        Run({Wait(1)}, true);
        WaitFor(CHARSEL_SLOT);
    }
    int HoverAt(int x, int y)
    {
        Run({Move(x, y)});
        return g_CharacterSelect.hovered;
    }
    void ClickAt(int x, int y, int key = VK_LBUTTON) { Run(Click(x, y, key)); }
    void Key(int code)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(Menu_GetNameKeyCentre(code, x, y)) << code;
        ClickAt(x, y);
    }
    // Through the slot page into the name page, slot `slot` chosen.
    void ToNamePage(int slot)
    {
        Open();
        ClickAt(Cx(), Cy() - 130 + 130 * slot);
        ASSERT_EQ(CHARSEL_SLOT_CONFIRM, g_CharacterSelect.state);
        int x = 0, y = 0;
        SIntRect yes;
        Menu_GetSaveConfirmButton(0, slot, x, y, yes);
        ClickAt(x, y);
        WaitFor(CHARSEL_NAME);
    }
    void ToCharacterPage(int slot)
    {
        ToNamePage(slot);
        ClickAt(Cx() + 280, Cy() + 200); // done
        WaitFor(CHARSEL_CHARACTER);
    }
};

int Code(char c)
{
    return Text_CharToNameCode(c);
}

TEST_F(CharacterSelect, FromASlotThroughTheNameAndACharacterToTheMainMenuWithTheNewSave)
{
    WriteFixtureSave();
    ToNamePage(1);
    EXPECT_EQ(1, g_CharacterSelect.chosenSlot);
    EXPECT_EQ("help 7", g_HelpLine.fullText);
    Key(Code('A'));
    Key(Code('B'));
    EXPECT_EQ(2, g_CharacterSelect.cursor);
    ClickAt(Cx() + 280, Cy() + 200);
    WaitFor(CHARSEL_CHARACTER);
    EXPECT_EQ("help 8", g_HelpLine.fullText);
    // Character 1 at x = cx - 150, where the ranges of 0 and 1 overlap.
    ClickAt(Cx() - 150, Cy());
    ASSERT_EQ(CHARSEL_CHARACTER_CONFIRM, g_CharacterSelect.state);
    EXPECT_EQ(101, g_CharacterSelect.chosenUnit);
    // It turns for 26 frames (0.25 each) up to a whole turn.
    Run({Wait(30)});
    EXPECT_FLOAT_EQ(2.0f * 3.14159265f, g_CharacterSelect.turnAngle[1]);
    EXPECT_EQ(0.0f, g_CharacterSelect.turnAngle[0]);
    const SSceneRun run = Run(Script({Click(Cx() - 120, Cy() + 150, VK_LBUTTON), {Wait(60)}}));
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 20));
    ASSERT_EQ(SCENE_MAIN_MENU, g_Game.sceneId);
    EXPECT_EQ(SCENE_CHARACTER_SELECT, g_Game.previousSceneId);
    // The file holds the new game in slot 1, the other slots as they were.
    SSaveSlotHeader headers[3];
    ASSERT_TRUE(Game_ReadSaveSlotHeaders(headers));
    ASSERT_TRUE(headers[1].Used());
    EXPECT_EQ(101, headers[1].StartingUnit());
    EXPECT_EQ("AB", Text_DecodePlayerName(headers[1].Name()));
    EXPECT_TRUE(headers[0].Used());
    EXPECT_TRUE(headers[2].Used());
    EXPECT_EQ(1, g_SaveData.SlotIndex);
    EXPECT_EQ(101, g_ProfileUnitId);
    ASSERT_FALSE(g_MainMenuCharacter.GetLooks().empty());
    EXPECT_EQ(101, g_MainMenuCharacter.GetLooks()[0].unitId);
}

TEST_F(CharacterSelect, TheNameCursorStaysInItsTenPlaces)
{
    ToNamePage(0);
    const int cx = Cx(), buttons = Cy() + 200;
    const int back = cx - 280, forward = cx - 160, clear = cx - 40;
    ClickAt(back, buttons);
    EXPECT_EQ(0, g_CharacterSelect.cursor);
    for (int i = 0; i < 12; ++i)
        ClickAt(forward, buttons);
    EXPECT_EQ(9, g_CharacterSelect.cursor);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(kCharSelBlank, g_CharacterSelect.name[i]) << "forward moves over the blanks";
    // Typing on the tenth place overwrites it.
    Key(Code('x'));
    Key(Code('y'));
    EXPECT_EQ(9, g_CharacterSelect.cursor);
    EXPECT_EQ(Code('y'), g_CharacterSelect.name[9]);
    ClickAt(back, buttons);
    EXPECT_EQ(8, g_CharacterSelect.cursor);
    ClickAt(clear, buttons);
    EXPECT_EQ(0, g_CharacterSelect.cursor);
    EXPECT_EQ(kCharSelBlank, g_CharacterSelect.name[9]);
    // Keys are hit strictly within 20 px of their centres; the gaps between groups are no key.
    int x = 0, y = 0;
    Menu_GetNameKeyCentre(10, x, y);
    EXPECT_EQ(10, HoverAt(x + 19, y - 19));
    EXPECT_EQ(11, HoverAt(x + 21, y));
    EXPECT_EQ(-1, HoverAt(x - 20, y));
    for (int code : {9, 36, 39, 66, 69, 96})
        EXPECT_FALSE(Menu_IsNameKeyCode(code)) << code;
}

TEST_F(CharacterSelect, BackPathsOfEachPage)
{
    // Page 2 right click: the slot page.
    ToNamePage(2);
    ClickAt(Cx(), Cy(), VK_RBUTTON);
    EXPECT_EQ(CHARSEL_NAME_BACK, g_CharacterSelect.state);
    WaitFor(CHARSEL_SLOT);
    EXPECT_EQ("help 5", g_HelpLine.fullText);
    // Page 1 right click and its back button: the name page.
    for (int key : {VK_RBUTTON, VK_LBUTTON}) {
        ToCharacterPage(0);
        const int x = key == VK_LBUTTON ? g_ResolutionWidth - 12 - 70 : Cx();
        const int y = key == VK_LBUTTON ? g_ResolutionHeight - 12 - 27 : Cy();
        ClickAt(x, y, key);
        EXPECT_EQ(CHARSEL_CHARACTER_BACK, g_CharacterSelect.state) << key;
        WaitFor(CHARSEL_NAME);
    }
    // The confirmations: no and right click go back a step.
    ToCharacterPage(0);
    ClickAt(Cx() + 200, Cy());
    ASSERT_EQ(103, g_CharacterSelect.chosenUnit);
    ClickAt(Cx() + 120, Cy() + 150);
    EXPECT_EQ(CHARSEL_CHARACTER, g_CharacterSelect.state);
    EXPECT_EQ(0, g_CharacterSelect.chosenUnit);
    // Page 3 right click: the title.
    g_ScreenFade = SFadeLayer();
    Open();
    ClickAt(Cx(), Cy(), VK_LBUTTON);
    ClickAt(Cx(), Cy(), VK_RBUTTON);
    EXPECT_EQ(CHARSEL_SLOT, g_CharacterSelect.state);
    EXPECT_EQ(-1, g_CharacterSelect.chosenSlot);
    const SSceneRun run = Run(Script({Click(Cx(), Cy(), VK_RBUTTON), {Wait(60)}}));
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
    EXPECT_EQ(SCENE_TITLE, g_Game.sceneId);
}

TEST_F(CharacterSelect, ASaveThatCannotBeWrittenKeepsThePlayerOnTheConfirmation)
{
    // A folder where the file should be: nothing can be read or written there.
    std::filesystem::create_directory("user.dat");
    ToCharacterPage(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(g_CharacterSelect.headers[i].Used());
    ClickAt(Cx() - 240, Cy());
    const SSceneRun run = Run(Script({Click(Cx() - 120, Cy() + 150, VK_LBUTTON), {Wait(60)}}));
    EXPECT_EQ(SCENE_CHARACTER_SELECT, g_Game.sceneId);
    EXPECT_EQ(CHARSEL_CHARACTER_CONFIRM, g_CharacterSelect.state);
    EXPECT_EQ("help 80", g_HelpLine.fullText);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
    // Once the file can be written the same confirmation goes on.
    std::filesystem::remove("user.dat");
    Run(Script({Click(Cx() - 120, Cy() + 150, VK_LBUTTON), {Wait(60)}}));
    EXPECT_EQ(SCENE_MAIN_MENU, g_Game.sceneId);
}

} // namespace
