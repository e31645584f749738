// The daily challenges on the embedded services with a clock of the test's: the day boundary, which
// slots a run replaces and their expiries, rerolls, the fall-backs of empty candidate lists, the
// Valentine expiry, progress with the paired units, texts and the claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "board/field_names.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "database/unit_names.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_services.h"
#include "shell/community_flags.h"
#include "shell/owned_dice_marks.h"
#include "shop/challenge_texts.h"
#include "shop/daily_challenges.h"
#include "tests/shop/shop_fixture.h"
#include "tests/support/test_steam.h"

namespace {

// Fixture with scripted draws: a test fills rolls and betweens with the numbers it wants, and the
// generators installed in SetUp hand them out in order.
class Challenges : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        testsupport::StartTestSteam();
        ASSERT_TRUE(g_SteamStatsReceived);
        // The day start is worked out from the same service clock the challenges use, so the
        // expected expiries hold on whatever day the test runs.
        now = int64_t(Net_GetSteamUtils()->GetServerRealTime());
        dayStart = Shop_GetChallengeDayStart(now);
        for (SDailyChallenge& c : g_DailyChallenges)
            c = SDailyChallenge();
        // Category draws give 1 (slot 0: generic plays; slot 1: units) unless a test scripts them.
        Shop_SetChallengeRandom({[this] { return Next(rolls, 0); }, [this](int a, int b) {
                                     return std::clamp(Next(betweens, 1), a, b);
                                 }});
    }
    void TearDown() override
    {
        // The installed generators capture this fixture, so they must be removed before it is
        // destroyed; a later draw would otherwise reach a dead object.
        Shop_SetChallengeRandom({});
        for (SDailyChallenge& c : g_DailyChallenges)
            c = SDailyChallenge();
        g_ChallengeTexts.clear();
        testsupport::StopTestSteam();
        ShopTest::TearDown();
    }
    // Takes the next scripted number, or the given default once the queue is empty. A test
    // therefore scripts just the first draws it cares about. Numbers from betweens are also
    // clamped to the range asked for, so a scripted 0 becomes 1 if the range starts at 1.
    static int Next(std::deque<int>& q, int otherwise)
    {
        if (q.empty())
            return otherwise;
        const int v = q.front();
        q.pop_front();
        return v;
    }
    // A challenge without units, cards or fields; -1 means no field, as 0 is a valid field index.
    // Mind the order: here progress comes before goal, while the function called takes the goal
    // second, before the expiry.
    static SDailyChallenge Slot(int32_t kind, int64_t expiry, int32_t progress = 0, int32_t goal = 5)
    {
        return Shop_MakeDailyChallenge(kind, goal, expiry, 0, 0, -1, -1, 0, 0, progress, false);
    }

    int64_t now = 0, dayStart = 0;
    std::deque<int> rolls, betweens;
};

TEST_F(Challenges, TheDayStartsAtEightUtc)
{
    // This moment is 28800 seconds, or eight hours, past a midnight UTC. The boundary itself
    // belongs to the new day, and one second earlier still belongs to the day before.
    const int64_t base = 1553587200 + 86400 * 10;
    EXPECT_EQ(Shop_GetChallengeDayStart(base + 100), base);
    EXPECT_EQ(Shop_GetChallengeDayStart(base), base);
    EXPECT_EQ(Shop_GetChallengeDayStart(base - 1), base - 86400);
}

TEST_F(Challenges, ExpiredSlotsAreMadeOneDayApartAndValidOnesStay)
{
    // -1 means that no slot is being rerolled, so just the slots that need it are replaced. All
    // three are blank here and end three, two and one days after the day start.
    ASSERT_TRUE(Shop_UpdateDailyChallenges(-1));
    EXPECT_EQ(g_DailyChallenges[0].expiry, dayStart + 3 * 86400);
    EXPECT_EQ(g_DailyChallenges[1].expiry, dayStart + 2 * 86400);
    EXPECT_EQ(g_DailyChallenges[2].expiry, dayStart + 86400);
    EXPECT_EQ(g_DailyChallenges[0].kind, 0);
    EXPECT_EQ(g_DailyChallenges[1].kind, 150);

    // One expired slot among two valid ones gets three days.
    const SDailyChallenge kept0 = g_DailyChallenges[0], kept2 = g_DailyChallenges[2];
    // An expiry equal to the day start already counts as expired.
    g_DailyChallenges[1].expiry = dayStart;
    ASSERT_TRUE(Shop_UpdateDailyChallenges(-1));
    EXPECT_EQ(g_DailyChallenges[0].kind, kept0.kind);
    EXPECT_EQ(g_DailyChallenges[0].expiry, kept0.expiry);
    EXPECT_EQ(g_DailyChallenges[1].expiry, dayStart + 3 * 86400);
    EXPECT_EQ(g_DailyChallenges[2].expiry, kept2.expiry);
}

TEST_F(Challenges, ARepeatedKindIsReplacedAndARerollKeepsItsExpiry)
{
    const int64_t valid = dayStart + 2 * 86400;
    // Slots 0 and 2 hold the same kind and all three are still valid, so the repeat is the sole
    // reason for a replacement. The earlier slot stays and the later one is drawn again.
    g_DailyChallenges[0] = Slot(3, valid);
    g_DailyChallenges[1] = Slot(150, valid);
    g_DailyChallenges[2] = Slot(3, valid);
    rolls = {6}; // 6 % 9 + 1 = 7: traps
    ASSERT_TRUE(Shop_UpdateDailyChallenges(-1));
    EXPECT_EQ(g_DailyChallenges[0].kind, 3);
    EXPECT_EQ(g_DailyChallenges[2].kind, 7);
    EXPECT_EQ(g_DailyChallenges[2].goal, 12);
    EXPECT_EQ(g_DailyChallenges[2].expiry, dayStart + 3 * 86400);

    // A reroll of slot 1 keeps slot 1's expiry.
    g_DailyChallenges[1].expiry = valid;
    // Passing a slot number replaces that slot even though it is valid. The default draw gives
    // kind 150 again, so a reroll may return the kind it replaces.
    ASSERT_TRUE(Shop_UpdateDailyChallenges(1));
    EXPECT_EQ(g_DailyChallenges[1].kind, 150);
    EXPECT_EQ(g_DailyChallenges[1].expiry, valid);
    EXPECT_EQ(g_DailyChallenges[1].progress, 0);
    // A reroll of slot 0 into the generic plays (category 0) takes the day's expiry instead.
    betweens = {1};
    ASSERT_TRUE(Shop_UpdateDailyChallenges(0));
    EXPECT_EQ(g_DailyChallenges[0].kind, 0);
    EXPECT_EQ(g_DailyChallenges[0].expiry, dayStart + 3 * 86400);
}

TEST_F(Challenges, EmptyCardAndFieldListsFallBackToTheGenericKinds)
{
    // Slot 0 draws the fields (0 -> category 3), slot 1 the cards (0 -> category 2): the save holds
    // neither.
    g_SaveData.ObtainedCards.clear();
    g_SaveData.OwnedCards.clear();
    std::fill(std::begin(g_SaveData.FieldUnlocks), std::end(g_SaveData.FieldUnlocks), int8_t(0));
    betweens = {0, 0};
    rolls = {0, 1};
    ASSERT_TRUE(Shop_UpdateDailyChallenges(-1));
    for (int n = 0; n < 2; ++n) {
        const int32_t kind = g_DailyChallenges[n].kind;
        // The fall-back may give any generic kind from 1 to 9 except 4 and 5.
        EXPECT_TRUE(kind >= 1 && kind <= 9 && kind != 4 && kind != 5) << n << ": " << kind;
    }
    // With two fields bought, slot 0 gets a field pair.
    g_SaveData.FieldUnlocks[0] = -1;
    g_SaveData.FieldUnlocks[1] = -1;
    // Expiry 0 forces slot 0 to be drawn again while the other slots are still valid.
    g_DailyChallenges[0].expiry = 0;
    betweens = {0, 0, 1};
    ASSERT_TRUE(Shop_UpdateDailyChallenges(-1));
    EXPECT_EQ(g_DailyChallenges[0].kind, 221);
    EXPECT_NE(g_DailyChallenges[0].fieldA, g_DailyChallenges[0].fieldB);
}

TEST_F(Challenges, TheValentineChallengeRunsPastItsFixedEnd)
{
    // The flag is raised through the global stat that backs it, so the update sees it the way it
    // would see one from the services.
    testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(7), 1);
    ASSERT_TRUE(Game_HasStatFlag(7, true));
    ASSERT_TRUE(Shop_UpdateDailyChallenges(-1));
    EXPECT_EQ(g_DailyChallenges[0].kind, 300);
    // The later of the two ends applies: the fixed one while it lies ahead, and the usual three
    // days once it has passed.
    EXPECT_EQ(g_DailyChallenges[0].expiry, std::max(kValentineChallengeExpiry, dayStart + 3 * 86400));
    EXPECT_NE(g_DailyChallenges[1].kind, 300) << "one special challenge a run";
}

TEST_F(Challenges, WithoutTheServicesNothingChanges)
{
    testsupport::StopTestSteam();
    // Expiry 5 is long past, so with the services running this slot would be replaced. Without
    // their clock the update returns false and leaves it alone.
    g_DailyChallenges[0] = Slot(3, 5);
    EXPECT_FALSE(Shop_UpdateDailyChallenges(-1));
    EXPECT_EQ(g_DailyChallenges[0].kind, 3);
    EXPECT_EQ(Shop_GetChallengeSecondsLeft(0), kChallengeSecondsWithoutClock);
}

TEST_F(Challenges, ProgressCountsThePairedUnitsAndHasNoBound)
{
    // Unit 112 is not named in the challenge, yet a match with it has to count because it is
    // paired with 150.
    g_DailyChallenges[0] = Shop_MakeDailyChallenge(150, 2, 0, 150, 104, -1, -1, 0, 0, 0, false);
    ASSERT_EQ(g_DailyChallenges[0].unitA, 150);
    g_DailyChallenges[1] = Shop_MakeDailyChallenge(2, 650, 0, 0, 0, -1, -1, 0, 0, 640, false);
    g_DailyChallenges[2] = Shop_MakeDailyChallenge(1, 1, 0, 0, 0, -1, -1, 0, 0, 0, false);
    // One lost match tests three rules at once: the unit challenge counts it, the star challenge
    // goes from 640 to 670 past its goal of 650, and kind 1 stays at 0 without a win.
    SChallengeMatchFigures figures;
    figures.unit = 112;
    figures.stars = 30;
    figures.won = false;
    Shop_SetChallengeMatchFigures(figures);
    Shop_AddChallengeProgress();
    EXPECT_EQ(g_DailyChallenges[0].progress, 1) << "unit 112 plays as 150";
    EXPECT_EQ(g_DailyChallenges[1].progress, 670);
    EXPECT_EQ(g_DailyChallenges[2].progress, 0);
}

TEST_F(Challenges, TemplatesTakeTheirValuesWhereTheyStand)
{
    // Names fill each %s in order and the number fills %d wherever it stands, since word order
    // differs between languages. A doubled percent sign stays as it is and does not start a
    // placeholder, so the d after 50%% is plain text. A placeholder such as %x is left alone, and
    // so is a %s when a single name is given.
    const struct {
        const char* text;
        std::vector<std::string> names;
        const char* expected;
    } cases[] = {
        {"Play %d matches as %s or %s", {"Toren", "Mira"}, "Play 2 matches as Toren or Mira"},
        {"Als %s oder %s: %d Spiele", {"Toren", "Mira"}, "Als Toren oder Mira: 2 Spiele"},
        {"Play some matches", {}, "Play some matches"},
        {"Play %s", {"Toren"}, "Play %s"},
        {"Win %d at 100%% or %x", {}, "Win 2 at 100%% or %x"},
        {"Win %d, 50%%d off", {}, "Win 2, 50%%d off"},
        {"Only 50%%d", {}, "Only 50%%d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shop_FillChallengeTemplate(c.text, c.names, 2), c.expected) << c.text;
}

TEST_F(Challenges, TheDescriptionShowsTheTimeLeftAndClampedProgress)
{
    g_ChallengeTexts[853] = "Play %d matches";
    g_ChallengeTexts[877] = "d";
    // One day, 7200 and 300 seconds give 1d 02:05; the last 7 seconds are dropped. Progress 7 of 5
    // is shown as 5 / 5, while the stored value stays 7, as checked below.
    g_DailyChallenges[0] = Slot(0, now + 86400 + 3600 * 2 + 60 * 5 + 7, 7, 5);
    EXPECT_EQ(Shop_GetChallengeDescription(0), "Play 5 matches (1d 02:05)\n5 / 5");
    EXPECT_EQ(g_DailyChallenges[0].progress, 7);
    // An expiry in the past shows 00:00 instead of a negative time, and the day part is left out
    // when there is no full day.
    g_DailyChallenges[1] = Slot(777, now - 10); // an unknown kind takes the generic template
    EXPECT_EQ(Shop_GetChallengeDescription(1), "Play 5 matches (00:00)\n0 / 5");
}

TEST_F(Challenges, DescriptionsNameTheirUnitsCardsAndFields)
{
    // The names as the game holds them once its texts are loaded: units by unit, cards on their
    // faces (size class 1), fields by text id.
    g_UnitNames[104] = "Sefa";
    g_UnitNames[20005] = "Vesna";
    // Three size classes are created first, so that index 1 exists when the name is written.
    g_CardDefs[151].texts.assign(3, SCardText());
    g_CardDefs[151].texts[1].name.text = "Quick Step";
    g_CardDefs[1009].texts.assign(3, SCardText());
    g_CardDefs[1009].texts[1].name.text = "Sour Candy";
    g_FieldNameTexts[206 + 3] = "Lagoon";
    g_FieldNameTexts[206 + 11] = "Highway";
    g_ChallengeTexts[864] = "Play %d matches as %s or %s";
    g_ChallengeTexts[868] = "Bring %s or %s in %d matches";
    g_ChallengeTexts[871] = "Win on %s or %s %d time";
    const struct {
        SDailyChallenge slot;
        const char* expected;
    } cases[] = {
        {Shop_MakeDailyChallenge(150, 2, now, 104, 20005, -1, -1, 0, 0, 0, false), "Play 2 matches as Sefa or Vesna"},
        {Shop_MakeDailyChallenge(202, 2, now, 0, 0, -1, -1, 151, 1009, 0, false),
         "Bring Quick Step or Sour Candy in 2 matches"},
        {Shop_MakeDailyChallenge(221, 1, now, 0, 0, 3, 11, 0, 0, 0, false), "Win on Lagoon or Highway 1 time"},
    };
    for (const auto& c : cases) {
        g_DailyChallenges[0] = c.slot;
        const std::string text = Shop_GetChallengeDescription(0);
        // The text is cut before the time left, which is not what this test is about.
        EXPECT_EQ(text.substr(0, text.find(" (")), c.expected);
    }
    // These tables are global, so the names set by hand are removed and the card table is built
    // anew for the tests that follow.
    g_UnitNames.erase(104);
    g_UnitNames.erase(20005);
    g_FieldNameTexts.clear();
    Db_BuildCardTable();
}

TEST_F(Challenges, ClaimsPayVornsAndTheEventRewards)
{
    // All three slots are complete and unclaimed. Slots 0 and 1 hold event kinds and slot 2 a
    // generic one, so the two claim functions can be told apart.
    g_DailyChallenges[0] = Slot(303, 0, 20, 20);
    g_DailyChallenges[1] = Slot(300, 0, 10, 10);
    g_DailyChallenges[2] = Slot(1, 0, 1, 1);
    int32_t counted = 0;
    EXPECT_EQ(Shop_ClaimSpecialChallengeReward(counted), 300);
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(Shop_IsDiceOwned(18));
    EXPECT_EQ(g_SaveData.ChallengeLevel, 50) << "home mark 4 not owned yet";
    EXPECT_FALSE(g_DailyChallenges[2].claimed) << "generic kinds are the vorns'";
    EXPECT_EQ(Shop_ClaimChallengeRewards(), 40);
    // A second claim pays 0, because the first one has used up what was complete.
    EXPECT_EQ(Shop_ClaimChallengeRewards(), 0);

    // A finished 301 in slot 0 can be claimed after the earlier claims. It grants home mark 4 and
    // the level goes from 50 to 100.
    g_DailyChallenges[0] = Slot(301, 0, 1000, 1000);
    EXPECT_EQ(Shop_ClaimSpecialChallengeReward(counted), 301);
    EXPECT_TRUE(Shop_IsHomeMarkOwned(4));
    EXPECT_EQ(g_SaveData.ChallengeLevel, 100);
}

TEST_F(Challenges, CompleteChallengesCannotBeRerolled)
{
    g_DailyChallenges[0] = Slot(1, 0, 1, 1);
    g_DailyChallenges[1] = Slot(1, 0, 0, 1);
    EXPECT_FALSE(Shop_CanRerollChallenge(0));
    EXPECT_TRUE(Shop_CanRerollChallenge(1));
    // There are three slots, 0 to 2, so index 3 is out of range and is refused.
    EXPECT_FALSE(Shop_CanRerollChallenge(3));
}

} // namespace
