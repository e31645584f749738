// The effects of the event cards 250 to 261, the hyper cards 750 to 764, the cards 1002 to 1108
// and the co-op cards without a base card.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/presentation/match_deck_preview_view.h"
#include "match/presentation/match_particle_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/board_setup_utils.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/in_game_player.h"
#include "match/state/match_achievements.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/card_effect_helpers.h"
#include "rules/card_effects_internal.h"
#include "rules/card_rule_queries.h"
#include "rules/field_effects.h"
#include "rules/hyper_event_calls.h"
#include "rules/panel_step_hooks.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"

namespace {

CInGamePlayer* P(int n)
{
    return Match_GetPlayer(n);
}

int32_t Level(int n)
{
    const CInGamePlayer* r = P(n);
    return r ? r->level : 0;
}

// Ignores a panel that is not real, such as the -1 of a roll without a destination. The panel is
// written before the step hook, which receives just the player index and has to find the new
// position in the record.
void MoveTo(int n, int32_t panel)
{
    CInGamePlayer* r = P(n);
    if (!r || !Rule_IsRealPanel(panel))
        return;
    r->panel = r->nextPanel = panel;
    Rule_OnPlayerStepOnPanel(n);
}

// Both fields belong together: no steps are left, and the turn is marked as lost.
void EndTurn(int n)
{
    if (CInGamePlayer* r = P(n)) {
        r->stepsLeft = 0;
        r->turnLost = 1;
    }
}

// hp is written after the reset, so the value asked for stands whatever the reset did to the
// record. The two knockout marks are cleared before Fx_Revive is called.
void Revive(int n, int32_t hp, int32_t motion)
{
    CInGamePlayer* r = P(n);
    if (!r)
        return;
    Rule_ResetEffectsOnRevive(n);
    r->hp = hp;
    Fx_Motion(n, motion);
    r->koInBattle = 0;
    r->koMark = 0;
    Fx_Revive(n);
}

// Adds the entry directly for 99 turns with one stack. It does not look for an entry with the same
// id, so a second call leaves two of them.
void AppendStatus(std::vector<SStatusEffect>& list, int32_t card, int32_t source)
{
    list.push_back(Rule_MakeStatusEffect(card, 99, source, -1, 1));
}

// 250, 1041, 2503: everybody moves, to a panel each or to one common panel.
void HereAndThere(int user, int32_t card, const SCardEffectRoll& roll)
{
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const int n = int(i);
        // Card 2503 moves the records from 4 up; the first four just play a motion.
        if (card == 2503 && n < 4) {
            Fx_Motion(n, 12);
            continue;
        }
        // Status 135 holds its owner in place, without even the motion.
        if (Rule_RecordHasStatus(g_Players[i], 135))
            continue;
        // Card 250 reads one destination per record, the other two share values[0]. An index
        // beyond the value table gives -1, which MoveTo refuses.
        const int32_t to = card == 250 ? (i < size_t(kCardEffectRollValues) ? roll.values[i] : -1) : roll.values[0];
        // Repeated for each record that is moved, which does no harm because the same two values
        // are written again.
        if (card != 250)
            EndTurn(user);
        MoveTo(n, to);
        Fx_Motion(n, card == 250 ? 3 : 12);
    }
    Fx_Sound(17);
    if (card == 250) {
        Fx_CameraToCentre();
    } else if (card == 2503) {
        if (Match_IsValidPlayerIndex(user)) {
            Fx_CameraTo(user, 0.6f, 0.01f);
            Fx_Motion(user, 8, 600);
        } else {
            Fx_CameraToCentre(2.0f, 0.02f);
        }
    } else if (!g_Players.empty()) {
        const int32_t panel = g_Players[0].panel;
        // The board centre is the fallback position if the panel index is out of range, so the
        // particle and the camera have a target in any case.
        SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
        if (panel >= 0 && panel < int(g_Board.panels.size()))
            at = Board_CellPosition(panel, g_Board.width, g_Board.height);
        SVector3 raised = at;
        raised.z += 18.0f;
        Match_ParticleView().SpawnParticle(13, 0, -1, raised, 0.0f, 1.25f, 1.0f, 1.0f, -1);
        View_MoveCameraTo(at, 1.0f, 0.05f);
        // The achievement asks whether the common panel is the home of any player, not of the
        // local one in particular.
        bool home = false;
        for (const CInGamePlayer& r : g_Players)
            home = home || r.homePanel == panel;
        if (home && g_LocalPlayer >= 0 && g_LocalPlayer < int(g_Players.size()))
            Fx_Achievement(116);
    }
    // Everybody moved: the bosses' danger areas follow.
    if (g_GameMode == GameModeCoopBoss)
        Match_RefreshCoopBossActionAreas();
}

void GiftExchange(const SCardEffectRoll& roll)
{
    std::vector<SHandCard> pool;
    // The pool is filled in the order of records 0 to 3 and all hands are emptied before anything
    // is dealt. Dealing in the same pass would collect some cards twice.
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
        CInGamePlayer& r = g_Players[size_t(i)];
        pool.insert(pool.end(), r.hand.begin(), r.hand.end());
        r.hand.clear();
    }
    int dealt = 0;
    for (size_t k = 0; k < pool.size() && k < size_t(kCardEffectRollValues); ++k) {
        const int32_t to = roll.values[k];
        // 99 ends the deal, while another invalid index is passed over and the next card is tried.
        if (to == 99)
            break;
        if (!Match_IsValidPlayerIndex(to))
            continue;
        // The whole hand entry is handed over, not just its card id, so whatever else it carries
        // goes along.
        Fx_GiveEntry(to, pool[k]);
        ++dealt;
    }
    if (dealt > 0)
        Fx_Sound(17);
}

void Gromble(const SCardEffectRoll& roll)
{
    std::vector<SPanelCard> records;
    // All cards are lifted off first, because a destination may be a panel that still holds one.
    // With cards on panels 3 and 8 and values 12, 3, the first moves to 12 and the second to 3;
    // moving them one by one would overwrite the card on 3 in other orders.
    for (size_t p = 0; p < g_Board.panels.size(); ++p) {
        CPanel& panel = g_Board.panels[p];
        if (!panel.IsPanel() || panel.card.cardId == 0)
            continue;
        records.push_back(panel.card);
        Match_ClearPanelCards(int(p), false, false);
    }
    for (size_t k = 0; k < records.size() && k < size_t(kCardEffectRollValues); ++k) {
        const int32_t to = roll.values[k];
        // The record is stored as it was lifted, so the owner and the other fields stay with the
        // card.
        if (Rule_IsRealPanel(to))
            g_Board.panels[size_t(to)].card = records[k];
    }
    Fx_Sound(17);
    Fx_CameraToCentre();
}

void Dinner(int user)
{
    int sum = 0;
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
        if (g_Players[size_t(i)].hp < 1)
            continue;
        const int gained = Fx_Heal(i, 3);
        // Each healed point is weighted by level + 1: 2 points on a level 3 player add 8. The sum
        // becomes stars if the user is unit 20029.
        sum += gained * (g_Players[size_t(i)].level + 1);
        Fx_Motion(i, gained > 0 ? 1 : 2);
    }
    if (sum >= 1 && P(user) && P(user)->unitId == 20029)
        Fx_GainStars(user, sum, 1);
    Fx_CameraToCentre();
}

void Fennick(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    // Taken before the discard, which empties the hand. Three cards left in hand make four new
    // ones.
    const int n = int(u->hand.size()) + 1;
    Fx_DiscardHand(user);
    // For this unit the new cards are left to event 70, which gets their number, and nothing is
    // dealt here.
    if (u->unitId == 20030) {
        SPlayerEvent e = Fx_Event(user, 70);
        e.param[0] = n;
        Fx_Queue(e);
        return;
    }
    // Card 758 is taken out of the choice so that it cannot deal itself.
    const std::vector<int32_t> excluded = {758};
    const std::vector<int32_t> list = Game_ListRandomHyperCards(g_GameMode, &excluded);
    SRandomGenerator rng;
    Eng_InitRandomGenerator(rng);
    // Seeded from the match seed and the user instead of the roll, so machines with the same seed,
    // list and hand size deal the same cards.
    Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + 2 * user);
    for (int k = 0; k < n; ++k) {
        // An empty list falls back to a fixed card, which also avoids asking the generator for the
        // range 0 to -1.
        const int32_t c = list.empty() ? Fx_Co(116)
                                       : list[size_t(Eng_RandomGeneratorInt(rng, 0, int(list.size()) - 1))];
        Fx_GiveCard(user, c);
    }
    P(user)->cardPlayed = 0;
    Fx_Sound(22);
}

// Same count as in Fennick, hand size plus one read before the discard, but all new cards are the
// same one, so no random choice is needed.
void Lancel(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    const int32_t c = Fx_Co(760);
    const int n = int(u->hand.size()) + 1;
    Fx_DiscardHand(user);
    for (int k = 0; k < n; ++k)
        Fx_GiveCard(user, c);
    P(user)->cardPlayed = 0;
    Fx_Sound(22);
}

void SwapCards(CInGamePlayer& r, int32_t from, int32_t to)
{
    for (SHandCard& c : r.hand)
        if (c.cardId == from)
            c.cardId = to;
}

// First half of a pair: remembers and pins the current panel, then turns the 762 cards in hand
// into 763, whose handler uses the mark. On a panel that is not real nothing changes, and the
// cards stay 762.
void Solenne(int user)
{
    CInGamePlayer* u = P(user);
    if (!u || !Rule_IsRealPanel(u->panel))
        return;
    u->markedPanel = u->panel;
    g_Board.panels[size_t(u->panel)].AddPin(user);
    Fx_Sound(9);
    SwapCards(*u, 762, 763);
}

// Second half of the pair: starts the hyper from the marked panel, or reports failure without one.
// Either way the mark is cleared and the cards turn back into 762, so the next use has to mark a
// panel again.
void Solenne2(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    // Copied, because the mark is reset to -1 while the panel index is still in use.
    const int32_t p = u->markedPanel;
    if (p >= 0 && p < int(g_Board.panels.size())) {
        Rule_BeginSolenneHyper(user, p);
        g_Board.panels[size_t(p)].RemovePin(user);
        u->markedPanel = -1;
    } else {
        u->markedPanel = -1;
        Fx_Sound(19);
        Fx_Motion(user, 2);
    }
    SwapCards(*u, 763, 762);
}

void Ambush(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    int count = 0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& r = g_Players[i];
        const int n = int(i);
        // Those challenged stand on the user's panel, are targetable and not knocked out, and are
        // not on the user's team.
        if (n == user || Match_IsKnockedOut(r) || Match_IsSameTeam(*u, n) || !Match_IsPlayerTargetable(r) ||
            r.panel != u->panel)
            continue;
        Fx_Motion(n, 5);
        SPlayerEvent e = Fx_Event(user, 2);
        e.param[0] = n;
        // The source flag is 0 here, while Maelis passes 1 for the same event.
        e.param[1] = 0;
        e.param[2] = u->panel;
        e.param[3] = 1;
        Fx_Queue(e);
        ++count;
    }
    // The turn ends even if nobody was there to challenge.
    EndTurn(user);
    if (count >= 1) {
        // Status 1002 and the fresh knockout tally are set only if at least one challenge was
        // queued.
        AppendStatus(P(user)->statusEffects, 1002, user);
        g_CardEffectTallies.knockOutsUnder1002 = 0;
        Fx_Motion(user, 3);
    } else {
        Fx_Motion(user, 2);
        Fx_Sound(19);
    }
}

// Looks at the first three cards of the draw pile and rewrites some of them in place, so what is
// shown in the preview is also what lies in the pile. Fewer are shown if the pile is short.
void Passionate(int user)
{
    const int32_t hyper = Db_GetPlayerHyperCard(user);
    const bool hasHyper = hyper > 1;
    size_t looked = 0, i = 0;
    while (looked < 3 && i < g_DrawPile.size()) {
        int32_t& c = g_DrawPile[i];
        if (c == 1) {
            // Without a hyper card the id 1 is moved to the discard pile. It does not count as
            // looked at, and i stays, because the erase brings the next card to the same position.
            if (!hasHyper) {
                g_DiscardPile.push_back(1);
                g_DrawPile.erase(g_DrawPile.begin() + std::ptrdiff_t(i));
                continue;
            }
            // c refers to the pile entry itself, so the id 1 is replaced by the user's hyper card
            // for good.
            c = hyper;
        }
        if (c == Fx_Co(141) && P(user) && P(user)->unitId == 20018)
            c = Fx_Co(142);
        // Tested after the replacements, so the user's own hyper card does not count as a foreign
        // one.
        if (user == g_LocalPlayer && Rule_CardClass(c) == CARD_CLASS_HYPER && c != hyper)
            Fx_Achievement(88);
        ++looked;
        ++i;
    }
    Fx_Popup(6, user);
    g_FieldEffects.push_back(Rule_MakeStatusEffect(1003, 99, user, -1, 1));
    Rule_RemoveStatusEffect(user, 1003);
    Fx_Sound(13);
    const auto shown = std::ptrdiff_t(std::min<size_t>(3, g_DrawPile.size()));
    Match_DeckPreviewView().ShowDeckPreview(std::vector<int32_t>(g_DrawPile.begin(), g_DrawPile.begin() + shown));
}

// Gives the panels a new kind for 3, leaving out home panels. The choice uses no random numbers.
void BlendAnomaly(int user)
{
    static const int32_t kinds[9] = {1, 3, 4, 5, 6, 7, 21, 25, 27};
    // Built from the chapter, the user and the stars and wins of all records, so machines in the
    // same state get the same panels. Unsigned arithmetic makes an overflow wrap instead of being
    // undefined.
    uint32_t s = uint32_t(g_ChapterCounter + user);
    for (const CInGamePlayer& r : g_Players)
        s += uint32_t(r.stars + r.wins);
    s += user == 1 ? 70u : user == 2 ? 111u : user == 3 ? 134u : 0u;
    std::vector<int32_t> homes;
    // Bosses are left out here, so their home panel entry protects no panel.
    for (const CInGamePlayer& r : g_Players)
        if (!Match_IsCoopBoss(r))
            homes.push_back(r.homePanel);
    Fx_CameraToCentre(2.0f, 0.02f);
    Match_PopupView().AddPopup(9, -1, -1, Board_Vector(0.0f, 0.0f, 0.0f), 1, 200, false);
    for (size_t p = 0; p < g_Board.panels.size(); ++p) {
        CPanel& panel = g_Board.panels[p];
        if (!panel.IsPanel() || std::find(homes.begin(), homes.end(), int32_t(p)) != homes.end())
            continue;
        // With s = 100, panel 5 and base kind 3 the sum 108 gives index 0, kind 1. A neighbour
        // with index 6 and the same base kind gives index 1, kind 3.
        const uint32_t k = (s + uint32_t(p) + uint32_t(panel.GetBaseKind())) % 9u;
        panel.PushKindChange(Board_MakeKindChange(kinds[k], 3, false));
    }
    Fx_Sound(22);
    Rule_RemoveBoardEvent(6);
    Fx_FieldEffect(1006, 99, user);
}

void Solicitation(int user)
{
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const int n = int(i);
        if (n == user)
            continue;
        CInGamePlayer& r = g_Players[i];
        const int room = Match_GetHandLimit(r) - int(r.hand.size());
        int paid = 0;
        if (room > 0) {
            // Limited by both money and space: 50 stars would buy 3 cards, but with room for 2 the
            // player draws 2 and is asked for 30 stars.
            const int k = std::min(r.stars / 15, room);
            if (k > 0) {
                Match_DrawCardsToHand(r, k, false);
                paid = Fx_TakeStars(n, 15 * k);
                Fx_Motion(n, 4);
                Fx_Sound(10);
            }
        }
        // At most 10 sprites are shown, however much was paid. The stars are not credited to the
        // user here.
        Fx_StarSpritesFromCorner(n, std::min(paid, 10), 200, -1);
        Fx_Sound(22);
    }
}

void Mimic(int user, int target)
{
    CInGamePlayer* u = P(user);
    if (!u || !P(target))
        return;
    Fx_Motion(user, 4);
    Fx_Motion(target, 3);
    const int32_t h = Db_GetPlayerHyperCard(target);
    int replaced = 0;
    // All hyper cards in the user's hand become the target's hyper card. If there are none, the
    // card is a miss.
    for (SHandCard& c : u->hand)
        if (Rule_CardClass(c.cardId) == CARD_CLASS_HYPER) {
            c.cardId = h;
            ++replaced;
        }
    if (replaced == 0) {
        Fx_Miss(user);
        return;
    }
    Fx_Popup(5, user);
    Fx_Sound(22);
    const int32_t tu = P(target)->unitId;
    // Copying from another unit 107 or from 108 does not earn the achievement.
    if (Fx_IsLocalHuman(user) && u->unitId == 107 && tu != 107 && tu != 108)
        Fx_Achievement(49);
}

void NovaBeam(int user)
{
    Fx_Motion(user, 4);
    std::vector<int> counts(g_Players.size(), 0);
    int owned = 0, removed = 0;
    for (size_t p = 0; p < g_Board.panels.size(); ++p) {
        const SPanelCard& card = g_Board.panels[p].card;
        if (card.cardId == 0)
            continue;
        // The owner must be read before the panel is cleared, because card refers to the panel's
        // own entry and not to a copy.
        if (Match_IsValidPlayerIndex(card.owner)) {
            ++counts[size_t(card.owner)];
            ++owned;
        }
        Match_ClearPanelCards(int(p), true, true);
        // Cards without a valid owner count as removed but harm nobody.
        ++removed;
    }
    if (removed == 0) {
        Fx_Miss(user, false);
        return;
    }
    if (user == g_LocalPlayer && removed >= 10)
        Fx_Achievement(91);
    // Something was removed but nobody owned it, so the beam ends without the sweep and without
    // damage.
    if (owned == 0) {
        Fx_Motion(user, 1);
        Fx_Sound(22);
        return;
    }
    SPlayerEvent e = Fx_Event(-1, 52);
    e.param[0] = 150;
    const float zoom = 0.8f;
    static_assert(sizeof zoom == sizeof e.param[2]);
    std::memcpy(&e.param[2], &zoom, sizeof zoom);
    Fx_Queue(e);
    // Damage is dealt after all panels are cleared, one point per card owned: three cards cost
    // their owner 3. The user's own cards count as well.
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (counts[i] >= 1 && g_Players[i].hp >= 1) {
            Fx_Damage(user, int(i), counts[i]);
            Fx_Sound(24);
        }
}

void LootBandit(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    std::vector<int> robbed;
    // The loop ends as soon as the user holds 10 cards, so later records may keep theirs.
    for (size_t i = 0; i < g_Players.size() && P(user)->hand.size() < 10; ++i) {
        CInGamePlayer& r = g_Players[i];
        if (int(i) == user || r.hand.empty() || r.panel != P(user)->panel)
            continue;
        // Picked from the victim's stars, with no random number: 17 stars and 5 cards give
        // position 2. Empty hands were skipped above, so the divisor is not 0.
        const size_t k = size_t(r.stars) % r.hand.size();
        // A copy is needed, because the erase below shifts or destroys the entry.
        const SHandCard c = r.hand[k];
        r.hand.erase(r.hand.begin() + std::ptrdiff_t(k));
        P(user)->hand.push_back(c);
        robbed.push_back(int(i));
    }
    if (robbed.empty()) {
        Fx_Motion(user, 2);
        Fx_Sound(19);
        Fx_Popup(7, user);
        return;
    }
    Fx_Motion(user, 1);
    Fx_Sound(10);
    Fx_Popup(5, user, int32_t(robbed.size()));
    for (int n : robbed)
        Fx_Motion(n, 9);
    if (robbed.size() >= 2 && Fx_IsLocalHuman(user))
        Fx_Achievement(112);
}

void RansomNote(int user)
{
    // Uses the count before it is raised: at 0 nothing is demanded, at 3 it is 30 stars. Status
    // 1004 waives the payment, but the count still goes up.
    const int n = Rule_HasStatusEffect(user, 1004) ? 0 : 10 * g_RansomNoteCount;
    ++g_RansomNoteCount;
    if (n <= 0) {
        Fx_Motion(user, 1);
        Fx_Sound(29);
        return;
    }
    const std::vector<int32_t> bosses = Match_ListCoopBossPlayers();
    if (bosses.empty())
        return;
    for (int32_t b : bosses) {
        if (!Match_IsValidPlayerIndex(b))
            continue;
        // The boss gains what was really taken, so a user who is short of stars hands over less
        // than n.
        const int t = Fx_TakeStars(user, n);
        Fx_GainStars(b, t, 1);
        if (t > 0) {
            Fx_Motion(user, 2);
            Fx_Motion(b, 1);
            Fx_Sound(19);
        }
        // The first valid boss collects, and the others get nothing. The lines after the loop are
        // reached only if none of the listed indices was valid.
        return;
    }
    Fx_Motion(user, 1);
    Fx_Sound(29);
}

void Deal(int user, int target)
{
    CInGamePlayer* u = P(user);
    if (!u || u->hand.empty())
        return;
    SRandomGenerator rng;
    Eng_InitRandomGenerator(rng);
    // The chapter counter is part of the seed, so the choice can change from one chapter to
    // another while machines with the same state still agree.
    Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + g_ChapterCounter + user);
    const int k = Eng_RandomGeneratorInt(rng, 0, int(u->hand.size()) - 1);
    Fx_CameraTo(target);
    // The card is passed to the target's draw sequence before it is discarded, because afterwards
    // position k no longer holds it.
    if (const CInGamePlayer* t = P(target))
        Rule_OpenCardDrawSequence(target, t->panel, 0, u->hand[size_t(k)]);
    Match_DiscardHandCard(*P(user), k, 3);
}

// Gives the status to all records on the user's team, with each as its own source. Without a user
// record the loop does not run, but the sound and the camera move still happen.
void StatusForTeam(int user, int32_t id, int32_t stacks)
{
    const CInGamePlayer* u = P(user);
    for (size_t i = 0; u && i < g_Players.size(); ++i) {
        if (!Match_IsSameTeam(*u, int(i)))
            continue;
        Fx_Status(int(i), id, 99, int(i), stacks);
        Fx_Popup(3, int(i), stacks);
        Fx_Motion(int(i), 1);
    }
    Fx_Sound(26);
    Fx_CameraToCentre();
}

} // namespace

// The last place a card id is looked up: false means that it has no handler in either table. As in
// the hyper handlers, a card that finds nothing to do still returns true.
bool Rule_ResolveLaterCard(int user, int32_t card, const SCardEffectRoll& roll)
{
    const int target = roll.otherPlayer;
    switch (card) {
    case 250: case 1041: case 2503:
        HereAndThere(user, card, roll);
        return true;
    case 251:
        // The target is -1 if nobody was alive when the roll was drawn.
        if (Match_IsValidPlayerIndex(target)) {
            Fx_Damage(user, target, 2);
            Fx_Sound(24);
            Fx_CameraTo(target);
        }
        Fx_Sound(24);
        return true;
    case 252:
        ++g_MatchState.tallies.extraChapterBonusStars;
        Fx_Sound(22);
        Fx_FieldEffect(252, Fx_CardTurns(252), user);
        return true;
    case 253:
        Fx_FieldEffect(253, Fx_CardTurns(253), user);
        Fx_Sound(13);
        return true;
    case 254:
        GiftExchange(roll);
        return true;
    case 255:
        Gromble(roll);
        return true;
    case 256: case 2604:
        Dinner(user);
        return true;
    case 257:
        for (size_t i = 0; i < g_Players.size(); ++i) {
            Fx_Status(int(i), 257, 99, int(i), 1);
            Fx_Popup(3, int(i));
        }
        Fx_Sound(26);
        Fx_CameraToCentre();
        return true;
    case 258:
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (Match_IsKnockedOut(g_Players[i]))
                Revive(int(i), 1, 5);
        Fx_Sound(13);
        return true;
    case 259:
        Fx_FieldEffect(259, Fx_CardTurns(259), user);
        Fx_Sound(13);
        return true;
    case 261:
        for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
            if (g_Players[size_t(i)].hp < 1)
                continue;
            // Asks for hp - 1 so that 1 hp remains: 6 hp means 5 damage. Records that are already
            // down are skipped above, since they would ask for a negative amount.
            Fx_Damage(user, i, g_Players[size_t(i)].hp - 1, true, true, false, true);
            Fx_Motion(i, 3);
        }
        Fx_Sound(13);
        return true;
    case 750: {
        // The same slots as in QueueCameraSweep: duration, mode, then zoom and position as raw
        // float bits. The position is the user's.
        SPlayerEvent sweep = Fx_Event(-1, 52);
        sweep.param[0] = 2000;
        sweep.param[1] = 1;
        const float zoom = 0.2f;
        std::memcpy(&sweep.param[2], &zoom, sizeof zoom);
        const SVector3 at = Match_GetPlayerUnitPos(user, false);
        std::memcpy(&sweep.param[3], &at.x, sizeof at.x);
        std::memcpy(&sweep.param[4], &at.y, sizeof at.y);
        std::memcpy(&sweep.param[5], &at.z, sizeof at.z);
        Fx_Queue(sweep);
        Fx_Queue(Fx_Event(user, 66));
        return true;
    }
    case 751: case 2640:
        Fx_Status(user, 751, 5, user, 1);
        Fx_Motion(user, 1, 400);
        Fx_Sound(40);
        return true;
    case 752:
        Fx_Queue(Fx_Event(user, 67));
        return true;
    case 2635:
        Fx_Queue(Fx_Event(user, 72));
        return true;
    case 754: case 755: case 2620: case 2621: {
        SPlayerEvent e = Fx_Event(user, 68);
        // Compared through Fx_Co and not with 755 itself, so where Fx_Co gives another id, that
        // one sets the flag.
        const bool isTrue = card == Fx_Co(755);
        e.flags[0] = isTrue ? 1 : 0;
        e.param[0] = isTrue ? 1 : 0;
        e.param[1] = isTrue ? 1 : 0;
        Fx_Queue(e);
        return true;
    }
    case 757: case 2622: {
        const CInGamePlayer* u = P(user);
        for (size_t i = 0; u && i < g_Players.size(); ++i) {
            const CInGamePlayer& r = g_Players[i];
            if (g_GameMode == 3 && !Match_IsSameTeam(*u, int(i)))
                continue;
            // One living, hurt record is enough to queue the event, once, and the search ends
            // there. In mode 3 just the user's team is considered. If nobody is hurt, the failure
            // sound and motion below follow.
            if (r.hp > 0 && r.hp < r.maxHp) {
                SPlayerEvent e = Fx_Event(user, 69);
                e.flags[0] = u->unitId == 20029 ? 1 : 0;
                e.param[0] = e.flags[0];
                Fx_Queue(e);
                return true;
            }
        }
        Fx_Sound(19);
        Fx_Motion(user, 2);
        return true;
    }
    case 758:
        Fennick(user);
        return true;
    case 759:
        Lancel(user);
        return true;
    case 761: case 2612:
        Rule_BeginNemethHyper(user, Level(user) + 1);
        return true;
    case 762:
        Solenne(user);
        return true;
    case 763:
        Solenne2(user);
        return true;
    case 764:
        // Two turns per level plus 2: level 4 gives 10 turns.
        Fx_Status(user, 764, 2 * Level(user) + 2, user, 1);
        Rule_StartLoveliesHyper(user);
        if (const CInGamePlayer* u = P(user)) {
            const SUnitDef* unit = Db_FindUnit(u->unitId);
            if (u->controllerKind == kControllerLocalHuman && Game_HasCharacterRecord(u->unitId) && unit &&
                unit->baseUnitId == 107)
                Fx_Achievement(168);
            // The count of drained stars starts again with this use.
            P(user)->starDrainCount = 0;
        }
        return true;
    case 1002: case 2603:
        Ambush(user);
        return true;
    case 1003:
        Passionate(user);
        return true;
    case 1006:
        BlendAnomaly(user);
        return true;
    case 1007:
        Solicitation(user);
        return true;
    case 1009:
        Mimic(user, target);
        return true;
    case 1022: {
        const CInGamePlayer* u = P(user);
        // 7 stars per counted hit: 3 hits pay 21. Without hits, or without a record, the card is a
        // miss.
        const int n = u ? 7 * u->trapHits : 0;
        if (n >= 1) {
            Fx_GainStars(user, n, 2);
            Fx_Sound(22);
            Fx_Motion(user, 1);
            Fx_Popup(12, user, n);
        } else {
            Fx_Miss(user);
        }
        return true;
    }
    case 1024: case 2602: {
        Fx_Motion(user, 4);
        const CInGamePlayer* t = P(target);
        // Status 122 on the target is used up in place of the challenge. The user still receives
        // the status and loses the rest of the turn below.
        if (t && Rule_RecordHasStatus(*t, 122)) {
            Rule_ConsumeStatusWithHpCost(122, target);
        } else if (t) {
            SPlayerEvent e = Fx_Event(user, 2);
            e.param[0] = target;
            e.param[1] = 0;
            e.param[2] = t->panel;
            e.param[3] = 1;
            Fx_Queue(e);
        }
        if (Fx_IsLocalHuman(target))
            g_CardEffectTallies.targetedLocalHuman = 1;
        if (CInGamePlayer* u = P(user))
            AppendStatus(u->statusEffects, Fx_Co(1024), user);
        EndTurn(user);
        return true;
    }
    case 1025:
        // -1 stands for the draw pile and is valid here; -2 from the roll means that no usable
        // card was found.
        if (roll.values[0] >= -1) {
            SPlayerEvent e = Fx_Event(user, 56);
            e.param[0] = roll.values[0];
            e.param[1] = roll.values[1];
            Fx_Queue(e);
        } else {
            Fx_Miss(user);
        }
        return true;
    case 1028: {
        Fx_Motion(user, 4);
        SPlayerEvent sweep = Fx_Event(-1, 52);
        sweep.param[0] = 100;
        const float zoom = 0.8f;
        std::memcpy(&sweep.param[2], &zoom, sizeof zoom);
        const float z = 20.0f;
        std::memcpy(&sweep.param[5], &z, sizeof z);
        Fx_Queue(sweep);
        Fx_Queue(Fx_Event(user, 57));
        return true;
    }
    case 1029:
        NovaBeam(user);
        return true;
    case 1030: {
        const CInGamePlayer* u = P(user);
        // Both checks are needed: for a unit that fails the first, the roll left values[0]
        // unwritten, and a 0 there is a valid player index.
        if (!u || !Match_AllowsHeldCardEffects(u->unitId) || !Match_IsValidPlayerIndex(roll.values[0]))
            return true;
        const int receiver = roll.values[0];
        Fx_GiveCard(receiver, 1030, 1);
        Fx_CameraTo(receiver);
        Fx_Motion(receiver, 5);
        Fx_Popup(5, receiver, 1);
        Fx_Sound(10);
        return true;
    }
    case 1042:
        LootBandit(user);
        return true;
    case 1047:
        Fx_Status(target, 1047, 99, user, 1, false, user);
        Fx_Sound(26);
        Fx_Popup(3, target);
        Fx_CameraTo(target, 2.0f, 0.05f);
        return true;
    case 1048:
        Fx_FieldEffect(1048, Fx_CardTurns(1048), user);
        Fx_Sound(35);
        return true;
    case 1107:
        StatusForTeam(user, 1107, 1);
        return true;
    case 2647:
        StatusForTeam(user, 2647, 1);
        return true;
    case 2656:
        // 2656 and 2657 share status 2655 and differ in the stacks, 1 and 2.
        StatusForTeam(user, 2655, 1);
        return true;
    case 2657:
        StatusForTeam(user, 2655, 2);
        return true;
    case 1108: case 2648:
        Fx_Motion(user, 4);
        if (const CInGamePlayer* t = P(target)) {
            // The maximum is read for the argument before Revive resets the effects.
            Revive(target, t->maxHp, 1);
            Fx_CameraTo(target);
            Fx_Sound(14);
            Snd_PlayCharacterVoice(t->unitId, 5, t->controllerKind, target, -1, nullptr, -1.0f, false);
        }
        return true;
    case 2567:
        RansomNote(user);
        return true;
    case 2646:
        Fx_Status(user, 2646, 99, user, 3);
        Fx_Popup(3, user, 3);
        Fx_Motion(target, 1);
        Fx_Sound(13);
        return true;
    case 2649: case 2661: case 2662: {
        // 2649 gives 3 stacks of its own status; 2661 and 2662 share status 2660 with 1 and 3
        // stacks.
        const int32_t stacks = card == 2661 ? 1 : 3;
        Fx_Status(user, card == 2649 ? 2649 : 2660, 6, user, stacks);
        Fx_Popup(3, user, stacks);
        Fx_Motion(user, 1);
        Fx_Sound(13);
        return true;
    }
    case 2651: {
        for (size_t i = 0; i < g_Players.size(); ++i) {
            CInGamePlayer& r = g_Players[i];
            // Entries of this user are removed from all records before a new target is marked, so
            // the user has no two targets at once. k stays after a removal, because the next entry
            // moves into its place. The same status from another user is kept.
            for (size_t k = 0; k < r.statusEffects.size();)
                if (r.statusEffects[k].cardId == 2651 && r.statusEffects[k].source == user)
                    Match_RemoveStatusEffectAt(r, int(k));
                else
                    ++k;
        }
        if (CInGamePlayer* t = P(target)) {
            Fx_Status(target, 2651, 99, user, 2);
            Match_SetPlayerColourFrom(*t, user);
            Fx_CameraTo(target);
            Fx_Popup(3, target);
            Fx_Motion(target, 1);
            Fx_Sound(38);
        }
        return true;
    }
    case 2653: case 2654: {
        // Both cards give status 2652, with 2 or 3 stacks.
        const int32_t stacks = card == 2653 ? 2 : 3;
        Fx_Status(user, 2652, 99, user, stacks);
        Fx_Popup(3, user, stacks);
        Fx_Motion(target, 1);
        Fx_Sound(13);
        return true;
    }
    case 2658: case 2659:
        if (const CInGamePlayer* t = P(target)) {
            // 2658 restores half the maximum, rounded up: 5 gives 2 + 1 = 3. 2659 restores all of
            // it.
            const int32_t hp = card == 2659 ? t->maxHp : t->maxHp / 2 + t->maxHp % 2;
            Revive(target, hp, 12);
            Fx_Sound(14);
        }
        return true;
    case 2686:
        Deal(user, target);
        return true;
    default:
        return false;
    }
}
