#include "profile/coop_progress_stub.h"

#include <algorithm>

#include "online/steam/steam_services.h"
#include "shell/save_data.h"

std::vector<int32_t> g_CoopExperience(kCoopRoles, 0);

namespace {

bool ValidRole(int32_t role)
{
    return role >= 0 && role < kCoopRoles;
}

bool Running()
{
    return Net_GetSteamServices() != nullptr;
}

void AppendRowsOf(int32_t role, int32_t level, std::vector<SCoopUnlockEntry>& out)
{
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.level == level)
            out.push_back(e);
}

} // namespace

int32_t Profile_CoopLevelOf(int32_t experience)
{
    int32_t n = 1;
    while (n < kCoopTopLevel && experience >= Profile_CoopLevelThreshold(n))
        ++n;
    return n;
}

void Profile_LoadCoopExperience()
{
    g_CoopExperience.assign(kCoopRoles, 0);
    if (!Running())
        return;
    for (int32_t role = 0; role < kCoopRoles; ++role)
        g_CoopExperience[size_t(role)] = Net_GetStat(kCoopFirstExperienceStat + role);
}

int32_t Profile_GetCoopExperience(int32_t role)
{
    return ValidRole(role) && Running() ? g_CoopExperience[size_t(role)] : 0;
}

int32_t Profile_GetCoopLevel(int32_t role)
{
    return ValidRole(role) ? Profile_CoopLevelOf(Profile_GetCoopExperience(role)) : 0;
}

int32_t Profile_GetCoopLevelEndExperience(int32_t role)
{
    const int32_t level = Profile_GetCoopLevel(role);
    return level >= 1 ? Profile_CoopLevelThreshold(level) : 0;
}

int32_t Profile_CapCoopExperienceGain(int32_t role, int32_t amount)
{
    int32_t a = std::min(amount, 400);
    if (Profile_GetCoopLevel(role) >= kCoopTopLevel)
        a = std::min(a, Profile_CoopLevelThreshold(kCoopTopLevel) - Profile_GetCoopExperience(role));
    return a;
}

SCoopUnlockEntry Profile_AddCoopExperience(int32_t role, int32_t amount)
{
    if (!ValidRole(role) || !Running())
        return {};
    const int32_t a = Profile_CapCoopExperienceGain(role, amount);
    if (a <= 0)
        return {};
    const int32_t before = Profile_GetCoopLevel(role);
    Net_AddToStat(kCoopFirstExperienceStat + role, a, true);
    g_CoopExperience[size_t(role)] += a;
    const int32_t after = Profile_GetCoopLevel(role);
    std::vector<SCoopUnlockEntry> rows;
    if (after != before)
        AppendRowsOf(role, after, rows);
    return rows.empty() ? SCoopUnlockEntry() : rows.front();
}

std::vector<SCoopUnlockEntry> Profile_AddCoopExperienceStepwise(int32_t role, int32_t amount)
{
    std::vector<SCoopUnlockEntry> rows;
    if (!ValidRole(role) || !Running())
        return rows;
    const int32_t a = Profile_CapCoopExperienceGain(role, amount);
    if (a <= 0)
        return rows;
    for (int32_t k = 0; k < a; ++k) {
        const int32_t before = Profile_GetCoopLevel(role);
        ++g_CoopExperience[size_t(role)];
        const int32_t after = Profile_GetCoopLevel(role);
        if (after != before)
            AppendRowsOf(role, after, rows);
    }
    Net_AddToStat(kCoopFirstExperienceStat + role, a, true);
    return rows;
}

const std::vector<SCoopUnlockEntry>& Profile_GetCoopUnlockTable(int32_t)
{
    static const std::vector<SCoopUnlockEntry> kNone;
    return kNone;
}

bool Profile_GrantCoopUnlockReward(SCoopUnlockEntry row)
{
    if (row.kind == 0)
        return false;
    Game_AddVorns(50);
    return true;
}
