/*
 * Works out what the pointer is over on the match screen, handles the request for a seat in an
 * online match, and runs the warp move. Hover results go to g_HudHover as one number: the record's
 * number, 100 * (seat + 1) + card for a hand, 1010 for the seat button, 2000 + card for the recent
 * cards. A later hit overwrites an earlier one, and a miss leaves the value as it was. The warp
 * move steps g_WarpMove through states 100, 200 and 300 and ends by queueing an event for the
 * dispatcher.
 */
#include "match/hud_input.h"

#include "board/field_info.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "match/match_chat_calls.h"
#include "match/state/game_messages.h"
#include "match/state/board_setup_utils.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/unit_motions.h"
#include "match/state/game_event_stack.h"
#include "match/turn_bookkeeping.h"
#include "match/turn_hooks.h"
#include "match/winner_sequence.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

// A reference, not a copy: writing it changes the field inside g_MatchState.
int32_t& g_HudHover = g_MatchState.hudInput.hoverIndex;
uint8_t g_HudHyperSwitch[4] = {1, 1, 1, 1};
uint8_t g_SeatRequestLock = 0;

namespace {

// Both bounds are excluded: 0 to 180 accepts 1 to 179.
bool Inside(int v, int low, int high)
{
    return low < v && v < high;
}

bool WinnerSequenceRunning()
{
    return g_WinnerSequence.active != 0;
}

// The player is put on the target before the step hook and the camera call, which therefore work
// with the new position. Both panel fields get the same value.
void Arrive(SWarpMove& w, CInGamePlayer& p, int panel)
{
    p.panel = panel;
    p.nextPanel = panel;
    Match_OnPlayerStepOnPanel(w.player);
    View_MoveCameraTo(Match_GetPlayerUnitPos(w.player, true), 1.0f, 0.05f);
    w.state = 300;
    w.counter = 0;
}

// A warp panel a peer names must be a real panel the unit can warp to: kind 7, 23 or 24, or the
// panel the warp started from (when no other one has an exit in the unit's direction).
bool IsWarpTarget(int panel, int from)
{
    // The range test must come first, as the panel is indexed right after it.
    if (panel < 0 || size_t(panel) >= g_Board.panels.size() || !g_Board.panels[size_t(panel)].IsPanel())
        return false;
    const int kind = g_Board.panels[size_t(panel)].GetCurrentKind();
    return panel == from || kind == 7 || kind == 23 || kind == 24;
}

} // namespace

void Match_UpdateHudHover()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
    const int records = int(g_Players.size());
    // Up to four records, every item hovered here lies in the top band of 180 px or the bottom one
    // of 232 (the records' rows, the hands' rows, the recent cards): a pointer between them points
    // at none, and the right button needs a record hovered. The co-op boss's portrait lies
    // elsewhere.
    if (records <= 4 && g_GameMode != GameModeCoopBoss && !Inside(my, 0, 180) && !Inside(my, h - 232, h))
        return;
    if (!Evt_IsNoExclusiveEventActive())
        return;
    const bool idle = Match_IsNetworkSyncIdle();
    // The records' panels stand two to a row: a row the pointer is not in is passed over whole.
    for (int row = 0; idle && 2 * row < records; ++row) {
        // On a screen 720 high, row 0 starts at 0 and row 1 at 540; on one 1280 wide, the columns
        // start at 0 and 1170.
        const int y0 = (h - 180) * row;
        if (!Inside(my, y0, y0 + 180))
            continue;
        for (int i = 2 * row; i < records && i < 2 * row + 2; ++i) {
            const int x0 = (w - 110) * (i % 2);
            if (Inside(mx, x0, x0 + 110))
                g_HudHover = i;
        }
    }
    if (g_GameMode == GameModeCoopBoss) {
        // The boss's portrait on the co-op panel shows the boss's info window (record 4), whatever
        // the network does. TODO(seasonal): the boss's announced action cards (3000 + k).
        if (Match_IsPointerOnCoopBossPortrait()) {
            g_HudHover = 4;
            return;
        }
    }
    // A hand's row is 44 px high: a pointer above or below it points at none of its cards.
    const auto inHandRow = [my, h](int s) {
        // Seats 0 and 1 share the upper row, 2 and 3 the lower: at height 720 the centres are 155
        // and 695.
        const int y = (s / 2) * (h - 180) + 155;
        return Inside(my, y - 20, y + 24);
    };
    // Seats 0 and 2 stand for both rows, so this one test can skip the whole loop.
    const bool handRows = inHandRow(0) || inHandRow(2);
    for (int s = 0; idle && handRows && s <= 3 && Match_IsValidPlayerIndex(s); ++s) {
        const int y = (s / 2) * (h - 180) + 155;
        if (!inHandRow(s))
            continue;
        // The seat number is looked up as an id, since it need not equal the index in g_Players.
        // The hover value keeps the seat: seat 2, card 3 gives 303.
        const int p = Game_FindPlayerIndexById(s);
        if (!Match_IsValidPlayerIndex(p))
            continue;
        const std::vector<SHandCard>& hand = g_Players[size_t(p)].hand;
        for (size_t j = 0; j < hand.size(); ++j) {
            // Even seats lay their cards out to the right, odd ones to the left. The areas of
            // neighbours touch: cards 0 and 1 of seat 0 cover 115 to 145 and 145 to 175, and at
            // 145 the later card wins.
            const int x = s % 2 == 0 ? 130 + 30 * int(j) : w - 130 - 30 * int(j);
            if (Inside(mx, x - 16, x + 16) && Inside(my, y - 20, y + 24) && hand[j].cardId != 0)
                g_HudHover = 100 * (s + 1) + int(j);
        }
    }
    const bool recentRow = Inside(my, h - 232, h - 180);
    for (size_t j = 0; idle && recentRow && j < g_RecentCards.size(); ++j) {
        const int x = w - 42 * int(j);
        if (Inside(mx, x - 38, x + 2) && Inside(my, h - 232, h - 180))
            g_HudHover = 2000 + int(j);
    }
    // The upper bound keeps out the codes of cards and buttons. The switch turns only for a unit
    // with a second hyper card, and p < 4 keeps the index inside the four-entry array.
    if (g_MatchInput.rightButton == INPUT_PRESSED && g_HudHover >= 0 && g_HudHover < records) {
        const int p = Game_FindPlayerIndexById(g_HudHover);
        const CInGamePlayer* rec = Match_GetPlayer(p);
        const SUnitDef* unit = rec ? Db_FindUnit(rec->unitId) : nullptr;
        if (rec && p < 4 && !Match_UsesCoopRoleHyper(*rec) && unit && unit->hyperCard2 != 0) {
            g_HudHyperSwitch[p] = g_HudHyperSwitch[p] ? 0 : 1;
            Snd_PlayEffect(50);
        }
    }
}

void Match_UpdateSeatRequestButton()
{
    if (!g_OnlineSession || !Evt_IsNoExclusiveEventActive())
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
    if (Inside(mx, w / 2 - 105, w / 2 + 105) && Inside(my, h - 130, h - 65) && Match_IsNetworkSyncIdle())
        g_HudHover = 1010;
    // Numbers from 50 up are lobby indices shifted by 50, so 53 is member 3.
    const int m = g_LocalPlayer > 49 ? g_LocalPlayer - 50 : g_LocalPlayer;
    if (m < 0 || size_t(m) >= g_LobbyMembers.size())
        return;
    SLobbyMember& member = g_LobbyMembers[size_t(m)];
    if (member.state != 2 || g_OnlineMatchNotice.kind == 11)
        return;
    const uint64_t now = g_FrameTickCount;
    // A zero time means no request was made yet; otherwise 120000 ticks must pass before the next.
    if (member.lastRequestTime != 0 && now - member.lastRequestTime < 120000)
        return;
    // A seat counts as taken when a human plays it or a member is already set to take it over; a
    // request needs at least one of the four left.
    int taken = 0;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const CInGamePlayer& p = g_Players[i];
        if (p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerRemoteHuman ||
            p.takeoverMember >= 0)
            ++taken;
    }
    if (taken >= 4)
        return;
    if (g_SeatRequestLock || g_MatchInput.leftButton != INPUT_PRESSED || g_HudHover != 1010 || WinnerSequenceRunning())
        return;
    Snd_PlayEffect(1);
    // Low byte first: the local player in bytes 0 and 1, the session in 2 and 3, then nine 16-bit
    // ones in bytes 4 to 21. The last two bytes stay 0.
    uint8_t message[24] = {};
    message[0] = uint8_t(g_LocalPlayer & 0xFF);
    message[1] = uint8_t((g_LocalPlayer >> 8) & 0xFF);
    message[2] = uint8_t(g_SessionId & 0xFF);
    message[3] = uint8_t(g_SessionId >> 8);
    for (int k = 0; k < 9; ++k)
        message[4 + 2 * k] = 1;
    const bool hostKnown = g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size();
    const bool sent =
        hostKnown && Match_SendSeatRequestPacket(g_LobbyMembers[size_t(g_HostMemberIndex)].steamId, message, sizeof message);
    if (!sent)
        return;
    // Set only after a successful send, so a failed request starts no waiting time and can be
    // clicked again.
    g_OnlineMatchNotice.kind = 11;
    member.lastRequestTime = now;
    Match_AddSystemChatMessage("CHAT_SYSTEM_REQUESTEDPLAYERSLOT");
}

void Match_StartWarpMoveSequence(int player, int panel, int diceCount)
{
    // There is a single warp block, so a new start replaces a move still in progress.
    SWarpMove& w = g_WarpMove;
    w.player = player;
    w.panel = panel;
    w.diceCount = diceCount;
    w.state = 100;
    w.counter = 0;
    w.active = 1;
    Snd_PlayEffectWithAnnouncerFallback(88);
}

void Match_UpdateWarpMoveSequence()
{
    SWarpMove& w = g_WarpMove;
    if (!w.active)
        return;
    CInGamePlayer* p = Match_GetPlayer(w.player);
    if (!p) {
        w.active = 0;
        return;
    }
    // True when this machine controls the unit. It then picks the target and announces it;
    // otherwise the target must come in a message.
    const bool decidedHere = p->controllerKind == kControllerLocalHuman || p->controllerKind == kControllerLocalCpu;
    if (w.state == 100) {
        if (w.counter > 50) {
            w.state = 200;
            w.counter = 0;
            Match_SetPlayerMotion(w.player, 3, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(17);
        }
    } else if (w.state == 200) {
        // The counter keeps growing past 50, so a move decided elsewhere looks for its message on
        // every update until one arrives.
        if (w.counter >= 50) {
            if (decidedHere) {
                const int target = Game_PickRandomDestinationPanel(w.panel, w.player);
                Arrive(w, *p, target);
                SGamePacket message = Match_MakeGameMessage(5);
                Match_PutMessageWord(message, 8, target);
                Match_SendGameMessage(w.player, message, kWarpMoveChannel);
            } else {
                SGamePacket message{};
                if (Match_ReceiveGameMessage(w.player, message, kWarpMoveChannel) && Match_GetMessageWord(message, 0) == 5) {
                    const int32_t target = Match_GetMessageWord(message, 8);
                    // After a refusal the state stays 200, and a later message can still complete
                    // the move.
                    if (IsWarpTarget(target, w.panel))
                        Arrive(w, *p, target);
                    else
                        Eng_DebugLog("  Warp move of player %d refused: panel %d\n", w.player, target);
                }
            }
        }
    } else if (w.state == 300) {
        if (w.counter >= (decidedHere ? 100 : 50)) {
            // The dispatcher turns this event into the move-again roll. It compares param[0] with
            // the player's panel once more, so the roll is dropped if the player has left it by
            // then.
            w.active = 0;
            SPlayerEvent e;
            e.player = w.player;
            e.kind = 12;
            e.param[0] = p->panel;
            e.param[2] = w.diceCount;
            g_PlayerEventQueue.push_back(e);
        }
    }
    // Runs after a state change too, so a counter just set to 0 is seen as 1 by the new state's
    // first update.
    ++w.counter;
}
