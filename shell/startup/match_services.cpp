#include "shell/startup/match_services.h"

#include "match/state/coop_boss_queries.h"
#include "match/state/coop_profile_calls.h"
#include "profile/coop_profile_stub.h"
#include "seasonal/coop_boss_controller_stub.h"

void Game_InstallMatchServices()
{
    Match_SetCoopBossQueries({&Season_IsCoopBossIndex, &Season_ListCoopBossPlayers, &Season_GetCoopBossCard});
    Match_SetCoopProfileCalls({&Profile_HasCoopUnlock, &Profile_GetCoopDeckPoints, &Profile_GetCoopDeckPointCost,
                               &Profile_IsCardAllowedInCoopDeck, &Profile_GetDefaultCoopDeck,
                               [] { g_Unit10024Defeated = 1; }});
}
