/*
 * Runs a player's action countdown and the small mark, voice and clock records beside it. Start
 * sets the countdown, one Update per frame advances it by g_FrameDeltaMs, and Draw shows the
 * seconds Update last stored. The running and shown flags are separate, so a paused countdown
 * stays visible.
 */
#include "match/state/player_companions.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "shell/base/frame_globals.h"
#include "shell/interface_sheets.h"
#include "sound/effect_table.h"

void CPlayerIdleTimer::Start(int seconds)
{
    secondsLeft = lastSecondsLeft = seconds;
    total = float(seconds);
    elapsed = 0.0f;
    running = shown = 1;
}

void CPlayerIdleTimer::Stop()
{
    running = shown = 0;
}

void CPlayerIdleTimer::SetRunning(bool run)
{
    running = run ? 1 : 0;
}

void CPlayerIdleTimer::AddTime(float seconds)
{
    total = std::min(total + seconds, 99.0f);
    // With total 20 and 5 seconds elapsed, adding 10 shows 30 until the next running Update brings
    // it to 25.
    secondsLeft = lastSecondsLeft = int32_t(total);
}

void CPlayerIdleTimer::Update()
{
    if (!running)
        return;
    const int32_t cap = int32_t(total);
    secondsLeft = std::clamp(int32_t(total - elapsed), 0, cap);
    // Comparing with the last value plays the sound once per second rather than once per frame.
    if (secondsLeft != lastSecondsLeft) {
        lastSecondsLeft = secondsLeft;
        if (secondsLeft <= 5)
            Snd_PlayEffect(6);
    }
    elapsed += g_FrameDeltaMs / 1000.0f;
}

void CPlayerIdleTimer::Draw(int x, int y) const
{
    if (!shown || !g_HudFieldSheet)
        return;
    int32_t value = std::max(secondsLeft, 0);
    int digits = 1;
    for (int32_t v = value; v >= 10; v /= 10)
        ++digits;
    // Green and blue fall from 241 at 9 seconds to 115 at 0, while red stays at 255.
    const int v = secondsLeft > 9 ? 255 : 14 * secondsLeft + 115;
    const uint32_t colour = 0xFF000000u | (255u << 16) | (uint32_t(v & 0xFF) << 8) | uint32_t(v & 0xFF);
    int left = x + 10 * digits - 22;
    // Digits are drawn from the right: for 12, the 2 goes at x - 2 and the 1 at x - 22.
    for (int k = 0; k < digits; ++k) {
        const int d = value % 10;
        value /= 10;
        g_HudFieldSheet->DrawRect(left, y - 12, left + 24, y + 12, 0.0f, 36 * d, 50, 36 * d + 35, 85, colour, 1);
        left -= 20;
    }
}

void CPlayerEventVariables_VBK2019::AddPlayerOnce(int32_t n, int32_t target)
{
    if (!Match_IsValidPlayerIndex(n) || !Match_IsValidPlayerIndex(target))
        return;
    CPlayerEventVariables_VBK2019& list = g_Players[size_t(target)].eventVariables;
    if (!list.Contains(n))
        list.Add(n);
}

bool CPlayerEventVariables_VBK2019::Contains(int32_t value) const
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void SVoiceState::Reset()
{
    turnStartPanel = -1;
    foughtThisTurn.clear();
    lastLineTime = secondTime = lastTickTime = 0;
    waitingLines = 0;
}

void SPlayerIdleClock::Start(bool run, bool reset)
{
    running = run ? 1 : 0;
    if (reset)
        seconds = 0.0f;
}

void SPlayerIdleClock::Clear()
{
    seconds = 0.0f;
    running = 0;
}
