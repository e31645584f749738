/*
 * Fills the match's event slots with newly made objects at match set-up. The slots own their
 * objects through plain pointers, while the event stack merely refers to them, so the stack is
 * emptied before anything is replaced.
 */
#include "ingame_events/match_event_creation.h"

#include <memory>

#include "ingame_events/aoe_select_event.h"
#include "ingame_events/battle_pig_heart_event.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/lovelies_hyper_event.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "ingame_events/passing_player_event.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/solenne_hyper_event.h"
#include "match/state/game_event_stack.h"

namespace {

// The slot takes ownership from the unique_ptr and already holds the new object when the old one
// is deleted. On the first set-up the old pointer may be null, which delete accepts.
void Replace(EGameEventSlot slot, std::unique_ptr<CQZAGameEvent> made)
{
    CQZAGameEvent*& owner = g_GameEventSlots[slot];
    CQZAGameEvent* old = owner;
    owner = made.release();
    delete old;
}

} // namespace

void Evt_CreateMatchEvents()
{
    // Must come first: entries left here would point to objects that the calls below delete.
    g_GameEventStack.clear();
    Replace(GameEventSlotCardSelect, Evt_MakeCardSelect());
    Replace(GameEventSlotAoESelect, Evt_MakeAoESelect());
    Replace(GameEventSlotSnowballFight, Evt_MakeSnowballFight());
    Replace(GameEventSlotSnowCastle, Evt_MakeSnowCastle());
    Replace(GameEventSlotItemHeart, Evt_MakeItemHeart());
    Replace(GameEventSlotBattlePigHeart, Evt_MakeBattlePigHeart());
    Replace(GameEventSlotSolenneHyper, Evt_MakeSolenneHyper());
    Replace(GameEventSlotNemethHyper, Evt_MakeNemethHyper());
    Replace(GameEventSlotPassingPlayer, Evt_MakePassingPlayer());
    Replace(GameEventSlotLoveliesHyper, Evt_MakeLoveliesHyper());
}
