/*
 * Plays the timed board events, from the heal and the panel changes to the random warp and the
 * mine layer, each in its own record of g_BoardEventSequences. An opener puts the record in state
 * 100 and aims the camera. RunKind then calls the handler of that kind once per update and
 * advances the counter. The handler waits until the counter passes 50, carries out the event and
 * enters state 900 through Act, and Finish closes the record after a pause. The random warp and
 * the mine layer also need a result drawn by the host, which the other machines receive as a
 * message, before they can act.
 */
#include "match/board_event_sequences.h"

#include <cstdlib>

#include "board/field_info.h"
#include "board/panel_records.h"
#include "engine/debug_log.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/game_messages.h"
#include "match/state/board_setup_utils.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/turn_hooks.h"
#include "rules/damage_rules.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

// One slot per kind, indexed from kFirstBoardEventKind. Opening a kind that is still running
// restarts it in the same slot.
SBoardEventSequence g_BoardEventSequences[kLastBoardEventKind - kFirstBoardEventKind + 1];

namespace {

constexpr int kMessageHealing = 336;

int BannerX()
{
    return g_ResolutionWidth / 2;
}

int BannerY()
{
    return g_ResolutionHeight / 2 - 150;
}

void Motion(int player, int32_t kind)
{
    Match_SetPlayerMotion(player, kind, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

void CameraToCentre()
{
    View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 0.02f);
}

// Resets only the fields common to all kinds. The player, the amount, the exchanged flag and the
// drawn results keep their old values, so an opener whose handler reads them must set them itself.
SBoardEventSequence& Open(int32_t kind)
{
    SBoardEventSequence& s = Match_GetBoardEventSequence(kind);
    s.active = 1;
    s.state = 100;
    s.counter = 0;
    return s;
}

void Banner(int32_t eventId)
{
    Match_MessageView().ShowFieldEventMessage(eventId, BannerX(), BannerY(), 150, false);
}

bool IsRealPanel(int32_t panel)
{
    return panel >= 0 && size_t(panel) < g_Board.panels.size() && g_Board.panels[size_t(panel)].IsPanel();
}

// The common ending: state 900 ends above `frames`.
void Finish(SBoardEventSequence& s, int frames)
{
    // Act leaves the counter at 0 and RunKind raises it after each update, so with 100 frames the
    // sequence closes on the 101st update after the one that acted.
    if (s.state == 900 && s.counter > frames)
        s.active = 0;
}

// The counter restarts because the closing pause is measured from the act, not from the opening.
// It also keeps Finish, called later in the same update, from closing the sequence at once.
void Act(SBoardEventSequence& s)
{
    s.state = 900;
    s.counter = 0;
}

void HealOne(int player, int amount)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    // Units at 0 health are skipped, so this heal does not revive.
    if (!p || p->hp == 0)
        return;
    // Taken before the heal, which may change hp. Motion 2 then marks a wounded unit that gained
    // nothing, while a unit already at full health gets no motion.
    const bool atMax = p->hp >= p->maxHp;
    const int gained = Match_HealPlayer(player, amount, false, true, false);
    if (gained >= 1)
        Motion(player, 1);
    else if (!atMax)
        Motion(player, 2);
}

void PushKindChanges(const int32_t (*table)[2], size_t rows, int32_t turns)
{
    for (CPanel& panel : g_Board.panels) {
        // The kind is read once and the first matching row ends the search, so a panel receives at
        // most one change per call.
        const int32_t kind = panel.GetCurrentKind();
        for (size_t i = 0; i < rows; ++i)
            if (kind == table[i][0]) {
                panel.PushKindChange(Board_MakeKindChange(table[i][1], turns, false));
                break;
            }
    }
}

void UpdateHeal(SBoardEventSequence& s)
{
    // The counter is 0 on the first update, so the act comes on the 52nd. A negative player heals
    // everybody and shows the field event banner; otherwise one unit is healed and named in the
    // message.
    if (s.state == 100 && s.counter > 50) {
        if (s.player < 0) {
            for (size_t i = 0; i < g_Players.size(); ++i)
                HealOne(int(i), s.amount);
            Banner(1);
        } else {
            HealOne(s.player, s.amount);
            Match_MessageView().ShowGameMessage(kMessageHealing, BannerX(), BannerY(), 150, false, s.player, 0.0f, {});
        }
        Act(s);
    }
    Finish(s, 100);
}

void UpdateMiracle(SBoardEventSequence& s)
{
    if (s.state == 100 && s.counter > 50) {
        Snd_PlayEffect(22);
        Banner(6);
        static const int32_t kStronger[][2] = {{3, 20}, {4, 8}, {5, 9}, {6, 10}, {21, 22}, {23, 24}, {27, 28}};
        PushKindChanges(kStronger, std::size(kStronger), 1);
        g_ActiveBoardEvents.push_back({6, 1});
        Act(s);
    }
    Finish(s, 100);
}

// Draws a destination for each player, with the panels sorted by whether they have an exit in
// either direction. Picks are not removed from the lists, so two players may get the same panel.
void DrawRandomWarp(SBoardEventSequence& s)
{
    std::vector<int32_t> forward, backward;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        if (!g_Board.panels[i].IsPanel())
            continue;
        if (Game_PanelHasExit(int(i), false))
            forward.push_back(int32_t(i));
        if (Game_PanelHasExit(int(i), true))
            backward.push_back(int32_t(i));
    }
    const bool backtrack = Rule_IsBoardEventActive(10);
    s.destinations.assign(g_Players.size(), 0);
    for (size_t i = 0; i < g_Players.size(); ++i) {
        // Reversed movement and event 10 cancel each other: with both or neither the forward list
        // is used, with exactly one the backward list.
        const std::vector<int32_t>& list = Match_IsMovementReversed(int(i)) == backtrack ? forward : backward;
        // An empty list keeps the unit where it stands.
        s.destinations[i] = list.empty() ? g_Players[i].panel : list[size_t(std::rand()) % list.size()];
    }
}


void UpdateRandomWarp(SBoardEventSequence& s)
{
    if (s.state == 100 && !s.exchanged) {
        // Only the host draws, because std::rand would give different results on other machines.
        // Those try to receive on each update and stay in state 100 until a message is accepted.
        if (g_IsMatchHost) {
            DrawRandomWarp(s);
            s.exchanged = 1;
            SGamePacket message = Match_MakeGameMessage(kBoardEventMessageKind);
            Match_PutMessageWord(message, 8, 250);
            Match_PutMessageShort(message, 12, -1);
            Match_PutMessageShort(message, 14, -1);
            // Each destination takes two bytes from offset 16, so player 3 is at 22.
            // Match_ReadRandomWarpMessage relies on the same layout.
            for (size_t i = 0; i < s.destinations.size(); ++i)
                Match_PutMessageShort(message, 16 + 2 * int(i), int16_t(s.destinations[i]));
            Match_SendGameMessage(g_HostMemberIndex, message, kRandomWarpChannel);
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(g_LocalPlayer, message, kRandomWarpChannel) &&
                Match_GetMessageKind(message) == kBoardEventMessageKind &&
                Match_ReadRandomWarpMessage(message, s.destinations))
                s.exchanged = 1;
        }
    }
    // The counter keeps rising while the message is awaited. One that arrives after the wait is
    // over therefore takes effect in the same update.
    if (s.state == 100 && s.exchanged && s.counter > 50) {
        for (size_t i = 0; i < g_Players.size() && i < s.destinations.size(); ++i) {
            CInGamePlayer& p = g_Players[i];
            // Players with status 135 stay where they are, though a destination was drawn and sent
            // for them too.
            if (Rule_HasStatusEffect(int(i), 135))
                continue;
            // Both panel fields are set before the step call, which is given only the player's
            // index and so must find the new place in the record.
            p.panel = s.destinations[i];
            p.nextPanel = s.destinations[i];
            Match_OnPlayerStepOnPanel(int(i));
            Motion(int(i), 3);
            Snd_PlayCharacterVoice(p.unitId, 10, p.controllerKind, int(i), -1, nullptr, -1.0f, false);
        }
        Snd_PlayEffect(17);
        Banner(2);
        Act(s);
    }
    Finish(s, 100);
}

void UpdateBattlefield(SBoardEventSequence& s)
{
    if (s.state == 100 && s.counter > 50) {
        Snd_PlayEffect(28);
        Banner(7);
        // The match is on the current kind, so temporary changes count: a plain panel of kind 5
        // becomes 3, but one that the miracle event has raised from 5 to 9 becomes 20.
        static const int32_t kEncounters[][2] = {{5, 3}, {6, 3}, {9, 20}, {10, 20}};
        PushKindChanges(kEncounters, std::size(kEncounters), 3);
        Act(s);
    }
    Finish(s, 100);
}

void UpdateCharity(SBoardEventSequence& s)
{
    if (s.state == 100 && s.counter > 50) {
        // Stops at the first invalid index, so matches with fewer than four players are covered,
        // and players from index 4 on get nothing.
        for (int i = 0; Match_IsValidPlayerIndex(i) && i < 4; ++i) {
            CInGamePlayer& p = g_Players[size_t(i)];
            Motion(i, 1);
            // A hand of ten or more draws no card, but its owner still gets the motion and the
            // popup.
            if (p.hand.size() <= 9)
                Match_DrawCardsToHand(p, 1, false);
            const SVector3 pos = Match_GetPlayerUnitPos(i, false);
            Match_PopupView().AddPopup(5, -1, i, Board_Vector(pos.x, pos.y, pos.z), 1, 200, false);
        }
        Snd_PlayEffect(22);
        Snd_PlayEffect(10);
        Banner(3);
        Act(s);
    }
    Finish(s, 100);
}

void UpdateAirRaid(SBoardEventSequence& s)
{
    if (s.state == 100 && s.counter > 50) {
        // Units already at 0 health are left out of the damage.
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (g_Players[i].hp > 0)
                Rule_DamagePlayer(-1, int(i), 1, false, true, true, true, false);
        Snd_PlayEffect(24);
        Banner(4);
        Act(s);
    }
    Finish(s, 100);
}

void UpdateSilent(SBoardEventSequence& s)
{
    if (s.state == 100 && s.counter > 50) {
        Snd_PlayEffect(22);
        Act(s);
    }
    Finish(s, 100);
}

void DrawMine(SBoardEventSequence& s)
{
    static const int32_t kMines[3] = {200, 201, 202};
    s.mineCard = kMines[std::rand() % 3];
    std::vector<int32_t> free;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const CPanel& panel = g_Board.panels[i];
        // The base kind is tested, so a panel of base kind 25 stays excluded even while a
        // temporary change covers it. Panels that already hold a card are excluded too.
        if (!panel.IsPanel() || panel.GetBaseKind() == 25 || panel.card.cardId != 0)
            continue;
        bool occupied = false;
        // Health is not considered: a downed unit also keeps its panel from being mined.
        for (const CInGamePlayer& p : g_Players)
            occupied = occupied || p.panel == int32_t(i);
        if (!occupied)
            free.push_back(int32_t(i));
    }
    s.minePanel = free.empty() ? -1 : free[size_t(std::rand()) % free.size()];
}

bool IsFreeMinePanel(int32_t panel)
{
    // -1 is a valid answer, sent by the host when no panel was free. The event then runs its
    // course without placing a card.
    if (panel == -1)
        return true;
    if (!IsRealPanel(panel) || g_Board.panels[size_t(panel)].card.cardId != 0)
        return false;
    return g_Board.panels[size_t(panel)].GetBaseKind() != 25;
}

void CameraToMine(const SBoardEventSequence& s)
{
    // With minePanel at -1 the test fails and the camera keeps its current target.
    if (IsRealPanel(s.minePanel))
        View_MoveCameraTo(g_Board.panels[size_t(s.minePanel)].GetPosition(), 1.0f, 0.05f);
}

void UpdateMineLayer(SBoardEventSequence& s)
{
    if (s.state == 100 && !s.exchanged) {
        if (g_IsMatchHost) {
            DrawMine(s);
            s.exchanged = 1;
            SGamePacket message = Match_MakeGameMessage(kBoardEventMessageKind);
            Match_PutMessageWord(message, 8, s.mineCard);
            Match_PutMessageShort(message, 12, -1);
            Match_PutMessageShort(message, 14, -1);
            Match_PutMessageShort(message, 16, int16_t(s.minePanel));
            Match_SendGameMessage(g_HostMemberIndex, message, kMineLayerChannel);
            CameraToMine(s);
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(g_LocalPlayer, message, kMineLayerChannel) &&
                Match_GetMessageKind(message) == kBoardEventMessageKind) {
                // A refused message leaves exchanged at 0, so the sequence keeps waiting and the
                // camera does not move.
                if (Match_ReadMineLayerMessage(message, s.mineCard, s.minePanel)) {
                    s.exchanged = 1;
                    CameraToMine(s);
                }
            }
        }
    }
    if (s.state == 100 && s.exchanged && s.counter > 50) {
        if (s.minePanel >= 0)
            Snd_PlayEffect(12);
        Banner(5);
        Act(s);
    } else if (s.state == 900 && s.counter == 100) {
        // The card is laid midway through the closing pause, which lasts until the counter exceeds
        // 200. The counter rises by one per update, so the equality holds just once and one card
        // is placed.
        if (s.minePanel >= 0)
            Match_PlacePanelCard(s.minePanel, s.mineCard, -1, 0);
        Snd_PlayEffect(9);
    }
    Finish(s, 200);
}

using UpdateFn = void (*)(SBoardEventSequence&);
// The order must follow the kind numbers the openers use, from 14 for the heal to 21 for the mine
// layer, because RunKind picks the handler by its distance from the first kind.
constexpr UpdateFn kUpdates[] = {UpdateHeal,   UpdateMiracle, UpdateRandomWarp, UpdateBattlefield,
                                 UpdateCharity, UpdateAirRaid, UpdateSilent,     UpdateMineLayer};

void RunKind(int32_t kind)
{
    SBoardEventSequence& s = Match_GetBoardEventSequence(kind);
    if (!s.active)
        return;
    kUpdates[kind - kFirstBoardEventKind](s);
    // Counted after the handler, so the first update sees 0 and the one following an act sees 1.
    ++s.counter;
}

} // namespace

bool Match_ReadRandomWarpMessage(const SGamePacket& message, std::vector<int32_t>& destinations)
{
    // Read into a temporary first, so destinations is replaced only when all entries are valid;
    // one bad panel refuses the whole message.
    std::vector<int32_t> read(g_Players.size(), 0);
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const int offset = 16 + 2 * int(i);
        // Refuses when the player count would carry the two-byte read past the end of the packet.
        if (offset + 2 > kGamePacketBytes)
            return false;
        read[i] = Match_GetMessageShort(message, offset);
        if (!IsRealPanel(read[i])) {
            Eng_DebugLog("Refused random warp destination %d for player %zu.\n", read[i], i);
            return false;
        }
    }
    destinations = read;
    return true;
}

bool Match_ReadMineLayerMessage(const SGamePacket& message, int32_t& card, int32_t& panel)
{
    const int32_t c = Match_GetMessageWord(message, 8);
    const int32_t p = Match_GetMessageShort(message, 16);
    if ((c != 200 && c != 201 && c != 202) || !IsFreeMinePanel(p)) {
        Eng_DebugLog("Refused mine card %d on panel %d.\n", c, p);
        return false;
    }
    // Written only after both checks, so a refused message leaves the caller's card and panel as
    // they were.
    card = c;
    panel = p;
    return true;
}

SBoardEventSequence& Match_GetBoardEventSequence(int32_t kind)
{
    // A kind out of range gets the first slot, so a valid reference is always returned. RunKind
    // indexes kUpdates with the unadjusted kind and therefore needs one in range.
    if (kind < kFirstBoardEventKind || kind > kLastBoardEventKind)
        kind = kFirstBoardEventKind;
    return g_BoardEventSequences[kind - kFirstBoardEventKind];
}

void Match_OpenHealSequence(int player, int amount)
{
    SBoardEventSequence& s = Open(14);
    s.player = player;
    s.amount = amount;
    if (player >= 0)
        View_MoveCameraTo(Match_GetPlayerUnitPos(player, false), 1.0f, 0.02f);
    else
        CameraToCentre();
}

void Match_UpdateHealSequence() { RunKind(14); }

void Match_OpenMiracleEvent()
{
    Open(15);
    CameraToCentre();
}

void Match_UpdateMiracleEvent() { RunKind(15); }

void Match_OpenRandomWarpEvent()
{
    SBoardEventSequence& s = Open(16);
    // Without this reset a second warp would skip the exchange and act on the zeroed destinations
    // below.
    s.exchanged = 0;
    s.destinations.assign(g_Players.size(), 0);
    CameraToCentre();
}

void Match_UpdateRandomWarpEvent() { RunKind(16); }

void Match_OpenBattlefieldEvent()
{
    Open(17);
    CameraToCentre();
}

void Match_UpdateBattlefieldEvent() { RunKind(17); }

void Match_OpenCharityEvent()
{
    Open(18);
    CameraToCentre();
}

void Match_UpdateCharityEvent() { RunKind(18); }

void Match_OpenAirRaidEvent()
{
    Open(19);
    CameraToCentre();
    Snd_PlayEffect(37);
}

void Match_UpdateAirRaidEvent() { RunKind(19); }

void Match_OpenSilentBoardEvent()
{
    Open(20);
    CameraToCentre();
}

void Match_UpdateSilentBoardEvent() { RunKind(20); }

void Match_OpenMineLayerEvent()
{
    SBoardEventSequence& s = Open(21);
    // Defaults that hold until the host's draw or its message replaces them; panel -1 means no
    // mine is laid.
    s.mineCard = 200;
    s.minePanel = -1;
    s.exchanged = 0;
    CameraToCentre();
}

void Match_UpdateMineLayerEvent() { RunKind(21); }

void Match_DrawMineLayerEvent()
{
    // The card back turns above the board; the card pictures come with the presentation.
}

bool Match_IsBoardEventSequenceActive()
{
    for (const SBoardEventSequence& s : g_BoardEventSequences)
        if (s.active)
            return true;
    return false;
}

bool Match_RunBoardEventSequence()
{
    // Only the first active sequence in kind order advances. Others opened at the same time stand
    // still, counters included, until it has closed. The result is also true for the update in
    // which the sequence ends.
    for (int32_t kind = kFirstBoardEventKind; kind <= kLastBoardEventKind; ++kind)
        if (Match_GetBoardEventSequence(kind).active) {
            RunKind(kind);
            return true;
        }
    return false;
}

void Match_ResetBoardEventSequences()
{
    // Assigning a fresh record also discards drawn destinations and any exchange in progress, and
    // no closing step is run.
    for (SBoardEventSequence& s : g_BoardEventSequences)
        s = SBoardEventSequence();
}
