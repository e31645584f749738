// The computer player's turn action (phase 200): a co-op role action when one suits, else its
// hand card, else the movement roll; the choice goes to the other machines as a turn message.
#include "match/cpu_turn_action.h"

#include <cstdlib>

#include "database/unit_def.h"
#include "engine/random.h"
#include "match/card_play.h"
#include "match/match_event_calls.h"
#include "match/panel_player_rules.h"
#include "match/state/coop_profile_calls.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect_list.h"
#include "match/turn_bookkeeping.h"
#include "match/turn_prompts.h"
#include "rules/card_use_rules.h"
#include "rules/cpu_turn_choices.h"
#include "rules/dice_roll.h"
#include "sound/effect_table.h"

namespace {

constexpr int kTurnMessageChannel = 47;

// An index outside the hand gives card id 0. The sign test comes first because the cast would turn
// -1 into a huge size.
int32_t CardAt(const CInGamePlayer& r, int index)
{
    return index >= 0 && size_t(index) < r.hand.size() ? r.hand[size_t(index)].cardId : 0;
}

// Shared last step of the role actions: shows the card, enters phase 500 and sends a message of
// the given kind.
void CardAbility(int p, int32_t card, int32_t kind)
{
    View_StartCardUseDisplay(p, card, 0);
    g_MatchPhase = 500;
    SGamePacket message = Match_MakeGameMessage(kind);
    Match_SendGameMessage(p, message, kTurnMessageChannel);
}

bool Unlock(int p, int32_t k)
{
    return Match_HasCoopUnlock(p, k);
}

// Tries the role actions in a fixed order and starts at most one; false leaves the turn to the
// caller. The order of the conditions matters too: rand is drawn only once the unlock and cooldown
// tests before it have passed.
bool TryCoopAbilities(int p, CInGamePlayer& r)
{
    // Protect.
    if (Unlock(p, 8) && !r.turnActionUsed && r.hp > 1 && Rule_CanUseCard(2651, p, true, true)) {
        // k is the hp the player pays. The test below leaves at least 2: with k 2 it asks for 4 hp
        // or more, and 4 leaves 2.
        const int k = Unlock(p, 9) ? 1 : 2;
        if (r.hp > k + 1) {
            for (size_t i = 0; i < g_Players.size(); ++i) {
                const CInGamePlayer& o = g_Players[i];
                if (int(i) == p || (o.hp != 1 && o.hp != 2) || Rule_RecordHasStatus(o, 2651))
                    continue;
                r.hp -= k;
                CardAbility(p, 2651, 49);
                Match_MessageView().SetMessageDuration(10);
                Snd_PlayEffect(1);
                r.turnActionUsed = 1;
                return true;
            }
        }
    }
    // Fury.
    if (Unlock(p, 6) && r.abilityCooldowns[0] == 0 && std::rand() % 100 < 25) {
        CardAbility(p, Unlock(p, 7) ? 2654 : 2653, 67);
        r.abilityCooldowns[0] = 10;
        return true;
    }
    // Guardian spirit.
    if (Unlock(p, 12) && r.abilityCooldowns[1] == 0) {
        int total = 0, have = 0;
        for (int i = 0; i < 4; ++i)
            if (Match_IsValidPlayerIndex(i)) {
                total += g_Players[size_t(i)].maxHp;
                have += g_Players[size_t(i)].hp;
            }
        // The chance follows the missing hp: total 20 and have 8 succeed on rolls 9 to 19, 11 in
        // 20, while full hp cannot succeed. A total of 0 skips the modulo, which would divide by
        // zero.
        const int roll = total <= 0 ? 0 : std::rand() % total;
        if (roll > have) {
            CardAbility(p, Unlock(p, 13) ? 2657 : 2656, 68);
            r.abilityCooldowns[1] = 10;
            return true;
        }
    }
    // Restoring light.
    if (Unlock(p, 21) && r.abilityCooldowns[2] == 0 && Rule_CanUseCard(2658, p, true, true)) {
        int down = 0;
        for (int i = 0; i < 4; ++i)
            if (Match_IsValidPlayerIndex(i) && g_Players[size_t(i)].hp == 0)
                ++down;
        // Two or more players at 0 hp settle it without a draw; with fewer, the odds are even.
        if (down >= 2 || std::rand() % 2 != 0) {
            CardAbility(p, Unlock(p, 22) ? 2659 : 2658, 69);
            r.abilityCooldowns[2] = 10;
            return true;
        }
    }
    // From beyond.
    if (Unlock(p, 27) && r.abilityCooldowns[3] == 0 && r.maxHp > 0 && std::rand() % r.maxHp > r.hp) {
        // The draw succeeds more often as hp falls: maxHp 5 and hp 2 pass on 3 and 4, two in five.
        CardAbility(p, Unlock(p, 28) ? 2662 : 2661, 70);
        r.abilityCooldowns[3] = 10;
        return true;
    }
    // Demand.
    if (Unlock(p, 35) && r.abilityCooldowns[4] == 0) {
        int e = Unlock(p, 36) ? 2 : 1;
        if (Unlock(p, 34))
            ++e;
        // Accepts up to one card over the hand limit: with limit 3 and hand 2, e 2 gives 4 < 5,
        // but e 3 gives 5 and is refused.
        if (int(r.hand.size()) + e < Match_GetHandLimit(r) + 2) {
            CardAbility(p, Unlock(p, 36) ? 2689 : 2688, 71);
            r.abilityCooldowns[4] = 10;
            return true;
        }
    }
    // Deal.
    if (Unlock(p, 33) && !r.turnActionUsed && r.hand.size() >= 2) {
        for (size_t i = 0; i < g_Players.size(); ++i) {
            const CInGamePlayer& o = g_Players[i];
            if (o.playerIndex == p || Match_IsKnockedOut(o) || !Match_IsSameTeam(o, p))
                continue;
            const SUnitDef* unit = Db_FindUnit(o.unitId);
            // A recovery of 5 accepts a teammate with at most 3 cards. A missing unit definition
            // gives -1, which no hand is below; the cast to int keeps the comparison signed.
            if (int(o.hand.size()) < (unit ? unit->recovery : 0) - 1) {
                CardAbility(p, 2686, 72);
                Match_MessageView().SetMessageDuration(10);
                Snd_PlayEffect(1);
                r.turnActionUsed = 1;
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool Match_TryComputerSnowballFight(int player)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    if (!r || g_GameMode != GameModeSnowCastle || !Match_CanStartSnowballFight(player))
        return false;
    const std::vector<int32_t> ring = Board_CollectPlayersInArea(1, r->panel, 4, 4, false);
    if (ring.empty())
        return false;
    const int32_t target = ring[size_t(Eng_RandomInt(0, int(ring.size()) - 1))];
    Match_StartSnowballFight(player, g_Players[size_t(target)].panel, uint16_t(Eng_RandomInt(1, 0xfffe)));
    // Whether the fight began is read from the phase, which is 211 if it did.
    return g_MatchPhase == 211;
}

void Match_ChooseComputerAction(int player)
{
    CInGamePlayer* rp = Match_GetPlayer(player);
    if (!rp)
        return;
    // Picked before the role actions run, but used only if neither they nor a snowball fight take
    // the turn.
    const int c = Rule_ChooseCpuHandCard(player);
    if (TryCoopAbilities(player, *rp))
        return;
    CInGamePlayer& r = g_Players[size_t(player)];
    if (Match_TryComputerSnowballFight(player))
        return;
    if (c >= 0 && !r.cardPlayed) {
        g_MatchPhaseTimer = 0;
        Match_PlayHandCard(player, CardAt(r, c), c);
        return;
    }
    // Nothing else was chosen, so the movement roll starts; the kind 2 message carries 1 in its
    // first payload byte.
    g_MatchState.tallies.selectedAction = 0;
    Rule_StartDiceRoll(player, 1);
    g_MatchPhase = 300;
    g_MatchPhaseTimer = 0;
    Match_SetAllPlayersMoveReady();
    Match_MessageView().SetMessageDuration(10);
    SGamePacket message = Match_MakeGameMessage(2);
    message[8] = 1;
    Match_SendGameMessage(player, message, kTurnMessageChannel);
}
