#include "match/match_state_hash.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "board/field_info.h"
#include "match/coop_boss_turn_calls.h"
#include "match/match_event_calls.h"
#include "match/state/battle_state.h"
#include "match/state/candy_icon.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"

namespace {

constexpr uint64_t kFnvPrime = 1099511628211ull;

// The prime's powers 8, 7, .. 0: the factor of the high zero bytes that end a value.
constexpr std::array<uint64_t, 9> MakeZeroByteFactors()
{
    std::array<uint64_t, 9> f{};
    f[8] = 1;
    for (int i = 7; i >= 0; --i)
        f[size_t(i)] = f[size_t(i) + 1] * kFnvPrime;
    return f;
}
constexpr std::array<uint64_t, 9> kZeroByteFactors = MakeZeroByteFactors();

// The eight bytes of a value, low first, into an FNV-1a hash. A zero byte leaves the exclusive or
// as it is, so the zero bytes above the highest set one come to one multiplication.
void Mix(uint64_t& hash, uint64_t v)
{
    int bytes = 0;
    for (; v != 0; v >>= 8, ++bytes) {
        hash ^= v & 0xFFu;
        hash *= kFnvPrime;
    }
    hash *= kZeroByteFactors[size_t(bytes)];
}

// FNV-1a over 64-bit values, byte by byte, little-endian.
class CStateHasher {
public:
    void Add(int64_t value)
    {
        const uint64_t v = uint64_t(value);
        Mix(m_Hash, v);
        if (m_Dump) {
            Mix(m_Section, v);
            if (m_DumpValues)
                *m_Dump += " " + std::to_string(value);
        }
    }
    // A dump names each section and, when values are wanted, lists what goes into the hash.
    void DumpTo(std::string* dump) { m_Dump = dump; }
    void Section(const std::string& name, bool values)
    {
        if (!m_Dump)
            return;
        CloseSection();
        m_DumpValues = values;
        m_Section = 14695981039346656037ull;
        *m_Dump += (m_Dump->empty() ? "" : "\n") + name + ":";
        m_Open = true;
    }
    void CloseSection()
    {
        if (!m_Dump || !m_Open)
            return;
        char at[24];
        std::snprintf(at, sizeof at, " => %016llx", static_cast<unsigned long long>(m_Section));
        *m_Dump += at;
        m_Open = false;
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
    std::string* m_Dump = nullptr;
    bool m_DumpValues = false;
    bool m_Open = false;
    uint64_t m_Section = 0;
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
    // Who plays a seat is each machine's own: the controller kind, and auto-play (below), which
    // only the seat's own machine follows (its choices reach the others as messages).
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
                      int64_t(p.playerIndex), int64_t(p.turnActionUsed)})
        h.Add(v);
    if (withController)
        h.Add(p.autoPlay);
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
    // Knock-outs dealt per opponent are counted only for a machine's own people (its achievements):
    // copies of one match hold different values, so the shared hash takes only the list's length
    // (a zero for each entry, as a match of computers holds).
    h.AddList(p.koAgainst, [&](int32_t v) { h.Add(withController ? v : int32_t(0)); });
    // Who knocked the player out, for the knock-out lines' count (which line a unit says): a copy
    // rebuilt from a snapshot starts without it (the snapshot does not carry it), so only the
    // local hash takes it.
    if (withController)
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

uint64_t ComputeHash(bool withController, std::string* dump)
{
    CStateHasher h;
    h.DumpTo(dump);
    h.Section("players", true);
    h.Add(int64_t(g_Players.size()));
    for (size_t i = 0; i < g_Players.size(); ++i) {
        h.Section("player " + std::to_string(i), true);
        AddPlayer(h, g_Players[i], withController);
    }
    h.Section("draw pile", true);
    h.AddList(g_DrawPile, [&](int32_t c) { h.Add(c); });
    h.Section("discard pile", true);
    h.AddList(g_DiscardPile, [&](int32_t c) { h.Add(c); });
    h.Section("field units, effects and board events", true);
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
    h.Section("board", false);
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
    h.Section("turn flow and battle", true);
    for (int64_t v : {int64_t(g_GameMode), int64_t(g_ChapterCounter), int64_t(g_CurrentPlayer), int64_t(g_MatchPhase),
                      int64_t(g_MatchPhaseTimer), int64_t(g_GoalLevel), int64_t(g_MatchSeed),
                      int64_t(g_MatchSeedKnown)})
        h.Add(v);
    // The running battle's logic values (not its display fades, poses or dice animations), only
    // while one runs: a finished battle's leftovers stay until the next one sets up, and a copy
    // rebuilt from a snapshot never had them.
    h.Add(int64_t(g_Battle.active));
    if (g_Battle.active) {
        for (int64_t v : {int64_t(g_Battle.state), int64_t(g_Battle.exchange), int64_t(g_Battle.exchangeLimit),
                          int64_t(g_Battle.damage), int64_t(g_Battle.retreatMode)})
            h.Add(v);
        for (const SBattleCombatant& c : g_Battle.combatants)
            for (int64_t v : {int64_t(c.participant), int64_t(c.battleCard), int64_t(c.attack), int64_t(c.defence),
                              int64_t(c.evasion), int64_t(c.mayAttack), int64_t(c.revenge), int64_t(c.knockedOut),
                              int64_t(c.reviveHp), int64_t(c.drainedHp)})
                h.Add(v);
    }
    // The castle mode's castles and snow piles (only there, so the other modes hash as before).
    if (g_GameMode == GameModeSnowCastle) {
        h.Section("snow castles and piles", true);
        h.Add(int64_t(Match_GetCastleStateHash()));
        h.AddList(g_Board.panels, [&](const CPanel& panel) {
            // The pile and whether the next one shows; the prepared level itself is only a note
            // that the next preparation overwrites.
            h.Add(panel.snow.GetLevel());
            h.Add(int64_t(panel.snow.ShowsNextLevel()));
        });
    }
    // The co-op bosses' planning lists (only there): a member rebuilt from the snapshot takes them
    // from the host's own message, and plans from them alike from then on.
    if (g_GameMode == GameModeCoopBoss) {
        h.Section("co-op bosses' lists", true);
        h.AddList(Match_GetCoopBossListValues(), [&](int32_t v) { h.Add(v); });
    }
    h.Section("event queue", true);
    h.AddList(g_PlayerEventQueue, [&](const SPlayerEvent& e) {
        h.Add(e.player);
        h.Add(e.kind);
        for (int32_t v : e.param)
            h.Add(v);
    });
    h.CloseSection();
    return h.Value();
}

} // namespace

uint64_t Match_ComputeStateHash()
{
    return ComputeHash(true, nullptr);
}

uint64_t Match_ComputeSharedStateHash()
{
    return ComputeHash(false, nullptr);
}

std::string Match_DumpSharedState()
{
    std::string dump;
    ComputeHash(false, &dump);
    return dump;
}

namespace {

SChapterStartState s_ChapterStart;
bool s_KeepChapterStartDumps = false;

} // namespace

void Match_NoteChapterStartState()
{
    s_ChapterStart.chapter = g_ChapterCounter;
    s_ChapterStart.sharedHash = Match_ComputeSharedStateHash();
    s_ChapterStart.dump = s_KeepChapterStartDumps ? Match_DumpSharedState() : std::string();
}

const SChapterStartState& Match_GetChapterStartState()
{
    return s_ChapterStart;
}

void Match_KeepChapterStartDumps(bool keep)
{
    s_KeepChapterStartDumps = keep;
}
