/*
 * Runs three strikes as small state machines, each over its own global record. A start or queue
 * function fills the record and sets active; each later update call advances it by one frame until
 * the last step clears active again. The countdown and the ring hold one strike at a time, and a
 * new start overwrites it, while jump attacks wait in a queue and run one after another. The
 * ring's random picks travel in a message and must be ready before the ring sets off. The two
 * achievement tallies outlive single strikes and return to zero only in the reset.
 */
#include "matchview/player_strike_sequences.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "match/routes.h"
#include "match/state/unit_motions.h"
#include "matchview/board_camera_sweep.h"
#include "match/effect_particles.h"
#include "matchview/effect_sequence_helpers.h"
#include "match/state/match_camera.h"
#include "matchview/message_popups.h"
#include "online/steam/steam_services.h"
#include "rules/damage_rules.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "seasonal/coop_boss_controller.h"
#include "match/state/match_state.h"
#include "shell/base/plain_shuffle.h"
#include "sound/effect_table.h"

SCountdownBlastRecord g_PanelCountdownBlast;
SShockRingRecord g_ShockRing;
SJumpAttackQueue g_JumpAttacks;

namespace {

int32_t s_Unit20013BlastDamage = 0; // achievement 77
int32_t s_Unit20014RedrawnCards = 0; // achievement 80

int PanelOf(int player)
{
    return fx::IsValidPlayer(player) ? g_Players[size_t(player)].panel : -1;
}

// ---- 54 ----

void CountdownBlast()
{
    SCountdownBlastRecord& r = g_PanelCountdownBlast;
    // The panel is looked up at the moment of the blast, so it is the one the player stands on
    // now.
    const int panel = PanelOf(r.player);
    if (!fx::IsPanelIndex(panel))
        return;
    SVector3 at = fx::PanelPos(panel);
    at.z += 18.0f;
    Snd_PlayEffect(32);
    View_SpawnEffectParticle(3, 0, r.player, at, Eng_RandomFloat(0.0f, 360.0f), 0.6f, 1.0f, 0.0f, 0);
    const int owner = g_Board.panels[size_t(panel)].card.owner;
    const bool coop = g_GameMode == GameModeCoopBoss;
    bool first = true;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.panel != panel)
            continue;
        // In co-op the card's owner and the owner's team are spared; in the other modes the owner
        // can be hit like anyone else on the panel.
        if (coop && fx::IsValidPlayer(owner) && (int(i) == owner || Match_IsSameTeam(g_Players[size_t(owner)], int(i))))
            continue;
        // The blast leaves one hit point: 5 gives 4 damage, 1 gives 0 and only the motion, 0 gives
        // -1 and is skipped. In co-op, players past index 3 take a flat 4.
        const int n = coop && i > 3 ? 4 : p.hp - 1;
        if (n < 0)
            continue;
        if (owner == g_LocalPlayer && fx::IsValidPlayer(owner) && g_Players[size_t(owner)].unitId == 20013) {
            // Summed over all blasts since the last reset: 30 and then 20 make 50 and unlock.
            s_Unit20013BlastDamage += n;
            if (s_Unit20013BlastDamage > 49)
                Net_UnlockAchievement(77);
        }
        if (first)
            Snd_PlayEffect(30);
        first = false;
        // The update sets duration to 250 before calling this, so the motion gets 200.
        Match_SetPlayerMotion(int(i), 17, r.duration - 50, 1.0f, 1.0f, 0.9f, 0.9f);
        if (n >= 1)
            Rule_DamagePlayer(r.player, int(i), n, true, coop, false, true, false);
    }
    Match_LogUsedCard(Db_GetCoopCardVariant(128, true), owner);
    Match_ClearPanelCards(panel, false, true);
}

// ---- 55 ----

void FillShockRing(SGamePacket& m)
{
    SShockRingRecord& r = g_ShockRing;
    // Each player takes 11 bytes from offset 8: for player 2 the slot sits at 30 and the order at
    // 31..40. The ring's own player and invalid ones keep -1 throughout.
    for (int p = 0; p < 4; ++p) {
        int32_t* c = r.choice[p];
        std::fill(c, c + 1 + kShockRingOrderSlots, -1);
        if (p != r.player && fx::IsValidPlayer(p)) {
            const int n = int(g_Players[size_t(p)].hand.size());
            c[0] = n > 0 ? std::rand() % n : -1;
            View_MakeHandOrder(p, c + 1);
        }
        for (int k = 0; k < 1 + kShockRingOrderSlots; ++k)
            Match_PutMessageByte(m, 8 + p * 11 + k, uint8_t(int8_t(c[k])));
    }
}

// Accepts values only from -1 to the last slot of the hand held here, so a hand that is smaller
// here than at the sender can get the message refused. The first value outside the range ends the
// ring with no hand changed. The byte 255 comes back as -1 through the signed cast.
void ReadShockRing(const SGamePacket& m)
{
    SShockRingRecord& r = g_ShockRing;
    for (int p = 0; p < 4; ++p) {
        const int n = fx::IsValidPlayer(p) ? int(g_Players[size_t(p)].hand.size()) : 0;
        for (int k = 0; k < 1 + kShockRingOrderSlots; ++k) {
            const int v = int8_t(Match_GetMessageByte(m, 8 + p * 11 + k));
            if (v < -1 || v >= n) {
                fx::LogRefused("Shock ring", k == 0 ? "hand slot" : "hand order", v);
                r.active = 0;
                return;
            }
            r.choice[p][k] = v;
        }
    }
}

// Where a unit stands for the ring's hit test: its place on the board from the match's own state,
// never the point its last drawn frame left (a match without a window draws none).
SVector3 UnitPoint(int player)
{
    SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
    Match_ComputePlayerUnitPos(player, at);
    return at;
}

// Catches those the ring's drawing did not reach, for example because no ring particle was found;
// the hit flags keep anyone from being struck twice.
void HitUnhit()
{
    SShockRingRecord& r = g_ShockRing;
    for (int i = 0; i < 4; ++i)
        if (i != r.player && !r.hit[i]) {
            View_HitByShockRing(i);
            r.hit[i] = 1;
        }
}

// ---- 58 ----

int NeutralJumper()
{
    // An id for the neutral unit, which is not a player index: code below has to test for it
    // before indexing g_Players.
    return 100 + g_SpecialNpcIndex;
}

void Restart(SJumpAttack& jump, int target)
{
    jump = View_InitJumpAttack(jump.jumper, target);
}

} // namespace

void View_StartPanelCountdownBlast(int player)
{
    SCountdownBlastRecord& r = g_PanelCountdownBlast;
    r = SCountdownBlastRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    r.duration = 300;
    const int panel = PanelOf(player);
    if (fx::IsPanelIndex(panel)) {
        SPanelBombMotion& t = g_Board.panels[size_t(panel)].card.hover;
        t.countdown = 300;
        t.scale = 1.0f;
    }
}

void View_UpdatePanelCountdownBlast()
{
    SCountdownBlastRecord& r = g_PanelCountdownBlast;
    if (!r.active)
        return;
    if (r.state == 100) {
        // The gaps shrink from 100 to 25 frames, so the ticking speeds up toward the blast at 301.
        for (int32_t tick : {0, 100, 200, 240, 275, 300})
            if (r.frames == tick)
                Snd_PlayEffect(41);
        if (r.frames >= 301) {
            r.state = 200;
            r.frames = 0;
            r.duration = 250;
            CountdownBlast();
        }
    } else if (r.frames >= 250) {
        r.active = 0;
    }
    ++r.frames;
}

void View_MakeHandOrder(int player, int32_t order[kShockRingOrderSlots])
{
    std::fill(order, order + kShockRingOrderSlots, -1);
    if (!fx::IsValidPlayer(player))
        return;
    std::vector<int32_t> slots(g_Players[size_t(player)].hand.size());
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = int32_t(i);
    Game_ShuffleInts(slots);
    for (size_t i = 0; i < slots.size() && i < size_t(kShockRingOrderSlots); ++i)
        order[i] = slots[i];
}

void View_StartShockRing(int player)
{
    SShockRingRecord& r = g_ShockRing;
    r = SShockRingRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    // 0 would name the first hand slot, so "no choice" has to be written as -1.
    for (auto& c : r.choice)
        std::fill(c, c + 1 + kShockRingOrderSlots, -1);
    fx::Motion(player, 1, 550);
    fx::CameraToPlayer(player, 1.0f, 0.01f);
}

void View_HitByShockRing(int player)
{
    if (!fx::IsValidPlayer(player))
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    fx::Motion(player, 16, 200);
    Snd_PlayEffect(24);
    for (SHandCard& c : p.hand)
        c.flipped = 1;
    View_AddMessagePopup(9, int32_t(p.hand.size()), player, Match_GetPlayerBoardPos(player), 1, 300, false);
}

// Works in two stages: the chosen card is swapped for a fresh one in the same slot, then the hand
// is put in the chosen order. With A B C D, slot 1 and a fresh X the hand becomes A X C D, and the
// order 2, 0, 3, 1 makes it C A D X.
void View_RedoHitHand(int player)
{
    if (!fx::IsValidPlayer(player) || player > 3)
        return;
    SShockRingRecord& r = g_ShockRing;
    CInGamePlayer& p = g_Players[size_t(player)];
    const int32_t* c = r.choice[player];
    const int s = c[0];
    if (s >= 0 && size_t(s) < p.hand.size()) {
        const SHandCard old = p.hand[size_t(s)];
        if (r.player == g_LocalPlayer && fx::IsValidPlayer(r.player) && g_Players[size_t(r.player)].unitId == 20014 &&
            (old.cardId == 159 || old.cardId == 200 || old.cardId == 202) && ++s_Unit20014RedrawnCards > 1)
            Net_UnlockAchievement(80);
        Match_DiscardCard(old.cardId, player, 3, old.toDiscard != 0);
        p.hand.erase(p.hand.begin() + s);
        const SHandCard fresh = Match_DrawFromPile(player, false);
        if (fresh.cardId != 0) {
            // After the erase a last slot equals the size: slot 3 of 4 leaves 3 cards, and the
            // fresh card goes through the give call instead.
            if (size_t(s) < p.hand.size())
                p.hand.insert(p.hand.begin() + s, fresh);
            else
                Db_GiveCardToPlayer(player, fresh, -1);
        }
    }
    // The hand in the chosen order; entries the order does not name (beyond its ten, or when the
    // pile gave no card for the replaced one) follow in their order, so no card is lost.
    std::vector<SHandCard> rebuilt;
    // Marks used cards: the message check tests only the range, so a repeated position could
    // otherwise copy a card twice.
    std::vector<uint8_t> taken(p.hand.size(), 0);
    for (size_t k = 0; k < p.hand.size() && k < size_t(kShockRingOrderSlots); ++k) {
        const int o = c[1 + k];
        if (o >= 0 && size_t(o) < p.hand.size() && !taken[size_t(o)]) {
            rebuilt.push_back(p.hand[size_t(o)]);
            taken[size_t(o)] = 1;
        }
    }
    for (size_t i = 0; i < p.hand.size(); ++i)
        if (!taken[i])
            rebuilt.push_back(p.hand[i]);
    p.hand = rebuilt;
}

void View_UpdateShockRing()
{
    SShockRingRecord& r = g_ShockRing;
    if (!r.active)
        return;
    if (r.state == 100) {
        // The exchange may refuse the message and clear active, so that is tested again before
        // going on.
        View_ExchangeHostChoice(r, kShockRingChannel, kShockRingType, FillShockRing, ReadShockRing);
        if (!r.active)
            return;
        if (r.ready && r.frames > 100) {
            SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
            Match_ComputePlayerUnitPos(r.player, at);
            Snd_PlayEffect(47);
            Snd_PlayEffect(43);
            fx::Motion(r.player, 8, 800);
            View_SpawnEffectParticle(10, 0, r.player, at, 0.0f, 1.0f, 0.0f, 0.0f, 0);
            View_SpawnEffectParticle(6, 0, -1, at, 0.0f, 0.0f, 1.0f, 0.02f, 0);
            View_SpawnEffectParticle(9, 0, -1, at, 0.0f, 0.0f, 1.0f, 0.02f, 0);
            r.state = 200;
            r.frames = 0;
        }
    } else if (r.frames < 900) {
        const int ring = View_FindEffectParticle(6);
        const float cameraScale = View_GetCameraScale();
        if (ring >= 0 && cameraScale > 0.0f) {
            const SEffectParticle& e = g_EffectParticles[size_t(ring)];
            float s[2] = {0.0f, 0.0f};
            Match_ProjectToScreen(Board_Vector(e.x, e.y, e.z), s);
            // Half the ring's size on screen: scale 4 gives 380, a camera scale of 2 makes it 190,
            // and half of that is 95.
            const int h = int(float(int(e.scale * 95.0f)) / cameraScale) / 2;
            for (int i = 0; i < 4; ++i)
                if (i != r.player && !r.hit[i] && fx::IsValidPlayer(i) && fx::InsideRing(s, h, UnitPoint(i))) {
                    View_HitByShockRing(i);
                    r.hit[i] = 1;
                }
            // Panels already hopping are left out, so the passing ring does not restart their hop
            // on every frame.
            for (CPanel& p : g_Board.panels)
                if (p.GetBaseKind() != PanelNone && p.GetBaseKind() != PanelSpecial && !p.IsHopping() &&
                    fx::InsideRing(s, h, p.GetPosition()))
                    p.StartHop(1, -0.25f, 0.0f);
        }
    } else {
        g_BoardCameraSweep.active = 0;
        // The remaining hits come before the hands are rebuilt, because a hit flips the whole hand
        // and would turn the fresh cards too.
        HitUnhit();
        for (int i = 0; i < 4; ++i)
            if (i != r.player)
                View_RedoHitHand(i);
        Match_StopAllPanelHops();
        r.active = 0;
    }
    ++r.frames;
}

SJumpAttack View_InitJumpAttack(int jumper, int target)
{
    SJumpAttack j;
    j.active = 1;
    j.state = 99;
    j.frames = 0;
    j.jumper = int16_t(jumper);
    j.target = int16_t(target);
    // The path is measured once, here; the flight steps only scale dx and dy and do not look up
    // the target's place again.
    j.start = fx::UnitPos(jumper, false);
    j.targetPos = fx::UnitPos(target, false);
    j.dx = j.targetPos.x - j.start.x;
    j.dy = j.targetPos.y - j.start.y;
    float a[2] = {0.0f, 0.0f}, b[2] = {0.0f, 0.0f};
    if (fx::IsValidPlayer(jumper))
        Match_GetPlayerScreenPos(g_Players[size_t(jumper)], a);
    if (fx::IsValidPlayer(target))
        Match_GetPlayerScreenPos(g_Players[size_t(target)], b);
    j.facing = a[0] > b[0] ? 0 : 1;
    return j;
}

void View_QueueJumpAttack(int jumper, int target)
{
    // Set even when the jump is refused; if the queue is empty, the next update just switches it
    // off again.
    g_JumpAttacks.active = 1;
    g_JumpAttacks.counter = 0;
    if (!fx::IsValidPlayer(target) || (!fx::IsValidPlayer(jumper) && jumper != NeutralJumper())) {
        Eng_DebugLog("  Jump attack skipped: jumper %d, target %d\n", jumper, target);
        return;
    }
    g_JumpAttacks.queue.push_back(View_InitJumpAttack(jumper, target));
}

void View_StepJumpAttack(SJumpAttack& j)
{
    const bool neutral = j.jumper == NeutralJumper();
    if (!fx::IsValidPlayer(j.target) || (!fx::IsValidPlayer(j.jumper) && !neutral)) {
        j.active = 0;
        return;
    }
    switch (j.state) {
    case 99:
        if (g_Players[size_t(j.target)].hp < 1) {
            // Only in co-op does a jumper with an index above 3 get a new target when the old one
            // is down; any other attack ends here.
            const int next = g_GameMode == GameModeCoopBoss && j.jumper > 3 ? Season_PickCoopBossTarget(j.jumper, 0) : -1;
            if (fx::IsValidPlayer(next))
                Restart(j, next);
            else
                j.active = 0;
        } else {
            j.state = 100;
        }
        break;
    case 100:
        // Speed grows by 0.01 a step, so t passes 150 after about 173 steps and the jump lands
        // ever faster.
        j.speed += 0.01f;
        j.t += j.speed;
        {
            const float u = j.t / 150.0f;
            j.offset[0] = j.dx * u;
            j.offset[1] = j.dy * u;
            // A parabola over u from 0 to 1: height 0 at both ends, 50 in the middle.
            j.offset[2] = (0.25f - (u - 0.5f) * (u - 0.5f)) * 200.0f;
        }
        if (!neutral) {
            CInGamePlayer& p = g_Players[size_t(j.jumper)];
            fx::Motion(j.jumper, 18);
            for (int k = 0; k < 3; ++k)
                p.motionOffset[k] = j.offset[k];
            p.spriteFlip = uint8_t(j.facing);
            const SVector3 at = fx::UnitPos(j.jumper, false);
            View_MoveCameraTo(Board_Vector(at.x + j.offset[0], at.y + j.offset[1], at.z + j.offset[2]), 0.75f, 0.05f);
        }
        if (j.t >= 150.0f)
            j.state = 200;
        break;
    default: {
        CInGamePlayer& target = g_Players[size_t(j.target)];
        if (!neutral) {
            CInGamePlayer& p = g_Players[size_t(j.jumper)];
            fx::Motion(j.jumper, 8);
            // The jumper is put on the target's panel before the event is built, since the event
            // reads the panel from the jumper.
            p.panel = target.panel;
            p.nextPanel = target.panel;
            p.moveProgress = 0.0f;
        }
        View_MoveCameraTo(j.targetPos, 1.0f, 0.05f);
        // Status 122 on the target is used up in place of the event.
        if (!Rule_HasStatusEffect(j.target, 122)) {
            SPlayerEvent e;
            // The event's player is always a real one: with a neutral jumper the target takes that
            // role, and param[1] = 1 marks the case.
            e.player = neutral ? j.target : j.jumper;
            e.kind = 2;
            e.param[0] = neutral ? j.jumper : j.target;
            e.param[1] = neutral ? 1 : 0;
            e.param[2] = neutral ? target.panel : g_Players[size_t(j.jumper)].panel;
            e.param[3] = 1;
            g_PlayerEventQueue.push_back(e);
        } else {
            Rule_ConsumeStatusWithHpCost(122, j.target);
        }
        j.active = 0;
        break;
    }
    }
    ++j.frames;
}

void View_UpdateJumpAttacks()
{
    SJumpAttackQueue& q = g_JumpAttacks;
    if (!q.active)
        return;
    if (q.queue.empty()) {
        q.active = 0;
    } else {
        View_StepJumpAttack(q.queue.front());
        if (!q.queue.front().active)
            q.queue.erase(q.queue.begin());
    }
    ++q.counter;
}

void View_ResetPlayerStrikeSequences()
{
    g_PanelCountdownBlast = SCountdownBlastRecord();
    g_ShockRing = SShockRingRecord();
    g_JumpAttacks = SJumpAttackQueue();
    s_Unit20013BlastDamage = 0;
    s_Unit20014RedrawnCards = 0;
}
