/*
 * Tracks how far the community has worn down each boss and builds the rows that show it. Frame
 * time gathers in Advance, which calls Rebuild at each interval; Rebuild turns stages and live
 * statistics into rows, and Draw hands the counter to the installed callback. The defeat and boss
 * stage queries read the statistics directly, while the last-row test depends on the latest
 * rebuild.
 */
#include "shell/event_counter.h"

#include <climits>

#include "online/steam/steam_services.h"
#include "shell/base/frame_globals.h"

void (*g_EventCounterDraw)(CQZAEventCounter_Spring2019& counter, int x, int y) = nullptr;

void CQZAEventCounter::Update()
{
    Advance(g_FrameDeltaMs);
}

void CQZAEventCounter::Advance(float milliseconds)
{
    elapsed += milliseconds / 1000.0f;
    if (interval > 0.0f && elapsed >= interval) {
        Rebuild();
        elapsed = 0.0f;
    }
}

int32_t Season_GetStageRemaining(const SCommunityStage& stage)
{
    // Widened before the sum so that it cannot overflow 32 bits. A goal of 2000000 with baseline
    // 653 reaches 0 at a statistic of 2000653.
    const int64_t r = int64_t(stage.goal) + int64_t(stage.baseline) - int64_t(Net_GetGlobalStat(stage.stat));
    if (r < 0)
        return 0;
    return r > INT32_MAX ? INT32_MAX : int32_t(r);
}

CQZAEventCounter_Spring2019::CQZAEventCounter_Spring2019()
{
    interval = 10.0f;
    stages = {{2000000, 0, 25, 653, {}}, {1500000, 1, 26, 427, {}}, {800000, 2, 27, 284, {}}};
}

CQZAEventCounter_Summer2019::CQZAEventCounter_Summer2019()
{
    // The Spring constructor has already run, so its 10 second interval stays and only the stages
    // are replaced.
    summer = true;
    stages = {{750000, 3, 29, 250, {500000, 250000, 0}}};
}

void CQZAEventCounter_Spring2019::Reset()
{
    CQZAEventCounter::Reset();
    Rebuild();
}

void CQZAEventCounter_Spring2019::Rebuild()
{
    size_t count = 1;
    if (!summer) {
        for (const SCommunityStage& s : stages) {
            // Stages open in order: the second row appears once the first boss has 1000000 of
            // 2000000 left. The stage with index 2 adds no row, as none follows it.
            if (Season_GetStageRemaining(s) > s.goal / 2)
                break;
            if (s.index != 2)
                ++count;
        }
    }
    if (count > stages.size())
        count = stages.size();
    rows.clear();
    for (size_t i = 0; i < count; ++i) {
        const SCommunityStage& s = stages[i];
        SCommunityRow row;
        row.remaining = Season_GetStageRemaining(s);
        row.goal = s.goal;
        if (summer) {
            row.picture = row.remaining > 0 ? 0 : 1;
            row.milestone = 0;
            // Takes the first milestone strictly below the amount left, hence the descending
            // order: 600000 left names 500000, and exactly 500000 names 250000.
            for (int32_t m : s.milestones)
                if (m < row.remaining) {
                    row.milestone = m;
                    break;
                }
        } else {
            row.picture = row.remaining > 0 ? s.index : s.index + 3;
            row.milestone = (row.remaining < s.goal / 2 || s.index == 2) ? 0 : s.goal / 2;
        }
        rows.push_back(row);
    }
}

void CQZAEventCounter_Spring2019::Draw(int x, int y)
{
    ++draws;
    lastX = x;
    lastY = y;
    if (g_EventCounterDraw)
        g_EventCounterDraw(*this, x, y);
}

bool CQZAEventCounter_Spring2019::AreAllStagesDefeated() const
{
    for (const SCommunityStage& s : stages)
        if (Season_GetStageRemaining(s) > 0)
            return false;
    return true;
}

int32_t CQZAEventCounter_Spring2019::GetBossStage() const
{
    int32_t n = 0;
    for (const SCommunityStage& s : stages) {
        // Stops at the first stage above half, so later ones do not count; three stages at half or
        // less give 4.
        if (Season_GetStageRemaining(s) > s.goal / 2)
            break;
        ++n;
    }
    return n + 1 > 4 ? 4 : n + 1;
}
