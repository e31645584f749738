// The card shuffle's two figures beside the row, as its drawing hands them to the match view: the
// player's portrait (mirrored to face the host) and the host's figure each stand in a square
// around their point whose top edge alone bobs; the bottom edge stays put.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"

namespace {

using Rect = std::array<int, 4>;
Rect s_Portrait, s_Host;

TEST(CardShuffleFigures, OnlyTheTopEdgeBobs)
{
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
    g_Players.clear();
    g_Players.emplace_back();
    g_Players[0].controllerKind = kControllerLocalHuman;
    const SCardShuffleViewHooks saved = Minigame_GetCardShuffleViewHooks();
    SCardShuffleViewHooks hooks;
    hooks.drawPortrait = [](int, int, int x0, int y0, int x1, int y1) { s_Portrait = {x0, y0, x1, y1}; };
    hooks.drawHost = [](int, int x0, int y0, int x1, int y1) { s_Host = {x0, y0, x1, y1}; };
    Minigame_SetCardShuffleViewHooks(hooks);

    CMinigame_CardShuffle game;
    game.Setup(0, 0, 7, -1, 0, -1);
    game.Start();
    game.m_Phase = SHUFFLE_PICK;
    const int half = int(192.0f * 1.2f) / 2; // s = min(1280 / 800, 720 / 600)
    std::set<int> portraitTops, hostTops;
    for (const float time : {0.0f, 200.0f, 450.0f, 1234.0f}) {
        game.m_TotalTime = time;
        game.Draw();
        EXPECT_EQ(s_Portrait, (Rect{game.m_PortraitX + half, s_Portrait[1], game.m_PortraitX - half,
                                    game.m_PortraitY + half}))
            << "time " << time;
        EXPECT_EQ(s_Host, (Rect{game.m_HostX - half, s_Host[1], game.m_HostX + half, game.m_HostY + half}))
            << "time " << time;
        EXPECT_NEAR(s_Portrait[1], game.m_PortraitY - half + 2, 3) << "time " << time;
        EXPECT_NEAR(s_Host[1], game.m_HostY - half + 2, 3) << "time " << time;
        portraitTops.insert(s_Portrait[1]);
        hostTops.insert(s_Host[1]);
    }
    EXPECT_GE(portraitTops.size(), 2u);
    EXPECT_GE(hostTops.size(), 2u);

    Minigame_SetCardShuffleViewHooks(saved);
    g_Players.clear();
}

} // namespace
