/*
 * Runs three card-laying sequences as small state machines, one global record apiece. A start
 * function resets its record, and the matching update, called repeatedly, counts frames, waits,
 * lays one card and moves to the next state until it clears the active flag. The spree and the
 * pirates choose panels from generators seeded with the match seed, so they need the same board,
 * hand and pile order on every machine. The boss drop instead passes its panel list through a
 * host-choice exchange and checks it on reading.
 */
#include "matchview/trap_laying_sequences.h"

#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "engine/random.h"
#include "match/state/card_entry_packing.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/message_popups.h"
#include "online/steam/steam_services.h"
#include "match/state/card_id_mappings.h"
#include "shell/base/plain_shuffle.h"
#include "sound/effect_table.h"

// With a single record per sequence, starting one that is still running discards what it had left
// to lay.
STrapSpreeRecord g_TrapSpree;
SFlyingPiratesRecord g_FlyingPirates;
SBossTrapDropRecord g_BossTrapDrop;

namespace {

// Compares the exact kind, and an unknown card id is not a trap. The hand count used by the spree
// can be wider than this test.
bool IsExactlyTrap(int32_t cardId)
{
    const SCardDef* def = Db_FindCard(cardId);
    return def && def->kind == CARD_KIND_TRAP;
}

// A pick of the generator seeded afresh from the shared seed: every machine draws the same.
int SeededPick(int seed, int count)
{
    // Needs a count of at least 1. The same seed and count give the same index again, so repeated
    // picks differ only through the list shrinking between them.
    SRandomGenerator rng;
    Eng_InitRandomGenerator(rng);
    Eng_SeedRandomGenerator(rng, seed);
    return Eng_RandomGeneratorInt(rng, 0, count - 1);
}

int FirstTrapInHand(const CInGamePlayer& p)
{
    for (size_t i = 0; i < p.hand.size(); ++i)
        if (IsExactlyTrap(p.hand[i].cardId))
            return int(i);
    return -1;
}

void Popup(int user, int32_t picture)
{
    SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
    Match_ComputePlayerUnitPos(user, at);
    View_AddMessagePopup(picture, -1, user, at, 1, 200, false);
}

// ---- 73 ----

void FillBossTrapDrop(SGamePacket& m)
{
    SBossTrapDropRecord& r = g_BossTrapDrop;
    std::vector<int32_t> candidates;
    const int valid = fx::CountScatterPanels(&candidates);
    int n = View_ScalePanelCount(3, 5, valid);
    // There may be fewer free panels than the scaled count asks for; taking the first n after the
    // shuffle also keeps the panels distinct.
    n = std::min(n, int(candidates.size()));
    Game_ShuffleInts(candidates);
    r.count = n;
    Match_PutMessageByte(m, 8, uint8_t(n));
    for (int i = 0; i < 5; ++i) {
        // Unused slots are sent as -1. The five shorts fill offsets 10 to 19, right up to the card
        // word at 20, so a sixth panel would overwrite it.
        r.panels[i] = i < n ? candidates[size_t(i)] : -1;
        Match_PutMessageShort(m, 10 + 2 * i, int16_t(r.panels[i]));
    }
    Match_PutMessageWord(m, 20, r.card);
}

void ReadBossTrapDrop(const SGamePacket& m)
{
    SBossTrapDropRecord& r = g_BossTrapDrop;
    const int n = Match_GetMessageByte(m, 8);
    const int32_t card = Match_GetMessageWord(m, 20);
    int32_t panels[5];
    // The message is read into locals and checked before the record takes it over: a bad list or
    // unknown card only ends the sequence, leaving the old count and panels untouched.
    if (!fx::ReadPanelList(m, 10, n, 5, panels, "Boss trap drop")) {
        r.active = 0;
        return;
    }
    if (!Db_FindCard(card)) {
        fx::LogRefused("Boss trap drop", "card", card);
        r.active = 0;
        return;
    }
    r.count = n;
    r.card = card;
    for (int i = 0; i < 5; ++i)
        r.panels[i] = i < n ? panels[i] : -1;
}

} // namespace

void View_PlaceHandTrap(CInGamePlayer& player, int handIndex, int panel)
{
    // An index out of range lays nothing and plays no sound, yet callers get no signal and carry
    // on with their own state.
    if (handIndex < 0 || size_t(handIndex) >= player.hand.size() || !fx::IsPanelIndex(panel))
        return;
    const SHandCard entry = player.hand[size_t(handIndex)];
    Match_PlacePanelCard(panel, entry.cardId, player.playerIndex, entry.toDiscard);
    // Later hand entries move down by one here, so indices saved before the call no longer fit;
    // the spree searches the hand again for its next trap.
    player.hand.erase(player.hand.begin() + handIndex);
    if (player.controllerKind == kControllerLocalHuman)
        ++player.challengeCounters[2];
    Snd_PlayEffect(9);
}

void View_StartTrapSpree(int user)
{
    STrapSpreeRecord& r = g_TrapSpree;
    r = STrapSpreeRecord();
    r.state = 100;
    r.active = 1;
    r.frames = 0;
    r.user = int16_t(user);
    r.trapsLeft = 0;
    r.handIndex = -1;
    fx::Motion(user, 1);
    Snd_PlayEffect(13);
    fx::CameraToPlayer(user, 0.6f, 0.01f);
}

void View_UpdateTrapSpree()
{
    STrapSpreeRecord& r = g_TrapSpree;
    if (!r.active)
        return;
    // Checked on every update because the player index is used on g_Players just below.
    if (!fx::IsValidPlayer(r.user)) {
        r.active = 0;
        return;
    }
    CInGamePlayer& u = g_Players[size_t(r.user)];
    const int seed = int(g_MatchSeed) + 2 * r.user;
    switch (r.state) {
    case 100: {
        // Counted before drawing, since this decides the branch. With a trap already in hand the
        // user draws 1 and scatters traps over the board; with none, the user draws up to 3 and
        // lays a single one on their own panel. The co-op unlock adds one to either number.
        const int h = Match_CountHandCardsOfKind(u, CARD_KIND_TRAP);
        int m;
        if (h > 0) {
            r.state = 200;
            m = 1;
            fx::CameraToOrigin(2.0f, 0.03f);
        } else {
            r.state = 101;
            m = 3;
        }
        if (Match_HasCoopUnlock(r.user, 34))
            ++m;
        int taken = 0;
        for (size_t i = 0; i < g_DrawPile.size() && taken < m;) {
            if (IsExactlyTrap(g_DrawPile[i])) {
                const int32_t card = g_DrawPile[i];
                // The index stays put after an erase because the next card slides into this place;
                // advancing as well would skip it.
                g_DrawPile.erase(g_DrawPile.begin() + long(i));
                Db_GiveCardToPlayer(r.user, Rule_InitCardEntry(card, 0, 1), -1);
                ++taken;
            } else {
                ++i;
            }
        }
        // Counted again so that freshly drawn traps are included. Only the scatter branch uses the
        // number; the single-card branch lays one trap whatever it says.
        if (taken > 0 || h > 0)
            r.trapsLeft = Match_CountHandCardsOfKind(u, CARD_KIND_TRAP);
        else
            r.state = 901;
        break;
    }
    case 101: {
        // A card already lying on the user's panel ends the attempt, and the drawn traps stay in
        // hand.
        if (fx::IsPanelIndex(u.panel) && g_Board.panels[size_t(u.panel)].card.cardId != 0) {
            r.state = 901;
            break;
        }
        std::vector<int> traps;
        for (size_t i = 0; i < u.hand.size(); ++i)
            if (IsExactlyTrap(u.hand[i].cardId))
                traps.push_back(int(i));
        if (traps.empty()) {
            r.state = 901;
            break;
        }
        // This index is used only after the 30-frame wait in state 102, so the hand order must not
        // change in between.
        r.handIndex = traps[size_t(SeededPick(seed, int(traps.size())))];
        Popup(r.user, 5);
        r.state = 102;
        r.frames = 0;
        return;
    }
    case 102:
        if (r.frames >= 30) {
            View_PlaceHandTrap(u, r.handIndex, u.panel);
            r.state = 900;
            r.frames = 0;
            return;
        }
        break;
    case 200:
        r.targets.clear();
        // The free panels are gathered once; the list then shrinks with each card laid, so no
        // panel is picked twice.
        fx::CountScatterPanels(&r.targets);
        if (r.targets.empty()) {
            r.state = 901;
            break;
        }
        r.state = 201;
        r.frames = 0;
        return;
    case 201:
        if (r.trapsLeft >= 1 && !r.targets.empty() && r.frames >= 60) {
            const int entry = FirstTrapInHand(u);
            // trapsLeft can still be positive here, because it came from the wider count; setting
            // it to 0 lets the check below close the sequence instead of waiting forever.
            if (entry < 0) {
                // Cards of kind 10 count as traps but are never laid.
                r.trapsLeft = 0;
            } else {
                const int j = SeededPick(seed, int(r.targets.size()));
                View_PlaceHandTrap(u, entry, r.targets[size_t(j)]);
                r.targets.erase(r.targets.begin() + j);
                --r.trapsLeft;
                // Restarting at 1 and returning before the increment puts the next card exactly 60
                // updates later.
                r.frames = 1;
                if (r.trapsLeft >= 1 && !r.targets.empty())
                    return;
            }
        }
        // Reached on waiting updates too; it ends the spree as soon as either the traps or the
        // panels run out.
        if (r.trapsLeft < 1 || r.targets.empty()) {
            r.state = 900;
            r.frames = 0;
            return;
        }
        break;
    case 900:
        if (r.frames > 50)
            r.active = 0;
        break;
    default: // 901: nothing to lay
        // Passing through state 900 gives the failure the same closing pause as a finished spree.
        Popup(r.user, 7);
        Snd_PlayEffect(19);
        r.state = 900;
        r.frames = 0;
        return;
    }
    ++r.frames;
}

void View_StartFlyingPirates(int user)
{
    SFlyingPiratesRecord& r = g_FlyingPirates;
    r = SFlyingPiratesRecord();
    r.active = 1;
    r.frames = 0;
    r.state = 100;
    r.user = user;
    r.baseCount = 2;
    r.maxCount = 3;
    r.count = -1;
    fx::Motion(user, 8);
    fx::CameraToPlayer(user, 0.6f, 0.01f);
}

void View_UpdateFlyingPirates()
{
    SFlyingPiratesRecord& r = g_FlyingPirates;
    if (!r.active)
        return;
    if (r.state == 100) {
        // A count of -1 means the panels are not chosen yet, so this block runs once even though
        // state 100 lasts for many updates.
        if (r.count == -1) {
            int valid = 0, existing = 0;
            std::vector<int16_t> candidates;
            const bool localHuman = fx::IsLocalHuman(r.user);
            for (size_t i = 0; i < g_Board.panels.size(); ++i) {
                const CPanel& p = g_Board.panels[i];
                if (!p.IsPanel() || p.GetBaseKind() == PanelIce || fx::PlayerStandsOn(int(i)))
                    continue;
                // Panels that already hold a card still count towards the scaling, but only empty
                // ones become candidates.
                ++valid;
                if (p.card.cardId == 0)
                    candidates.push_back(int16_t(i));
                else if (p.card.cardId == kPirateCard && p.card.owner == r.user && localHuman)
                    ++existing;
            }
            const int n = View_ScalePanelCount(r.baseCount, r.maxCount, valid);
            r.count = std::min(n, int(candidates.size()));
            // Counts the pirates about to land as well: 7 already lying plus 3 new ones make 10,
            // which passes the limit of 9.
            if (existing + r.count > 9 && localHuman && g_Players[size_t(r.user)].unitId == 20027)
                Net_UnlockAchievement(129);
            SRandomGenerator rng;
            Eng_InitRandomGenerator(rng);
            Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + r.user);
            for (int i = 0; i < r.count; ++i) {
                // One generator serves the whole loop here, and erasing the pick keeps panels
                // distinct. Candidates are in panel order, which the seeded result depends on.
                const int k = Eng_RandomGeneratorInt(rng, 0, int(candidates.size()) - 1);
                r.chosen.push_back(candidates[size_t(k)]);
                candidates.erase(candidates.begin() + k);
            }
        }
        if (r.frames > 50) {
            fx::CameraToOrigin(2.0f, 0.03f);
            r.frames = 0;
            r.state = 200;
        }
    } else if (r.count < 1) {
        // Also the way out when no panel was free: the count is then 0 and nothing is laid.
        r.active = 0;
    } else if (r.frames > 29) {
        // From the end of the chosen list backwards.
        Match_PlacePanelCard(r.chosen[size_t(r.count - 1)], kPirateCard, r.user, 0);
        Snd_PlayEffect(9);
        // The count is both the cards left and the position in the list: 3 lays chosen[2], then
        // chosen[1], then chosen[0].
        --r.count;
        if (fx::IsValidPlayer(r.user))
            ++g_Players[size_t(r.user)].challengeCounters[2];
        // The increment below makes this 1, so the next card falls 30 updates later.
        r.frames = 0;
    }
    ++r.frames;
}

void View_StartBossTrapDrop(int boss, int32_t cardId)
{
    SBossTrapDropRecord& r = g_BossTrapDrop;
    r = SBossTrapDropRecord();
    r.card = cardId;
    r.active = 1;
    r.frames = 0;
    r.state = 100;
    r.player = boss;
    r.ready = 0;
    r.count = -1;
    fx::Motion(boss, 1);
    Snd_PlayEffect(13);
    fx::CameraToPlayer(boss, 0.6f, 0.01f);
}

void View_UpdateBossTrapDrop()
{
    SBossTrapDropRecord& r = g_BossTrapDrop;
    if (!r.active)
        return;
    // Updates to wait before each of the five slots, indexed by state - 200.
    static const int32_t kWaits[5] = {60, 36, 50, 40, 30};
    if (r.state == 100) {
        View_ExchangeHostChoice(r, kBossTrapDropChannel, kBossTrapDropType, FillBossTrapDrop, ReadBossTrapDrop);
        // Reading a refused choice clears the active flag during the exchange, so it has to be
        // tested again before going on.
        if (!r.active)
            return;
        // Both conditions must hold: the opening pause is over and the choice has arrived. A late
        // choice simply prolongs state 100.
        if (r.frames > 50 && r.ready) {
            r.frames = 0;
            r.state = 200;
            fx::CameraToOrigin(2.0f, 0.03f);
        }
    } else if (r.state >= 200 && r.state <= 204) {
        const int k = r.state - 200;
        if (r.frames >= kWaits[k]) {
            // A slot beyond the count still waits its time but lays nothing.
            if (k < r.count) {
                // From the start of the list forwards.
                Match_PlacePanelCard(r.panels[k], r.card, r.player, 0);
                if (fx::IsLocalHuman(r.player))
                    ++g_Players[size_t(r.player)].challengeCounters[2];
                Snd_PlayEffect(9);
            }
            // The first three slots are always stepped through. A count of 3 ends after state 202,
            // 4 after 203 and 5 after 204; a count of 2 waits out slot 202 without a card.
            const bool last = k == 4 || (k == 2 && r.count < 4) || (k == 3 && r.count < 5);
            r.state = last ? 210 : r.state + 1;
            r.frames = 1;
            return;
        }
    } else if (r.frames > 50) {
        // State 210 ends up here and holds the view for a last 50 frames before the sequence ends.
        r.active = 0;
    }
    ++r.frames;
}

void View_ResetTrapLayingSequences()
{
    // Running sequences stop at once, and cards they had not laid yet are not placed.
    g_TrapSpree = STrapSpreeRecord();
    g_FlyingPirates = SFlyingPiratesRecord();
    g_BossTrapDrop = SBossTrapDropRecord();
}
