/*
 * Applies the effect of a panel's card to the player standing on it. Control enters at
 * Rule_ResolvePanelCardEffect, which reads owner and victim from the roll, adds the extra status
 * of an owner with unit 20033 and passes on to the switch in Rule_ResolvePanelCardHandler. Short
 * effects are written out in the switch, longer ones are helpers above it; both work on g_Players
 * through P and the Fx_ functions. Random choices arrive ready-made in the roll's values, apart
 * from voice lines. Whether the card leaves the panel is reported through the remove flag, which
 * most cards leave as the caller set it.
 */
#include "match/state/coop_boss_queries.h"
#include "match/state/match_achievements.h"
#include "rules/panel_card_effects.h"

#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "board/panel_records.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/state/board_setup_utils.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/battle_setup.h"
#include "rules/card_effect_helpers.h"
#include "rules/card_effects_internal.h"
#include "rules/card_rule_queries.h"
#include "rules/panel_step_hooks.h"
#include "rules/status_effects.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"

namespace {

CInGamePlayer* P(int n)
{
    return Match_GetPlayer(n);
}

// A missing player counts as level 0, so amounts built on the level fall back to their base.
int32_t Level(int n)
{
    const CInGamePlayer* r = P(n);
    return r ? r->level : 0;
}

void PlayerVoice(int n, int line)
{
    if (const CInGamePlayer* r = P(n))
        Snd_PlayPlayerVoice(*r, line, -1, nullptr, -1.0f, false);
}

// Character value 107, or an active look wearing hat 9.
bool IsGroup107(const CInGamePlayer& r)
{
    const SUnitDef* unit = Db_FindUnit(r.unitId);
    // Any activeLook other than 1 reads look 0, which keeps the index inside the two looks used
    // here.
    const int look = r.activeLook == 1 ? 1 : 0;
    return (unit && unit->baseUnitId == 107) || r.looks[look].hat == 9;
}

// Damages the standing players in the square of reach 2 around the victim's panel, the owner
// included, and moves half the stars of each one knocked out to the owner. Card 2628 spares
// players 0 to 3.
void Blast(int owner, int victim, int32_t card, int16_t age)
{
    const CInGamePlayer* v = P(victim);
    if (!v)
        return;
    // Damage grows by one for every two of age and stops at 99: age 0 gives 2, age 5 gives 4, age
    // 200 gives 99.
    const int32_t d = std::min(age / 2 + 2, 99);
    // Copied before the loop so that all distances are measured from one panel, whatever the
    // damage does to the victim on the way.
    const int32_t centre = v->panel;
    int k = 0;
    bool localOut = false;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const int n = int(i);
        CInGamePlayer& r = g_Players[i];
        // Players already at 0 HP are skipped, so the hp test after the damage finds just those
        // this blast knocked out and nobody pays stars twice.
        if (r.hp <= 0 || !Rule_PanelsWithinSquare(centre, r.panel, 2) || (card == 2628 && n < 4))
            continue;
        Fx_Damage(owner, n, d);
        Fx_Sound(24);
        Fx_Sound(21);
        if (r.hp < 1) {
            const int lost = Fx_TakeStars(n, r.stars / 2);
            Fx_GainStars(owner, lost, 0);
            Fx_StarSpritesFromCorner(n, lost, 100, owner);
            if (n == g_LocalPlayer)
                localOut = true;
            else
                ++k;
        }
    }
    const CInGamePlayer* o = P(owner);
    // k leaves out the local player, who is the owner here. Achievement 43 therefore needs two
    // others knocked out, and 44 needs the owner knocked out alone.
    if (o && owner == g_LocalPlayer && o->unitId == 20003) {
        if (k > 1)
            Fx_Achievement(43);
        else if (k == 0 && localOut)
            Fx_Achievement(44);
    }
    if (o && o->unitId == 20003 && o->hp > 0 && k > 0)
        PlayerVoice(owner, Eng_RandomInt(680, 683));
}

void Vesna2(int owner, int victim, int32_t card, uint8_t& remove)
{
    // Set before the checks below, so an owner who stops on their own card clears it without being
    // hurt. The exception is 2617 under players 0 to 3: it stays and does nothing.
    remove = 1;
    if (card == 2617 && victim >= 0 && victim <= 3) {
        remove = 0;
        return;
    }
    if (victim == owner || !P(victim))
        return;
    Fx_Damage(owner, victim, 2);
    Fx_Sound(24);
    Fx_Status(victim, 118, 99, victim, 1);
    Fx_Popup(3, victim);
    // Looked up after the damage, since the owner must still be standing to get the 1 HP.
    const CInGamePlayer* o = P(owner);
    if (o && o->hp > 0) {
        Match_HealPlayer(owner, 1, true, true, false);
        Fx_Sound(14);
        if (o->unitId == 20005)
            PlayerVoice(owner, Snd_RandomInRange(870, 871));
    }
}

// The card stays on the panel after any visit. Mode 0 takes stars and makes the victim draw, mode
// 3 makes players 0 to 3 draw without a star loss, and other modes do neither.
void Lancel2(int owner, int victim, uint8_t& remove)
{
    remove = 0;
    if (victim == owner || !P(victim))
        return;
    // The star loss is the owner's level plus one, so a level 3 owner takes up to 4; without a
    // valid owner it is 0.
    const int32_t l = Match_IsValidPlayerIndex(owner) ? Level(owner) + 1 : 0;
    auto draw = [&] {
        Fx_Draw(victim, 1);
        Fx_Motion(victim, 1);
        Fx_Popup(5, victim);
        Fx_Sound(10);
    };
    if (g_GameMode == 0) {
        Fx_GainStars(owner, Fx_TakeStars(victim, l), 1);
        draw();
    } else if (g_GameMode == 3 && victim <= 3) {
        draw();
    }
    // The increment comes last in the condition, so the tally rises just for a local human with
    // unit 20031. The achievement is asked for from the 15th visit on.
    if (Fx_IsLocalHuman(owner) && P(owner)->unitId == 20031 && ++g_CardEffectTallies.unit20031Springs > 14)
        Fx_Achievement(142);
}

// Trades stars, hands and positions between two different players; if either is missing nothing
// changes.
void Exchange(int owner, int victim)
{
    CInGamePlayer* o = P(owner);
    CInGamePlayer* v = P(victim);
    if (!o || !v || owner == victim)
        return;
    // Must be read before the stars are taken, because the comparison is about what both held at
    // the start.
    const bool fewer = o->stars < v->stars;
    // Both purses are emptied before either is filled. With 10 and 30 stars, paying the owner
    // first would let the second taking reach stars that had just changed hands.
    const int fromOwner = Fx_TakeStars(owner, o->stars);
    const int fromVictim = Fx_TakeStars(victim, v->stars);
    Fx_GainStars(owner, fromVictim, 0);
    Fx_GainStars(victim, fromOwner, 0);
    if (owner <= 3 && o->controllerKind == kControllerLocalHuman && fewer)
        Fx_Achievement(28);
    Fx_StarSpritesFromCorner(owner, fromOwner, 100, victim);
    Fx_StarSpritesFromCorner(victim, fromVictim, 100, owner);
    std::swap(o->hand, v->hand);
    Fx_Sound(17);
    std::swap(o->panel, v->panel);
    // The next panel travels with the panel, otherwise each player would go on from the place they
    // have left.
    std::swap(o->nextPanel, v->nextPanel);
    Fx_Motion(victim, 3);
    Fx_CameraTo(victim, 2.0f, 0.05f);
}

void Tragedy(int owner, int victim)
{
    CInGamePlayer* v = P(victim);
    if (!v || v->hand.empty() || victim == owner || !P(owner))
        return;
    // The chapter picks the card, so no roll is used: in chapter 7 a hand of 3 loses index 1. The
    // empty-hand check above keeps the modulo from dividing by zero.
    const size_t index = size_t(g_ChapterCounter) % v->hand.size();
    // A copy, as the entry in the victim's hand is erased further down while its id is still
    // needed.
    const SHandCard card = v->hand[index];
    if (P(owner)->unitId == 20011)
        PlayerVoice(owner, 1129);
    P(owner)->hand.push_back(card);
    Match_RevertPairedCard(card.cardId, victim, false);
    // The victim is looked up again and the slot compared with the copied card, so that if
    // reverting the paired card altered the hand, no different card is erased.
    v = P(victim);
    if (index < v->hand.size() && v->hand[index].cardId == card.cardId)
        v->hand.erase(v->hand.begin() + std::ptrdiff_t(index));
    Fx_Sound(25);
    Fx_Sound(17);
}

// Works in two phases chosen by the record's counter: up to 1 the victim's hand is put into the
// panel card, above 1 the stored cards are paid out to whoever stops there. An empty hand in the
// first phase marks the card for removal, as it took nothing.
void PresentThief(int victim, const SPanelCard& record, uint8_t& remove)
{
    CInGamePlayer* v = P(victim);
    if (!v)
        return;
    if (record.counter <= 1) {
        const int stored = int(v->hand.size());
        if (v->panel >= 0 && v->panel < int(g_Board.panels.size())) {
            std::vector<SHandCard>& slot = g_Board.panels[size_t(v->panel)].card.extraCards;
            // Appended rather than assigned, so cards already stored there are kept.
            slot.insert(slot.end(), v->hand.begin(), v->hand.end());
        }
        v->hand.clear();
        if (stored == 0) {
            Fx_Popup(7, victim);
            remove = 1;
        } else {
            Fx_Popup(4, victim, stored);
            Fx_Motion(victim, 2);
        }
        return;
    }
    int gained = 0, discarded = 0;
    for (const SHandCard& c : record.extraCards) {
        // The hand is measured anew for each card because gifts fill it. With 8 cards in hand and
        // 4 stored, 2 are gained and 2 go to the discard.
        if (P(victim)->hand.size() >= 10) {
            Match_DiscardCard(c.cardId, victim, 3, c.toDiscard != 0);
            ++discarded;
        } else {
            Fx_GiveEntry(victim, c);
            ++gained;
        }
    }
    if (victim == g_LocalPlayer) {
        // extraValue is used as a player index: achievement 87 needs that player to be the one
        // receiving cards, while 139 looks at that player's unit.
        if (record.extraValue == victim && gained >= 1)
            Fx_Achievement(87);
        const CInGamePlayer* first = P(record.extraValue);
        if (P(victim)->unitId == 20030 && first) {
            const SUnitDef* unit = Db_FindUnit(first->unitId);
            if (unit && unit->baseUnitId == 109)
                Fx_Achievement(139);
        }
    }
    Fx_Motion(victim, 1);
    Fx_Sound(10);
    if (gained > 0)
        Fx_Popup(5, victim, gained);
    if (discarded > 0)
        Fx_Popup(4, victim, discarded);
}

// Discards the victim's hyper cards, then heals 1 HP and takes up to 10 stars for each: 3 cards
// mean 3 HP and 30 stars. Without a hyper card nothing is healed or taken.
void CruelJest(int victim)
{
    CInGamePlayer* v = P(victim);
    if (!v)
        return;
    int k = 0;
    for (size_t i = 0; i < v->hand.size();) {
        const SHandCard c = v->hand[i];
        if (Rule_CardClass(c.cardId) == CARD_CLASS_HYPER) {
            Match_DiscardCard(c.cardId, victim, 3, c.toDiscard != 0);
            // The index stays put after an erase, since the next card has moved into this slot.
            v->hand.erase(v->hand.begin() + std::ptrdiff_t(i));
            ++k;
        } else {
            ++i;
        }
    }
    if (k == 0) {
        Fx_Popup(7, victim);
        Fx_Sound(38);
        return;
    }
    Fx_Popup(4, victim, k, true, 60.0f);
    Fx_Sound(25);
    Fx_Motion(victim, 5);
    Fx_Heal(victim, k);
    Fx_StarSpritesFromCentre(Fx_TakeStars(victim, 10 * k), 200, victim);
}

// Queues the given number of events on the victim's panel but starts a single field effect, held
// by the owner.
void Invasion(int owner, int victim, int32_t card, int times)
{
    const CInGamePlayer* v = P(victim);
    if (!v)
        return;
    for (int t = 0; t < times; ++t) {
        SPlayerEvent e = Fx_Event(victim, 8);
        e.param[0] = v->panel;
        e.param[2] = 1;
        Fx_Queue(e);
    }
    Fx_FieldEffect(card, Fx_CardTurns(card), owner);
}

} // namespace

void Rule_ResolvePanelCardEffect(int32_t cardId, const SCardEffectRoll* roll, int16_t age, const SPanelCard* record,
                                 uint8_t* removeFlag)
{
    if (!roll)
        return;
    // Stands in when the caller passes no remove flag, so the handlers can always write through a
    // reference.
    uint8_t ignored = 0;
    const int owner = roll->actingPlayer;
    const int victim = roll->otherPlayer;
    const CInGamePlayer* o = P(owner);
    // Comes before the card's own effect and applies whatever the card is, provided the victim is
    // another player outside the owner's team.
    if (o && o->unitId == 20033 && victim != owner && P(victim) && !Match_IsSameTeam(*o, victim)) {
        Fx_Status(victim, 3006, 5, victim, 1, false, owner);
        Fx_Popup(3, victim);
    }
    Rule_ResolvePanelCardHandler(cardId, *roll, age, record, removeFlag ? *removeFlag : ignored);
}

// Returns false for an id without a case, and true for a known card even if its conditions kept it
// from doing anything. Called directly, it skips the status 3006 that Rule_ResolvePanelCardEffect
// adds for unit 20033.
bool Rule_ResolvePanelCardHandler(int32_t cardId, const SCardEffectRoll& rollRef, int16_t age, const SPanelCard* record,
                                  uint8_t& remove)
{
    const SCardEffectRoll* roll = &rollRef;
    const int owner = roll->actingPlayer;
    const int victim = roll->otherPlayer;
    const CInGamePlayer* o = P(owner);
    CInGamePlayer* v = P(victim);
    switch (cardId) {
    case 115: case 2628:
        Blast(owner, victim, cardId, age);
        break;
    case 118: case 2617:
        Vesna2(owner, victim, cardId, remove);
        break;
    case 130:
        if (v) {
            // Units 10018 and 10000 get another motion and sound; the status itself is the same
            // for all.
            const bool reversed = v->unitId == 10018 || v->unitId == 10000;
            Fx_Motion(victim, reversed ? 1 : 2);
            Fx_Sound(reversed ? 14 : 15);
            Fx_Status(victim, 130, 99, victim, 3);
            Fx_Popup(3, victim, 3);
        }
        break;
    case 2609: {
        Fx_Motion(victim, victim <= 4 ? 1 : 2);
        Fx_Sound(victim <= 4 ? 14 : 15);
        const int amount = 10 * Level(owner) + 10;
        Fx_GainStars(owner, amount, 2);
        Fx_Popup(12, victim, amount);
        break;
    }
    case 753:
        if (victim != owner && v) {
            const int npc = Game_FindMatchObject(30002, owner);
            if (npc >= 0 && npc < int(g_FieldNpcs.size())) {
                SFieldNpc& unit = g_FieldNpcs[size_t(npc)];
                const SUnitDef* def = Db_FindUnit(unit.unitId);
                // A field unit at 0 HP is refilled to its maximum before the event is queued, so
                // it does not enter the event knocked out.
                if (unit.hp < 1 && def)
                    unit.hp = def->maxHp;
                SPlayerEvent e = Fx_Event(victim, 2);
                // Field units are passed as their index plus 100, which keeps them apart from
                // player indexes: index 2 becomes 102.
                e.param[0] = npc + 100;
                e.param[1] = 1;
                e.param[2] = v->panel;
                e.param[3] = 0;
                Fx_Queue(e);
            }
        }
        break;
    case 760: case 2606:
        Lancel2(owner, victim, remove);
        break;
    case 200:
        if (v && !v->hand.empty()) {
            const int n = int(v->hand.size());
            // Folds any roll into the hand, negative ones too: with 5 cards, 7 gives 2 and -1
            // gives 4.
            const size_t index = size_t(((roll->values[0] % n) + n) % n);
            const SHandCard c = v->hand[index];
            Match_DiscardCard(c.cardId, victim, 3, c.toDiscard != 0);
            P(victim)->hand.erase(P(victim)->hand.begin() + std::ptrdiff_t(index));
            Fx_Motion(victim, 5);
            Fx_Sound(25);
            Fx_Popup(4, victim);
        }
        break;
    case 201:
        Fx_Damage(owner, victim, 1);
        Fx_Sound(24);
        break;
    case 202:
        Fx_Status(victim, 202, 99, owner, 1);
        Fx_Popup(3, victim);
        break;
    case 203:
        if (5 * age > 0) {
            Fx_GainStars(victim, 5 * age, 2);
            Fx_Sound(22);
            Fx_Motion(victim, 1);
        }
        break;
    case 204:
        Invasion(owner, victim, 204, 1);
        break;
    case 205:
        if (v && Rule_IsRealPanel(roll->values[0])) {
            // Both panels are set before the step hook runs, so the panel's event finds the player
            // already at the new place.
            v->panel = v->nextPanel = roll->values[0];
            Rule_OnPlayerStepOnPanel(victim);
            Fx_Motion(victim, 3);
            Fx_Sound(17);
            Fx_CameraTo(victim);
        }
        break;
    case 206:
        Fx_Status(victim, 206, 6, victim, 1);
        Fx_Popup(3, victim);
        break;
    case 207:
        // Both sides must still be standing; the battle takes place on the victim's panel.
        if (v && o && owner != victim && o->hp > 0 && v->hp > 0)
            Rule_StartBattle(owner, victim, 0, 0, v->panel, 1);
        break;
    case 208:
        Tragedy(owner, victim);
        break;
    case 209:
        Exchange(owner, victim);
        break;
    case 210:
        if (!v)
            break;
        // The hand shields the victim: any card in it is lost instead of the knock-out, which
        // falls on an empty hand.
        if (!v->hand.empty()) {
            Fx_DiscardHand(victim);
            Fx_Sound(25);
            Fx_Motion(victim, 5);
            Fx_Popup(4, victim);
            Fx_Sound(33);
            Fx_Sound(25);
        } else {
            v->hp = 0;
            Fx_Popup(2, victim);
            Fx_Sound(24);
            Fx_Sound(33);
            Fx_Motion(victim, 2);
            Fx_KnockOut(victim);
        }
        break;
    case 211:
        if (v) {
            // Integer halves round down, so 9 stars cost 4. They go to nobody and are added to the
            // lost-stars tally, unlike card 212 where the owner gets them.
            const int n = Fx_TakeStars(victim, v->stars / 2);
            Fx_Motion(victim, 2);
            g_MatchState.tallies.lostStarsTotal += n;
            Fx_Heal(victim, P(victim)->maxHp);
            Fx_StarSpritesFromCentre(n, 200, -1);
        }
        break;
    case 212:
        if (v) {
            const int n = Fx_TakeStars(victim, v->stars / 2);
            Fx_Motion(victim, 2);
            Fx_GainStars(owner, n, 1);
        }
        break;
    case 1008: {
        Invasion(owner, victim, 1008, 3);
        Rule_ApplyStatusEffect(Rule_MakeStatusEffect(1008, Fx_CardTurns(1008), owner, -1, 1), victim, false, 999);
        // A local human's tallies for status 1008 start afresh whenever the card is applied, so
        // nothing carries over from an earlier holding.
        if (Fx_IsLocalHuman(victim)) {
            g_CardEffectTallies.battlesUnder1008 = 0;
            g_CardEffectTallies.npcKnockOutsUnder1008 = 0;
        }
        break;
    }
    case 1010:
        if (v) {
            // Reorders the hand by the positions in the roll: values 2, 0, 1 turn A B C into C A
            // B. Positions outside the hand are skipped, and the new list is built apart so that
            // reads see the old order.
            std::vector<SHandCard> rebuilt;
            const size_t n = v->hand.size();
            for (size_t k = 0; k < n && k < size_t(kCardEffectRollValues); ++k) {
                const int32_t at = roll->values[k];
                if (at >= 0 && size_t(at) < n)
                    rebuilt.push_back(v->hand[size_t(at)]);
            }
            v->hand = rebuilt;
            Fx_Status(victim, 1010, 6, victim, 1);
            Fx_Popup(3, victim);
            Fx_Sound(35);
        }
        break;
    case 1021:
        CruelJest(victim);
        break;
    case 1026:
        if (record)
            PresentThief(victim, *record, remove);
        break;
    case 1044:
        Fx_Status(victim, 1044, 99, victim, 1);
        Fx_Popup(3, victim);
        break;
    case 1049:
        Fx_Status(victim, 1049, 99, victim, 1);
        Fx_Popup(3, victim);
        // Achievement 171 needs the victim to be the odd one out: not in the group of IsGroup107,
        // while the others among players 0 to 3 all are.
        if (v && Match_IsValidPlayerIndex(g_LocalPlayer) && !IsGroup107(*v)) {
            bool others = true;
            for (int i = 0; i < 4 && i < int(g_Players.size()); ++i)
                if (i != victim)
                    others = others && Game_HasCharacterRecord(g_Players[size_t(i)].unitId) && IsGroup107(g_Players[size_t(i)]);
            if (others)
                Fx_Achievement(171);
        }
        break;
    case 2557:
        if (v) {
            // The stars follow the result of the heal, not the maximum: a result of 3 asks for 30
            // stars.
            const int h = Fx_Heal(victim, v->maxHp);
            Fx_GainStars(owner, Fx_TakeStars(victim, 10 * h), 1);
        }
        break;
    case 2580:
        // Works without an owner as well; the team check applies when there is one.
        if (owner != victim && v && (!o || !Match_IsSameTeam(*o, victim))) {
            Fx_Damage(owner, victim, 2);
            Fx_Sound(24);
            Fx_Status(victim, 2580, 99, victim, 1);
            Fx_Popup(3, victim);
            for (int32_t b : Match_ListCoopBossPlayers()) {
                CInGamePlayer* boss = P(b);
                if (!boss || boss->unitId != 10029)
                    continue;
                // A knocked-out boss is not healed but still gets status 2600. The search ends at
                // the first boss with unit 10029.
                if (!Match_IsKnockedOut(*boss))
                    Fx_Heal(b, 1);
                Fx_Status(b, 2600, 99, b, 1, true, b);
                break;
            }
        }
        break;
    default:
        return false;
    }
    return true;
}
