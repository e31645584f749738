// The look editor in room mode over a room of one seat, driven through its input record: a
// hovered option is previewed on the figure and the caller's look comes back when the pointer
// leaves; colours 13 and 15 take the hair and accessories they do not go with; outfit 3 turns
// the colour lists off; presets keep a look with its pet; the paired unit's second figure; a unit
// without a roster place cannot be edited.
#include <filesystem>
#include <fstream>
#include <string>

#include "database/roster.h"
#include "engine/debug_log.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/save_keys.h"
#include "frontend/screen_records.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_select_panel.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_paths.h"

namespace {

class LookEditor : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        Game_ResetSharedSaveData();
        g_SaveData.UnitLookSets = Game_MakeDefaultLookSets();
        g_SaveData.SlotIndex = 0;
        fetest::RecordSoundEffects();
    }
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        g_LookEditor = SLookEditor();
        g_SharedCharacterFigures[0].Clear();
        g_Room.units.clear();
        g_Room.lookPair = 0;
        Shop_GetSteamInventory().loaded = false;
        fetest::SceneTest::TearDown();
    }
    // A deck page of one unit entry with the unit and look, the editor open over it.
    void Open(int32_t unit, SUnitLook look = SUnitLook(), SUnitLook partner = SUnitLook())
    {
        g_Room.units.assign(1, SRoomUnitEntry());
        g_Room.units[0].unitId = unit;
        g_Room.unitIndex = 0;
        g_Room.looks[0] = look;
        g_Room.looks[1] = partner;
        g_Room.lookPair = 0;
        Menu_OpenLookEditor(LOOK_EDITOR_ROOM);
        Menu_SetLookEditorUnit(unit, true);
        g_LookEditor.open = 1;
        s_Sounds.clear();
    }
    static SUnitLook& Caller(int f = 0) { return g_Room.looks[f]; }
    static CLookOptionList& List(int32_t kind) { return g_LookEditor.lists[Menu_GetLookEditorListIndex(kind)]; }
    static void Frame(int x, int y, int left = INPUT_UP, int right = INPUT_UP)
    {
        SInputState in;
        in.pointerX = in.mouseX = x;
        in.pointerY = in.mouseY = y;
        in.leftButton = left;
        in.rightButton = right;
        Menu_UpdateLookEditor(Menu_GetLookEditorUnit(), in);
    }
    static void ClickHeader(int32_t kind)
    {
        const CLookOptionList& l = List(kind);
        Frame(l.headerX + 80, l.headerY + 20, INPUT_PRESSED);
    }
    // The centre of the icon of `value` in the list.
    static bool IconOf(int32_t kind, int32_t value, int& x, int& y)
    {
        const CLookOptionList& l = List(kind);
        for (int i = 0; i < int(l.entries.size()); ++i)
            if (l.entries[size_t(i)].value == value) {
                l.GetIconPosition(i, x, y);
                x += 18;
                y += 18;
                return true;
            }
        return false;
    }
    static void Choose(int32_t kind, int32_t value)
    {
        ClickHeader(kind);
        int x = 0, y = 0;
        ASSERT_TRUE(IconOf(kind, value, x, y)) << kind << " " << value;
        Frame(x, y, INPUT_PRESSED);
    }
    static int32_t FigureColour() { return g_SharedCharacterFigures[0].GetLooks().at(0).look.colourVariant; }
    static const SUnitLook& FigureLook() { return g_SharedCharacterFigures[0].GetLooks().at(0).look; }
    static void PresetBox(int k, int& x, int& y)
    {
        x = g_LookEditor.presetX + 30 * k + 15;
        y = g_LookEditor.presetY + 15;
    }
    static inline std::vector<int>& s_Sounds = fetest::RecordedSoundEffects();
};

TEST_F(LookEditor, AHoveredColourIsPreviewedAndTheCallersLookComesBack)
{
    g_SaveData.ColourUnlocks[7][3] = savemark::kColour;
    Open(20007);
    ClickHeader(LOOK_OPTION_COLOUR);
    EXPECT_EQ(Menu_GetLookEditorListIndex(LOOK_OPTION_COLOUR), g_LookEditor.openList);
    int x = 0, y = 0;
    ASSERT_TRUE(IconOf(LOOK_OPTION_COLOUR, 3, x, y));
    Frame(x, y);
    EXPECT_EQ(3, g_LookEditor.previewLooks[0].colourVariant);
    EXPECT_EQ(3, FigureColour());
    EXPECT_EQ(0, Caller().colourVariant);
    // A locked colour is not previewed; off the icons the caller's colour returns.
    ASSERT_TRUE(IconOf(LOOK_OPTION_COLOUR, 4, x, y));
    Frame(x, y);
    EXPECT_EQ(3, g_LookEditor.previewLooks[0].colourVariant);
    Frame(List(LOOK_OPTION_COLOUR).popupX + 2, List(LOOK_OPTION_COLOUR).popupY + 2);
    EXPECT_EQ(0, g_LookEditor.previewLooks[0].colourVariant);
    EXPECT_EQ(0, FigureColour());
    // Choosing writes it to the caller and closes the list.
    ASSERT_TRUE(IconOf(LOOK_OPTION_COLOUR, 3, x, y));
    Frame(x, y, INPUT_PRESSED);
    EXPECT_EQ(3, Caller().colourVariant);
    EXPECT_FALSE(List(LOOK_OPTION_COLOUR).m_Open);
    EXPECT_EQ(-2, g_LookEditor.openList);
    EXPECT_EQ((std::vector<int>{1, 1}), s_Sounds);
}

// A stored look with values outside their tables (hair 30, hat 44, pose 19): the editor shows and
// keeps the defaults (the figure wears its own hair, no hat), and says so in the log once, not at
// every opening.
TEST_F(LookEditor, ALookOutsideItsTablesWearsTheDefaultAndIsLoggedOnce)
{
    g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/editor.log";
    SUnitLook bad;
    bad.hairColour = 30;
    bad.hat = 44;
    bad.pose = 19;
    for (int opening = 0; opening < 3; ++opening) {
        Open(100, bad);
        EXPECT_EQ(-1, Caller().hairColour);
        EXPECT_EQ(-1, Caller().hat);
        EXPECT_EQ(0, Caller().pose);
        EXPECT_EQ(-1, g_LookEditor.previewLooks[0].hairColour);
        EXPECT_EQ(-1, FigureLook().hat);
    }
    std::ifstream log(g_LogFilePath);
    int lines = 0;
    for (std::string line; std::getline(log, line);)
        lines += line.find("unit 100's look (0, 30, 44, 0, 19)") != std::string::npos;
    EXPECT_EQ(1, lines);
    g_LogFilePath.clear();
}

TEST_F(LookEditor, Colours13And15TakeWhatTheyDoNotGoWith)
{
    const int r = Text_GetUnitRosterIndex(107);
    g_SaveData.UnlockWord2 = savemark::kUnit107;
    g_SaveData.UnitExtraUnlocks[r] = savemark::kExtra;
    struct Case {
        int32_t colour, hair, hat;
        int32_t hairAfter, hatAfter;
    };
    const Case cases[] = {
        {13, 3, 5, -1, -1},
        {13, -1, 18, -1, 18}, // the event accessory stays
        {15, 3, 12, 3, -1},
        {15, 3, 11, 3, 11},
    };
    for (const Case& c : cases) {
        g_SaveData.HairColourUnlocks[r][3] = savemark::kHair;
        g_SaveData.HatUnlocks[r][c.hat < 0 ? 0 : c.hat] = savemark::kHat;
        SUnitLook look;
        look.hairColour = c.hair;
        look.hat = c.hat;
        Open(107, look);
        Choose(LOOK_OPTION_COLOUR, c.colour);
        EXPECT_EQ(c.colour, Caller().colourVariant);
        EXPECT_EQ(c.hairAfter, Caller().hairColour) << c.colour << " " << c.hat;
        EXPECT_EQ(c.hatAfter, Caller().hat) << c.colour << " " << c.hat;
    }
    // With colour 13 a hair colour click changes nothing.
    SUnitLook c13;
    c13.colourVariant = 13;
    Open(107, c13);
    Choose(LOOK_OPTION_HAIR, 3);
    EXPECT_EQ(-1, Caller().hairColour);
}

TEST_F(LookEditor, Outfit3TurnsTheColourListsOffAndClearsBothFigures)
{
    g_SaveData.EventOutfitFlag2 = 1;
    SUnitLook dressed;
    dressed.extraValue = 3;
    dressed.colourVariant = 2;
    dressed.hat = 1;
    Open(102, dressed, dressed);
    EXPECT_FALSE(List(LOOK_OPTION_COLOUR).enabled);
    EXPECT_FALSE(List(LOOK_OPTION_HAIR).enabled);
    EXPECT_FALSE(List(LOOK_OPTION_ACCESSORY).enabled);
    EXPECT_TRUE(List(LOOK_OPTION_POSE).enabled);
    EXPECT_EQ(0, Caller().colourVariant);
    EXPECT_EQ(-1, Caller().hat);
    EXPECT_EQ(3, Caller().extraValue);
    EXPECT_EQ(0, Caller(1).colourVariant);
    EXPECT_EQ(-1, Caller(1).hat);

    // The outfit buttons: the normal outfit turns them on again, outfit 3 off.
    ASSERT_EQ((std::vector<int32_t>{0, 3}), g_LookEditor.outfits);
    int x = 0, y = 0;
    Menu_GetLookEditorOutfitPlace(0, x, y);
    Frame(x + 20, y, INPUT_PRESSED);
    EXPECT_EQ(0, Caller().extraValue);
    EXPECT_TRUE(List(LOOK_OPTION_COLOUR).enabled);
    Menu_GetLookEditorOutfitPlace(1, x, y);
    Frame(x + 20, y, INPUT_PRESSED);
    EXPECT_EQ(3, Caller().extraValue);
    EXPECT_FALSE(List(LOOK_OPTION_ACCESSORY).enabled);
    // A header of a list that is off does not open.
    ClickHeader(LOOK_OPTION_COLOUR);
    EXPECT_FALSE(List(LOOK_OPTION_COLOUR).m_Open);
}

TEST_F(LookEditor, APresetKeepsTheLookAndItsPet)
{
    const int r = Text_GetUnitRosterIndex(101);
    g_SaveData.PoseUnlocks[r][4] = savemark::kPose;
    SUnitLook look;
    look.pose = 4;
    Open(101, look);
    // The pet button ("Pet", skin 23) is always on: the pet panel lists at least the default pet.
    ASSERT_TRUE(g_LookEditor.petButton);
    EXPECT_EQ(23, g_LookEditor.petButton->GetStyle());
    EXPECT_EQ("Pet", g_LookEditor.petButton->GetCaptionString());
    Frame(5, 5);
    EXPECT_TRUE(g_LookEditor.petButton->IsEnabled());
    // The room's pet goes into the preset with the look.
    g_Room.units[0].pet = 7;
    int x = 0, y = 0;
    Frame(g_LookEditor.presetX - 40, g_LookEditor.presetY + 15, INPUT_PRESSED); // save mode on
    EXPECT_TRUE(g_LookEditor.saveMode);
    PresetBox(2, x, y);
    Frame(x, y, INPUT_PRESSED);
    EXPECT_FALSE(g_LookEditor.saveMode);
    EXPECT_EQ(look, g_SaveData.UnitLookSets[size_t(r)].looks[2]);
    EXPECT_EQ(7, g_SaveData.UnitLookSets[size_t(r)].pets[2]);
    EXPECT_TRUE(std::filesystem::exists("user.dat"));
    EXPECT_EQ((std::vector<int>{1, 10}), s_Sounds);

    // Another look and pet, then loading the preset brings both back.
    Caller().pose = 0;
    g_Room.units[0].pet = -1;
    g_LookEditor.petId = -1;
    Frame(x, y, INPUT_PRESSED);
    EXPECT_EQ(4, Caller().pose);
    EXPECT_EQ(7, g_Room.units[0].pet);
    EXPECT_EQ(7, g_LookEditor.petId);
    EXPECT_EQ(4, g_SharedCharacterFigures[0].GetLooks().at(0).look.pose);
}

// The pet button opens the shop's panel over the editor; a pick there is the room unit's pet, and
// while the panel is open the editor's own controls hear nothing.
TEST_F(LookEditor, ThePetButtonOpensThePanelAndItsPickIsTheRoomsPet)
{
    Open(101);
    g_Room.units[0].pet = -1;
    // The buttons test the menus' pointer.
    auto at = [](int x, int y) { g_PointerX = x, g_PointerY = y; };
    at(g_LookEditor.petX, g_LookEditor.petY);
    Frame(g_LookEditor.petX, g_LookEditor.petY, INPUT_PRESSED);
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    ASSERT_TRUE(panel.IsOpen());
    // The button stands near the lower right: the panel's box (615 x 410 from 50 above its place)
    // is moved to stay whole on the screen.
    EXPECT_LE(panel.x + 615, float(g_ResolutionWidth));
    EXPECT_LE(panel.y + 360, float(g_ResolutionHeight));
    EXPECT_GE(panel.y - 50, 0.0f);
    EXPECT_LT(panel.x, float(g_LookEditor.petX));
    float x = 0, y = 0, z = 0;
    panel.entries[1]->button.GetDrawPosition(x, y, z); // the default pet
    at(int(x), int(y));
    Frame(int(x), int(y), INPUT_PRESSED);
    EXPECT_EQ(g_LookEditor.petId, 0);
    EXPECT_EQ(g_Room.units[0].pet, 0);
    EXPECT_TRUE(g_LookEditor.open) << "the click stayed with the panel";
    Frame(5, 5, INPUT_UP, INPUT_PRESSED);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_TRUE(g_LookEditor.open) << "the right click closed only the panel";
}

TEST_F(LookEditor, ThePairsSecondFigureOf20034KeepsOnlyTheHairList)
{
    Open(20034);
    // The switch right of the preview, above the pose list's header.
    const int ex = g_LookEditor.previewX + 100, ey = g_LookEditor.previewY - 30;
    Frame(ex, ey, INPUT_PRESSED);
    EXPECT_EQ(1, g_Room.lookPair);
    EXPECT_TRUE(List(LOOK_OPTION_HAIR).enabled);
    EXPECT_FALSE(List(LOOK_OPTION_POSE).enabled);
    EXPECT_FALSE(List(LOOK_OPTION_COLOUR).enabled);
    EXPECT_FALSE(List(LOOK_OPTION_ACCESSORY).enabled);
    EXPECT_EQ(Text_GetUnitRosterIndex(20035), Menu_GetLookEditorRoster());
    Frame(ex, ey, INPUT_PRESSED);
    EXPECT_EQ(0, g_Room.lookPair);
    EXPECT_TRUE(List(LOOK_OPTION_POSE).enabled);
}

TEST_F(LookEditor, AUnitWithoutARosterPlaceCannotBeEdited)
{
    SUnitLook odd;
    odd.colourVariant = 77; // outside every list: back to the default look
    odd.pose = 40;
    Open(99999, odd);
    EXPECT_EQ(-1, Menu_GetLookEditorRoster());
    EXPECT_EQ(SUnitLook(), Caller());
    Choose(LOOK_OPTION_COLOUR, 0); // the one unlocked value: still refused
    EXPECT_EQ(2, s_Sounds.back());
    const std::vector<SUnitLookSet> before = g_SaveData.UnitLookSets;
    Frame(g_LookEditor.presetX - 40, g_LookEditor.presetY + 15, INPUT_PRESSED);
    int x = 0, y = 0;
    PresetBox(0, x, y);
    Frame(x, y, INPUT_PRESSED);
    EXPECT_EQ(2, s_Sounds.back());
    EXPECT_EQ(before, g_SaveData.UnitLookSets);
    EXPECT_FALSE(std::filesystem::exists("user.dat"));
}

TEST_F(LookEditor, CloseAndTheRightButtonEndTheEditor)
{
    Open(100);
    Frame(g_ResolutionWidth / 2, g_ResolutionHeight / 2 + 226, INPUT_PRESSED);
    EXPECT_FALSE(g_LookEditor.open);
    Open(100);
    ClickHeader(LOOK_OPTION_POSE);
    Frame(10, 10, INPUT_UP, INPUT_PRESSED); // the open list closes first
    EXPECT_TRUE(g_LookEditor.open);
    Frame(10, 10, INPUT_UP, INPUT_PRESSED);
    EXPECT_FALSE(g_LookEditor.open);
}

} // namespace
