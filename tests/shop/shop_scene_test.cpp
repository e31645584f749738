// The shop scene's states driven by the pointer and the buttons on a headless window: the back
// button beating an item, the confirmation's strict button edges, a pet already held, the refresh
// on a tick that went back, the retired currencies at the start, the exit held while the arcade
// is busy, and the wait on the inventory that gives up after its time-out yet keeps a late grant.
#include <vector>

#include "engine/app_shell.h"
#include "frontend/ui/mouse_pointer.h"
#include "online/steam/steam_services.h"
#include "platform/steam/service_core.h"
#include "platform/steam/steam_test_hooks.h"
#include "platform/win32/headless.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/key_state.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "shop/arcade_screen.h"
#include "shop/shop_scene.h"
#include "tests/shop/shop_fixture.h"
#include "tests/support/null_graphics.h"

namespace {

using namespace shoptest;

// The screen callbacks installed in SetUp read these three values, so a test decides what the
// scene believes was clicked or hovered without building the item window. A clicked item of 0
// stands for none.
int32_t s_ClickedItem = 0;
bool s_BackHovered = false;
bool s_ErrorOk = false;

// Runs the real scene update on a headless window with null graphics. Input is injected at the
// platform level, the item list is replaced by callbacks, and time stands still unless a test adds
// to g_FrameTickCount itself.
class ShopScene : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        // Headless mode has to be on before the main window is created, and the null graphics
        // start once that window exists.
        Win32_SetHeadless(true);
        Eng_SetClientSize(1280, 720);
        Eng_SetWindowed(1);
        ASSERT_TRUE(Eng_CreateMainWindow());
        ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_WindowActive = 1;
        g_MouseActivated = 0;
        g_FrameTickCount = 100000;
        g_ScreenFade = SFadeLayer();
        g_Game.sceneInit = 0;
        g_Game.sceneId = SCENE_SHOP;
        g_ArcadeMessageBox.shown = false;
        s_ClickedItem = 0;
        s_BackHovered = false;
        s_ErrorOk = false;
        // A fresh set of calls drops hooks that another test may have installed, such as
        // setHelpLine; the three that the scene tests steer are then put in.
        g_ShopScreenCalls = SShopScreenCalls();
        g_ShopScreenCalls.updateItemWindow = [](SInputState&) { return s_ClickedItem; };
        g_ShopScreenCalls.backButtonHovered = [] { return s_BackHovered; };
        g_ShopScreenCalls.errorOkClicked = [](const SInputState&) { return s_ErrorOk; };
        g_ShopInput = SInputState();
        // Set equal to the current tick so that no periodic refresh is due in a test's first
        // updates.
        g_ShopLastRefreshTick = g_FrameTickCount;
        g_ShopPendingIndex = -1;
        g_ShopSteamResult = SShopSteamResult();
        Win32_InjectCursorPos(0, 0);
    }
    void TearDown() override
    {
        g_ShopScreenCalls = SShopScreenCalls();
        g_ArcadeMessageBox.shown = false;
        // Graphics go before the window they were started on, and the base fixture's own clean-up
        // runs last.
        Eng_DestroyGraphics();
        Win32_ReleaseWindows();
        Win32_ResetKeyState();
        g_WindowHandle = nullptr;
        ShopTest::TearDown();
    }
    // A catalogue of the ids, in their order, each buyable with the stars given.
    void Stock(std::initializer_list<int32_t> ids)
    {
        g_ShopItems.clear();
        for (int32_t id : ids) {
            SShopItem item = Make(id);
            // These fields clear the reasons for a refusal before the confirmation: locked, sold
            // out, level needed. Tests for a refusal spoil one of them after calling Stock.
            item.unlocked = true;
            item.stock = 1;
            item.needsLevel = false;
            item.unitId = 0;
            Shop_SetItemPrice(item, 100);
            g_ShopItems.push_back(item);
        }
        g_SaveData.Stars = 99999;
    }
    void Update() { Shop_UpdateScene(); }
    // One update with the left (or right) button going down at the point; the release is read
    // into the scene's input without an update.
    void Click(int x, int y, int key = VK_LBUTTON)
    {
        Win32_InjectCursorPos(x, y);
        Win32_InjectKeyState(key, true);
        Update();
        // Reading the release here lets the next Click count as a new press. Without it the button
        // would look held across two clicks and the second would have no edge.
        Win32_InjectKeyState(key, false);
        Game_ReadMouseState(g_ShopInput);
    }
    // Brings the scene to the confirmation for one item through a real click. The point 5, 5 lies
    // outside both confirmation buttons, so the press cannot also answer the question.
    void Confirm(int32_t id)
    {
        g_ShopState = SHOP_STATE_BROWSING;
        s_ClickedItem = id;
        Click(5, 5);
        // The item is withdrawn before the second update, which runs with the button up and must
        // leave the confirmation open.
        s_ClickedItem = 0;
        Update();
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // that test may merely follow from this one.
        ASSERT_EQ(g_ShopState, SHOP_STATE_CONFIRMING) << id;
    }
};

TEST_F(ShopScene, TheBackButtonBeatsAnItemAndLateIndicesAreIgnored)
{
    Stock({1000});
    // Item and back button report a hit in the same update. The scene must leave, and the selected
    // index must still be -1, so the item was not even selected.
    s_ClickedItem = 1000;
    s_BackHovered = true;
    Click(5, 5);
    EXPECT_EQ(g_ShopState, SHOP_STATE_LEAVING);
    EXPECT_EQ(g_ShopSelectedIndex, -1);

    g_ShopState = SHOP_STATE_BROWSING;
    s_BackHovered = false;
    g_ShopItems.resize(901, g_ShopItems[0]);
    // The copies share id 1000, so the last entry needs an id of its own for the lookup to reach
    // index 900.
    g_ShopItems[900].id = 1001;
    s_ClickedItem = 1001;
    Click(5, 5);
    EXPECT_EQ(g_ShopState, SHOP_STATE_BROWSING) << "index 900 starts no purchase";
    EXPECT_EQ(g_ShopHelpLine, -1);
}

// OK on a die pays, shows the purchase's help line on the screen and enters the die's show; the
// pointer the buttons test follows the mouse.
TEST_F(ShopScene, ADieBoughtShowsItsHelpLineAndThePointerFollows)
{
    // Static so that the lambda can use it without a capture, and cleared because it would
    // otherwise keep its lines when the test is repeated in one process.
    static std::vector<int> shown;
    shown.clear();
    g_ShopScreenCalls.setHelpLine = [](int line) { shown.push_back(line); };
    Stock({1000});
    Confirm(1000);
    const int32_t price = g_ShopItems[0].price;
    // 520, 600 is the middle of the yes button on the dice row: x runs from 420 to 620, and the
    // row is at 600 instead of the cards' 540.
    Click(640 - 120, 360 + 240);
    EXPECT_EQ(g_ShopState, SHOP_STATE_DICE_SHOWN);
    EXPECT_EQ(g_SaveData.Stars, 99999 - price);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 31);
    EXPECT_EQ(g_PointerX, 640 - 120);
    EXPECT_EQ(g_PointerY, 360 + 240);
}

// Spoils one condition per item and expects the matching help line: 15 for locked, 14 for no
// stock, 16 for too few stars. In each case the scene stays in browsing, so no confirmation opens.
TEST_F(ShopScene, RefusalsNameTheirReason)
{
    Stock({1000, 1001, 1002});
    g_ShopItems[0].unlocked = false;
    g_ShopItems[1].stock = 0;
    // One more than the 99999 stars that Stock hands out.
    g_ShopItems[2].price = 100000;
    const std::pair<int32_t, int32_t> rows[] = {{1000, 15}, {1001, 14}, {1002, 16}};
    for (const auto& [id, line] : rows) {
        s_ClickedItem = id;
        Click(5, 5);
        EXPECT_EQ(g_ShopHelpLine, line) << id;
        EXPECT_EQ(g_ShopState, SHOP_STATE_BROWSING);
        Update();
    }
    Stock({100});
    g_ShopItems[0].needsLevel = true;
    s_ClickedItem = 100;
    Click(5, 5);
    EXPECT_EQ(g_ShopHelpLine, 17) << "a level item without the platform";
}

TEST_F(ShopScene, ConfirmationButtonEdgesAreStrictAndTheDiceRowIsLower)
{
    // The expected hover is 0 for yes, 1 for no and -1 for neither.
    struct Row {
        int32_t id;
        int x, y;
        int32_t hover;
    };
    // 1280 x 720: yes spans 420 < x < 620, no 660 < x < 860; rows at 540 (dice 600), -50 / +56.
    const Row rows[] = {{200, 421, 491, 0},  {200, 420, 540, -1}, {200, 620, 540, -1}, {200, 619, 595, 0},
                        {200, 619, 596, -1}, {200, 661, 540, 1},  {200, 860, 540, -1}, {1000, 500, 545, -1},
                        {1000, 500, 551, 0}, {1000, 700, 655, 1}, {1000, 700, 656, -1}};
    for (const Row& r : rows) {
        Stock({r.id});
        Confirm(r.id);
        // The pointer moves without a press, so the row measures the hover alone and buys nothing.
        Win32_InjectCursorPos(r.x, r.y);
        Update();
        EXPECT_EQ(g_ShopHoverIndex, r.hover) << r.id << " at " << r.x << ", " << r.y;
    }
    // Yes on the dice: paid, owned, and the dice shown.
    Stock({1000});
    Confirm(1000);
    Click(500, 600);
    EXPECT_EQ(g_ShopState, SHOP_STATE_DICE_SHOWN);
    EXPECT_TRUE(Shop_IsDiceOwned(4));
    EXPECT_EQ(g_SaveData.Stars, 99999 - 2000);
}

TEST_F(ShopScene, APetAlreadyHeldSendsNothing)
{
    testsupport::StartTestSteam();
    const SteamId player = Steam_MakeUserId(SSteamTestSetup().playerAccount);
    // The player holds both pets before the inventory is refreshed, and running the callbacks
    // delivers that answer before the first confirmation. In the other order the scene would not
    // yet know of them.
    ASSERT_TRUE(SteamTest_Core()->Grant(player, 8001, 1));
    ASSERT_TRUE(SteamTest_Core()->Grant(player, 8007, 1));
    Shop_GetSteamInventory().UpdateAvailability();
    Shop_GetSteamInventory().RefreshItems();
    Net_RunSteamCallbacks();
    for (int32_t id : {5301, 5306}) {
        Stock({id});
        g_ShopItems[0].currency = 0;
        Confirm(id);
        g_ShopHelpLine = -1;
        Click(500, 540);
        EXPECT_EQ(g_ShopState, SHOP_STATE_CONFIRMING) << id;
        EXPECT_EQ(g_ShopHelpLine, 14) << id;
        // The refusal is local: the confirmation stays open and no request is queued.
        EXPECT_TRUE(Shop_GetSteamInventory().requests.empty());
        Update();
    }
}

TEST_F(ShopScene, ATickThatWentBackRefreshesAtOnce)
{
    Stock({1000});
    // The level serves as a probe. A refresh without the platform overwrites it with -1, while a
    // surviving 5 shows that no refresh ran.
    g_ShopPlayerLevel = 5;
    // The last refresh lies 1000 ms in the future, as after a clock that went back. The scene must
    // refresh at once and take over the current tick instead of waiting for the clock to catch up.
    g_ShopLastRefreshTick = g_FrameTickCount + 1000;
    Update();
    EXPECT_EQ(g_ShopLastRefreshTick, g_FrameTickCount);
    EXPECT_EQ(g_ShopPlayerLevel, -1) << "no platform: no level";
    // Exactly the interval is not enough; a refresh is due only once more than kShopRefreshMs has
    // passed.
    g_FrameTickCount += kShopRefreshMs;
    g_ShopPlayerLevel = 5;
    Update();
    EXPECT_EQ(g_ShopPlayerLevel, 5) << "not due yet";
}

TEST_F(ShopScene, RetiredCurrenciesTurnIntoVornsAtTheStart)
{
    struct Row {
        int32_t candies, vornsBefore, vornsAfter;
    };
    // 24 candies are too few for one vorn, 50 make two, and 2000 on top of 990 vorns stop at the
    // limit of 999. The candies end at 0 in all three cases, so a remainder or an excess is not
    // kept.
    for (const Row& r : {Row{24, 0, 0}, Row{50, 0, 2}, Row{2000, 990, 999}}) {
        ResetShop();
        g_SaveData.ShopCurrency3 = r.candies;
        g_SaveData.Vorns = r.vornsBefore;
        Shop_InitScene();
        EXPECT_EQ(g_SaveData.Vorns, r.vornsAfter) << r.candies;
        EXPECT_EQ(g_SaveData.ShopCurrency3, 0);
    }
}

TEST_F(ShopScene, EventCurrencyIsExchangedInWholeVornsOutsideItsEvent)
{
    struct Row {
        int stacks;
        int32_t vorns, currentEvent, consumed;
    };
    // One stack of 45 yields two vorns at 20 each, so 40 are consumed and 5 stay. With 998 vorns
    // there is room for one, so 20 go; with 999 there is none. Two stacks, or event 6 being the
    // current one, consume nothing.
    const Row rows[] = {{2, 0, 0, 0}, {1, 0, 0, 40}, {1, 998, 0, 20}, {1, 999, 0, 0}, {1, 0, 6, 0}};
    for (const Row& r : rows) {
        CScriptedServices services;
        // The arcade's opening queues the currencies' merges: each row starts without them.
        Shop_GetSteamInventory().Reset();
        std::vector<SSteamItem> stacks;
        for (int s = 0; s < r.stacks; ++s)
            stacks.push_back({uint64_t(70 + s), kShopEventCurrencyItem, uint16_t(45 / r.stacks)});
        ListStacks(services, stacks);
        g_SaveData.Vorns = r.vorns;
        Season_SetStubCurrentEventId(r.currentEvent);
        // The arcade's refresh at the opening comes first.
        services.script.push_back({1, stacks});
        services.script.push_back({1, {{70, kShopEventCurrencyItem, uint16_t(45 - r.consumed)}}});
        Shop_InitScene();
        if (r.consumed == 0) {
            EXPECT_EQ(services.CountCalls("consume"), 0) << r.stacks << " " << r.vorns << " " << r.currentEvent;
            // The services object lives for one pass of the loop, so the inventory has to let go
            // of it before the pass ends, on this path as well as on the paying one.
            Shop_GetSteamInventory().UseServices(nullptr);
            continue;
        }
        ASSERT_EQ(services.CountCalls("consume"), 1);
        ASSERT_EQ(services.calls.back().what, std::string("consume"));
        EXPECT_EQ(services.calls.back().quantities, std::vector<uint32_t>{uint32_t(r.consumed)});
        EXPECT_EQ(g_SaveData.Vorns, r.vorns) << "paid when the services answer";
        // The vorns are added when the answer is delivered, not when the request is sent: 40
        // consumed give 2, and 20 give 1.
        services.RunCallbacks();
        EXPECT_EQ(g_SaveData.Vorns, r.vorns + r.consumed / 20);
        Shop_GetSteamInventory().UseServices(nullptr);
    }
    // The event id is global and would otherwise carry over into later tests.
    Season_SetStubCurrentEventId(0);
}

TEST_F(ShopScene, NoExitWhileTheArcadeIsBusy)
{
    Stock({1000});
    g_ArcadeMessageBox.shown = true;
    // The right button leaves the shop, but not while the arcade's message box is shown. The same
    // press after the box is gone has to work.
    Click(5, 5, VK_RBUTTON);
    EXPECT_EQ(g_ShopState, SHOP_STATE_BROWSING);
    Update();
    g_ArcadeMessageBox.shown = false;
    Click(5, 5, VK_RBUTTON);
    EXPECT_EQ(g_ShopState, SHOP_STATE_LEAVING);
    // Leaving waits for the fade, so the scene id changes some updates later; the limit of 600
    // keeps a fade that does not end from hanging the test.
    for (int i = 0; i < 600 && g_Game.sceneId == SCENE_SHOP; ++i)
        Update();
    EXPECT_EQ(g_Game.sceneId, SCENE_MAIN_MENU) << "left once the fade-out ended";
}

TEST_F(ShopScene, AnUnansweredRequestEndsInTheErrorBoxAndALateGrantStillCounts)
{
    CScriptedServices services;
    ListStacks(services, {});
    Stock({5301});
    g_SaveData.Stars = 25000;
    Confirm(5301);
    services.script.push_back({1, {}, true, false}); // no answer
    Click(500, 540);
    ASSERT_EQ(g_ShopState, SHOP_STATE_WAITING);
    ASSERT_EQ(services.CountCalls("promo"), 1);
    // Exactly the time-out still counts as waiting. The request is given up one millisecond later,
    // with a result that has arrived but not succeeded.
    g_FrameTickCount += kShopRequestTimeoutMs;
    Update();
    EXPECT_FALSE(g_ShopSteamResult.arrived) << "15 000 ms is not past the time-out yet";
    g_FrameTickCount += 1;
    // Marks the refresh as just done, so that the time-out is the one timed step due in this
    // update.
    g_ShopLastRefreshTick = g_FrameTickCount;
    Update();
    EXPECT_TRUE(g_ShopSteamResult.arrived);
    EXPECT_FALSE(g_ShopSteamResult.succeeded);
    // OK on the error box, for one update, leads back to browsing. No stars have been taken so
    // far.
    s_ErrorOk = true;
    Update();
    s_ErrorOk = false;
    ASSERT_EQ(g_ShopState, SHOP_STATE_BROWSING);
    EXPECT_EQ(g_SaveData.Stars, 25000);

    // The answer to the request already given up now brings the pet. The callback delivers it and
    // the following update settles it: 25000 stars paid, stock at 0 and the grant's help line
    // shown.
    services.AnswerLate(services.LastHandle(), {1, {{501, 8001, 1}}});
    services.RunCallbacks();
    Update();
    EXPECT_EQ(g_SaveData.Stars, 0) << "the grant arrived: the pet is paid and the player's";
    EXPECT_EQ(g_ShopItems[0].stock, 0);
    EXPECT_EQ(g_ShopHelpLine, 35);
    Shop_GetSteamInventory().UseServices(nullptr);
}

TEST_F(ShopScene, OnlyAResultOfOneWithAGrantedItemSucceeds)
{
    struct Row {
        int32_t result;
        std::vector<SSteamItem> items;
        bool succeeded;
    };
    // Success needs result 1 and an item with a quantity above zero. An empty list, a quantity of
    // 0 and result 2 each fail, the last even though an item is listed.
    const Row rows[] = {{1, {{1, 8001, 1}}, true}, {1, {}, false}, {1, {{1, 8001, 0}}, false}, {2, {{1, 8001, 1}}, false}};
    for (const Row& r : rows) {
        CScriptedServices services;
        ListStacks(services, {});
        Stock({5301});
        Confirm(5301);
        services.script.push_back({r.result, r.items});
        Click(500, 540);
        ASSERT_EQ(g_ShopState, SHOP_STATE_WAITING);
        services.RunCallbacks();
        EXPECT_TRUE(g_ShopSteamResult.arrived);
        EXPECT_EQ(g_ShopSteamResult.succeeded, r.succeeded) << r.result << " " << r.items.size();
        // No scene update consumes the result in this test, so result, pending index and inventory
        // are cleared by hand before the next row.
        g_ShopSteamResult = SShopSteamResult();
        g_ShopPendingIndex = -1;
        Shop_GetSteamInventory().UseServices(nullptr);
        Shop_GetSteamInventory().Reset();
    }
}

} // namespace

#include "shop/shop_item_window_build.h"

namespace {

// The list window itself in the scene: the tab strip's arrow walks to the misc tab, a click on the
// die's cell opens its confirmation, OK at its lower place pays and shows the die.
TEST_F(ShopScene, ClicksThroughTheListWindowBuyADie)
{
    Stock({1000, 1001});
    g_SaveData.Stars = 2500;
    Shop_SetItemPrice(g_ShopItems[0], 100);
    g_ShopItems[0].price = 2000;
    Shop_InstallItemWindowCalls();
    // Set after the window's own calls are installed, so that this stub is the one in effect.
    g_ShopScreenCalls.backButtonHovered = [] { return false; };
    Shop_BuildItemWindow();
    CShopItemWindowHeader* header = g_ShopItemWindow->GetHeader();
    const SIntRect last = header->SlotBox(header->GetShownTabCount() - 1);
    // The arrow is clicked 20 pixels in from the right edge of the last shown tab, until the misc
    // tab, which holds the dice, is selected.
    while (header->GetSelectedTab().GetId() != SHOP_CATEGORY_MISC && header->GetSelectedIndex() < 20)
        Click(last.right - 20, (last.top + last.bottom) / 2);
    ASSERT_EQ(header->GetSelectedTab().GetId(), SHOP_CATEGORY_MISC);
    EXPECT_EQ(g_ShopState, SHOP_STATE_BROWSING);

    // The owned filter on: nothing is owned yet, both cells stay.
    const SIntRect filter = g_ShopItemWindow->GetFilterBox();
    Click(filter.right - 5, filter.top + 12);
    ASSERT_TRUE(g_ShopItemWindow->IsOwnedFilterOn());
    const std::vector<SIntRect> cells = g_ShopItemWindow->GetFocusedView()->GetCellRects();
    ASSERT_EQ(cells.size(), 2u);
    Click((cells[0].left + cells[0].right) / 2, (cells[0].top + cells[0].bottom) / 2);
    ASSERT_EQ(g_ShopState, SHOP_STATE_CONFIRMING);
    EXPECT_EQ(g_ShopSelectedIndex, 0);

    // 520, 540 would hit a card's yes button, but a die's begins below y = 550, so nothing may
    // happen. The next click at y = 600 pays 2000 of the 2500 stars.
    Click(640 - 120, 360 + 180); // where a card's OK would be: nothing
    EXPECT_EQ(g_ShopState, SHOP_STATE_CONFIRMING);
    Click(640 - 120, 360 + 240);
    EXPECT_EQ(g_SaveData.Stars, 500);
    EXPECT_EQ(g_ShopItems[0].stock, 0);
    EXPECT_EQ(g_ShopState, SHOP_STATE_DICE_SHOWN);
    // With the owned filter on, the view drops the die as soon as it is bought and keeps the cell
    // of 1001.
    EXPECT_EQ(g_ShopItemWindow->GetFocusedView()->GetCellRects().size(), 1u) << "the bought die is hidden";
    Shop_ReleaseItemWindow();
}

} // namespace
