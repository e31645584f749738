/*
 * Runs board-wide event sequences: hands shuffled, homes dealt out again, a bomb laid, card
 * objects scattered and two timed events. Each start opens a record in state 100; its update waits
 * there, applies the result once and moves to a closing state that runs out by count. Where chance
 * decides, a Fill function makes the choice on the host and writes the message, and its Read
 * partner checks the message and stores the same choice on the other machines. A refused message
 * clears active, so the updates test it again after the exchange.
 */
#include "matchview/field_event_sequences.h"

#include <algorithm>
#include <cstring>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/board_event_services.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/effect_sequence_helpers.h"
#include "match/state/match_camera.h"
#include "matchview/message_popups.h"
#include "match/state/card_entry_packing.h"
#include "match/state/match_state.h"
#include "shell/base/plain_shuffle.h"
#include "sound/effect_table.h"

SEffectSequenceRecord g_HandShuffleEvent;
SEffectSequenceRecord g_TimedBoardEvent10;
SEffectSequenceRecord g_TimedBoardEvent11;
SEffectSequenceRecord g_HomeShuffleEvent;
SBombDropRecord g_BombDropEvent;
SBombExplosionRecord g_BombExplosionEvent;
SEffectSequenceRecord g_CardScatterEvent;

namespace {

// ready must be 0 for the host's choice to be exchanged anew, and the waits in the updates count
// frames from here. Fields that a derived record adds are left to its own start function.
void Open(SEffectSequenceRecord& r)
{
    r.active = 1;
    r.state = 100;
    r.frames = 0;
    r.ready = 0;
    r.player = -1;
    fx::CameraToOrigin(2.0f, 0.02f);
}

void ActivateBoardEvent(int32_t id)
{
    g_ActiveBoardEvents.push_back(SBoardEventEntry{id, 1});
}

// Ends the state after more than 100 updates.
void EndAfter100(SEffectSequenceRecord& r)
{
    // The updates raise the count after this test, so a state entered with frames set to 0 ends on
    // the 101st update that follows.
    if (r.frames > 100)
        r.active = 0;
}

// ---- 22: hands shuffled ----

int ShuffledBlocks()
{
    return std::min(int(g_Players.size()), kShuffledHandBlocks);
}

void FillHandShuffle(SGamePacket& m)
{
    if (int(g_Players.size()) > kShuffledHandBlocks)
        Eng_DebugLog("  Hand shuffle: %zu player records, only %d fit the message\n", g_Players.size(),
                     kShuffledHandBlocks);
    for (int p = 0; p < ShuffledBlocks(); ++p) {
        std::vector<SHandCard>& hand = g_Players[size_t(p)].hand;
        // The shuffle runs over positions so that the entries keep their flags.
        std::vector<int32_t> order(hand.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int32_t(i);
        Game_ShuffleInts(order);
        std::vector<SHandCard> shuffled;
        for (int32_t i : order)
            shuffled.push_back(hand[size_t(i)]);
        // The host's own hands change here, while the message is being written; ReadHandShuffle
        // does the same for the others.
        hand = shuffled;
        if (hand.size() > size_t(kShuffledHandEntries))
            Eng_DebugLog("  Hand shuffle: player %d holds %zu cards, only %d are sent\n", p, hand.size(),
                         kShuffledHandEntries);
        // Each player has a block of fixed size with 4 bytes per entry, so for p = 1 and i = 2 the
        // entry starts at byte 8 + 4 * kShuffledHandEntries + 8.
        for (size_t i = 0; i < hand.size() && i < size_t(kShuffledHandEntries); ++i) {
            uint8_t packed[kPackedCardEntryBytes];
            Rule_PackCardEntry(hand[i], packed);
            for (int b = 0; b < kPackedCardEntryBytes; ++b)
                Match_PutMessageByte(m, 8 + p * 4 * kShuffledHandEntries + int(i) * 4 + b, packed[b]);
        }
    }
}

void ReadHandShuffle(const SGamePacket& m)
{
    // The hands are built aside and given out only when every card has been found, so a refused
    // message leaves the players' hands as they were.
    std::vector<std::vector<SHandCard>> hands(static_cast<size_t>(ShuffledBlocks()));
    for (int p = 0; p < ShuffledBlocks(); ++p)
        for (int i = 0; i < kShuffledHandEntries; ++i) {
            uint8_t packed[kPackedCardEntryBytes];
            for (int b = 0; b < kPackedCardEntryBytes; ++b)
                packed[b] = Match_GetMessageByte(m, 8 + p * 4 * kShuffledHandEntries + i * 4 + b);
            SHandCard entry;
            Rule_UnpackCardEntry(packed, entry);
            // Card id 0 marks the end of a hand shorter than its block; the break goes on to the
            // next player.
            if (entry.cardId == 0)
                break;
            if (!Db_FindCard(entry.cardId)) {
                fx::LogRefused("Hand shuffle", "card", entry.cardId);
                g_HandShuffleEvent.active = 0;
                return;
            }
            hands[size_t(p)].push_back(entry);
        }
    for (int p = 0; p < ShuffledBlocks(); ++p) {
        g_Players[size_t(p)].hand.clear();
        for (const SHandCard& entry : hands[size_t(p)])
            Db_GiveCardToPlayer(p, entry, -1);
    }
}

// ---- 25: homes dealt out again ----

int8_t s_HomeRanks[4];

// The host stores the ranks locally as well as in the message, since it does not run
// ReadHomeShuffle.
void FillHomeShuffle(SGamePacket& m)
{
    std::vector<int32_t> ranks = {0, 1, 2, 3};
    Game_ShuffleInts(ranks);
    for (int i = 0; i < 4; ++i) {
        s_HomeRanks[i] = int8_t(ranks[size_t(i)]);
        Match_PutMessageByte(m, 8 + i, uint8_t(ranks[size_t(i)]));
    }
}

void ReadHomeShuffle(const SGamePacket& m)
{
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const int rank = Match_GetMessageByte(m, 8 + i);
        // A rank above 3 is tested first, as it would index past the end of seen. Four values from
        // 0 to 3 without a repeat must be a permutation, so no two players get the same rank.
        if (rank > 3 || seen[rank]) {
            fx::LogRefused("Home shuffle", "rank", rank);
            g_HomeShuffleEvent.active = 0;
            return;
        }
        seen[rank] = true;
        s_HomeRanks[i] = int8_t(rank);
    }
}

// ---- 26: a bomb laid ----

void FillBombDrop(SGamePacket& m)
{
    // Panels that already carry a bomb are left out. With no candidate, panel -1 and countdown 0
    // are still sent, so that the other side stops waiting.
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (g_Board.panels[i].IsPanel() && !g_Board.panels[i].bomb.present)
            candidates.push_back(int32_t(i));
    g_BombDropEvent.panel = -1;
    g_BombDropEvent.countdown = 0;
    if (!candidates.empty()) {
        Game_ShuffleInts(candidates);
        g_BombDropEvent.panel = candidates[0];
        g_BombDropEvent.countdown = Eng_RandomInt(1, 4);
    }
    Match_PutMessageShort(m, 8, int16_t(g_BombDropEvent.panel));
    Match_PutMessageByte(m, 10, uint8_t(g_BombDropEvent.countdown));
}

void ReadBombDrop(const SGamePacket& m)
{
    const int panel = Match_GetMessageShort(m, 8);
    const int countdown = Match_GetMessageByte(m, 10);
    // Panel -1 is a valid answer and means no bomb; otherwise the panel must exist and the
    // countdown lie between 1 and 4.
    if (panel != -1 && (!fx::IsRealPanel(panel) || countdown < 1 || countdown > 4)) {
        fx::LogRefused("Bomb drop", panel != -1 && fx::IsRealPanel(panel) ? "countdown" : "panel",
                       fx::IsRealPanel(panel) ? countdown : panel);
        g_BombDropEvent.active = 0;
        return;
    }
    g_BombDropEvent.panel = panel;
    g_BombDropEvent.countdown = panel == -1 ? 0 : countdown;
}

// ---- 28: card objects scattered ----

std::vector<int32_t> s_ScatterPanels;

bool CanScatterOn(int panel)
{
    return Board_CanHoldCardObject(panel, false);
}

void FillCardScatter(SGamePacket& m)
{
    s_ScatterPanels.clear();
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (CanScatterOn(int(i)))
            s_ScatterPanels.push_back(int32_t(i));
    Game_ShuffleInts(s_ScatterPanels);
    // Cut after the shuffle, so that chance decides which panels are dropped, and before the
    // writing, so that the host keeps the same list it sends.
    if (s_ScatterPanels.size() > size_t(kScatterPanelCapacity)) {
        Eng_DebugLog("  Card scatter: %zu panels, only %d fit the message\n", s_ScatterPanels.size(),
                     kScatterPanelCapacity);
        s_ScatterPanels.resize(size_t(kScatterPanelCapacity));
    }
    Match_PutMessageShort(m, 8, int16_t(s_ScatterPanels.size()));
    for (size_t i = 0; i < s_ScatterPanels.size(); ++i)
        Match_PutMessageShort(m, 10 + 2 * int(i), int16_t(s_ScatterPanels[i]));
}

void ReadCardScatter(const SGamePacket& m)
{
    s_ScatterPanels.clear();
    const int n = Match_GetMessageShort(m, 8);
    // The clamp keeps a negative count from turning into a huge vector size; the raw count still
    // goes to ReadPanelList.
    std::vector<int32_t> panels(size_t(std::clamp(n, 0, kScatterPanelCapacity)));
    if (!fx::ReadPanelList(m, 10, n, kScatterPanelCapacity, panels.data(), "Card scatter")) {
        g_CardScatterEvent.active = 0;
        return;
    }
    for (int32_t p : panels)
        if (!CanScatterOn(p)) {
            fx::LogRefused("Card scatter", "panel", p);
            g_CardScatterEvent.active = 0;
            return;
        }
    s_ScatterPanels = panels;
}

} // namespace

// Ice is ruled out in every case, a home panel unless allowHome is set. The index is checked first
// because the next step reads the panel with it.
bool Board_CanHoldCardObject(int panel, bool allowHome)
{
    if (!fx::IsRealPanel(panel))
        return false;
    const int32_t kind = g_Board.panels[size_t(panel)].GetBaseKind();
    return kind != PanelIce && (kind != PanelHome || allowHome);
}

void View_StartHandShuffleEvent()
{
    Open(g_HandShuffleEvent);
}

void View_UpdateHandShuffleEvent()
{
    SEffectSequenceRecord& r = g_HandShuffleEvent;
    if (!r.active)
        return;
    if (r.state == 100) {
        // The exchange goes on returning true once the choice is in, so wasReady limits the
        // activation to the one update in which it arrived.
        const bool wasReady = r.ready;
        if (View_ExchangeHostChoice(r, kHandShuffleChannel, kHandShuffleType, FillHandShuffle, ReadHandShuffle) &&
            !wasReady && r.active)
            ActivateBoardEvent(9);
        if (!r.active)
            return;
        // frames counts from the start and not from the choice: an early choice waits until the
        // count passes 50, a late one is shown at once.
        if (r.ready && r.frames > 50) {
            for (size_t i = 0; i < g_Players.size(); ++i) {
                fx::Motion(int(i), 3);
            }
            fx::Announce(9);
            Snd_PlayEffect(35);
            for (size_t i = 0; i < g_Players.size(); ++i) {
                SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
                Match_ComputePlayerUnitPos(int(i), at);
                View_AddMessagePopup(9, -1, int(i), at, 1, 200, false);
            }
            r.state = 200;
            r.frames = 0;
        }
    } else {
        EndAfter100(r);
    }
    ++r.frames;
}

namespace {

void StartTimed(SEffectSequenceRecord& r)
{
    Open(r);
}

// Nothing here is random, so no choice is exchanged. Any state other than 100 counts as the
// closing one, so a nextState of 200 or 900 makes no difference within this function.
void UpdateTimed(SEffectSequenceRecord& r, int32_t eventId, int32_t nextState)
{
    if (!r.active)
        return;
    if (r.state == 100) {
        if (r.frames > 50) {
            ActivateBoardEvent(eventId);
            Snd_PlayEffect(22);
            fx::Announce(eventId);
            r.state = nextState;
            r.frames = 0;
        }
    } else {
        EndAfter100(r);
    }
    ++r.frames;
}

} // namespace

void View_StartTimedBoardEvent10() { StartTimed(g_TimedBoardEvent10); }
void View_UpdateTimedBoardEvent10() { UpdateTimed(g_TimedBoardEvent10, 10, 200); }
void View_StartTimedBoardEvent11() { StartTimed(g_TimedBoardEvent11); }
void View_UpdateTimedBoardEvent11() { UpdateTimed(g_TimedBoardEvent11, 11, 900); }

// k numbers the home panels in board order, and player p takes the home whose number is ranks[p].
// Ranks {2, 0, 3, 1} give player 0 the third home, player 1 the first, player 2 the fourth and
// player 3 the second. A player whose rank matches no home panel keeps the old one.
void View_ApplyHomeRanks(const int8_t ranks[4])
{
    int k = 0;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        if (g_Board.panels[i].GetBaseKind() != PanelHome)
            continue;
        for (int p = 0; p < 4 && size_t(p) < g_Players.size(); ++p)
            if (ranks[p] == k) {
                // The home colour follows the record's home panel.
                g_Players[size_t(p)].homePanel = int32_t(i);
                g_Players[size_t(p)].homeSlot = k;
            }
        ++k;
    }
}

void View_StartHomeShuffle()
{
    Open(g_HomeShuffleEvent);
}

void View_UpdateHomeShuffle()
{
    SEffectSequenceRecord& r = g_HomeShuffleEvent;
    if (!r.active)
        return;
    if (r.state == 100) {
        const bool wasReady = r.ready;
        View_ExchangeHostChoice(r, kHomeShuffleChannel, kHomeShuffleType, FillHomeShuffle, ReadHomeShuffle);
        if (!r.active)
            return;
        // The homes change as soon as the choice is known; the sound and the announcement wait for
        // the frame count.
        if (r.ready && !wasReady)
            View_ApplyHomeRanks(s_HomeRanks);
        if (r.ready && r.frames > 50) {
            Snd_PlayEffect(22);
            fx::Announce(12);
            r.state = 200;
            r.frames = 0;
        }
    } else {
        EndAfter100(r);
    }
    ++r.frames;
}

void View_StartBombDrop()
{
    Open(g_BombDropEvent);
    // Open does not know these two fields, so the values of the last bomb are cleared here.
    g_BombDropEvent.panel = -1;
    g_BombDropEvent.countdown = 0;
    View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), View_FitZoomToBoard(g_MatchCamera, 150), 0.02f);
}

void View_UpdateBombDrop()
{
    SBombDropRecord& r = g_BombDropEvent;
    if (!r.active)
        return;
    if (r.state == 100) {
        View_ExchangeHostChoice(r, kBombDropChannel, kBombDropType, FillBombDrop, ReadBombDrop);
        if (!r.active)
            return;
        if (r.ready && r.frames > 100) {
            // With panel -1 the sequence still passes through its closing state, but silently and
            // without a bomb.
            if (r.panel >= 0) {
                Snd_PlayEffect(9);
                fx::Announce(13);
                CPanel& panel = g_Board.panels[size_t(r.panel)];
                panel.bomb.present = 1;
                panel.bomb.countdown = int16_t(r.countdown);
                Evt_InitPanelBombMotion(panel.bomb.motion);
            }
            r.state = 200;
            r.frames = 0;
        }
    } else {
        EndAfter100(r);
    }
    ++r.frames;
}

void View_StartCardObjectScatter()
{
    Open(g_CardScatterEvent);
}

void View_UpdateCardObjectScatter()
{
    SEffectSequenceRecord& r = g_CardScatterEvent;
    if (!r.active)
        return;
    if (r.state == 100) {
        // Here the wait comes before the exchange: the first update sees frames at 0, so neither
        // side deals with the choice before its 52nd update, and the result takes effect in the
        // update that brings it.
        if (r.frames > 50) {
            const bool wasReady = r.ready;
            View_ExchangeHostChoice(r, kCardScatterChannel, kCardScatterType, FillCardScatter, ReadCardScatter);
            if (!r.active)
                return;
            if (r.ready && !wasReady) {
                Snd_PlayEffect(22);
                fx::Announce(15);
                // A third of the list, rounded down, gets an object: 50 panels give 16, 2 give
                // none. The list is shuffled, so its first third is a random pick, and the sent
                // order makes it the same pick on the other machines.
                for (size_t i = 0; i < s_ScatterPanels.size() / 3; ++i) {
                    CPanel& panel = g_Board.panels[size_t(s_ScatterPanels[i])];
                    panel.AddObject(CPanelCardObject(kScatteredCardObject, 1, 0, panel.GetPosition()));
                }
                ActivateBoardEvent(15);
                r.state = 900;
                r.frames = 0;
            }
        }
    } else {
        EndAfter100(r);
    }
    ++r.frames;
}

void View_ResetFieldEventSequences()
{
    // s_HomeRanks and s_ScatterPanels are not reset here: the next choice rewrites them before
    // they are used.
    g_HandShuffleEvent = SEffectSequenceRecord();
    g_TimedBoardEvent10 = SEffectSequenceRecord();
    g_TimedBoardEvent11 = SEffectSequenceRecord();
    g_HomeShuffleEvent = SEffectSequenceRecord();
    g_BombDropEvent = SBombDropRecord();
    g_BombExplosionEvent = SBombExplosionRecord();
    g_CardScatterEvent = SEffectSequenceRecord();
}
