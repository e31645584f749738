#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "database/roster.h"
#include "frontend/save_slot_load.h"
#include "shell/base/save_keys.h"
#include "shell/base/save_stream.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/seasonal_events.h"
#include "tests/frontend/save_test_support.h"

using namespace savetest;

namespace {

class SaveFile : public SaveFixture {
protected:
    // Writes a file of the given version from the image in slot 0 (other slots empty).
    void WriteOldFile(int version, bool withMarker = true, uint8_t fileMask = 0x3C)
    {
        SSaveFileSlots slots;
        slots.slots[0] = StoredSlot(g_SaveData, version);
        slots.slots[1] = EmptyStoredSlot();
        slots.slots[2] = EmptyStoredSlot();
        WriteFile(Path("user.dat"), Game_EncodeSaveFile(slots, g_SaveData, g_DailyChallenges, fileMask, withMarker));
    }

    // Reads the file and applies slot 0.
    bool LoadSlot0()
    {
        SSaveFileSlots slots;
        Game_ReadSaveFile(slots);
        return Game_ApplySaveSlot(0, slots.slots[0]);
    }
};

TEST_F(SaveFile, EverySlotRoundTripsAndTheOthersAreCarriedOver)
{
    SSaveData images[3];
    for (int slot = 0; slot < 3; ++slot) {
        FillSlotImage(g_SaveData, slot, slot + 1);
        FillSharedImage(g_SaveData, slot + 1);
        g_DailyChallenges[1] = Shop_MakeDailyChallenge(3, 21, 0x7FFFFFF0, 101, 102, 5, 6, 151, 152, 4, true);
        ASSERT_TRUE(Game_WriteSaveFile(slot, false));
        images[slot] = g_SaveData;
    }
    const SSaveData lastShared = g_SaveData;
    for (int slot = 0; slot < 3; ++slot) {
        g_SaveData = SSaveData();
        g_DailyChallenges[1] = SDailyChallenge();
        ASSERT_TRUE(Game_LoadSaveSlot(slot)) << slot;
        SCOPED_TRACE(slot);
        ExpectSameSlot(images[slot], g_SaveData);
        // The shared block is the one of the last write, whichever slot is loaded.
        ExpectSameShared(lastShared, g_SaveData);
        EXPECT_EQ(g_DailyChallenges[1].kind, 3);
        EXPECT_EQ(g_DailyChallenges[1].unitB, 102);
        EXPECT_EQ(g_DailyChallenges[1].fieldB, 6);
        EXPECT_EQ(g_DailyChallenges[1].cardB, 152);
        EXPECT_EQ(g_DailyChallenges[1].expiry, 0x7FFFFFF0);
        EXPECT_TRUE(g_DailyChallenges[1].claimed);
    }
    // The pet ids of the other slots' look sets went through the later writes.
    g_SaveData = SSaveData();
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_EQ(g_SaveData.UnitLookSets[53].pets[6], 41);
    EXPECT_EQ(g_SaveData.UnitLookSets[0].pets[0], 13);
    // Every write left a copy in the backup folder.
    EXPECT_EQ(ReadFile(Docs("user.dat")), ReadFile(Path("user.dat")));
}

TEST_F(SaveFile, TwoWritesDifferInMasksAndFillerButReadTheSame)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    // Each write adds the play time since the one before (a second may tick between the two),
    // so each file is compared with the image as it stood after its own write.
    SSaveData images[2];
    std::string files[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Game_WriteSaveFile(0, false));
        files[i] = ReadFile(Path("user.dat"));
        images[i] = g_SaveData;
    }
    EXPECT_EQ(files[0].size(), files[1].size());
    EXPECT_NE(files[0], files[1]);
    for (int i = 0; i < 2; ++i) {
        WriteFile(Path("user.dat"), files[i]);
        g_SaveData = SSaveData();
        ASSERT_TRUE(LoadSlot0());
        ExpectSameSlot(images[i], g_SaveData);
        ExpectSameShared(images[i], g_SaveData);
    }
}

TEST_F(SaveFile, MissingFileGivesThreeEmptySlots)
{
    SSaveFileSlots slots;
    EXPECT_TRUE(Game_ReadSaveFile(slots));
    for (const SSaveSlotData& s : slots.slots) {
        EXPECT_FALSE(s.header.Used());
        EXPECT_EQ(s.header.OwnedCount(), 0);
        EXPECT_EQ(s.profile[0], 2);
        EXPECT_EQ(s.profile[3], -1);
        EXPECT_EQ(s.looks, std::vector<SUnitLook>(2));
    }
    EXPECT_FALSE(Game_ApplySaveSlot(0, slots.slots[0]));

    // The slot-select read resets the shared block to the no-file state.
    g_SaveData.Vorns = 99;
    g_SaveData.FieldUnlocks[1] = savemark::kField;
    SSaveSlotHeader headers[3];
    EXPECT_TRUE(Game_ReadSaveSlotHeaders(headers));
    EXPECT_EQ(g_SaveData.Vorns, 0);
    EXPECT_EQ(g_SaveData.FieldUnlocks[0], savemark::kField);
    EXPECT_NE(g_SaveData.FieldUnlocks[1], savemark::kField);
    EXPECT_EQ(g_SaveData.ColourUnlocks[7][0], savemark::kColour);
    EXPECT_EQ(g_SaveData.PoseUnlocks[7][0], savemark::kPose);
    EXPECT_EQ(g_SaveData.UnitLooks.size(), 2u);
}

TEST_F(SaveFile, AWrongCheckByteHidesAllThreeSlots)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    ASSERT_TRUE(Game_WriteSaveFile(0, false));
    FillSlotImage(g_SaveData, 2, 2);
    ASSERT_TRUE(Game_WriteSaveFile(2, false));
    std::string bytes = ReadFile(Path("user.dat"));
    // The first owned-card entry of slot 0 starts after the three headers; byte 5 is its check byte.
    bytes[3 * 92 + 5] = char(bytes[3 * 92 + 5] ^ 0x01);
    WriteFile(Path("user.dat"), bytes);

    g_SaveData.Vorns = 0;
    SSaveFileSlots slots;
    Game_ReadSaveFile(slots);
    for (const SSaveSlotData& s : slots.slots)
        EXPECT_FALSE(s.header.Used());
    EXPECT_EQ(g_SaveData.Vorns, 501); // the shared block is still applied
}

TEST_F(SaveFile, ANewerFileShowsTheMessageAndIsNeverOverwritten)
{
    FillSlotImage(g_SaveData, 0, 1);
    WriteOldFile(2300);
    const std::string before = ReadFile(Path("user.dat"));

    static std::string shown;
    shown.clear();
    g_SaveTooNewHandler = [](const std::string& message, const std::string& caption) {
        shown = caption + ": " + message;
    };
    SSaveFileSlots slots;
    Game_ReadSaveFile(slots);
    EXPECT_EQ(shown, "Error: Your save file appears to be from a later version than your current copy of the "
                     "game! Please update to the latest version to continue playing! The game will now close!");
    for (const SSaveSlotData& s : slots.slots)
        EXPECT_FALSE(s.header.Used());

    // The writer refuses as well; nothing was copied anywhere.
    shown.clear();
    g_SaveErrorTexts[850] = "Too new.";
    EXPECT_FALSE(Game_WriteSaveFile(0, false));
    EXPECT_FALSE(Game_WriteSaveFile(0, true));
    EXPECT_EQ(shown, "Error: Too new.");
    g_SaveErrorTexts.clear();
    EXPECT_EQ(ReadFile(Path("user.dat")), before);
    EXPECT_FALSE(Exists(Path("user.bak")));
    EXPECT_FALSE(Exists(Docs("user.dat")));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("user_QZA"), std::string::npos);
}

// A newer release may lay out its sections differently: its file is known from the headers alone
// and refused, never taken for a damaged file of ours and written over.
TEST_F(SaveFile, ANewerFileIsKnownFromItsHeadersAlone)
{
    FillSlotImage(g_SaveData, 0, 1);
    WriteOldFile(2300);
    const std::string whole = ReadFile(Path("user.dat"));
    std::string hugeCount = whole;
    const uint32_t count = 0x40000000u; // obtained cards of slot 0: more than any file holds
    for (int k = 0; k < 4; ++k)
        hugeCount[44 + size_t(k)] = char(count >> (8 * k));
    const std::string cases[] = {hugeCount, whole.substr(0, 3 * 92), whole.substr(0, 3 * 92 + 5)};

    static int shown;
    g_SaveTooNewHandler = [](const std::string&, const std::string&) { ++shown; };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        WriteFile(Path("user.dat"), bytes);
        SSaveFileSlots slots;
        EXPECT_EQ(Game_DecodeSaveFile(bytes, false, slots), ESaveDecode::TooNew);
        shown = 0;
        Game_ReadSaveFile(slots);
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(Game_WriteSaveFile(0, false));
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(ReadFile(Path("user.dat")), bytes);
        EXPECT_FALSE(Exists(Path("user_damaged_backup.dat")));
    }
}

TEST_F(SaveFile, ANewerFileEndsTheProgram)
{
    FillSlotImage(g_SaveData, 0, 1);
    WriteOldFile(2227);
    g_SaveTooNewHandler = [](const std::string& message, const std::string& caption) {
        fprintf(stderr, "[%s] %s\n", caption.c_str(), message.c_str());
        _exit(1);
    };
    SSaveFileSlots slots;
    EXPECT_EXIT(Game_ReadSaveFile(slots), testing::ExitedWithCode(1), "later version");
}

TEST_F(SaveFile, VersionBackupsGoWhereTheReleaseTablePutsThem)
{
    struct Case {
        int version;
        std::vector<std::string> program;
        std::vector<std::string> backup;
    };
    const Case cases[] = {
        {0, {"user_QZA_backup.dat", "user_QZA_175_backup.dat", "user_QZA_177_backup.dat", "user_QZA_182_backup.dat"}, {}},
        {1760, {"user_QZA_177_backup.dat", "user_QZA_182_backup.dat", "user_QZA_185_backup.dat"}, {}},
        {2062, {"user_QZA_1702_backup.pak"}, {}},
        {2064, {"user_QZA_1703_backup.pak"}, {"user_QZA_1703_backup.pak"}},
        {2066, {}, {"user_QZA_1704_backup.pak"}},
        {2100, {"user_QZA_2100_backup.pak"}, {"user_QZA_2100_backup.pak"}},
        {2219, {"user_QZA_3400_backup.pak"}, {"user_QZA_3400_backup.pak"}},
        {2220, {}, {}},
        {2226, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::filesystem::remove_all(folder + "/run");
        std::filesystem::create_directories(folder + "/run");
        g_SaveFolder = folder + "/run";
        std::filesystem::remove_all(docs + "/Wendlecraft/Tallowby");
        ASSERT_TRUE(Game_CreateBackupFolder());
        FillSlotImage(g_SaveData, 0, 1);
        SSaveFileSlots slots;
        slots.slots[0] = c.version == 0 ? EmptyStoredSlot() : StoredSlot(g_SaveData, c.version);
        slots.slots[1] = slots.slots[2] = EmptyStoredSlot();
        std::string bytes = Game_EncodeSaveFile(slots, g_SaveData, g_DailyChallenges, 0, true);
        WriteFile(g_SaveFolder + "/user.dat", bytes);
        SSaveFileSlots read;
        Game_ReadSaveFile(read);
        std::vector<std::string> program, backup;
        for (const auto& e : std::filesystem::directory_iterator(g_SaveFolder))
            if (e.path().filename() != "user.dat")
                program.push_back(e.path().filename().string());
        for (const auto& e : std::filesystem::directory_iterator(docs + "/Wendlecraft/Tallowby"))
            backup.push_back(e.path().filename().string());
        std::sort(program.begin(), program.end());
        std::sort(backup.begin(), backup.end());
        std::vector<std::string> wantProgram = c.program;
        std::sort(wantProgram.begin(), wantProgram.end());
        EXPECT_EQ(program, wantProgram);
        EXPECT_EQ(backup, c.backup);
        for (const std::string& name : program)
            EXPECT_EQ(ReadFile(g_SaveFolder + "/" + name), bytes);
    }
    // A file without the marker byte gets the 171 backup besides.
    auto list = Game_ListVersionBackups(2226, false);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "user_QZA_171_backup.dat");
}

TEST_F(SaveFile, AFileWithoutTheMarkerConvertsTheOldStageClears)
{
    FillSlotImage(g_SaveData, 0, 1);
    g_SaveData.StageProgress = {{101, 7}, {102, 4}, {103, 0}};
    // A slot older than 1700: no stage-progress section; the old flags give marks 5 and 0.
    WriteOldFile(1650, false);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.StageProgress,
              (std::vector<SStageProgress>{{101, 5}, {102, 0}, {103, 0}}));
    EXPECT_TRUE(Exists(Path("user_QZA_171_backup.dat")));
}

TEST_F(SaveFile, AStageEntryThatDisagreesIsTakenFromTheOldList)
{
    FillSlotImage(g_SaveData, 0, 1);
    g_SaveData.StageProgress = {{101, 7}, {102, 4}};
    SSaveFileSlots slots;
    slots.slots[0] = StoredSlot(g_SaveData, 2226);
    slots.slots[1] = slots.slots[2] = EmptyStoredSlot();
    std::string bytes = Game_EncodeSaveFile(slots, g_SaveData, g_DailyChallenges, 0, true);
    // Drop the first stage-progress entry: the reader meets 102 where it expects 101, takes the
    // old entry (mark 5 for a set flag) and reads the same 8 bytes again as the next entry.
    size_t section6 = 3 * 92 + 8 * slots.slots[0].owned.size() + 16 * slots.slots[0].obtained.size() + 8 * 2 + 1;
    bytes.erase(section6, 8);
    WriteFile(Path("user.dat"), bytes);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.StageProgress, (std::vector<SStageProgress>{{101, 5}, {102, 4}}));
    EXPECT_EQ(g_SaveData.Stars, 1235); // and the rest of the file reads as written
}

TEST_F(SaveFile, A2080FileHoldsOnlyItsOwnItems)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    for (auto& unit : g_SaveData.HatUnlocks)
        unit[8] = unit[9] = unit[7] = savemark::kHat;
    for (auto& unit : g_SaveData.HairColourUnlocks)
        unit[7] = unit[8] = savemark::kHair;
    g_SaveData.UnitDecks[3].cards[3][0] = 150;
    g_SaveData.UnitDecks[3].cards[4][0] = 151;
    WriteOldFile(2080);

    // Hair bytes the file does not hold keep what the image had before the read.
    for (auto& unit : g_SaveData.HairColourUnlocks)
        unit[8] = 33;
    ASSERT_TRUE(LoadSlot0());
    for (int u = 0; u < kUnitSaveIndexCount; ++u) {
        SCOPED_TRACE(u);
        // Units 30.. are in a 2080 file only when they came with 2069 or earlier.
        bool present = u <= 29 || Game_GetUnitIntroVersion(u) <= 2080;
        EXPECT_EQ(g_SaveData.HatUnlocks[u][7] == savemark::kHat, present);
        EXPECT_NE(g_SaveData.HatUnlocks[u][8], savemark::kHat);
        EXPECT_NE(g_SaveData.HatUnlocks[u][9], savemark::kHat);
        if (present) {
            EXPECT_EQ(g_SaveData.HairColourUnlocks[u][8], 33);
        }
    }
    EXPECT_EQ(g_SaveData.HairColourUnlocks[0][7], savemark::kHair); // 8 bytes from 2060
    EXPECT_EQ(g_SaveData.UnitDecks[3].cards[3][0], 150);            // decks 3 and 4 from 2024
    EXPECT_EQ(g_SaveData.UnitDecks[3].cards[4][0], 151);
    EXPECT_EQ(g_SaveData.ReservedCounter, 6);                       // not in the file: 0, then +6
    EXPECT_EQ(g_SaveData.LastSlot, -1);
    EXPECT_EQ(g_SaveData.SlotPets, (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(SaveFile, A2089FileTurnsHairByteEightIntoVorns)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    g_SaveData.Vorns = 900;
    g_SaveData.KnockoutCount = 9;
    for (int u : {0, 5, 23, 40})
        g_SaveData.HairColourUnlocks[u][8] = savemark::kHair;
    WriteOldFile(2089);
    ASSERT_TRUE(LoadSlot0());
    // Three of them count (index 23 does not): 900 + 180 capped at 999.
    EXPECT_EQ(g_SaveData.Vorns, 999);
    for (int u = 0; u < kUnitSaveIndexCount; ++u)
        if (u != 23) {
            EXPECT_NE(g_SaveData.HairColourUnlocks[u][8], savemark::kHair) << u;
        }
    EXPECT_EQ(g_SaveData.HairColourUnlocks[23][8], savemark::kHair);

    g_SaveData.Vorns = 100;
    for (int u : {0, 5})
        g_SaveData.HairColourUnlocks[u][8] = savemark::kHair;
    g_SaveData.KnockoutCount = 2;
    g_SaveData.HairColourUnlocks[23][8] = 0;
    WriteOldFile(2089);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.Vorns, 220);
    EXPECT_NE(g_SaveData.HairColourUnlocks[23][8], savemark::kHair);
}

// The knock-out progress counters: kept by a current file, 0 from a file older than each one's
// section (UnlockWord1 from 1981, KnockoutCount from 2088, KnockoutPoints from 2096).
TEST_F(SaveFile, TheKnockOutProgressCountersRoundTripAndOlderFilesReadZero)
{
    struct SCase {
        int version; // 0: written as today
        int16_t word1;
        int32_t count, points;
    } cases[] = {{0, 7, 5, 34}, {2095, 7, 5, 0}, {2087, 7, 0, 0}, {1980, 0, 0, 0}};
    for (const SCase& c : cases) {
        FillSlotImage(g_SaveData, 0, 1);
        FillSharedImage(g_SaveData, 1);
        g_SaveData.UnlockWord1 = 7;
        g_SaveData.KnockoutCount = 5; // below the old files' hair reward
        g_SaveData.KnockoutPoints = 34;
        if (c.version)
            WriteOldFile(c.version);
        else
            ASSERT_TRUE(Game_WriteSaveFile(0, false));
        g_SaveData = SSaveData();
        ASSERT_TRUE(LoadSlot0()) << c.version;
        EXPECT_EQ(g_SaveData.UnlockWord1, c.word1) << c.version;
        EXPECT_EQ(g_SaveData.KnockoutCount, c.count) << c.version;
        EXPECT_EQ(g_SaveData.KnockoutPoints, c.points) << c.version;
    }
}

// A stored mark list without the default, in any order, reads sorted and owning mark 0.
TEST_F(SaveFile, TheReaderSortsTheHomeMarksAndGivesTheDefault)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    for (const auto& marks : {std::vector<SOwnedItemEntry>{},
                              std::vector<SOwnedItemEntry>{{5, Shop_GetHomeMarkCheckByte(5), 0},
                                                           {2, Shop_GetHomeMarkCheckByte(2), 0}}}) {
        g_SaveData.OwnedHomeMarks = marks;
        ASSERT_TRUE(Game_WriteSaveFile(0, false));
        g_SaveData.OwnedHomeMarks.clear();
        ASSERT_TRUE(LoadSlot0());
        std::vector<int32_t> ids;
        for (const SOwnedItemEntry& e : g_SaveData.OwnedHomeMarks)
            ids.push_back(e.id);
        const std::vector<int32_t> expected = marks.empty() ? std::vector<int32_t>{0} : std::vector<int32_t>{0, 2, 5};
        EXPECT_EQ(ids, expected);
        EXPECT_TRUE(Shop_IsHomeMarkOwned(0));
    }
}

TEST_F(SaveFile, OlderFilesMigrate)
{
    // Dice from the unlock marks below 2016; hats add currency below 2027.
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    g_SaveData.UnlockMark4 = savemark::kMark4;
    g_SaveData.UnlockMark7 = savemark::kMark7;
    WriteOldFile(2015);
    ASSERT_TRUE(LoadSlot0());
    std::vector<int32_t> dice;
    for (const SOwnedItemEntry& e : g_SaveData.OwnedDice)
        dice.push_back(e.id);
    EXPECT_EQ(dice, (std::vector<int32_t>{0, 1, 2, 3}));
    for (auto& unit : g_SaveData.HatUnlocks)
        EXPECT_EQ(unit[0], savemark::kHat); // UnlockMark4 grants hat 0 everywhere

    FillSharedImage(g_SaveData, 1);
    g_SaveData.ShopCurrency2 = 990;
    g_SaveData.HatUnlocks[0][6] = savemark::kHat;
    g_SaveData.HatUnlocks[7][6] = savemark::kHat;
    WriteOldFile(2026);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.ShopCurrency2, 999);
    FillSharedImage(g_SaveData, 1);
    g_SaveData.ShopCurrency2 = 10;
    g_SaveData.HatUnlocks[0][6] = savemark::kHat;
    WriteOldFile(2026);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.ShopCurrency2, 15);

    // Pet ids above 36 shift by 6 below 2189 and by 18 more below 2206; 50 pet sets per slot.
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    g_SaveData.UnitLookSets[49].pets[0] = 80;
    g_SaveData.UnitLookSets[2].pets[1] = 40;
    g_SaveData.UnitLookSets[3].pets[1] = 36;
    WriteOldFile(2180);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.UnitLookSets[49].pets[0], 56);
    EXPECT_EQ(g_SaveData.UnitLookSets[2].pets[1], 34);
    EXPECT_EQ(g_SaveData.UnitLookSets[3].pets[1], 36);

    // Daily challenges: kind 7 becomes 100 below 2063; kind 6 gets goal 250 below 2067.
    g_DailyChallenges[0] = Shop_MakeDailyChallenge(7, 12, 5, 100, 101, 0, 11, 150, 151, 0, false);
    g_DailyChallenges[1] = Shop_MakeDailyChallenge(6, 10, 5, 100, 101, 0, 11, 150, 151, 0, false);
    WriteOldFile(2062);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_DailyChallenges[0].kind, 100);
    EXPECT_EQ(g_DailyChallenges[1].goal, 250);
    EXPECT_EQ(g_DailyChallenges[1].unitB, 101); // not in the file below 2067: 0, repaired
    EXPECT_EQ(g_DailyChallenges[1].fieldA, 0);   // not in the file below 2113: -1, repaired
    EXPECT_EQ(g_DailyChallenges[1].fieldB, 11);
}

TEST_F(SaveFile, OldSlotSectionsTakeTheirOldForms)
{
    FillSlotImage(g_SaveData, 0, 1);
    g_SaveData.UnitDecks[40].cards[0][0] = 150;
    g_SaveData.UnitDecks[13].unitId = 555; // replaced by the roster's unit on reading
    g_SaveData.LegacyLookColour = 3;
    g_SaveData.LegacyLookHair = 4;
    g_SaveData.LegacyLookHat = 5;
    g_SaveData.SelectedDice = 7;
    g_SaveData.SelectedHomeMark = 8;
    WriteOldFile(1990);
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.UnitDecks[40].cards[0][0], 0); // records 30.. not in the file below 1994
    EXPECT_EQ(g_SaveData.UnitDecks[40].unitId, 0);
    EXPECT_EQ(g_SaveData.UnitDecks[13].unitId, Text_GetUnitIdForRosterIndex(13));
    EXPECT_EQ(g_SaveData.SelectedDice, 0);     // below 2016
    EXPECT_EQ(g_SaveData.SelectedHomeMark, 0); // below 2060
    // Below 2045 the look list is built from the legacy profile look.
    ASSERT_EQ(g_SaveData.UnitLooks.size(), 2u);
    EXPECT_EQ(g_SaveData.UnitLooks[0], (SUnitLook{3, 4, 5, 0, 0}));
    EXPECT_EQ(g_SaveData.UnitLooks[1], SUnitLook());
    // Below 2060 there are no look sets in the file.
    EXPECT_EQ(g_SaveData.UnitLookSets, Game_MakeDefaultLookSets());
}

// A slot last written before 1700 beside a current one: its sections are not in the file, and it
// still loads with the profile of its starting unit and two looks.
TEST_F(SaveFile, AnOldSlotInACurrentFileGetsItsTwoLooks)
{
    FillSlotImage(g_SaveData, 0, 1);
    SSaveFileSlots slots;
    slots.slots[0] = StoredSlot(g_SaveData, 1650);
    slots.slots[1] = StoredSlot(g_SaveData, 2226);
    slots.slots[2] = EmptyStoredSlot();
    WriteFile(Path("user.dat"), Game_EncodeSaveFile(slots, g_SaveData, g_DailyChallenges, 0x3C, true));
    const int32_t unit = g_SaveData.StartingUnit;
    g_SaveData = SSaveData();
    ASSERT_TRUE(LoadSlot0());
    EXPECT_EQ(g_SaveData.CurrentUnit, unit);
    EXPECT_EQ(g_SaveData.UnitLooks, std::vector<SUnitLook>(2));
    ASSERT_TRUE(Game_LoadSaveSlot(1));
    EXPECT_EQ(g_SaveData.UnitLooks.size(), 3u); // the current slot's own list, as stored
}

TEST_F(SaveFile, StoredLooksAreCorrectedForTheUnit)
{
    FillSlotImage(g_SaveData, 0, 1);
    g_SaveData.CurrentUnit = 100;
    g_SaveData.UnitLooks = {SUnitLook{13, 20, 25, 3, 0}};
    WriteOldFile(2226);
    ASSERT_TRUE(LoadSlot0());
    // Colour 13 is unit 107's alone, hair 20 and hat 25 are out of range, outfit 3 is not 100's;
    // a second default look is added.
    ASSERT_EQ(g_SaveData.UnitLooks.size(), 2u);
    EXPECT_EQ(g_SaveData.UnitLooks[0], (SUnitLook{0, -1, -1, 0, 0}));
}

TEST_F(SaveFile, EventRecordsRoundTripAndOldFilesResetThem)
{
    FillSlotImage(g_SaveData, 0, 1);
    CQZAEvent* e3 = Season_GetEventById(3);
    CQZAEvent* e5 = Season_GetEventById(5);
    CQZAEvent* e7 = Season_GetEventById(7);
    ASSERT_TRUE(e3 && e5 && e7);
    e3->progress = 60;
    e3->completed = 1;
    e5->progress = 25;
    e7->completed = 1;
    ASSERT_TRUE(Game_WriteSaveFile(0, false));
    Season_ResetAllEvents();
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_EQ(e3->progress, 60);
    EXPECT_EQ(e5->progress, 25);
    EXPECT_TRUE(e7->IsCompleted());
    EXPECT_EQ(g_SaveData.CoopUnlockMark, 1);   // event 3 progress above 49
    EXPECT_EQ(g_SaveData.EventOutfitFlag1, 1); // event 3 completed
    EXPECT_EQ(g_SaveData.EventOutfitFlag2, 1); // event 7 completed

    // Before 2168 event 5 is reset with its old progress field of the shell: 30 or more (a
    // finished event) sets its flag, anything less starts it afresh.
    for (int32_t old : {17, 30}) {
        g_SaveData.LegacyEvent5Progress = old;
        WriteOldFile(2150);
        ASSERT_TRUE(LoadSlot0());
        EXPECT_EQ(e5->progress, -1) << old;
        EXPECT_EQ(e5->HasFlag(), old >= 30) << old;
        e5->flag = 0;
    }
    EXPECT_EQ(e7->progress, -1);
    EXPECT_FALSE(e7->IsCompleted());
}

TEST_F(SaveFile, ADamagedFileIsRefusedAndKeptAside)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    ASSERT_TRUE(Game_WriteSaveFile(0, false));
    const std::string good = ReadFile(Path("user.dat"));

    // Every cut of the file: the reader never reads past the end; a file cut before its trailing
    // filler reads as three empty slots.
    for (size_t cut = 0; cut < good.size(); cut += 97) {
        SSaveFileSlots slots;
        ESaveDecode result = Game_DecodeSaveFile(good.substr(0, cut), false, slots);
        if (cut + 64 <= good.size()) {
            EXPECT_EQ(result, ESaveDecode::Damaged) << cut;
        }
    }

    // Counts that no file of this size can hold.
    struct Patch {
        size_t offset;
        uint32_t value;
    };
    const SSaveSlotHeader h = [&] {
        SSaveSlotHeader x;
        std::memcpy(x.bytes, good.data(), 92);
        return x;
    }();
    for (const Patch& p : {Patch{40, 0x7FFFFFFFu ^ uint32_t(h.MaskWord())}, Patch{44, 0x40000000u},
                           Patch{48, 0xFFFFFFFFu}, Patch{92 + 44, 1000000u}}) {
        std::string bad = good;
        for (int k = 0; k < 4; ++k)
            bad[p.offset + size_t(k)] = char(p.value >> (8 * k));
        SSaveFileSlots slots;
        EXPECT_EQ(Game_DecodeSaveFile(bad, false, slots), ESaveDecode::Damaged) << p.offset;
        WriteFile(Path("user.dat"), bad);
        g_SaveData.Vorns = 7;
        Game_ReadSaveFile(slots);
        for (const SSaveSlotData& s : slots.slots)
            EXPECT_FALSE(s.header.Used());
        EXPECT_EQ(g_SaveData.Vorns, 0); // the no-file state
    }

    // The next write keeps the damaged file beside the new one.
    std::string bad = good.substr(0, 500);
    WriteFile(Path("user.dat"), bad);
    FillSlotImage(g_SaveData, 1, 2);
    ASSERT_TRUE(Game_WriteSaveFile(1, false));
    EXPECT_EQ(ReadFile(Path("user_damaged_backup.dat")), bad);
    g_SaveData = SSaveData();
    EXPECT_TRUE(Game_LoadSaveSlot(1));
    EXPECT_FALSE(Game_LoadSaveSlot(0));
}

TEST_F(SaveFile, HostileValuesAreNeverUsedAsIndexes)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    g_SaveData.LastSlot = 77;
    ASSERT_TRUE(Game_WriteSaveFile(0, false));
    g_SaveData = SSaveData();
    EXPECT_FALSE(Game_TryLoadLastSaveSlot());
    EXPECT_FALSE(Game_LoadSaveSlot(3));
    EXPECT_FALSE(Game_LoadSaveSlot(-1));
    EXPECT_FALSE(Game_WriteSaveFile(5, false));

    // Co-op grid and pet counts beyond the image: the extra entries are read past, not stored.
    CSaveWriter w;
    w.WriteU32(7);
    for (int l = 0; l < 7; ++l) {
        w.WriteU32(l == 6 ? 101 : 1);
        for (int r = 0; r < (l == 6 ? 101 : 1); ++r)
            for (int c = 0; c < 50; ++c)
                w.WriteI32(l * 1000 + r);
    }
    CSaveReader r(w.Bytes());
    SSaveData target;
    Game_ReadUnitDeckGrid(r, 2226, target);
    EXPECT_FALSE(r.Short());
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(target.CoopDecks.size(), 5u);
    EXPECT_EQ(target.CoopDecks[4][0].cards[0][0], 4000);
    CSaveWriter huge;
    huge.WriteU32(1);
    huge.WriteU32(0xFFFFFFFFu);
    CSaveReader hr(huge.Bytes());
    Game_ReadUnitDeckGrid(hr, 2226, target);
    EXPECT_TRUE(hr.Short());
}

TEST_F(SaveFile, FinishingALoadWritesUserBak)
{
    FillSlotImage(g_SaveData, 2, 1);
    g_SaveData.UnlockMark2 = savemark::kMark2;
    ASSERT_TRUE(Game_WriteSaveFile(2, false));
    g_SaveData = SSaveData();
    ASSERT_TRUE(Game_TryLoadLastSaveSlot());
    EXPECT_EQ(g_SaveData.SlotIndex, 2);
    EXPECT_TRUE(Exists(Path("user.bak")));
    EXPECT_TRUE(Exists(Docs("user.bak")));
    EXPECT_EQ(g_ProfileUnitId, g_SaveData.CurrentUnit);
    EXPECT_EQ(g_ProfileDiceSkin, 5);
    for (auto& rec : g_SaveData.ColourUnlocks)
        EXPECT_EQ(rec[10], savemark::kColour); // UnlockMark2 unlocks colour 10
}

// A writer killed at random moments never leaves a file that fails to load or that lost the last
// state it had finished writing.
TEST_F(SaveFile, AKilledWriterNeverLosesTheLastCommittedState)
{
    FillSlotImage(g_SaveData, 0, 1);
    FillSharedImage(g_SaveData, 1);
    g_SaveData.Stars = 0;
    ASSERT_TRUE(Game_WriteSaveFile(0, false));
    unsigned seed = 12345;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SSaveFileSlots slots;
            Game_ReadSaveFile(slots);
            Game_ApplySaveSlot(0, slots.slots[0]);
            for (int32_t stars = g_SaveData.Stars + 1;; ++stars) {
                g_SaveData.Stars = stars;
                if (!Game_WriteSaveFile(0, false))
                    _exit(3);
                if (write(fds[1], &stars, sizeof stars) != sizeof stars)
                    _exit(4);
            }
        }
        close(fds[1]);
        // Let it commit a few writes, then kill it at a moment of our choosing.
        seed = seed * 1103515245u + 12345u;
        int wanted = 1 + int((seed >> 16) % 4);
        int32_t committed = -1;
        for (int i = 0; i < wanted; ++i)
            ASSERT_EQ(read(fds[0], &committed, sizeof committed), ssize_t(sizeof committed));
        usleep(useconds_t((seed >> 8) % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int32_t last = committed, value;
        while (read(fds[0], &value, sizeof value) == ssize_t(sizeof value))
            last = value;
        close(fds[0]);

        g_SaveData = SSaveData();
        SSaveFileSlots slots;
        ASSERT_EQ(Game_DecodeSaveFile(ReadFile(Path("user.dat")), false, slots), ESaveDecode::Ok) << round;
        Game_ReadSaveFile(slots);
        ASSERT_TRUE(Game_ApplySaveSlot(0, slots.slots[0])) << round;
        EXPECT_GE(g_SaveData.Stars, last) << round;
        EXPECT_LE(g_SaveData.Stars, last + 1) << round;
    }
}

} // namespace
