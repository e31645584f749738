/*
 * Runs five board events, each as a small state machine in its own global record. A start call
 * resets the record to state 100, and the update, called once per frame, waits, applies the
 * event's effect once, and clears the active flag after a last pause. Chocolate frenzy and
 * playground get their random choice from the host through a message that one function fills and
 * another checks. The amp and terror events send nothing and draw from a generator seeded with the
 * match seed, so their draws must keep the same order everywhere.
 */
#include "matchview/board_event_modules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/field_info.h"
#include "match/state/timed_board_effect.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/player_resources.h"
#include "matchview/effect_sequence_helpers.h"
#include "match/state/game_message_texts.h"
#include "matchview/message_bubble.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/display_state.h"
#include "match/state/match_state.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

SAmpEventRecord g_AmpEvent;
SChocolateFrenzyRecord g_ChocolateFrenzy;
SChocolateStoreRecord g_ChocolateStore;
SPlaygroundRecord g_PlaygroundPanels;
STerrorEventRecord g_TerrorEvent;
// Panel index to the kinds of the chips that will drop there. The map is ordered by panel, so the
// message entries and the drops follow the same order.
std::map<int16_t, std::vector<int32_t>> g_ChocolateFrenzyChips;

namespace {

constexpr int kChipsPerPanel = 5;
constexpr int32_t kChipKinds = 6;

float CentreX()
{
    return float(g_ResolutionWidth / 2);
}

// Messages sit 150 pixels above the middle: at a height of 720 this is 210.
float CentreY()
{
    return float(g_ResolutionHeight / 2 - 150);
}

// The reset shared by the events. Clearing the ready flag makes an event that waits for the host's
// choice ask for it anew.
template <class Record>
void Begin(Record& r, bool overview)
{
    r.active = 1;
    r.state = 100;
    r.frames = 0;
    r.ready = 0;
    if (overview)
        fx::CameraToOrigin(2.0f, 0.02f);
}

// The panels that a playground or the terror may change: real, not a home, warp or warp move.
bool IsEventPanel(const CPanel& p)
{
    // The base kind decides, so a panel that is only changed for a while is judged by what it is
    // underneath.
    const int32_t base = p.GetBaseKind();
    return p.IsPanel() && base != PanelHome && base != PanelWarp && base != PanelWarpMove && base != PanelWarpMove2;
}

void PushOneTurnKind(int panel, int32_t kind)
{
    g_Board.panels[size_t(panel)].PushKindChange(Board_MakeKindChange(kind, 1, false));
}

// ---- 33 ----

void FillChocolateFrenzy(SGamePacket& m)
{
    // Chooses the host's drops and writes them both to the shared map and to the message. A panel
    // can be drawn several times, until it is full.
    std::map<int16_t, int> room; // panel -> chips lying there, for the panels with room
    int free = 0;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const CPanel& p = g_Board.panels[i];
        if (p.IsPanel() && p.ChipCount() < kChipsPerPanel) {
            room[int16_t(i)] = p.ChipCount();
            free += kChipsPerPanel - p.ChipCount();
        }
    }
    int n = -1;
    if (!room.empty()) {
        const float f = Eng_RandomFloat(0.2f, 0.6f);
        // Rounds to the nearest whole number: 20 panels at 0.3 give 6. With 2 panels at 0.2 the
        // result is 0, which the next line raises to 1.
        n = int(std::trunc(f * float(room.size()) + 0.5f));
        // The limit on free places matters to the loop: each drop uses one, so the map cannot run
        // empty before the last draw.
        n = std::min({n == 0 ? 1 : n, kFrenzyEntries, free});
        for (int k = 0; k < n; ++k) {
            auto it = std::next(room.begin(), Eng_RandomInt(0, int(room.size()) - 1));
            g_ChocolateFrenzyChips[it->first].push_back(Eng_RandomInt(0, kChipKinds - 1));
            // A full panel leaves the map, so later draws can only hit panels that still have
            // room.
            if (++it->second >= kChipsPerPanel)
                room.erase(it);
        }
    }
    // The count is -1 when no panel has room, which is still a valid answer for the reader.
    Match_PutMessageShort(m, 8, int16_t(n));
    int entry = 0;
    for (const auto& [panel, kinds] : g_ChocolateFrenzyChips)
        for (int32_t kind : kinds) {
            // Entries are 4 bytes apart from offset 10, with the panel first and the kind 2 bytes
            // after it: entry 3 has them at 22 and 24.
            Match_PutMessageShort(m, 10 + 4 * entry, panel);
            Match_PutMessageByte(m, 12 + 4 * entry, uint8_t(kind));
            ++entry;
        }
    // Unused entries get panel -1, where the reader stops, so the message holds no leftover data
    // there.
    for (; entry < kFrenzyEntries; ++entry) {
        Match_PutMessageShort(m, 10 + 4 * entry, -1);
        Match_PutMessageByte(m, 12 + 4 * entry, 255);
    }
}

void ReadChocolateFrenzy(const SGamePacket& m)
{
    const int count = Match_GetMessageShort(m, 8);
    if (count < -1 || count > kFrenzyEntries) {
        fx::LogRefused("Chocolate frenzy", "count", count);
        g_ChocolateFrenzy.active = 0;
        return;
    }
    // Entries collect in a local map that replaces the shared one only when all have passed. A
    // refused message ends the event and leaves the shared map as it was.
    std::map<int16_t, std::vector<int32_t>> chips;
    for (int entry = 0; count > 0 && entry < kFrenzyEntries; ++entry) {
        const int panel = Match_GetMessageShort(m, 10 + 4 * entry);
        if (panel == -1)
            break;
        const int32_t kind = Match_GetMessageByte(m, 12 + 4 * entry);
        // The panel is checked here because the drop later uses it as an index into the board
        // without a further test.
        if (!fx::IsRealPanel(panel) || kind >= kChipKinds) {
            fx::LogRefused("Chocolate frenzy", fx::IsRealPanel(panel) ? "chip kind" : "panel",
                           fx::IsRealPanel(panel) ? kind : panel);
            g_ChocolateFrenzy.active = 0;
            return;
        }
        chips[int16_t(panel)].push_back(kind);
    }
    g_ChocolateFrenzyChips = std::move(chips);
}

// ---- 35 ----

void FillPlayground(SGamePacket& m)
{
    // Picks distinct panels by shuffling the candidates and keeping the first n. With 30
    // candidates and a factor of 0.25 that is 8; at least one is taken when there are candidates,
    // and at most 100.
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (IsEventPanel(g_Board.panels[i]))
            candidates.push_back(int32_t(i));
    std::vector<int32_t>& list = g_PlaygroundPanels.panels;
    list.clear();
    if (!candidates.empty()) {
        const float f = Eng_RandomFloat(0.1f, 0.4f);
        int n = int(std::trunc(f * float(candidates.size()) + 0.5f));
        n = std::min(n == 0 ? 1 : n, 100);
        Evt_ShuffleIntVector(candidates);
        candidates.resize(std::min(size_t(n), candidates.size()));
        list = candidates;
    }
    Match_PutMessageShort(m, 8, int16_t(list.empty() ? -1 : int(list.size())));
    for (size_t i = 0; i < list.size(); ++i)
        Match_PutMessageShort(m, 10 + 2 * int(i), int16_t(list[i]));
}

void ReadPlayground(const SGamePacket& m)
{
    SPlaygroundRecord& r = g_PlaygroundPanels;
    const int count = Match_GetMessageShort(m, 8);
    // The host found no candidate. The event stays active with the list its start emptied, so it
    // runs its course without changing a panel.
    if (count == -1)
        return;
    // Read into a local array first, so that a refused list never reaches the record.
    int32_t panels[kPlaygroundCapacity];
    if (!fx::ReadPanelList(m, 10, count, kPlaygroundCapacity, panels, "Playground")) {
        r.active = 0;
        return;
    }
    r.panels.assign(panels, panels + count);
}

// ---- 37 ----

bool IsTerrorCandidate(const CPanel& p)
{
    // From chapter 40 on, a home panel counts too, but only while it is changed into another kind.
    // An unchanged home stays out.
    if (g_ChapterCounter >= 40 && p.GetBaseKind() == PanelHome)
        return p.GetCurrentKind() != PanelHome;
    return IsEventPanel(p);
}

} // namespace

void View_StartAmpEvent()
{
    Begin(g_AmpEvent, true);
}

void View_UpdateAmpEvent()
{
    SAmpEventRecord& r = g_AmpEvent;
    if (!r.active)
        return;
    if (r.state == 100 && r.frames > 50) {
        fx::Announce(17);
        Snd_PlayEffect(13);
        SRandomGenerator random;
        // The same seed and player order give the same boosts everywhere. One number is drawn per
        // player, so skipping a player here would shift the boosts of those after it.
        Eng_SeedRandomGenerator(random, g_MatchSeed);
        for (size_t i = 0; i < g_Players.size(); ++i) {
            const int boost = Eng_RandomGeneratorInt(random, 0, 2);
            SStatusEffect effect = Rule_InitStatusEffect();
            // The boost of 0 to 2 selects one of the card ids 3002 to 3004.
            effect.cardId = 3002 + boost;
            effect.turns = 6;
            effect.source = int32_t(i);
            effect.stacks = 1;
            Rule_ApplyStatusEffect(effect, int(i), false, 999);
            fx::Motion(int(i), g_Players[i].unitId == 20008 && boost == 2 ? 2 : 1);
        }
        r.state = 900;
        r.frames = 0;
    } else if (r.state == 900 && r.frames > 100) {
        r.active = 0;
    }
    ++r.frames;
}

void View_StartChocolateFrenzy()
{
    Begin(g_ChocolateFrenzy, true);
    // The host's choice is appended to this map, so chips of an earlier frenzy would otherwise
    // drop again.
    g_ChocolateFrenzyChips.clear();
}

// State 100 waits for the host's choice and at least 50 frames, whichever takes longer. State 300
// drops the chips one update after the message, and state 400 holds the event open for the rest of
// its time.
void View_UpdateChocolateFrenzy()
{
    SChocolateFrenzyRecord& r = g_ChocolateFrenzy;
    if (!r.active)
        return;
    if (r.state == 100) {
        const bool ready =
            View_ExchangeHostChoice(r, kChocolateFrenzyChannel, kChocolateFrenzyType, FillChocolateFrenzy, ReadChocolateFrenzy);
        if (!r.active)
            return; // the host's choice was refused
        if (ready && r.frames > 49) {
            r.state = 300;
            r.frames = 0;
            View_ShowGameMessage(339, CentreX(), CentreY(), 250, false);
            Snd_PlayEffect(14);
        }
    } else if (r.state == 300) {
        for (const auto& [panel, kinds] : g_ChocolateFrenzyChips)
            for (int32_t kind : kinds)
                g_Board.panels[size_t(panel)].SpawnChocolateChip(kind, Eng_RandomFloat(0.1f, 0.4f));
        // Comes after the drops, so living players also collect what has just been put on the
        // panel they stand on.
        for (const CInGamePlayer& p : g_Players)
            if (p.hp > 0 && fx::IsPanelIndex(p.panel))
                g_Board.panels[size_t(p.panel)].CollectChipsToPlayersOn(p.panel);
        r.state = 400;
        r.frames = 0;
    } else if (r.state == 400 && r.frames > 250) {
        r.active = 0;
    }
    ++r.frames;
}

void View_StartChocolateStore(int player)
{
    SChocolateStoreRecord& r = g_ChocolateStore;
    Begin(r, false);
    r.player = player;
    // The update indexes the players with this number unchecked, so an invalid one must end the
    // event here.
    if (!fx::IsValidPlayer(player))
        r.active = 0;
}

void View_UpdateChocolateStore()
{
    SChocolateStoreRecord& r = g_ChocolateStore;
    if (!r.active)
        return;
    if (r.state == 100) {
        int32_t message = 341, duration = 200;
        // Exactly 500 chips are enough to bank; with 499 the player only gets the other message
        // and keeps carrying them.
        if (g_Players[size_t(r.player)].chipsCarried >= 500) {
            Match_BankChips(r.player);
            Snd_PlayEffect(14);
            fx::Motion(r.player, 1);
            message = 340;
            duration = 300;
        }
        View_ShowGameMessage(message, CentreX(), CentreY(), duration, true, r.player);
        r.state = 200;
        r.frames = 0;
    } else if (r.state == 200 && r.frames > 200) {
        r.active = 0;
    }
    ++r.frames;
}

void View_StartPlaygroundPanels()
{
    Begin(g_PlaygroundPanels, true);
    // Must be empty before the exchange, because an answer of -1 leaves the list untouched.
    g_PlaygroundPanels.panels.clear();
}

void View_UpdatePlaygroundPanels()
{
    SPlaygroundRecord& r = g_PlaygroundPanels;
    if (!r.active)
        return;
    if (r.state == 100) {
        const bool ready = View_ExchangeHostChoice(r, kPlaygroundChannel, kPlaygroundType, FillPlayground, ReadPlayground);
        if (!r.active)
            return;
        if (ready && r.frames > 49) {
            r.state = 200;
            r.frames = 0;
            // The change is pushed once, as the state moves on. Repeating it in each update would
            // pile up changes on the panel.
            for (int32_t panel : r.panels)
                PushOneTurnKind(panel, PanelMinigame);
            fx::Announce(19);
            Snd_PlayEffect(14);
        }
    } else if (r.state == 200 && r.frames > 250) {
        r.active = 0;
    }
    ++r.frames;
}

// The candidates are emptied because the update appends to them. The generator is seeded here once
// and serves both the size of the attack and the choice of panels, in that order.
void View_StartTerrorEvent()
{
    STerrorEventRecord& r = g_TerrorEvent;
    r.candidates.clear();
    Begin(r, false);
    Eng_SeedRandomGenerator(r.random, g_MatchSeed);
    fx::CameraToOrigin(2.0f, 0.02f);
}

// When n covers all candidates, they all change and no number is drawn. Otherwise each draw takes
// one out of the list, so no panel is picked twice.
void View_ApplyTerrorPanels(int n)
{
    STerrorEventRecord& r = g_TerrorEvent;
    if (n >= int(r.candidates.size())) {
        for (int16_t panel : r.candidates)
            PushOneTurnKind(panel, PanelBoss);
        return;
    }
    for (int k = 0; k < n && !r.candidates.empty(); ++k) {
        const int j = Eng_RandomGeneratorInt(r.random, 0, int(r.candidates.size()) - 1);
        PushOneTurnKind(r.candidates[size_t(j)], PanelBoss);
        r.candidates.erase(r.candidates.begin() + j);
    }
}

void View_UpdateTerrorEvent()
{
    STerrorEventRecord& r = g_TerrorEvent;
    if (!r.active)
        return;
    if (r.state == 100) {
        for (size_t i = 0; i < g_Board.panels.size(); ++i)
            if (IsTerrorCandidate(g_Board.panels[i]))
                r.candidates.push_back(int16_t(i));
        const int m = int(r.candidates.size());
        const int c = g_ChapterCounter;
        // The share is the chapter times 2 or 3 in percent: 40 candidates in chapter 10 with a
        // draw of 3 give 12. The division rounds down, so 20 candidates in chapter 1 give 0. From
        // chapter 40 on, all are taken without a draw.
        const int n = c >= 40 ? m : std::min(m, m * c * Eng_RandomGeneratorInt(r.random, 2, 3) / 100);
        View_ApplyTerrorPanels(n);
        Snd_PlayEffect(37);
        const std::string text = Text_FormatStrings(View_GetGameMessageString(342),
                                                    Season_GetCoopBossTypeName(g_CoopBossController.bossType), "");
        View_ShowGameMessage(312, CentreX(), CentreY(), 150, true, -1, 0.0f, text);
        Board_StartFieldEffect(1);
        r.state = 200;
        r.frames = 0;
    } else if (r.state == 200 && r.frames >= 200) {
        r.active = 0;
    }
    ++r.frames;
}

// Ends all five events at once, wherever they stand, and drops their chosen panels and chips.
void View_ResetBoardEventModules()
{
    g_AmpEvent = SAmpEventRecord();
    g_ChocolateFrenzy = SChocolateFrenzyRecord();
    g_ChocolateStore = SChocolateStoreRecord();
    g_PlaygroundPanels = SPlaygroundRecord();
    // The terror record is cleared field by field and its generator left alone, since the start
    // seeds it again.
    g_TerrorEvent.active = 0;
    g_TerrorEvent.candidates.clear();
    g_ChocolateFrenzyChips.clear();
}
