/*
 * Runs two prompts as small state machines: state 100 waits for a pick, state 200 keeps the prompt
 * open a while longer, and then active drops to 0. In state 100 each update branches on the
 * chooser's controller: a local human picks with the mouse, a local CPU commits after a delay, and
 * any other kind waits for a message. Local picks are applied and sent on the prompt's channel;
 * received ones are checked against this machine's own candidates or routes first. The state lives
 * in globals shared with the route code, above all g_RouteList and g_ChosenRoute. List mode needs
 * Match_OpenTargetPrompt first, then Match_OpenTargetPlayerPrompt, because the former clears the
 * mode and its buttons.
 */
#include "match/board_prompts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_messages.h"
#include "match/match_scene.h"
#include "match/routes.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "rules/cpu_turn_choices.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

// A missing record reads as 0, so callers can compare the kind without a null check.
int32_t ControllerOf(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p ? p->controllerKind : 0;
}

bool AutoPlays(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && p->autoPlay;
}

// True only for INPUT_PRESSED. Whoever acts on a click sets the button to INPUT_HELD, so that the
// same press is not taken a second time.
bool Pressed()
{
    return g_MatchInput.leftButton == INPUT_PRESSED;
}

// ---- Target prompt --------------------------------------------------------------------------

void CommitTarget(bool send)
{
    // send is false for a pick that arrived as a message, so it is applied here without being sent
    // out again.
    STargetPrompt& t = g_TargetPlayerPrompt;
    Snd_PlayEffect(1);
    Match_MessageView().SetMessageDuration(10);
    if (send) {
        SGamePacket message = Match_MakeGameMessage(kTargetChosenKind);
        message[8] = uint8_t(t.target);
        Match_SendGameMessage(t.chooser, message, kTargetPromptChannel);
    }
    // Restarting the counter gives state 200 its own delay. The update still adds one after this,
    // so the prompt closes on the 100th update after the commit.
    t.counter = 0;
    t.state = 200;
    if (ControllerOf(t.chooser) == kControllerLocalHuman)
        Eng_DebugLog("Target of player %d: player %d\n", t.chooser, t.target);
}

// A target a chooser may pick: a player record whose selectable flag is set (list mode: one of
// the buttons).
bool IsChoosable(int target)
{
    const STargetPrompt& t = g_TargetPlayerPrompt;
    if (!Match_IsValidPlayerIndex(target))
        return false;
    if (t.listMode)
        return std::any_of(t.buttons.begin(), t.buttons.end(), [&](const STargetPortraitButton& b) { return b.player == target; });
    // In corner mode an index above 3 is accepted without a look at the flags; testing that first
    // keeps the lookup to entries 0..3.
    return target > 3 || t.selectable[target];
}

// One log line when a person here starts to choose: the players that may be picked and where.
void AnnounceTargetChoice()
{
    const STargetPrompt& t = g_TargetPlayerPrompt;
    std::string places;
    if (t.listMode) {
        for (const STargetPortraitButton& b : t.buttons)
            places += ", player " + std::to_string(b.player) + " at " + std::to_string(b.x) + "," + std::to_string(b.y);
    } else {
        for (int slot = 0; slot < 4; ++slot) {
            // Corners belong to turn slots but selectable is indexed by player, so the slot is
            // translated first. The tests match the hit test in Match_UpdateTargetPrompt, so the
            // log names corners that can be picked.
            const int player = Game_FindPlayerIndexById(slot);
            if (Match_IsValidPlayerIndex(player) && player < 4 && t.selectable[player])
                places += ", player " + std::to_string(player) + " at " +
                          std::to_string(Match_TargetPromptCornerX(slot)) + "," +
                          std::to_string(Match_TargetPromptCornerY(slot));
        }
    }
    Eng_DebugLog("Target choice of player %d, a person here: card %d%s\n", t.chooser, g_TargetPromptCard,
                 places.c_str());
}

int ComputerTarget()
{
    const STargetPrompt& t = g_TargetPlayerPrompt;
    // The rule's choice may be refused by IsChoosable; the lowest-numbered choosable player other
    // than the chooser then takes its place.
    const int chosen = Rule_ChooseCpuCardTarget(t.chooser, g_TargetPromptCard);
    if (IsChoosable(chosen))
        return chosen;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != t.chooser && IsChoosable(int(i)))
            return int(i);
    return t.target;
}

// ---- Destination prompt ---------------------------------------------------------------------

void CommitNextPanel(int panel, bool send)
{
    // Sets only the next panel and leaves movePlan alone; a whole route goes through TakeRoute
    // instead.
    SDestinationPrompt& d = g_DestinationPrompt;
    if (CInGamePlayer* p = Match_GetPlayer(d.chooser))
        p->nextPanel = panel;
    Match_StopAllPanelHops();
    if (send) {
        SGamePacket message = Match_MakeGameMessage(kDestinationChosenKind);
        Match_PutMessageWord(message, 8, panel);
        Match_SendGameMessage(d.chooser, message, kDestinationPromptChannel);
    }
    d.counter = 0;
    d.state = 200;
    Snd_PlayEffect(1);
    Match_MessageView().SetMessageDuration(10);
    Eng_DebugLog("Route of player %d: next panel %d\n", d.chooser, panel);
}

// A route of the move as a plan: without the end marker and the panel the unit stands on, so that
// its last entry is the next panel.
std::vector<int32_t> PlanOf(std::vector<int32_t> route, int currentPanel)
{
    // Routes are stored destination first. With the unit on panel 3, {9, 5, 3, -1} becomes {9, 5}:
    // 5 is the next panel and 9 the destination. A route that is already stripped passes
    // unchanged.
    if (!route.empty() && route.back() < 0)
        route.pop_back();
    // The marker has to go first, or back() would be the marker and the unit's own panel would
    // stay in the plan.
    if (!route.empty() && route.back() == currentPanel)
        route.pop_back();
    return route;
}

// The player's plan becomes the chosen route; its next panel the plan's last entry.
void TakeRoute(CInGamePlayer& p, const std::vector<int32_t>& route)
{
    // An empty route clears the plan but leaves nextPanel as it was.
    p.movePlan = route;
    if (!route.empty())
        p.nextPanel = route.back();
}

int ComputerNextPanel()
{
    const SDestinationPrompt& d = g_DestinationPrompt;
    return Rule_ChooseCpuNextPanel(d.chooser, d.candidates);
}

// A peer's route: every panel a real one, the route no longer than the move, and equal to one of
// the routes this machine computed for the move (without the end marker).
bool IsKnownRoute(const std::vector<int32_t>& route, int currentPanel)
{
    for (int32_t panel : route)
        if (panel < 0 || size_t(panel) >= g_Board.panels.size())
            return false;
    // The match is exact, entry by entry, so g_RouteList must already hold the routes of this
    // move; with an empty list every route is refused.
    for (const MatchRoute& r : g_RouteList)
        if (PlanOf(r, currentPanel) == route)
            return true;
    return false;
}

void ReceiveDestination()
{
    // Takes at most one message per update. A refused or unrelated one leaves state at 100, so the
    // prompt goes on waiting for a valid pick.
    SDestinationPrompt& d = g_DestinationPrompt;
    CInGamePlayer* p = Match_GetPlayer(d.chooser);
    SGamePacket message{};
    if (!p || !Match_ReceiveGameMessage(d.chooser, message, kDestinationPromptChannel))
        return;
    const int32_t kind = Match_GetMessageWord(message, 0);
    if (kind == kDestinationChosenKind) {
        const int32_t panel = Match_GetMessageWord(message, 8);
        if (std::find(d.candidates.begin(), d.candidates.end(), panel) == d.candidates.end()) {
            Eng_DebugLog("  Destination of player %d refused: panel %d is no candidate\n", d.chooser, panel);
            return;
        }
        p->nextPanel = panel;
    } else if (kind == kRouteChosenKind) {
        const int player = Match_GetMessageShort(message, 12);
        if (player != d.chooser)
            return; // a route of another player
        const int n = Match_GetMessageShort(message, 14);
        // Checks the sender's count before anything is read: entries are two bytes each from
        // offset 16, so n = 3 reads offsets 16, 18 and 20 and needs a packet of at least 22 bytes.
        if (n < 1 || 16 + 2 * n > kGamePacketBytes) {
            Eng_DebugLog("  Route of player %d refused: %d panels\n", d.chooser, n);
            return;
        }
        std::vector<int32_t> route;
        for (int i = 0; i < n; ++i)
            route.push_back(Match_GetMessageShort(message, 16 + 2 * i));
        if (!IsKnownRoute(route, p->panel)) {
            Eng_DebugLog("  Route of player %d refused: not a route of this move\n", d.chooser);
            return;
        }
        TakeRoute(*p, route);
    } else {
        return;
    }
    // Reached by both accepted kinds, once nextPanel has been set.
    d.counter = 0;
    d.state = 200;
    Match_MessageView().SetMessageDuration(10);
}

// The arrows' screen points of the last update, and whether this opening was logged.
std::vector<float> s_LastArrows;
bool s_ArrowsAnnounced = false;

// One log line per opening for a person here, once the camera has come to rest over the fork
// (the arrows stood still for an update): each candidate panel and its arrow's point.
void AnnounceFork()
{
    const SDestinationPrompt& d = g_DestinationPrompt;
    // The counter is 0 only on the first update of an opening, so the points of an earlier fork
    // cannot pass for this one's.
    if (d.counter == 0) {
        s_LastArrows.clear();
        s_ArrowsAnnounced = false;
    }
    // False on the first update, when there are no earlier points to compare; after that each
    // coordinate must have moved by less than half a pixel.
    bool still = s_LastArrows.size() == d.screen.size() && !d.screen.empty();
    for (size_t i = 0; still && i < d.screen.size(); ++i)
        still = std::abs(d.screen[i] - s_LastArrows[i]) < 0.5f;
    s_LastArrows = d.screen;
    if (!still || s_ArrowsAnnounced)
        return;
    s_ArrowsAnnounced = true;
    std::string places;
    for (size_t i = 0; i < d.candidates.size(); ++i)
        places += ", panel " + std::to_string(d.candidates[i]) + " at " + std::to_string(int(d.screen[3 * i])) + "," +
                  std::to_string(int(d.screen[3 * i + 1]));
    // places begins with ", panel", and the + 1 skips that comma. It cannot be empty here, since
    // still requires at least one arrow.
    Eng_DebugLog("Route fork of player %d, a person here:%s\n", d.chooser, places.c_str() + 1);
}

void LocalHumanDestination()
{
    SDestinationPrompt& d = g_DestinationPrompt;
    CInGamePlayer* p = Match_GetPlayer(d.chooser);
    if (!p)
        return;
    // The order matters: the drag moves the camera, the arrows are then projected anew, and only
    // then are they compared with the last update and with the mouse.
    View_DragCamera();
    Match_PlaceDestinationArrows();
    AnnounceFork();
    d.hovered = -1;
    const float mx = float(g_MatchInput.mouseX), my = float(g_MatchInput.mouseY);
    // Until network sync is idle no arrow counts as hovered, so none can be clicked.
    if (Match_IsNetworkSyncIdle())
        for (size_t i = 0; i < d.candidates.size(); ++i) {
            const float x = d.screen[3 * i], y = d.screen[3 * i + 1];
            // The box is open at its edges: an arrow at x = 400 takes mouse x from 351 to 449.
            // Where boxes overlap, the earlier candidate wins.
            if (x - 50.0f < mx && mx < x + 50.0f && y - 50.0f < my && my < y + 50.0f) {
                d.hovered = int(i);
                break;
            }
        }
    // Routes are searched and highlighted only when the hovered arrow changes, not on every
    // update.
    if (d.hovered != d.shownCandidate) {
        if (d.hovered >= 0) {
            d.shownRoute = Match_FindRoutesThrough(d.candidates[size_t(d.hovered)]);
            for (int32_t r : d.shownRoute)
                Match_HighlightRoute(r, false);
        } else {
            d.shownRoute.clear();
            // A route chosen through a panel keeps its hopping panels when the pointer leaves an
            // arrow.
            if (g_ChosenRoute < 0)
                Match_StopAllPanelHops();
        }
        d.shownCandidate = d.hovered;
    }
    if (d.hovered >= 0 && Pressed()) {
        g_MatchInput.leftButton = INPUT_HELD;
        CommitNextPanel(d.candidates[size_t(d.hovered)], true);
        return;
    }
    // Returns even when no panel was found, so the choice is tried again on the next update and
    // the panel picking below is skipped. A click on an arrow still comes first.
    if (d.counter > 50 && p->autoPlay) {
        const int panel = ComputerNextPanel();
        if (panel >= 0)
            CommitNextPanel(panel, true);
        return;
    }
    // A whole route through the reachable panel under the pointer.
    const int under = Match_GetPanelUnderCursor();
    // The pointer may be over no panel, and the records may be fewer than the panels, so both
    // bounds are tested before the lookup.
    const bool reachable = under >= 0 && size_t(under) < g_PanelRouteRecords.size() &&
                           g_PanelRouteRecords[size_t(under)].isDestination;
    if (!reachable) {
        if (g_ChosenRoute >= 0) {
            g_ChosenRoute = -1;
            // The hops are stopped only if no arrow is showing routes; otherwise that highlight
            // would be lost too.
            if (d.shownRoute.empty())
                Match_StopAllPanelHops();
        }
        return;
    }
    // front() is a route's destination. While the pointer stays on the same panel the chosen route
    // is kept; selecting again on each update would undo a change made with the right button.
    const bool offered = g_ChosenRoute >= 0 && size_t(g_ChosenRoute) < g_RouteList.size() &&
                         g_RouteList[size_t(g_ChosenRoute)].front() == under;
    if (!offered)
        g_ChosenRoute = Match_SelectRoutesToPanel(under);
    if (g_ChosenRoute < 0)
        return;
    if (Pressed()) {
        g_MatchInput.leftButton = INPUT_HELD;
        TakeRoute(*p, PlanOf(g_RouteList[size_t(g_ChosenRoute)], p->panel));
        Snd_PlayEffect(1);
        Match_StopAllPanelHops();
        SGamePacket message = Match_MakeGameMessage(kRouteChosenKind);
        Match_PutMessageShort(message, 12, int16_t(d.chooser));
        const std::vector<int32_t>& plan = p->movePlan;
        // Caps the count at the two-byte entries that fit after the 16-byte head, so the writes
        // below stay inside the packet.
        const int n = std::min<int>(int(plan.size()), (kGamePacketBytes - 16) / 2);
        Match_PutMessageShort(message, 14, int16_t(n));
        for (int i = 0; i < n; ++i)
            Match_PutMessageShort(message, 16 + 2 * i, int16_t(plan[size_t(i)]));
        Match_SendGameMessage(d.chooser, message, kDestinationPromptChannel);
        Match_MessageView().SetMessageDuration(10);
        d.counter = 0;
        d.state = 200;
        Eng_DebugLog("Route of player %d: next panel %d\n", d.chooser, p->nextPanel);
    } else if (g_MatchInput.rightButton == INPUT_PRESSED) {
        // Consumes the press so that one right click moves on by one route.
        g_MatchInput.rightButton = INPUT_HELD;
        int route = g_ChosenRoute;
        Snd_PlayEffect(Match_CycleRouteCandidate(route) ? 4 : 2);
        g_ChosenRoute = route;
    }
}

} // namespace

// Even slots lie on the left and odd ones on the right; slots 0 and 1 are on top. At 1280 by 720,
// slot 3 is at 1130, 520.
int Match_TargetPromptCornerX(int slot)
{
    return slot % 2 == 0 ? 150 : g_ResolutionWidth - 150;
}

int Match_TargetPromptCornerY(int slot)
{
    return slot < 2 ? 200 : g_ResolutionHeight - 200;
}

void Match_InitTargetPrompt()
{
    STargetPrompt& t = g_TargetPlayerPrompt;
    t = STargetPrompt();
    t.chooser = -1;
    t.target = -1;
    t.buttons.reserve(4);
}

// Makes every player selectable, so a caller that wants fewer must clear flags after this call.
// The local CPU branch of the update commits target as it finds it, so the 0 set here goes out
// unless it is overwritten first.
void Match_OpenTargetPrompt(int chooser)
{
    STargetPrompt& t = g_TargetPlayerPrompt;
    t.state = 100;
    t.counter = 0;
    t.target = 0;
    t.listMode = 0;
    t.buttons.clear();
    std::fill(std::begin(t.selectable), std::end(t.selectable), uint8_t(1));
    t.chooser = chooser;
    t.active = 1;
    Match_MessageView().ShowGameMessage(333, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, -1, true, -1, 0.0f,
                                        {});
}

void Match_OpenTargetPlayerPrompt(const std::vector<int32_t>& candidates, bool extraRow)
{
    STargetPrompt& t = g_TargetPlayerPrompt;
    t.listMode = 1;
    t.extraRow = extraRow ? 1 : 0;
    std::vector<std::pair<int32_t, int32_t>> bySlot;
    for (int32_t c : candidates)
        if (Match_IsValidPlayerIndex(c))
            bySlot.push_back({g_Players[size_t(c)].turnSlot, c});
    // Buttons follow turn order; candidates with equal slots keep the order in which they were
    // passed.
    std::stable_sort(bySlot.begin(), bySlot.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Up to six buttons stand three to a row, seven or more four to a row. Columns lie at -140, 0,
    // 140 and, in a row of four, 280 from the screen's middle. At 1280 by 720 without the extra
    // row, the fifth of five buttons has column 1 and row 1, so it lies at 640, 420.
    const int perRow = bySlot.size() <= 6 ? 3 : 4;
    t.buttons.clear();
    for (size_t i = 0; i < bySlot.size(); ++i) {
        STargetPortraitButton b;
        b.player = bySlot[i].second;
        const int col = int(i) % perRow, row = int(i) / perRow;
        b.x = g_ResolutionWidth / 2 + (col - 1) * 140;
        b.y = g_ResolutionHeight / 2 - 60 + row * (t.extraRow ? 180 : 120);
        t.buttons.push_back(b);
    }
}

void Match_UpdateTargetPrompt()
{
    STargetPrompt& t = g_TargetPlayerPrompt;
    if (!t.active)
        return;
    if (t.state == 100) {
        const int32_t kind = ControllerOf(t.chooser);
        if (kind == kControllerLocalHuman) {
            if (t.counter == 0)
                AnnounceTargetChoice();
            // The target is worked out anew from the pointer on each update; -1 means nothing to
            // commit. In corner mode hovering sets it, in list mode only a click on a button does.
            t.target = -1;
            const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
            if (!t.listMode) {
                for (int slot = 0; slot < 4; ++slot) {
                    const int x = Match_TargetPromptCornerX(slot), y = Match_TargetPromptCornerY(slot);
                    const int player = Game_FindPlayerIndexById(slot);
                    if (x - 60 < mx && mx < x + 60 && y - 60 < my && my < y + 60 && Match_IsNetworkSyncIdle() &&
                        Match_IsValidPlayerIndex(player) && player < 4 && t.selectable[player])
                        t.target = player;
                }
            } else {
                for (STargetPortraitButton& b : t.buttons) {
                    b.hovered = b.x - 20 <= mx && mx <= b.x + 20 && b.y - 20 <= my && my <= b.y + 20;
                    // The press is not consumed here, because the commit below still has to see
                    // it.
                    if (b.hovered && Pressed() && Match_IsNetworkSyncIdle()) {
                        t.target = b.player;
                        View_MoveCameraTo(Match_GetPlayerUnitPos(b.player, true), 1.0f, 0.05f);
                    }
                }
            }
            if (Pressed() && t.target >= 0) {
                g_MatchInput.leftButton = INPUT_HELD;
                CommitTarget(true);
            } else if (t.counter > 99 && AutoPlays(t.chooser)) {
                t.target = ComputerTarget();
                CommitTarget(true);
            }
        } else if (kind == kControllerLocalCpu) {
            if (t.counter > 99)
                CommitTarget(true);
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(t.chooser, message, kTargetPromptChannel) &&
                Match_GetMessageWord(message, 0) == kTargetChosenKind) {
                // The byte comes from another machine, so it must pass IsChoosable before it
                // becomes the target; a refusal leaves the prompt waiting.
                const int target = message[8];
                if (IsChoosable(target)) {
                    t.target = target;
                    CommitTarget(false);
                } else {
                    Eng_DebugLog("  Target of player %d refused: player %d\n", t.chooser, target);
                }
            }
            // Runs after the receive so that an accepted pick is marked in this same update; from
            // the next one state is 200 and this branch is no longer reached.
            for (STargetPortraitButton& b : t.buttons) {
                b.hovered = 0;
                b.selected = b.player == t.target;
            }
        }
    } else if (t.state == 200) {
        if (t.counter > 99)
            t.active = 0;
    }
    ++t.counter;
}

void Match_OpenDestinationPrompt(int chooser, const std::vector<int32_t>& candidates)
{
    SDestinationPrompt& d = g_DestinationPrompt;
    d.candidates = candidates;
    // Three floats per candidate, x and y first; the third stays 0.
    d.screen.assign(candidates.size() * 3, 0.0f);
    d.state = 100;
    d.counter = 0;
    d.hovered = -1;
    // Equal to hovered, so a first update with no arrow under the pointer counts as no change.
    d.shownCandidate = -1;
    d.shownRoute.clear();
    d.chooser = chooser;
    g_RouteCandidates.clear();
    g_ChosenRoute = -1;
    Match_MessageView().ShowGameMessage(334, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, -1, true, chooser,
                                        0.0f, {});
    View_MoveCameraTo(Match_GetPlayerUnitPos(chooser, true), 1.0f, 0.05f);
    d.active = 1;
}

void Match_PlaceDestinationArrows()
{
    SDestinationPrompt& d = g_DestinationPrompt;
    d.screen.resize(d.candidates.size() * 3, 0.0f);
    // At least 1, so that a board without a size cannot cause a division by zero below.
    const int w = std::max(g_Board.width, 1), h = std::max(g_Board.height, 1);
    for (size_t i = 0; i < d.candidates.size(); ++i) {
        const int p = d.candidates[i];
        // Centres the grid on the origin with panels 64 apart, for odd and even sizes alike: a
        // width of 4 gives x = -96, -32, 32, 96, and a width of 5 gives -128, -64, 0, 64, 128.
        const SVector3 at = Board_Vector(float((p % w) * 64 - (w / 2) * 64 + 32 - (w % 2) * 32),
                                         float((p / w) * 64 - (h / 2) * 64 + 32 - (h % 2) * 32), 0.0f);
        float screen[2] = {0.0f, 0.0f};
        // If the projection fails, the arrow keeps its last point, or 0, 0 right after opening.
        if (Match_ProjectToScreen(at, screen)) {
            d.screen[3 * i] = screen[0];
            d.screen[3 * i + 1] = screen[1];
        }
    }
}

void Match_UpdateDestinationPrompt()
{
    SDestinationPrompt& d = g_DestinationPrompt;
    if (!d.active)
        return;
    if (d.state == 100) {
        const int32_t kind = ControllerOf(d.chooser);
        if (kind == kControllerLocalHuman) {
            LocalHumanDestination();
        } else if (kind == kControllerLocalCpu) {
            // The delay leaves the prompt on screen while the counter runs from 0 to 50.
            if (d.counter > 50) {
                const int panel = ComputerNextPanel();
                if (CInGamePlayer* p = Match_GetPlayer(d.chooser); p && panel >= 0)
                    p->nextPanel = panel;
                Match_MessageView().SetMessageDuration(10);
                SGamePacket message = Match_MakeGameMessage(kDestinationChosenKind);
                Match_PutMessageWord(message, 8, panel);
                Match_SendGameMessage(d.chooser, message, kDestinationPromptChannel);
                d.counter = 0;
                d.state = 200;
            }
        } else {
            ReceiveDestination();
        }
    } else if (d.state == 200) {
        // The counter restarted at the pick, so the prompt closes on the 51st update after it.
        if (d.counter > 50)
            d.active = 0;
    }
    ++d.counter;
}
