/*
 * Supports the save tests with a per-test sandbox, repeatable save contents and field-by-field
 * comparison. SaveFixture points the process-wide save folder, home and documents paths at a
 * scratch folder, rebuilds the tables and resets the global save state before the test body runs.
 * The fill functions derive an image from a seed, so a test can write it, read it back and pass
 * both copies to the ExpectSame functions. StoredSlot and EmptyStoredSlot build slots in their
 * stored form, for tests that compose a file themselves.
 */
#include "tests/frontend/save_test_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "shell/seasonal_events.h"
#include "shell/base/save_keys.h"
#include "tests/support/test_paths.h"

namespace savetest {

namespace {

// Installed by SetUp as the handler for files newer than the program. ADD_FAILURE marks the test
// failed without ending it, so control goes back to the caller after the report.
void NeverReturnsInTests(const std::string& message, const std::string&)
{
    ADD_FAILURE() << "unexpected newer-file message: " << message;
}

} // namespace

// The tables and globals outlive a single test, so they are rebuilt or reset here rather than
// trusted to be fresh. The scratch folder is named after the running test, which keeps the files
// of different tests apart.
void SaveFixture::SetUp()
{
    folder = testsupport::ScratchDir(testsupport::CurrentTestName());
    docs = folder + "/documents";
    std::filesystem::create_directories(docs);
    // The final 1 overwrites a value already in the environment; without it a developer's own HOME
    // would stay in force. TearDown does not restore either variable.
    setenv("HOME", (folder + "/home").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    g_SaveFolder = folder;
    g_SaveTooNewHandler = NeverReturnsInTests;
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    g_SaveData = SSaveData();
    for (SDailyChallenge& c : g_DailyChallenges)
        c = SDailyChallenge();
    Season_ResetAllEvents();
    // A failure here is fatal: gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(Game_CreateBackupFolder());
}

// Clears only the folder override; the other globals keep the test's values until the next SetUp
// resets them.
void SaveFixture::TearDown()
{
    g_SaveFolder.clear();
}

// A file that cannot be opened gives an empty string, just as an empty file does; use Exists to
// tell them apart.
std::string SaveFixture::ReadFile(const std::string& path) const
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. Parent folders are not created, and a failed open or write is not
// reported.
void SaveFixture::WriteFile(const std::string& path, const std::string& bytes) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

bool SaveFixture::Exists(const std::string& path) const
{
    return std::filesystem::exists(path);
}

// Slot and seed together pick the unit: slot 0 with seed 1 takes units[1], 101. Most numbers are
// offset by the seed, so images with different seeds differ in many fields and a mixed-up slot
// shows.
void FillSlotImage(SSaveData& d, int slot, int seed)
{
    const int32_t units[3] = {100, 101, 103};
    uint8_t name[10];
    for (int i = 0; i < 10; ++i)
        name[i] = uint8_t(10 + (seed * 7 + i) % 60);
    // The loop gives values 10 to 69 for a non-negative seed; these two bytes are 80 whatever the
    // seed.
    name[8] = name[9] = 0x50;
    // Runs before the assignments below so that it cannot overwrite them. It is not handed d, only
    // the slot, unit and name.
    Game_StartNewSave(slot, units[(slot + seed) % 3], name);
    d.HeaderReserved = seed;
    d.Stars = 1234 + seed;
    d.MatchesPlayed = 56 + seed;
    d.PlayTime.hours = 7 + seed;
    d.PlayTime.minutes = 8;
    d.PlayTime.seconds = 9;
    // Alternates the flags: an odd seed marks the even indexes, an even seed the odd ones.
    for (int i = 0; i < kStageNoticeOnceBytes; ++i)
        d.StageNoticeOnce[i] = (seed + i) % 2 ? kStageNoticeGiven : 0;
    d.LastTimeStamp = int64_t(1) << 40; // in the future: the write adds no play time
    // The lists are appended to, so entries d holds at this point stay in front.
    d.OwnedCards.push_back(2000 + seed);
    d.OwnedCards.push_back(2000 + seed); // duplicates are kept
    d.ObtainedCards.push_back({300 + seed, 3, 99});
    d.StageProgress.push_back({102, 7});
    d.StageProgress.push_back({103, 4});
    d.UnitDecks[5].cards[4][9] = 777 + seed;
    d.UnitDecks[60].unitId = 4242;
    d.UnitDecks[60].cards[0][0] = 150;
    d.CampaignDifficulty = 3;
    d.LegacyLookColour = 2;
    d.LegacyLookHair = 3;
    d.LegacyLookHat = 4;
    d.SelectedDice = 5;
    d.SelectedHomeMark = 6;
    d.UnitLooks = {SUnitLook{1, 2, 3, 0, 1}, SUnitLook{0, -1, -1, 0, 0}, SUnitLook{4, 5, 7, 0, 2}};
    d.UnitLookSets[53].looks[6] = SUnitLook{3, 4, 5, 1, 2};
    d.UnitLookSets[53].pets[6] = 40 + seed;
    d.UnitLookSets[0].pets[0] = 12 + seed;
    d.SelectedPet = -1;
}

// Fills the data that belongs to no single slot: pattern bytes first, then particular entries on
// top of them.
void FillSharedImage(SSaveData& d, int seed)
{
    // Seed 1 gives 31, 48, 65, 82, 99, 116, then 133 % 128 = 5. As 17 and 128 share no factor, 128
    // bytes in a row are all different, so a table read back shifted by a few bytes does not
    // match. A non-negative seed keeps values within 0 to 127, which int8_t holds.
    auto filler = [&](int i) { return int8_t((seed * 31 + i * 17) % 128); };
    // One counter runs through all the tables, so reordering the loops changes the bytes each
    // table gets.
    int i = 0;
    for (auto& unit : d.HairColourUnlocks)
        for (int8_t& b : unit)
            b = filler(i++);
    for (auto& rec : d.ColourUnlocks)
        for (int8_t& b : rec)
            b = filler(i++);
    for (auto& unit : d.HatUnlocks)
        for (int8_t& b : unit)
            b = filler(i++);
    for (auto& unit : d.PoseUnlocks)
        for (int8_t& b : unit)
            b = filler(i++);
    for (int8_t& b : d.UnitExtraUnlocks)
        b = filler(i++);
    for (int8_t& b : d.FieldUnlocks)
        b = filler(i++);
    // Must follow the loops, which would otherwise replace these marks with pattern bytes.
    for (int k : {0, 2, 4, 5})
        d.FieldUnlocks[k] = savemark::kField;
    d.HairColourUnlocks[3][11] = savemark::kHair;
    d.ColourUnlocks[39][22] = savemark::kColour;
    d.HatUnlocks[53][20] = savemark::kHat;
    d.PoseUnlocks[53][11] = savemark::kPose;
    d.UnitExtraUnlocks[53] = savemark::kExtra;
    d.UnlockMark1 = 3;
    d.UnlockMark2 = 4;
    d.UnlockMark3 = 5;
    d.UnlockMark4 = 6;
    d.UnlockMark5 = 7;
    d.UnlockMark6 = 8;
    d.UnlockMark7 = 9;
    d.UnlockMark8 = savemark::kUnit107;
    d.UnlockMark9 = 10;
    d.RandomFilterFields = {1, 2, 3};
    d.RandomFilterFieldEvents = {4};
    d.RandomFilterUnits = {100, 20005};
    d.UnlockWord1 = 11;
    d.UnlockWord2 = savemark::kUnit107;
    d.OwnedDice = {{0, Game_GetDiceIdCheckByte(0), 0}, {4, Game_GetDiceIdCheckByte(4), 1}};
    // The second mark carries a literal check byte instead of one computed from its id.
    d.OwnedHomeMarks = {{0, Game_GetHomeMarkIdCheckByte(0), 0}, {3, 0x11, 3}};
    d.ShopCurrency2 = 321 + seed;
    d.ShopCurrency3 = 654;
    d.Vorns = 500 + seed;
    d.ChallengeLevel = 50;
    d.KnockoutCount = 4;
    d.KnockoutPoints = 77;
    d.LegacyEvent5Progress = 5;
    d.ReservedCounter = 12;
    d.ResultsCounter = 13;
    d.LastSlot = 1;
    d.CoopUnlockMark = 0;
    d.BattleFeatCount = 3;
    d.BattleFeatRewarded = 1;
    d.SlotPets = {7, -1, 9};
    d.CoopDecks[4][99].cards[4][9] = 2602;
    d.GalleryUnlockFlag = 1;
}

// EXPECT checks let one run report every differing field. SelectedPet and LastTimeStamp are not
// compared.
void ExpectSameSlot(const SSaveData& a, const SSaveData& b)
{
    EXPECT_EQ(a.SlotIndex, b.SlotIndex);
    EXPECT_EQ(a.HeaderReserved, b.HeaderReserved);
    // Compares all ten bytes, with no stop at a zero byte.
    EXPECT_EQ(0, std::memcmp(a.PlayerName, b.PlayerName, 10));
    EXPECT_EQ(a.OwnedCards, b.OwnedCards);
    EXPECT_EQ(a.ObtainedCards, b.ObtainedCards);
    EXPECT_EQ(a.StageProgress, b.StageProgress);
    EXPECT_EQ(a.SaveVersion, b.SaveVersion);
    EXPECT_EQ(a.StartingUnit, b.StartingUnit);
    EXPECT_EQ(a.Stars, b.Stars);
    EXPECT_EQ(a.MatchesPlayed, b.MatchesPlayed);
    EXPECT_EQ(a.PlayTime.hours, b.PlayTime.hours);
    EXPECT_EQ(a.PlayTime.minutes, b.PlayTime.minutes);
    EXPECT_EQ(a.PlayTime.seconds, b.PlayTime.seconds);
    for (int i = 0; i < kStageNoticeOnceBytes; ++i)
        EXPECT_EQ(a.StageNoticeOnce[i], b.StageNoticeOnce[i]) << "once-only notice " << i;
    EXPECT_EQ(a.UnitDecks, b.UnitDecks);
    EXPECT_EQ(a.CampaignDifficulty, b.CampaignDifficulty);
    EXPECT_EQ(a.CurrentUnit, b.CurrentUnit);
    EXPECT_EQ(a.LegacyLookColour, b.LegacyLookColour);
    EXPECT_EQ(a.LegacyLookHair, b.LegacyLookHair);
    EXPECT_EQ(a.LegacyLookHat, b.LegacyLookHat);
    EXPECT_EQ(a.SelectedDice, b.SelectedDice);
    EXPECT_EQ(a.SelectedHomeMark, b.SelectedHomeMark);
    EXPECT_EQ(a.ProfileReserved1, b.ProfileReserved1);
    EXPECT_EQ(a.UnitLooks, b.UnitLooks);
    EXPECT_EQ(a.UnitLookSets, b.UnitLookSets);
}

// The tables are plain arrays, so sizeof covers them whole; a mismatch tells which table differs,
// not which byte. SlotPets is not compared, nor is the third value of each dice and home mark
// entry.
void ExpectSameShared(const SSaveData& a, const SSaveData& b)
{
    EXPECT_EQ(0, std::memcmp(a.HairColourUnlocks, b.HairColourUnlocks, sizeof a.HairColourUnlocks));
    EXPECT_EQ(0, std::memcmp(a.ColourUnlocks, b.ColourUnlocks, sizeof a.ColourUnlocks));
    EXPECT_EQ(0, std::memcmp(a.HatUnlocks, b.HatUnlocks, sizeof a.HatUnlocks));
    EXPECT_EQ(0, std::memcmp(a.PoseUnlocks, b.PoseUnlocks, sizeof a.PoseUnlocks));
    EXPECT_EQ(0, std::memcmp(a.UnitExtraUnlocks, b.UnitExtraUnlocks, sizeof a.UnitExtraUnlocks));
    EXPECT_EQ(0, std::memcmp(a.FieldUnlocks, b.FieldUnlocks, sizeof a.FieldUnlocks));
    EXPECT_EQ(a.UnlockMark1, b.UnlockMark1);
    EXPECT_EQ(a.UnlockMark2, b.UnlockMark2);
    EXPECT_EQ(a.UnlockMark3, b.UnlockMark3);
    EXPECT_EQ(a.UnlockMark4, b.UnlockMark4);
    EXPECT_EQ(a.UnlockMark5, b.UnlockMark5);
    EXPECT_EQ(a.UnlockMark6, b.UnlockMark6);
    EXPECT_EQ(a.UnlockMark7, b.UnlockMark7);
    EXPECT_EQ(a.UnlockMark8, b.UnlockMark8);
    EXPECT_EQ(a.UnlockMark9, b.UnlockMark9);
    EXPECT_EQ(a.RandomFilterFields, b.RandomFilterFields);
    EXPECT_EQ(a.RandomFilterFieldEvents, b.RandomFilterFieldEvents);
    EXPECT_EQ(a.RandomFilterUnits, b.RandomFilterUnits);
    EXPECT_EQ(a.UnlockWord1, b.UnlockWord1);
    EXPECT_EQ(a.UnlockWord2, b.UnlockWord2);
    // Sizes must match before indexing b. A mismatch leaves this function at once, skipping the
    // fields below, though the calling test carries on.
    ASSERT_EQ(a.OwnedDice.size(), b.OwnedDice.size());
    for (size_t i = 0; i < a.OwnedDice.size(); ++i) {
        EXPECT_EQ(a.OwnedDice[i].id, b.OwnedDice[i].id);
        EXPECT_EQ(a.OwnedDice[i].checkByte, b.OwnedDice[i].checkByte);
    }
    ASSERT_EQ(a.OwnedHomeMarks.size(), b.OwnedHomeMarks.size());
    for (size_t i = 0; i < a.OwnedHomeMarks.size(); ++i) {
        EXPECT_EQ(a.OwnedHomeMarks[i].id, b.OwnedHomeMarks[i].id);
        EXPECT_EQ(a.OwnedHomeMarks[i].checkByte, b.OwnedHomeMarks[i].checkByte);
    }
    EXPECT_EQ(a.ShopCurrency2, b.ShopCurrency2);
    EXPECT_EQ(a.ShopCurrency3, b.ShopCurrency3);
    EXPECT_EQ(a.Vorns, b.Vorns);
    EXPECT_EQ(a.ChallengeLevel, b.ChallengeLevel);
    EXPECT_EQ(a.KnockoutCount, b.KnockoutCount);
    EXPECT_EQ(a.KnockoutPoints, b.KnockoutPoints);
    EXPECT_EQ(a.LegacyEvent5Progress, b.LegacyEvent5Progress);
    EXPECT_EQ(a.ReservedCounter, b.ReservedCounter);
    EXPECT_EQ(a.ResultsCounter, b.ResultsCounter);
    EXPECT_EQ(a.LastSlot, b.LastSlot);
    EXPECT_EQ(a.CoopUnlockMark, b.CoopUnlockMark);
    EXPECT_EQ(a.BattleFeatCount, b.BattleFeatCount);
    EXPECT_EQ(a.BattleFeatRewarded, b.BattleFeatRewarded);
    EXPECT_EQ(a.CoopDecks, b.CoopDecks);
    EXPECT_EQ(a.GalleryUnlockFlag, b.GalleryUnlockFlag);
}

// Converts the image with the given masks, then replaces the first header word, so the requested
// version wins over the one the conversion stored.
SSaveSlotData StoredSlot(const SSaveData& image, int version, int32_t maskWord, uint8_t maskByte)
{
    SSaveSlotData s = Game_MakeStoredSlot(image, maskWord, maskByte);
    s.header.SetI32(0, version);
    return s;
}

// The header stays as constructed, while the looks, decks and look sets get default contents
// instead of being left empty.
SSaveSlotData EmptyStoredSlot()
{
    SSaveSlotData s;
    s.looks.assign(2, SUnitLook());
    s.decks = Game_MakeDefaultDeckList();
    s.lookSets = Game_MakeDefaultLookSets();
    return s;
}

} // namespace savetest
