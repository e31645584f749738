/*
 * Drives one roulette game from the intro to the applied outcome. BeginSpin draws the speed
 * profile and then the wheel from one generator, so the order of those draws decides what each
 * machine builds. Update runs once a frame: it moves the wheel first, then lets the current phase
 * read the new speed and angle. The machine that runs the player sends two messages of one kind,
 * the stop and then the resting angle, and a receiving machine tells them apart only by the phase
 * it is in. The wheel's clock serves the speed ramps and later the blink.
 */
#include "ingame_events/minigame_roulette.h"

#include <algorithm>
#include <string>

#include "engine/debug_log.h"
#include "ingame_events/card_shuffle_message.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/roulette_message.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_voices.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "sound/effect_table.h"

namespace {

float InterfaceScale()
{
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

const CInGamePlayer* PlayerRecord(int32_t player)
{
    return player >= 0 && size_t(player) < g_Players.size() ? &g_Players[size_t(player)] : nullptr;
}

void PlayVoice(int32_t player, int category)
{
    if (const CInGamePlayer* p = PlayerRecord(player))
        Snd_PlayPlayerVoice(*p, category, -1, nullptr, -1.0f, false);
}

} // namespace

bool Minigame_IsRouletteBadOutcome(int32_t type)
{
    return type == 3 || type == 4 || type == 5 || type == 6 || type == 10;
}

int32_t Minigame_RouletteIconOfOutcome(int32_t type)
{
    if (type >= 0 && type <= 6)
        return type;
    if (type >= 8 && type <= 13)
        return type - 1;
    return -1;
}

bool CMinigame_Roulette_Wheel::Build(int32_t requested, bool allowOpponent)
{
    // Of the counts 5 to 8 only 7 leaves a remainder (360 % 7 = 3). The refusal comes before a
    // field changes, so the caller can simply draw again.
    if (requested <= 0 || 360 % requested != 0)
        return false;
    selected = -1;
    result = -1;
    blink = 1;
    clock = 0.0f;
    segmentCount = requested == 5 ? 4 : requested;
    layout = (segmentCount - 4) / 2;
    switch (segmentCount) {
    case 4: goodQuota = 3; badQuota = 1; break;
    case 6: goodQuota = 4; badQuota = 2; break;
    default: goodQuota = 4; badQuota = 4; break;
    }
    outcomes.clear();
    for (int32_t i = 0; i < segmentCount; ++i) {
        // Rolls 0 to 19 ask for a special type, one in five. The roll is drawn even when
        // PickOutcome goes on to ignore it, so leaving it out would shift the later draws.
        const int r = Eng_RandomGeneratorInt(*rng, 0, 99);
        outcomes.push_back(PickOutcome(allowOpponent, r <= 19));
    }
    return true;
}

// Counts the outcomes placed so far and narrows the next draw by them. With an opponent the first
// segment is 0 without a draw, and finding that 0 later lifts the lower bound to 1, so it appears
// once. On a four-segment wheel holding 0 and 4 the bad quota is full: the next plain draw is 1 or
// 2, a special one still 8 to 13.
int32_t CMinigame_Roulette_Wheel::PickOutcome(bool allowOpponent, bool special)
{
    int low = allowOpponent ? 0 : 1;
    int high = 6;
    int bad = 0, others = 0;
    for (int32_t o : outcomes) {
        if (Minigame_IsRouletteBadOutcome(o))
            ++bad;
        else
            ++others;
        if (o == 0)
            low = 1;
    }
    if (allowOpponent && low == 0)
        return 0;
    // A full quota stays full: special draws may have taken a set past it.
    if (bad >= badQuota)
        high = 2;
    else if (others >= goodQuota)
        return Eng_RandomGeneratorInt(*rng, 3, 6);
    if (special)
        return Eng_RandomGeneratorInt(*rng, 8, 13);
    return Eng_RandomGeneratorInt(*rng, low, high);
}

void CMinigame_Roulette_Wheel::SetTargetSpeed(float target, float ms)
{
    // A call during a ramp or at the wanted speed does nothing, so Update may repeat its request
    // each frame without restarting the ramp.
    if (rampTime != 0.0f || speed == target || ms <= 0.0f)
        return;
    targetSpeed = target;
    rampTime = ms;
    rate = (target - speed) / ms;
}

void CMinigame_Roulette_Wheel::Move(float dt)
{
    // The wrap comes before the step, so the angle can rest a few degrees past 360;
    // SelectUnderPointer allows for that. The speed is degrees per call, not per millisecond, so
    // the resting angle depends on the frame count.
    if (speed != 0.0f) {
        if (speed > 0.0f && angle > 360.0f)
            angle -= 360.0f;
        if (speed < 0.0f && angle < 0.0f)
            angle += 360.0f;
        angle += speed;
    }
    if (speed == targetSpeed) {
        rampTime = 0.0f;
        clock = 0.0f;
    } else if (rampTime > clock) {
        clock += dt;
        speed += rate * dt;
    } else {
        // The last ramp step can overshoot, so the speed is set to the exact target here; Update
        // compares speeds with == and relies on it.
        speed = targetSpeed;
    }
}

void CMinigame_Roulette_Wheel::SelectUnderPointer()
{
    const float step = 360.0f / float(segmentCount);
    // The last segment is both the first one tested and the default: an angle just past 360 meets
    // no test and means the same place as one just past 0. With six segments and angle 130 the
    // differences are 70, 10 and -50, so segment 3 is chosen.
    selected = segmentCount - 1;
    for (int32_t k = segmentCount - 1, b = 1; k >= 0; --k, ++b)
        if (angle - step * float(b) < 0.0f) {
            selected = k;
            break;
        }
    result = selected >= 0 && size_t(selected) < outcomes.size() ? outcomes[size_t(selected)] : -1;
}

void CMinigame_Roulette_Wheel::UpdateBlink(float dt)
{
    if (clock > 150.0f) {
        clock = 0.0f;
        blink = blink ? 0 : 1;
    }
    clock += dt;
}

CMinigame_Roulette::CMinigame_Roulette()
{
    m_Wheel.rng = &m_Rng;
    m_Band.Init();
}

int32_t CMinigame_Roulette::ControllerKind() const
{
    const CInGamePlayer* p = PlayerRecord(m_Player);
    return p ? p->controllerKind : 0;
}

void CMinigame_Roulette::Start()
{
    const float s = InterfaceScale();
    m_StopKnown = 0;
    m_FinalAngleKnown = 0;
    m_Running = 1;
    m_TotalTime = 0.0f;
    m_Wheel = CMinigame_Roulette_Wheel();
    // The fresh wheel has a null generator pointer, and Build draws through it, so it is set again
    // before the spin.
    m_Wheel.rng = &m_Rng;
    m_FrameCounter = 0;
    m_StopFrame = 0;
    m_Countdown = m_LastCountdown = 8;
    m_Flipped = 0;
    m_PortraitWidth = int32_t(192.0f * s);
    m_OutcomeType = m_OutcomeClass = -1;
    StartIntro(3);
    m_Band = SStageBand();
    m_Band.Init();
    m_Band.SetHeight(int32_t(240.0f * s));
    m_Band.SetDriftKind(2);
    SetPhase(ROULETTE_INTRO, 500.0f);
}

void CMinigame_Roulette::BeginSpin()
{
    const float s = InterfaceScale();
    m_SpeedProfile = Eng_RandomGeneratorInt(m_Rng, 0, 2);
    m_PhaseClock = m_PhaseDuration = 0.0f;
    m_Wheel.radius = int32_t(150.0f * s);
    while (!m_Wheel.Build(Eng_RandomGeneratorInt(m_Rng, 5, 8), m_Opponent >= 0)) {
    }
    m_Wheel.angle = m_Wheel.speed = m_Wheel.targetSpeed = m_Wheel.rampTime = m_Wheel.clock = 0.0f;
    m_PortraitExpression = m_HostPose = 0;
    const int32_t d = m_Wheel.radius + int32_t(70.0f * s);
    m_PortraitX = g_ResolutionWidth / 2 - d;
    m_PortraitY = g_ResolutionHeight / 2;
    m_HostX = g_ResolutionWidth / 2 + d;
    m_HostY = g_ResolutionHeight / 2;
    m_Input = SMinigameInput();
    m_FrameCounter = 0;
    // The ramp time is cut to whole seconds: 3000 ms gives 630 + 180 = 810, while 2500 and 2000
    // both give 750. The stop later shifts this by its own frame.
    m_EndFrame = 630 + 60 * int32_t(m_RampDownTimes[m_SpeedProfile] / 1000.0f);
    std::string list;
    for (int32_t o : m_Wheel.outcomes)
        list += " " + std::to_string(o);
    Eng_DebugLog("Roulette: the wheel of player %d has %d segments (speed profile %d): outcomes%s\n", int(m_Player),
                 int(m_Wheel.segmentCount), int(m_SpeedProfile), list.c_str());
    PlayVoice(m_Player, 13);
    SetPhase(ROULETTE_SPIN_UP, 0.0f);
}

void CMinigame_Roulette::SendAngle(int32_t stopFrame)
{
    SRouletteMessage m;
    m.angle = m_Wheel.angle;
    m.stopFrame = stopFrame;
    SGamePacket packet = Evt_EncodeRouletteMessage(m);
    Match_SendGameMessage(m_Player, packet, kMinigameMessageChannel);
}

// Decides the stop for a player run here, or takes it from a message for any other. The message
// branch returns early, so a receiving machine sends nothing back and has no time limit of its
// own.
void CMinigame_Roulette::CheckStop()
{
    const int32_t kind = ControllerKind();
    const CInGamePlayer* p = PlayerRecord(m_Player);
    bool stop = false;
    if (kind == kControllerLocalHuman) {
        stop = m_Input.left == INPUT_PRESSED || (p && p->autoPlay) || m_PhaseClock >= m_PhaseDuration;
    } else if (kind == kControllerLocalCpu) {
        stop = m_PhaseClock > 1000.0f;
    } else {
        SGamePacket packet{};
        if (Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kRouletteMessageKind)) {
            SRouletteMessage m;
            if (Evt_DecodeRouletteMessage(packet, m)) {
                m_Wheel.angle = m.angle;
                m_StopFrame = m.stopFrame;
                m_StopKnown = 1;
                Eng_DebugLog("Roulette: player %d stopped the wheel at frame %d (angle %.2f)\n", int(m_Player),
                             int(m_StopFrame), double(m_Wheel.angle));
            } else {
                Eng_DebugLog("Roulette: a stop message with an unusable angle dropped\n");
            }
        }
        return;
    }
    if (!stop)
        return;
    m_StopFrame = m_FrameCounter;
    SendAngle(m_StopFrame);
    m_StopKnown = 1;
    Eng_DebugLog("Roulette: player %d stops the wheel at frame %d (angle %.2f)\n", int(m_Player), int(m_StopFrame),
                 double(m_Wheel.angle));
}

void CMinigame_Roulette::Update()
{
    if (!m_Running)
        return;
    const float dt = g_FrameDeltaMs;
    m_Band.Update();
    // Move would zero the shared clock each frame once the wheel is at rest, and the blink needs
    // it to count up.
    if (m_Phase != ROULETTE_RESULT)
        m_Wheel.Move(dt);
    const int32_t profile = std::clamp(m_SpeedProfile, 0, 2);
    switch (m_Phase) {
    case ROULETTE_INTRO:
        if (m_PhaseClock > GetTitleTime()) {
            BeginSpin();
        } else {
            m_PhaseClock += dt;
            UpdateTitles();
        }
        break;
    case ROULETTE_SPIN_UP:
        if (m_Wheel.speed == 0.0f)
            m_Wheel.SetTargetSpeed(float(m_SpinSpeeds[profile]), 1500.0f);
        if (m_Wheel.speed == float(m_SpinSpeeds[profile])) {
            SetPhase(ROULETTE_SPINNING, 8000.0f);
            m_AwaitingChoice = 1;
        }
        break;
    case ROULETTE_SPINNING:
        // The cast cuts toward zero: at 4500 ms it gives 1 + 3 = 4. The sound starts with the
        // change from 6 to 5, the first digit that is drawn.
        m_Countdown = 1 - int32_t((m_PhaseClock - 8000.0f) / 1000.0f);
        if (!m_StopKnown)
            CheckStop();
        if (m_StopKnown) {
            m_EndFrame += m_StopFrame - 480;
            m_AwaitingChoice = 0;
            PlayVoice(m_Player, 14);
            Snd_PlayEffect(1);
            SetPhase(ROULETTE_SLOWING, 100.0f);
            break;
        }
        if (m_Countdown != m_LastCountdown) {
            if (m_LastCountdown <= 6)
                Snd_PlayEffect(6);
            m_LastCountdown = m_Countdown;
        }
        m_PhaseClock += dt;
        ++m_FrameCounter;
        break;
    case ROULETTE_SLOWING:
        if (m_Wheel.speed == float(m_SpinSpeeds[profile]))
            m_Wheel.SetTargetSpeed(0.0f, float(int32_t(m_RampDownTimes[profile])));
        // The phase clock stands still while the wheel turns, so the 100 ms pause before the
        // outcome counts from rest.
        if (m_Wheel.speed != 0.0f) {
            ++m_FrameCounter;
            break;
        }
        // At rest the running machine sends its angle and goes on. Another waits here until a
        // usable one arrives, because a small difference in angle could pick a neighbouring
        // segment.
        if (!m_FinalAngleKnown) {
            const int32_t kind = ControllerKind();
            if (kind == kControllerLocalHuman || kind == kControllerLocalCpu) {
                SendAngle(m_StopFrame);
                m_FinalAngleKnown = 1;
            } else {
                SGamePacket packet{};
                SRouletteMessage m;
                if (Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kRouletteMessageKind) &&
                    Evt_DecodeRouletteMessage(packet, m)) {
                    m_Wheel.angle = m.angle;
                    m_FinalAngleKnown = 1;
                }
            }
        }
        if (m_FinalAngleKnown && m_PhaseClock >= m_PhaseDuration) {
            m_Wheel.SelectUnderPointer();
            m_OutcomeType = m_Wheel.result;
            m_OutcomeClass = Minigame_GetOutcomeClass(m_OutcomeType);
            Eng_DebugLog("Roulette: the wheel of player %d rests on segment %d (outcome %d)\n", int(m_Player),
                         int(m_Wheel.selected), int(m_OutcomeType));
            ApplyOutcome(m_OutcomeType, m_OutcomeClass);
            SetPhase(ROULETTE_RESULT, 0.1f);
        } else {
            m_PhaseClock += dt;
        }
        ++m_FrameCounter;
        break;
    case ROULETTE_RESULT:
        m_Wheel.UpdateBlink(dt);
        if (m_FrameCounter > m_EndFrame)
            Abort();
        ++m_FrameCounter;
        break;
    default:
        break;
    }
    m_TotalTime += dt;
    m_Input = SMinigameInput();
}
