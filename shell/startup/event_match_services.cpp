/*
 * Wires the in-match events into the match, the rules and the minigames. The single function fills
 * tables of function pointers and small lambdas and passes each to a setter of the layer that will
 * call it; no event is started here. Later calls then run from those layers through the tables
 * into the Evt_ functions, and the party items reach the Steam inventory the same way. The wiring
 * has to be in place before a match asks for any of these services.
 */
#include "shell/startup/layer_match_services.h"

#include "engine/random.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/battle_pig_heart_event.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/candy_services_stub.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/party_items.h"
#include "ingame_events/match_event_creation.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_launcher.h"
#include "ingame_events/lovelies_hyper_event.h"
#include "ingame_events/minigame_outcome.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "ingame_events/passing_player_event.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/solenne_hyper_event.h"
#include "match/area_select_calls.h"
#include "match/card_select_calls.h"
#include "match/effect_particles.h"
#include "match/match_event_calls.h"
#include "match/minigame_calls.h"
#include "match/passing_player_calls.h"
#include "match/state/minigame_base.h"
#include "match/state/snow_currency.h"
#include "rules/card_use_rules.h"
#include "shop/inventory/steam_inventory.h"
#include "rules/hyper_event_calls.h"

void Game_InstallEventMatchServices()
{
    // Filled field by field, so a new entry in the struct needs its own line here, before the
    // table is handed over below.
    SMatchEventCalls events;
    events.createMatchEvents = &Evt_CreateMatchEvents;
    events.initPartyItems = &Evt_ResetPartyItems;
    events.updatePartyItems = &Evt_UpdatePartyItems;
    events.canStartSnowballFight = &Evt_CanStartSnowballFight;
    events.startSnowballFight = &Evt_StartSnowballFight;
    events.applySnowballStart = &Evt_ApplySnowballStartMessage;
    events.isSnowballFightActive = &Evt_IsSnowballFightActive;
    events.isSnowballFightChoosing = &Evt_IsSnowballFightChoosing;
    events.checkSnowCastleRound = &Evt_CheckSnowCastleRound;
    // The castle event is looked up at every call because it need not exist; without one the hash
    // is 0, so a match with no snow castle still gives a fixed value.
    events.castleStateHash = [] {
        const CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent();
        return event ? event->StateHash() : uint64_t(0);
    };
    events.queueCandyHandout = &Evt_QueueCandyHandout;
    // The bonus is the castle count itself: three castles give 3, and no castle event gives 0.
    events.snowCollectBonus = [] {
        const CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent();
        return event ? int32_t(event->GetCastleCount()) : 0;
    };
    Match_SetMatchEventCalls(events);
    // The braced entries are matched by position, so their order must follow the receiving type's
    // declaration; the same holds for the other braced tables below.
    Rule_SetSnowballFightQueries({&Evt_IsSnowballFightActive, &Evt_GetSnowballFightRole});
    CQZAGameObject_SnowCurrency::SetArrivalSparkle([](const SVector3& at) {
        // The two random values are drawn in separate statements, which fixes the order of the
        // draws; inside the call's argument list C++ would leave it open. The second draw is
        // passed first.
        const float b = Eng_RandomFloat(0.1f, 0.5f);
        const float a = Eng_RandomFloat(0.2f, 0.4f);
        View_SpawnEffectParticle(8, 0, -1, at, 0.0f, 0.0f, a, b, 0);
    });
    Match_SetCardSelectCalls({&Evt_StartCardSelect, &Evt_IsCardSelectActive, &Evt_GetCardSelectIndex});
    Match_SetMinigameAbort(&Evt_AbortMatchMinigames);
    Match_SetAreaSelectCalls({&Evt_StartAreaSelect, &Evt_IsAreaSelectActive, &Evt_GetAreaSelectPicks});
    Match_SetMinigameLaunchCalls({&Evt_StartMinigameLaunchWithGame, &Evt_UpdateMinigameLaunch, &Evt_IsMinigameLaunchActive});
    Minigame_SetOutcomeRule(&Evt_ApplyMinigameOutcome);
    // The party items over the player's inventory.
    SPartyItemInventory inventory;
    inventory.hasItem = [](int32_t d) { return Shop_GetSteamInventory().HasItem(d); };
    inventory.getItemCount = [](int32_t d) { return Shop_GetSteamInventory().GetItemCount(d); };
    // Consumes exactly one item. The completion keeps its own copies of done and d, so it stays
    // valid after this lambda has returned. It drops the inventory handle and the item list and
    // reports the result first, then the item's number.
    inventory.consumeItem = [](int32_t d, void (*done)(int32_t, int32_t)) {
        return Shop_GetSteamInventory().ConsumeItem(
            d, 1, [done, d](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>&) { done(result, d); });
    };
    inventory.refreshItems = [] { Shop_GetSteamInventory().RefreshItems(); };
    Evt_SetPartyItemInventory(inventory);
    Match_SetPassingPlayerCalls({&Evt_TriggerPassingPlayer, &Evt_PushPassingPlayer});
    SHyperEventCalls hypers;
    hypers.beginNemeth = &Evt_BeginNemethHyper;
    hypers.beginSolenne = &Evt_BeginSolenneHyper;
    hypers.startLovelies = &Evt_StartLoveliesHyper;
    hypers.startBattlePigHeart = &Evt_StartBattlePigHeart;
    Rule_SetHyperEventCalls(hypers);
}
