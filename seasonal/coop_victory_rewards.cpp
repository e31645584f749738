// What a won co-op battle gives: the achievements of the boss type (more at level 3) and, at level
// 3, the boss's dice, saved at once.
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "online/steam/steam_services.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/owned_dice_marks.h"
#include "shell/save_data.h"
#include "shell/save_file.h"

// Optional; called after the save attempt, whether or not the file was written.
void (*g_CoopRewardDiceNotice)(int32_t diceId) = nullptr;

namespace {

// Stops at the first invalid index, so only the unbroken run of players from 0 counts. An unknown
// unit counts as armed.
bool EveryPlayerUnarmed()
{
    for (int i = 0; i < 4 && Match_IsValidPlayerIndex(i); ++i) {
        const SUnitDef* def = Db_FindUnit(g_Players[size_t(i)].unitId);
        if (!def || def->attack > 0)
            return false;
    }
    return true;
}

} // namespace

// Returns the id of the dice just added, or -1 when none was, even if achievements were unlocked.
int32_t Season_GrantCoopVictoryRewards()
{
    CCoopBossController& c = g_CoopBossController;
    if (g_LocalPlayer < 0 || g_LocalPlayer > 3 || !Match_IsValidPlayerIndex(g_LocalPlayer))
        return -1;
    if (g_LocalSideWon) {
        const bool top = c.bossLevel == 3;
        struct Row {
            int32_t always, level3, dice, extra;
        };
        static const Row kRows[4] = {{153, 154, 42, 163}, {155, 156, 43, 164}, {157, 158, 44, 165}, {175, 176, 48, 177}};
        // The cast makes a negative type huge, so anything outside 0..3 uses row 0. Type 1 at
        // level 3 unlocks 155 and 156, picks dice 43, and unlocks 164 if the boss was not hurt
        // outside battle.
        const int32_t type = uint32_t(c.bossType) <= 3u ? c.bossType : 0;
        const Row& row = kRows[type];
        Net_UnlockAchievement(row.always);
        if (top) {
            Net_UnlockAchievement(row.level3);
            c.rewardDice = row.dice;
            bool extra = false;
            switch (type) {
            case 0: extra = c.knockedOutTeamMembers <= 2; break;
            case 1: extra = !c.bossHurtOutsideBattle; break;
            case 2: extra = EveryPlayerUnarmed(); break;
            default: extra = c.rampageCount > 4; break;
            }
            if (extra)
                Net_UnlockAchievement(row.extra);
        }
    }
    // An owned dice ends here too, so winning again adds no second copy.
    if (c.rewardDice == -1 || Shop_IsDiceOwned(c.rewardDice))
        return -1;
    SOwnedItemEntry dice;
    dice.id = c.rewardDice;
    dice.checkByte = Shop_GetDiceCheckByte(c.rewardDice);
    Shop_AddDice(dice);
    // Written after the dice is added so that the file holds it. A failure is only logged: the
    // dice stays added and is still returned.
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("Co-op: the save file could not be written after the reward dice %d.", c.rewardDice);
    if (g_CoopRewardDiceNotice)
        g_CoopRewardDiceNotice(c.rewardDice);
    return c.rewardDice;
}
