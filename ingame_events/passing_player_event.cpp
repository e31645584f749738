/*
 * Plays out what happens when one player passes another: stars are taken or damage is dealt.
 * Evt_TriggerPassingPlayer queues an effect in the event held in g_GameEventSlots, and
 * Evt_PushPassingPlayer puts that event on g_GameEventStack. The event's Update then runs the
 * queued effects one at a time from the front. Each effect waits a moment, applies its change
 * once, stays on for a while and is then removed.
 */
#include "ingame_events/passing_player_event.h"

#include <algorithm>

#include "match/presentation/match_pickup_view.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/game_event_stack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "online/steam/steam_services.h"
#include "rules/damage_rules.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

// The first three are the values Trigger accepts as `card`; of these only the first is also
// counted in the mover's hand.
constexpr int32_t kSnatcherCard = 1050;
constexpr int32_t kFlightStatus = 2505;
constexpr int32_t kElusiveStatus = 2550;
constexpr int32_t kLocalHuman = 1;

void Motion(int player, int32_t kind)
{
    if (Match_IsValidPlayerIndex(player))
        Match_SetPlayerMotion(player, kind, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

// The co-op boss controller's level, read in every game mode (1 until a co-op room chooses one).
int32_t BossLevel()
{
    return g_CoopBossController.bossLevel;
}

template <class T>
std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> MakeRunning(int32_t mover, int32_t passed)
{
    auto effect = std::make_unique<T>(mover, passed);
    effect->SetStage(0, true);
    // Has to be set before the effect is queued: the event's Update takes an inactive effect off
    // without ever ticking it.
    effect->m_Active = 1;
    return effect;
}

} // namespace

CQZAGameEvent_PassingPlayerEffect::CQZAGameEvent_PassingPlayerEffect(int32_t mover, int32_t passed)
    : m_Mover(mover), m_Passed(passed)
{
}

void CQZAGameEvent_PassingPlayerEffect::Update()
{
    if (m_Stage == 0) {
        if (m_StageTime >= 0.1f) {
            ApplyEffect();
            // Moving to stage 1 in the same update is what keeps the effect from being applied
            // again.
            SetStage(1, true);
        }
    } else if (m_Stage == 1) {
        if (m_StageTime >= 2.6f)
            Deactivate();
    }
}

void CQZAGameEvent_PassingPlayerEffect_BomboTheSnatcher::ApplyEffect()
{
    CInGamePlayer* mover = Match_GetPlayer(m_Mover);
    CInGamePlayer* passed = Match_GetPlayer(m_Passed);
    if (!mover || !passed)
        return;
    Motion(m_Mover, 8);
    // The hand is counted now, not when the effect was queued. Two such cards against a player of
    // level 1 take 2 * 2 * 3 = 12 stars.
    const int n = Match_CountCardInHand(*mover, kSnatcherCard) * (passed->level + 1) * 3;
    Match_RemoveStars(m_Passed, n, true);
    Match_AddStars(m_Mover, n, 2, -1, true, true);
    if (mover->controllerKind == kLocalHuman) {
        g_SnatchedStars += n;
        if (g_SnatchedStars >= 50)
            Net_UnlockAchievement(173);
    }
}

void CQZAGameEvent_PassingPlayerEffect_Flight::ApplyEffect()
{
    if (!Match_IsValidPlayerIndex(m_Mover) || !Match_IsValidPlayerIndex(m_Passed))
        return;
    Motion(m_Mover, 14);
    // At boss level 1 the damage asked for is 2; sound 30 needs more than 2 to have been dealt.
    const int32_t dealt = Rule_DamagePlayer(m_Mover, m_Passed, BossLevel() + 1, false, true, true, true, false);
    Snd_PlayEffect(dealt > 2 ? 30 : 24);
}

void CQZAGameEvent_PassingPlayerEffect_Elusive::ApplyEffect()
{
    const CInGamePlayer* passed = Match_GetPlayer(m_Passed);
    if (!Match_IsValidPlayerIndex(m_Mover) || !passed)
        return;
    Motion(m_Mover, 8);
    const int n = (BossLevel() + 1) * 5;
    const int taken = Match_RemoveStars(m_Passed, n, true);
    if (taken > 0) {
        const int w = passed->turnSlot;
        float x = g_ResolutionWidth / 2.0f;
        float y = 40.0f;
        // Slots 0 to 3 lie in two columns and two rows round the screen's centre: slot 3 gives 300
        // to the right and 220 below. A slot outside that range keeps the top centre set above.
        if (w >= 0 && w < 4) {
            x = g_ResolutionWidth / 2.0f - 300.0f + 600.0f * float(w % 2);
            y = g_ResolutionHeight / 2.0f - 220.0f + 440.0f * float(w / 2);
        }
        for (int i = 0; i < std::min(taken, 20); ++i)
            Match_SpawnPickup(kPickupFall, m_Passed, x, y, 0);
        Motion(m_Passed, 2);
        Snd_PlayEffect(19);
    }
    Match_AddStars(m_Mover, n, 2, -1, true, true);
}

std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> Evt_MakeSnatcherEffect(int32_t mover, int32_t passed)
{
    return MakeRunning<CQZAGameEvent_PassingPlayerEffect_BomboTheSnatcher>(mover, passed);
}

std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> Evt_MakeFlightEffect(int32_t mover, int32_t passed)
{
    return MakeRunning<CQZAGameEvent_PassingPlayerEffect_Flight>(mover, passed);
}

std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> Evt_MakeElusiveEffect(int32_t mover, int32_t passed)
{
    return MakeRunning<CQZAGameEvent_PassingPlayerEffect_Elusive>(mover, passed);
}

void CQZAGameEvent_PassingPlayer::Update()
{
    if (m_Effects.empty()) {
        Deactivate();
        return;
    }
    // An effect that has ended is taken off on the update after its last.
    CQZAGameEvent_PassingPlayerEffect& first = *m_Effects.front();
    // Only the front effect is ticked, so those behind it do not start their delay until their
    // turn comes.
    if (first.IsActive())
        first.Tick();
    else
        m_Effects.pop_front();
}

void CQZAGameEvent_PassingPlayer::Trigger(int32_t mover, int32_t passed, int32_t card)
{
    const CInGamePlayer* m = Match_GetPlayer(mover);
    const CInGamePlayer* p = Match_GetPlayer(passed);
    if (!m || !p)
        return;
    // Teammates are exempt from all three effects, and a flight also spares a player already
    // knocked out. These tests are made when queuing; ApplyEffect itself checks only that both
    // players exist.
    const bool sameTeam = Match_IsSameTeam(*m, passed);
    std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> effect;
    if (card == kSnatcherCard && !sameTeam)
        effect = Evt_MakeSnatcherEffect(mover, passed);
    else if (card == kFlightStatus && !sameTeam && !Match_IsKnockedOut(*p))
        effect = Evt_MakeFlightEffect(mover, passed);
    else if (card == kElusiveStatus && !sameTeam)
        effect = Evt_MakeElusiveEffect(mover, passed);
    if (!effect)
        return;
    m_Effects.push_back(std::move(effect));
    m_Active = 1;
}

std::unique_ptr<CQZAGameEvent_PassingPlayer> Evt_MakePassingPlayer()
{
    return std::make_unique<CQZAGameEvent_PassingPlayer>();
}

CQZAGameEvent_PassingPlayer* Evt_GetPassingPlayerEvent()
{
    // Null when the slot is empty or holds another type of event, in which case triggering and
    // pushing do nothing.
    return dynamic_cast<CQZAGameEvent_PassingPlayer*>(g_GameEventSlots[GameEventSlotPassingPlayer]);
}

void Evt_TriggerPassingPlayer(int32_t mover, int32_t passed, int32_t card)
{
    if (CQZAGameEvent_PassingPlayer* event = Evt_GetPassingPlayerEvent())
        event->Trigger(mover, passed, card);
}

void Evt_PushPassingPlayer()
{
    // One push serves all the effects queued by then, since the event deactivates itself only when
    // Update finds its queue empty.
    if (CQZAGameEvent_PassingPlayer* event = Evt_GetPassingPlayerEvent())
        g_GameEventStack.push_back(event);
}
