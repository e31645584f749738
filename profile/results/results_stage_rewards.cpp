/*
 * Hands out what a finished match earns and writes it straight into the save. The milestone cards
 * come first and depend on the match count alone; the rest runs only for a won campaign stage. The
 * clear is recorded, the achievements are awarded, and the stage's own rewards go through a table
 * and then a switch. GiveCard and OpenStage both look before they append, so replaying a stage
 * adds no second card and no second progress entry. The check for stage 905 comes last because it
 * depends on stages opened just before it.
 */
#include "profile/results/results_stage_rewards.h"

#include "engine/debug_log.h"
#include "match/state/match_state.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"

std::vector<std::vector<int32_t>> g_CampaignSelectFieldNotices;

namespace {

struct SCard {
    int32_t id, countdown, value;
};

// Appends the card unless it is obtained; true when it was new.
bool GiveCard(const SCard& c)
{
    // A card already held keeps its stored countdown and value; the new ones are dropped.
    if (Game_HasObtainedCard(c.id))
        return false;
    g_SaveData.ObtainedCards.push_back({c.id, c.countdown, c.value});
    return true;
}

// The pointer leads into the save's vector, so a later OpenStage may leave it dangling. Use it
// before opening a stage.
const SStageProgress* FindStage(int32_t stage)
{
    for (const SStageProgress& s : g_SaveData.StageProgress)
        if (s.stageId == stage)
            return &s;
    return nullptr;
}

// The campaign select's marker of the stage's campaign (1xx..4xx, 9xx, 10xx..12xx, 18xx), or -1.
int CampaignMarker(int32_t stage)
{
    // Integer division drops the stage within the campaign: 1150 / 100 = 11 gives marker 6, and
    // 1806 gives 10.
    const int32_t campaign = stage / 100;
    switch (campaign) {
    case 1: case 2: case 3: case 4: return campaign - 1;
    case 9: return 4;
    case 10: case 11: case 12: return campaign - 5;
    case 18: return 10;
    default: return -1;
    }
}

// Opens the stage once, and marks it on the campaign select: the new stage's id (a 9xx stage: 1).
void OpenStage(int32_t stage)
{
    // A stage already in the list keeps its mark and is not flagged as new again. A new one starts
    // at mark 0.
    if (FindStage(stage))
        return;
    g_SaveData.StageProgress.push_back({stage, 0});
    Eng_DebugLog("  Results: stage %d opens\n", int(stage));
    if (const int marker = CampaignMarker(stage); marker >= 0)
        g_CampaignNewMarks[marker] = stage / 100 == 9 ? 1 : stage;
}

void Notice(int32_t field)
{
    g_CampaignSelectFieldNotices.push_back({field});
}

// The once-only notice of a campaign final, kept by its byte in the save: 0 1006, 1 1106,
// 2 1150, 3 1210/1211, 4 1806/1807.
void NoticeOnce(int final, int32_t field)
{
    // The byte guards the notice by itself, so a replayed final stays silent whatever the notice
    // list holds.
    uint8_t& given = g_SaveData.StageNoticeOnce[final];
    if (given == kStageNoticeGiven)
        return;
    given = kStageNoticeGiven;
    Notice(field);
}

void FinalStage(const SCard& last)
{
    GiveCard(last);
    GiveCard({50, 0, 1});
    GiveCard({53, 0, 1});
    GiveCard({56, 0, 1});
    GiveCard({59, 0, 1});
}

// A stage found in the table returns there; the switch and the ranges below see only the others.
void StageRewards(int32_t s)
{
    struct SRow {
        int32_t stage;
        SCard first;
        SCard second; // id 0: none; it carries the notice
        int32_t field;
        int32_t opens;
    };
    static const SRow rows[] = {
        {101, {0, 0, 0}, {0, 0, 0}, -1, 102},   {102, {52, 3, 1}, {0, 0, 0}, -1, 103},
        {103, {51, 3, 1}, {0, 0, 0}, -1, 104},  {104, {58, 3, 1}, {25, 0, 0}, 5, 105},
        {105, {55, 5, 1}, {0, 0, 0}, -1, 106},  {201, {51, 3, 1}, {0, 0, 0}, -1, 202},
        {202, {58, 3, 1}, {0, 0, 0}, -1, 203},  {203, {52, 3, 1}, {0, 0, 0}, -1, 204},
        {204, {54, 3, 1}, {24, 0, 0}, 4, 205},  {205, {55, 5, 1}, {0, 0, 0}, -1, 206},
        {301, {54, 3, 1}, {0, 0, 0}, -1, 302},  {302, {51, 3, 1}, {0, 0, 0}, -1, 303},
        {303, {58, 3, 1}, {0, 0, 0}, -1, 304},  {304, {57, 3, 1}, {23, 0, 0}, 3, 305},
        {305, {55, 5, 1}, {26, 0, 0}, 6, 306},  {401, {58, 3, 1}, {0, 0, 0}, -1, 402},
        {402, {57, 3, 1}, {0, 0, 0}, -1, 403},  {403, {53, 3, 1}, {0, 0, 0}, -1, 404},
        {404, {51, 3, 1}, {22, 0, 0}, 2, 405},  {405, {55, 5, 1}, {26, 0, 0}, 6, 406},
    };
    for (const SRow& row : rows) {
        if (row.stage != s)
            continue;
        if (row.first.id)
            GiveCard(row.first);
        // The notice hangs on the card being new. Stages 305 and 405 both carry card 26 with field
        // 6, so whichever is cleared second raises no notice.
        if (row.second.id && GiveCard(row.second) && row.field >= 0)
            Notice(row.field);
        OpenStage(row.opens);
        return;
    }
    switch (s) {
    case 106: FinalStage({60, 3, 1}); OpenStage(904); return;
    case 206: FinalStage({60, 3, 1}); OpenStage(901); return;
    case 306: FinalStage({60, 3, 1}); OpenStage(902); return;
    case 406: FinalStage({60, 3, 1}); OpenStage(903); return;
    case 901: if (GiveCard({27, 0, 0})) Notice(7); return;
    case 902: if (GiveCard({28, 0, 0})) Notice(8); return;
    case 903: if (GiveCard({29, 0, 0})) Notice(9); return;
    case 904: GiveCard({21, 0, 0}); return;
    case 905:
        if (GiveCard({30, 0, 0}))
            Notice(10);
        GiveCard({61, 0, 1});
        return;
    default: break;
    }
    // A stage absent from the progress list counts as not cleared.
    const auto clearedAbove2 = [](int32_t stage) {
        const SStageProgress* p = FindStage(stage);
        return p && p->mark > 2;
    };
    // The last stage of each range opens the final: 1005 opens 1006, 1209 opens 1210.
    if ((s >= 1001 && s <= 1005) || (s >= 1101 && s <= 1105) || (s >= 1201 && s <= 1209) ||
        (s >= 1801 && s <= 1805))
        OpenStage(s + 1);
    else if (s == 1006) {
        NoticeOnce(0, 18);
        // Each of 1006 and 1106 checks the other, so 1150 opens after the second of them, in
        // either order.
        if (clearedAbove2(1106))
            OpenStage(1150);
    } else if (s == 1106) {
        NoticeOnce(1, 17);
        if (clearedAbove2(1006))
            OpenStage(1150);
    } else if (s == 1150)
        NoticeOnce(2, 19);
    else if (s == 1210 || s == 1211)
        NoticeOnce(3, 24);
    else if (s == 1806 || s == 1807)
        NoticeOnce(4, 27);
}

} // namespace

void Results_ApplyStageRewards(bool campaignStage, bool won, int32_t stageId)
{
    const int32_t m = g_SaveData.MatchesPlayed;
    if (m >= 10)
        GiveCard({12, 5, 99});
    static const int32_t kMilestones[6][2] = {{80, 5}, {81, 10}, {82, 15}, {83, 20}, {84, 25}, {85, 30}};
    // Every threshold is tested each time, so a save that passed one earlier catches up. With 17
    // matches, cards 80, 81 and 82 are given.
    for (const auto& c : kMilestones)
        if (m >= c[1])
            GiveCard({c[0], 0, 1});
    if (!campaignStage || !won)
        return;
    // Recorded before the lookup, so the log and the rewards read the save as it stands after the
    // clear.
    Game_RecordStageClear();
    const SStageProgress* cleared = FindStage(stageId);
    Eng_DebugLog("  Results: stage %d cleared, mark %d\n", int(stageId), cleared ? int(cleared->mark) : -1);
    Game_AwardMainCampaignAchievements();
    Game_AwardSideCampaignAchievements();
    Game_AwardEpisodeAchievement();
    StageRewards(stageId);
    // Runs after StageRewards, which may have opened the fourth of these stages just now. Being in
    // the list is enough; their marks are not read.
    if (FindStage(901) && FindStage(902) && FindStage(903) && FindStage(904) && !FindStage(905))
        OpenStage(905);
}

void Results_ApplyStageRewards()
{
    Results_ApplyStageRewards(g_IsCampaignStage != 0, g_LocalSideWon != 0, g_CampaignStageId);
}
