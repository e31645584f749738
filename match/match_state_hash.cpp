#include "match/match_state_hash.h"

#include <vector>

#include "board/field_info.h"
#include "match/state/battle_state.h"
#include "match/state/candy_icon.h"
#include "match/state/match_state.h"

namespace {

// FNV-1a over 32-bit values, byte by byte, little-endian.
class CStateHasher {
public:
    void Add(int64_t value)
    {
        const uint64_t v = uint64_t(value);
        for (int i = 0; i < 8; ++i) {
            m_Hash ^= (v >> (8 * i)) & 0xFFu;
            m_Hash *= 1099511628211ull;
        }
    }
    template <class List, class Fn>
    void AddList(const List& list, Fn each)
    {
        Add(int64_t(list.size()));
        for (const auto& item : list)
            each(item);
    }
    uint64_t Value() const { return m_Hash; }

private:
    uint64_t m_Hash = 14695981039346656037ull;
};

void AddEffect(CStateHasher& h, const SStatusEffect& e)
{
    h.Add(e.cardId);
    h.Add(e.turns);
    h.Add(e.source);
    h.Add(e.extra);
    h.Add(e.stacks);
}

void AddPlayer(CStateHasher& h, const CInGamePlayer& p, bool withController)
{
    if (withController)
        h.Add(p.controllerKind);
    for (int64_t v : {int64_t(p.turnSlot), int64_t(p.homeSlot), int64_t(p.panel),
                      int64_t(p.nextPanel), int64_t(p.stepsLeft), int64_t(p.level), int64_t(p.stars),
                      int64_t(p.wins), int64_t(p.bossDefeats), int64_t(p.homePanel), int64_t(p.normaType),
                      int64_t(p.unitId), int64_t(p.hp), int64_t(p.maxHp), int64_t(p.reviveNeed),
                      int64_t(p.cardPlayed), int64_t(p.turnLost), int64_t(p.cardsUsed), int64_t(p.chainCount),
                      int64_t(p.slideCount), int64_t(p.koInBattle), int64_t(p.koMark), int64_t(p.pendingNorma),
                      int64_t(p.normaTally), int64_t(p.activeLook), int64_t(p.markedPanel), int64_t(p.teamId),
                      int64_t(p.chipsBanked), int64_t(p.chipsCarried), int64_t(p.snow), int64_t(p.castles),
                      int64_t(p.playerIndex), int64_t(p.turnActionUsed), int64_t(p.autoPlay)})
        h.Add(v);
    h.AddList(p.hand, [&](const SHandCard& c) {
        h.Add(c.cardId);
        h.Add(c.flipped);
        h.Add(c.toDiscard);
    });
    h.AddList(p.statusEffects, [&](const SStatusEffect& e) { AddEffect(h, e); });
    for (int32_t c : p.deck)
        h.Add(c);
    for (int32_t b : p.dieBias)
        h.Add(b);
    for (int32_t c : p.abilityCooldowns)
        h.Add(c);
    h.AddList(p.movePlan, [&](int32_t v) { h.Add(v); });
    h.AddList(p.koAgainst, [&](int32_t v) { h.Add(v); });
    h.AddList(p.knockedOutBy, [&](int32_t v) { h.Add(v); });
    for (int64_t v : {int64_t(p.presentsReceived), int64_t(p.gavePresent), int64_t(p.resultsBonus),
                      int64_t(p.favouriteCandy), int64_t(p.candyExchanged)})
        h.Add(v);
    // The candies held (the ones flying away go at each machine's own pace).
    std::vector<int32_t> held;
    for (const std::unique_ptr<SCandyIcon>& c : p.candies)
        if (c && !View_IsCandyIconLeaving(*c))
            held.push_back(c->kind);
    h.AddList(held, [&](int32_t kind) { h.Add(kind); });
}

} // namespace

namespace {

uint64_t ComputeHash(bool withController)
{
    CStateHasher h;
    h.AddList(g_Players, [&](const CInGamePlayer& p) { AddPlayer(h, p, withController); });
    h.AddList(g_DrawPile, [&](int32_t c) { h.Add(c); });
    h.AddList(g_DiscardPile, [&](int32_t c) { h.Add(c); });
    h.AddList(g_FieldNpcs, [&](const SFieldNpc& n) {
        for (int64_t v : {int64_t(n.unitId), int64_t(n.hp), int64_t(n.isBoss), int64_t(n.stars), int64_t(n.chips),
                          int64_t(n.snow), int64_t(n.linkedPlayer), int64_t(n.active)})
            h.Add(v);
    });
    h.AddList(g_FieldEffects, [&](const SStatusEffect& e) { AddEffect(h, e); });
    h.AddList(g_ActiveBoardEvents, [&](const SBoardEventEntry& e) {
        h.Add(e.eventId);
        h.Add(e.turns);
    });
    h.Add(g_Board.width);
    h.Add(g_Board.height);
    h.AddList(g_Board.panels, [&](const CPanel& panel) {
        h.Add(panel.GetBaseKind());
        h.Add(panel.GetCurrentKind());
        h.Add(panel.arrows);
        h.Add(panel.card.cardId);
        h.Add(panel.card.owner);
        h.Add(panel.card.age);
        h.Add(panel.card.counter);
        h.Add(int64_t(panel.kindChanges.size()));
        h.Add(int64_t(panel.cardObjects.size()));
        h.Add(panel.bomb.present);
        h.Add(panel.bomb.countdown);
        h.Add(panel.placement.present);
        h.Add(panel.placement.owner);
        h.Add(panel.placement.value);
        h.Add(panel.ChipCount());
    });
    for (int64_t v : {int64_t(g_GameMode), int64_t(g_ChapterCounter), int64_t(g_CurrentPlayer), int64_t(g_MatchPhase),
                      int64_t(g_MatchPhaseTimer), int64_t(g_GoalLevel), int64_t(g_MatchSeed),
                      int64_t(g_MatchSeedKnown)})
        h.Add(v);
    // The running battle's logic values (not its display fades, poses or dice animations).
    for (int64_t v : {int64_t(g_Battle.active), int64_t(g_Battle.state), int64_t(g_Battle.exchange),
                      int64_t(g_Battle.exchangeLimit), int64_t(g_Battle.damage), int64_t(g_Battle.retreatMode)})
        h.Add(v);
    for (const SBattleCombatant& c : g_Battle.combatants)
        for (int64_t v : {int64_t(c.participant), int64_t(c.battleCard), int64_t(c.attack), int64_t(c.defence),
                          int64_t(c.evasion), int64_t(c.mayAttack), int64_t(c.revenge), int64_t(c.knockedOut),
                          int64_t(c.reviveHp), int64_t(c.drainedHp)})
            h.Add(v);
    h.AddList(g_PlayerEventQueue, [&](const SPlayerEvent& e) {
        h.Add(e.player);
        h.Add(e.kind);
        for (int32_t v : e.param)
            h.Add(v);
    });
    return h.Value();
}

} // namespace

uint64_t Match_ComputeStateHash()
{
    return ComputeHash(true);
}

uint64_t Match_ComputeSharedStateHash()
{
    return ComputeHash(false);
}
