/*
 * Steps five small state machines for what follows a stop on a panel, each in a global block that
 * an Open function fills and an Update function advances. A block's counter times its states: it
 * starts over with each new state, and the active flag falls at the end of state 300. Slow work is
 * handed to other systems and polled, so a star sequence waits for the dice overlay to close and
 * an encounter for its battle to end. Match_RunPanelEventSequence steps one block per call, so a
 * block later in its chain stands still while an earlier one is active.
 */
#include "match/panel_event_sequences.h"

#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_pickup_view.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/game_messages.h"
#include "match/norma_check.h"
#include "match/state/battle_state.h"
#include "match/state/board_setup_utils.h"
#include "match/state/field_npc.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/turn_hooks.h"
#include "online/steam/steam_services.h"
#include "rules/battle_setup.h"
#include "rules/dice_roll.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SStarSequence g_StarGainSequence;
SStarSequence g_StarLossSequence;
SWarpSequence g_WarpSequence;
SEncounterSequence g_EncounterSequence;
SCardDrawSequence g_CardDrawSequence;

namespace {

constexpr int32_t kShield = 122;
constexpr int kMessageCardDrawn = 325;

// The dice of a sequence: the dice overlay rolls them (the kind says how many dice).
void StartRoll(int player, int32_t rollKind, int)
{
    Rule_StartDiceRoll(player, rollKind);
}

// True once the overlay has closed; the total after its modifiers.
bool RollDone(int32_t& total)
{
    // On false the total is left untouched, so a caller may read it only after true.
    if (g_DiceRoll.active)
        return false;
    total = g_DiceRoll.total;
    return true;
}

void Motion(int player, int32_t kind)
{
    Match_SetPlayerMotion(player, kind, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

// Returns false for a player that does not exist. The sequences ignore the result, so a voice line
// that does not play never holds one up.
bool Voice(int player, int32_t category)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && Snd_PlayCharacterVoice(p->unitId, category, p->controllerKind, player, -1, nullptr, -1.0f, false);
}

bool IsLocalHuman(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && p->controllerKind == kControllerLocalHuman;
}

// Covers local humans and local CPUs: the machine for which this is true draws a warp's
// destination and sends it, while the others wait for the message.
bool IsDecidedHere(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && (p->controllerKind == kControllerLocalHuman || p->controllerKind == kControllerLocalCpu);
}

void CameraToUnit(int player)
{
    View_MoveCameraTo(Match_GetPlayerUnitPos(player, false), 1.0f, 0.05f);
}

// Does not check the destination's range: callers pass an index they have tested or one that
// Game_PickRandomDestinationPanel returned. Both panel fields change before the step call, so that
// whatever it looks up finds the player already on the new panel.
void MoveTo(int player, int32_t destination)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    p->panel = destination;
    p->nextPanel = destination;
    Match_OnPlayerStepOnPanel(player);
    CameraToUnit(player);
}

// The settle step of a star gain, called once by UpdateStarSequence when the dice total is known.
void PayStarGain(const SStarSequence& s, CInGamePlayer& p, int32_t total)
{
    const int32_t g = Match_GetStarGainAmount(p.level, total, g_GameMode == GameModeCoopBoss);
    Match_AddStars(s.player, g, 2, -1, true, true);
    if (IsLocalHuman(s.player) && p.diceSkin == 18)
        p.challengeCounters[1] += g;
    // Tests the dice total, not the stars: a total of 9 at level 2 pays 27 stars and still does
    // not unlock it.
    if (total >= 10 && IsLocalHuman(s.player))
        Net_UnlockAchievement(15);
    Motion(s.player, 1);
    // The condition groups as (unit 100 and g above 10), so unit 100 with exactly 10 stars still
    // uses category 20.
    Voice(s.player, p.unitId == 100 && g > 10 ? 138 : 20);
    Rule_ApplyStarGainBonusStatus(s.player, g);
}

void TakeStarLoss(const SStarSequence& s, CInGamePlayer& p, int32_t total)
{
    // The level and dice give the amount asked for; the tally, the pickups and the status below
    // all use the amount Match_RemoveStars reports back.
    const int32_t taken = Match_RemoveStars(s.player, Match_GetStarLossAmount(p.level, total), true);
    g_MatchState.tallies.lostStarsTotal += taken;
    Snd_PlayEffect(19);
    // One pickup per star taken, all starting at the screen centre; a loss that takes nothing
    // shows none.
    for (int32_t i = 0; i < taken; ++i)
        Match_SpawnPickup(200, s.player, float(g_ResolutionWidth) / 2.0f, float(g_ResolutionHeight) / 2.0f, 0);
    Motion(s.player, 2);
    Voice(s.player, 21);
    Rule_ApplyLeaderStarLossStatus(s.player, taken);
}

// The star gain and loss share their states: 100 waits, 200 rolls (first roll kind for one die,
// the next for two), 250 is spared by status 122 (loss only), 300 ends.
void UpdateStarSequence(SStarSequence& s, int32_t rollKind, void (*settle)(const SStarSequence&, CInGamePlayer&, int32_t))
{
    CInGamePlayer* p = Match_GetPlayer(s.player);
    // The player is looked up afresh on every update, and a missing one ends the sequence without
    // settling anything.
    if (!p) {
        s.active = 0;
        return;
    }
    if (s.state == 100) {
        if (s.counter > 50) {
            // One die uses the kind passed in and two dice the kind after it: 3 or 4 for a gain, 5
            // or 6 for a loss.
            StartRoll(s.player, s.dice == 1 ? rollKind : rollKind + 1, s.dice);
            s.state = 200;
            s.counter = 0;
        }
    } else if (s.state == 200) {
        int32_t total = 0;
        if (RollDone(total)) {
            // The state leaves 200 before settle runs, so stars are paid or taken once per
            // sequence. Settle gets the block as const and cannot alter its course.
            s.counter = 0;
            s.state = 300;
            settle(s, *p, total);
        }
    } else if (s.state == 250) {
        if (s.counter > 50) {
            // Going straight to 300 skips both the roll and settle, so the status is used up in
            // place of the stars.
            Rule_ConsumeStatusWithHpCost(kShield, s.player);
            s.state = 300;
            s.counter = 0;
        }
    } else if (s.state == 300) {
        if (s.counter > 100)
            s.active = 0;
    }
    // Runs even after a step has set the counter to 0, so a new state first sees 1. Opened at 0,
    // state 100 passes its "> 50" test on the 52nd update; state 300, entered at 1, ends on its
    // 101st.
    ++s.counter;
}

// State 200 has three ways to a destination: one given at opening, one drawn on the machine that
// controls the player, or one received from that machine.
void UpdateWarp()
{
    SWarpSequence& s = g_WarpSequence;
    const CInGamePlayer* p = Match_GetPlayer(s.player);
    if (!p) {
        s.active = 0;
        return;
    }
    const int32_t panels = int32_t(g_Board.panels.size());
    if (s.state == 100) {
        if (s.counter > 50) {
            s.counter = 0;
            s.state = 200;
            Motion(s.player, 3);
            Snd_PlayEffect(17);
        }
    } else if (s.state == 200) {
        // Anything outside the board, -1 included, counts as not given and falls through to
        // drawing or receiving.
        if (s.destination >= 0 && s.destination < panels) {
            if (s.counter >= 100) {
                MoveTo(s.player, s.destination);
                s.counter = 0;
                s.state = 300;
            }
        } else if (IsDecidedHere(s.player)) {
            // Tests for equality because the state lasts until 100: with "at least 50" the player
            // would be moved again and another message sent on every update up to then.
            if (s.counter == 50) {
                const int32_t drawn = Game_PickRandomDestinationPanel(s.panel, s.player);
                MoveTo(s.player, drawn);
                SGamePacket message = Match_MakeGameMessage(kWarpMessageKind);
                Match_PutMessageWord(message, 8, drawn);
                Match_SendGameMessage(s.player, message, kWarpChannel);
            }
            if (s.counter >= 100) {
                s.counter = 0;
                s.state = 300;
            }
        } else if (s.counter >= 50) {
            // Polls on every update from 50 on and leaves state 200 only for a message of the
            // right kind with a valid destination. A refused one is logged, and the next update
            // polls again.
            SGamePacket message{};
            if (Match_ReceiveGameMessage(s.player, message, kWarpChannel) &&
                Match_GetMessageKind(message) == kWarpMessageKind) {
                const int32_t destination = Match_GetMessageWord(message, 8);
                if (Match_IsValidWarpDestination(destination, s.panel)) {
                    MoveTo(s.player, destination);
                    s.counter = 0;
                    s.state = 300;
                } else {
                    Eng_DebugLog("Refused warp destination %d for player %d.\n", destination, s.player);
                }
            }
        }
    } else if (s.state == 300) {
        if (s.counter > 100)
            s.active = 0;
    }
    ++s.counter;
}

// The opponent of an encounter, drawn alike on every machine; -1 for none.
int ChooseEncounterOpponent(const SEncounterSequence& s)
{
    // A fresh generator is seeded from the match seed, the chapter counter and the player, so no
    // message is needed: seed 1000, chapter counter 7 and player 2 give 1009 everywhere. The draw
    // picks a list position, so the candidates must also stand in the same order on every machine.
    SRandomGenerator rng;
    Eng_InitRandomGenerator(rng);
    Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + g_ChapterCounter + s.player);
    // In co-op the boss is a player, so this branch returns a plain player index instead of a
    // field unit's number.
    if (s.boss && g_GameMode == GameModeCoopBoss) {
        std::vector<int32_t> bosses;
        for (int32_t b : Match_ListCoopBossPlayers())
            if (Match_IsValidPlayerIndex(b))
                bosses.push_back(b);
        if (bosses.empty())
            return -1;
        return bosses[size_t(Eng_RandomGeneratorInt(rng, 0, int(bosses.size()) - 1))];
    }
    // The special unit is taken without a draw, but only while it has hp left; otherwise a boss
    // encounter falls back to the ordinary draw below.
    int npc = -1;
    if (s.boss && g_SpecialNpcIndex >= 0 && size_t(g_SpecialNpcIndex) < g_FieldNpcs.size() &&
        g_FieldNpcs[size_t(g_SpecialNpcIndex)].hp > 0)
        npc = g_SpecialNpcIndex;
    if (npc < 0) {
        const CInGamePlayer& self = g_Players[size_t(s.player)];
        std::vector<int32_t> candidates;
        for (int32_t i : g_ActiveFieldNpcs) {
            if (i < 0 || size_t(i) >= g_FieldNpcs.size())
                continue;
            // Leaves out units linked to this player or a teammate. A negative link means no
            // player, and testing for it first keeps a negative index out of Match_IsSameTeam.
            const int32_t linked = g_FieldNpcs[size_t(i)].linkedPlayer;
            if (linked == s.player || (linked >= 0 && Match_IsSameTeam(self, linked)))
                continue;
            candidates.push_back(i);
        }
        if (candidates.empty())
            return -1;
        npc = candidates[size_t(Eng_RandomGeneratorInt(rng, 0, int(candidates.size()) - 1))];
    }
    // Only a drawn unit can be down here, since the special one was taken for having hp; it is
    // brought back so that the battle has a standing opponent.
    SFieldNpc& unit = g_FieldNpcs[size_t(npc)];
    if (unit.hp < 1)
        Match_RespawnFieldNpc(unit);
    // The base offset lets a single int name either a player or a field unit, which
    // UpdateEncounter tells apart with Match_IsValidPlayerIndex.
    return kFieldNpcParticipantBase + npc;
}

void UpdateEncounter()
{
    SEncounterSequence& s = g_EncounterSequence;
    // ChooseEncounterOpponent indexes g_Players with this player unchecked, so the test has to
    // come first.
    if (!Match_IsValidPlayerIndex(s.player)) {
        s.active = 0;
        return;
    }
    if (s.state == 100) {
        if (s.counter > 99) {
            s.counter = 0;
            s.state = 200;
            const int opponent = ChooseEncounterOpponent(s);
            // Only a player opponent, such as a co-op boss, can count as down. With no opponent or
            // a downed one no battle starts, and state 200 passes to 300 as soon as it sees none
            // active.
            const bool down = Match_IsValidPlayerIndex(opponent) && g_Players[size_t(opponent)].hp < 1;
            if (opponent >= 0 && !down) {
                // A co-op boss takes the first place in the call and the stopping player the
                // second; in every other case the stopping player comes first.
                if (g_GameMode == GameModeCoopBoss && Match_IsValidPlayerIndex(opponent) &&
                    Match_IsCoopBoss(g_Players[size_t(opponent)]))
                    Rule_StartBattle(opponent, s.player, 0, 0, s.panel, s.extra);
                else
                    Rule_StartBattle(s.player, opponent, 0, 0, s.panel, s.extra);
            }
        }
    } else if (s.state == 200) {
        if (!Rule_IsBattleActive()) {
            s.counter = 0;
            s.state = 300;
        }
    } else if (s.state == 250) {
        if (s.counter > 50) {
            Rule_ConsumeStatusWithHpCost(kShield, s.player);
            s.counter = 0;
            s.state = 300;
        }
    } else if (s.state == 300) {
        if (!Rule_IsBattleActive() && s.counter > 100)
            s.active = 0;
    }
    ++s.counter;
}

// Only times the motion, message and display, because the cards entered the hand at opening. The
// three states last 52, 101 and 201 updates, 354 in all.
void UpdateCardDraw()
{
    SCardDrawSequence& s = g_CardDrawSequence;
    if (!Match_IsValidPlayerIndex(s.player)) {
        s.active = 0;
        return;
    }
    if (s.state == 100) {
        if (s.counter > 50) {
            s.counter = 0;
            s.state = 200;
            Motion(s.player, 1);
            Match_MessageView().ShowGameMessage(kMessageCardDrawn, g_ResolutionWidth / 2,
                                                g_ResolutionHeight / 2 - 150, 150, false, s.player, 0.0f, {});
            Snd_PlayEffect(10);
        }
    } else if (s.state == 200) {
        if (s.counter > 100) {
            s.state = 300;
            s.counter = 0;
        }
    } else if (s.state == 300) {
        if (s.counter > 200) {
            s.shown.clear();
            s.active = 0;
        }
    }
    ++s.counter;
}

} // namespace

int32_t Match_GetStarGainAmount(int32_t level, int32_t diceTotal, bool coop)
{
    // Level 4 with a total of 6 gives 3 x 6 = 18 stars, or 5 x 6 = 30 in co-op.
    const int32_t factor = coop ? level + 1 : std::min(level + 1, 3);
    return factor * diceTotal;
}

int32_t Match_GetStarLossAmount(int32_t level, int32_t diceTotal)
{
    return (level + 1) * diceTotal;
}

void Match_OpenStarGainSequence(int player, int panel, int dice)
{
    // The values fill the struct in its order of declaration, so a field moved in SStarSequence
    // would shift them. Any dice count other than 2 becomes 1, which keeps the roll kind within
    // its pair.
    g_StarGainSequence = {1, 100, 0, player, panel, dice == 2 ? 2 : 1};
    Snd_PlayEffectWithAnnouncerFallback(82);
}

void Match_UpdateStarGainSequence()
{
    if (g_StarGainSequence.active)
        UpdateStarSequence(g_StarGainSequence, 3, PayStarGain);
}

void Match_OpenStarLossSequence(int player, int panel, int dice)
{
    g_StarLossSequence = {1, 100, 0, player, panel, dice == 2 ? 2 : 1};
    // Status 122 is looked up once, at opening: state 250 replaces the wait and the roll, and the
    // opening sound is left out.
    if (Rule_HasStatusEffect(player, kShield))
        g_StarLossSequence.state = 250;
    else
        Snd_PlayEffectWithAnnouncerFallback(84);
}

void Match_UpdateStarLossSequence()
{
    if (g_StarLossSequence.active)
        UpdateStarSequence(g_StarLossSequence, 5, TakeStarLoss);
}

void Match_OpenWarpSequence(int player, int panel, int destination)
{
    g_WarpSequence = {1, 100, 0, player, panel, destination};
    Snd_PlayEffectWithAnnouncerFallback(87);
    Voice(player, 10);
}

void Match_UpdateWarpSequence()
{
    if (g_WarpSequence.active)
        UpdateWarp();
}

void Match_OpenEncounterSequence(int player, int panel, bool boss, int extra)
{
    g_EncounterSequence = {1, 100, 0, player, panel, uint8_t(boss ? 1 : 0), extra};
    // State 250 bypasses the choice of an opponent, so a spared player neither starts a battle nor
    // causes a unit to be respawned.
    if (Rule_HasStatusEffect(player, kShield))
        g_EncounterSequence.state = 250;
}

void Match_UpdateEncounterSequence()
{
    if (g_EncounterSequence.active)
        UpdateEncounter();
}

void Match_OpenCardDrawSequence(int player, int panel, int count, const SHandCard& card)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    SCardDrawSequence& s = g_CardDrawSequence;
    // The size before the deal marks where the new cards begin; this relies on cards being added
    // at the end of the hand.
    const size_t before = p->hand.size();
    if (card.cardId == 0) {
        // The count is cut to the free places: asking for 3 with 2 free draws 2. With a full hand
        // the function returns before it sets the active flag, so no sequence runs.
        const int room = kHandCardLimit - int(p->hand.size());
        count = std::min(count, room);
        if (count < 1)
            return;
        s.shown.clear();
        Snd_PlayEffectWithAnnouncerFallback(83);
        Match_DrawCardsToHand(*p, count, false);
    } else {
        SHandCard given = card;
        Db_GiveCardToPlayer(player, given, -1);
    }
    s.shown.clear();
    for (size_t i = before; i < p->hand.size(); ++i)
        s.shown.push_back(p->hand[i].cardId);
    s.player = player;
    s.panel = panel;
    s.count = count;
    s.state = 100;
    s.counter = 0;
    s.active = 1;
}

void Match_UpdateCardDrawSequence()
{
    if (g_CardDrawSequence.active)
        UpdateCardDraw();
}

bool Match_IsValidWarpDestination(int32_t destination, int queuedPanel)
{
    if (destination < 0 || size_t(destination) >= g_Board.panels.size())
        return false;
    // The queued panel is accepted whatever its kind, after the range test that makes the index
    // usable.
    if (destination == queuedPanel)
        return true;
    const CPanel& panel = g_Board.panels[size_t(destination)];
    const int32_t kind = panel.GetCurrentKind();
    return panel.IsPanel() && (kind == 7 || kind == 23 || kind == 24);
}

bool Match_IsPanelEventSequenceActive()
{
    return g_StarGainSequence.active || g_StarLossSequence.active || g_WarpSequence.active ||
           g_EncounterSequence.active || g_CardDrawSequence.active || g_NormaCheckSequence.active;
}

bool Match_RunPanelEventSequence()
{
    if (g_StarGainSequence.active)
        Match_UpdateStarGainSequence();
    else if (g_StarLossSequence.active)
        Match_UpdateStarLossSequence();
    else if (g_WarpSequence.active)
        Match_UpdateWarpSequence();
    else if (g_EncounterSequence.active)
        Match_UpdateEncounterSequence();
    else if (g_CardDrawSequence.active)
        Match_UpdateCardDrawSequence();
    else if (g_NormaCheckSequence.active)
        Match_UpdateNormaCheckSequence();
    else
        return false;
    return true;
}

void Match_ResetPanelEventSequences()
{
    // Fresh blocks drop a running sequence where it stands: a roll still open is never settled,
    // and the players return to -1.
    g_StarGainSequence = SStarSequence();
    g_StarLossSequence = SStarSequence();
    g_WarpSequence = SWarpSequence();
    g_EncounterSequence = SEncounterSequence();
    g_CardDrawSequence = SCardDrawSequence();
    g_NormaCheckSequence = SNormaCheckSequence();
}
