/*
 * Plays a twenty-second round in which eight barrels rise, stay and sink, and a strike scores or
 * costs points by the barrel's kind. Start builds the order of kinds from the game's generator
 * before it places the barrels, and Advance deals the next kind whenever one has sunk. The machine
 * that runs the player turns strikes into HitBarrel calls, sends each hit as a record and ends
 * with a final record that names the prize. Any other machine starts the round later, replays the
 * records against its own barrels by time, and takes score, mistakes and prize from the final one.
 */
#include "ingame_events/minigame_whack.h"

#include <algorithm>
#include <cmath>

#include "engine/debug_log.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDelays[9] = {0.2f, 1.0f, 2.0f, 0.4f, 1.0f, 3.0f, 0.6f, 1.2f, 2.0f};
// Type 0 is in none of these lists: only the class for a high score without mistakes against an
// opponent gives it.
constexpr int32_t kGood[5] = {1, 2, 7, 11, 12};
constexpr int32_t kBad[4] = {3, 4, 6, 10};
constexpr int32_t kNeutral[4] = {5, 8, 9, 13};
constexpr size_t kEffects = 96;

float InterfaceScale()
{
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

const CInGamePlayer* PlayerRecord(int32_t player)
{
    return player >= 0 && size_t(player) < g_Players.size() ? &g_Players[size_t(player)] : nullptr;
}

uint32_t Argb(int a, int r, int g, int b)
{
    auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

} // namespace

// The first 60 kinds are an exact mix of 30 zeros, 15 ones and 15 twos in shuffled order; the last
// 30 are drawn freely, so their mix varies.
std::vector<int32_t> Minigame_BuildWhackSchedule(SRandomGenerator& rng)
{
    std::vector<int32_t> kinds;
    kinds.insert(kinds.end(), 30, 0);
    kinds.insert(kinds.end(), 15, 1);
    kinds.insert(kinds.end(), 15, 2);
    Eng_ShuffleWith(rng.generator, kinds);
    for (int i = 0; i < 30; ++i)
        kinds.push_back(Eng_RandomGeneratorInt(rng, 0, 2));
    return kinds;
}

float Minigame_WhackDelay(int32_t appearance)
{
    return kDelays[size_t(std::max(0, appearance) % 9)];
}

// Each row needs both the score and the mistakes, and a miss falls to the next: 2500 points with
// two mistakes fail the first two rows and get class 2, with three they get class 1. Class 0 leads
// to the good list, 1 to the bad, 2 to the neutral and 3 to type 0.
int32_t Minigame_WhackPrizeClass(int32_t score, int32_t mistakes, bool opponent)
{
    if (score >= 2300 && mistakes == 0)
        return opponent ? 3 : 0;
    if (score >= 1700 && mistakes <= 1)
        return 0;
    if (score >= 1000 && mistakes <= 2)
        return 2;
    return 1;
}

int32_t Minigame_WhackScoreAfterBomb(int32_t score, int32_t kind)
{
    // Kind 1 takes a quarter and kind 2 half, rounded down: 1500 becomes 1125 or 750, and a score
    // of 0 stays 0.
    return score - score / (kind == 1 ? 4 : 2);
}

bool SWhackBarrel::Hit()
{
    // A negative time means the barrel is still waiting below. The flag allows one hit per
    // appearance; Advance clears it after the barrel has sunk.
    if (hit || time < 0.0f)
        return false;
    wobble = 200.0f;
    hit = 1;
    return true;
}

bool SWhackBarrel::Contains(float px, float py) const
{
    const float s = InterfaceScale();
    // The box is centred 90 units above the barrel's foot and is 90 by 80 at scale 1, while
    // columns lie 120 and rows 90 apart, so one point falls in one barrel at most.
    return std::fabs(px - x) <= float(int(45.0f * s)) && std::fabs(py - (y - float(int(90.0f * s)))) <= float(int(40.0f * s));
}

void SWhackEffect::Launch(float px, float py, float angle, int32_t effectKind)
{
    const float s = InterfaceScale();
    kind = effectKind;
    age = 0.0f;
    active = 1;
    rotation = angle;
    size = float(int(64.0f * s));
    x = px;
    y = py;
    gravity = kind == 1 ? float(int(300.0f * s)) : 0.0f;
    const float speed = kind == 2 ? 0.0f : (3.0f + Eng_RandomFloat(0.0f, 2.0f)) * 60.0f;
    const float v = float(int(s * speed));
    velocity[0] = std::cos(angle * kPi / 180.0f) * v;
    velocity[1] = std::sin(angle * kPi / 180.0f) * v;
    colour = 0xFFFFFFFFu;
    scale = (kind == 2 ? 2.5f : 1.5f) + Eng_RandomFloat(0.0f, 0.35f);
}

void SWhackEffect::Update(float seconds)
{
    if (!active)
        return;
    const float life = kind == 2 ? 0.35f : 0.5f;
    rotation += 200.0f * seconds;
    velocity[1] += gravity * seconds;
    x += velocity[0] * seconds;
    y += velocity[1] * seconds;
    scale += kind == 2 ? 6.0f * seconds : -1.2f * seconds;
    if (scale <= 0.0f) {
        active = 0;
        return;
    }
    const int a = int((1.0f - age / life) * 255.0f);
    colour = kind == 1 ? Argb(a, 0xFF, 0x32, 0x32) : kind == 2 ? Argb(a, 0xC8, 0x78, 0x3C) : Argb(a, 255, 255, 255);
    age += seconds;
    if (age > life)
        active = 0;
}

CMinigame_WhackBombo::CMinigame_WhackBombo()
{
    m_Band.Init();
    m_Effects.resize(kEffects);
    m_ReceivedHits.reserve(kWhackMaxHitRecords);
}

int32_t CMinigame_WhackBombo::ControllerKind() const
{
    const CInGamePlayer* p = PlayerRecord(m_Player);
    return p ? p->controllerKind : 0;
}

int32_t CMinigame_WhackBombo::NextKind()
{
    if (m_Schedule.empty())
        return 0;
    const int32_t kind = m_Schedule[m_ScheduleIndex];
    // The index stops at the last entry, so a round that uses up the schedule repeats its last
    // kind instead of reading past the end.
    if (m_ScheduleIndex + 1 < m_Schedule.size())
        ++m_ScheduleIndex;
    return kind;
}

void CMinigame_WhackBombo::Start()
{
    const float s = InterfaceScale();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const int32_t kind = ControllerKind();
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    if (kind == kControllerLocalHuman) {
        if (hooks.setPointer)
            hooks.setPointer("qzaadd/spring2018_pointer_hammer", "qzaadd/spring2018_pointer_hammer2");
    } else if (hooks.restorePointer) {
        hooks.restorePointer();
    }
    m_ReceivedHits.clear();
    m_Final = SWhackHitRecord();
    m_FinalReceived = m_FinalApplied = m_Finished = 0;
    m_Running = 1;
    m_OutcomeType = m_OutcomeClass = -1;
    StartIntro(5);
    SetPhase(WHACK_INTRO, 500.0f);
    m_SpeedLevel = 1;
    m_ComputerBombs = 0;
    m_Mistakes = 0;
    m_DisplayedScore = m_Score = 0;
    m_ShakeTime = m_CheerTime = m_ComputerClock = 0.0f;
    m_TotalTime = 0.0f;
    m_ScoreText = "0";
    m_HostPose = m_PortraitExpression = 0;

    m_Schedule = Minigame_BuildWhackSchedule(m_Rng);
    m_ScheduleIndex = 0;
    m_Appearances = 0;
    m_Band = SStageBand();
    m_Band.Init();
    m_Band.SetHeight(int32_t(240.0f * s));
    m_Band.SetDriftKind(3);
    m_Input = SMinigameInput();
    for (SWhackEffect& e : m_Effects)
        e.active = 0;
    m_NextEffect = 0;

    m_Barrels.assign(size_t(kWhackBarrels), SWhackBarrel());
    for (int k = 0; k < kWhackBarrels; ++k) {
        SWhackBarrel& b = m_Barrels[size_t(k)];
        b.kind = NextKind();
        // The wait is stored as negative time: barrel 0 begins at -0.2 * 800 = -160 ms, barrel 5
        // at -2400. The barrel clocks run only in the play phase, so these waits count from its
        // opening.
        b.time = -(Minigame_WhackDelay(m_Appearances++) * 800.0f);
        b.state = 1;
        b.colour = 0xFFFFFFFFu;
        b.hit = 0;
        b.scaleX = b.scaleY = 0.0f;
        const int c = k % 4;
        b.x = float(W / 2) + float(int(120.0f * s)) * (float(c) - 1.5f);
        b.y = float(H / 2 + int(52.0f * s) + (k < 4 ? -int(45.0f * s) : int(45.0f * s)));
    }
    m_PortraitX = W / 2 + int(330.0f * s);
    m_PortraitY = H / 2;
    m_HostX = W / 2 - int(330.0f * s);
    m_HostY = H / 2 + int(30.0f * s);
    Eng_DebugLog("Whack: player %d's round starts (barrels in two rows of four)\n", int(m_Player));
}

void CMinigame_WhackBombo::OpenPlay()
{
    SetPhase(WHACK_PLAY, 20000.0f);
    // Where a click strikes each barrel: the hammer's head lies 15, 40 below-right of the pointer.
    const float s = InterfaceScale();
    std::string places;
    for (const SWhackBarrel& b : m_Barrels)
        places += " " + std::to_string(int(b.x) - 15) + "," + std::to_string(int(b.y) - int(90.0f * s) - 40);
    Eng_DebugLog("Whack: the round opens for player %d: barrels struck by clicks at%s\n", int(m_Player),
                 places.c_str());
}

SWhackEffect& CMinigame_WhackBombo::TakeEffect()
{
    // The slots are used in a ring, so when all 96 are taken the oldest effect is overwritten,
    // even if it is still showing.
    SWhackEffect& e = m_Effects[m_NextEffect];
    m_NextEffect = (m_NextEffect + 1) % m_Effects.size();
    return e;
}

// Runs one barrel through its states: 1 waits through negative time and then rises for 150 ms, 0
// stands for 1200 ms, and 2 sinks for 150 ms before the next wait. The caller scales t, so higher
// speed levels shorten all of them, waits included.
void CMinigame_WhackBombo::Advance(SWhackBarrel& b, float t)
{
    float bright = 1.0f;
    bool changed = false;
    switch (b.state) {
    case 0:
        b.scaleX = 1.0f;
        b.scaleY = 0.95f + 0.05f * std::sin(b.time / 1000.0f * 10.0f);
        if (b.time >= 1200.0f) {
            b.time = 0.0f;
            b.state = 2;
            changed = true;
        }
        break;
    case 1:
        if (b.time >= 0.0f) {
            bright = b.time / 150.0f;
            b.scaleX = bright;
            b.scaleY = 0.5f + bright * 0.5f;
            if (b.time >= 150.0f) {
                b.time = 0.0f;
                b.state = 0;
                changed = true;
            }
        }
        break;
    default:
        // Held at 0, this leaves both scales at 0 when the barrel has sunk, which keeps it out of
        // sight through the wait that follows, where state 1 does not touch them.
        bright = std::max(0.0f, 1.0f - b.time / 150.0f);
        b.scaleY = bright;
        b.scaleX = bright * 0.5f;
        if (b.time >= 150.0f) {
            b.state = 1;
            // This wait is longer than the one in Start: a delay of 2 gives 1920 ms here and 1600
            // there. Kinds and delays are dealt in the order in which barrels finish sinking.
            b.time = -(Minigame_WhackDelay(m_Appearances++) * 0.8f * 1000.0f * 1.2f);
            b.kind = NextKind();
            b.hit = 0;
            changed = true;
        }
        break;
    }
    // A change of state has just set a new time, so the clock is not advanced in that frame and
    // the state starts from exactly that value.
    if (!changed) {
        const int a = int(std::clamp(bright, 0.0f, 1.0f) * 255.0f);
        if (b.hit && b.kind != 0) {
            const int c = int(bright * 127.0f + 50.0f);
            b.colour = Argb(a, c, c / 2, c / 2);
        } else {
            b.colour = Argb(a, 255, 255, 255);
        }
        b.time += t;
    }
    b.wobble = std::max(0.0f, b.wobble - t);
}

void CMinigame_WhackBombo::HitBarrel(int32_t index, int32_t kind, bool send)
{
    if (index < 0 || size_t(index) >= m_Barrels.size())
        return;
    SWhackBarrel& b = m_Barrels[size_t(index)];
    if (!b.Hit())
        return;
    const float s = InterfaceScale();
    const float ex = b.x, ey = b.y - float(int(100.0f * s));
    if (b.kind == 1 || b.kind == 2) {
        Snd_PlayEffect(30);
        ++m_Mistakes;
        m_ShakeTime = 1.0f;
        m_Score = Minigame_WhackScoreAfterBomb(m_Score, b.kind);
        // The shown score is moved at once because UpdateScoreDisplay only counts upward.
        m_DisplayedScore = m_Score;
        m_ScoreText = std::to_string(m_DisplayedScore);
        const float base = 225.0f + Eng_RandomFloat(0.0f, 90.0f);
        if (b.kind == 2) {
            TakeEffect().Launch(ex, ey, base, 2);
            // A kind 2 bomb also marks each other raised barrel as hit, so they can't be struck
            // again in this appearance. They add no score, mistakes or record of their own: a
            // replaying machine sets them off itself when it replays this one hit.
            for (size_t i = 0; i < m_Barrels.size(); ++i) {
                SWhackBarrel& other = m_Barrels[i];
                if (int32_t(i) == index || !other.IsUp() || !other.Hit())
                    continue;
                SWhackEffect& e = TakeEffect();
                e.Launch(other.x, other.y - float(int(100.0f * s)), base, 2);
            }
        } else {
            for (int i = 0; i < 5; ++i)
                TakeEffect().Launch(ex, ey, base + 72.0f * float(i), 1);
        }
    } else {
        Snd_PlayEffect(24);
        m_Score += 100;
        m_ShakeTime = 0.0f;
        m_CheerTime = 0.75f;
        const float base = Eng_RandomFloat(0.0f, 360.0f);
        for (int i = 0; i < 5; ++i)
            TakeEffect().Launch(ex, ey, base + 72.0f * float(i), 0);
    }
    Eng_DebugLog("Whack: player %d hits barrel %d (kind %d) at %d ms: score %d, mistakes %d\n", int(m_Player),
                 int(index), int(b.kind), int(m_PhaseClock), int(m_Score), int(m_Mistakes));
    (void)kind;
    if (send) {
        SWhackHitRecord r;
        r.time = int32_t(m_PhaseClock);
        r.barrel = int16_t(index);
        r.kind = int16_t(b.kind);
        // The record's fields hold 16 bits, and the clamp stops a large value from wrapping to
        // another sign. The score is the one after the hit, so a late receiver can adopt it as it
        // stands.
        r.score = int16_t(std::clamp(m_Score, -32768, 32767));
        r.mistakes = int16_t(std::clamp(m_Mistakes, 0, 32767));
        SGamePacket packet = Evt_EncodeWhackMessage(r);
        Match_SendGameMessage(m_Player, packet, kMinigameMessageChannel);
    }
}

void CMinigame_WhackBombo::ApplyPrize(int32_t type, int32_t outcomeClass)
{
    // Without a given type the prize is worked out here: class 1 with a roll of 2 gives type 6. A
    // received type is applied as it came, without a draw.
    if (type == -1 && !m_FinalReceived) {
        const int32_t prize = Minigame_WhackPrizeClass(m_Score, m_Mistakes, m_Opponent >= 0);
        if (prize == 3) {
            type = 0;
        } else {
            const int32_t* list = prize == 0 ? kGood : prize == 1 ? kBad : kNeutral;
            const int n = prize == 0 ? 5 : 4;
            type = list[Eng_RandomGeneratorInt(m_Rng, 0, n - 1)];
        }
        outcomeClass = Minigame_GetOutcomeClass(type);
    }
    m_OutcomeType = type;
    m_OutcomeClass = outcomeClass;
    Eng_DebugLog("Whack: player %d ends with score %d and %d mistakes: prize %d\n", int(m_Player), int(m_Score),
                 int(m_Mistakes), int(type));
    ApplyOutcome(type, outcomeClass);
}

void CMinigame_WhackBombo::FinishRound()
{
    if (m_Finished)
        return;
    // The prize comes first because the record below carries the type ApplyPrize stores.
    ApplyPrize(-1, -1);
    SWhackHitRecord r;
    r.time = 20000;
    r.score = int16_t(std::clamp(m_Score, -32768, 32767));
    r.mistakes = int16_t(std::clamp(m_Mistakes, 0, 32767));
    r.prize = int16_t(m_OutcomeType);
    r.final = 1;
    SGamePacket packet = Evt_EncodeWhackMessage(r);
    Match_SendGameMessage(m_Player, packet, kMinigameMessageChannel);
    m_DisplayedScore = m_Score;
    m_Finished = 1;
    m_ScoreText = std::to_string(m_DisplayedScore);
}

void CMinigame_WhackBombo::ReceiveHits()
{
    if (m_FinalReceived)
        return;
    SGamePacket packet{};
    // At most one message is taken per frame, whatever the phase, so hits that arrive during the
    // intro or the delay are already stored when play opens.
    if (!Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kWhackMessageKind))
        return;
    SWhackHitRecord r;
    if (!Evt_DecodeWhackMessage(packet, r)) {
        Eng_DebugLog("Whack: a hit of barrel %d kind %d out of range dropped\n", int(r.barrel), int(r.kind));
        return;
    }
    TakeRecord(r);
}

void CMinigame_WhackBombo::TakeRecord(const SWhackHitRecord& r)
{
    if (m_FinalReceived)
        return;
    if (r.final) {
        m_FinalReceived = 1;
        m_Final = r;
        return;
    }
    // A hit whose time has passed on this clock is not replayed; its totals are adopted instead.
    // At 5200 ms a record for 5000 sets score and mistakes and leaves the barrel alone.
    if (m_Phase == WHACK_PLAY && float(r.time) < m_PhaseClock) {
        m_Score = m_DisplayedScore = r.score;
        m_Mistakes = r.mistakes;
        m_ScoreText = std::to_string(m_DisplayedScore);
        return;
    }
    if (m_ReceivedHits.size() >= kWhackMaxHitRecords) {
        Eng_DebugLog("Whack: more than %zu hits received, one dropped\n", kWhackMaxHitRecords);
        return;
    }
    m_ReceivedHits.push_back(r);
}

bool CMinigame_WhackBombo::ChooseComputerHit(float dt, float& x, float& y)
{
    m_ComputerClock += dt;
    if (m_ComputerClock < 350.0f)
        return false;
    m_ComputerClock = 0.0f;
    std::vector<int32_t> hosts, bombs;
    for (size_t i = 0; i < m_Barrels.size(); ++i)
        if (m_Barrels[i].IsUp())
            (m_Barrels[i].kind == 0 ? hosts : bombs).push_back(int32_t(i));
    const int roll = Eng_RandomInt(0, 99);
    int32_t target = -1;
    // About one swing in twenty aims at a bomb. After two such swings the next one is bound to go
    // for kind 0, and the count restarts once it finds a target.
    if (m_ComputerBombs > 1 || roll < 95) {
        if (hosts.empty())
            return false;
        target = hosts[size_t(Eng_RandomInt(0, int(hosts.size()) - 1))];
        if (m_ComputerBombs >= 2)
            m_ComputerBombs = 0;
    } else {
        if (bombs.empty())
            return false;
        target = bombs[size_t(Eng_RandomInt(0, int(bombs.size()) - 1))];
        ++m_ComputerBombs;
    }
    const float s = InterfaceScale();
    x = m_Barrels[size_t(target)].x;
    y = m_Barrels[size_t(target)].y - float(int(90.0f * s));
    return true;
}

void CMinigame_WhackBombo::UpdateScoreDisplay(float seconds)
{
    m_ShakeTime = std::max(0.0f, m_ShakeTime - seconds);
    if (m_DisplayedScore < m_Score) {
        // A quarter of the frame's milliseconds is added, but at least 1: at 16 ms that is 4 a
        // frame, so 100 points take 25 frames.
        m_DisplayedScore = std::min(m_Score, m_DisplayedScore + std::max(1, int(g_FrameDeltaMs) / 4));
        m_ScoreText = std::to_string(m_DisplayedScore);
    }
}

void CMinigame_WhackBombo::Update()
{
    if (!m_Running)
        return;
    const float dt = g_FrameDeltaMs;
    const int32_t kind = ControllerKind();
    const bool here = kind == kControllerLocalHuman || kind == kControllerLocalCpu;
    UpdateScoreDisplay(dt / 1000.0f);
    m_Band.Update();
    for (SWhackEffect& e : m_Effects)
        e.Update(dt / 1000.0f);
    m_PortraitExpression = m_ShakeTime > 0.0f ? 4 : m_CheerTime > 0.0f ? 5 : 0;
    m_CheerTime = std::max(0.0f, m_CheerTime - dt / 1000.0f);
    if (!here)
        ReceiveHits();

    switch (m_Phase) {
    case WHACK_INTRO:
        UpdateTitles();
        if (m_PhaseClock > GetTitleTime()) {
            // A machine that only replays opens 1.5 s later, which gives records time to arrive
            // before its clock reaches their times.
            if (here)
                OpenPlay();
            else
                SetPhase(WHACK_DELAY, 1500.0f);
        }
        break;
    case WHACK_DELAY:
        if (m_PhaseClock > 1500.0f)
            OpenPlay();
        break;
    case WHACK_PLAY: {
        if (m_PhaseClock > 15000.0f)
            m_SpeedLevel = 3;
        else if (m_PhaseClock > 7000.0f)
            m_SpeedLevel = 2;
        bool strike = false;
        float ax = 0.0f, ay = 0.0f;
        if (kind == kControllerLocalHuman) {
            ax = float(m_Input.x + 15);
            ay = float(m_Input.y + 40);
            strike = m_Input.left == INPUT_PRESSED;
        } else if (kind == kControllerLocalCpu) {
            strike = ChooseComputerHit(dt, ax, ay);
        } else {
            for (SWhackHitRecord& r : m_ReceivedHits) {
                // A record is tried on each frame within 100 ms of its time, until a raised barrel
                // of its kind is there: one for 5000 is tried from 4900 to 5100. Time -1 marks it
                // as done.
                if (r.final || r.time < 0 || std::abs(float(r.time) - float(int(m_PhaseClock))) > 100.0f)
                    continue;
                const SWhackBarrel& b = m_Barrels[size_t(r.barrel)];
                if (b.IsUp() && b.kind == r.kind) {
                    HitBarrel(r.barrel, r.kind, false);
                    r.time = -1;
                }
            }
        }
        // The three levels run the barrels at 1.0, 1.3 and 1.6 times normal; the round's own clock
        // is not scaled.
        const float speed = float(m_SpeedLevel - 1) * 0.3f + 1.0f;
        for (size_t i = 0; i < m_Barrels.size(); ++i) {
            if (here && strike && m_Barrels[i].Contains(ax, ay))
                HitBarrel(int32_t(i), m_Barrels[i].kind, true);
            Advance(m_Barrels[i], speed * dt);
        }
        if (m_PhaseClock > 20000.0f) {
            if (here)
                FinishRound();
            SetPhase(WHACK_RESULT, -1.0f);
        }
        break;
    }
    case WHACK_RESULT:
        m_ShakeTime = m_CheerTime = 0.0f;
        // A seat handed to this machine's computer while it waited decides the prize here.
        if (here && !m_Finished && !m_FinalApplied)
            FinishRound();
        if (!here) {
            if (!m_FinalReceived) {
                // Holding the clock at 0 makes the result's display time count from the arrival of
                // the final record.
                m_PhaseClock = 0.0f;
            } else if (!m_FinalApplied) {
                m_FinalApplied = 1;
                // The sender's totals replace the replayed ones, which may differ where a record
                // found no matching barrel.
                m_Score = m_Final.score;
                m_Mistakes = m_Final.mistakes;
                ApplyPrize(m_Final.prize, Minigame_GetOutcomeClass(m_Final.prize));
                m_DisplayedScore = m_Score;
                m_ScoreText = std::to_string(m_DisplayedScore);
            }
        }
        if (m_PhaseClock >= GetTitleTime() + 300.0f && (here || m_FinalApplied)) {
            Abort();
            if (Minigame_GetCardShuffleViewHooks().restorePointer)
                Minigame_GetCardShuffleViewHooks().restorePointer();
        }
        break;
    default:
        break;
    }
    m_PhaseClock += dt;
    m_TotalTime += dt;
    m_Input = SMinigameInput();
}
