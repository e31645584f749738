// The effects of the hyper cards 101 to 149 and the boost cards 151 to 161 (with their co-op
// forms).
#include <algorithm>
#include <cstring>
#include <vector>

#include "board/field_info.h"
#include "match/state/timed_board_effect.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_particle_view.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_music.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "online/steam/steam_services.h"
#include "rules/card_effect_helpers.h"
#include "rules/card_effects_internal.h"
#include "rules/card_rule_queries.h"
#include "rules/panel_step_hooks.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"

namespace {

CInGamePlayer* P(int n)
{
    return Match_GetPlayer(n);
}

// A missing record counts as level 0, so the Level(user) + 1 damage of card 106 is still at least
// 1 for it.
int32_t Level(int n)
{
    const CInGamePlayer* r = P(n);
    return r ? r->level : 0;
}

// Writes hp itself instead of going through Fx_Damage, so the motion, the popup and Fx_KnockOut
// have to be called here as well.
void KnockOutDirect(int n)
{
    CInGamePlayer* r = P(n);
    if (!r)
        return;
    r->hp = 0;
    Fx_Motion(n, 2);
    Fx_Popup(2, n);
    Fx_KnockOut(n);
}

void Voice(int n, int category)
{
    if (const CInGamePlayer* r = P(n))
        Snd_PlayCharacterVoice(r->unitId, category, r->controllerKind, n, -1, nullptr, -1.0f, false);
}

// Looks the speaker up by unit, so the line stays silent in a match where no such player is found.
void SayLine(int unitToFind, int line)
{
    const int q = Match_FindPlayerByUnit(unitToFind, true, false);
    if (const CInGamePlayer* r = P(q))
        Snd_PlayPlayerVoice(*r, line, -1, nullptr, -1.0f, false);
}

// The random number here is not part of the exchanged roll. It goes to the particle view and must
// not be used for anything that changes match state.
void SpawnParticle(int kind, int n, float scale = 1.0f, float lift = 0.0f)
{
    if (!Match_IsValidPlayerIndex(n))
        return;
    SVector3 at = Match_GetPlayerUnitPos(n, false);
    at.z += lift;
    Match_ParticleView().SpawnParticle(kind, 0, n, at, Eng_RandomFloat(-1.0f, 1.0f), scale, 1.0f, 1.0f, -1);
}

// A challenge of the user against another unit on its panel (player event 2).
void QueueChallenge(int user, int other, int32_t sourceFlag, int32_t panel, int32_t flag)
{
    // Nothing is fought here; the challenge waits in the event queue. Ambush and card 1024 in the
    // later handlers fill the same four parameters by hand, so a change of their order must be
    // made there too.
    SPlayerEvent e = Fx_Event(user, 2);
    e.param[0] = other;
    e.param[1] = sourceFlag;
    e.param[2] = panel;
    e.param[3] = flag;
    Fx_Queue(e);
}

// The floats are copied bit for bit into parameters that otherwise take integers. An ordinary
// conversion to an integer would cut a zoom of 0.8 to 0, so the reader has to copy the bits back
// in the same way. Cards 750, 1028 and 1029 build this event themselves with the same slots.
void QueueCameraSweep(int32_t duration, int32_t mode, float zoom, const SVector3& at)
{
    SPlayerEvent e = Fx_Event(-1, 52);
    e.param[0] = duration;
    e.param[1] = mode;
    std::memcpy(&e.param[2], &zoom, sizeof zoom);
    std::memcpy(&e.param[3], &at.x, sizeof at.x);
    std::memcpy(&e.param[4], &at.y, sizeof at.y);
    std::memcpy(&e.param[5], &at.z, sizeof at.z);
    Fx_Queue(e);
}

// Hand cards that act while held: played, they are only thrown away.
void ThrowAway(int user)
{
    Fx_Popup(4, user, 1, false);
    Fx_Sound(25);
    // Unit 10021 also pays 1 damage for throwing the card away.
    if (const CInGamePlayer* r = P(user); r && r->unitId == 10021) {
        Fx_Damage(user, user, 1);
        Fx_Sound(24);
    }
}

void Ilka(int user)
{
    int requested = 0, forOthers = 0;
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
        CInGamePlayer& r = g_Players[size_t(i)];
        const int limit = Match_GetHandLimit(r);
        // Fills the hand to its limit, but a hand already at or above the limit still draws 1.
        // With a limit of 5, a hand of 3 draws 2 and a hand of 5 draws 1.
        const int n = int(r.hand.size()) < limit ? limit - int(r.hand.size()) : 1;
        Match_DrawCardsToHand(r, n, false);
        // Counts the cards asked for, not those that arrived, and the star gain below is based on
        // it: requests of 2, 1, 3 and 1 give 70 stars.
        requested += n;
        if (r.controllerKind != kControllerLocalHuman)
            forOthers += n;
        Fx_Motion(i, 1);
        Fx_Sound(10);
    }
    Fx_Motion(user, 1);
    if (g_GameMode != 3)
        Fx_GainStars(user, 10 * requested, 2);
    // The tally is kept on the machine where the user is the local player, and just for unit 109.
    // It holds the cards of records that are not local humans.
    if (user == g_LocalPlayer && P(user) && P(user)->unitId == 109)
        g_CardEffectTallies.drawTally += forOthers;
    Fx_Sound(22);
}

// Puts the user on the target's panel and then moves stars from the target to the acting player.
// Without either record nothing happens.
void Bombo(int user, int32_t card, const SCardEffectRoll& roll)
{
    CInGamePlayer* u = P(user);
    const CInGamePlayer* t = P(roll.otherPlayer);
    if (!u || !t)
        return;
    // panel and nextPanel are set together so that no step to another panel stays pending. The
    // step hook gets nothing but the player index, so the record must already show the new panel
    // when it runs.
    u->panel = u->nextPanel = t->panel;
    Rule_OnPlayerStepOnPanel(user);
    Fx_Motion(user, 3);
    Fx_Sound(17);
    Fx_CameraTo(user);
    // Card 110 goes by the target's level, 2626 by the user's: level 3 asks for 10 * 3 + 10 = 40
    // stars.
    const int32_t amount = 10 * (card == 2626 ? Level(user) : Level(roll.otherPlayer)) + 10;
    // The gain is what Fx_TakeStars returned, so it follows the stars really taken and not the
    // amount asked for.
    const int taken = Fx_TakeStars(roll.otherPlayer, amount);
    Fx_GainStars(roll.actingPlayer, taken, 2);
    const int a = roll.actingPlayer;
    // Achievements and statistics are for a local human in records 0 to 3. The range test also
    // comes before P(a) is used without a null check.
    if (a < 0 || a >= 4 || !Fx_IsLocalHuman(a))
        return;
    if (taken >= 50)
        Fx_Achievement(30);
    else if (taken >= 1 && P(a)->unitId == 107 && Game_HasStatusInfo4Flag(false))
        Net_AddToStat(168, Match_HasOnlineHumans() ? taken : (taken * 100) / 500);
}

// Knocks out those of the records 0 to 3 that are at full hp, the user included. The user is left
// out of the count, which becomes the stacks of status 111; with a count of 0 no status is given.
void Minette(int user)
{
    int count = 0;
    for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
        CInGamePlayer& r = g_Players[size_t(i)];
        if (r.hp < r.maxHp)
            continue;
        r.hp = 0;
        Fx_Motion(i, 2);
        Fx_KnockOut(i);
        Fx_Popup(2, i);
        if (i != user)
            ++count;
    }
    Fx_CameraToCentre();
    if (count >= 1)
        Fx_Status(user, 111, 99, user, count, true);
}

// Gives a status to living records within two panels of the user. Card 2613 uses its own status
// for 4 turns and is limited to the user's team, while 119 lasts 6 turns and reaches everybody in
// the square. The user is not skipped.
void Roswen(int user, int32_t card)
{
    const CInGamePlayer* u = P(user);
    if (!u)
        return;
    const int32_t id = card == 2613 ? 2613 : 119;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& r = g_Players[i];
        if (r.hp <= 0 || !Rule_PanelsWithinSquare(u->panel, r.panel, 2))
            continue;
        if (card == 2613 && !Match_IsSameTeam(*u, int(i)))
            continue;
        const int n = int(i);
        Fx_Popup(10, n);
        // Unit 20006 reacts with another motion and sound but receives the status like the others.
        if (r.unitId == 20006) {
            Fx_Motion(n, 1);
            Fx_Sound(34);
        } else {
            Fx_Motion(n, 5);
            Fx_Sound(24);
        }
        Fx_Status(n, id, card == 2613 ? 4 : 6, n, 1, true);
    }
    Fx_Sound(33);
    // Checked after the loop so that the statuses just given count. All records must hold one of
    // the two, including those that were knocked out or too far away; an empty match does not
    // qualify.
    bool all = !g_Players.empty();
    for (const CInGamePlayer& r : g_Players)
        all = all && (Rule_RecordHasStatus(r, 119) || Rule_RecordHasStatus(r, 2613));
    const CInGamePlayer* local = P(g_LocalPlayer);
    if (all && local && local->unitId == 20006)
        Fx_Achievement(61);
}

void Quillan(int user)
{
    const CInGamePlayer* u = P(user);
    if (!u)
        return;
    // Counts the opponents reached. With none the card is a miss, and the camera sweep is not
    // queued either.
    int struck = 0;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        if (int(i) == user || Match_IsSameTeam(*u, int(i)))
            continue;
        Fx_Status(int(i), 124, 99, user, 1);
        SpawnParticle(1, int(i));
        ++struck;
    }
    if (struck == 0) {
        Fx_Miss(user);
        return;
    }
    if (g_GameMode != 3)
        QueueCameraSweep(400, 0, 0.8f, Board_Vector(0.0f, 0.0f, 0.0f));
}

// Queues a challenge against each living opponent record and gives the user status 125 with the
// number queued as its stacks.
void Maelis(int user)
{
    if (user == g_LocalPlayer && P(user) && P(user)->unitId == 20011)
        g_CardEffectTallies.card125Unit20011 = 0;
    int count = 0;
    const std::vector<int32_t> order = Match_ListPlayersInTurnOrder();
    // Walked from the end, so the challenge of the last player in turn order is queued first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int i = *it;
        const CInGamePlayer* r = P(i);
        if (!r || i == user || r->hp < 1)
            continue;
        // Status 122 takes the place of the challenge: it is consumed, and this player is not
        // counted.
        if (Rule_RecordHasStatus(*r, 122)) {
            Rule_ConsumeStatusWithHpCost(122, i);
            continue;
        }
        QueueChallenge(user, i, 1, r->panel, 1);
        ++count;
    }
    // Given even when nobody was challenged, with 0 stacks; CoopMaelis asks for at least one
    // challenge.
    if (Match_IsValidPlayerIndex(user))
        Fx_Status(user, 125, 2, user, count);
}

// The counterpart of Maelis against the listed co-op bosses, taken in list order. The status is
// 2631 for one turn instead of 125 for two, and the blocking status id goes through Fx_Co.
void CoopMaelis(int user)
{
    int count = 0;
    for (int32_t i : Match_ListCoopBossPlayers()) {
        const CInGamePlayer* r = P(i);
        if (!r || i == user || Match_IsKnockedOut(*r))
            continue;
        if (Rule_RecordHasStatus(*r, Fx_Co(122))) {
            Rule_ConsumeStatusWithHpCost(Fx_Co(122), i);
            continue;
        }
        QueueChallenge(user, i, 1, r->panel, 1);
        ++count;
    }
    if (count >= 1)
        Fx_Status(user, 2631, 1, user, count);
}

// Trades the user's own hp for status 134: the damage dealt sets both its turns and its stacks,
// and what was left of an earlier status 134 is added.
void Bossrobo(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    // Asks for hp - 1, so that 1 hp remains. A user already at 1 hp asks for 0, and a result of 0
    // is shown as a miss.
    const int32_t d = Fx_Damage(user, user, u->hp - 1, true, false, false, true);
    if (d == 0) {
        Fx_Miss(user);
        return;
    }
    SpawnParticle(11, user);
    int32_t turns = 0, stacks = 0;
    const int i = Rule_FindStatusEffect(user, 134, false);
    if (i >= 0) {
        // Turns and stacks must be read before the removal, since the index no longer refers to
        // this entry afterwards.
        turns = u->statusEffects[size_t(i)].turns;
        stacks = u->statusEffects[size_t(i)].stacks;
        Match_RemoveStatusEffectAt(*u, i);
    }
    // Remaining turns are rounded up to an odd number and twice the damage is added, so the result
    // stays odd. With 4 damage and no earlier status that is 1 + 8 = 9 turns and 4 stacks; with 4
    // turns and 2 stacks left it is 5 + 8 = 13 turns and 6 stacks.
    Fx_Status(user, 134, (turns % 2 != 0 ? turns : turns + 1) + 2 * d, user, d + stacks, true);
}

void DearCompanion(int user)
{
    // A special NPC that is down comes back before the field effect starts. Without a valid index
    // this step is left out, and the message and the effect follow all the same.
    if (g_SpecialNpcIndex >= 0 && g_SpecialNpcIndex < int(g_FieldNpcs.size())) {
        SFieldNpc& boss = g_FieldNpcs[size_t(g_SpecialNpcIndex)];
        if (boss.hp < 1)
            Match_RespawnFieldNpc(boss);
    }
    g_MatchState.tallies.bossAppeared[0] = 1;
    Match_MessageView().ShowGameMessage(321, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, 150, true, user, 0.0f,
                                        {});
    Fx_Sound(28);
    Board_StartFieldEffect(1);
}

void MinetteCasual(int user)
{
    CInGamePlayer* u = P(user);
    if (!u)
        return;
    // For other units the card has no effect of its own and is handled like the held cards that
    // are thrown away.
    if (u->unitId != 20024) {
        ThrowAway(user);
        return;
    }
    // The status comes first, then the new maximum, then the refill. In another order hp could be
    // filled to the old maximum.
    Fx_Status(user, 3005, 99, user, 1);
    Match_RecalcMaxHp(user);
    u->hp = u->maxHp;
    const int32_t from = Fx_Co(148), to = Fx_Co(149);
    // All copies in the hand change, so the next card played from this pair is the other one.
    for (SHandCard& c : u->hand)
        if (c.cardId == from)
            c.cardId = to;
    // Status 764 on any record keeps the current music from being replaced.
    bool stage = false;
    for (const CInGamePlayer& r : g_Players)
        stage = stage || Rule_RecordHasStatus(r, 764);
    if (!stage)
        Match_PlayMatchMusic(true, -1, 30001);
    Fx_Sound(22);
    if (Fx_IsLocalHuman(user))
        g_CardEffectTallies.untransformed20024 = 0;
    SayLine(20003, 676);
}

void Custard(int user)
{
    const CInGamePlayer* u = P(user);
    if (!u)
        return;
    // Asks for the full maximum; the healed amount then decides between the two motions. A user
    // who gains nothing gets motion 2 and no voice.
    if (Fx_Heal(user, u->maxHp) > 0) {
        Fx_Motion(user, 1);
        if (u->unitId == 20005)
            Voice(user, 876);
    } else {
        Fx_Motion(user, 2);
    }
}

} // namespace

// False means that the id has no case here, and the caller then tries the later handlers. A
// handled card returns true even when it did nothing, for instance for lack of a target; otherwise
// it would be looked up a second time.
bool Rule_ResolveHyperOrBoostCard(int user, int32_t card, const SCardEffectRoll& roll)
{
    const int target = roll.otherPlayer;
    switch (card) {
    case 101:
        if (CInGamePlayer* t = P(target)) {
            (void)t;
            KnockOutDirect(target);
            Fx_CameraTo(target);
        }
        return true;
    case 2641: {
        // The damage is the maximum hp of the acting player, also when the target is another
        // record with a different maximum.
        const CInGamePlayer* acting = P(roll.actingPlayer);
        Fx_Damage(user, target, acting ? acting->maxHp : 0, false, true, false, true);
        Fx_Motion(target, 2);
        // Read after the damage: a target that still has hp gets a sound, otherwise popup 2 is
        // shown.
        if (const CInGamePlayer* t = P(target); t && t->hp >= 1)
            Fx_Sound(29);
        else
            Fx_Popup(2, target);
        Fx_CameraTo(target);
        return true;
    }
    case 102: case 2607:
        Ilka(user);
        return true;
    case 104: case 2611: {
        const CInGamePlayer* u = P(user);
        for (size_t i = 0; i < g_Players.size(); ++i) {
            // Card 2611 spares the user's team, 104 just the user. Both give status 104, and each
            // receiver is entered as its own source.
            if (int(i) == user || (card == 2611 && u && Match_IsSameTeam(*u, int(i))))
                continue;
            Fx_Status(int(i), 104, 99, int(i), 1);
            Fx_Popup(3, int(i));
        }
        Fx_CameraToCentre();
        Fx_Sound(36);
        return true;
    }
    case 106: case 2619:
        Fx_Motion(user, 4);
        Fx_Damage(user, target, Level(user) + 1);
        Fx_CameraTo(target);
        // hp is tested after the damage, so the 2 wins depend on the target being down now. They
        // go to the roll's acting player.
        if (const CInGamePlayer* t = P(target); t && t->hp < 1)
            if (CInGamePlayer* a = P(roll.actingPlayer))
                Match_AddPlayerWins(*a, 2, true);
        Fx_Sound(32);
        Fx_Sound(24);
        return true;
    case 107:
        Fx_Motion(user, 4);
        for (size_t i = 0; i < g_Players.size(); ++i) {
            // Records already at 0 hp are skipped, so the 15 stars below are paid for players who
            // fall to this card and not for earlier knockouts.
            if (int(i) == user || g_Players[i].hp == 0)
                continue;
            const int v = i < size_t(kCardEffectRollValues) ? roll.values[i] : 0;
            // The double modulo keeps the damage within 1 to 3 even for a negative value: -1 gives
            // (-1 + 3) % 3 + 1 = 3.
            Fx_Damage(user, int(i), ((v % 3) + 3) % 3 + 1);
            if (g_Players[i].hp < 1)
                Fx_GainStars(user, 15, 4, g_Players[i].turnSlot);
        }
        Fx_CameraToCentre();
        Fx_Sound(32);
        Fx_Sound(24);
        return true;
    case 2610:
        Fx_Motion(user, 4);
        for (int i = 0; i < 4 && i < int(g_Players.size()); ++i) {
            Fx_Status(i, 2610, 99, i, 1);
            Fx_Popup(3, i);
        }
        Fx_Sound(26);
        Fx_CameraToCentre();
        return true;
    case 110: case 2626:
        Bombo(user, card, roll);
        return true;
    case 111:
        Minette(user);
        return true;
    case 2637: {
        // Each knocked-out record among 0 to 3 adds 3 damage for the records from 4 up, so two of
        // them make 6. With none down no damage is dealt.
        int n = 0;
        for (int i = 0; i < 4 && i < int(g_Players.size()); ++i)
            n += g_Players[size_t(i)].hp <= 0 ? 1 : 0;
        if (n > 0) {
            for (size_t i = 4; i < g_Players.size(); ++i)
                Fx_Damage(user, int(i), 3 * n);
            Fx_Sound(24);
        }
        Fx_CameraToCentre();
        return true;
    }
    case 114: case 2627: {
        CInGamePlayer* u = P(user);
        if (!u)
            return true;
        // Success is judged by the hand growing, whichever way the cards were obtained, so the
        // size has to be taken before either branch runs.
        const size_t before = u->hand.size();
        if (card == 114) {
            Match_PullCardsFromPiles(user);
        } else {
            Fx_GiveCard(user, 159);
            Fx_GiveCard(user, 159);
        }
        if (P(user)->hand.size() <= before) {
            Fx_Motion(user, 2);
            Fx_Sound(19);
        } else {
            Fx_Motion(user, 1);
            Fx_Sound(P(user)->unitId == 20002 ? 13 : 22);
            if (P(user)->unitId == 20002)
                SayLine(20003, 677);
        }
        return true;
    }
    case 117: case 2616:
        // The work is done when event 50 is handled. Several cards below likewise just queue a
        // numbered event.
        Fx_Queue(Fx_Event(user, 50));
        return true;
    case 119: case 2613:
        Roswen(user, card);
        return true;
    case 122:
        Fx_Popup(11, user);
        Fx_Motion(user, 1);
        Fx_Sound(22);
        Fx_Status(user, 122, 99, user, 3);
        return true;
    case 123:
        Fx_Queue(Fx_Event(user, 51));
        return true;
    case 124:
        Quillan(user);
        return true;
    case 125:
        Maelis(user);
        return true;
    case 2631:
        CoopMaelis(user);
        return true;
    case 126:
        Fx_Status(user, 126, 1, user, 1);
        Fx_Popup(3, user);
        Fx_Motion(user, 1, 200);
        Fx_Sound(40);
        return true;
    case 127: case 2632:
        Fx_Queue(Fx_Event(user, 53));
        return true;
    case 129:
        QueueCameraSweep(2000, 1, 0.2f, Match_GetPlayerUnitPos(user, false));
        Fx_Queue(Fx_Event(user, 55));
        return true;
    case 2634: {
        const std::vector<int32_t> bosses = Match_ListCoopBossPlayers();
        for (int32_t b : bosses) {
            if (!Match_IsValidPlayerIndex(b))
                continue;
            // A boss that already has the status gets no second one, but the camera, the motion
            // and the popup still play for it.
            if (!Rule_HasStatusEffect(b, 2634))
                Fx_Status(b, 2634, 99, b, 1);
            Fx_CameraTo(b);
            Fx_Motion(b, 5);
            Fx_Popup(3, b, 1);
        }
        if (!bosses.empty())
            Fx_Sound(10);
        return true;
    }
    case 132: {
        if (Fx_IsLocalHuman(target))
            g_CardEffectTallies.targetedLocalHuman = 1;
        Fx_Status(target, 132, 1, target, 1);
        if (CInGamePlayer* u = P(user)) {
            // Clearing the steps and setting turnLost together end the user's turn. The target
            // travels on in event 58.
            u->stepsLeft = 0;
            u->turnLost = 1;
        }
        SPlayerEvent e = Fx_Event(user, 58);
        e.param[0] = target;
        Fx_Queue(e);
        return true;
    }
    case 133: {
        // The same test as when the roll was drawn. For a unit that fails it, values[0] was not
        // written, and a leftover 0 would pass as a valid player index.
        const CInGamePlayer* u = P(user);
        if (!u || !Match_AllowsHeldCardEffects(u->unitId))
            return true;
        const int receiver = roll.values[0];
        if (!Match_IsValidPlayerIndex(receiver))
            return true;
        Fx_GiveCard(receiver, 133, 1);
        Fx_CameraTo(receiver);
        Fx_Motion(receiver, 5);
        Fx_Popup(5, receiver, 1);
        Fx_Sound(10);
        return true;
    }
    case 2618: {
        std::vector<int32_t> bosses;
        for (int32_t b : Match_ListCoopBossPlayers())
            if (Match_IsValidPlayerIndex(b))
                bosses.push_back(b);
        if (bosses.empty())
            return true;
        SRandomGenerator rng;
        Eng_InitRandomGenerator(rng);
        // The boss is picked without a roll value: machines with the same match seed, user and
        // boss list get the same pick. Drawing from any other source here would let them drift
        // apart.
        Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + user);
        const int b = bosses[size_t(Eng_RandomGeneratorInt(rng, 0, int(bosses.size()) - 1))];
        if (!Rule_HasStatusEffect(b, 2618))
            Fx_Status(b, 2618, 99, b, 1);
        Fx_CameraTo(b);
        Fx_Motion(b, 5);
        Fx_Popup(3, b, 1);
        Fx_Sound(10);
        return true;
    }
    case 134:
        Bossrobo(user);
        return true;
    case 135: case 2645:
        Fx_Motion(user, 4);
        Fx_Popup(3, user);
        // Besides ending the turn below, this status keeps the record in place when HereAndThere
        // moves the players.
        Fx_Status(user, 135, 4, user, 1, true);
        if (CInGamePlayer* u = P(user)) {
            u->stepsLeft = 0;
            u->turnLost = 1;
        }
        return true;
    case 136: case 2608: case 756: case 1031: case 1043: case 1045: case 1050: case 1051:
        ThrowAway(user);
        return true;
    case 140:
        Fx_Queue(Fx_Event(user, 60));
        return true;
    case 143: case 2615:
        Fx_Queue(Fx_Event(user, 61));
        return true;
    case 144: case 260:
        DearCompanion(user);
        return true;
    case 145: {
        SPlayerEvent e = Fx_Event(user, 62);
        e.param[0] = target;
        Fx_Queue(e);
        Fx_Motion(user, 8);
        return true;
    }
    case 146:
        Fx_Status(user, 146, 2, user, 1);
        Fx_Popup(3, user);
        Fx_Sound(38);
        return true;
    case 147:
        Fx_Queue(Fx_Event(user, 64));
        return true;
    case 148: case 2638:
        MinetteCasual(user);
        return true;
    case 149: case 2639:
        Fx_Queue(Fx_Event(user, 65));
        return true;
    case 151:
        // The heal runs as part of the argument, and its result selects the motion.
        Fx_Motion(user, Fx_Heal(user, 1) > 0 ? 1 : 2);
        return true;
    case 153:
        Fx_Motion(user, 4);
        Fx_Damage(user, target, 1);
        Fx_CameraTo(target);
        Fx_Sound(24);
        return true;
    case 155:
        // A hand of 10 or more draws nothing, while the motion, sound and popup play in either
        // case.
        if (const CInGamePlayer* u = P(user); u && u->hand.size() < 10)
            Fx_Draw(user, 2);
        Fx_Motion(user, 1);
        Fx_Sound(10);
        Fx_Popup(5, user, 2);
        return true;
    case 159:
        Custard(user);
        return true;
    case 161:
        Fx_Sound(25);
        // The old hand must go before the draw, or the three new cards would be discarded with it.
        Fx_DiscardHand(user);
        Fx_Draw(user, 3);
        Fx_Motion(user, 1);
        Fx_Sound(10);
        Fx_Popup(5, user, 3);
        return true;
    default:
        return false;
    }
}
