// The community boss events of 2019, Spring (id 8) and Summer (id 9): their stories, the ending
// once the community has worn its bosses down, and the luck roll of their reward points.
#include "shell/seasonal_events.h"

#include "engine/random.h"

CQZAEvent_Spring2019::CQZAEvent_Spring2019()
{
    eventId = 8;
    stories[0][0] = 2100;
    stories[0][1] = 4;
    stories[1][0] = 2101;
    stories[1][1] = 4;
    pool = {Season_InitHomeMarkReward(19), Season_InitHomeMarkReward(20), Season_InitHomeMarkReward(21),
            Season_InitHomeMarkReward(22)};
    words[2] = 1;
}

CQZAEvent_Summer2019::CQZAEvent_Summer2019()
{
    eventId = 9;
    stories[0][0] = 2200;
    stories[0][1] = 4;
    stories[1][0] = 2201;
    stories[1][1] = 4;
    pool = {Season_InitHomeMarkReward(23), Season_InitDiceReward(45)};
    words[2] = 0;
}

void CQZAEvent_Spring2019::Reset(bool keep, int32_t value)
{
    CQZAEvent_Newer::Reset(keep, value);
    words[2] = 1; // boss type 0 is never announced
}

void CQZAEvent_Summer2019::Reset(bool keep, int32_t value)
{
    CQZAEvent_Newer::Reset(keep, value);
    m_RewardFlags = 0;
}

int32_t CQZAEvent_Spring2019::GetBossStage() const
{
    return const_cast<CQZAEvent_Spring2019*>(this)->GetCounterWidget().GetBossStage();
}

bool CQZAEvent_Spring2019::IsCommunityDone()
{
    return GetCounterWidget().AreAllStagesDefeated();
}

bool CQZAEvent_Summer2019::IsCommunityDone()
{
    // The first test reads the statistics now, the second the rows of the last rebuild, so either
    // a fresh value or the row already on show can open the ending.
    return GetCounterWidget().AreAllStagesDefeated() || GetCounterWidget().IsLastRowDefeated();
}

void CQZAEvent_Spring2019::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
    int k = -1;
    // The first story needs only progress -1. The second needs progress of 1 or more, a played
    // match and the community's win, and closes again on completion.
    if (progress == -1)
        k = 0;
    else if (progress >= 1 && !IsCompleted() && GetMatchesPlayed() >= 1 && IsCommunityDone())
        k = 1;
    if (k >= 0) {
        scenario = stories[k][0];
        field = stories[k][1];
    }
}

int32_t CQZAEvent_Spring2019::ChanceFor(int32_t points)
{
    // The division is done in integers, so points count in full tens: 95 points give q = 9 and 81
    // + 9 - 4 = 86, while 9 points give q = 0 and -4 before the clamp.
    const double q = double((points < 0 ? 0 : points) / 10);
    return Season_ClampChance(q * q + q - 4.0);
}

SEventReward CQZAEvent_Spring2019::RollOwnReward()
{
    // Capped before the cast below, which would otherwise cut a larger value to its low 32 bits.
    const int64_t points = words[0] > INT32_MAX ? INT32_MAX : words[0];
    if (Eng_RandomInt(0, 100) > ChanceFor(int32_t(points)))
        return Season_InitEmptyReward();
    std::vector<SEventReward> left = pool;
    Season_RemoveOwnedRewards(left);
    if (left.empty())
        return Season_InitEmptyReward();
    // Points are spent once a reward is certain; a failed roll or an exhausted pool leaves them
    // for the next try.
    words[0] = 0;
    Season_ShuffleRewards(left);
    return left.back(); // the results grant it
}
