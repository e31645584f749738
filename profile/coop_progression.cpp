#include "profile/coop_progression.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/player_accessors.h"
#include "online/steam/steam_services.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/save_file.h"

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

// Adds the dice once, writes the save and tells of it.
void GrantDice(int32_t diceId, std::vector<SCoopRewardNotice>* notices)
{
    if (Shop_IsDiceOwned(diceId))
        return;
    SOwnedItemEntry entry;
    entry.id = diceId;
    entry.checkByte = Shop_GetDiceCheckByte(diceId);
    Shop_AddDice(entry);
    Game_WriteSaveFile(g_SaveData.SlotIndex, false);
    if (notices) {
        SCoopRewardNotice n;
        n.kind = 3;
        n.diceId = diceId;
        notices->push_back(n);
    }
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
    int32_t a = std::min(amount, kCoopGainCap);
    if (Profile_GetCoopLevel(role) >= kCoopTopLevel)
        a = std::min(a, Profile_CoopLevelThreshold(kCoopTopLevel) - Profile_GetCoopExperience(role));
    return a;
}

SCoopUnlockEntry Profile_AddCoopExperience(int32_t role, int32_t amount)
{
    if (!ValidRole(role) || !Running())
        return {0, 0, 0, -1, 0};
    // An unread statistic (-1, the services off) gains nothing.
    if (g_CoopExperience[size_t(role)] < 0)
        return {0, 0, 0, -1, 0};
    const int32_t a = Profile_CapCoopExperienceGain(role, amount);
    if (a <= 0)
        return {0, 0, 0, -1, 0};
    const int32_t before = Profile_GetCoopLevel(role);
    Net_AddToStat(kCoopFirstExperienceStat + role, a, true);
    g_CoopExperience[size_t(role)] += a;
    const int32_t after = Profile_GetCoopLevel(role);
    std::vector<SCoopUnlockEntry> rows;
    if (after != before)
        AppendRowsOf(role, after, rows);
    return rows.empty() ? SCoopUnlockEntry{0, 0, 0, -1, 0} : rows.front();
}

std::vector<SCoopUnlockEntry> Profile_AddCoopExperienceStepwise(int32_t role, int32_t amount)
{
    std::vector<SCoopUnlockEntry> rows;
    if (!ValidRole(role) || !Running() || g_CoopExperience[size_t(role)] < 0)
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

bool Profile_GrantCoopUnlockReward(SCoopUnlockEntry row, int32_t role, std::vector<SCoopRewardNotice>* notices)
{
    const bool available = ValidRole(role) && Profile_IsCoopRoleAvailable(role);
    const int32_t level = Profile_GetCoopLevel(role);
    const bool roleHyperRow = row.kind == 3 && row.value == kCoopRoleHyperAbility;
    if (available && (roleHyperRow || level >= kCoopRoleHyperLevel))
        Net_UnlockAchievement(role < 4 ? 159 + role : 178);
    if (available && level >= kCoopRoleHyperLevel)
        GrantDice(role < 4 ? 34 + role : 46, notices);
    if (role == 0 && g_SaveData.CoopUnlockMark == 0 && level >= kCoopRoleHyperLevel) {
        g_SaveData.CoopUnlockMark = 1;
        Game_WriteSaveFile(g_SaveData.SlotIndex, false);
        if (notices) {
            SCoopRewardNotice picture;
            picture.kind = 8;
            picture.texture = "qzaadd/summer2018_avenger_unlock";
            picture.menuText = 696;
            notices->push_back(picture);
            SCoopRewardNotice card;
            card.kind = 7;
            card.cardId = 2649;
            notices->push_back(card);
        }
    }
    if (available && level >= kCoopTopLevel)
        GrantDice(role < 4 ? 38 + role : 47, notices);
    if (row.kind == 0)
        return false;
    Game_AddVorns(50);
    return true;
}

void Profile_SetRandomCoopLevel(CInGamePlayer& player, int32_t level)
{
    Match_SetCoopLevel(player, std::clamp(level + Eng_RandomInt(-3, 3), 1, kCoopTopLevel));
}

int32_t Profile_GetCoopDeckPointBudget(int32_t role, int32_t unitId)
{
    if (role == -1 || unitId == 0 || !ValidRole(role))
        return 0;
    static const int32_t kBase[5] = {10, 13, 17, 21, 25};
    const int32_t rating = Profile_GetCoopRoleRating(unitId, role);
    int32_t budget = rating >= 0 && rating <= 4 ? kBase[rating] : 0;
    const int32_t level = Profile_GetCoopLevel(role);
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.kind == 2 && level >= e.level)
            ++budget;
    return budget;
}

int32_t Profile_RepairCoopRole(int32_t role, bool coopMode)
{
    const int32_t low = coopMode ? 0 : -1;
    if (role >= low && role < kCoopRoles)
        return role;
    Eng_DebugLog("Co-op: role %d from a peer repaired to %d\n", role, low < 0 ? -1 : 0);
    return low < 0 ? -1 : 0;
}

int32_t Profile_RepairCoopLevel(int32_t level)
{
    if (level >= 1 && level <= kCoopTopLevel)
        return level;
    const int32_t repaired = std::clamp(level, 1, kCoopTopLevel);
    Eng_DebugLog("Co-op: level %d from a peer repaired to %d\n", level, repaired);
    return repaired;
}
