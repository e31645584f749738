// The deck page on the OpenGL device with the kit's pictures, at 1280 x 720 and 800 x 600: the
// deck row with its saved-deck buttons, the collection page fitted to the screen, the unit column,
// OK and back where their hit areas are, and the hovered card's large preview beside it. Frames
// under build/frames/, checked at points inside and outside what was drawn.
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/in_game_player.h"
#include "profile/profile_texts.h"
#include "room/room_deck_page.h"
#include "room/room_deck_page_draw.h"
#include "room/room_deck_page_prep.h"
#include "rules/starting_decks.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/matchview/kit_cards.h"

namespace {

class RoomDeckPageDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x5A8CC0;
    // A local free battle's deck page for unit 101: five cards of its starting deck in slots
    // 0..4, a collection of every card its deck draws from, saved decks 1 and 3 holding cards.
    void SetUpPage(int32_t unit)
    {
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        Profile_LoadTexts();
        g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
        g_PrepareSheets[6] = Game_LoadRegistryTexture("system/prepar_sys");
        g_UnitDetailPictures.customization = Game_LoadRegistryTexture("qzaadd/CCustomization");
        g_LetterTexture = Game_LoadRegistryTexture("system/letter");
        g_SmallLetterTexture = Game_LoadRegistryTexture("system/letterS");
        ASSERT_NE(nullptr, g_PrepareSheets[5]);
        g_SaveData = SSaveData();
        Game_ResetSharedSaveData();
        g_SaveData.UnitLookSets = Game_MakeDefaultLookSets();
        g_LocalRoomFlag = 1;
        g_OnlineSession = false;
        g_GameMode = GameModeStandard;
        g_Players.clear();
        g_Players.resize(4);
        g_LocalPlayer = 0;
        int32_t deck[10] = {};
        Rule_BuildStartingDeck(unit, deck, 10, -1);
        for (int k = 0; k < 5; ++k)
            g_Players[0].deck[k] = deck[k];
        g_Room.state = ROOM_DECK;
        g_Room.units.assign(1, SRoomUnitEntry{unit});
        g_Room.unitIndex = 0;
        g_Room.deckSlot = 5;
        g_Room.collection.clear();
        for (int32_t id : Rule_GetDeckPool(unit))
            g_Room.collection.push_back({id, 2});
        g_Room.collectionPage = 0;
        g_Room.savedDeckPresent[0] = g_Room.savedDeckPresent[2] = 1;
        g_SharedCharacterFigures[1].SetLooks(Match_MakeUnitLookList(unit, SUnitLook(), SUnitLook()), 0);
    }
    void TearDownPage()
    {
        g_SharedCharacterFigures[1].Clear();
        g_Room.units.clear();
        g_Room.collection.clear();
        g_Room.hoverId = -1;
        g_Room.state = 0;
        for (uint8_t& b : g_Room.savedDeckPresent)
            b = 0;
        g_CardPreview = SCardPreview();
        g_Players.clear();
        g_LocalRoomFlag = 0;
        for (CTexture** t : {&g_PrepareSheets[5], &g_PrepareSheets[6], &g_UnitDetailPictures.customization,
                             &g_LetterTexture, &g_SmallLetterTexture})
            *t = nullptr;
        kitcards::ReleaseCardWorld();
        Close();
    }
    QZAFileOp files;
};

TEST_F(RoomDeckPageDisplay, RoomDeckPage)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(W, H);
        SetUpPage(101);
        const SCollectionGrid grid = Room_GetCollectionGrid(W, H);
        ASSERT_GT(int(g_Room.collection.size()), 2);
        if (H == 600) {
            EXPECT_EQ(2, grid.rows);
            EXPECT_LT(grid.scale, 0.75f);
        }
        // The second card of the collection hovered, its preview shown.
        int cx = 0, cy = 0;
        Room_GetCollectionCardCentre(grid, 1, cx, cy);
        g_Room.hoverId = Room_FindDeckPageElement(cx, cy);
        ASSERT_EQ(DECK_COLLECTION + 1, g_Room.hoverId);
        g_CardPreview.shown = 1;
        g_CardPreview.x = cx;
        g_CardPreview.y = cy;
        g_CardPreview.collectionScale = grid.scale;
        BeginClearFrame(kBackground);
        Room_DrawDeckPage();
        Room_DrawDeckCardPreview();
        Capture(std::to_string(W));
        Eng_EndScene();
        const SDeckPageLayout l = Room_GetDeckPageLayout(W, H);
        // The saved-deck buttons: those holding cards bright, the others dim, each at its hit area.
        for (int n = 0; n < 5; ++n) {
            int x = 0, y = 0;
            Room_GetSavedDeckButtonCentre(n, x, y);
            EXPECT_EQ(DECK_SAVED + n, Room_FindDeckPageElement(x - 10, y + 12)) << n;
            const int light = Light(x - 10, y + 12);
            if (n == 0 || n == 2)
                EXPECT_GT(light, 190) << W << " saved deck " << n;
            else
                EXPECT_LT(light, 160) << W << " saved deck " << n;
        }
        // A filled slot shows its card; the empty slot 7 shows through to the backing, darkened.
        EXPECT_GT(Differing(101 - 25, l.top + 139 - 30, 101 + 25, l.top + 139 + 30, Rgb(101 + 70 * 7, l.top + 139), 30),
                  500)
            << W;
        // The hovered card's preview: large, beside the card, in the screen.
        int px = 0, py = 0;
        Room_GetCardPreviewPosition(cx, cy, true, grid.scale, px, py);
        EXPECT_GE(px - 180, 0);
        EXPECT_LE(px + 180, W);
        EXPECT_GT(Differing(px - 150, py - 200, px + 150, py + 200, kBackground, 30), 300 * 400 * 3 / 4) << W;
        // The sort and page buttons at their hit areas.
        EXPECT_EQ(DECK_SORT, Room_FindDeckPageElement(37, l.sortTop + 40));
        EXPECT_FALSE(Near(Rgb(37, l.sortTop + 40), kBackground, 30)) << W;
        EXPECT_EQ(DECK_PAGE_ON, Room_FindDeckPageElement(l.pageX, l.pageTop + 180 + 60));
        EXPECT_FALSE(Near(Rgb(l.pageX, l.pageTop + 180 + 60), kBackground, 30)) << W;
        // OK and back at their hit areas: at 800 x 600 back stands at x 554..694.
        if (H == 600) {
            EXPECT_EQ(624, l.backX);
            EXPECT_EQ(DECK_BACK, Room_FindDeckPageElement(600, 104));
        }
        EXPECT_GT(Differing(l.okX - 50, l.buttonsY - 15, l.okX + 50, l.buttonsY + 15, Rgb(l.okX, l.buttonsY + 70), 30),
                  500)
            << W;
        // The unit column's figure above the look editor's label.
        EXPECT_GT(Differing(l.unitX - 40, l.unitBase - 160, l.unitX + 40, l.unitBase - 40, kBackground, 30), 2000) << W;
        TearDownPage();
    }
}

// Online there is no back: OK alone at x 554..694 on an 800 x 600 screen.
TEST_F(RoomDeckPageDisplay, OnlineOkAlone)
{
    Open(800, 600);
    SetUpPage(101);
    g_LocalRoomFlag = 0;
    g_OnlineSession = true;
    const SDeckPageLayout l = Room_GetDeckPageLayout(800, 600);
    EXPECT_EQ(624, l.okX);
    EXPECT_EQ(0, l.backX);
    EXPECT_EQ(DECK_OK, Room_FindDeckPageElement(560, 104));
    BeginClearFrame(kBackground);
    Room_DrawDeckPage();
    Capture();
    Eng_EndScene();
    EXPECT_GT(Differing(574, 90, 674, 118, Rgb(470, 80), 30), 500);
    EXPECT_LT(Differing(420, 90, 530, 118, Rgb(470, 80), 30), 200) << "no button where back would stand";
    g_OnlineSession = false;
    TearDownPage();
}

} // namespace
