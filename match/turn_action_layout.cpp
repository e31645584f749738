/*
 * Derives the action choice's button styles, button positions and hand-card positions from the
 * player records, the screen size and the camera scale, keeping nothing between calls. The index
 * of a style in the list is the index the position and hit-test functions expect, and the count
 * passed to them must be that list's length. A changed resolution or camera scale therefore moves
 * the row and its click boxes together.
 */
#include "match/turn_action_layout.h"

#include <algorithm>

#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/turn_actions.h"
#include "match/state/match_camera.h"
#include "match/state/room_match_setup_stub.h"
#include "shell/base/display_state.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"

namespace {

constexpr int32_t kStyleMove = 33;
constexpr int32_t kStyleCards = 34;

int RemoteHumans()
{
    return int(std::count_if(g_Players.begin(), g_Players.end(),
                             [](const CInGamePlayer& p) { return p.controllerKind == kControllerRemoteHuman; }));
}

// Fewer than six cards in the hands of the players numbered 2 and 3 (the bottom corners).
bool BottomHandsSmall()
{
    // These are player ids, so they are turned into indices first; a missing player counts as a
    // small hand.
    for (int slot : {2, 3}) {
        const CInGamePlayer* p = Match_GetPlayer(Game_FindPlayerIndexById(slot));
        if (p && p->hand.size() >= 6)
            return false;
    }
    return true;
}

} // namespace

bool View_CanPlayFromHand(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && p->controllerKind == kControllerLocalHuman && !p->hand.empty();
}

std::vector<int32_t> View_ListTurnActionButtons(int player)
{
    std::vector<int32_t> list;
    if (!Match_IsValidPlayerIndex(player))
        return list;
    list.push_back(kStyleMove);
    if (View_CanPlayFromHand(player))
        list.push_back(kStyleCards);
    Match_ListTurnActions(player, list);
    return list;
}

int View_GetTurnActionRowY()
{
    const int H = g_ResolutionHeight;
    const float c = View_GetCameraScale();
    // The lift shrinks as the camera scale grows, 46 at 1.0 and 23 at 2.0; the test avoids
    // dividing by zero.
    const int lift = c > 0.0f ? int(46.0f / c) : 0;
    // At height 1080 and scale 1.0 this is 540 + 50 + 29 + 46 = 665, under the cap of 860.
    const int y = H / 2 + 50 - int(float(H - 720) * -0.08333f) + lift;
    return std::min(y, H - 220);
}

int View_GetTurnActionButtonX(int index, int count)
{
    // With width 1920 and three buttons the centres are 800, 960 and 1120.
    return g_ResolutionWidth / 2 + 80 - 80 * count + kTurnActionSpacing * index;
}

bool View_IsOverTurnActionButton(int index, int count, int x, int y)
{
    const int bx = View_GetTurnActionButtonX(index, count), by = View_GetTurnActionRowY();
    return x > bx - kTurnActionHoverHalfWidth && x < bx + kTurnActionHoverHalfWidth &&
           y > by - kTurnActionHoverAbove && y < by + kTurnActionHoverBelow;
}

int View_HitTestTurnActionButtons(int count, int x, int y)
{
    for (int i = 0; i < count; ++i)
        if (View_IsOverTurnActionButton(i, count, x, y))
            return i;
    return -1;
}

SHandRowLayout View_LayOutHandRow(int player)
{
    SHandRowLayout row;
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return row;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const int evenW = 2 * (W / 2);
    int w = evenW - 472;
    if (Match_IsCollectionEventMode())
        w = evenW - 668;
    else if (RemoteHumans() > 0 && !g_RoomNoTimeLimit && (g_CurrentPlayer == 2 || g_CurrentPlayer == 3))
        w = evenW - 572;
    const int h = H - H / 2 - 180;
    const int k = int(p->hand.size());
    const SCardRowLayout fit = Match_FitCardRowLayout(k, 1, w, h);
    row.scale = fit.scale;
    const float d = fit.spacing;
    const int y0 = H - int(125.0f * fit.scale);
    const int y = h < 125 ? y0 : BottomHandsSmall() ? y0 - 5 : y0 - 45;
    for (int i = 0; i < k; ++i) {
        // The halves keep the row centred for odd and even counts: around 960 with spacing 100,
        // three cards start at 860 and four at 810.
        const float x = float(W / 2) - float(k / 2) * d + d / 2 - float(k % 2) * d / 2 + float(i) * d;
        row.cards.push_back({int(x), y});
    }
    return row;
}
