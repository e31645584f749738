/*
 * Runs three timed sequences of a co-op boss match as state machines, each over a global record
 * that its start call fills and its update call advances by the frame's seconds. An announcement
 * goes from camera and text, through the host's parameters where the ability is a card, to the
 * message, the ability itself and a closing pause. The boss strike and the minion battles do part
 * of their work by pushing events onto g_PlayerEventQueue, the strike a warp and the minion a
 * battle. Their records hold one run at a time, while announcements wait in a vector worked from
 * its back.
 */
#include "match/sequences/coop_boss_sequences.h"

#include <cstring>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/field_npc.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/coop_boss_action_calls.h"
#include "match/winner_check.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/game_message_texts.h"
#include "match/state/match_camera.h"
#include "match/presentation/match_message_view.h"
#include "rules/card_use_rules.h"
#include "rules/damage_rules.h"
#include "match/state/board_setup_utils.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

std::vector<SCoopBossAnnouncement> g_CoopAnnouncementQueue;
SCoopBossStrike g_CoopBossStrike;
SMinionBattles g_MinionBattles;

namespace {

constexpr int kMessageUse = 345, kMessageSkip = 346, kMessageLater = 347, kMessageUpgrade = 348;

float FrameSeconds()
{
    return g_FrameDeltaMs / 1000.0f;
}

std::string Message(int id, const std::string& first, const std::string& second)
{
    return Text_FormatStrings(View_GetGameMessageString(id), first, second);
}

std::string BossName()
{
    return Match_GetCoopBossName();
}

void Motion(int player, int32_t kind, int32_t duration = -1)
{
    Match_SetPlayerMotion(player, kind, duration, 1.0f, 1.0f, 1.0f, 1.0f);
}

// State 1: the host rolls the ability card's parameters and sends them; every other machine
// waits for them. A block that names another player or holds values the card cannot take is
// refused (logged): the ability is then not carried out here. A long wait is logged once and
// handed to the online layer's resync hook.
void ExchangeParameterBlock(SCoopBossAnnouncement& r)
{
    const int32_t card = Match_GetCoopBossActionCard(r.action);
    if (g_IsMatchHost) {
        SCardEffectRoll roll;
        // The roll is made for the boss player and the target picked when the record was started.
        // The host keeps the same packed bytes that it sends, so its own run uses exactly what the
        // others receive.
        Rule_RollCardEffectParams(card, roll, r.bossPlayer, r.target);
        const SPackedCardEffectRoll packed = Rule_PackCardEffectRoll(roll);
        std::memcpy(r.params, packed.data(), sizeof r.params);
        SGamePacket message = Match_MakeGameMessage(kCoopAnnouncementType);
        std::memcpy(message.data() + kCoopAnnouncementBlockOffset, r.params, sizeof r.params);
        Match_SendGameMessage(r.bossPlayer, message, kCoopAnnouncementChannel);
        r.ready = 1;
        return;
    }
    SGamePacket message{};
    // At most one message is taken per update. One of another type is dropped and the code falls
    // through to the wait count below, just as when nothing came in.
    if (Match_ReceiveGameMessage(-1, message, kCoopAnnouncementChannel)) {
        const int32_t type = Match_GetMessageWord(message, 0);
        if (type != kCoopAnnouncementType) {
            Eng_DebugLog("  Boss announcement: ignored a message of type %d on channel %d", type,
                         kCoopAnnouncementChannel);
        } else {
            const uint8_t* block = message.data() + kCoopAnnouncementBlockOffset;
            const SCardEffectRoll roll = Rule_UnpackCardEffectRoll(block);
            // The block is checked before it is copied, so a refused one leaves r.params as they
            // were.
            if (roll.actingPlayer != r.bossPlayer || !Rule_ValidateCardEffectRoll(card, roll)) {
                Eng_DebugLog("  Boss announcement: refused the host's parameters (player %d for boss %d, card %d)",
                             int(roll.actingPlayer), r.bossPlayer, card);
                r.refused = 1;
            } else {
                std::memcpy(r.params, block, sizeof r.params);
            }
            // Ready is set for a refused block too: the announcement still runs through its text
            // and its closing steps, and only the ability is left out in state 4.
            r.ready = 1;
            return;
        }
    }
    // The count goes up first and is compared for equality, so the log line and the hook come once
    // per record, on the 600th update without a block.
    if (++r.waitUpdates == kHostChoiceWaitLogUpdates) {
        Eng_DebugLog("  Boss announcement has waited %d updates for the host's parameters (type %d, channel %d)",
                     kHostChoiceWaitLogUpdates, kCoopAnnouncementType, kCoopAnnouncementChannel);
        if (g_HostChoiceResyncHook)
            g_HostChoiceResyncHook(kCoopAnnouncementChannel, kCoopAnnouncementType);
    }
}

// State 0: the camera on the boss and the text of the announcement.
void PrepareAnnouncement(SCoopBossAnnouncement& r, int32_t afterWait)
{
    r.clock = 0.0f;
    r.ready = 1;
    Match_FocusCoopBoss(r.bossIndex);
    r.state = afterWait;
    switch (r.kind) {
    case kCoopAnnounceUse: {
        const std::string name = Match_GetCoopBossActionName(r.action);
        if (name.empty()) {
            r.text.clear();
            break;
        }
        // This result only chooses between the "use" and the "skip" message. State 4 asks again,
        // with true as the last argument, before it carries the ability out.
        const bool can = Match_CanCoopBossAct(r.bossIndex, r.action, false);
        r.text = Message(can ? kMessageUse : kMessageSkip, BossName(), name);
        // Takes back the marks that an earlier "later" announcement of this action set at the end
        // of its state 4.
        Match_UnmarkCoopBossAction(r.action);
        Match_ClearCoopBossActionArea(r.bossIndex, r.action);
        // An ability played as a card needs the host's parameters, so this overrides the state set
        // above and sends the record through state 1. Without a card the record stays ready and
        // goes on to afterWait.
        if (Match_GetCoopBossActionCard(r.action) != 0) {
            r.ready = 0;
            r.state = 1;
        }
        break;
    }
    case kCoopAnnounceLater:
        r.text = Message(kMessageLater, BossName(), Match_GetCoopBossActionName(r.action));
        break;
    case kCoopAnnounceUpgrade:
        r.text = Message(kMessageUpgrade, Match_GetCoopBossActionName(r.action),
                         Match_GetCoopBossActionName(r.secondAction));
        break;
    default:
        r.text.clear();
        break;
    }
    Snd_PlayEffect(r.kind == kCoopAnnounceUpgrade ? 28 : 12);
}

} // namespace

SCoopBossAnnouncement View_InitCoopAnnouncement()
{
    return SCoopBossAnnouncement();
}

// Sets the fields of one run but leaves params, ready, waitUpdates and refused alone. A record
// therefore has to come fresh from View_InitCoopAnnouncement, or an old refusal would still
// suppress the ability. The target is picked here, before any state runs, and stays the same for
// the parameter roll and for the ability.
void View_StartCoopAnnouncementRecord(SCoopBossAnnouncement& r, int32_t kind, int32_t action, int bossPlayer,
                                      int32_t bossIndex, int32_t finishValue, int32_t secondAction)
{
    r.target = Match_PickCoopBossTarget(bossPlayer, 0);
    r.kind = kind;
    r.action = action;
    r.bossPlayer = bossPlayer;
    r.bossIndex = bossIndex;
    r.finishValue = finishValue;
    r.secondAction = secondAction;
    r.state = 0;
    r.clock = 0.0f;
    r.showing = 0;
    r.text.clear();
    r.active = 1;
}

void View_StartCoopAnnouncement(int32_t kind, int32_t action, int bossPlayer, int32_t bossIndex, int32_t finishValue,
                                int32_t secondAction)
{
    g_CoopAnnouncementQueue.push_back(View_InitCoopAnnouncement());
    View_StartCoopAnnouncementRecord(g_CoopAnnouncementQueue.back(), kind, action, bossPlayer, bossIndex, finishValue,
                                     secondAction);
}

void View_UpdateCoopAnnouncement(SCoopBossAnnouncement& r, bool countsFrame)
{
    if (!r.active || (r.showing && !countsFrame))
        return;
    const float c = r.clock;
    // A boss that is no valid player takes a detour through state 2, which lasts a single update
    // and leads to state 3 as well.
    const int32_t afterWait = Match_IsValidPlayerIndex(r.bossPlayer) ? 3 : 2;
    switch (r.state) {
    case 0:
        if (c >= 0.1f)
            PrepareAnnouncement(r, afterWait);
        break;
    case 1:
        if (!r.ready) {
            ExchangeParameterBlock(r);
        } else if (c >= 0.5f) {
            r.clock = 0.0f;
            r.state = afterWait;
        }
        break;
    case 2:
        r.clock = 0.0f;
        r.state = 3;
        break;
    case 3:
        if (c >= 0.5f) {
            r.clock = 0.0f;
            r.state = 4;
            // From here until the ability is carried out, updates that do not count for the frame
            // are skipped.
            r.showing = 1;
        }
        break;
    case 4:
        if (!r.text.empty())
            Match_MessageView().ShowGameMessage(kGameMessageCustomText, float(g_ResolutionWidth / 2),
                                                float(g_ResolutionHeight / 2 - 150), 50, true, -1, 0.0f, r.text);
        if (c >= (r.kind == kCoopAnnounceUpgrade ? 1.8f : 0.6f)) {
            // The check with true stands before the test of refused on purpose: with the two
            // swapped, a machine that refused the block would never make the call and would keep
            // the status.
            if (r.kind == kCoopAnnounceUse) {
                // The blocking status is used up on every machine, also where the block was refused.
                if (Match_CanCoopBossAct(r.bossIndex, r.action, true) && !r.refused)
                    Match_ExecuteCoopBossAction(r.bossIndex, r.action, r.target, r.params);
            } else if (r.kind == kCoopAnnounceLater) {
                Match_MarkCoopBossAction(r.action);
                Match_MarkCoopBossActionArea(r.bossIndex, r.action);
            }
            r.showing = 0;
            r.state = 5;
            r.clock = 0.0f;
        }
        break;
    case 5:
        // The pause leaves time for what the ability set off before the action is closed and the
        // winner is looked for.
        if (c >= 2.5f) {
            if (r.kind == kCoopAnnounceUse) {
                Match_FinishCoopBossAction(r.bossIndex, r.finishValue);
                Match_ClearCoopBossStatus(r.bossIndex);
            }
            if (Match_CheckForWinner(false)) {
                // With a winner found, the events still queued are dropped so that none of them
                // runs on into the new phase.
                g_PlayerEventQueue.clear();
                g_MatchPhase = 990;
                g_MatchPhaseTimer = 0;
            }
            r.active = 0;
        }
        break;
    default:
        r.active = 0;
        break;
    }
    r.clock += FrameSeconds();
}

void View_UpdateCoopAnnouncements(bool countsFrame)
{
    if (g_CoopAnnouncementQueue.empty())
        return;
    // Only the record at the back advances. One pushed on top of an unfinished record runs to its
    // end first, while the one below keeps its state and clock.
    if (g_CoopAnnouncementQueue.back().active)
        View_UpdateCoopAnnouncement(g_CoopAnnouncementQueue.back(), countsFrame);
    // A record that ended in the update above leaves in the same call, so the next one gets its
    // turn in the following update.
    if (!g_CoopAnnouncementQueue.empty() && !g_CoopAnnouncementQueue.back().active)
        g_CoopAnnouncementQueue.pop_back();
}

bool View_AnyCoopAnnouncement()
{
    return !g_CoopAnnouncementQueue.empty();
}

// ---- 71: the boss strike ----

void View_StartCoopBossStrike(int boss, int strikes)
{
    if (!Match_IsValidPlayerIndex(boss) || strikes <= 0)
        return;
    SCoopBossStrike& s = g_CoopBossStrike;
    s = SCoopBossStrike();
    s.state = 0;
    s.nextState = -1;
    s.boss = boss;
    s.strikes = strikes;
    s.active = 1;
}

void View_DoCoopBossStrike()
{
    SCoopBossStrike& s = g_CoopBossStrike;
    s.strikeStars = 0;
    const CInGamePlayer& boss = g_Players[size_t(s.boss)];
    // Strikes once around each standing member of the boss's team. An enemy within range of two
    // members is hit twice: 5 stars are asked of him two times and the damage is dealt two times.
    for (size_t i = 0; i < g_Players.size(); ++i) {
        if (!Match_IsSameTeam(boss, int(i)) || Match_IsKnockedOut(g_Players[i]))
            continue;
        const std::vector<int32_t> around = Match_ListPlayersInRange(g_Players[i], 1, true, true);
        for (int32_t d : around) {
            if (Match_IsSameTeam(g_Players[i], d))
                continue;
            s.strikeStars += Match_RemoveStars(d, 5, true);
            if (Rule_DamagePlayer(s.boss, d, 1, false, true, true, true, false) > 0)
                Snd_PlayEffect(24);
        }
    }
    // The stars go to the boss player in one sum, whichever member stood next to the victims.
    Match_AddStars(s.boss, s.strikeStars, 2, -1, true, true);
    s.totalStars += s.strikeStars;
    ++s.strikesDone;
    s.struck = 1;
}

void View_UpdateCoopBossStrike()
{
    SCoopBossStrike& s = g_CoopBossStrike;
    if (!s.active)
        return;
    // Tested in each update, because the strike indexes g_Players with this number.
    if (!Match_IsValidPlayerIndex(s.boss)) {
        s.active = 0;
        return;
    }
    const float c = s.clock;
    if (s.state == 0) {
        if (c >= 0.12f) {
            View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 0.02f);
            // The random warp moves everyone onto new panels, next to the boss team or not.
            SPlayerEvent warp;
            warp.kind = 16;
            warp.player = -1;
            g_PlayerEventQueue.push_back(warp);
            // Both flags are cleared for the coming round, since state 1 uses them to do its
            // camera move and its strike once each.
            s.focused = s.struck = 0;
            s.state = 1;
            s.clock = 0.0f;
        }
    } else if (s.state == 1) {
        // The three steps of a round share one clock that is not reset between them: camera and
        // motion at 0.75 s, the strike at 2.5 s, the end of the round at 4 s.
        if (!s.focused) {
            if (c >= 0.75f) {
                s.focused = 1;
                View_MoveCameraTo(Match_GetPlayerUnitPos(s.boss, true), 0.6f, 0.02f);
                Motion(s.boss, 8, 500);
                Snd_PlayEffect(31);
            }
        } else if (!s.struck) {
            if (c >= 2.5f) {
                View_DoCoopBossStrike();
                // The strike has already raised strikesDone. With 3 strikes the first leaves 1 < 3
                // and leads back to state 0 and a new warp; the third leaves 3 < 3, which is
                // false, and leads to state 2.
                const bool more = s.strikesDone < s.strikes;
                s.nextState = more ? 0 : 2;
                // Between rounds the stars of this strike decide, after the last one the total.
                // With 5, 0 and 0 stars the motion and sound 19 follow the second strike but not
                // the third, as the total is 5.
                if ((more ? s.strikeStars : s.totalStars) <= 0) {
                    Motion(s.boss, 2, 200);
                    Snd_PlayEffect(19);
                }
            }
        } else if (c >= 4.0f) {
            s.state = s.nextState;
            s.clock = 0.0f;
        }
    } else if (s.state == 2) {
        if (c >= 0.5f)
            s.active = 0;
    } else {
        s.active = 0;
    }
    s.clock += FrameSeconds();
}

// ---- 72: minion battles ----

void View_StartMinionBattles(int user, int battles)
{
    if (!Match_IsValidPlayerIndex(user) || battles < 1)
        return;
    SMinionBattles& m = g_MinionBattles;
    m = SMinionBattles();
    m.user = user;
    m.minion = Game_FindMatchObject(30002, user);
    if (m.minion < 0)
        return;
    // The target is picked before the record becomes active, so a start without an enemy never
    // reaches the update.
    View_PickMinionTarget();
    if (Match_IsValidPlayerIndex(m.target)) {
        m.battlesLeft = battles;
        m.state = 0;
        m.clock = 0.0f;
        m.active = 1;
    } else {
        Motion(user, 2);
        Snd_PlayEffect(19);
    }
}

// Leaves the target at -1 when no enemy is standing, which the callers test for.
void View_PickMinionTarget()
{
    SMinionBattles& m = g_MinionBattles;
    m.target = -1;
    if (!Match_IsValidPlayerIndex(m.user))
        return;
    const CInGamePlayer& user = g_Players[size_t(m.user)];
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != m.user && !Match_IsSameTeam(user, int(i)) && !Match_IsKnockedOut(g_Players[i]))
            candidates.push_back(int32_t(i));
    if (candidates.empty())
        return;
    // A new generator is seeded with the match seed plus the user's number for each pick, so
    // machines that agree on the seed and on who is standing choose the same target without a
    // message. The same candidates also give the same target again.
    SMersenneTwister rng(uint32_t(g_MatchSeed) + uint32_t(m.user));
    Eng_ShuffleWith(rng, candidates);
    m.target = candidates.back();
}

void View_QueueMinionBattle()
{
    SMinionBattles& m = g_MinionBattles;
    // The target is kept while he stands, so a second battle can go to the same player; a new one
    // is picked only once he is knocked out or no longer valid.
    if (!Match_IsValidPlayerIndex(m.target) || Match_IsKnockedOut(g_Players[size_t(m.target)]))
        View_PickMinionTarget();
    if (!Match_IsValidPlayerIndex(m.target) || m.minion < 0 || size_t(m.minion) >= g_FieldNpcs.size()) {
        // With nobody left to fight, the remaining battles are given up and the next update ends
        // the sequence.
        m.battlesLeft = 0;
        return;
    }
    // The minion is brought back before its battle is queued, as an earlier battle may have
    // knocked it out.
    Match_RespawnFieldNpc(g_FieldNpcs[size_t(m.minion)]);
    SPlayerEvent battle;
    battle.kind = 2;
    battle.player = m.target;
    // The event carries the g_FieldNpcs index raised by 100, so entry 4 goes out as 104.
    battle.param[0] = m.minion + 100;
    battle.param[1] = 1;
    battle.param[2] = g_Players[size_t(m.target)].panel;
    battle.param[3] = 0;
    g_PlayerEventQueue.push_back(battle);
    --m.battlesLeft;
}

void View_UpdateMinionBattles()
{
    SMinionBattles& m = g_MinionBattles;
    if (!m.active)
        return;
    if (m.state == 0) {
        if (m.clock >= 0.1f) {
            View_QueueMinionBattle();
            m.state = 1;
            m.clock = 0.0f;
        }
    } else if (m.battlesLeft > 0) {
        m.state = 0;
        m.clock = 0.0f;
    } else {
        m.active = 0;
    }
    m.clock += FrameSeconds();
}

// Running sequences are dropped where they stand: an announcement cut off here does not close its
// action or clear the boss's status.
void View_ResetCoopBossSequences()
{
    g_CoopAnnouncementQueue.clear();
    g_CoopBossStrike = SCoopBossStrike();
    g_MinionBattles = SMinionBattles();
}
