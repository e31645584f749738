// The rules of the player's statistics: how each one changes, which leaderboard follows it,
// which achievements its thresholds unlock; and the rules of unlocking.
#include <algorithm>

#include "online/steam/achievement_hold_back.h"
#include "online/steam/steam_services.h"

namespace {

// Statistics whose count of 10 unlocks an achievement, with that achievement, in order.
constexpr int32_t kTenGameStats[][2] = {
    {171, 36},  {174, 39},  {179, 42},  {182, 45},  {185, 57},  {188, 60},  {191, 63},
    {194, 66},  {199, 69},  {202, 72},  {224, 75},  {227, 79},  {234, 92},  {237, 95},
    {241, 98},  {244, 101}, {249, 104}, {252, 107}, {255, 119}, {258, 122}, {263, 125},
    {266, 128}, {269, 131}, {272, 134}, {288, 137}, {291, 140}, {295, 147}, {298, 150},
    {312, 166}};

bool IsSetStat(int32_t n)
{
    // These statistics take the amount as their new value instead of adding it. The ranges must
    // stay clear of the numbers Net_AddToStat handles in its own cases, which win.
    return (n >= 8 && n <= 25) || (n >= 64 && n <= 81) || (n >= 129 && n <= 167);
}

NetAchievementHoldBack s_HoldBack = nullptr;

// Every achievement that the completion achievement asks for.
bool CompletionEarned(const std::vector<SAchievement>& a)
{
    // Ids count from 1 and the table from 0, so the table needs at least 146 rows for the checks
    // below.
    auto has = [&a](int32_t id) { return a[size_t(id - 1)].achieved; };
    // The four groups make 34 + 3 + 8 + 3 = 48 achievements; achievement 1, the one being earned,
    // is not among them.
    for (int32_t id = 2; id <= 35; ++id)
        if (!has(id))
            return false;
    for (int32_t id : {54, 55, 83})
        if (!has(id))
            return false;
    for (int32_t id = 111; id <= 118; ++id)
        if (!has(id))
            return false;
    for (int32_t id = 144; id <= 146; ++id)
        if (!has(id))
            return false;
    return true;
}

} // namespace

void Net_SetAchievementHoldBack(NetAchievementHoldBack rule)
{
    s_HoldBack = rule;
}

void Net_UnlockAchievement(int32_t id)
{
    if (!Net_IsSteamAvailable() || !g_SteamManager.achStats || id < 1 || id > kAchievementCount)
        return;
    // A held-back unlock also skips the completion check below.
    if (s_HoldBack && s_HoldBack(id))
        return;
    CSteamAchStats& s = *g_SteamManager.achStats;
    s.SetAchievement(id);
    // Any unlock may be the last one missing, so this is tested each time. Achievement 1 is set
    // directly, without asking the hold-back rule.
    if (!s.achievements[0].achieved && CompletionEarned(s.achievements))
        s.SetAchievement(1);
}

void Net_AddToStat(int32_t n, int32_t amount, bool storeNow)
{
    if (!Net_IsSteamAvailable() || !g_SteamManager.achStats || n < 0 || n >= kUserStatCount)
        return;
    std::vector<SStat>& stats = g_SteamManager.achStats->stats;
    int32_t& value = stats[size_t(n)].intValue;
    // Board numbers part from statistic numbers after 3: statistic 5 goes to board 4, 6 to 5 and
    // 246 to 6. The result is dropped, so a score refused by Upload is not retried here.
    auto upload = [](int32_t board, int32_t score) {
        if (g_SteamManager.leaderboards)
            g_SteamManager.leaderboards->Upload(board, score);
    };
    switch (n) {
    case 0:
        value += amount;
        upload(0, value);
        if (value >= 70)
            Net_UnlockAchievement(16);
        break;
    case 1:
        value += amount;
        upload(1, value);
        if (value >= 35)
            Net_UnlockAchievement(17);
        break;
    case 2:
        value += amount;
        upload(2, value);
        break;
    case 3:
        // The old value is tested: 998 plus 1 gives 999 and is uploaded, after which neither
        // happens again.
        if (value < kMaxPlayerLevel) {
            value += amount;
            upload(3, value);
        }
        break;
    case 4:
        // Looks at the level in statistic 3, not at its own value, so this one stops growing when
        // the level reaches 999.
        if (stats[3].intValue < kMaxPlayerLevel)
            value += amount;
        break;
    case 5:
        value += amount;
        upload(4, value);
        break;
    case 6:
        value += amount;
        upload(5, value);
        break;
    case 7:
        value += amount;
        if (value >= 100)
            Net_UnlockAchievement(25);
        break;
    case 246:
        value += amount;
        upload(6, value);
        break;
    case 203:
        value += amount;
        if (value >= 3)
            Net_UnlockAchievement(74);
        break;
    default:
        if (IsSetStat(n)) {
            value = amount;
        } else if (n >= 124 && n <= 128) {
            // Counts one per call, whatever the amount.
            value += 1;
        } else {
            value += amount;
            // Compares with "at least", so a jump from 9 to 12 still unlocks: statistic 171 at 10
            // or more asks for achievement 36.
            for (const auto& [stat, achievement] : kTenGameStats)
                if (stat == n && value >= 10)
                    Net_UnlockAchievement(achievement);
        }
        break;
    }
    if (storeNow)
        g_SteamManager.achStats->Store();
}

int32_t Net_GetExperienceForLevel(int32_t level)
{
    constexpr int32_t kNoLevel = 9999999;
    if (!Net_IsSteamAvailable())
        return kNoLevel;
    // A level outside 1..998, such as 0, asks about the player's own level; at 999 there is no
    // further one to need experience for.
    if (level < 1 || level > 998) {
        level = Net_GetStat(3);
        if (level < 0 || level >= kMaxPlayerLevel)
            return kNoLevel;
    }
    // Level 1 needs 50 * 1 * 14 = 700 and level 998 needs 50,448,900, which fits 32 bits. A player
    // still at level 0 gets 0.
    return 50 * level * (level + 13);
}
