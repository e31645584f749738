#include "match/leave_match_scene.h"

#include <malloc.h>

#include "database/unit_graphics.h"
#include "engine/debug_log.h"
#include "engine/graphics/model.h"
#include "engine/graphics/resource_list.h"
#include "match/effect_particles.h"
#include "match/online_match_calls.h"
#include "match/pause_menu.h"
#include "match/presentation/match_view_lifecycle.h"
#include "match/state/battle_state.h"
#include "match/state/field_npc.h"
#include "match/state/match_achievements.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "online/steam/steam_services.h"
#include "rules/field_effects.h"
#include "shell/game_globals.h"
#include "shell/profile_voices.h"
#include "shell/scene_switch.h"

uint8_t g_MatchEndedFlag = 0;

namespace {

constexpr int kOutOfMatchTurns = 3;

SLeaveMatchHandOver s_HandOver;

void ChooseScene(int32_t scene, bool init)
{
    g_Game.sceneId = scene;
    g_Game.sceneInit = init ? 1 : 0;
}

void UpdateRoomMembers()
{
    if (s_HandOver.updateRoomMembers)
        s_HandOver.updateRoomMembers();
}

} // namespace

void Match_SetLeaveMatchHandOver(const SLeaveMatchHandOver& handOver)
{
    s_HandOver = handOver;
}

void Match_LeaveMatchScene()
{
    if (s_HandOver.closeSettingsMenu)
        s_HandOver.closeSettingsMenu();

    const bool validLocal = Match_IsValidPlayerIndex(g_LocalPlayer);
    bool droppedOut = false;
    if (validLocal && g_Players[size_t(g_LocalPlayer)].autoTurns >= kOutOfMatchTurns) {
        g_MatchAbandoned = 1;
        droppedOut = true;
    }
    g_SavedWheelZoom = g_MatchCamera.wheelZoom;
    const bool online = g_OnlineSession;
    const bool left = g_MatchAbandoned != 0;
    const bool keepRecords = online && !left;

    for (CInGamePlayer& p : g_Players)
        if (p.unitId == 20017)
            p.unitId = 20018;
    if (validLocal && !left && s_HandOver.prepareMatchResults)
        s_HandOver.prepareMatchResults(g_LocalPlayer);
    Match_ViewLifecycle().ReleaseMatchView();
    View_ClearEffectParticles();
    for (SBattleCombatant& c : g_BattleCombatants)
        c.voiceList.reset(); // the last battle's subtitles

    // An online match played to its end against at least one remote human still seated adds to
    // the local unit's online play and win statistics (a match given up has no placings: it would
    // count as won). The online games played and won of the account are the score's.
    if (!left && online && g_MatchState.tallies.remotePlayerCounters[0] > 0 && Net_IsSteamAvailable() &&
        g_LocalPlayer < 4 && g_GameMode != GameModeSnowCastle)
        Match_AddUnitMatchStats();

    for (SFieldNpc& npc : g_FieldNpcs)
        Db_ReleaseUnitGraphics(npc.graphics);
    g_FieldNpcs.clear();
    g_DrawPile.clear();
    g_DiscardPile.clear();
    g_FieldEffects.clear();
    g_ActiveBoardEvents.clear();

    g_Game.previousSceneId = 12;
    if (online && g_PendingSessionId != 0) {
        // Taken: left pending, it would keep the host from ever timing out in the next match.
        g_SessionId = g_PendingSessionId;
        g_PendingSessionId = 0;
    }
    Game_ReleasePlayerRecords(g_Players, !keepRecords);

    if (!left) {
        if (online)
            Match_RestoreRoomSetup();
        if (g_LocalPlayer < 4) {
            ChooseScene(SCENE_RESULTS, true);
        } else {
            UpdateRoomMembers();
            ChooseScene(SCENE_ROOM, false);
        }
    } else if (!online) {
        ChooseScene(SCENE_ROOM, true);
    } else if (!g_MatchEndedFlag) {
        if (!droppedOut) {
            Match_EndMatchSession(g_IsMatchHost != 0, 1, 4);
            ChooseScene(SCENE_ROOM, true);
        } else {
            UpdateRoomMembers();
            Match_EndMatchSession(g_IsMatchHost != 0, 1, 5);
            ChooseScene(SCENE_ROOM, false);
        }
    } else {
        UpdateRoomMembers();
        Match_EndMatchSession(g_IsMatchHost != 0, 1, 3);
        ChooseScene(SCENE_ROOM, false);
    }

    Eng_DebugLog("  Leaving the match: scene 12 to scene %d (%s)\n", g_Game.sceneId,
                 left ? (droppedOut ? "dropped out" : "given up") : "ended");
    g_MatchEndedFlag = 0;
    Game_ReloadProfileUnitVoices(true, true);
    // The campaign flow reads whether the match was given up, so the flag is cleared after it.
    if (s_HandOver.advanceCampaignFlow)
        s_HandOver.advanceCampaignFlow();
    g_MatchAbandoned = 0;
    // What is left once the match has let go of its own and the menus' voices are back: the
    // graphics resources still listed and the heap in use, the same at the end of every match.
    const struct mallinfo2 heap = mallinfo2();
    Eng_DebugLog("  Match end: textures %u, surfaces %u, models %u, heap in use %zu KB\n", g_TextureList.count,
                 g_SurfaceList.count, g_ModelList.count, (heap.uordblks + heap.hblkhd) / 1024);
}
