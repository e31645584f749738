// The match's event objects: every match set-up fills the ten slots with fresh, inactive objects
// of their classes in their order, deletes the previous match's objects once each and empties the
// event stack.
#include <gtest/gtest.h>

#include <typeinfo>

#include "ingame_events/aoe_select_event.h"
#include "ingame_events/battle_pig_heart_event.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/lovelies_hyper_event.h"
#include "ingame_events/match_event_creation.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "ingame_events/passing_player_event.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/solenne_hyper_event.h"
#include "match/state/game_event_stack.h"

namespace {

// A previous match's object that counts its deletions in its slot's entry.
class CCountedEvent : public CQZAGameEvent {
public:
    explicit CCountedEvent(int* deletions) : m_Deletions(deletions) { m_Active = 1; }
    ~CCountedEvent() override { ++*m_Deletions; }
    void Update() override {}

private:
    int* m_Deletions;
};

TEST(MatchEventCreation, EachSetUpReplacesEverySlotAndEmptiesTheStack)
{
    int deletions[kGameEventSlots] = {};
    for (int i = 0; i < kGameEventSlots; ++i) {
        delete g_GameEventSlots[i];
        g_GameEventSlots[i] = new CCountedEvent(&deletions[i]);
    }
    // The previous match ended with an event still on the stack.
    g_GameEventStack = {g_GameEventSlots[GameEventSlotSnowCastle], g_GameEventSlots[GameEventSlotCardSelect]};

    Evt_CreateMatchEvents();
    EXPECT_TRUE(g_GameEventStack.empty());
    const std::type_info* classes[kGameEventSlots] = {
        &typeid(CQZAGameEvent_CardSelect),   &typeid(CQZAGameEvent_AoESelect),
        &typeid(CQZAGameEvent_SnowballFight), &typeid(CQZAGameEvent_SnowCastle),
        &typeid(CQZAGameEvent_Item_Heart),   &typeid(CQZAGameEvent_VBK2019_BattlePigHeart),
        &typeid(CQZAGameEvent_SolenneHyper), &typeid(CQZAGameEvent_NemethHyper),
        &typeid(CQZAGameEvent_PassingPlayer), &typeid(CQZAGameEvent_LoveliesHyper),
    };
    for (int i = 0; i < kGameEventSlots; ++i) {
        EXPECT_EQ(deletions[i], 1) << "slot " << i;
        ASSERT_NE(g_GameEventSlots[i], nullptr) << "slot " << i;
        EXPECT_EQ(typeid(*g_GameEventSlots[i]), *classes[i]) << "slot " << i;
        EXPECT_FALSE(g_GameEventSlots[i]->IsActive()) << "slot " << i;
        EXPECT_EQ(g_GameEventSlots[i]->m_Stage, -1) << "slot " << i;
    }

    // The next match: its objects replace these (each deleted once: the sanitizers' builds see a
    // second deletion), whatever is left on the stack.
    g_GameEventStack = {g_GameEventSlots[GameEventSlotNemethHyper]};
    g_GameEventSlots[GameEventSlotNemethHyper]->m_Active = 1;
    Evt_CreateMatchEvents();
    EXPECT_TRUE(g_GameEventStack.empty());
    for (int i = 0; i < kGameEventSlots; ++i) {
        EXPECT_EQ(deletions[i], 1) << "slot " << i;
        EXPECT_EQ(typeid(*g_GameEventSlots[i]), *classes[i]) << "slot " << i;
        EXPECT_FALSE(g_GameEventSlots[i]->IsActive()) << "slot " << i;
    }
}

} // namespace
