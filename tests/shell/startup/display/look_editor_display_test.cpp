// The look editor in the room's mode on the OpenGL device with the kit's pictures, at 1280 x 720
// and 800 x 600: the editor over the room with its colour list open upward and a hovered colour
// shown on the figure, and a hovered hair colour and hat previewed on the figure. Frames under
// build/frames/, checked at points inside and outside what was drawn.
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "profile/profile_texts.h"
#include "shell/board_piece_textures.h"
#include "match/state/player_records.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"
#include "match/state/match_globals.h"
#include "shell/base/save_keys.h"
#include "frontend/screen_records.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/matchview/kit_cards.h"
#include "database/roster.h"
#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace {

class LookEditorDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x5A8CC0;
    void Clear() { BeginClearFrame(kBackground); }
    // The deck page's entry of the unit, which the look editor edits; the sheets the editor
    // draws.
    void SetUpRoom(int32_t unit)
    {
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        Profile_LoadTexts();
        g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
        g_PrepareSheets[6] = Game_LoadRegistryTexture("system/prepar_sys");
        g_PrepareSheets[7] = Game_LoadRegistryTexture("qzaadd/prepar_pic6");
        g_UnitDetailPictures.customization = Game_LoadRegistryTexture("qzaadd/CCustomization");
        g_UnitDetailPictures.homeMarkIcons = Game_LoadRegistryTexture("field/homemark_icons");
        g_DiceTextures[0] = Game_LoadRegistryTexture(Game_GetDiceSkinPath(0));
        g_LetterTexture = Game_LoadRegistryTexture("system/letter");
        g_SmallLetterTexture = Game_LoadRegistryTexture("system/letterS");
        ASSERT_NE(nullptr, g_SmallLetterTexture);
        ASSERT_NE(nullptr, g_UnitDetailPictures.customization);
        g_SaveData = SSaveData();
        Game_ResetSharedSaveData();
        g_SaveData.UnitLookSets = Game_MakeDefaultLookSets();
        g_Room.units.assign(1, SRoomUnitEntry());
        g_Room.units[0].unitId = unit;
        g_Room.unitIndex = 0;
        g_Room.looks[0] = g_Room.looks[1] = SUnitLook();
        g_SharedCharacterFigures[1].SetLooks(Match_MakeUnitLookList(unit, g_Room.looks[0], g_Room.looks[1]), 0);
    }
    void TearDownRoom()
    {
        g_SharedCharacterFigures[0].Clear();
        g_SharedCharacterFigures[1].Clear();
        g_LookEditor = SLookEditor();
        g_Room.units.clear();
        for (CTexture** t : {&g_PrepareSheets[5], &g_PrepareSheets[6], &g_PrepareSheets[7],
                             &g_UnitDetailPictures.customization, &g_UnitDetailPictures.homeMarkIcons,
                             &g_DiceTextures[0], &g_LetterTexture, &g_SmallLetterTexture})
            *t = nullptr;
        kitcards::ReleaseCardWorld();
        Close();
    }
    QZAFileOp files;
};

TEST_F(LookEditorDisplay, LookEditor)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(W, H);
        SetUpRoom(20007);
        for (int v = 1; v <= 8; ++v)
            g_SaveData.ColourUnlocks[7][v] = savemark::kColour;
        g_Room.lookPair = 0;
        Menu_OpenLookEditor(LOOK_EDITOR_ROOM);
        Menu_SetLookEditorUnit(20007, true);
        g_LookEditor.open = 1;
        CLookOptionList& colours = g_LookEditor.lists[Menu_GetLookEditorListIndex(LOOK_OPTION_COLOUR)];
        SInputState in;
        in.pointerX = colours.headerX + 80;
        in.pointerY = colours.headerY + 20;
        in.leftButton = INPUT_PRESSED;
        Menu_UpdateLookEditor(20007, in);
        ASSERT_TRUE(colours.m_Open);
        int ix = 0, iy = 0;
        colours.GetIconPosition(5, ix, iy);
        in = SInputState();
        in.pointerX = ix + 18;
        in.pointerY = iy + 18;
        Menu_UpdateLookEditor(20007, in);
        ASSERT_EQ(5, g_LookEditor.previewLooks[0].colourVariant);
        Clear();
        Menu_DrawLookEditor(20007, 0);
        Capture(std::to_string(W));
        Eng_EndScene();
        // The popup opens above its header, inside the screen.
        EXPECT_LT(colours.popupY + colours.popupHeight, colours.headerY);
        EXPECT_LE(colours.popupX + colours.popupWidth, W);
        EXPECT_GT(Differing(colours.popupX + 4, colours.popupY + 4, colours.popupX + colours.popupWidth - 4,
                            colours.popupY + colours.popupHeight - 4, 0x000000, 30),
                  colours.popupWidth * colours.popupHeight / 2)
            << W;
        // The hovered icon drawn 2 px higher; the figure in the previewed colour: the preview box
        // holds the colour of variant 5 somewhere on the body.
        const int px = g_LookEditor.previewX, py = g_LookEditor.previewY;
        EXPECT_GT(Differing(px - 60, py - 100, px + 60, py + 100, Rgb(px - 300, py), 30), 2000) << W;
        // The room behind is darkened (the backdrop's light is 140).
        EXPECT_LT(Light(W - 4, 4), 90) << W;
        TearDownRoom();
    }
}

// Unit 100 in the editor at 1280 x 720: nothing hovered, then hair colour 3 of its hair list
// hovered, then the top hat of its accessory list. The figure wears its own hair first, then the
// hovered colour on that same hair (the face and the body as before), then its own hair again
// under the hat.
TEST_F(LookEditorDisplay, AHoveredHairAndHatArePreviewedOnTheFigure)
{
    const int32_t unit = 100;
    Open(1280, 720);
    SetUpRoom(unit);
    const int r = Text_GetUnitRosterIndex(unit);
    ASSERT_GE(r, 0);
    g_SaveData.HairColourUnlocks[r][3] = savemark::kHair;
    g_SaveData.HatUnlocks[r][0] = savemark::kHat;
    g_Room.lookPair = 0;
    Menu_OpenLookEditor(LOOK_EDITOR_ROOM);
    Menu_SetLookEditorUnit(unit, true);
    g_LookEditor.open = 1;
    const auto update = [&](int x, int y, int left) {
        SInputState in;
        in.pointerX = in.mouseX = x;
        in.pointerY = in.mouseY = y;
        in.leftButton = left;
        Menu_UpdateLookEditor(unit, in);
    };
    const auto hover = [&](int32_t kind, int32_t value) {
        CLookOptionList& list = g_LookEditor.lists[Menu_GetLookEditorListIndex(kind)];
        update(list.headerX + 80, list.headerY + 20, INPUT_PRESSED);
        ASSERT_TRUE(list.m_Open) << kind;
        for (int i = 0; i < int(list.entries.size()); ++i)
            if (list.entries[size_t(i)].value == value) {
                int x = 0, y = 0;
                list.GetIconPosition(i, x, y);
                update(x + 18, y + 18, INPUT_UP);
                return;
            }
        FAIL() << "no entry " << value << " in list " << kind;
    };
    const figureart::SFigureLayout l = figureart::Layout(unit, 0, 0);
    const uint32_t ownHair = figureart::OwnHairColour(figureart::DesignForKey("zib").hairColour) & 0xFFFFFF;
    // The colour nearest to `rgb` among the screen pixels around texel p of the preview figure
    // (drawn 1:1 around the preview point, 2 pixels up at frame 0).
    const auto nearest = [&](figureart::SPoint p, uint32_t rgb) {
        const int x = g_LookEditor.previewX - 128 + p.x, y = g_LookEditor.previewY - 2 - 128 + p.y;
        uint32_t best = Rgb(x, y);
        int bestDistance = 1 << 20;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const uint32_t c = Rgb(x + dx, y + dy);
                int d = 0;
                for (int shift = 0; shift < 24; shift += 8)
                    d = std::max(d, std::abs(int((c >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)));
                if (d < bestDistance)
                    best = c, bestDistance = d;
            }
        return best;
    };
    const figureart::SPoint hairPoint = figureart::HairLeftPoint(l), hatPoint = figureart::HatCrownPoint(l);
    const figureart::SPoint bodyPoint = figureart::BodyPoint(l);
    const uint32_t hatColour = figureart::HatColour(0) & 0xFFFFFF;
    const auto draw = [&](const char* name) {
        Clear();
        Menu_DrawLookEditor(unit, 0);
        Capture(name);
        Eng_EndScene();
    };

    draw("_none");
    const uint32_t hairBefore = nearest(hairPoint, ownHair);
    EXPECT_TRUE(Near(hairBefore, ownHair, 12)) << std::hex << hairBefore << " its own hair";
    EXPECT_FALSE(Near(nearest(hatPoint, hatColour), hatColour, 12)) << "no hat yet";
    const figureart::SPoint b = bodyPoint;
    const uint32_t body = nearest(b, figureart::BodyColour("zib", 0) & 0xFFFFFF);
    EXPECT_TRUE(Near(body, figureart::BodyColour("zib", 0) & 0xFFFFFF, 12)) << std::hex << body;

    hover(LOOK_OPTION_HAIR, 3);
    ASSERT_EQ(3, g_LookEditor.previewLooks[0].hairColour);
    draw("_hair");
    const uint32_t hairHovered = nearest(hairPoint, 0);
    EXPECT_FALSE(Near(hairHovered, ownHair, 30)) << std::hex << hairHovered << " the hovered colour";
    EXPECT_TRUE(Near(nearest(b, body), body, 6)) << "the body stays";
    EXPECT_EQ(-1, g_Room.looks[0].hairColour) << "hovering chooses nothing";

    // The hair list closes (its header again), the accessory list opens with the top hat hovered.
    CLookOptionList& hairs = g_LookEditor.lists[Menu_GetLookEditorListIndex(LOOK_OPTION_HAIR)];
    update(hairs.headerX + 80, hairs.headerY + 20, INPUT_PRESSED);
    ASSERT_FALSE(hairs.m_Open);
    hover(LOOK_OPTION_ACCESSORY, 0);
    ASSERT_EQ(0, g_LookEditor.previewLooks[0].hat);
    draw("_hat");
    EXPECT_TRUE(Near(nearest(hatPoint, hatColour), hatColour, 12)) << std::hex << nearest(hatPoint, hatColour);
    EXPECT_TRUE(Near(nearest(hairPoint, ownHair), ownHair, 12)) << "its own hair under the hat";
    TearDownRoom();
}

} // namespace
