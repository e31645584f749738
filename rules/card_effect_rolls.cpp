// The random choices of a played card (rand(), drawn only on the acting player's machine).
#include <cstdlib>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/board_setup_utils.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "rules/card_rule_queries.h"
#include "rules/card_use_rules.h"
#include "rules/field_effects.h"
#include "shell/base/plain_shuffle.h"

namespace {

// An empty list gives -1, which also keeps the modulo from dividing by zero.
int32_t DrawFrom(const std::vector<int32_t>& list)
{
    return list.empty() ? -1 : list[size_t(std::rand()) % list.size()];
}

// Holds record indices in table order, so the result can be used directly as a player index.
std::vector<int32_t> LivingRecords()
{
    std::vector<int32_t> out;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].hp > 0)
            out.push_back(int32_t(i));
    return out;
}

// Real panels with an exit in the record's direction.
std::vector<int32_t> PanelsWithExit(bool backward)
{
    std::vector<int32_t> out;
    for (size_t p = 0; p < g_Board.panels.size(); ++p)
        if (g_Board.panels[p].IsPanel() && Game_PanelHasExit(int(p), backward))
            out.push_back(int32_t(p));
    return out;
}

// Two conditions each flip the direction, and together they cancel out: a player whose movement is
// reversed goes forward again while board event 10 is active.
bool MovesBackward(int player)
{
    return Match_IsMovementReversed(player) != Rule_IsBoardEventActive(10);
}

// Drawn again while it equals the own panel; a list with no other panel keeps the own panel
// (the draw could not end otherwise), an empty list gives -1.
int32_t DrawOtherPanel(const std::vector<int32_t>& list, int32_t own)
{
    bool other = false;
    for (int32_t p : list)
        other = other || p != own;
    if (!other)
        return list.empty() ? -1 : own;
    int32_t v = DrawFrom(list);
    while (v == own)
        v = DrawFrom(list);
    return v;
}

// With -1 for a missing record, DrawOtherPanel excludes nothing, because the lists it is given
// hold indices from 0 up.
int32_t PanelOf(int player)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    return r ? r->panel : -1;
}

// Leaves a source in values[0] and a position in values[1]: a player index with a hand position,
// or -1 with a draw pile position. The source is chosen before the position, so the number of
// usable cards in a source has no part in the first choice. The handler of card 1025 passes both
// values on in event 56.
void RollWhimOfFate(SCardEffectRoll& roll, int acting)
{
    struct SSource {
        int32_t source;
        std::vector<int32_t> positions;
    };
    std::vector<SSource> sources;
    // Hyper events count in a hand but not in the draw pile. Card 1025 is left out so that it
    // cannot pick itself, and usability is asked for the acting player, not for the holder of the
    // card.
    auto usable = [&](int32_t card, bool handCard) {
        const int32_t type = Rule_CardType(card);
        const bool kind = handCard ? (type == CARD_KIND_EVENT || type == CARD_KIND_HYPER_EVENT) : type == CARD_KIND_EVENT;
        return kind && card != 1025 && Rule_CanUseCard(card, acting, false, false);
    };
    for (size_t i = 0; i < g_Players.size(); ++i) {
        if (int(i) == acting)
            continue;
        SSource s{int32_t(i), {}};
        // The original hand index is stored, not a running number, so it still points at the right
        // card after the list is shuffled.
        for (size_t k = 0; k < g_Players[i].hand.size(); ++k)
            if (usable(g_Players[i].hand[k].cardId, true))
                s.positions.push_back(int32_t(k));
        if (!s.positions.empty())
            sources.push_back(s);
    }
    SSource pile{-1, {}};
    for (size_t k = 0; k < g_DrawPile.size(); ++k)
        if (usable(g_DrawPile[k], false))
            pile.positions.push_back(int32_t(k));
    if (!pile.positions.empty())
        sources.push_back(pile);
    if (sources.empty()) {
        // -2 means that no source has a usable card. It has to differ from -1, which names the
        // draw pile; the handler shows a miss for it.
        roll.values[0] = -2;
        roll.values[1] = -1;
        return;
    }
    std::vector<int32_t> order;
    for (size_t k = 0; k < sources.size(); ++k)
        order.push_back(int32_t(k));
    Game_ShuffleInts(order);
    SSource& chosen = sources[size_t(order[0])];
    Game_ShuffleInts(chosen.positions);
    roll.values[0] = int16_t(chosen.source);
    roll.values[1] = int16_t(chosen.positions[0]);
}

} // namespace

// Cards without a case keep the two players passed in. Value entries that a case does not write
// stay as the caller's roll had them, which is 0 in a fresh one. The result is true for all ids.
bool Rule_RollCardEffectParams(int32_t cardId, SCardEffectRoll& roll, int actingPlayer, int otherPlayer)
{
    roll.actingPlayer = int16_t(actingPlayer);
    roll.otherPlayer = int16_t(otherPlayer);
    const CInGamePlayer* acting = Match_GetPlayer(actingPlayer);
    switch (cardId) {
    case 101:
        // The target passed in is replaced. The acting player can be drawn too, and -1 is left
        // when nobody has hp.
        roll.otherPlayer = int16_t(DrawFrom(LivingRecords()));
        break;
    case 107:
        // One draw for each of the records 0 to 3. The handler reduces it to 1 to 3 damage, and
        // 120 is a multiple of 3, so that reduction favours no amount: 37 % 3 + 1 = 2.
        for (int k = 0; k < 4; ++k)
            roll.values[k] = int16_t(std::rand() % 120);
        break;
    case 200:
        roll.values[0] = int16_t(std::rand() % 120);
        break;
    case 133:
    case 1030:
        // The handlers of 133 and 1030 repeat this test and leave early, so they do not read
        // values[0] when nothing was drawn here.
        if (acting && Match_AllowsHeldCardEffects(acting->unitId)) {
            std::vector<int32_t> others;
            for (size_t i = 0; i < g_Players.size(); ++i)
                if (int(i) != actingPlayer)
                    others.push_back(int32_t(i));
            Game_ShuffleInts(others);
            if (!others.empty())
                roll.values[0] = int16_t(others[0]);
        }
        break;
    case 205:
        // Direction and excluded panel both come from the other player, not from the acting one.
        roll.values[0] = int16_t(DrawOtherPanel(PanelsWithExit(MovesBackward(otherPlayer)), PanelOf(otherPlayer)));
        break;
    case 250:
    case 1041:
    case 2503: {
        // The lists depend on the direction alone, so they are built once and shared by all
        // records.
        const std::vector<int32_t> forwards = PanelsWithExit(false);
        const std::vector<int32_t> backwards = PanelsWithExit(true);
        // One destination per record. Cards 1041 and 2503 read just values[0], so their common
        // panel is the one drawn for record 0.
        for (size_t i = 0; i < g_Players.size() && i < size_t(kCardEffectRollValues); ++i)
            roll.values[i] = int16_t(DrawOtherPanel(MovesBackward(int(i)) ? backwards : forwards, g_Players[i].panel));
        break;
    }
    case 251: {
        std::vector<int32_t> list;
        for (size_t i = 0; i < g_Players.size(); ++i) {
            // In mode 3 the teammates are spared, but the acting player stays in the draw.
            const bool teammate = g_GameMode == 3 && acting && int(i) != actingPlayer &&
                                  Match_IsSameTeam(*acting, int(i));
            if (g_Players[i].hp > 0 && !teammate)
                list.push_back(int32_t(i));
        }
        roll.otherPlayer = int16_t(DrawFrom(list));
        break;
    }
    case 254: {
        // The hands of records 0 to 3, the ones the effect pools (never a co-op boss's).
        std::vector<int32_t> owners;
        // A player is listed once for each card held, so everybody gets back as many cards as they
        // gave: hands of 2, 0 and 3 cards give 0, 0, 2, 2, 2 before the shuffle.
        for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
            owners.insert(owners.end(), g_Players[i].hand.size(), int32_t(i));
        Game_ShuffleInts(owners);
        // 99 marks the end of the deal, and GiftExchange stops at it.
        for (int k = 0; k < kCardEffectRollValues; ++k)
            roll.values[k] = int16_t(size_t(k) < owners.size() ? owners[size_t(k)] : 99);
        break;
    }
    case 255: {
        int n = 0;
        std::vector<int32_t> candidates;
        for (size_t p = 0; p < g_Board.panels.size(); ++p) {
            const CPanel& panel = g_Board.panels[p];
            if (!panel.IsPanel())
                continue;
            // Counted before the ice test, so a card lying on an ice panel is dealt a new place
            // too, while ice panels are no destination.
            if (panel.card.cardId != 0)
                ++n;
            if (panel.GetBaseKind() != PanelIce)
                candidates.push_back(int32_t(p));
        }
        const int times = std::rand() % 100 + 10;
        for (int t = 0; t < times; ++t)
            Game_ShuffleInts(candidates);
        // The first n shuffled candidates are distinct, so no two cards land on the same panel.
        // The rest is -1.
        for (int k = 0; k < kCardEffectRollValues; ++k)
            roll.values[k] = int16_t(k < n && size_t(k) < candidates.size() ? candidates[size_t(k)] : -1);
        break;
    }
    case 1010:
        if (const CInGamePlayer* other = Match_GetPlayer(otherPlayer)) {
            std::vector<int32_t> positions;
            for (size_t k = 0; k < other->hand.size(); ++k)
                positions.push_back(int32_t(k));
            // A permutation of the other player's hand positions; entries beyond the hand size are
            // not written.
            Game_ShuffleInts(positions);
            for (size_t k = 0; k < positions.size() && k < size_t(kCardEffectRollValues); ++k)
                roll.values[k] = int16_t(positions[k]);
        }
        break;
    case 1025:
        RollWhimOfFate(roll, actingPlayer);
        break;
    case 2641:
        // An odd draw targets the acting player, an even one record 4.
        roll.otherPlayer = int16_t(std::rand() % 2 != 0 ? actingPlayer : 4);
        break;
    default:
        break;
    }
    return true;
}
