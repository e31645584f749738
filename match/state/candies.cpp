// Held candies of the Halloween mode (game mode 4): owned icons, oldest first.
#include <algorithm>

#include "match/presentation/match_popup_view.h"
#include "match/state/battle_state.h"
#include "match/state/candy_icon.h"
#include "match/state/match_globals.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

using CandyList = std::vector<std::unique_ptr<SCandyIcon>>;

// Null outside the candy mode, which turns the functions that ask through it into no-ops there.
CInGamePlayer* CandyPlayer(int n)
{
    return g_GameMode == GameModeCandy ? Match_GetPlayer(n) : nullptr;
}

// A released icon stays in the list while it fades out, so the list's size can exceed the number
// held.
int HeldCount(const CandyList& list)
{
    return int(std::count_if(list.begin(), list.end(), [](const auto& c) { return !View_IsCandyIconLeaving(*c); }));
}

// Held icons close up in list order while leaving ones keep their place: if the first of three
// leaves, the other two move to slots 0 and 1.
void RenumberSlots(CandyList& list)
{
    int32_t slot = 0;
    for (auto& c : list)
        if (!View_IsCandyIconLeaving(*c))
            View_MoveCandyIconToSlot(*c, slot++);
}

} // namespace

CandyList* Match_GetCandyList(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return nullptr;
    // Other modes empty the list here, so the caller gets an empty list; null means only that
    // there is no such player.
    if (g_GameMode != GameModeCandy)
        p->candies.clear();
    return &p->candies;
}

int Match_CountCandies(int player)
{
    const CInGamePlayer* p = CandyPlayer(player);
    // -1 tells "no candy mode or no player" from 0, a player who holds none.
    return p ? HeldCount(p->candies) : -1;
}

int32_t Match_GetFavouriteCandy(int player)
{
    const CInGamePlayer* p = CandyPlayer(player);
    return p ? p->favouriteCandy : -1;
}

void Match_SetFavouriteCandy(int player, int32_t kind)
{
    if (CInGamePlayer* p = Match_GetPlayer(player))
        p->favouriteCandy = g_GameMode == GameModeCandy ? kind : -1;
}

void Match_GiveCandy(int player, int32_t kind)
{
    CInGamePlayer* p = CandyPlayer(player);
    if (!p)
        return;
    // At most four are held. A player with four loses the oldest, leaving three before the new one
    // comes. The loop ends because a release marks the icon as leaving at once, which lowers the
    // count.
    while (HeldCount(p->candies) > 3)
        Match_ReleaseCandy(player, false, -1);
    auto icon = std::make_unique<SCandyIcon>();
    // Must run before the push_back: it takes its slot from the held count, so with two held the
    // new icon goes to slot 2.
    View_InitCandyIcon(*icon, kind, player, 0xFFFFFFFFu);
    p->candies.push_back(std::move(icon));
    const int side = Rule_GetBattleSideOf(player);
    // In a battle a fighter's popup appears 250 left of the screen's centre for side 0 and 250
    // right for side 1. A player outside the battle gets only the sound.
    if (Rule_IsBattleActive()) {
        if (side >= 0)
            Match_PopupView().AddPopup(27, -1, player,
                                       Board_Vector(float(g_ResolutionWidth) / 2.0f + 500.0f * float(side) - 250.0f,
                                                    float(g_ResolutionHeight) / 2.0f - 30.0f, 0.0f),
                                       2, 200, false);
        Snd_PlayEffect(10);
    } else {
        Match_AddPopupAtUnit(player, 27, -1);
    }
    Match_SetPlayerMotion(player, 4, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Match_ReleaseCandy(int player, bool all, int index)
{
    CInGamePlayer* p = CandyPlayer(player);
    if (!p || p->candies.empty())
        return;
    CandyList& list = p->candies;
    if (all) {
        for (auto& c : list)
            View_ReleaseCandyIcon(*c);
    } else if (index == -1) {
        // Icons already leaving are skipped, so repeated calls release one candy after another.
        auto it = std::find_if(list.begin(), list.end(), [](const auto& c) { return !View_IsCandyIconLeaving(*c); });
        if (it != list.end())
            View_ReleaseCandyIcon(**it);
    } else {
        // An index out of range falls back to the first entry.
        const size_t at = index >= 0 && size_t(index) < list.size() ? size_t(index) : 0;
        View_ReleaseCandyIcon(*list[at]);
    }
    RenumberSlots(list);
}

void Match_PassCandy(int player, int target, int index)
{
    CInGamePlayer* p = CandyPlayer(player);
    if (!p || p->candies.empty())
        return;
    const size_t at = index >= 0 && size_t(index) < p->candies.size() ? size_t(index) : 0;
    // The kind is copied because the target gets a new icon, while the giver's own one stays
    // behind and fades. The position is still right after the giving, which only appends to a list
    // and marks icons.
    const int32_t kind = p->candies[at]->kind;
    Match_GiveCandy(target, kind);
    Match_ReleaseCandy(player, false, int(at));
}

void Match_ConvertCandiesToStars(int player)
{
    CInGamePlayer* p = CandyPlayer(player);
    if (!p)
        return;
    // One star for each candy held; those already leaving do not count.
    const int held = HeldCount(p->candies);
    Match_AddStars(player, held, 1, -1, true, true);
    Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

// Erases icons whose fade is over, in whatever mode. Positions in the list shift here, so indices
// taken earlier no longer hold.
void Match_DropLeavingCandies(int player)
{
    if (CInGamePlayer* p = Match_GetPlayer(player))
        std::erase_if(p->candies, [](const auto& c) { return !View_IsCandyIconAlive(*c); });
}

void Match_UpdateCandies(int player)
{
    if (CInGamePlayer* p = Match_GetPlayer(player))
        for (auto& c : p->candies)
            if (View_IsCandyIconAlive(*c))
                View_UpdateCandyIcon(*c);
}
