// The match draw: one frame in passes, in the order the match's pieces must be drawn (several of
// them advance their own animation as they draw, so the order and the count per frame matter).
#include "matchview/match_scene_draw.h"

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/mouse_pointer.h"
#include "ingame_events/party_items.h"
#include "match/board_event_sequences.h"
#include "match/board_prompts.h"
#include "match/norma_check.h"
#include "match/panel_card_sequence.h"
#include "match/panel_event_sequences.h"
#include "match/pause_menu.h"
#include "match/settings_menu_calls.h"
#include "matchview/pause_menu_draw.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/match_state.h"
#include "match/state/minigame_base.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_voice_lists.h"
#include "match/winner_sequence.h"
#include "match/battle_challenge_prompt.h"
#include "matchview/battle_challenge_prompt_draw.h"
#include "matchview/effect_particles_draw.h"
#include "matchview/winner_sequence_draw.h"
#include "matchview/battle_screen.h"
#include "matchview/board_pass.h"
#include "matchview/board_prompt_draws.h"
#include "matchview/dice_roll_draw.h"
#include "match/effect_particles.h"
#include "match/sequences/effect_sequences.h"
#include "matchview/effect_sequence_kinds.h"
#include "matchview/hand_display.h"
#include "matchview/hud_overlays.h"
#include "matchview/hyper_card_strikes.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "matchview/network_wait.h"
#include "matchview/pickup_sprites.h"
#include "matchview/player_info_window.h"
#include "matchview/player_windows.h"
#include "matchview/stage_lights.h"
#include "match/turn_prompts.h"
#include "matchview/turn_prompt_draws.h"
#include "matchview/unit_sprites.h"
#include "online/chat.h"
#include "rules/dice_roll.h"
#include "shell/screen_fade.h"
#include "shell/base/window_services.h"
#include "match/state/character_voice_list.h"

namespace {

bool WinnerSequenceRunning()
{
    return g_WinnerSequence.active != 0;
}

// Each pass is one scene, skipped when the scene cannot begin.
template <typename F>
void Pass(F draw)
{
    if (!Eng_BeginScene())
        return;
    draw();
    Eng_EndScene();
}

void SelectFrameTarget()
{
    if (g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
    else
        Eng_SetBackBufferRenderTarget();
}

void DrawUnitPortraits(bool list1)
{
    for (size_t i = 0; i < g_Players.size(); ++i) {
        Eng_SetIndexedRenderTarget(int(i), list1);
        if (!Eng_BeginScene())
            continue;
        Eng_ClearColor(0x00000000u);
        View_RenderUnitGraphic(int(i), list1 ? 1 : 0);
        Eng_EndScene();
    }
}

void DrawBoardPass()
{
    Eng_ClearColor(0xFF55DD99);
    Eng_ClearDepth(1.0f);
    View_DrawBoardScene();
    View_DrawChristsmasher(1);
}

void DrawUnitPass()
{
    View_DrawPanelMarks(1, -1, -1);
    View_DrawBoardUnits();
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_DrawCarriedObjects(int(i), 5);
    View_DrawMatchObjects();
    View_DrawEffectParticles(3);
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_DrawCarriedObjects(int(i), 3);
    // The triggered bombs under every player.
    for (const CInGamePlayer& p : g_Players)
        View_DrawPanelBombs(2, p.panel);
}

void DrawForegroundPass()
{
    View_DrawFrontScene();
}

void DrawHudPass()
{
    // The board darkens while party fireworks fly.
    Evt_DrawPartyItemDimming();
    View_DrawTurnCounter();
    View_DrawMessagePopups(1);
    Match_DrawDestinationPrompt();
    // The in-match events drawn with the board.
    Evt_DrawEventLayer(0);
    // The countdowns go over the windows in the collection modes, under them otherwise.
    const bool collection = Match_IsCollectionEventMode();
    if (!collection)
        View_DrawActionCountdowns();
    View_DrawPlayerWindows();
    if (collection)
        View_DrawActionCountdowns();
    View_DrawSpectatorBadge();
    if (g_GameEventStack.empty()) {
        if (g_MatchPhase == 100)
            View_DrawChapterBanner();
        else if (g_MatchPhase == 200)
            View_DrawHandDisplay();
        else if (g_MatchPhase == 310 || g_MatchPhase == 311)
            View_DrawStepCounter();
    }
    View_DrawCardUseDisplay();
    View_DrawHandDiscard();
    Match_DrawTrapPlacementSequence();
    Match_DrawTargetPrompt();
    View_DrawHomeStopPrompt();
    Match_DrawPanelCardSequence();
    Match_DrawCardDrawSequence();
    Match_DrawNormaCheckSequence();
    Match_DrawMineLayerEvent();
    // The hyper-card effects follow the card gifts and the bomb toss: scalpels, hair wall and its
    // break, the snowflakes, the healing meal, the present box.
    for (int32_t kind : {30, kGiftSequenceKind, 53, 56, 59, 60, 61, 62, 63, 68, 69, 70})
        View_DrawEffectSequence(kind);
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_DrawCarriedObjects(int(i), 2);
    Evt_DrawPartyItemFireworks();
    View_DrawBattleScreen();
    if (g_MatchState.currentMinigame && g_MatchState.currentMinigame->IsRunning())
        g_MatchState.currentMinigame->Draw();
    View_DrawEffectSequence(40);
    View_DrawMessagePopups(2);
    Rule_DrawDiceRoll();
    if (!View_IsEffectSequenceActive(40))
        View_DrawBattleChallenge();
    View_DrawPickupSprites();
    View_DrawMessageBubble();
    View_DrawInfoTab();
    View_DrawRecentCards();
    View_DrawPlayerInfoWindow();
    View_DrawSlotRequestButton();
    // The in-match events drawn over the HUD.
    Evt_DrawEventLayer(1);
    if (WinnerSequenceRunning())
        Match_DrawWinnerFade();
    // The pending online notice's panel, over everything of the HUD.
    View_DrawNetworkWait();
}

} // namespace

void Match_DrawMatchScene()
{
    DrawUnitPortraits(false);
    SelectFrameTarget();
    Pass(DrawBoardPass);
    Pass(DrawUnitPass);
    Pass(DrawForegroundPass);
    if (!WinnerSequenceRunning())
        DrawUnitPortraits(true);
    SelectFrameTarget();
    Pass(DrawHudPass);
    Pass([] {
        if (WinnerSequenceRunning())
            Match_DrawWinnerSequence();
        if (g_OnlineSession)
            Net_DrawChat(1);
        for (const std::unique_ptr<CQZACharacterVoiceList>& list : g_PlayerVoiceLists)
            if (list)
                list->Draw();
        if (g_PauseMenu.open)
            Match_DrawPauseMenu();
    });
    // The settings menu opened from the pause menu, over it (a scene of its own).
    if (Match_IsSettingsMenuOpen())
        Match_DrawSettingsMenu();
    Pass([] {
        Game_DrawScreenFade();
        Menu_DrawPointer();
        Game_PresentScaledScreen();
    });
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
