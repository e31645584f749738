// Kind 62: a wall of hair grows around the target over five pictures and then shields it (status
// 145); kind 63: the wall falls apart when it blocks a battle.
#include <algorithm>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/effect_graphics.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/hyper_card_strikes.h"
#include "match/state/match_camera.h"
#include "match/state/status_effect.h"
#include "rules/status_effects.h"
#include "sound/effect_table.h"

SHairWallRecord g_HairWall;
SHairWallBreakRecord g_HairWallBreak;
// Index of a target that stood on a home panel when its wall was finished, or -1. It is written
// only as a wall finishes, so it keeps the previous result while the next wall grows.
int16_t g_HairWallHomeTarget = -1;

namespace {

constexpr int32_t kWallStatus = 145;
// Updates per picture. The update that changes the picture sets frames to 0 and then counts it up
// to 1, so from the second picture on an entry of 10 lasts exactly ten updates.
constexpr int32_t kWallFrameUpdates[5] = {10, 10, 10, 20, 240};

// The plane index is not checked here; callers must keep it within 0 to 4.
void DrawWall(int player, int plane, float alpha)
{
    if (!fx::IsValidPlayer(player))
        return;
    const SVector3 p = fx::UnitPos(player, false);
    SBoardModelDraw how = View_FacingCamera(0.65f);
    how.alpha = alpha;
    View_DrawBoardModel(g_HairWallPlanes[plane].model, View_Point(p.x - 30.0f, p.y - 30.0f, p.z), how);
}

bool StandsAtHome(int player)
{
    // Any home panel counts, whoever owns it. The player index must be valid already.
    const int panel = g_Players[size_t(player)].panel;
    return fx::IsPanelIndex(panel) && g_Board.panels[size_t(panel)].GetCurrentKind() == PanelHome;
}

} // namespace

void View_StartHairWall(int user, int target)
{
    // Only the target is checked. A user that is no valid player is accepted and just fails the
    // home rule at the end.
    if (!fx::IsValidPlayer(target)) {
        Eng_DebugLog("  Hair wall: no target player %d\n", target);
        return;
    }
    SHairWallRecord& r = g_HairWall;
    r = SHairWallRecord();
    r.active = 1;
    r.user = int16_t(user);
    r.target = int16_t(target);
    fx::Motion(target, 5, 270);
}

void View_UpdateHairWall()
{
    SHairWallRecord& r = g_HairWall;
    if (!r.active)
        return;
    if (r.state == 100) {
        View_MoveCameraTo(fx::UnitPos(r.target, false), 1.0f, 0.05f);
        if (r.frames >= kWallFrameUpdates[std::min<int>(r.wallFrame, 4)]) {
            if (r.wallFrame < 4) {
                ++r.wallFrame;
                r.frames = 0;
            } else {
                r.state = 200;
            }
        }
    } else {
        // Reached once per wall, since active is cleared in the same update; the target has no
        // shield from this wall while the pictures still run.
        Rule_ApplyStatusEffect(Rule_MakeStatusEffect(kWallStatus, 99, r.user, -1, 1), r.target, false, 999);
        const bool homeRule = fx::IsValidPlayer(r.user) && r.user != r.target &&
                              g_Players[size_t(r.user)].unitId == 20021 && fx::IsLocalHuman(r.user) &&
                              StandsAtHome(r.target);
        g_HairWallHomeTarget = homeRule ? r.target : int16_t(-1);
        r.active = 0;
    }
    ++r.frames;
}

void View_DrawHairWall()
{
    const SHairWallRecord& r = g_HairWall;
    if (r.active && r.state == 100)
        DrawWall(r.target, std::min<int>(r.wallFrame, 4), 1.0f);
}

// The status goes at once, before the fade. With an invalid holder the sequence still runs its
// length, with sounds but no motion, camera move or picture.
void View_StartHairWallBreak(int holder)
{
    SHairWallBreakRecord& r = g_HairWallBreak;
    r = SHairWallBreakRecord();
    r.active = 1;
    r.holder = int16_t(holder);
    if (fx::IsValidPlayer(holder)) {
        fx::Motion(holder, 15, 200);
        Rule_RemoveStatusEffect(holder, kWallStatus);
    }
}

void View_UpdateHairWallBreak()
{
    SHairWallBreakRecord& r = g_HairWallBreak;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (fx::IsValidPlayer(r.holder))
            View_MoveCameraTo(fx::UnitPos(r.holder, false), 1.0f, 0.05f);
        // Tested before the end condition, so the sound also plays at frame 200, the last update
        // of this state.
        if (r.frames % 50 == 0)
            Snd_PlayEffect(5);
        if (r.frames > 199) {
            r.state = 200;
            r.frames = 0;
        }
    } else {
        r.active = 0;
    }
    ++r.frames;
}

void View_DrawHairWallBreak()
{
    const SHairWallBreakRecord& r = g_HairWallBreak;
    // Fades the last picture linearly: alpha is 0.75 at frame 50 and 0 at frame 200.
    if (r.active && r.state == 100)
        DrawWall(r.holder, 4, std::max(0.0f, 1.0f - float(r.frames) / 200.0f));
}
