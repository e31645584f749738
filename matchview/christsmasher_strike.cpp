// Kind 68: the snow strike on every enemy on (or, for the true strike, next to) the user's panel.
// Unit 20028 first lets snow fall over its panel for three seconds; every other unit strikes after
// a second and a half. The clocks count milliseconds of frame time.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/debug_log.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/effect_graphics.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/hyper_card_strikes.h"
#include "match/state/match_camera.h"
#include "online/steam/steam_services.h"
#include "rules/damage_rules.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "sound/effect_table.h"

// The one record of this strike, shared by start, update and draw; a new start replaces the
// targets, clocks and unpaid rewards of the last.
SChristsmasherRecord g_Christsmasher;

namespace {

constexpr int32_t kZud = 20028;

// Adds one burst at the user's panel: two flakes, plus three dust sprites for the true strike.
// Dust lands at most 19 * 5 = 95 units sideways and 24 * 5 = 120 up or down from the panel's
// screen position.
void Snowfall(SChristsmasherRecord& r)
{
    float at[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(Match_GetPlayerBoardPos(r.user), at);
    CBasicSprite s = View_MakeCentredSprite(g_SnowflakeTexture, at[0], at[1]);
    for (int i = 0; i < 2; ++i)
        r.snowflakes.push_back(std::make_unique<CChristsmasherSnowflake>(s));
    if (!r.trueStrike)
        return;
    s.SetTexture(g_SnowdustTexture);
    for (int i = 0; i < 3; ++i) {
        const float d = float(std::rand() % 360);
        const int r1 = std::rand() % 20;
        const int r2 = std::rand() % 25;
        CBasicSprite dust = s;
        dust.SetPosition(at[0] + float(r1) * 5.0f * std::cos(d), at[1] + float(r2) * 5.0f * std::sin(d));
        r.snowdust.push_back(std::make_unique<CChristsmasherSnowdust>(dust));
    }
}

void UpdateObjects(std::vector<std::unique_ptr<CHyperObject>>& list)
{
    for (auto& o : list)
        o->Update();
    // Objects are dropped after their update, once fully faded; erasing the unique_ptr also
    // destroys the object.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return o->alpha <= 0; }), list.end());
}

} // namespace

void View_StartChristsmasher(int user, uint8_t trueStrike, int32_t range)
{
    SChristsmasherRecord& r = g_Christsmasher;
    const CInGamePlayer* u = Match_GetPlayer(user);
    if (!u)
        return;
    std::vector<int32_t> targets;
    for (int32_t i : Match_ListPlayersInRange(*u, range, true, true))
        if (Match_IsValidPlayerIndex(i) && !Match_IsSameTeam(*u, i) && g_Players[size_t(i)].hp > 0)
            targets.push_back(i);
    // Without a living enemy in range only a sound and a motion play. The record is not touched
    // before this point, so it is not made active.
    if (targets.empty()) {
        Snd_PlayEffect(19);
        fx::Motion(user, 2);
        return;
    }
    r.snowdust.clear();
    r.snowflakes.clear();
    r.snowClock = r.stateClock = 0.0f;
    r.starsToPay = r.winsToPay = 0;
    r.targets = std::move(targets);
    r.user = user;
    r.trueStrike = trueStrike ? 1 : 0;
    r.notZud = u->unitId != kZud;
    r.active = 1;
    // Picks the entry into the state chain: other units go straight to the strike delay, while the
    // snow unit starts with the snowfall, preceded by an extra wait for the true strike.
    if (r.notZud) {
        r.state = 0;
    } else if (r.trueStrike) {
        r.state = 3;
        Snd_PlayEffect(58);
    } else {
        r.state = 4;
    }
    fx::Motion(user, 4, 300);
    View_MoveCameraTo(fx::UnitPos(user, true), 0.35f, 0.025f);
}

void View_UpdateChristsmasherObjects()
{
    UpdateObjects(g_Christsmasher.snowdust);
    UpdateObjects(g_Christsmasher.snowflakes);
}

void View_ChristsmasherStrike()
{
    SChristsmasherRecord& r = g_Christsmasher;
    for (int32_t t : r.targets) {
        Rule_DamagePlayer(r.user, t, r.trueStrike ? 4 : 2, false, true, true, true, true);
        const CInGamePlayer* p = Match_GetPlayer(t);
        // Health is read after the damage, so only targets now at 0 or below count. A level 3
        // target adds 10 * (3 + 1) = 40 stars and 2 wins for the true strike, or 20 stars and 1
        // win otherwise. The sums are paid later, in state 1.
        if (p && p->hp <= 0) {
            r.starsToPay += (r.trueStrike ? 10 : 5) * (p->level + 1);
            r.winsToPay += r.trueStrike ? 2 : 1;
        }
    }
    fx::Motion(r.user, 8);
    Snd_PlayEffect(r.trueStrike ? 30 : 24);
}

// Runs the states in the order 3, 4, 0, 1, 2, entering at the one View_StartChristsmasher chose:
// wait, snowfall, strike delay, payout, fade out. Each change sets the state clock to 0, and the
// frame time is added after the switch, so a state is first tested with one frame already counted.
// Must run once per frame, since it also moves the snow objects.
void View_UpdateChristsmasher()
{
    SChristsmasherRecord& r = g_Christsmasher;
    if (!r.active)
        return;
    View_UpdateChristsmasherObjects();
    float& c = r.stateClock;
    switch (r.state) {
    case 3:
        if (c >= float(Game_GetSpeedFactor(int(g_Settings.gameSpeed)) * 200)) {
            r.state = 4;
            c = 0.0f;
        }
        break;
    case 4:
        if (c < 3000.0f) {
            // The snow clock runs beside the state clock and is reset by each burst, so bursts
            // come at least 500 ms apart.
            if (r.snowClock >= 500.0f) {
                r.snowClock = 0.0f;
                Snowfall(r);
            }
        } else {
            r.state = 0;
            c = 0.0f;
        }
        break;
    case 0:
        if (c >= 1500.0f) {
            View_ChristsmasherStrike();
            r.state = 1;
            c = 0.0f;
        }
        break;
    case 1:
        if (c >= 1000.0f) {
            // Nobody was knocked out, so there is nothing to pay and the sequence ends without
            // state 2.
            if (r.starsToPay == 0 && r.winsToPay == 0) {
                r.active = 0;
                break;
            }
            // Both thresholds mean two knocked-out targets, because each one counts 2 wins in the
            // true strike and 1 otherwise.
            if (!r.notZud && fx::IsLocalHuman(r.user) && r.winsToPay >= (r.trueStrike ? 4 : 2))
                Net_UnlockAchievement(133);
            Match_AddStars(r.user, r.starsToPay, 2, -1, true, true);
            if (CInGamePlayer* u = Match_GetPlayer(r.user))
                Match_AddPlayerWins(*u, r.winsToPay, true);
            // Leaving state 1 in the same step as the payment keeps the rewards from being paid
            // again next frame.
            r.state = 2;
            c = 0.0f;
        }
        break;
    default:
        fx::Motion(r.user, 1);
        // The snow unit also waits for its last flakes and dust to fade, because an inactive
        // record is neither updated nor drawn and they would vanish at once.
        if (c >= 1500.0f && (r.notZud || (r.snowdust.empty() && r.snowflakes.empty())))
            r.active = 0;
        break;
    }
    c += g_FrameDeltaMs;
    if (!r.notZud)
        r.snowClock += g_FrameDeltaMs;
}

void View_DrawChristsmasher(int layer)
{
    const SChristsmasherRecord& r = g_Christsmasher;
    if (!r.active)
        return;
    // Layer 1 draws the dust; any other layer draws the flakes.
    for (const auto& o : layer == 1 ? r.snowdust : r.snowflakes)
        o->Draw();
}

void View_ResetHyperCardStrikes()
{
    g_ScalpelStrike = SScalpelStrikeRecord();
    g_HairWall = SHairWallRecord();
    g_HairWallBreak = SHairWallBreakRecord();
    g_RevengeStrike = SRevengeStrikeRecord();
    // Only the active flag and the snow objects are cleared here; the next start sets the targets,
    // clocks, rewards and state before they are read again.
    g_Christsmasher.active = 0;
    g_Christsmasher.snowdust.clear();
    g_Christsmasher.snowflakes.clear();
    g_HairWallHomeTarget = -1;
}
