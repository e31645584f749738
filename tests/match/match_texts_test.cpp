// The kit's game-system, goal and pet texts as the match loads them, the goal data, and the two
// pet orders.
#include <gtest/gtest.h>

#include <physfs.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "match/game_system_texts.h"
#include "match/pet_orderings.h"
#include "match/state/norma_goals.h"
#include "shell/base/settings_record.h"
#include "database/pet_table.h"
#include "tests/match/match_test_support.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace {

// Checks the goal, game-system and pet texts against real game data, which is loaded once for the
// whole suite and shared by its tests. The suite set-up mounts two archives and loads the fonts
// together with the screen sections; the tear-down undoes only what the suite added. The match
// records are rebuilt for each test by the base fixture, so changes to stars, teams or wins do not
// carry over.
class MatchTexts : public matchtest::MatchTest {
protected:
    static void SetUpTestSuite()
    {
        g_Settings = SSettings();
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        // Another suite of the program may have mounted the archives already (the whole matches
        // keep theirs for the rest of the run): only what this suite adds is taken away again.
        s_WasInitialised = PHYSFS_isInit() != 0;
        s_Files.Init();
        const std::string data = testsupport::GameDir() + "/data/";
        s_Added.clear();
        for (const char* name : {"font.pak", "define.pak"}) {
            const std::string path = data + name;
            // Asked before mounting, because afterwards the path has a mount point either way and
            // the suite could not tell its own mounts from earlier ones.
            const bool mounted = PHYSFS_getMountPoint(path.c_str()) != nullptr;
            ASSERT_NE(0, s_Files.Mount(path, name == std::string("font.pak") ? "fonts" : "define", false));
            if (!mounted)
                s_Added.push_back(path);
        }
        g_Fonts.clear();
        Text_LoadFonts(); // loads the screen sections too
    }
    static void TearDownTestSuite()
    {
        if (PHYSFS_isInit()) {
            // With PhysicsFS already running before the suite, only the paths in s_Added are
            // unmounted; otherwise the whole library is shut down, which drops every mount at
            // once.
            if (s_WasInitialised) {
                for (const std::string& path : s_Added)
                    PHYSFS_unmount(path.c_str());
            } else {
                PHYSFS_deinit();
            }
        }
        g_Fonts.clear();
    }
    // Static because the suite-level set-up and tear-down run without a fixture object.
    static QZAFileOp s_Files;
    static bool s_WasInitialised;
    static std::vector<std::string> s_Added;
};
QZAFileOp MatchTexts::s_Files;
bool MatchTexts::s_WasInitialised = false;
std::vector<std::string> MatchTexts::s_Added;

TEST_F(MatchTexts, GameSystemTexts)
{
    ASSERT_EQ(g_GameSystemTexts.size(), 3u);
    EXPECT_FALSE(Match_GetGameSystemText(kTextRollToRevive).text.empty());
    EXPECT_LE(Match_GetGameSystemText(kTextRollToRevive).width, 260);
    EXPECT_TRUE(Match_GetGameSystemText(382).text.empty());
    Match_LoadGameSystemTexts(); // a second load replaces the three
    EXPECT_EQ(g_GameSystemTexts.size(), 3u);
}

TEST_F(MatchTexts, GoalTextsAndAmounts)
{
    EXPECT_EQ(g_NormaStrings.size(), 15u);
    EXPECT_EQ(g_NormaTextObjects.size(), 15u);
    // Types 0 and 12 lie outside the goals and give amount 0, kind 0 and text 362.
    const struct {
        int32_t type;
        int amount, kind, textId;
    } cases[] = {{1, 10, 1, 365}, {3, 70, 1, 365}, {5, 200, 1, 365}, {6, 2, 2, 367},
                 {9, 14, 2, 367}, {11, 1, 2, 366}, {0, 0, 0, 362},   {12, 0, 0, 362}};
    for (const auto& c : cases) {
        EXPECT_EQ(Match_GetNormaAmount(P(0), c.type), c.amount) << c.type;
        EXPECT_EQ(Match_GetNormaKind(c.type), c.kind) << c.type;
        EXPECT_EQ(Match_GetNormaTextId(c.type), c.textId) << c.type;
    }
    EXPECT_TRUE(Match_GetNormaString(362, 0, 0).empty());
    // The limit is inclusive: type 3 needs 70, so 69 fails and 70 passes.
    P(0).stars = 69;
    EXPECT_FALSE(Match_IsNormaReached(3, 0, false));
    P(0).stars = 70;
    EXPECT_TRUE(Match_IsNormaReached(3, 0, false));
    // An amount of 0 does not count as reached, although 70 stars exceed it.
    EXPECT_FALSE(Match_IsNormaReached(12, 0, false));

    P(0).normaType = 3;
    EXPECT_EQ(Match_GetNormaString(365, 0, 0), "Gather 70 stars");
    // Player -1 has no goal to read an amount from, so the placeholder stays in the text.
    EXPECT_NE(Match_GetNormaString(365, -1, 0).find("<normaamount>"), std::string::npos);

    g_GameMode = GameModeCoopBoss;
    for (CInGamePlayer& p : g_Players)
        p.teamId = 1;
    // Co-op scales the kinds differently: 70 stars become 105, while type 6 goes from 2 to 4.
    EXPECT_EQ(Match_GetNormaAmount(P(0), 3), 105) << "three teammates";
    EXPECT_EQ(Match_GetNormaAmount(P(0), 6), 4);
    EXPECT_EQ(Match_GetNormaTextId(11), 367);
    P(1).level = 1;
    P(1).wins = 4;
    EXPECT_TRUE(Match_IsCoopNormaReached(1)) << "either goal of the level";
}

TEST_F(MatchTexts, PetNamesAndOrders)
{
    EXPECT_EQ(g_PetTexts.size(), 50u);
    EXPECT_FALSE(Shop_GetPetName(40).empty());
    EXPECT_EQ(Shop_GetPetName(40), Shop_GetPetName(37)) << "colours of one kind share the name";
    EXPECT_TRUE(Shop_GetPetName(287).empty());
    EXPECT_EQ(Shop_FindPet(287), nullptr);
    EXPECT_EQ(Shop_GetPetKind(8003), 49);

    // 40 stands before 38 on purpose: a stable sort would keep that order if the comparison did
    // not break name ties by id.
    std::vector<int32_t> byName = {40, 38, 0, 39};
    std::stable_sort(byName.begin(), byName.end(), Match_PetLessByName);
    EXPECT_EQ(byName, (std::vector<int32_t>{38, 39, 40, 0})) << "equal names in ascending ids";
    std::vector<int32_t> byKey = {38, 40, 39};
    std::stable_sort(byKey.begin(), byKey.end(), Match_PetLessBySortKey);
    EXPECT_EQ(byKey, (std::vector<int32_t>{40, 39, 38})) << "equal keys in descending ids";
    EXPECT_TRUE(Match_PetLessBySortKey(0, 40)) << "rarity 3 before rarity 4";
}

} // namespace
