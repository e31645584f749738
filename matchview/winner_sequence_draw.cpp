#include "matchview/winner_sequence_draw.h"

#include <algorithm>
#include <cstdint>

#include "engine/graphics/render_states.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/winner_sequence.h"
#include "matchview/star_confetti.h"
#include "shell/base/display_state.h"

void Match_DrawWinnerFade()
{
    const SWinnerSequence& w = g_WinnerSequence;
    if (!w.active)
        return;
    const int32_t alpha = std::max(0, g_GameMode == GameModeSnowCastle ? std::min(64, w.bannerTimer / 2)
                                                                         : std::min(128, w.bannerTimer * 2));
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, uint32_t(alpha) << 24);
    Eng_End2DDraw();
}

void Match_DrawWinnerSequence()
{
    const SWinnerSequence& w = g_WinnerSequence;
    if (!w.active || g_GameMode == GameModeCoopBoss || g_GameMode == GameModeSnowCastle)
        return;
    // The confetti under the match camera (the board units around the winner wait for the
    // board view's plain unit draw).
    View_ApplyCamera();
    View_DrawStarConfetti();
    // The bands in the colour of the winner's turn slot.
    static const uint32_t kBandColours[4] = {0xFFC595, 0xBBE0FF, 0xB5FFB3, 0xFFF29B};
    const CInGamePlayer* winner = Match_GetPlayer(w.winnerSlot);
    const int slot = winner ? std::clamp(winner->turnSlot, 0, 3) : 0;
    const uint32_t alpha = uint32_t(std::min(2 * w.bannerTimer, 255));
    const uint32_t colour = (alpha << 24) | kBandColours[slot];
    // Untextured, whatever the confetti left bound.
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, 0, g_ResolutionWidth, 100, colour);
    Eng_FillRect(0, g_ResolutionHeight - 100, g_ResolutionWidth, g_ResolutionHeight, colour);
    Eng_End2DDraw();
}
