// Where the online room page's elements are: the element under a point on the host's and the
// member's page (bounds exclusive; a later test overrides an earlier one) and the panel rows.
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "room/online_room_join_wait.h"
#include "room/online_room_pages.h"
#include "room/room_field_lists.h"
#include "shell/base/display_state.h"

namespace {

// All four edges are outside: with l = 10 and r = 20, x hits from 11 to 19. Two boxes that share
// an edge therefore leave a one-pixel seam that belongs to neither.
bool In(int x, int y, int l, int r, int t, int b)
{
    return x > l && x < r && y > t && y < b;
}

bool RemoteHuman(int slot)
{
    // A negative slot turns into a huge size_t and fails the bounds test, so no separate check is
    // needed.
    return size_t(slot) < g_Players.size() && g_Players[size_t(slot)].controllerKind == kControllerRemoteHuman;
}

// The row of slot i's seat tabs: below even panels, above odd ones.
int TabRow(int slot)
{
    return g_ResolutionHeight / 2 + (slot % 2 == 0 ? 143 : -169);
}

bool DailyWindowOpen()
{
    return g_Room.dailyChallengeWindow && g_Room.dailyChallengeWindow->IsVisible();
}

bool Coop()
{
    return g_GameMode == GameModeCoopBoss;
}

// Writes id only on a hit, so a miss leaves the caller's value. The two boxes overlap from W / 2 -
// 8 to W / 2 + 10, and there the first one wins. The second button's id has to be ok + 1.
bool Dialog(int x, int y, int32_t& id, int32_t ok)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    if (In(x, y, W / 2 - 209, W / 2 + 11, H / 2 + 76, H / 2 + 196))
        id = ok;
    else if (In(x, y, W / 2 - 9, W / 2 + 211, H / 2 + 76, H / 2 + 196))
        id = ok + 1;
    else
        return false;
    return true;
}

} // namespace

int32_t OnlineRoom_PanelX(int slot)
{
    // At a width of 1280 the four panels get 355, 545, 735 and 925; the seat tab tests below use
    // the same step of 190.
    return g_ResolutionWidth / 2 - 285 + 190 * slot;
}

int32_t OnlineRoom_PanelY(int slot)
{
    return g_ResolutionHeight / 2 - 25 + 10 * (slot % 2);
}

int32_t OnlineRoom_FieldLineY()
{
    return g_ResolutionHeight / 2 + (g_ResolutionHeight <= 640 ? 164 : 171);
}

int32_t OnlineRoom_FindHostElement(int x, int y)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, F = OnlineRoom_FieldLineY();
    int32_t id = -1;
    // The two questions come first and return at once, so nothing beneath an open one can be hit,
    // and they still answer when matchUnderWay shuts the rest of the page.
    if (g_Room.state == kHostLeaveConfirm) {
        Dialog(x, y, id, ROOMPAGE_LEAVE_OK);
        return id;
    }
    if (g_Room.state == kHostKickConfirm) {
        Dialog(x, y, id, ROOMPAGE_KICK_OK);
        return id;
    }
    if (g_Room.matchUnderWay)
        return -1;
    if (In(x, y, W - 130, W - 10, H - 135, H - 85))
        id = ROOMPAGE_LEAVE;
    if (In(x, y, W - 130, W - 10, H - 65, H - 15))
        id = ROOMPAGE_START;
    if (In(x, y, W / 2 + 149, W / 2 + 171, F - 12, F + 12))
        id = ROOMPAGE_RANDOM_FILTER;
    if (In(x, y, W / 2 - 238, W / 2 - 190, F - 24, F + 24))
        id = ROOMPAGE_PREV_FIELD;
    if (In(x, y, W / 2 + 190, W / 2 + 238, F - 24, F + 24))
        id = ROOMPAGE_NEXT_FIELD;
    if (In(x, y, W / 2 - 115, W / 2 - 57, H / 2 + 246, H / 2 + 280))
        id = ROOMPAGE_HOVER_A;
    if (In(x, y, W / 2 - 59, W / 2 - 1, H / 2 + 246, H / 2 + 280))
        id = ROOMPAGE_HOVER_B;
    // Five edges make four boxes. They cover the lower part of the two hover boxes above and win
    // there, except on the seams: at W / 2 - 80, H / 2 + 270 the id stays ROOMPAGE_HOVER_A.
    static const int kSpeedLeft[5] = {-154, -117, -80, -43, -6};
    for (int k = 0; k < 4; ++k)
        if (In(x, y, W / 2 + kSpeedLeft[k], W / 2 + kSpeedLeft[k + 1], H / 2 + 260, H / 2 + 280))
            id = ROOMPAGE_SPEED + k;
    if (!Coop()) {
        // With the field line at H / 2 + 171, the next-field box reaches down into this one: W / 2
        // + 200, H / 2 + 190 hits both, and the later test makes it ROOMPAGE_EVENTS_ON. Moving
        // these tests up would change the result.
        if (In(x, y, W / 2 + 170, W / 2 + 218, H / 2 + 187, H / 2 + 224))
            id = ROOMPAGE_EVENTS_ON;
        if (In(x, y, W / 2 + 221, W / 2 + 269, H / 2 + 187, H / 2 + 224))
            id = ROOMPAGE_EVENTS_OFF;
        if (In(x, y, W / 2 + 121, W / 2 + 143, H / 2 + 197, H / 2 + 221))
            id = ROOMPAGE_EVENT_FILTER;
        if (In(x, y, W / 2 + 139, W / 2 + 161, H / 2 + 199, H / 2 + 225))
            id = ROOMPAGE_DEFAULT_EVENTS;
        if (In(x, y, W / 2 + 160, W / 2 + 181, H / 2 + 199, H / 2 + 225))
            id = ROOMPAGE_RESET_EVENTS;
    }
    for (int a = 0; a < (Coop() ? 4 : 6); ++a) {
        // The arrows are numbered left then right, row by row: a = 3 is column 1, row 1. Co-op
        // leaves out the third row.
        const int j = a % 2, k = a / 2;
        if (In(x, y, W / 2 + 6 + 252 * j, W / 2 + 30 + 252 * j, H / 2 + 225 + 25 * k, H / 2 + 249 + 25 * k))
            id = ROOMPAGE_RULE_ARROW + a;
    }
    for (int i = 0; i < 4; ++i) {
        if (!RemoteHuman(i))
            continue;
        const int P = TabRow(i);
        if (In(x, y, W / 2 - 361 + 190 * i, W / 2 - 288 + 190 * i, P - 14, P + 18)) {
            id = ROOMPAGE_INVITE + i;
            break;
        }
        if (In(x, y, W / 2 - 263 + 190 * i, W / 2 - 205 + 190 * i, P - 14, P + 18)) {
            id = ROOMPAGE_KICK + i;
            break;
        }
    }
    if (In(x, y, W / 2 - 352, W / 2 - 288, H / 2 + 240, H / 2 + 304))
        id = ROOMPAGE_CHALLENGES;
    return id;
}

// Chooses between two layouts of the same corner. With two buttons, the upper box is
// ROOMPAGE_LEAVE and the lower ROOMPAGE_START; otherwise the lower box turns into ROOMPAGE_LEAVE
// and the upper one is not tested.
bool OnlineRoom_MemberHasTwoButtons()
{
    return !g_SpectatorJoin.midMatchJoin && !g_Room.matchUnderWay && !g_Room.slotRequestPending &&
           g_LocalPlayer >= 0 && g_LocalPlayer <= 3;
}

int32_t OnlineRoom_FindMemberElement(int x, int y)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, s = g_Room.state;
    int32_t id = -1;
    const bool daily = DailyWindowOpen();
    if (!daily) {
        const bool confirm = s >= kMemberChangingOwner && s <= kMemberToPlayerConfirm;
        if (!confirm) {
            if (OnlineRoom_MemberHasTwoButtons()) {
                if (In(x, y, W - 130, W - 10, H - 135, H - 82))
                    id = ROOMPAGE_LEAVE;
                if (In(x, y, W - 130, W - 10, H - 65, H - 12))
                    id = ROOMPAGE_START;
            } else if (In(x, y, W - 130, W - 10, H - 65, H - 12)) {
                id = ROOMPAGE_LEAVE;
            }
        }
        if (s != kMemberChangingOwner && s != kMemberToSpectatorConfirm && s != kMemberToPlayerConfirm &&
            In(x, y, W - 268, W - 132, H - 65, H - 12))
            id = ROOMPAGE_SEAT_SWITCH;
        for (int i = 0; i < 4; ++i) {
            const int P = TabRow(i);
            if (RemoteHuman(i) && In(x, y, W / 2 - 321 + 190 * i, W / 2 - 245 + 190 * i, P - 14, P + 18)) {
                id = ROOMPAGE_INVITE + i;
                break;
            }
        }
        if (g_MatchFieldNumber == -1 && In(x, y, W / 2 + 146, W / 2 + 175, H / 2 + 157, H / 2 + 193))
            id = ROOMPAGE_RANDOM_FILTER;
        if (In(x, y, W / 2 + 121, W / 2 + 147, H / 2 + 197, H / 2 + 225))
            id = ROOMPAGE_EVENT_FILTER;
        if (In(x, y, W / 2 - 352, W / 2 - 288, H / 2 + 240, H / 2 + 304))
            id = ROOMPAGE_CHALLENGES;
    }
    // The question is tested last and overwrites whatever lay under its buttons; a point beside
    // both buttons keeps the id found above.
    if (s >= kMemberLeaveConfirm && s <= kMemberToPlayerConfirm)
        Dialog(x, y, id, ROOMPAGE_LEAVE_OK);
    return id;
}
