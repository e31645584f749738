/*
 * Simulates a row of cards changing places and records each card's moves, so that equal seeds and
 * counts give equal plans. Minigame_PlanShuffle runs SPlanner in passes: due departures first,
 * then a possible new chain, then arrivals, then a step of the clock. A slot keeps its occupant
 * and the card coming to it apart, which lets a card leave while its successor is still on the
 * way. The order of the steps and of the random draws decides the plan, so changing either changes
 * what a seed yields.
 */
#include "ingame_events/minigame_card_shuffle_plan.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kStep = 16.67f;     // one simulated update, ms
constexpr int kFreeMovesUntil = 40; // moves into occupied slots stop here
constexpr int kMaxSlots = 16;

struct SPlanCard {
    bool moving = false;
    int32_t slot = 0;
    float duration = 1000.0f;
    float elapsed = 0.01f;
};

struct SPlanSlot {
    float departure = -1.0f; // the occupant's next departure, -1 for none
    // May name a card that is still travelling, because a departure hands the slot over before the
    // successor lands; hence the moving checks where slots are scanned.
    int32_t occupant = -1;
    int32_t incoming = -1;
};

struct SPlanner {
    SRandomGenerator& rng;
    std::vector<SPlanCard> cards;
    std::vector<SPlanSlot> slots;
    CardShufflePlan plan;
    float t = 0.01f;
    float D = 460.0f;
    int moves = 0;

    SPlanner(SRandomGenerator& generator, int count)
        : rng(generator), cards(size_t(count)), slots(size_t(count)), plan(size_t(count))
    {
        for (int i = 0; i < count; ++i) {
            cards[size_t(i)].slot = i;
            slots[size_t(i)].occupant = i;
        }
    }

    // Slot j's occupant travels to slot k. A scheduled departure hands slot j to the card that was
    // coming to it; a chain's first move leaves slot j empty.
    void Move(int j, int k, bool scheduled)
    {
        SPlanSlot& from = slots[size_t(j)];
        SPlanSlot& to = slots[size_t(k)];
        const int32_t c = from.occupant;
        SPlanCard& card = cards[size_t(c)];
        card.moving = true;
        card.slot = k;
        card.duration = D;
        card.elapsed = 0.01f;
        // The plan gets whole milliseconds while t and D keep their fractions: the first move is
        // stored as start 0 and duration 460.
        plan[size_t(c)].push_back({float(int(t)), k, float(int(D))});
        to.incoming = c;
        // The occupant leaves before the newcomer lands: with D at 460 it departs 57.5 to 345 ms
        // from now.
        if (to.occupant >= 0)
            to.departure = t + Eng_RandomGeneratorFloat(rng, D * 0.125f, D - D * 0.25f);
        if (scheduled) {
            from.occupant = from.incoming;
            from.incoming = -1;
        } else {
            from.occupant = -1;
        }
        from.departure = -1.0f;
        ++moves;
        // Each move shortens the next by a 38th, from 460 to about 447.9 ms and so on, but not
        // below 208.
        D = std::max(208.0f, D - D / 38.0f);
    }

    // A short list of slot indexes (a row has at most a handful of slots).
    struct SList {
        int items[kMaxSlots];
        int size = 0;
        void push_back(int v) { items[size++] = v; }
        bool empty() const { return size == 0; }
    };
    // The list must hold at least one entry, since the upper bound of the draw is size - 1;
    // callers test empty() first.
    int Pick(const SList& list) { return list.items[Eng_RandomGeneratorInt(rng, 0, list.size - 1)]; }

    void ScheduledDepartures()
    {
        const int n = int(slots.size());
        for (int j = 0; j < n; ++j) {
            const SPlanSlot& s = slots[size_t(j)];
            if (s.occupant < 0 || cards[size_t(s.occupant)].moving || !(s.departure > 0.0f) || s.departure > t)
                continue;
            SList candidates;
            // A slot with a card already on its way is no target, as incoming holds just one card.
            // Without a candidate the departure stays due and is tried again in a later pass.
            for (int k = 0; k < n; ++k)
                if (k != j && slots[size_t(k)].incoming < 0 && (moves < kFreeMovesUntil || slots[size_t(k)].occupant < 0))
                    candidates.push_back(k);
            if (!candidates.empty())
                Move(j, Pick(candidates), true);
        }
    }

    // True when the plan is complete.
    bool NewChain()
    {
        const int n = int(slots.size());
        if (moves >= kFreeMovesUntil) {
            for (const SPlanSlot& s : slots)
                if (s.occupant < 0 || s.incoming >= 0)
                    return false;
            return true;
        }
        bool start = moves == 0;
        if (!start) {
            int empty = 0;
            const SPlanSlot* hole = nullptr;
            for (const SPlanSlot& s : slots)
                if (s.occupant < 0) {
                    ++empty;
                    hole = &s;
                }
            // Chains may overlap a little: the next one starts when the last hole's card is more
            // than halfway there, not only when the row is full.
            start = empty == 0 ||
                    (empty == 1 && hole->incoming >= 0 &&
                     cards[size_t(hole->incoming)].elapsed > cards[size_t(hole->incoming)].duration * 0.5f);
        }
        if (!start)
            return false;
        SList from;
        for (int j = 0; j < n; ++j)
            if (slots[size_t(j)].occupant >= 0 && !cards[size_t(slots[size_t(j)].occupant)].moving)
                from.push_back(j);
        if (from.empty())
            return false;
        const int j = Pick(from);
        SList to;
        for (int k = 0; k < n; ++k)
            if (k != j && slots[size_t(k)].incoming < 0)
                to.push_back(k);
        if (to.empty())
            return false;
        Move(j, Pick(to), false);
        return false;
    }

    void Simulate()
    {
        for (SPlanCard& card : cards) {
            if (!card.moving)
                continue;
            card.elapsed += kStep;
            if (card.elapsed >= card.duration) {
                card.moving = false;
                SPlanSlot& s = slots[size_t(card.slot)];
                // An occupied slot is left alone: either the handover already made this card the
                // occupant, or the old occupant still waits and must find the card in incoming
                // when it leaves.
                if (s.occupant < 0) {
                    s.occupant = int32_t(&card - cards.data());
                    s.incoming = -1;
                }
            }
        }
    }

    void Advance(float dt)
    {
        t += dt;
        for (SPlanCard& card : cards)
            if (card.moving)
                card.elapsed += dt;
    }

    void AdvanceTime()
    {
        float earliest = -1.0f;
        for (const SPlanSlot& s : slots)
            if (s.departure > 0.0f && (earliest < 0.0f || s.departure < earliest))
                earliest = s.departure;
        if (earliest > 0.0f) {
            Advance(earliest - t);
            return;
        }
        int empty = 0;
        const SPlanSlot* hole = nullptr;
        for (const SPlanSlot& s : slots)
            if (s.occupant < 0) {
                ++empty;
                hole = &s;
            }
        if (empty == 1 && hole->incoming >= 0) {
            const SPlanCard& card = cards[size_t(hole->incoming)];
            // Half of the remaining time brings the card past its midpoint, where NewChain may
            // start: at 16.68 of 460 ms it gains 221.66 and stands at 238.34, above 230.
            Advance((card.duration - card.elapsed) * 0.5f);
            return;
        }
        // The travelling cards already moved one update in Simulate: only the clock moves here.
        t += kStep;
    }
};

} // namespace

CardShufflePlan Minigame_PlanShuffle(SRandomGenerator& rng, int count, SCardShufflePlanRun* run)
{
    count = std::clamp(count, 0, kMaxSlots);
    SPlanner p(rng, count);
    SCardShufflePlanRun r;
    // A single card has no other slot to go to and would run to the pass cap, so it gets an empty
    // list of moves.
    if (count > 1) {
        for (;;) {
            ++r.passes;
            p.ScheduledDepartures();
            if (p.NewChain())
                break;
            if (r.passes >= kShufflePlanPassCap) {
                r.capped = true;
                break;
            }
            p.Simulate();
            p.AdvanceTime();
        }
    }
    if (run)
        *run = r;
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // plan would be copied.
    return std::move(p.plan);
}

CardShufflePlan Minigame_PlanShuffle(uint16_t seed, int count, SCardShufflePlanRun* run)
{
    SRandomGenerator rng;
    Eng_SeedRandomGenerator(rng, seed);
    return Minigame_PlanShuffle(rng, count, run);
}

int Minigame_CountShuffleMoves(const CardShufflePlan& plan)
{
    int n = 0;
    for (const std::vector<SCardShuffleMove>& moves : plan)
        n += int(moves.size());
    return n;
}
