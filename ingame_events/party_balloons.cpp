#include "ingame_events/party_balloons.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "match/state/match_globals.h"

namespace {

float s_BalloonTimers[4] = {};
float s_CloudTimers[4] = {};

bool ValidPlayer(int32_t player)
{
    return player >= 0 && player < 4 && size_t(player) < g_Players.size();
}

} // namespace

void Evt_ResetBalloonTimers()
{
    std::fill(std::begin(s_BalloonTimers), std::end(s_BalloonTimers), 0.0f);
}

void Evt_ResetCloudTimers()
{
    std::fill(std::begin(s_CloudTimers), std::end(s_CloudTimers), 0.0f);
}

void Evt_UpdateBalloonTimers(float dt)
{
    for (float& t : s_BalloonTimers)
        t = std::clamp(t - dt, 0.0f, 100000.0f);
}

void Evt_UpdateCloudTimers(float dt)
{
    for (float& t : s_CloudTimers)
        t = std::clamp(t - dt, 0.0f, 100000.0f);
}

bool Evt_IsBalloonUp(int32_t player)
{
    return player >= 0 && player < 4 && s_BalloonTimers[player] > 0.0f;
}

bool Evt_IsCloudUp(int32_t player)
{
    return player >= 0 && player < 4 && s_CloudTimers[player] > 0.0f;
}

float Evt_GetBalloonTimer(int32_t player)
{
    return player >= 0 && player < 4 ? s_BalloonTimers[player] : 0.0f;
}

float Evt_GetCloudTimer(int32_t player)
{
    return player >= 0 && player < 4 ? s_CloudTimers[player] : 0.0f;
}

void Evt_ApplyBalloonRecord(const SPartyItemRecord& record)
{
    if (!ValidPlayer(record.player))
        return;
    s_BalloonTimers[record.player] = kBalloonTimerMs;
    Eng_DebugLog("Party items: balloons (variant %d) rise over player %d\n", int(record.variant), int(record.player));
}

void Evt_ApplyCloudRecord(const SPartyItemRecord& record)
{
    if (!ValidPlayer(record.player))
        return;
    s_CloudTimers[record.player] = kCloudTimerMs;
    Eng_DebugLog("Party items: a rain cloud (variant %d) gathers over player %d\n", int(record.variant),
                 int(record.player));
}

void Evt_LoadBalloonGraphics() {}
void Evt_ReleaseBalloonGraphics() {}
