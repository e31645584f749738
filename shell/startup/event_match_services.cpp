#include "shell/startup/layer_match_services.h"

#include "ingame_events/aoe_select_event.h"
#include "ingame_events/battle_pig_heart_event.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/candy_services_stub.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/game_event_stub.h"
#include "ingame_events/match_event_creation.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_launcher.h"
#include "ingame_events/lovelies_hyper_event.h"
#include "ingame_events/minigame_outcome.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "ingame_events/passing_player_event.h"
#include "ingame_events/snow_castle_event_stub.h"
#include "ingame_events/solenne_hyper_event.h"
#include "match/area_select_calls.h"
#include "match/card_select_calls.h"
#include "match/match_event_calls.h"
#include "match/minigame_calls.h"
#include "match/passing_player_calls.h"
#include "match/state/minigame_base.h"
#include "rules/hyper_event_calls.h"

void Game_InstallEventMatchServices()
{
    SMatchEventCalls events;
    events.createMatchEvents = &Evt_CreateMatchEvents;
    events.initPartyItems = &Evt_InitPartyItems;
    events.canStartSnowballFight = &Evt_CanStartSnowballFight;
    events.queueCandyHandout = &Evt_QueueCandyHandout;
    events.snowCollectBonus = [] {
        const CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent();
        return event ? int32_t(Evt_GetSnowCollectBonus(*event)) : 0;
    };
    Match_SetMatchEventCalls(events);
    Match_SetCardSelectCalls({&Evt_StartCardSelect, &Evt_IsCardSelectActive, &Evt_GetCardSelectIndex});
    Match_SetMinigameAbort(&Evt_AbortMatchMinigames);
    Match_SetAreaSelectCalls({&Evt_StartAreaSelect, &Evt_IsAreaSelectActive, &Evt_GetAreaSelectPicks});
    Match_SetMinigameLaunchCalls({&Evt_StartMinigameLaunchWithGame, &Evt_UpdateMinigameLaunch, &Evt_IsMinigameLaunchActive});
    Minigame_SetOutcomeRule(&Evt_ApplyMinigameOutcome);
    Match_SetPassingPlayerCalls({&Evt_TriggerPassingPlayer, &Evt_PushPassingPlayer});
    SHyperEventCalls hypers;
    hypers.beginNemeth = &Evt_BeginNemethHyper;
    hypers.beginSolenne = &Evt_BeginSolenneHyper;
    hypers.startLovelies = &Evt_StartLoveliesHyper;
    hypers.startBattlePigHeart = &Evt_StartBattlePigHeart;
    Rule_SetHyperEventCalls(hypers);
}
