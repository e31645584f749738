/*
 * Searches and edits the status lists of the player records, and keeps the music and the deck
 * preview in step with them. Every removal here goes through Match_RemoveStatusEffectAt, because
 * losing status 764 may change the track. Consuming stacks lowers the counts, removes spent
 * entries, and then refreshes the preview from the Research stacks that remain.
 */
#include "match/state/status_effect_list.h"

#include <algorithm>
#include <vector>

#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/presentation/match_deck_preview_view.h"
#include "match/state/match_globals.h"
#include "match/state/match_music.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "sound/music_player.h"

namespace {

// Unit 20034 is decided before the database lookup; a unit without a definition gets 66.
int SpecialStageTrack(const CInGamePlayer& p)
{
    if (p.unitId == 20034)
        return 65;
    const SUnitDef* def = Db_FindUnit(p.unitId);
    return def && def->baseUnitId == 107 ? 67 : 66;
}

// The first k draw-pile cards in preview slots 0..k-1 (card 1 shows the local player's hyper
// card); the preview's drawing looks their pictures up each frame.
void FillDeckPreview(int32_t k)
{
    // The smallest of k, the pile size and the preview's limit wins. A negative k gives 0, which
    // still hands an empty list to the view.
    const int32_t shown = std::clamp(std::min<int32_t>(k, int32_t(g_DrawPile.size())), 0, kMaxDeckPreviewCards);
    std::vector<int32_t> cards;
    for (int32_t i = 0; i < shown; ++i) {
        int32_t card = g_DrawPile[size_t(i)];
        if (card == 1)
            card = Db_GetPlayerHyperCard(g_LocalPlayer);
        cards.push_back(card);
    }
    Match_DeckPreviewView().ShowDeckPreview(cards);
}

// The Research stacks the board shows: the local player's largest and, in co-op, its team's
// (0 when none).
int32_t ShownResearchStacks()
{
    const CInGamePlayer* local = Match_GetPlayer(g_LocalPlayer);
    if (!local)
        return 0;
    // This is -1 when the local player has no such status, hence the lower bound of 0 at the end.
    int32_t n = Rule_GetMaxStatusStacks(g_LocalPlayer, 1003);
    if (Match_IsCoopMode())
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != g_LocalPlayer && Match_IsSameTeam(*local, int(i)))
                n = std::max(n, Rule_GetMaxStatusStacks(int(i), 1003));
    return std::max(n, 0);
}

} // namespace

bool Rule_RecordHasStatus(const CInGamePlayer& record, int32_t cardId)
{
    return std::any_of(record.statusEffects.begin(), record.statusEffects.end(),
                       [cardId](const SStatusEffect& e) { return e.cardId == cardId; });
}

bool Rule_HasStatusEffect(int player, int32_t cardId)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && Rule_RecordHasStatus(*p, cardId);
}

int Rule_FindStatusEffect(int player, int32_t cardId, bool fromEnd)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return -1;
    const auto& list = p->statusEffects;
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        // The scan always runs forward; with fromEnd it simply keeps overwriting the hit. Cards 5,
        // 7, 5 searched for 5 give index 0, or 2 with fromEnd.
        if (list[i].cardId == cardId) {
            found = int(i);
            if (!fromEnd)
                break;
        }
    }
    return found;
}

int32_t Rule_SumStatusStacks(int player, int32_t cardId)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return -1;
    // A valid player without the card yields 0, unlike Rule_GetMaxStatusStacks, which yields -1.
    int32_t sum = 0;
    for (const SStatusEffect& e : p->statusEffects)
        if (e.cardId == cardId)
            sum += e.stacks;
    return sum;
}

int32_t Rule_GetMaxStatusStacks(int player, int32_t cardId)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return -1;
    int32_t best = -1;
    // Needed because stacks may be negative: a lone entry with -5 stacks returns -5, which a plain
    // comparison with the initial -1 would miss.
    bool any = false;
    for (const SStatusEffect& e : p->statusEffects) {
        if (e.cardId == cardId && (!any || e.stacks > best)) {
            best = e.stacks;
            any = true;
        }
    }
    return any ? best : -1;
}

void Match_RemoveStatusEffectAt(CInGamePlayer& record, int index)
{
    if (index < 0 || size_t(index) >= record.statusEffects.size())
        return;
    if (record.statusEffects[size_t(index)].cardId == 764) {
        const CInGamePlayer* next = nullptr;
        int32_t fewest = 0;
        for (const CInGamePlayer& other : g_Players) {
            // The record is recognised by address, so it must be the element of g_Players itself;
            // a copy would let the player inherit its own music.
            if (&other == &record)
                continue;
            auto it = std::find_if(other.statusEffects.begin(), other.statusEffects.end(),
                                   [](const SStatusEffect& e) { return e.cardId == 764; });
            // The holder whose first 764 entry has the fewest turns left takes over; on a tie the
            // earlier player in g_Players stays chosen.
            if (it != other.statusEffects.end() && (!next || it->turns < fewest)) {
                next = &other;
                fewest = it->turns;
            }
        }
        if (next) {
            const int track = SpecialStageTrack(*next);
            // A track that is already playing is not restarted.
            if (Snd_GetCurrentMusic() != track)
                Snd_PlayMusic(track, false);
        } else {
            const int32_t unit = record.unitId == 20024 && Rule_RecordHasStatus(record, 3005) ? 30001 : 0;
            Match_PlayMatchMusic(true, record.playerIndex, unit);
        }
    }
    // Later entries move down by one index, so a caller removing several must go from the back.
    record.statusEffects.erase(record.statusEffects.begin() + index);
}

int32_t Rule_GetLatestModeStatus(int player, int kind)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return 0;
    int32_t latest = 0;
    for (const SStatusEffect& e : p->statusEffects) {
        const int32_t c = e.cardId;
        // Later entries override earlier ones: a list of 105 then 1001 gives 1001 for kind 1, but
        // 105 for kind 3.
        if (c == 105 || c == 124 || c == 126 || c == 2537 || c == 2538 || (c == 1001 && (kind == 1 || kind == 2)))
            latest = c;
    }
    return latest;
}

void Rule_ConsumeStatusStacks(int player, int32_t cardId, int32_t n)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // Each matching entry loses the full n; it is not shared out. Consuming 2 from entries with 3
    // and 1 stacks leaves 1 and -1, and the second is then removed.
    for (SStatusEffect& e : p->statusEffects)
        if (e.cardId == cardId)
            e.stacks -= n;
    // Backwards, so that an erase does not shift entries still to be visited.
    for (int i = int(p->statusEffects.size()) - 1; i >= 0; --i)
        if (p->statusEffects[size_t(i)].stacks < 1)
            Match_RemoveStatusEffectAt(*p, i);
    // A draw consumes everyone's Research after the pile's top changed: the preview follows while
    // any Research is shown, a teammate's too.
    if (player == g_LocalPlayer || cardId == 1003)
        if (const int32_t shown = ShownResearchStacks(); shown > 0)
            FillDeckPreview(shown);
}

void Rule_ShowResearchPreview(int n)
{
    CInGamePlayer* p = Match_GetPlayer(g_LocalPlayer);
    if (!p)
        return;
    auto it = std::find_if(p->statusEffects.begin(), p->statusEffects.end(),
                           [](const SStatusEffect& e) { return e.cardId == 1003; });
    // With 3 stacks, n = 2 uses one and n = 3 uses none; a negative n only refreshes the preview.
    // Only the first Research entry is touched.
    if (it != p->statusEffects.end() && n >= 0 && n < it->stacks)
        --it->stacks;
    // Unlike Rule_ConsumeStatusStacks, this also passes on a depth of 0, which empties the
    // preview.
    FillDeckPreview(ShownResearchStacks());
}
