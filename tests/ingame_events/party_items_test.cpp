// The party items offline: the kind-53 record and what a peer may send in it, the picker's
// availability (own turn only in the action choice, the cooldown, one heart a chapter, the balloon
// and cloud timers), a consumption that fails (nothing starts or is sent, the list is refreshed,
// the picker closes), a success that sends the record, and the fireworks' rise, burst and trails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include "engine/draw_random.h"
#include "engine/random.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/party_balloons.h"
#include "ingame_events/party_fireworks.h"
#include "ingame_events/party_item_message.h"
#include "ingame_events/party_items.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/pause_menu_record.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"

namespace {

// Single precision, like the angles it is compared with. The pi / 2 built from it is the launch
// straight up, and pi / 4 and 3 * pi / 4 bound the angle that a use picks.
constexpr float kPi = 3.14159265f;

// Item counts by definition. The fake inventory looks items up with operator[], so asking for an
// item that was never put in adds an entry of 0 and reads as not owned.
std::map<int32_t, uint32_t> s_Owned;
int s_Refreshes = 0;
// The result handed to the consumption's callback. 1 is success and takes one item; with another
// value, such as the 2 used below, the count stays as it is.
int32_t s_ConsumeResult = 1;
bool s_Answer = true; // the consumption answers within the call

// The functions capture nothing and work on the statics above, so a test changes the inventory's
// behaviour by setting those, without installing it again. The inventory is global, which is why
// TearDown puts an empty one back.
void UseFakeInventory()
{
    SPartyItemInventory inv;
    inv.hasItem = [](int32_t d) { return s_Owned[d] > 0; };
    inv.getItemCount = [](int32_t d) { return s_Owned[d]; };
    // There are two ways to fail. Returning false means that the request never went out and the
    // callback is not called; returning true means that the callback has already run, with
    // whatever result is set. On success the count drops before the callback, so code run from
    // there sees the new number.
    inv.consumeItem = [](int32_t d, void (*done)(int32_t, int32_t)) {
        if (!s_Answer)
            return false;
        if (s_ConsumeResult == 1)
            --s_Owned[d];
        done(s_ConsumeResult, d);
        return true;
    };
    inv.refreshItems = [] { ++s_Refreshes; };
    Evt_SetPartyItemInventory(inv);
}

// Seat 0 is the local human and the others are computers. The match stands in player 1's turn
// outside the action choice, so a test that needs the local player's own choice sets
// g_CurrentPlayer to 0 and g_MatchPhase to 200 itself.
class PartyItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 16.0f;
        g_UpdatesPerFrame = 1;
        g_Players.clear();
        g_Players.resize(4);
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].turnSlot = i;
            g_Players[size_t(i)].controllerKind = kControllerLocalCpu;
        }
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_LocalPlayer = 0;
        // Another player's turn in phase 300 lets the picker open and enables fireworks, balloons
        // and the cloud, but not a heart.
        g_CurrentPlayer = 1;
        g_MatchPhase = 300;
        g_ChapterCounter = 3;
        // One definition of each kind, so the picker's row has four entries. Two of 11001 leave
        // one over after a use, which lets a test tell one item taken from all taken.
        s_Owned = {{11001, 2}, {11020, 1}, {11030, 1}, {11040, 1}};
        s_Refreshes = 0;
        s_ConsumeResult = 1;
        s_Answer = true;
        UseFakeInventory();
        // The inventory and the owned items are set before this. ThePickerRowAndItsAvailability
        // reads the entries with no update in between, so the row has to be filled by the time
        // SetUp ends.
        Evt_ResetPartyItems();
        // No heart event unless a test puts one in: an earlier match's objects may still be in
        // the slots, and one there would fly each heart applied.
        g_GameEventStack.clear();
        savedHeart = g_GameEventSlots[GameEventSlotItemHeart];
        g_GameEventSlots[GameEventSlotItemHeart] = nullptr;
    }
    // A test's heart event is a local of the test body and is already destroyed here, while the
    // stack and the slot may still hold its plain pointer. Both are therefore overwritten without
    // being used.
    void TearDown() override
    {
        g_GameEventStack.clear();
        g_GameEventSlots[GameEventSlotItemHeart] = savedHeart;
        Evt_SetPartyItemInventory(SPartyItemInventory());
        g_Players.clear();
    }
    // Returns a copy, so a test can go on using the position after the picker's list changes. A
    // missing entry is a non-fatal failure: the test continues with an empty entry.
    SItemPickerEntry Entry(int32_t definition) const
    {
        for (const SItemPickerEntry& e : g_PartyItems.entries)
            if (e.definition == definition)
                return e;
        ADD_FAILURE() << "no entry " << definition;
        return {};
    }
    // A click at the place of a screen point, one update, the guard of the click before over.
    void Click(int x, int y)
    {
        // The guard left by an earlier click would swallow this one. Held leaves the guard alone,
        // and that is the only difference between the two.
        g_ClickGuard = 0;
        Held(x, y);
    }
    // The update after a click taken while its button is still down: the input reads a press
    // again, within the guard's time.
    void Held(int x, int y)
    {
        // Both pairs of coordinates get the point, so it does not matter which pair the picker's
        // hit test reads. The input lives for one update, so a longer press needs one Held for
        // each further update.
        SInputState input;
        input.pointerX = input.mouseX = x;
        input.pointerY = input.mouseY = y;
        input.leftButton = INPUT_PRESSED;
        Evt_UpdatePartyItems(input);
    }
    CQZAGameEvent* savedHeart = nullptr; // the slot's object before the test
};

TEST(PartyItemRecord, KindsVariantsAndWhatAPeerMaySend)
{
    struct SKind {
        int32_t definition, kind, variant, image;
    };
    // 11005 comes right after the four fireworks and is already unknown, giving no kind, variant 0
    // and image -1. The image is not the variant: 11021 is variant 1 of the hearts but image 5.
    for (const SKind k : {SKind{11001, PARTY_ITEM_FIREWORKS, 0, 0}, SKind{11004, PARTY_ITEM_FIREWORKS, 3, 3},
                          SKind{11021, PARTY_ITEM_HEART, 1, 5}, SKind{11030, PARTY_ITEM_BALLOONS, 0, 8},
                          SKind{11040, PARTY_ITEM_CLOUD, 0, 12}, SKind{11005, PARTY_ITEM_NONE, 0, -1},
                          SKind{999, PARTY_ITEM_NONE, 0, -1}}) {
        EXPECT_EQ(Evt_PartyItemKind(k.definition), k.kind) << k.definition;
        EXPECT_EQ(int(Evt_PartyItemVariant(k.definition)), k.variant) << k.definition;
        EXPECT_EQ(Evt_PartyItemImage(k.definition), k.image) << k.definition;
    }
    // The record's values are in the order player, target, variant, parameter, definition. The
    // sender stands beside it because it is known from the connection side of a message, not from
    // the record's own claim.
    struct SCase {
        SPartyItemRecord record;
        int32_t sender;
        bool usable;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The refused rows break one rule each: player 1 claimed by sender 2, player 5 in a match of
    // four, an angle of pi / 8 outside the launch range, a NaN angle, the unknown 11005, and a
    // heart for receiver 6. The usable ones carry odd values that must be corrected rather than
    // refused: variant 9, a heart's parameter of 7, and balloons aimed at player 0 by player 2.
    for (const SCase& c : {SCase{{1, 1, 9, kPi / 2, 11002}, 1, true}, SCase{{1, 1, 0, kPi / 2, 11002}, 2, false},
                           SCase{{5, 5, 0, kPi / 2, 11002}, 5, false}, SCase{{1, 1, 0, kPi / 8, 11002}, 1, false},
                           SCase{{1, 1, 0, nan, 11001}, 1, false}, SCase{{1, 1, 0, 0.0f, 11005}, 1, false},
                           SCase{{1, 3, 0, 7.0f, 11020}, 1, true}, SCase{{1, 6, 0, 0.0f, 11021}, 1, false},
                           SCase{{2, 0, 0, 0.0f, 11030}, 2, true}}) {
        SPartyItemRecord out;
        // Each record goes through the wire form first, so the validation judges what a receiver
        // would really hold. The checks on out below cover what decoding and validation correct
        // between them.
        ASSERT_TRUE(Evt_DecodePartyItemMessage(Evt_EncodePartyItemMessage(c.record), out));
        EXPECT_EQ(Evt_ValidatePartyItemRecord(out, c.sender, 4), c.usable) << c.record.definition;
        if (c.usable) {
            EXPECT_EQ(out.variant, Evt_PartyItemVariant(c.record.definition)) << "derived from the definition";
            // Only fireworks use the parameter, as their angle. The heart sent with 7 must come
            // out with 0, so that a peer cannot pass a stray value on in a kind that has no use
            // for it.
            if (Evt_PartyItemKind(out.definition) != PARTY_ITEM_FIREWORKS) {
                EXPECT_EQ(out.parameter, 0.0f);
            }
            // Balloons belong to the player who used them: the row with player 2 and target 0
            // comes out with target 2.
            if (Evt_PartyItemKind(out.definition) == PARTY_ITEM_BALLOONS) {
                EXPECT_EQ(out.target, out.player);
            }
        }
    }
}

TEST_F(PartyItems, ThePickerRowAndItsAvailability)
{
    ASSERT_EQ(g_PartyItems.entries.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        // The cast cuts the half pixel off: the four entries stand at x 42, 122, 202 and 282, all
        // at y 395.
        EXPECT_EQ(g_PartyItems.entries[k].x, int(42.5f + 80.0f * float(k)));
        EXPECT_EQ(g_PartyItems.entries[k].y, 720 / 2 + 35);
    }
    EXPECT_TRUE(Evt_IsPartyItemPickerAvailable()) << "another player's turn";
    EXPECT_FALSE(Evt_IsPartyItemEntryEnabled(Entry(11020))) << "a heart only in one's own turn";
    g_CurrentPlayer = 0;
    EXPECT_FALSE(Evt_IsPartyItemPickerAvailable()) << "one's own turn outside the action choice";
    g_MatchPhase = 200;
    EXPECT_TRUE(Evt_IsPartyItemPickerAvailable());
    EXPECT_TRUE(Evt_IsPartyItemEntryEnabled(Entry(11020)));
    // Equal to the g_ChapterCounter of SetUp, which marks this chapter's heart as used. The
    // own-turn check above has to come first, since the heart stays disabled from here on.
    g_PartyItems.heartChapter = 3;
    EXPECT_FALSE(Evt_IsPartyItemEntryEnabled(Entry(11020))) << "one heart a chapter";
    g_PartyItems.cooldown = 10.0f;
    EXPECT_FALSE(Evt_IsPartyItemEntryEnabled(Entry(11001)));

    s_Owned.clear();
    EXPECT_FALSE(Evt_IsPartyItemPickerAvailable()) << "nothing owned";
}

TEST_F(PartyItems, AUseSendsItsRecordAndStartsTheCooldownAndTheTimers)
{
    // The last sent message is global and keeps its count across tests, so only the difference
    // means anything.
    const int32_t before = g_LastSentGameMessage.count;
    Evt_ChoosePartyItem(11030);
    EXPECT_EQ(g_LastSentGameMessage.count, before + 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kPartyItemMessageChannel);
    SPartyItemRecord r;
    ASSERT_TRUE(Evt_DecodePartyItemMessage(g_LastSentGameMessage.packet, r));
    EXPECT_EQ(r.definition, 11030);
    EXPECT_EQ(g_PartyItems.cooldown, 5000.0f);
    EXPECT_EQ(Evt_GetBalloonTimer(0), 35000.0f);
    EXPECT_FALSE(Evt_IsPartyItemEntryEnabled(Entry(11030))) << "the balloons are up";
    // 320 updates of 16 ms are 5120 ms. The cooldown of 5000 must stop at exactly 0 instead of
    // going negative, while the balloon timer still has 29880 ms left.
    for (int n = 0; n < 320; ++n)
        Evt_UpdatePartyItems(SInputState());
    EXPECT_EQ(g_PartyItems.cooldown, 0.0f);
    EXPECT_TRUE(Evt_IsBalloonUp(0));
    EXPECT_FALSE(Evt_IsPartyItemEntryEnabled(Entry(11030)));
    EXPECT_TRUE(Evt_IsPartyItemEntryEnabled(Entry(11040)));
    // The cloud can be used while the balloons are up, because each of the two has its own timer
    // and the shared cooldown is over.
    Evt_ChoosePartyItem(11040);
    EXPECT_EQ(Evt_GetCloudTimer(0), 33000.0f);
    // 35000 / 16 + 1 is 2188 updates, or 35008 ms: enough for the cloud's fresh 33000 as well as
    // for what remains of the balloons' time.
    for (int n = 0; n < 35000 / 16 + 1; ++n)
        Evt_UpdatePartyItems(SInputState());
    EXPECT_FALSE(Evt_IsBalloonUp(0));
    EXPECT_FALSE(Evt_IsCloudUp(0));
}

TEST_F(PartyItems, AFailedConsumptionStartsAndSendsNothingAndRefreshes)
{
    g_PartyItems.pickerOpen = 1;
    // The first round answers through the callback with result 2, the second returns false and
    // never calls back. Both must clear the pending request, or no later item could be used. The
    // cooldown stays 0 after the first, so the second round reaches the inventory without a reset.
    for (bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answered failure" : "not sent");
        s_Answer = answers;
        s_ConsumeResult = 2;
        const int32_t before = g_LastSentGameMessage.count;
        Evt_ChoosePartyItem(11001);
        EXPECT_EQ(g_LastSentGameMessage.count, before) << "nothing sent";
        EXPECT_EQ(g_PartyItems.requestPending, 0) << "no request stays stuck";
        EXPECT_EQ(g_PartyItems.pickerOpen, 0);
        EXPECT_EQ(g_PartyItems.playerFireworks[0].state, FIREWORKS_IDLE);
        EXPECT_EQ(g_PartyItems.cooldown, 0.0f);
    }
    // One refresh for each failed round, so the shown list catches up with what the player really
    // owns.
    EXPECT_EQ(s_Refreshes, 2);
}

TEST_F(PartyItems, TheOpenButtonOpensThePickerAndAnEntryFiresTheFireworks)
{
    // The open button is hit at (35, 390) with the 720 lines of SetUp.
    Click(35, 720 / 2 + 30);
    ASSERT_EQ(g_PartyItems.pickerOpen, 1);
    const SItemPickerEntry e = Entry(11001);
    Click(e.x, e.y);
    EXPECT_EQ(g_PartyItems.pickerOpen, 0);
    EXPECT_EQ(g_PartyItems.playerFireworks[0].state, FIREWORKS_RISING);
    EXPECT_EQ(s_Owned[11001], 1u);
    // The use picks the angle itself, so only its range can be checked: within 45 degrees to
    // either side of straight up.
    const float angle = g_PartyItems.playerFireworks[0].angle;
    EXPECT_GE(angle, kPi / 4);
    EXPECT_LE(angle, 3 * kPi / 4);
    // A right click closes an open picker.
    Click(35, 720 / 2 + 30);
    ASSERT_EQ(g_PartyItems.pickerOpen, 1);
    SInputState right;
    right.rightButton = INPUT_PRESSED;
    Evt_UpdatePartyItems(right);
    EXPECT_EQ(g_PartyItems.pickerOpen, 0);
}

// One click held over several updates acts once: the open button's click does not go on to the
// first entry under it, nor the entry's click to the open button under the closed row.
TEST_F(PartyItems, AClickHeldOverUpdatesActsOnce)
{
    Click(35, 720 / 2 + 30);
    ASSERT_EQ(g_PartyItems.pickerOpen, 1);
    // The test means something only if the two overlap. The first entry is at x 42, 7 from the
    // click's 35, and at y 395, 5 below it, so the held button really lies over the entry.
    const SItemPickerEntry first = g_PartyItems.entries.at(0);
    ASSERT_LE(std::abs(first.x - 35), 35);
    // A full copy of the counts, taken after the opening click, shows that no item at all was used
    // by the held press, whichever entry it touched.
    const std::map<int32_t, uint32_t> owned = s_Owned;
    Held(35, 720 / 2 + 30);
    EXPECT_EQ(g_PartyItems.pickerOpen, 1);
    EXPECT_EQ(s_Owned, owned) << "nothing used";
    EXPECT_TRUE(g_PartyItems.heartQueue.empty());
    const SItemPickerEntry e = Entry(11001);
    Click(e.x, e.y);
    ASSERT_EQ(g_PartyItems.pickerOpen, 0);
    Held(e.x, e.y);
    EXPECT_EQ(g_PartyItems.pickerOpen, 0);
}

// A heart asks for its receiver first: the chooser is pushed and nothing is consumed; a cancelled
// choice gives the heart back and reopens the picker; a chosen receiver gets the heart, sent and
// flown here.
TEST_F(PartyItems, AHeartIsConsumedOnlyForAChosenReceiver)
{
    // The event has to be in the slot before a heart is chosen, since the same object serves as
    // the receiver chooser and later as the flight. The test owns it; slot and stack only point to
    // it.
    std::unique_ptr<CQZAGameEvent_Item_Heart> heart = Evt_MakeItemHeart();
    g_GameEventSlots[GameEventSlotItemHeart] = heart.get();
    g_CurrentPlayer = 0;
    g_MatchPhase = 200;
    s_Owned[11020] = 2;

    Evt_ChoosePartyItem(11020);
    ASSERT_TRUE(heart->IsActive()) << "the receiver chooser runs";
    ASSERT_FALSE(g_GameEventStack.empty());
    EXPECT_EQ(g_GameEventStack.back(), heart.get());
    EXPECT_EQ(g_PartyItems.heartQueue.size(), 1u);
    Evt_UpdatePartyItems(SInputState());
    EXPECT_EQ(s_Owned[11020], 2u) << "nothing consumed while choosing";

    // Plays the part of the chooser ending in a cancel: inactive, marked as cancelled and off the
    // stack. Only the next update notices this and settles the queued heart.
    heart->Deactivate();
    heart->m_Cancelled = 1;
    g_GameEventStack.clear();
    Evt_UpdatePartyItems(SInputState());
    EXPECT_TRUE(g_PartyItems.heartQueue.empty());
    EXPECT_EQ(g_PartyItems.pickerOpen, 1) << "the picker opens again";
    EXPECT_EQ(s_Owned[11020], 2u);

    Evt_ChoosePartyItem(11020);
    // The test sets the receiver but does not take back the cancelled mark from the first round.
    // The code under test has to clear it, or this choice would count as cancelled too.
    heart->m_Receiver = 2;
    heart->Deactivate();
    g_GameEventStack.clear();
    // Counted after the choice and before the update, so the one message expected below belongs to
    // the consumption and not to the opening of the chooser.
    const int32_t sent = g_LastSentGameMessage.count;
    Evt_UpdatePartyItems(SInputState());
    EXPECT_EQ(s_Owned[11020], 1u);
    EXPECT_TRUE(g_PartyItems.heartQueue.empty());
    EXPECT_EQ(g_PartyItems.heartChapter, 3);
    ASSERT_EQ(g_LastSentGameMessage.count, sent + 1);
    SPartyItemRecord r;
    ASSERT_TRUE(Evt_DecodePartyItemMessage(g_LastSentGameMessage.packet, r));
    EXPECT_EQ(int(r.player), 0);
    EXPECT_EQ(int(r.target), 2);
    EXPECT_TRUE(heart->IsActive()) << "the heart flies";
    EXPECT_EQ(heart->m_Heart.m_Receiver, 2);
}

TEST_F(PartyItems, AReceivedHeartWaitsForAnEmptyEventStack)
{
    // Two equal hearts from player 1 to player 2, placed in the waiting list directly, as if both
    // messages had arrived while something else was running.
    g_PartyItems.receivedHearts.assign(2, SPartyItemRecord{1, 2, 8, 0.0f, 11020});
    CQZAGameEvent* busy = reinterpret_cast<CQZAGameEvent*>(&g_PartyItems);
    g_GameEventStack.push_back(busy);
    Evt_UpdatePartyItems(SInputState());
    EXPECT_EQ(g_PartyItems.receivedHearts.size(), 2u);
    g_GameEventStack.clear();
    Evt_UpdatePartyItems(SInputState());
    EXPECT_TRUE(g_PartyItems.receivedHearts.empty()) << "with no heart to fly, both are applied at once";

    // With the match's heart event the first flies, and the second waits for its flight.
    std::unique_ptr<CQZAGameEvent_Item_Heart> heart = Evt_MakeItemHeart();
    g_GameEventSlots[GameEventSlotItemHeart] = heart.get();
    // One update starts only one flight: the first heart's event goes on the stack, and a stack
    // that is not empty holds the next heart back. Ending the flight and clearing the stack lets
    // the second one go.
    g_PartyItems.receivedHearts.assign(2, SPartyItemRecord{1, 2, 8, 0.0f, 11020});
    Evt_UpdatePartyItems(SInputState());
    EXPECT_TRUE(heart->IsActive());
    ASSERT_EQ(g_GameEventStack.size(), 1u);
    EXPECT_EQ(g_PartyItems.receivedHearts.size(), 1u);
    heart->Deactivate();
    g_GameEventStack.clear();
    Evt_UpdatePartyItems(SInputState());
    EXPECT_TRUE(heart->IsActive());
    EXPECT_TRUE(g_PartyItems.receivedHearts.empty());
}

TEST_F(PartyItems, TheSparksTakeNoFreshTurnWhileThePauseMenuIsOpen)
{
    // The player's own fireworks are used rather than a local object, because
    // Evt_DrawPartyItemFireworks draws those held in g_PartyItems.
    CFireworks& f = g_PartyItems.playerFireworks[0];
    f.Launch(0, 0, kPi / 2);
    // Skips the rise. A burst one second old has trails after a single update, and without trail
    // points the paused check would pass for lack of anything to turn.
    f.state = FIREWORKS_BURST;
    f.elapsed = 1000.0f;
    f.Update(16.0f);
    ASSERT_FALSE(f.sparks.front().trail.empty());
    // Every spark point takes a random turn when drawn, but not under the pause menu.
    g_PauseMenu.open = 1;
    // A copy tells what the generator would give next if nobody touched it. If drawing took a
    // number in between, the two sequences are out of step and the next values differ.
    SMersenneTwister before = g_DrawRandom;
    Evt_DrawPartyItemFireworks();
    EXPECT_EQ(g_DrawRandom.Next(), before.Next()) << "a turn was drawn while paused";
    g_PauseMenu.open = 0;
    // Copied anew, because the comparison above has itself taken a number from the generator.
    before = g_DrawRandom;
    Evt_DrawPartyItemFireworks();
    EXPECT_NE(g_DrawRandom.Next(), before.Next()) << "no turn drawn while playing";
    // Ends the burst that the test forced, so it does not live on in the global state.
    Evt_ResetPartyItems();
}

TEST(PartyFireworks, RisesForThreeAndAHalfSecondsThenBurstsForSix)
{
    // A fixed view puts the unit at (400, 300) with zoom 1, so the rocket's path can be checked in
    // plain pixels. It is global and is put back at the end of the test.
    SFireworksView view;
    view.zoom = [] { return 1.0f; };
    view.project = [](const SVector3&, float out[2]) {
        out[0] = 400.0f;
        out[1] = 300.0f;
        return true;
    };
    Evt_SetFireworksView(view);
    CFireworks f;
    f.Launch(0, 1, kPi / 2);
    ASSERT_EQ(f.sparks.size(), 20u);
    g_FrameDeltaMs = 100.0f;
    for (int n = 0; n < 3; ++n)
        f.Update(100.0f);
    // Straight up: the step's x of about 0 counts as 1, the rocket turns by atan2(step y, 1) - 90.
    EXPECT_NEAR(f.rocketRotation, std::atan2(f.rocketY - 300.0f, 1.0f) * 180.0f / kPi - 90.0f, 0.01f);
    // Screen y shrinks as the rocket climbs. A climb of 30 pixels, for example, gives atan2(-30,
    // 1), about -88.1 degrees, and so a turn of about -178.1, clear of the -180 that a step x of 0
    // would bring.
    EXPECT_GT(f.rocketRotation, -179.0f) << "not the -180 of a step x of 0";
    EXPECT_NEAR(f.rocketX, 400.0f, 0.01f);
    // Starts at the three updates already made, so that updates * 100 is the whole rise in
    // milliseconds. The limit of 100 ends the loop if the state never changes.
    int updates = 3;
    while (f.state == FIREWORKS_RISING && updates < 100) {
        f.Update(100.0f);
        ++updates;
    }
    // The rise eases out over 3500 ms and counts as done at 98 % of its way.
    EXPECT_GE(updates * 100, 3000);
    EXPECT_LE(updates * 100, 3500);
    // The rise ends slightly short of its goal, so the full 200 pixels are checked after the first
    // update of the burst. That update is why the count below starts at 1.
    f.Update(100.0f);
    EXPECT_NEAR(f.rocketY, 300.0f - 200.0f, 0.01f) << "the burst 200 pixels up at zoom 1";
    EXPECT_NE(f.glowColour >> 24, 0u);
    int burst = 1;
    while (f.state == FIREWORKS_BURST && burst < 100) {
        f.Update(100.0f);
        ++burst;
    }
    EXPECT_EQ(f.state, FIREWORKS_IDLE);
    EXPECT_GE(burst * 100, 5900);
    EXPECT_LE(burst * 100, 6100);
    Evt_SetFireworksView(SFireworksView());
}

TEST(PartyFireworks, DrawingTheSparksLeavesTheGamesGeneratorAlone)
{
    CFireworks f;
    f.Launch(0, 2, kPi / 2);
    f.state = FIREWORKS_BURST;
    f.elapsed = 1000.0f;
    f.Update(16.0f);
    ASSERT_FALSE(f.sparks.front().trail.empty());
    // Only a machine that draws turns the sparks: a window or none, the match must draw alike.
    const SMersenneTwister before = g_Random;
    f.Draw(false);
    EXPECT_EQ(g_Random.index, before.index);
    EXPECT_EQ(g_Random.Next(), SMersenneTwister(before).Next());
}

TEST(PartyFireworks, SparksInTheLowerHalfFallWithLessWeight)
{
    CFWParticle up, down;
    // The two angles lie on either side of the line between the halves, 0.0001 apart. Their
    // directions are practically the same, so the difference in height comes from the weight
    // alone.
    up.angle = kPi - 1e-4f;
    down.angle = kPi;
    up.speedFactor = down.speedFactor = 0.5f;
    up.BuildTrail(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    down.BuildTrail(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_FALSE(up.trail.empty());
    ASSERT_EQ(up.trail.size(), down.trail.size());
    const float s = 0.5f * (0.5f * 0.3f + 1.0f); // h
    // With s = 0.5 * 1.15 = 0.575 this is 100 * 0.6325 squared, about 40. Screen y grows
    // downwards, so the spark of the upper half ends about 40 pixels lower than the other.
    const float depth = 100.0f * (s * 0.1f + s) * (s * 0.1f + s);
    EXPECT_NEAR(up.trail.back().y - down.trail.back().y, depth, 1.0f);
}

} // namespace
