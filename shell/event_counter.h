// The community counters of the seasonal events: a counter that refreshes on an interval, and the
// boss rows of the 2019 events, worked out from the community statistics (a boss's amount left is
// its goal plus a baseline less the statistic). The rows' pictures and drawing belong to the
// seasonal layer, which installs the draw (g_EventCounterDraw).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The base: elapsed seconds, the refresh interval (-1 never) and a summary text.
class CQZAEventCounter {
public:
    virtual ~CQZAEventCounter() = default;
    virtual void Reset() { elapsed = 0.0f; }
    // One frame of the shell's frame time (g_FrameDeltaMs).
    virtual void Update();
    virtual void Draw(int /*x*/, int /*y*/) {}
    virtual void Rebuild() {}
    // Adds the milliseconds; rebuilds once the interval (when above 0) is reached, then counts
    // from 0 again.
    void Advance(float milliseconds);
    void SetInterval(float seconds) { interval = seconds; }
    void SetText(std::string t) { text = std::move(t); }
    const std::string& GetText() const { return text; }
    float elapsed = 0.0f;
    float interval = -1.0f;
    std::string text;
};

// One boss of the community: its goal, which picture pair it shows, its statistic (an index of
// Net_GetGlobalStat), the baseline and (Summer 2019) its milestones in descending order.
struct SCommunityStage {
    int32_t goal = 0;
    int32_t index = 0;
    int32_t stat = 0;
    int32_t baseline = 0;
    std::vector<int32_t> milestones;
};

// A shown boss row: the amount left (0 or more), the goal, the picture (index into the counter's
// pictures: standing k, defeated k + 3 in Spring, 0 and 1 in Summer) and the milestone its
// tooltip names.
struct SCommunityRow {
    int32_t remaining = 0;
    int32_t goal = 0;
    int32_t picture = 0;
    int32_t milestone = 0;
};

// The amount a stage has left now: goal + baseline - statistic in 64 bits, kept in 0..INT32_MAX.
int32_t Season_GetStageRemaining(const SCommunityStage& stage);

class CQZAEventCounter_Spring2019;
// The draw of the counter's rows (the seasonal layer's); unset, nothing is drawn.
extern void (*g_EventCounterDraw)(CQZAEventCounter_Spring2019& counter, int x, int y);

// Spring 2019: three bosses; a row more shows once the one before is down to half.
class CQZAEventCounter_Spring2019 : public CQZAEventCounter {
public:
    CQZAEventCounter_Spring2019();
    void Reset() override;
    void Rebuild() override;
    void Draw(int x, int y) override;
    bool AreAllStagesDefeated() const;
    // 1 + the leading stages at half their goal or less, at most 4.
    int32_t GetBossStage() const;
    // Summer 2019: there is a row and the last one is down (as of the last rebuild).
    bool IsLastRowDefeated() const { return !rows.empty() && rows.back().remaining <= 0; }
    std::vector<SCommunityStage> stages;
    std::vector<SCommunityRow> rows;
    bool summer = false;
    int32_t draws = 0, lastX = 0, lastY = 0;
};

// Summer 2019: one boss with its milestones; the row always shows.
class CQZAEventCounter_Summer2019 : public CQZAEventCounter_Spring2019 {
public:
    CQZAEventCounter_Summer2019();
};
