// The arcade's rules on the embedded services: three tokens a play, the capsule's prize (a pet or
// a party item), ten bonus points for a sure pet, a pet's points used up, two of a pet for another
// colour; retries, the time-outs, late and empty results, the cooldown and the layout figures.
#include <gtest/gtest.h>

#include "online/steam/steam_services.h"
#include "platform/steam/service_core.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/arcade_texts.h"
#include "database/pet_table.h"
#include "shop/pet_ownership.h"
#include "sound/character_voices.h"
#include "shop/pet_select_panel.h"
#include "shop/shop_scene.h"
#include "tests/shop/shop_fixture.h"

namespace {

// Plays the arcade against Steam services that run inside the test. A start function only sets
// g_ArcadeState, Arcade_Update then sends the request, and Net_RunSteamCallbacks delivers the
// answer to a result handler, which starts the machine or the prize display. Tests step between
// these points, or call a handler themselves with the number held in g_ArcadePendingRequest. Items
// granted to the player count only once the inventory list has been read again. The arcade's state
// is global, so it is reset around each test and between cases within one.
class Arcade : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        testsupport::StartTestSteam();
        // The scales of a 1280 x 720 window against 800 x 600: 1280 / 800 = 1.6 and 720 / 600 =
        // 1.2.
        g_ScaleX = 1.6f;
        g_ScaleY = 1.2f;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 25.0f;
        // A click left over from an earlier test would close the first message box shown.
        g_ShopInput = SInputState();
        ResetArcade();
        // The test services have to be running by now, since this is where the inventory finds out
        // whether it can use them.
        inventory().UpdateAvailability();
        ASSERT_TRUE(inventory().available);
        Arcade_Open();
        // Delivers the answers to whatever opening the arcade has asked for, so that they do not
        // arrive in the middle of a test.
        Net_RunSteamCallbacks();
    }
    void TearDown() override
    {
        ResetArcade();
        // Takes a scripted generator off again; it may hold a reference to a local of the test
        // that set it.
        Arcade_SetRandom(nullptr);
        ShopTest::TearDown();
    }
    static void ResetArcade()
    {
        g_ArcadeState = ARCADE_IDLE;
        g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
        g_ArcadeRequestSent = false;
        g_ArcadeRequestCooldown = 0.0f;
        g_ArcadeWaitTime = g_ArcadeBonusWaitTime = 0.0f;
        g_ArcadeFailureCount = 0;
        g_ArcadePendingRequest = 0;
        // Stacks left here would be sent for use again after the next refresh, in a test that
        // knows nothing of them.
        g_ArcadePendingConsumes.clear();
        // A kept late prize would start the machine in the first idle update.
        g_ArcadeLateResult = SArcadeLateResult();
        g_ArcadeMessageBox.shown = false;
        g_ArcadeMessageId = 0;
        // The end phases make the machine and the display count as idle. The inventory and the
        // refresh timer are not reset, so items granted earlier in a test are still held
        // afterwards.
        g_ArcadeMachine.phase = 11;
        g_ArcadePrizeDisplay.phase = 6;
        Shop_GetPetSelectPanel().Close();
    }
    static CSteamInventory& inventory() { return Shop_GetSteamInventory(); }
    static void Grant(int32_t def, uint16_t quantity)
    {
        // This changes the services' side only; the inventory's own list shows the items after
        // Refresh. A failed assertion here leaves this helper, and the calling test goes on.
        ASSERT_TRUE(SteamTest_Core()->Grant(Steam_MakeUserId(SSteamTestSetup().playerAccount), def, quantity));
    }
    // The services' list read again.
    static void Refresh()
    {
        // The first call asks for the list, and the callbacks bring it in; counts are out of date
        // until both are done.
        inventory().RefreshItems();
        Net_RunSteamCallbacks();
    }
    static void Update(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Arcade_Update();
    }
    // The id alone does not tell whether the box is still open, so both are checked.
    static bool IsMessage(int textId) { return g_ArcadeMessageBox.shown && g_ArcadeMessageId == textId; }
    // Exchanges waiting for their answer (the arcade's refreshes are requests too).
    static size_t ExchangesSent()
    {
        size_t n = 0;
        for (const auto& entry : inventory().requests)
            n += entry.second.requestType == InventoryRequestExchange;
        return n;
    }
    static uint32_t PetsHeld()
    {
        uint32_t n = 0;
        // Adds up quantities, so two of the same pet count as two.
        for (int32_t def = 1; def <= kMaxPetItemDef; ++def)
            n += inventory().GetItemCount(def);
        return n;
    }
};

TEST_F(Arcade, ThreeTokensPlayTheMachineAndTwoShowAnError)
{
    Grant(kArcadeTokenDef, 2);
    Refresh();
    Arcade_StartPlay();
    EXPECT_EQ(g_ArcadeState, ARCADE_MESSAGE_SHOWN);
    EXPECT_TRUE(IsMessage(kArcadeTextErrorTokenCount));
    EXPECT_TRUE(inventory().requests.empty());

    // The reset closes the error but leaves the two tokens, so one more makes the three a play
    // costs.
    ResetArcade();
    Grant(kArcadeTokenDef, 1);
    Refresh();
    Arcade_StartPlay();
    EXPECT_EQ(g_ArcadeState, ARCADE_PLAY_REQUESTED);
    EXPECT_TRUE(IsMessage(kArcadeTextLoading));
    EXPECT_FALSE(Arcade_IsIdle());
    // Starting a play only sets the state; the request goes out in this update.
    Update();
    EXPECT_TRUE(g_ArcadeRequestSent);
    // Read before the answer arrives, because a party item is paid as soon as the machine starts.
    const int32_t vorns = g_SaveData.Vorns;
    Net_RunSteamCallbacks();
    EXPECT_EQ(g_ArcadeState, ARCADE_MACHINE_RUNNING);
    EXPECT_EQ(g_ArcadeDisplay, ARCADE_DISPLAY_MACHINE);
    EXPECT_FALSE(g_ArcadeMessageBox.shown) << "the loading notice goes";
    EXPECT_EQ(inventory().GetItemCount(kArcadeTokenDef), 0u);
    EXPECT_EQ(g_ArcadeTokenCount, 0u);
    const int32_t prize = g_ArcadeMachine.prizeDef;
    EXPECT_EQ(inventory().GetItemCount(prize), 1u) << prize;
    // The services draw the prize, so it may be a pet or a party item, and the expected vorns
    // follow from what came.
    if (prize >= 1 && prize <= kMaxPetItemDef)
        EXPECT_EQ(g_SaveData.Vorns, vorns);
    else
        EXPECT_EQ(g_SaveData.Vorns, vorns + 10) << "a party item brings 10 vorns";
    EXPECT_EQ(g_ArcadeDomePets.size(), 60u);
}

TEST_F(Arcade, WithoutTheServicesPlayAndExchangeShowTheServicesError)
{
    // Only the inventory's flag is turned off; the services themselves keep running.
    inventory().available = false;
    Arcade_StartPlay();
    EXPECT_TRUE(IsMessage(kArcadeTextErrorSteam));
    // Without the reset the message of the refused play would still be up and would satisfy the
    // check on the exchange.
    ResetArcade();
    EXPECT_FALSE(Arcade_TryOpenExchange());
    EXPECT_TRUE(IsMessage(kArcadeTextErrorSteam));
}

TEST_F(Arcade, TenBonusPointsAfterACommonPrizeMakeASurePetNineDoNot)
{
    for (const uint16_t points : {9, 10}) {
        ResetArcade();
        inventory().RefreshItems();
        Net_RunSteamCallbacks();
        const uint32_t held = inventory().GetItemCount(kArcadeBonusPointDef);
        // Only the difference is granted. The round with nine points uses none up, so the second
        // round finds 9 held and adds 1.
        Grant(kArcadeBonusPointDef, uint16_t(points - held));
        Refresh();
        const uint32_t petsBefore = PetsHeld();
        // No play was sent: the number is made up and set as pending, so that the handler takes
        // the answer below as the one it waits for.
        g_ArcadePendingRequest = 77;
        Arcade_OnPlayResult(77, 1, {{11030, 1, 5}});
        if (points == 9) {
            EXPECT_EQ(g_ArcadeState, ARCADE_MACHINE_RUNNING);
            EXPECT_TRUE(inventory().requests.empty());
            continue;
        }
        // The common prize has already started the machine, and the exchange of the ten points
        // runs beside it.
        EXPECT_EQ(g_ArcadeState, ARCADE_BONUS_EXCHANGE_RUNNING);
        EXPECT_FALSE(Arcade_IsIdle());
        Update();
        EXPECT_EQ(g_ArcadeMachine.phase, 0) << "the machine waits for the bonus";
        Net_RunSteamCallbacks();
        EXPECT_EQ(g_ArcadeState, ARCADE_MACHINE_RUNNING);
        // The bonus is drawn as well, so the test asks for some pet, not a certain one.
        EXPECT_GE(g_ArcadeMachine.bonusDef, 1);
        EXPECT_LE(g_ArcadeMachine.bonusDef, kMaxPetItemDef);
        EXPECT_EQ(inventory().GetItemCount(kArcadeBonusPointDef), 0u);
        EXPECT_EQ(PetsHeld(), petsBefore + 1);
    }
}

TEST_F(Arcade, APetPrizeUsesUpEveryBonusPointStack)
{
    // No points: nothing is consumed.
    g_ArcadePendingRequest = 5;
    Arcade_OnPlayResult(5, 1, {{12, 1, 9}});
    EXPECT_TRUE(inventory().requests.empty());
    EXPECT_TRUE(g_ArcadePendingConsumes.empty());

    ResetArcade();
    Grant(kArcadeBonusPointDef, 4);
    Grant(kArcadeBonusPointDef, 3);
    Refresh();
    // Whether two grants end up as one stack or two is up to the services, so the number is read
    // and not assumed.
    const size_t stacks = inventory().GetStacks(kArcadeBonusPointDef).size();
    ASSERT_GE(stacks, 1u);
    g_ArcadePendingRequest = 6;
    Arcade_OnPlayResult(6, 1, {{12, 1, 9}});
    EXPECT_EQ(g_ArcadePendingConsumes.size(), stacks);
    EXPECT_EQ(inventory().requests.size(), stacks) << "each stack consumed on its own";
    // A successful answer takes its stack off the pending list.
    Net_RunSteamCallbacks();
    EXPECT_TRUE(g_ArcadePendingConsumes.empty());
    EXPECT_EQ(inventory().GetItemCount(kArcadeBonusPointDef), 0u);
}

TEST_F(Arcade, AFailedConsumeIsSentAgainAfterTheNextRefresh)
{
    Grant(kArcadeBonusPointDef, 2);
    Refresh();
    const CInventoryItem stack = inventory().GetStacks(kArcadeBonusPointDef).front();
    // Builds by hand the state in which a consume is under way: the stack is listed under its
    // instance id. The failure reported next (result 2) must leave it there.
    g_ArcadePendingConsumes[stack.instanceId] = stack;
    Arcade_OnPointStackConsumed(2, CInventoryHandle(), {stack});
    EXPECT_EQ(g_ArcadePendingConsumes.size(), 1u);
    Refresh(); // the listener sends it again
    // The refresh has sent the consume again; this second run of the callbacks brings its answer.
    Net_RunSteamCallbacks();
    EXPECT_TRUE(g_ArcadePendingConsumes.empty());
    EXPECT_EQ(inventory().GetItemCount(kArcadeBonusPointDef), 0u);
}

TEST_F(Arcade, TwoOfAPetTradeForAnotherColourOfIt)
{
    // No pet held twice: the quantity error.
    EXPECT_FALSE(Arcade_TryOpenExchange());
    EXPECT_TRUE(IsMessage(kArcadeTextErrorExchangeQuantity));

    ResetArcade();
    // Four and not two: the trade uses up two, and the pair that remains gives the reopened panel
    // a pet to offer.
    Grant(7, 4);
    Refresh();
    ASSERT_TRUE(Arcade_TryOpenExchange());
    Arcade_OpenPetPanel();
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.exchangeMode);
    // The panel and the prize display work with pet numbers, the inventory with item definitions,
    // hence the conversions in both directions.
    const int32_t pet = Shop_GetPetFromItemDef(7);
    // Stands for the player's click on a pet in the panel.
    panel.selectedPet = pet;
    Arcade_StartExchange();
    EXPECT_EQ(g_ArcadeState, ARCADE_EXCHANGE_REQUESTED);
    Update();
    ASSERT_TRUE(g_ArcadeRequestSent);
    Net_RunSteamCallbacks();
    EXPECT_EQ(g_ArcadeState, ARCADE_PRIZE_DISPLAY_RUNNING);
    EXPECT_EQ(g_ArcadeDisplay, ARCADE_DISPLAY_PRIZE);
    EXPECT_EQ(inventory().GetItemCount(7), 2u);
    const int32_t made = g_ArcadePrizeDisplay.newPet;
    EXPECT_EQ(g_ArcadePrizeDisplay.oldPet, pet);
    // The colour is drawn, so the checks describe the result: a different pet number, the same
    // kind, and one of it held.
    EXPECT_NE(made, pet);
    EXPECT_EQ(Shop_GetPetKind(made), Shop_GetPetKind(pet)) << "the same pet in another colour";
    EXPECT_EQ(inventory().GetItemCount(Shop_GetPetItemDef(made)), 1u);
    EXPECT_TRUE(panel.IsOpen()) << "reopened behind the display with its new list";
    EXPECT_FALSE(Arcade_IsIdle());
}

TEST_F(Arcade, NoPetPickedIsNeverSentForExchange)
{
    Grant(7, 2);
    Refresh();
    Arcade_OpenPetPanel();
    // -1 is the panel's value for nothing picked.
    Shop_GetPetSelectPanel().selectedPet = -1;
    Arcade_StartExchange();
    EXPECT_TRUE(IsMessage(kArcadeTextExchangeNoPet));
    // An exchange that was wrongly accepted would be sent by this update. Counting exchanges alone
    // leaves out a refresh that may be waiting too.
    Update();
    EXPECT_EQ(ExchangesSent(), 0u);
}

TEST_F(Arcade, TwoFailuresRetryQuietlyTheThirdShowsOneError)
{
    Grant(kArcadeTokenDef, 9);
    Refresh();
    struct Row {
        // Two failures leave a play that can still succeed; the third in a row gives up with the
        // error.
        std::vector<int32_t> results; // 1 success, 2 failure
        bool misc;
        int32_t stateAfter;
    } rows[] = {{{2, 2, 1}, false, ARCADE_MACHINE_RUNNING}, {{2, 2, 2}, true, ARCADE_MESSAGE_SHOWN}};
    for (const Row& r : rows) {
        ResetArcade();
        g_ArcadeMessageId = 0;
        Arcade_StartPlay();
        int miscShown = 0;
        for (const int32_t result : r.results) {
            // Raises the pending number and answers that same number. No update runs in this loop,
            // so no real request gets in the way.
            const uint32_t number = ++g_ArcadePendingRequest;
            std::vector<CInventoryItem> items;
            // A success has to carry an item, since one without items counts as a failure.
            if (result == 1)
                items.push_back({11001, 1, 3});
            Arcade_OnPlayResult(number, result, items);
            // Looked at after each answer: a sum of 1 means that the error came with the third
            // failure and not before.
            miscShown += IsMessage(kArcadeTextErrorMisc);
        }
        EXPECT_EQ(miscShown, r.misc ? 1 : 0);
        EXPECT_EQ(g_ArcadeState, r.stateAfter);
        // Both ways out, the success and the error, set the count back, so the next play has its
        // full number of tries.
        EXPECT_EQ(g_ArcadeFailureCount, 0);
    }
}

TEST_F(Arcade, AnEmptyResultIsAFailedOne)
{
    Grant(kArcadeTokenDef, 3);
    Refresh();
    Arcade_StartPlay();
    g_ArcadePendingRequest = 9;
    Arcade_OnPlayResult(9, 1, {});
    EXPECT_EQ(g_ArcadeFailureCount, 1);
    EXPECT_EQ(g_ArcadeState, ARCADE_PLAY_REQUESTED) << "tried again";
    EXPECT_TRUE(ArcadeMachine_IsIdle());
    // The same for an exchange and the bonus.
    g_ArcadeExchangePet = 41;
    g_ArcadePendingRequest = 10;
    Arcade_OnExchangeResult(10, 1, {});
    EXPECT_TRUE(ArcadePrizeDisplay_IsIdle());
    g_ArcadePendingRequest = 11;
    // An empty bonus is not asked for again: the wait ends and the machine goes on with its first
    // prize.
    g_ArcadeState = ARCADE_BONUS_EXCHANGE_RUNNING;
    Arcade_OnBonusResult(11, 1, {});
    EXPECT_EQ(g_ArcadeState, ARCADE_MACHINE_RUNNING);
    EXPECT_EQ(g_ArcadeMachine.bonusDef, 0);
}

TEST_F(Arcade, ARetryWaitsForTheCooldown)
{
    Grant(kArcadeTokenDef, 6);
    Refresh();
    Arcade_StartPlay();
    Update();
    ASSERT_TRUE(g_ArcadeRequestSent);
    // The cooldown starts when a request is sent, not when it fails.
    EXPECT_FLOAT_EQ(g_ArcadeRequestCooldown, kArcadeRequestCooldownMs);
    // Answers the real request by hand before the services can, so the failure comes with the
    // whole cooldown still to run.
    Arcade_OnPlayResult(g_ArcadePendingRequest, 2, {});
    ASSERT_EQ(g_ArcadeState, ARCADE_PLAY_REQUESTED);
    int frames = 0;
    // The failure has cleared the sent flag, and the frame that uses up the cooldown sets it again
    // by sending. The bound of 1000 frames ends the loop should that never happen.
    while (!g_ArcadeRequestSent && frames < 1000) {
        Update();
        ++frames;
    }
    EXPECT_EQ(frames, int(kArcadeRequestCooldownMs / 25.0f));
}

TEST_F(Arcade, AnUnansweredPlayTimesOutAndALatePrizeShowsOnceIdle)
{
    Grant(kArcadeTokenDef, 3);
    Refresh();
    Arcade_StartPlay();
    Update();
    // Kept for the late answer below, which has to carry the number of the request that timed out.
    const uint32_t given = g_ArcadePendingRequest;
    // One frame has passed since the start, so this reaches one frame short of the limit; the
    // single update after the check is the one that times out.
    Update(int(kArcadeRequestTimeoutMs / 25.0f) - 2);
    EXPECT_EQ(g_ArcadeState, ARCADE_PLAY_REQUESTED);
    Update();
    EXPECT_EQ(g_ArcadeState, ARCADE_MESSAGE_SHOWN);
    EXPECT_TRUE(IsMessage(kArcadeTextErrorTimeout));
    // The answer comes now: no animation over the message.
    Net_RunSteamCallbacks();
    // The services' own answer holds a drawn prize. This one names 11040, so that the prize shown
    // later can be checked.
    Arcade_OnPlayResult(given, 1, {{11040, 1, 4}});
    EXPECT_EQ(g_ArcadeState, ARCADE_MESSAGE_SHOWN);
    EXPECT_TRUE(ArcadeMachine_IsIdle());
    EXPECT_TRUE(g_ArcadeLateResult.pending);
    // It takes two updates: the one with the click closes the message and makes the arcade idle,
    // and the next finds the kept prize and starts the machine.
    g_ShopInput.rightButton = INPUT_PRESSED;
    Update();
    g_ShopInput.rightButton = 0;
    EXPECT_EQ(g_ArcadeState, ARCADE_IDLE);
    Update();
    EXPECT_EQ(g_ArcadeState, ARCADE_MACHINE_RUNNING);
    EXPECT_EQ(g_ArcadeMachine.prizeDef, 11040);
    EXPECT_FALSE(g_ArcadeLateResult.pending);
}

TEST_F(Arcade, AnUnansweredBonusExchangeEndsWithTheFirstPrize)
{
    g_ArcadePendingRequest = 3;
    Arcade_StartMachine(11001);
    // The state is set directly and no exchange is sent, so no answer can come before the
    // time-out.
    g_ArcadeState = ARCADE_BONUS_EXCHANGE_RUNNING;
    // No frame has run yet, so this stops one frame before the limit and the next update reaches
    // it.
    Update(int(kArcadeBonusTimeoutMs / 25.0f) - 1);
    EXPECT_EQ(g_ArcadeState, ARCADE_BONUS_EXCHANGE_RUNNING);
    Update();
    EXPECT_EQ(g_ArcadeState, ARCADE_MACHINE_RUNNING);
    // The number still matches; the answer is dropped because the arcade no longer waits for a
    // bonus.
    Arcade_OnBonusResult(3, 1, {{20, 1, 8}});
    EXPECT_EQ(g_ArcadeMachine.bonusDef, 0) << "a late bonus does not change the running machine";
}

TEST_F(Arcade, TheConfirmationClosedByARightClickSendsNothing)
{
    g_ArcadeState = ARCADE_CONFIRM_SHOWN;
    ArcadeMessageBox_ShowQuestion(g_ArcadeMessageBox, "?");
    g_ShopInput.rightButton = INPUT_PRESSED;
    Update();
    g_ShopInput.rightButton = 0;
    EXPECT_EQ(g_ArcadeState, ARCADE_IDLE);
    // A right click leaves 1 as the box's answer, and the further update below shows that it
    // starts no exchange.
    EXPECT_EQ(g_ArcadeMessageBox.answer, 1);
    Update();
    EXPECT_EQ(ExchangesSent(), 0u);
}

TEST_F(Arcade, TheRefreshRunsEveryMinuteAcrossVisits)
{
    // The timer runs down: at 0 the update refreshes and sets the full period again.
    g_ArcadeRefreshTimer = 0.0f;
    Update();
    EXPECT_FLOAT_EQ(g_ArcadeRefreshTimer, kArcadeRefreshMs);
    // 40 frames of 25 ms take 1000 ms off the period, and opening the arcade must neither restore
    // nor clear them.
    Update(40);
    Arcade_Open();
    EXPECT_FLOAT_EQ(g_ArcadeRefreshTimer, kArcadeRefreshMs - 40 * 25.0f) << "opening again keeps the period";
}

TEST_F(Arcade, TheGreetingIsOneOfFourSetsAndTheBonusPresenterFollowsRandParity)
{
    std::vector<int> script;
    // Each draw takes the first number off the script, so a script has to hold at least as many
    // numbers as the call under test draws.
    Arcade_SetRandom([&script] {
        const int v = script.front();
        script.erase(script.begin());
        return v;
    });
    std::vector<std::pair<int, int>> heard;
    // The observer lambda captures nothing, so it reaches the test's list through this static
    // pointer.
    static std::vector<std::pair<int, int>>* s_Heard = nullptr;
    s_Heard = &heard;
    g_VoiceRequestObserver = [](int unit, int category, int, int, int) { s_Heard->push_back({unit, category}); };
    // The draw is reduced to four sets, so 7 picks the last one (7 mod 4 = 3). Each pair is the
    // speaking unit and its voice category.
    const std::pair<int, std::pair<int, int>> greetings[] = {{0, {20031, 855}}, {1, {20031, 856}}, {2, {20030, 820}},
                                                             {7, {20030, 821}}};
    for (const auto& g : greetings) {
        heard.clear();
        script = {g.first};
        Arcade_PlayGreeting();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], g.second) << g.first;
    }
    // The observer writes to a local list and must be gone before the test ends.
    g_VoiceRequestObserver = nullptr;
    // An odd draw (3) gives voice set 862 and an even one (4) gives 827; the 1 in the script is
    // there for a further draw.
    for (const auto& [r, set] : {std::pair{3, 862}, std::pair{4, 827}}) {
        script = {r, 1};
        Arcade_SetBonusPrize(20);
        EXPECT_EQ(g_ArcadeMachine.bonusVoiceSet, set) << r;
    }
}

TEST_F(Arcade, TokenDigitsShrinkFromAHundredAndTheBoxMovesUpOnLowScreens)
{
    const float s = 2.0f;
    // Digits come units first, each one cell further left: with cells of 24 the units stand at
    // 131.2 and the tens at 107.2.
    const auto two = Arcade_LayoutTokenDigits(99, 100.0f, 50.0f, s);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0].cell, 24.0f) << "0.6 whatever the scale";
    EXPECT_EQ(two[0].digit, 9);
    EXPECT_FLOAT_EQ(two[0].x, 100.0f + 1.3f * 24.0f);
    EXPECT_FLOAT_EQ(two[1].x, 100.0f + 0.3f * 24.0f);
    const auto three = Arcade_LayoutTokenDigits(100, 100.0f, 50.0f, s);
    ASSERT_EQ(three.size(), 3u);
    // From three digits on the cell does follow the scale: 24 x 0.75 x 2 = 36. The row also starts
    // 5 x 2 = 10 further left, which puts the hundreds at 100 - 10 + 10.8 = 100.8.
    EXPECT_FLOAT_EQ(three[0].cell, 24.0f * 0.75f * s);
    EXPECT_EQ(three[0].digit, 0);
    EXPECT_EQ(three[2].digit, 1);
    EXPECT_FLOAT_EQ(three[2].x, 100.0f - 5.0f * s + 0.3f * 36.0f);

    const SArcadeArea a = Arcade_GetArea(100, 50, 700, 450);
    EXPECT_FLOAT_EQ(a.left, 90.0f);
    // 10 is added on both sides: 700 - 100 + 20 = 620, starting at 90.
    EXPECT_FLOAT_EQ(a.width, 620.0f);
    EXPECT_FLOAT_EQ(a.height, 470.0f);
    // The change comes at a height of 700: at 699 the centre is 50 + 141 = 191, at 700 it is 50 +
    // 235 = 285.
    EXPECT_FLOAT_EQ(Arcade_MessageBoxCentreY(a, 699), 50.0f + 470.0f * 0.3f);
    EXPECT_FLOAT_EQ(Arcade_MessageBoxCentreY(a, 700), 50.0f + 470.0f * 0.5f);
}

} // namespace
