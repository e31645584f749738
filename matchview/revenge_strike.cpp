// Kind 65: the user's lost hit points, one by one, go as damage to other players drawn from a
// generator seeded with the match's shared seed and the user's index, so every machine deals the
// same; a player is no longer drawn once the points would knock it out, and what is left is lost.
#include <vector>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/hyper_card_strikes.h"
#include "match/state/match_camera.h"
#include "online/steam/steam_services.h"
#include "rules/damage_rules.h"
#include "match/state/match_state.h"
#include "sound/effect_table.h"

SRevengeStrikeRecord g_RevengeStrike;

namespace {

void Strike(SRevengeStrikeRecord& r)
{
    const int u = r.user;
    CInGamePlayer& user = g_Players[size_t(u)];
    SRandomGenerator rng;
    Eng_InitRandomGenerator(rng);
    Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + u);
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != u && g_Players[i].hp > 0 && !(Match_IsCoopMode() && Match_IsSameTeam(user, int(i))))
            candidates.push_back(int32_t(i));
    std::vector<int32_t> damage(g_Players.size(), 0);
    for (int point = 0; point < user.maxHp - user.hp && !candidates.empty(); ++point) {
        const int k = Eng_RandomGeneratorInt(rng, 0, int(candidates.size()) - 1);
        const size_t j = size_t(candidates[size_t(k)]);
        if (++damage[j] >= g_Players[j].hp)
            candidates.erase(candidates.begin() + k);
    }
    fx::CameraToOrigin(2.0f, 0.03f);
    int knockedOut = 0;
    for (size_t j = 0; j < g_Players.size(); ++j) {
        if (damage[j] < 1)
            continue;
        Rule_DamagePlayer(u, int(j), damage[j], false, true, true, true, false);
        // The damage rule has knocked the player out already when its points ran out.
        if (g_Players[j].hp == 0) {
            ++knockedOut;
            Match_AddPlayerWins(g_Players[size_t(u)], 1, true);
        }
    }
    Snd_PlayEffect(30);
    if (knockedOut > 1 && g_Players[size_t(u)].unitId == 20024 && fx::IsLocalHuman(u))
        Net_UnlockAchievement(123);
}

} // namespace

void View_StartRevengeStrike(int user)
{
    if (!fx::IsValidPlayer(user)) {
        Eng_DebugLog("  Revenge strike: no player %d\n", user);
        return;
    }
    SRevengeStrikeRecord& r = g_RevengeStrike;
    r = SRevengeStrikeRecord();
    r.active = 1;
    r.user = int16_t(user);
    fx::Motion(user, 1);
    Snd_PlayEffect(13);
    View_MoveCameraTo(fx::UnitPos(user, true), 0.6f, 0.01f);
}

void View_UpdateRevengeStrike()
{
    SRevengeStrikeRecord& r = g_RevengeStrike;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (fx::IsValidPlayer(r.user))
            Strike(r);
        r.state = 200;
        r.frames = 0;
    } else if (r.frames > 50) {
        r.active = 0;
    }
    ++r.frames;
}
