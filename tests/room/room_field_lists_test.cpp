// The room's field and field-event lists: stepping an event slot skips the events nobody may
// choose and the values other slots hold, a random field steps through "the field's own" and a
// fixed one does not, the snow mode leaves out event 11, each co-op boss offers its own fields,
// co-op on and off gives back the events setting, a field's own events are applied with bad
// values from the field file refused, and the preview's zoom keeps the board clear of the name
// wheel (450 px) and of the other edges (150 px).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "board/field_info.h"
#include "board/field_names.h"
#include "frontend/room_state.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/match_globals.h"
#include "match/state/room_match_setup_stub.h"
#include "room/room_field_lists.h"
#include "room/room_field_preview.h"
#include "room/room_filter_windows.h"
#include "shell/save_data.h"

namespace {

// Works on the globals alone, without a scene or a save file. SetUp gives a blank save, a full
// list of tiny fields and three event slots at 0, so whatever a list contains comes from the rules
// or from what the test itself put in.
class RoomFieldLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_SaveData = SSaveData();
        g_GameMode = GameModeStandard;
        g_RoomCoopFieldKind = 0;
        g_CoopBossController = CCoopBossController();
        // The smallest field whose sizes agree: 1 x 1 with one panel. It is marked as loaded, and
        // the tests later change only the default events of some copies.
        SFieldInfo field;
        field.width = field.height = 1;
        field.panels.assign(1, CPanel());
        field.loadError = FieldLoadOk;
        // A field's number is its index in this list, so g_FieldList[4] is the field that the
        // number 4 names.
        g_FieldList.assign(kOfficialFieldCount, field);
        for (int k = 0; k < 3; ++k)
            Room_EventSlot(k) = 0;
    }
    void TearDown() override
    {
        g_FieldList.clear();
        g_FieldChoices.clear();
        g_FieldEntries.clear();
        g_FieldEventList.clear();
        g_GameMode = GameModeStandard;
        g_RoomCoopFieldKind = 0;
    }
    // The values slot 0 takes over n steps.
    static std::vector<int> Walk(bool next, int32_t field, int n)
    {
        // Values are recorded after each step, so the starting value is missing unless the walk
        // comes round to it. Slot 0 keeps the last value.
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            if (next)
                Room_NextFieldEvent(0, field);
            else
                Room_PreviousFieldEvent(0, field);
            seen.push_back(Room_EventSlot(0));
        }
        return seen;
    }
    static bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

TEST_F(RoomFieldLists, EventSteppingSkipsTheUnchoosableEventsBothWays)
{
    struct Case {
        const char* what;
        int mode;
        int32_t field;
        bool next;
    };
    for (const Case& c : {Case{"next, fixed field", GameModeStandard, 5, true},
                          Case{"next, random field", GameModeStandard, -1, true},
                          Case{"previous, fixed field", GameModeStandard, 5, false},
                          Case{"previous, random field", GameModeStandard, -1, false},
                          Case{"next, snow mode", GameModeSnowCastle, 5, true},
                          Case{"previous, snow mode", GameModeSnowCastle, -1, false}}) {
        g_GameMode = c.mode;
        Room_EventSlot(0) = 0;
        // From -2 to 19 there are 22 values, so 50 steps go round more than twice and a value that
        // is missing was really skipped.
        const std::vector<int> seen = Walk(c.next, c.field, 50);
        for (int never : {8, 18, 20})
            EXPECT_FALSE(Has(seen, never)) << c.what << ": " << never;
        EXPECT_EQ(Has(seen, 11), c.mode != GameModeSnowCastle) << c.what;
        // -2 stands for the field's own events, which a random field can offer and a fixed one
        // does not.
        EXPECT_EQ(Has(seen, -2), c.field == -1) << c.what;
        EXPECT_TRUE(Has(seen, -1) && Has(seen, 19) && Has(seen, 1)) << c.what;
        for (int v : seen)
            EXPECT_TRUE(v >= -2 && v <= 19) << c.what << ": " << v;
    }
    // The turns at the ends: fixed 19 → -1 (and back), random 19 → -2 → -1.
    Room_EventSlot(0) = 19;
    // 20 cannot be chosen, so the step after 19 wraps round to -1. The loop above leaves the snow
    // mode on, which makes no difference here because none of these turns passes 11.
    EXPECT_EQ(Walk(true, 5, 2), (std::vector<int>{-1, 0}));
    Room_EventSlot(0) = 19;
    EXPECT_EQ(Walk(true, -1, 3), (std::vector<int>{-2, -1, 0}));
    Room_EventSlot(0) = 0;
    EXPECT_EQ(Walk(false, 5, 2), (std::vector<int>{-1, 19}));
    Room_EventSlot(0) = 9;
    // Going down from 9, event 8 is skipped, which gives 7.
    EXPECT_EQ(Walk(false, 5, 1), (std::vector<int>{7}));
}

TEST_F(RoomFieldLists, AnEventAnotherSlotHoldsIsSkippedButNoneRandomAndDefaultMayRepeat)
{
    // With 3 and 4 taken by the other slots, slot 0 steps from 2 straight to 5 and back from 5 to
    // 2.
    Room_EventSlot(1) = 3;
    Room_EventSlot(2) = 4;
    Room_EventSlot(0) = 2;
    Room_NextFieldEvent(0, 5);
    EXPECT_EQ(Room_EventSlot(0), 5);
    Room_PreviousFieldEvent(0, 5);
    EXPECT_EQ(Room_EventSlot(0), 2);

    // The other slots now hold -1 (random) and 0 (none), and slot 0 still takes both in turn. Only
    // real events are kept to one slot.
    Room_EventSlot(1) = -1;
    Room_EventSlot(2) = 0;
    Room_EventSlot(0) = 19;
    Room_NextFieldEvent(0, 5);
    EXPECT_EQ(Room_EventSlot(0), -1);
    Room_NextFieldEvent(0, 5);
    EXPECT_EQ(Room_EventSlot(0), 0);
    // The same for -2, which needs a random field, hence the field -1 in the step below.
    Room_EventSlot(1) = -2;
    Room_EventSlot(0) = -1;
    Room_PreviousFieldEvent(0, -1);
    EXPECT_EQ(Room_EventSlot(0), -2);
}

TEST_F(RoomFieldLists, TheFieldEventListLeavesOutEight18And20AndInSnowMode11)
{
    for (int mode : {GameModeStandard, GameModeSnowCastle}) {
        g_GameMode = mode;
        Room_BuildFieldEventList();
        // Events that cannot be chosen stay in the list with selectable off, so its length is the
        // same in both modes.
        ASSERT_EQ(g_FieldEventList.size(), size_t(kFieldEventValues));
        std::set<int> off;
        for (const SFieldEventListEntry& e : g_FieldEventList)
            if (!e.selectable)
                off.insert(e.number);
        EXPECT_EQ(off, mode == GameModeSnowCastle ? (std::set<int>{8, 11, 18, 20}) : (std::set<int>{8, 18, 20}));
    }
}

TEST_F(RoomFieldLists, EachCoopBossOffersItsFields)
{
    g_GameMode = GameModeCoopBoss;
    struct Case {
        int boss, kind;
        std::vector<int32_t> choices;
    };
    // Compared as vectors, so the order counts too: boss 1 offers 39 before 36. Boss 3 has the
    // same three fields for kinds 1 and 2 and a single one for kind 3, and kind 0 leaves just the
    // random choice, -1.
    for (const Case& c : {Case{3, 1, {45, 46, 47}}, Case{3, 2, {45, 46, 47}}, Case{3, 3, {48}},
                          Case{1, 1, {39, 36, 37, 38}}, Case{0, 1, {29, 32, 33, 34, 35}}, Case{2, 3, {31}},
                          Case{3, 0, {-1}}}) {
        g_CoopBossController.bossType = c.boss;
        g_RoomCoopFieldKind = c.kind;
        Room_BuildFieldChoiceList();
        EXPECT_EQ(g_FieldChoices, c.choices) << "boss " << c.boss << ", kind " << c.kind;
        if (c.kind != 0) {
            // The field entries follow the list: only the offered fields are selectable.
            ASSERT_EQ(g_FieldEntries.size(), size_t(kOfficialFieldCount));
            for (const SRandomFilterEntry& e : g_FieldEntries)
                EXPECT_EQ(e.shown == 1, std::find(c.choices.begin(), c.choices.end(), e.id) != c.choices.end())
                    << e.id;
        }
    }
    // Boss 3's three fields: the selectable entries step round them both ways.
    g_CoopBossController.bossType = 3;
    g_RoomCoopFieldKind = 1;
    Room_BuildFieldChoiceList();
    // The step goes through the selectable entries only, so after 47 comes 45 again, and before 45
    // comes 47.
    EXPECT_EQ(Room_NextSelectableField(45), 46);
    EXPECT_EQ(Room_NextSelectableField(47), 45);
    EXPECT_EQ(Room_PreviousSelectableField(46), 45);
    EXPECT_EQ(Room_PreviousSelectableField(45), 47);
    EXPECT_EQ(Room_GetBaseFieldOfCoopField(45), 2);
    // A field that is not a co-op field is its own base.
    EXPECT_EQ(Room_GetBaseFieldOfCoopField(12), 12);
}

TEST_F(RoomFieldLists, CoopOnAndOffGivesBackTheEventsSetting)
{
    // Both settings are tried, because with 0 alone a setting that was given back would look the
    // same as one that simply stayed off.
    for (uint8_t before : {uint8_t(0), uint8_t(1)}) {
        g_Room.eventsOn = before;
        Room_ToggleCoopMode();
        EXPECT_EQ(g_GameMode, GameModeCoopBoss);
        EXPECT_EQ(g_Room.eventsOn, 0);
        // The board events' own switch has to follow g_Room.eventsOn at every toggle, so the two
        // are checked together.
        EXPECT_EQ(g_RoomBoardEvents.on, 0);
        Room_ToggleCoopMode();
        EXPECT_EQ(g_GameMode, GameModeStandard);
        EXPECT_EQ(g_Room.eventsOn, before);
        EXPECT_EQ(g_RoomBoardEvents.on, before);
    }
}

TEST_F(RoomFieldLists, AFieldsOwnEventsAreAppliedAndBadOnesRefused)
{
    g_FieldList[4].defaultEvents[0] = 11;
    g_FieldList[4].defaultEvents[1] = 3;
    g_FieldList[4].defaultEvents[2] = 77; // no such event in the field file
    Room_ApplyFieldEvents(4);
    EXPECT_EQ(Room_EventSlot(0), 11);
    EXPECT_EQ(Room_EventSlot(1), 3);
    // The 77 becomes 0, no event, and the good values beside it are still taken.
    EXPECT_EQ(Room_EventSlot(2), 0);
    g_GameMode = GameModeSnowCastle;
    Room_ApplyFieldEvents(4);
    // Event 11 is fine in the standard mode above, but the snow mode does not offer it, so the
    // same field now gives 0 here.
    EXPECT_EQ(Room_EventSlot(0), 0);
    Room_ApplyFieldEvents(-1);
    // A random field has no events to copy yet, so its slots are set to -2, the events of the
    // field that is drawn later.
    EXPECT_EQ(Room_EventSlot(1), -2);
    // A value that no earlier call left here, so the check below can tell an untouched slot from a
    // rewritten one.
    Room_EventSlot(1) = 6;
    Room_ApplyFieldEvents(400); // not a field: nothing
    EXPECT_EQ(Room_EventSlot(1), 6);
}

TEST_F(RoomFieldLists, TheFieldListFollowsWhatTheSaveHasUnlockedAndTheRandomFilter)
{
    g_SaveData.ObtainedCards.push_back(SObtainedCard{20, 1});
    g_SaveData.ObtainedCards.push_back(SObtainedCard{24, 1});
    // The filter names the fields left out of random picks. Building the list also tidies the
    // save: 49 and 60000 are removed, and so is 21 from the event filter below.
    g_SaveData.RandomFilterFields = {1, 49, 60000}; // the last two name no field
    g_SaveData.RandomFilterFieldEvents = {21, 3};
    Room_BuildFieldChoiceList();
    EXPECT_EQ(g_SaveData.RandomFilterFields, (std::vector<uint16_t>{1}));
    EXPECT_EQ(g_SaveData.RandomFilterFieldEvents, (std::vector<uint16_t>{3}));
    // Field 1 is unlocked but filtered out, so 0 and 4 remain. The choices are the same two with
    // -1, random, at the end.
    EXPECT_EQ(Room_ListRandomFieldCandidates(), (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(g_FieldChoices, (std::vector<int32_t>{0, 4, -1}));
    ASSERT_EQ(g_FieldEntries.size(), size_t(kOfficialFieldCount));
    EXPECT_EQ(g_FieldEntries[1].shown, 1);
    EXPECT_EQ(g_FieldEntries[1].checked, 0);
    EXPECT_EQ(g_FieldEntries[4].shown, 1);
    EXPECT_EQ(g_FieldEntries[30].shown, 0);
    EXPECT_EQ(Room_CountTickedSelectableFields(), 2); // 0 and 4; 1 is left out of random picks
    // The arrows wrap and a step takes the new field's events.
    g_FieldList[4].defaultEvents[0] = 7;
    // The choice starts at 0, and the steps go 4, -1 and 0 again. One step back from 0 wraps to
    // -1, where the event slot turns to -2.
    Room_NextField();
    EXPECT_EQ(Room_GetChosenChoice(), 4);
    EXPECT_EQ(Room_EventSlot(0), 7);
    Room_NextField();
    Room_NextField();
    EXPECT_EQ(Room_GetChosenChoice(), 0);
    Room_PreviousField();
    EXPECT_EQ(Room_GetChosenChoice(), -1);
    EXPECT_EQ(Room_EventSlot(0), -2);
}

TEST(RoomFieldPreviewZoom, TheBoardKeepsClearOfTheWheelAndTheEdges)
{
    struct Case {
        const char* what;
        int minX, minY, maxX, maxY;
        float zoom;
    };
    // t = 1 (a panel 32 px to a side), 1280 x 720.
    for (const Case& c : {Case{"inside", 600, 300, 900, 500, 1.0f},
                          Case{"into the wheel's 450 px", 332, 300, 900, 500, 450.0f / 600.0f},
                          Case{"just clear of it", 482, 300, 900, 500, 1.0f},
                          Case{"over the top", 600, 82, 900, 500, 150.0f / 250.0f},
                          Case{"over the right", 600, 300, 1198, 500, 150.0f / 250.0f},
                          Case{"over the bottom", 600, 300, 900, 638, 150.0f / 250.0f},
                          Case{"the larger overflow wins", 400, 60, 900, 500, 150.0f / 272.0f}}) {
        EXPECT_NEAR(Room_FitFieldPreviewZoom(1.0f, c.minX, c.minY, c.maxX, c.maxY, 1280, 720), c.zoom, 1e-5f)
            << c.what;
    }
    // The random choice has no board of its own to fit, so its zoom stays 1.
    EXPECT_FLOAT_EQ(Room_GetFieldPreviewZoom(-1), 1.0f);
}

} // namespace
