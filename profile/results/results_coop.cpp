/*
 * Scales co-op amounts and pays out a role's co-op experience, turning what the payout unlocks
 * into popups. Results_UpdateCoopStep drives the payout: it takes points from
 * g_Results.coopRemaining, passes them to Results_GrantCoopExperience and then has
 * Results_BuildCoopTexts lay out the level line from the new totals. Popups join
 * g_ResultsPopupQueue in the order in which the unlock rows come back. Granting and text building
 * do nothing outside the co-op boss mode.
 */
#include "profile/results/results_coop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/ui/menu_texts.h"
#include "match/state/card_id_mappings.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "profile/coop_icons.h"
#include "profile/coop_progression.h"
#include "profile/results/results_state.h"
#include "profile/results/results_texts.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"
#include "text/text_format.h"

STextObject g_ResultsCoopLevelText;
STextObject g_ResultsCoopExperienceText;

int32_t Results_ScaleCoopAmount(int32_t a, int32_t gameMode, int32_t difficulty, bool won, int32_t chapters)
{
    if (gameMode != GameModeCoopBoss)
        return a;
    static const double kDifficulty[4] = {0.75, 1.0, 1.25, 1.5};
    const double d = difficulty >= 0 && difficulty <= 3 ? kDifficulty[difficulty] : 1.0;
    // A win ignores the chapter count. For a loss with a = 100, difficulty 2 and 15 chapters the
    // result is 100 x 1.25 x 0.5 = 62.5, cut to 62; a negative count is taken as 0 and gives 0.
    const double c = won ? 1.2 : double(float(std::clamp(chapters, 0, 30))) / 30.0;
    return int32_t(double(float(a)) * d * c);
}

int32_t Results_ScaleCoopAmount(int32_t a)
{
    return Results_ScaleCoopAmount(a, g_GameMode, g_CoopBossController.bossLevel, g_LocalSideWon != 0,
                                   g_ChapterCounter);
}

void Results_GrantCoopExperience(int32_t amount, int32_t role, bool sound)
{
    if (g_GameMode != GameModeCoopBoss)
        return;
    std::vector<SCoopUnlockEntry> rows;
    if (amount == 1)
        rows.push_back(Profile_AddCoopExperience(role, 1));
    else
        rows = Profile_AddCoopExperienceStepwise(role, amount);
    // A row of kind 0 gets neither popup nor reward.
    for (const SCoopUnlockEntry& row : rows) {
        if (row.kind == 0)
            continue;
        if (sound) {
            Snd_PlayEffect(20);
            sound = false;
        }
        SUnlockPopup popup;
        popup.kind = 8;
        // Kind 1 shows icon 0 alone, kind 2 shows icon 1 and then icon 0, and other kinds show
        // icon 2 and then icon 0.
        const int icon = row.kind == 1 ? 0 : row.kind == 2 ? 1 : 2;
        if (row.kind != 1)
            popup.pictures.push_back(g_CoopUnlockIcons[icon]);
        popup.pictures.push_back(g_CoopUnlockIcons[0]);
        popup.text = Text_FormatStrings(Menu_GetMenuString(746), "", "");
        // This row gives two popups: the text one is queued here, then the variable is reset and
        // refilled with the role's card for the push below.
        if (row.kind == 3 && row.value == 37) {
            g_ResultsPopupQueue.push_back(popup);
            popup = SUnlockPopup();
            popup.kind = 7;
            popup.cardIds.push_back(Db_GetCoopRoleCard(role));
        }
        g_ResultsPopupQueue.push_back(popup);
        std::vector<SCoopRewardNotice> notices;
        // Set, not added, so several rewarded rows in one call still leave 50.
        if (Profile_GrantCoopUnlockReward(row, role, &notices))
            g_Results.coopBonusVorns = 50;
        // Queued after the row's own popup, so the reward is announced after the unlock it belongs
        // to.
        for (const SCoopRewardNotice& n : notices) {
            SUnlockPopup reward;
            reward.kind = n.kind;
            reward.diceId = n.diceId;
            reward.unitId = g_ProfileUnitId;
            reward.firstLook = g_ProfileUnitLooks[0];
            reward.secondLook = g_ProfileUnitLooks[1];
            if (n.kind == 8) {
                reward.pictures.push_back(g_SummerUnlockPicture);
                reward.text = Menu_GetMenuString(n.menuText);
            }
            if (n.cardId != 0)
                reward.cardIds.push_back(n.cardId);
            g_ResultsPopupQueue.push_back(reward);
        }
    }
}

void Results_QueueCoopDiceNotice(int32_t diceId)
{
    SUnlockPopup p;
    p.kind = UNLOCK_POPUP_DICE;
    p.diceId = diceId;
    p.unitId = g_ProfileUnitId;
    p.firstLook = g_ProfileUnitLooks[0];
    p.secondLook = g_ProfileUnitLooks[1];
    g_ResultsPopupQueue.push_back(p);
}

void Results_BuildCoopTexts(int32_t role)
{
    if (g_GameMode != GameModeCoopBoss)
        return;
    const std::string level = Results_GetText(kResultTextLevel).text + " " + std::to_string(Profile_GetCoopLevel(role));
    const std::string experience = Results_GetText(kResultTextExperience).text + " " +
                                   std::to_string(Profile_GetCoopExperience(role)) + "/" +
                                   std::to_string(Profile_GetCoopLevelEndExperience(role));
    g_ResultsCoopLevelText = Text_SetTextObject(g_FontSystemLarge, level, 999, 50);
    g_ResultsCoopExperienceText = Text_SetTextObject(g_FontSystemLarge, experience, 999, 50);
    Profile_BuildResultsCoopUnlockPanel(role);
}

bool Results_UpdateCoopStep(bool click)
{
    SResultsState& r = g_Results;
    if (click) {
        // The texts are rebuilt after the grant, since they read the role's new level and
        // experience.
        Results_GrantCoopExperience(r.coopRemaining, r.coopRole, false);
        r.coopRemaining = 0;
        Results_BuildCoopTexts(r.coopRole);
        return true;
    }
    const int32_t t = r.stateTimer;
    // Two updates per point: with coopSteps = 3 the points fall on updates 50, 52 and 54, and 56
    // is already outside the window. The check on coopRemaining keeps it from dropping below 0.
    if (t >= 50 && t < 2 * r.coopSteps + 50 && t % 2 == 0 && r.coopRemaining > 0) {
        --r.coopRemaining;
        Results_GrantCoopExperience(1, r.coopRole, true);
        Results_BuildCoopTexts(r.coopRole);
    }
    return false;
}
