// The co-op roles: the unlock tables, the levels and their gains, the rewards of a reached row,
// the deck-point budget, and the role window's choices and input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "frontend/ui/mouse_pointer.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "online/steam/steam_services.h"
#include "profile/coop_icons.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_progression.h"
#include "profile/coop_room_link.h"
#include "profile/coop_unlock_display.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "tests/match/match_test_support.h"
#include "tests/support/test_steam.h"

namespace {

// What the window asked of a room with one unit entry.
struct SFakeRoom {
    bool hasUnits = true;
    int32_t unit = 100;
    // -9 is no role or level the window could pass, so finding it later proves that the setter was
    // not called.
    int32_t role = -9, level = -9;
    // Starts true, so that a false found later must have come through the link.
    bool roleHyper = true;
    int returns = 0;
    int32_t deckPoints = -1;
    bool pickerOpen = false;
    SInputState input;
    std::vector<int> heads;
};
// The link's callbacks look this object up at the moment of the call. A test can therefore replace
// the whole room by assignment and keep the installed link.
SFakeRoom g_Fake;

void InstallFakeRoom()
{
    g_Fake = SFakeRoom();
    SCoopRoomLink link;
    link.hasUnits = [] { return g_Fake.hasUnits; };
    link.currentUnit = [] { return g_Fake.unit; };
    link.setEntryCoop = [](int32_t role, int32_t level, bool hyper) {
        g_Fake.role = role, g_Fake.level = level, g_Fake.roleHyper = hyper;
    };
    link.setEntryRoleHyper = [](bool hyper) { g_Fake.roleHyper = hyper; };
    link.returnDeck = [](int32_t, int32_t) { ++g_Fake.returns; };
    link.setDeckPoints = [](int32_t points) { g_Fake.deckPoints = points; };
    // Hands out the address of the room's input, so a test changes the buttons and pointer in
    // place between two updates.
    link.input = []() -> const SInputState* { return &g_Fake.input; };
    link.pickerOpen = [] { return g_Fake.pickerOpen; };
    link.drawPartyHead = [](int slot, int32_t, int, int, int, int) { g_Fake.heads.push_back(slot); };
    Profile_SetCoopRoomLink(link);
}

std::vector<std::pair<int32_t, int32_t>> LevelsAndValues(const std::vector<SCoopUnlockEntry>& rows)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    // Rows of kind 2 are shown as -2 whatever value they carry, so the expected lists depend on
    // just their level.
    for (const SCoopUnlockEntry& e : rows)
        out.emplace_back(e.level, e.kind == 2 ? -2 : e.value);
    return out;
}

class CoopRoles : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the later lines work on the match and on the statistics
        // it sets up.
        matchtest::MatchTest::SetUp();
        g_GameMode = GameModeCoopBoss;
        Profile_BuildCoopUnlockTables();
        Profile_BuildCoopRoleRatings();
        Profile_LoadCoopExperience();
        // Dice, unlock mark and vorns start from nothing, so the reward tests can compare totals
        // and not differences.
        g_SaveData.OwnedDice.clear();
        g_SaveData.CoopUnlockMark = 0;
        g_SaveData.Vorns = 0;
        InstallFakeRoom();
    }
    void TearDown() override
    {
        // An empty link takes the fake room away from later tests, whose windows would otherwise
        // still call into it.
        Profile_SetCoopRoomLink(SCoopRoomLink());
        g_CoopUnlockDisplay = SCoopUnlockDisplay();
        if (auto* summer = dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(9)))
            summer->m_RewardFlags &= ~2u;
        g_CoopExperience.assign(kCoopRoles, 0);
        g_CoopRoleRatings.clear(); // the deck budgets of later suites start from unrated units
        matchtest::MatchTest::TearDown();
    }
    void SetExperience(int32_t role, int32_t experience)
    {
        // The roles read their experience from a loaded copy, so a changed statistic has no effect
        // until it is loaded again.
        testsupport::SetTestStat(kCoopFirstExperienceStat + role, experience);
        Profile_LoadCoopExperience();
    }
};

TEST_F(CoopRoles, LevelsFollowTheThresholds)
{
    EXPECT_EQ(Profile_CoopLevelThreshold(1), 100);
    EXPECT_EQ(Profile_CoopLevelThreshold(2), 230);
    EXPECT_EQ(Profile_CoopLevelThreshold(24), 10680);
    EXPECT_EQ(Profile_CoopLevelThreshold(25), 11500);
    // The threshold of a level is the experience at which the next one begins: 99 is still level 1
    // and 100 is level 2. Level 25 starts at 10680 and is the last, so 11500 adds none.
    const int32_t levels[][2] = {{-1, 1}, {99, 1}, {100, 2}, {10679, 24}, {10680, 25}, {11500, 25}};
    for (const auto& [experience, level] : levels)
        EXPECT_EQ(Profile_CoopLevelOf(experience), level) << experience;
}

TEST_F(CoopRoles, GainsAreCappedAndReachTheRowsOfEachNewLevel)
{
    // A gain of 1000 is cut to 400, which passes the first three thresholds and leads from level 1
    // to 4. The stepwise form returns the rows of levels 2, 3 and 4.
    const std::vector<SCoopUnlockEntry> rows = Profile_AddCoopExperienceStepwise(0, 1000);
    EXPECT_EQ(Profile_GetCoopExperience(0), 400);
    EXPECT_EQ(Profile_GetCoopLevel(0), 4);
    EXPECT_EQ(Net_GetStat(kCoopFirstExperienceStat), 400);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::make_pair(rows[0].level, rows[0].kind), std::make_pair(2, 2));
    EXPECT_EQ(std::make_pair(rows[1].level, rows[1].kind), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(rows[2].level, rows[2].kind), std::make_pair(4, 2));

    const SCoopUnlockEntry one = Profile_AddCoopExperience(1, 1000);
    EXPECT_EQ(std::make_pair(one.level, one.kind), std::make_pair(4, 2)) << "at once only the last level's row";

    SetExperience(2, 11400);
    // The cap also keeps the total within the last threshold: 11400 + 300 would pass 11500, so 100
    // remain.
    EXPECT_EQ(Profile_CapCoopExperienceGain(2, 300), 100);
    SetExperience(2, 11500);
    EXPECT_EQ(Profile_CapCoopExperienceGain(2, 300), 0);
    EXPECT_TRUE(Profile_AddCoopExperienceStepwise(2, 300).empty());
    EXPECT_EQ(Profile_AddCoopExperience(2, 300).kind, 0);
    EXPECT_EQ(Net_GetStat(kCoopFirstExperienceStat + 2), 11500);

    // An unread statistic is level 1 and gains nothing.
    g_CoopExperience[3] = -1;
    EXPECT_EQ(Profile_GetCoopLevel(3), 1);
    EXPECT_EQ(Profile_AddCoopExperience(3, 50).kind, 0);
    EXPECT_TRUE(Profile_AddCoopExperienceStepwise(3, 500).empty());
    EXPECT_EQ(g_CoopExperience[3], -1);

    testsupport::StopTestSteam();
    EXPECT_EQ(Profile_GetCoopLevel(0), 1) << "without the services every role is level 1";
    EXPECT_TRUE(Profile_AddCoopExperienceStepwise(0, 100).empty());
    // A role outside 0 to 4 has level 0, which differs from the level 1 of a valid role whose
    // experience is unknown.
    EXPECT_EQ(Profile_GetCoopLevel(-1), 0);
    EXPECT_EQ(Profile_GetCoopLevel(5), 0);
}

TEST_F(CoopRoles, TheSupportsSortedListAndItsReplacedAbilities)
{
    // The pairs are level and value, with -2 for a deck-point row. The three abilities of level 1
    // come first.
    const std::vector<std::pair<int32_t, int32_t>> sorted = {
        {1, 14}, {1, 16}, {1, 17}, {2, -2}, {4, -2}, {6, 18}, {8, 15}, {10, 37},
        {12, -2}, {13, 20}, {15, 21}, {17, -2}, {19, 19}, {21, -2}, {25, 22}};
    EXPECT_EQ(LevelsAndValues(Profile_GetSortedCoopUnlocks(2)), sorted);

    // Level 12 carries a deck-point row before its vorn row.
    const std::vector<SCoopUnlockEntry>& table = Profile_GetCoopUnlockTable(0);
    std::vector<int32_t> kindsAt12;
    for (const SCoopUnlockEntry& e : table)
        if (e.level == 12)
            kindsAt12.push_back(e.kind);
    EXPECT_EQ(kindsAt12, (std::vector<int32_t>{2, 1}));

    const auto abilitiesAt = [this](int32_t experience) {
        SetExperience(2, experience);
        std::vector<int32_t> out;
        // The filter depends on the level just set: at level 7 ability 18 has replaced 17, yet it
        // is not displaced by 19, which is reached at level 19. Rows not reached are dropped
        // afterwards.
        for (const SCoopUnlockEntry& e : Profile_FilterSupersededAbilities(Profile_GetSortedCoopUnlocks(2)))
            if (e.kind == 3 && e.value != 37 && e.level <= Profile_GetCoopLevel(2))
                out.push_back(e.value);
        return out;
    };
    EXPECT_EQ(abilitiesAt(Profile_CoopLevelThreshold(6)), (std::vector<int32_t>{14, 16, 18})) << "level 7";
    const std::vector<int32_t> at19 = abilitiesAt(Profile_CoopLevelThreshold(18));
    EXPECT_EQ(std::count(at19.begin(), at19.end(), 17), 0);
    EXPECT_EQ(std::count(at19.begin(), at19.end(), 18), 0);
    EXPECT_EQ(std::count(at19.begin(), at19.end(), 19), 1);

    EXPECT_TRUE(Profile_GetCoopAbilityText(37, -1).name.text.empty());
    EXPECT_TRUE(Profile_GetCoopAbilityText(40, 2).name.text.empty());
    EXPECT_EQ(Profile_GetCoopAbilityCard(3, false), 0);
    EXPECT_EQ(Profile_GetCoopAbilityCard(18, false), 2675);
    // The second argument asks for the ability to be reached. Without it, as for 18 above, the
    // card is given at any level.
    EXPECT_EQ(Profile_GetCoopAbilityCard(22, true), 0) << "level 25 not reached";
}

TEST_F(CoopRoles, BudgetRatingsAndComputerLevels)
{
    SetExperience(0, Profile_CoopLevelThreshold(11)); // level 12
    EXPECT_EQ(Profile_GetCoopRoleRating(100, 0), 2);
    // Unit 100 has rating 2 in this role, and together with the deck-point rows reached by level
    // 12 this makes 20. A missing role or unit has no budget at all.
    EXPECT_EQ(Profile_GetCoopDeckPointBudget(0, 100), 20);
    EXPECT_EQ(Profile_GetCoopDeckPointBudget(-1, 100), 0);
    EXPECT_EQ(Profile_GetCoopDeckPointBudget(0, 0), 0);

    const size_t known = g_CoopRoleRatings.size();
    EXPECT_EQ(known, 54u);
    EXPECT_EQ(Profile_GetCoopRoleRatings(4242), CoopRatings{});
    EXPECT_EQ(Profile_GetCoopDeckPointBudget(1, 4242), 10);
    EXPECT_EQ(g_CoopRoleRatings.size(), known) << "a lookup adds no unit";

    const int highest = std::max(5, 8);
    // The level is random, so many draws are checked against the limits 8 - 3 = 5 and 8 + 3 = 11.
    for (int k = 0; k < 200; ++k) {
        Profile_SetRandomCoopLevel(P(2), highest);
        EXPECT_GE(P(2).coopLevel, 5);
        EXPECT_LE(P(2).coopLevel, 11);
    }
    // Here the spread of 3 would leave the valid levels: 24 could reach 27 and 1 could fall to -2,
    // so the result must be held within 1 to 25.
    for (int k = 0; k < 50; ++k) {
        Profile_SetRandomCoopLevel(P(3), 24);
        EXPECT_LE(P(3).coopLevel, 25);
        Profile_SetRandomCoopLevel(P(3), 1);
        EXPECT_GE(P(3).coopLevel, 1);
    }

    // The flag says whether a role is required: an invalid one then becomes 0, and otherwise -1
    // for no role.
    EXPECT_EQ(Profile_RepairCoopRole(7, true), 0);
    EXPECT_EQ(Profile_RepairCoopRole(-1, true), 0);
    EXPECT_EQ(Profile_RepairCoopRole(-1, false), -1);
    EXPECT_EQ(Profile_RepairCoopRole(-5, false), -1);
    EXPECT_EQ(Profile_RepairCoopLevel(0), 1);
    EXPECT_EQ(Profile_RepairCoopLevel(99), 25);
    EXPECT_EQ(Profile_RepairCoopLevel(12), 12);
}

TEST_F(CoopRoles, ExcludedCardsStayOutOfCoopDecks)
{
    Profile_BuildCoopExcludedCards();
    // 152 and 2602 have a cost below 999 but stand on the exclusion list; 150 does not.
    for (const auto& [card, allowed] : {std::pair{152, false}, std::pair{2602, false}, std::pair{150, true}})
        EXPECT_EQ(Profile_IsCardAllowedInCoopDeck(card), allowed) << card;
    // The list is global, so it is emptied again for the tests that follow.
    g_CoopExcludedCards.clear();
}

TEST_F(CoopRoles, RewardsOfReachedRowsComeOnce)
{
    // A vorn row of level 11. The role is at level 10 below, so the extra rewards must follow from
    // the role's reached level and not from the level of the row.
    const SCoopUnlockEntry vorns{11, 1, 0, 747, 0};
    // The guardian at level 10: its achievement and dice 35, then the vorns.
    SetExperience(1, Profile_CoopLevelThreshold(9));
    std::vector<SCoopRewardNotice> notices;
    EXPECT_TRUE(Profile_GrantCoopUnlockReward(vorns, 1, &notices));
    EXPECT_EQ(g_SaveData.Vorns, 50);
    EXPECT_TRUE(Shop_IsDiceOwned(35));
    EXPECT_EQ(testsupport::TestAchievements().count(160), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, 3);
    EXPECT_EQ(notices[0].diceId, 35);
    notices.clear();
    // Dice and achievement are held back once owned, while the row itself pays 50 vorns at each
    // call. Granting a row once is therefore up to the caller.
    EXPECT_TRUE(Profile_GrantCoopUnlockReward(vorns, 1, &notices));
    EXPECT_TRUE(notices.empty()) << "granting twice grants nothing new";
    EXPECT_EQ(g_SaveData.Vorns, 100) << "but the vorns of every row";
    EXPECT_FALSE(Profile_GrantCoopUnlockReward(SCoopUnlockEntry{0, 0, 0, -1, 0}, 1, &notices));

    // The attacker at level 10 unlocks the avenger with two notices; nothing below level 10.
    SetExperience(0, Profile_CoopLevelThreshold(8));
    // Experience at the eighth threshold means level 9, one short of the unlock, so the mark stays
    // 0.
    Profile_GrantCoopUnlockReward(vorns, 0, &notices);
    EXPECT_EQ(g_SaveData.CoopUnlockMark, 0);
    SetExperience(0, Profile_CoopLevelThreshold(9));
    EXPECT_FALSE(Profile_IsCoopRoleAvailable(3));
    notices.clear();
    Profile_GrantCoopUnlockReward(vorns, 0, &notices);
    // The mark is what makes role 3 available, as the two availability checks around the grant
    // show.
    EXPECT_EQ(g_SaveData.CoopUnlockMark, 1);
    EXPECT_TRUE(Profile_IsCoopRoleAvailable(3));
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].diceId, 34);
    EXPECT_EQ(std::make_pair(notices[1].kind, notices[1].menuText), std::make_pair(8, 696));
    EXPECT_EQ(std::make_pair(notices[2].kind, notices[2].cardId), std::make_pair(7, 2649));
    EXPECT_EQ(testsupport::TestAchievements().count(159), 1u);

    // The dealer: only once the summer reward makes it available; dice 46 and 47, achievement 178.
    SetExperience(4, Profile_CoopLevelThreshold(24));
    // The list of notices may be null. The level is high enough here, so the missing dice come
    // from the role not being available yet.
    EXPECT_TRUE(Profile_GrantCoopUnlockReward(vorns, 4, nullptr));
    EXPECT_FALSE(Shop_IsDiceOwned(46));
    auto* summer = dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(9));
    ASSERT_NE(summer, nullptr);
    // Nothing but this flag changes between the two grants. TearDown clears it, since the event
    // object outlives the test.
    summer->m_RewardFlags |= 2u; // the dealer class
    Profile_GrantCoopUnlockReward(vorns, 4, nullptr);
    EXPECT_TRUE(Shop_IsDiceOwned(46));
    EXPECT_TRUE(Shop_IsDiceOwned(47));
    EXPECT_EQ(testsupport::TestAchievements().count(178), 1u);

    // The role hyper row alone gives the achievement below level 10 too.
    testsupport::ClearTestAchievements();
    // At level 1 the achievement can come only from the row with ability 37, and the dice tied to
    // level 10 stay out.
    SetExperience(2, 0);
    Profile_GrantCoopUnlockReward(SCoopUnlockEntry{10, 3, 37, -1, 318}, 2, nullptr);
    EXPECT_EQ(testsupport::TestAchievements().count(161), 1u);
    EXPECT_FALSE(Shop_IsDiceOwned(36));
}

TEST_F(CoopRoles, SelectingARoleSetsThePlayerAndTheBudget)
{
    SetExperience(1, Profile_CoopLevelThreshold(11)); // guardian level 12
    // Set to 0 so that the 12 found later must have been written by the selection.
    P(0).coopLevel = 0;
    SCoopUnlockDisplay& d = g_CoopUnlockDisplay;
    d.Build();
    // Drops whatever Build may have counted, so the single return below belongs to SelectRole.
    g_Fake.returns = 0;
    d.SelectRole(1);
    EXPECT_EQ(d.selectedRole, 1);
    EXPECT_TRUE(d.roleHyperAvailable);
    EXPECT_EQ(std::make_tuple(g_Fake.role, g_Fake.level, g_Fake.roleHyper), std::make_tuple(1, 12, false));
    EXPECT_EQ(Match_GetCoopRole(P(0)), 1);
    EXPECT_EQ(Match_GetCoopLevel(P(0)), 12);
    EXPECT_EQ(g_Fake.returns, 1) << "the deck goes back to the collection";
    EXPECT_EQ(g_Fake.deckPoints, 20) << "unit 100 rates 2 as a guardian (17), three deck-point rows reached";
    EXPECT_NE(d.levelText.text.find("12"), std::string::npos) << d.levelText.text;
    // The text shows the experience against the next threshold: level 12 begins at 2750 and ends
    // at 3180.
    EXPECT_NE(d.experienceText.text.find("2750/3180"), std::string::npos) << d.experienceText.text;

    // With no units only the display's own fields change.
    g_Fake = SFakeRoom();
    g_Fake.hasUnits = false;
    d.SelectRole(2);
    EXPECT_EQ(d.selectedRole, 2);
    EXPECT_FALSE(d.roleHyperAvailable);
    EXPECT_EQ(g_Fake.role, -9);
    EXPECT_EQ(g_Fake.returns, 0);
    EXPECT_EQ(Match_GetCoopRole(P(0)), 1);
    // The display has moved to role 2, but its texts are not rebuilt without units, so they must
    // not be taken as a sign of the selected role.
    EXPECT_NE(d.levelText.text.find("12"), std::string::npos) << "the texts stay those of the guardian";
}

TEST_F(CoopRoles, PanelsListReachedAbilitiesAndLockTheRest)
{
    SetExperience(2, Profile_CoopLevelThreshold(6)); // support level 7
    SCoopUnlockPanel panel;
    panel.Build(2, true);
    EXPECT_EQ(panel.abilityButtons.size(), 3u) << "14, 16 and 18";
    EXPECT_EQ(panel.names.size(), 3u);
    // The strip: no icon for the level-1 abilities, kind 3 for reached abilities, 0 when locked.
    ASSERT_EQ(panel.icons.size(), 12u);
    // The support's list has fifteen rows and the strip leaves out the three of level 1. Index 0
    // is therefore level 2, index 2 level 6 and index 3 level 8.
    EXPECT_EQ(panel.icons[0].kind, 2) << "deck point at 2";
    EXPECT_EQ(panel.icons[2].kind, 3) << "ability 18 at 6";
    EXPECT_EQ(panel.icons[3].kind, 0) << "ability 15 at 8 is locked";

    SetExperience(2, 0);
    // With false no button is built, not even for the three abilities that level 1 already has.
    panel.Build(2, false);
    EXPECT_TRUE(panel.abilityButtons.empty());
    for (const SUnlockIcon& icon : panel.icons)
        EXPECT_EQ(icon.kind, 0) << "everything locked at level 1";
}

TEST_F(CoopRoles, RoleButtonsStandSeventyApart)
{
    // The row is centred on the given x: button i of n stands at x + 70 * i - 35 * (n - 1). For
    // the middle of three this is 640, and for the second of four around 400 it is 400 + 70 - 105
    // = 365.
    EXPECT_EQ(Profile_CoopRoleButtonX(640, 0, 3), 570);
    EXPECT_EQ(Profile_CoopRoleButtonX(640, 1, 3), 640);
    EXPECT_EQ(Profile_CoopRoleButtonX(640, 2, 3), 710);
    EXPECT_EQ(Profile_CoopRoleButtonX(640, 0, 5), 500);
    EXPECT_EQ(Profile_CoopRoleButtonX(640, 4, 5), 780);
    EXPECT_EQ(Profile_CoopRoleButtonX(400, 1, 4), 365);
    EXPECT_EQ(Profile_CountVisibleCoopRoles(), 3);
    // The unlock mark adds the fourth button, which also shifts the whole row, because the
    // positions depend on the count.
    g_SaveData.CoopUnlockMark = 1;
    EXPECT_EQ(Profile_CountVisibleCoopRoles(), 4);
}

TEST_F(CoopRoles, LevelDigitsAndIconsWithoutARole)
{
    const std::vector<SCoopDigitPlace> seven = Profile_LayOutCoopLevelDigits(7, 100, 50, 0.8f);
    ASSERT_EQ(seven.size(), 1u);
    EXPECT_EQ(seven[0].x, 100);
    EXPECT_EQ(seven[0].half * 2, 20);
    const std::vector<SCoopDigitPlace> twentyFive = Profile_LayOutCoopLevelDigits(25, 100, 50, 0.8f);
    ASSERT_EQ(twentyFive.size(), 2u);
    EXPECT_EQ(std::make_pair(twentyFive[0].digit, twentyFive[0].x), std::make_pair(2, 100));
    // The first digit keeps the given x and the second follows 16 further on, so a two-digit level
    // grows to the right and is not centred again.
    EXPECT_EQ(std::make_pair(twentyFive[1].digit, twentyFive[1].x), std::make_pair(5, 116));

    // Twelve stand-in entries (never drawn): role 5 would be the first boss counter icon.
    g_CoopTextures.assign(kCoopTextureCount, reinterpret_cast<CTexture*>(uintptr_t(0x1000)));
    EXPECT_EQ(Profile_GetCoopRoleIcon(-1), nullptr);
    // The texture table does have an entry for 5, so the role must be checked against the role
    // count and not against the table size.
    EXPECT_EQ(Profile_GetCoopRoleIcon(5), nullptr);
    EXPECT_NE(Profile_GetCoopRoleIcon(4), nullptr);
    EXPECT_EQ(Profile_GetCoopTexture(12), nullptr);
    // The entries point at no real texture, so they are removed before anything can draw or
    // release them.
    g_CoopTextures.clear();
}

TEST_F(CoopRoles, TheBossPortraitsSquareIsCentredLeftOfTheScreensMiddle)
{
    const int w = g_ResolutionWidth;
    g_ResolutionWidth = 1280;
    // The centre is 575, 60 and the edges lie 50 away and belong to the square: x from 525 to 625,
    // y from 10 to 110. The last point, 695, mirrors the right edge and must miss.
    const int cx = 640 - 65;
    const int points[][3] = {{cx, 60, 1},      {cx - 50, 10, 1}, {cx + 50, 110, 1},
                             {cx - 51, 60, 0}, {cx, 111, 0},     {640 + 55, 60, 0}};
    for (const auto& [x, y, inside] : points) {
        g_PointerX = x;
        g_PointerY = y;
        EXPECT_EQ(Profile_IsPointerOnCoopBossPortrait(), inside != 0) << x << ", " << y;
    }
    g_ResolutionWidth = w;
}

TEST_F(CoopRoles, TheWindowClosesOnARightClickAndIgnoresRolesWhilePickersAreOpen)
{
    SCoopUnlockDisplay& d = g_CoopUnlockDisplay;
    d.Build();
    d.SelectRole(0);
    g_ResolutionWidth = 1280;
    g_ResolutionHeight = 720;
    // The buttons are placed by hand because no frame is drawn here. With size 64 and pivot 32,
    // the third one at 710, 190 covers x from about 678 to 742.
    for (int r = 0; r < 3; ++r) {
        CButton& b = d.roleButtons[size_t(r)];
        b.SetSize(64.0f, 64.0f, 0.0f);
        b.SetPivot(32.0f, 32.0f, 0.0f);
        b.SetPositionInt(Profile_CoopRoleButtonX(640, r, 3), 190);
    }
    // The window spans x 340 to 940 and y 140 to 600, which decides what counts as a click inside.
    d.windowButton.SetPositionInt(340, 140);
    d.windowButton.SetSize(600.0f, 460.0f, 0.0f);
    d.visible = true;

    // The global pointer and the room's input are kept equal, so hover and click refer to the same
    // point whichever source they read.
    g_PointerX = g_Fake.input.pointerX = 710;
    g_PointerY = g_Fake.input.pointerY = 190;
    g_Fake.input.leftButton = INPUT_PRESSED;
    g_Fake.pickerOpen = true;
    Profile_UpdateCoopUnlockDisplay();
    EXPECT_EQ(d.selectedRole, 0) << "the picker is open";
    EXPECT_TRUE(d.visible) << "a left click inside keeps the window";
    // Hovering is still tracked with a picker open; only the selection is held back.
    EXPECT_EQ(d.hoveredRole, 2);

    // Pointer and button stay as they were, so the selection that now happens is due to the closed
    // picker alone.
    g_Fake.pickerOpen = false;
    Profile_UpdateCoopUnlockDisplay();
    EXPECT_EQ(d.selectedRole, 2);
    EXPECT_TRUE(d.visible);

    // The left button is released first, so that the right one alone closes the window, although
    // the pointer is still over a role.
    g_Fake.input.leftButton = INPUT_UP;
    g_Fake.input.rightButton = INPUT_PRESSED;
    Profile_UpdateCoopUnlockDisplay();
    EXPECT_FALSE(d.visible);

    d.visible = true;
    // The height stays 190, within the window, so x = 10 is what puts the click outside.
    g_PointerX = g_Fake.input.pointerX = 10;
    g_Fake.input.rightButton = INPUT_UP;
    g_Fake.input.leftButton = INPUT_PRESSED;
    Profile_UpdateCoopUnlockDisplay();
    EXPECT_FALSE(d.visible) << "a left click outside closes it";
}

TEST_F(CoopRoles, ThePartyStripOfATwoPlayerRoom)
{
    // Kind 2 counts as taking part and kind 0 does not, which leaves players 0 and 1 with a head.
    P(1).controllerKind = 2;
    P(2).controllerKind = 0;
    P(3).controllerKind = 0;
    const std::vector<SCoopPartySlot> slots = Profile_ListCoopPartySlots(100, 20);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(slots[0].head && slots[1].head);
    EXPECT_FALSE(slots[2].head || slots[3].head);
    EXPECT_EQ(slots[1].x, 100 + 10 + 45);
    // Heads take 45 each after a margin of 10. The first empty slot follows both, 90 further on,
    // with an offset of 4: 100 + 10 + 90 + 4 = 204.
    EXPECT_EQ(slots[2].x, 100 + 10 + 90 + 4);
    // The session flag is global, so it is set just around the draw call and does not reach other
    // tests.
    g_OnlineSession = true;
    Profile_DrawCoopPartyStrip(100, 20);
    g_OnlineSession = false;
    EXPECT_EQ(g_Fake.heads, (std::vector<int>{0, 1}));
}

} // namespace
