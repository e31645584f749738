// Pop-up notices driven through the main menu's update: the close guard of 100 updates, the dice
// toss and where it rests, the field notices' item filter and preview camera, a notice opened over
// an open one, and notices whose parts are out of range (they show what they can and close).
#include "board/field_info.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/unlock_popup.h"
#include "platform/steam/steam_platform.h"
#include "frontend/screen_records.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

using namespace testsupport;

// The fixture enters the main menu once in SetUp, and each later Run continues that same menu, so
// a notice opened in one Run is still open in the next. The notice, its state and the queue are
// globals that TearDown has to empty.
class UnlockPopup : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        // The banner and the mascot's sequence are globals of the same menu, so they are put into
        // a known state before it is entered.
        g_MainMenuBanner.open = false;
        g_MascotSequence = SMascotSequence();
        Steam_SwitchOff(true);
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        g_Game.previousSceneId = SCENE_SAVE_SELECT;
        Run({Wait(40)}, true); // the menu entered, its fade over
        ASSERT_EQ(g_UnlockPopupActive, 0);
    }
    void TearDown() override
    {
        // Closing releases what the notice built, such as its camera and item rows, so it comes
        // before the base class takes the scene's support down.
        Menu_CloseUnlockPopup();
        g_MainMenuPopupQueue.clear();
        Steam_SwitchOff(false);
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        g_FieldList.clear();
        fetest::SceneTest::TearDown();
    }
    // `enter` stays false except in SetUp: entering again would start the menu afresh instead of
    // carrying on with the open notice.
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = false)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.probe = [] { return int(g_UnlockPopupActive); };
        return RunScene(SCENE_MAIN_MENU, script, options);
    }
    // Queues the notice and runs the update that opens it (after the notice's own update).
    void Open(const SUnlockPopup& p)
    {
        g_MainMenuPopupQueue.push_back(p);
        Run({Wait(1)});
        // In this helper a failed ASSERT leaves only Open, and the test body goes on after it.
        ASSERT_EQ(g_UnlockPopupActive, 1);
        // The notice's own update ran before the queue was looked at, so the counter is still 0
        // and the nth update from here brings it to n.
        ASSERT_EQ(g_UnlockPopupState.frameCounter, 0);
    }
    static SUnlockPopup Notice(int kind)
    {
        SUnlockPopup p = Menu_InitUnlockPopup();
        p.kind = kind;
        p.text = "Yours now";
        return p;
    }
};

TEST_F(UnlockPopup, APressClosesItOnlyFromTheHundredAndFirstUpdate)
{
    for (int key : {VK_LBUTTON, VK_RBUTTON, VK_ESCAPE, VK_RETURN}) {
        Open(Notice(UNLOCK_POPUP_PICTURE));
        // Updates 1 to 100 after opening: presses do nothing.
        SSceneRun early = Run(Script({{Wait(98)}, {Press(key), Release(key)}}));
        EXPECT_EQ(g_UnlockPopupActive, 1) << key;
        EXPECT_EQ(g_UnlockPopupState.frameCounter, 100) << key;
        EXPECT_FALSE(early.Asked(SOUND_REQUEST_EFFECT, 1)) << key;
        // Update 101: the first press closes it, with the confirm sound.
        SSceneRun late = Run({Press(key), Release(key)});
        EXPECT_EQ(g_UnlockPopupActive, 0) << key;
        // The sound is asked for on step 0 of this run, the press itself, and not on the release.
        EXPECT_EQ(late.FirstAsked(SOUND_REQUEST_EFFECT, 1), 0) << key;
        // The menu under it saw no press: it is still on its items.
        EXPECT_EQ(g_MainMenu.nextScene, SCENE_MAIN_MENU) << key;
    }
}

TEST_F(UnlockPopup, OpeningPlaysItsSoundAndTheQueueOpensOneAtATime)
{
    // Two notices are queued at once; the second has to stay in the queue until the first is
    // closed.
    g_MainMenuPopupQueue = {Notice(UNLOCK_POPUP_PICTURE), Notice(UNLOCK_POPUP_CARD)};
    SSceneRun run = Run({Wait(1)});
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 18));
    EXPECT_EQ(g_UnlockPopup.kind, UNLOCK_POPUP_PICTURE);
    ASSERT_EQ(g_MainMenuPopupQueue.size(), 1u);
    // The guard runs out during the 100 waits, so the click lands on the first update that may
    // close the notice.
    Run(Script({{Wait(100)}, Click(10, 10, VK_LBUTTON)}));
    Run({Wait(1)});
    EXPECT_EQ(g_UnlockPopupActive, 1);
    EXPECT_EQ(g_UnlockPopup.kind, UNLOCK_POPUP_CARD);
    EXPECT_TRUE(g_MainMenuPopupQueue.empty());
}

TEST_F(UnlockPopup, TheDiceIsTossedAndRestsOnItsFace)
{
    const struct {
        // The resting face follows from the dice id and not from chance, although the toss itself
        // starts with a random face. The pairs such as 21 and 22 or 33 and 34 lie on both sides of
        // a change.
        int diceId, face;
    } cases[] = {{5, 5}, {0, 5}, {3, 0}, {21, 0}, {22, 5}, {24, 0}, {33, 0}, {34, 5}, {48, 5}};
    for (const auto& c : cases) {
        SUnlockPopup p = Notice(UNLOCK_POPUP_DICE);
        p.unitId = 100;
        p.diceId = c.diceId;
        Open(p);
        EXPECT_EQ(g_UnlockPopupState.dice.landed, 0);
        // Update 1 handles frame 0, so the update of frame 50 is the 51st. The toss is heard by
        // then, but the dice is still in the air.
        SSceneRun run = Run({Wait(51)}); // through the update of frame 50
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 16)) << c.diceId;
        EXPECT_EQ(g_UnlockPopupState.dice.landed, 0);
        // 150 more updates leave time for the single bounce and the landing, after which the
        // position must be exactly the origin and the spin 0.
        run = Run({Wait(150)});
        const SUnlockDiceToss& d = g_UnlockPopupState.dice;
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 7)) << c.diceId; // the bounce
        EXPECT_EQ(d.landed, 1);
        EXPECT_EQ(d.bounces, 1) << c.diceId;
        EXPECT_EQ(d.face, c.face) << c.diceId;
        EXPECT_EQ(d.spin, 0);
        EXPECT_EQ(d.x, 0.0f);
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_FALSE(g_UnlockPopupState.figure.GetLooks().empty());
        // A notice left open would keep the next one in the queue, and Open expects its notice to
        // appear at once.
        Menu_CloseUnlockPopup();
    }
}

TEST_F(UnlockPopup, Unit20016TossesItsDiceLowerAndFaster)
{
    const struct {
        int unit;
        float y, vx, vy;
    } cases[] = {{20016, 20.0f, 5.8f, 2.6f}, {100, 60.0f, 2.2f, 7.0f}};
    for (const auto& c : cases) {
        SUnlockPopup p = Notice(UNLOCK_POPUP_DICE);
        p.unitId = c.unit;
        // Opened directly and not through the queue: no update runs, so the start values are read
        // before the toss has moved anything.
        Menu_OpenUnlockPopup(p);
        const SUnlockDiceToss& d = g_UnlockPopupState.dice;
        EXPECT_EQ(d.x, 0.0f) << c.unit;
        // Unit 20016 starts at 20 and not 60, moves faster along x (5.8 against 2.2) and slower
        // along y (2.6 against 7.0).
        EXPECT_EQ(d.y, c.y) << c.unit;
        EXPECT_EQ(d.vx, c.vx) << c.unit;
        EXPECT_EQ(d.vy, c.vy) << c.unit;
        // The first face and the spin differ from toss to toss, so only their ranges are checked.
        EXPECT_GE(d.face, 0);
        EXPECT_LT(d.face, 6);
        EXPECT_LT(d.spin, 10);
        Menu_CloseUnlockPopup();
    }
}

TEST_F(UnlockPopup, FieldNoticesListTheFieldItemsAndPreviewTheFirstField)
{
    // Valid field indices are 0 to 48, which makes 60 and -1 in the first case out of range.
    g_FieldList.resize(49);
    g_FieldList[5].shopItemId = 205;
    g_FieldList[9].shopItemId = 217;
    g_FieldList[7].shopItemId = 199;  // not a field item
    g_FieldList[11].shopItemId = 218; // nor this
    g_FieldList[12].shopItemId = 200;
    // Items 200 to 217 count as field items, both ends included. Of {5, 7, 60, 9, -1, 12}, field 7
    // drops out for its item 199, 60 and -1 for their index, and the rest keep their order: 205,
    // 217, 200. The preview is the first field even when its item is dropped, as {7, 11} shows,
    // and -1 for an empty list.
    const struct {
        std::vector<int32_t> fields;
        std::vector<int32_t> items;
        int preview;
    } cases[] = {
        {{5, 7, 60, 9, -1, 12}, {205, 217, 200}, 5},
        {{7, 11}, {}, 7},
        {{}, {}, -1},
    };
    for (const auto& c : cases) {
        const SUnlockPopup p = Menu_MakeFieldPopup(c.fields, nullptr);
        EXPECT_EQ(p.kind, UNLOCK_POPUP_ITEMS);
        EXPECT_EQ(p.variant, -1);
        EXPECT_EQ(p.unitId, 0);
        EXPECT_EQ(p.itemIds, c.items);
        EXPECT_EQ(p.fieldIndex, c.preview);
    }
    const SUnlockPopup items = Menu_MakeItemPopup({3, 4}, true, nullptr);
    EXPECT_EQ(items.variant, 3);
    EXPECT_EQ(items.alternateStrip, 1);
    EXPECT_EQ(items.fieldIndex, -1);

    // Opening builds a row per item and the preview's camera; closing releases both.
    Open(Menu_MakeFieldPopup({5, 9}, nullptr));
    EXPECT_EQ(g_UnlockPopupState.itemRows.size(), 2u);
    EXPECT_NE(g_UnlockPopupState.camera, nullptr);
    Run(Script({{Wait(100)}, Click(10, 10, VK_RETURN)}));
    EXPECT_EQ(g_UnlockPopupActive, 0);
    EXPECT_EQ(g_UnlockPopupState.camera, nullptr);
    // The rows must not be left pointing at released items; the loop accepts a list of nulls as
    // well as an empty one.
    for (CShopItemWindowItem* row : g_UnlockPopupState.itemRows)
        EXPECT_EQ(row, nullptr);
}

TEST_F(UnlockPopup, TheFieldPreviewTakesTheBandsPlace)
{
    g_FieldList.resize(49);
    const uint32_t band = 0xFFFFCF8Au;
    // Opens the notice, draws one update and looks for the band: a quad of its colour across the
    // whole width with its top 120 px above the centre. The notice is closed before the search, so
    // every way out leaves none open.
    auto drawsBand = [&](const SUnlockPopup& p) {
        Menu_OpenUnlockPopup(p);
        SSceneRunOptions options;
        options.enter = false;
        options.drawLog = true;
        const SSceneRun run = RunScene(SCENE_MAIN_MENU, {Wait(1)}, options);
        Menu_CloseUnlockPopup();
        for (const fetest::SQuad& q : fetest::Quads(run.draws))
            if (q.colour == band && q.Left() <= 0.0f && q.Right() >= float(g_ResolutionWidth) &&
                q.Top() == float(Cy() - 120))
                return true;
        return false;
    };
    // An item notice has no field to preview and so draws the band; the field notice shows its
    // preview there instead.
    EXPECT_TRUE(drawsBand(Menu_MakeItemPopup({3}, false, nullptr)));
    EXPECT_FALSE(drawsBand(Menu_MakeFieldPopup({4}, nullptr)));
}

TEST_F(UnlockPopup, ANoticeOpenedOverAnotherClosesTheFirst)
{
    SUnlockPopup looks = Notice(UNLOCK_POPUP_LOOKS);
    looks.lookEntries = {{100, SUnitLook()}, {101, SUnitLook()}, {102, SUnitLook()}};
    Menu_OpenUnlockPopup(looks);
    ASSERT_EQ(g_UnlockPopupState.figureUnits.size(), 3u);
    EXPECT_FALSE(g_UnlockPopupState.lookFigures[2].GetLooks().empty());
    g_FieldList.resize(49);
    Menu_OpenUnlockPopup(Menu_MakeFieldPopup({3}, nullptr));
    // Opening the second notice must drop the first one's units and figures, or they would remain
    // in the shared state under a notice of another kind.
    EXPECT_TRUE(g_UnlockPopupState.figureUnits.empty());
    for (const CMenuCharacter& f : g_UnlockPopupState.lookFigures)
        EXPECT_TRUE(f.GetLooks().empty());
    EXPECT_NE(g_UnlockPopupState.camera, nullptr);
    // And a look notice over the field notice releases its camera.
    Menu_OpenUnlockPopup(Notice(UNLOCK_POPUP_LOOKS));
    EXPECT_EQ(g_UnlockPopupState.camera, nullptr);
    // Without entries the four default units wear the notice's looks.
    ASSERT_EQ(g_UnlockPopupState.figureUnits, (std::vector<int32_t>{100, 101, 102, 103}));
    EXPECT_EQ(g_UnlockPopupState.lookFigures[3].GetLooks().front().unitId, 103);
}

TEST_F(UnlockPopup, LookNoticesShowAtMostEightFigures)
{
    SUnlockPopup p = Notice(UNLOCK_POPUP_LOOKS);
    // Ten entries cycling through units 100 to 103, two more than the notice has places for.
    for (int i = 0; i < 10; ++i)
        p.lookEntries.push_back({100 + i % 4, SUnitLook()});
    Open(p);
    EXPECT_EQ(g_UnlockPopupState.figureUnits.size(), 8u);
    SSceneRunOptions options;
    options.enter = false;
    options.drawLog = true;
    RunScene(SCENE_MAIN_MENU, {Wait(1)}, options); // draws without reading past the eight
}

TEST_F(UnlockPopup, BadPartsShowNothingAndTheNoticeStillCloses)
{
    // Each notice has one part missing or out of range, such as dice 60, picture 99, field 70 or
    // unit 99999. Opening and drawing must pass over that part, since a notice that could not be
    // closed would block the menu.
    SUnlockPopup noCard = Notice(UNLOCK_POPUP_CARD);
    SUnlockPopup badDice = Notice(UNLOCK_POPUP_DICE);
    badDice.unitId = 100;
    badDice.diceId = 60;
    SUnlockPopup badPicture = Notice(UNLOCK_POPUP_PICTURE);
    badPicture.pictureIndex = 99;
    SUnlockPopup badField = Notice(UNLOCK_POPUP_ITEMS);
    badField.fieldIndex = 70;
    SUnlockPopup badKind = Notice(6);
    badKind.fieldIndex = 3;
    SUnlockPopup noPets = Notice(UNLOCK_POPUP_PETS);
    SUnlockPopup badUnit = Notice(UNLOCK_POPUP_LOOKS);
    badUnit.lookEntries = {{99999, SUnitLook()}};
    for (const SUnlockPopup& p : {noCard, badDice, badPicture, badField, badKind, noPets, badUnit}) {
        Open(p);
        if (p.kind == UNLOCK_POPUP_ITEMS) {
            // The index is replaced on opening, so later drawing has only -1 to test for.
            EXPECT_EQ(g_UnlockPopup.fieldIndex, -1); // the preview is dropped, not drawn
        }
        SSceneRunOptions options;
        options.enter = false;
        options.drawLog = true;
        // The draw log is on for the whole script, so the incomplete notice is drawn on every
        // update of the guard and not just once.
        RunScene(SCENE_MAIN_MENU, Script({{Wait(100)}, Click(10, 10, VK_LBUTTON)}), options);
        EXPECT_EQ(g_UnlockPopupActive, 0) << p.kind;
    }
}

TEST_F(UnlockPopup, PetNoticesDrawEachPetWithTheNoticesVariant)
{
    SUnlockPopup p = Notice(UNLOCK_POPUP_PETS);
    p.petIds = {4, 9};
    p.variant = 2;
    Open(p);
    // The counter is reset after Open, so only the draws of the next single update are counted:
    // one for each pet.
    g_PetDrawCount = 0;
    Run({Wait(1)});
    EXPECT_EQ(g_PetDrawCount, 2);
    // Both pets are drawn through the same scratch slot, so it ends up holding the last one, 9.
    EXPECT_EQ(Shop_GetPetInSlot(kPetSlotScratch), 9);
    EXPECT_EQ(g_LastPetDraw.pose, 2);
    // The second pet stands at cx + 76.8; its 256-px picture, scaled 1.2, hangs from the pivot
    // (179.2, 256), so the rectangle's middle is 61.44 px left of that.
    const SFigureRect& r = g_LastPetDraw.destination;
    // The picture's middle is at 128 and the pivot at 179.2, so the offset is (179.2 - 128) * 1.2
    // = 61.44 and the middle lies 15.36 px right of the centre. The width is 307.2 px; the
    // tolerances leave room for rounding to whole pixels.
    EXPECT_NEAR((r.x0 + r.x1) / 2.0, Cx() + 76.8 - 61.44, 2.0);
    EXPECT_NEAR(r.x1 - r.x0, 256 * 1.2, 1.0);
}

} // namespace
