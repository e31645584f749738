#include "match/core_hooks.h"

#include "match/state/game_messages.h"
#include "match/state/match_music.h"
#include "match/panel_event_sequences.h"
#include "match/state/match_music_hook.h"
#include "match/turn_hooks.h"
#include "match/winner_check.h"
#include "online/online_match_stub.h"
#include "rules/game_message_hooks.h"
#include "rules/knock_out_hooks.h"
#include "rules/panel_step_hooks.h"

void Match_InstallCoreHooks()
{
    Match_SetMatchMusicHook(&Match_PlayMatchMusic);
    Rule_SetKnockOutHooks({&Match_KnockOutPlayer, &Match_OnPlayerRevived, &Match_CheckForWinner});
    Rule_SetPanelStepHooks({&Match_OnPlayerStepOnPanel, &Match_OpenCardDrawSequence});
    Rule_SetGameMessageHooks({&Match_SendGameMessage, &Match_ReceiveGameMessage, [] { return g_HostMemberIndex; }});
}
