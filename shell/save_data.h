// The save image: one save slot and the account-wide data that every slot shares, in the global
// g_SaveData. The file side (user.dat) is shell/save_file.h; this file holds the record, its
// sub-records, the unit indexes and the operations on campaign progress, cards, vorns and unlocks.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "database/unit_look.h"
#include "shell/game_utils.h"
#include "shell/daily_challenge_slots.h"

constexpr int kSaveVersion = 2226;
constexpr int kSaveSlots = 3;
constexpr int kUnitSaveIndexCount = 54;
constexpr int kUnitDeckRecords = 100;
constexpr int kDecksPerRecord = 5;
constexpr int kCardsPerDeck = 10;
constexpr int kLooksPerSet = 7;
constexpr int kCoopDeckLists = 5;
constexpr int kColourRecords = 40;
constexpr int kColourRecordBytes = 23;
constexpr int kHairColourBytes = 12;
constexpr int kHatBytes = 21;
constexpr int kPoseBytes = 12;
constexpr int kFieldUnlockBytes = 20;
// The campaign finals whose field notice is given once (1006, 1106, 1150, 1210/1211, 1806/1807).
constexpr int kStageNoticeOnceBytes = 5;
constexpr uint8_t kStageNoticeGiven = 255;

// Values of SSaveData::CampaignDifficulty.
enum ECampaignDifficulty : int32_t {
    CAMPAIGN_DIFFICULTY_CASUAL = 0,
    CAMPAIGN_DIFFICULTY_NORMAL = 1,
    CAMPAIGN_DIFFICULTY_ORIGINAL = 2,
    CAMPAIGN_DIFFICULTY_EXTREME = 3,
};

struct SObtainedCard {
    int32_t cardId = 0;
    int32_t countdown = 0;
    int32_t value = 0;
    bool operator==(const SObtainedCard&) const = default;
};

// Marks: 0 open, 3 cleared on casual, 4 normal, 5 original, 7 extreme.
struct SStageProgress {
    int32_t stageId = 0;
    uint8_t mark = 0;
    bool operator==(const SStageProgress&) const = default;
};

struct SUnitDeckRecord {
    int32_t unitId = 0;
    int32_t cards[kDecksPerRecord][kCardsPerDeck] = {};
    bool operator==(const SUnitDeckRecord&) const = default;
};

struct SUnitLookSet {
    SUnitLook looks[kLooksPerSet];
    int32_t pets[kLooksPerSet] = {-1, -1, -1, -1, -1, -1, -1};
    bool operator==(const SUnitLookSet&) const = default;
};

struct SSaveData {
    int32_t SlotIndex = 0;
    int32_t HeaderReserved = 0;
    uint8_t PlayerName[10] = {0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50}; // empty: all pad codes
    std::vector<int32_t> OwnedCards;
    std::vector<SObtainedCard> ObtainedCards;
    std::vector<SStageProgress> StageProgress;
    int32_t SaveVersion = 0;
    int32_t StartingUnit = 0;
    int32_t Stars = 0;
    int32_t MatchesPlayed = 0;
    int64_t LastTimeStamp = 0;
    SPlayTime PlayTime;
    // Per slot: kStageNoticeGiven once the final's field notice was given. Kept in the slot
    // header's spare bytes (shell/save_file.cpp), so files of every version read them (as 0).
    uint8_t StageNoticeOnce[kStageNoticeOnceBytes] = {};
    std::vector<SUnitDeckRecord> UnitDecks;
    int32_t CampaignDifficulty = 0;
    int32_t CurrentUnit = 0;
    int32_t LegacyLookColour = 0;
    int32_t LegacyLookHair = 0;
    int32_t LegacyLookHat = 0;
    int16_t SelectedDice = 0;
    int16_t SelectedHomeMark = 0;
    int32_t ProfileReserved1 = 0;
    int32_t ProfileReserved2 = 0;
    int32_t ProfileReserved3 = 0;
    std::vector<int32_t> UnitPickerList;
    std::vector<uint16_t> RandomFilterUnits;
    std::vector<uint16_t> RandomFilterFieldEvents;
    std::vector<uint16_t> RandomFilterFields;
    int32_t SlotUnits[kSaveSlots] = {};
    int8_t ColourUnlocks[kColourRecords][kColourRecordBytes] = {};
    int8_t HairColourUnlocks[kUnitSaveIndexCount][kHairColourBytes] = {};
    int8_t HatUnlocks[kUnitSaveIndexCount][kHatBytes] = {};
    int8_t UnlockMark1 = 0;
    int8_t UnlockMark2 = 0;
    int8_t UnlockMark3 = 0;
    int8_t UnlockMark4 = 0;
    int8_t UnlockMark5 = 0;
    int8_t UnlockMark6 = 0;
    int8_t UnitExtraUnlocks[kUnitSaveIndexCount] = {};
    int8_t FieldUnlocks[kFieldUnlockBytes] = {};
    int16_t UnlockWord1 = 0;
    int16_t UnlockWord2 = 0;
    int8_t UnlockMark7 = 0;
    std::vector<SOwnedItemEntry> OwnedDice;
    int8_t UnlockMark8 = 0;
    int32_t ShopCurrency2 = 0;
    int32_t ShopCurrency3 = 0;
    std::vector<SUnitLook> UnitLooks;
    int32_t SelectedPet = 0;
    std::vector<int32_t> SlotPets;
    int8_t PoseUnlocks[kUnitSaveIndexCount][kPoseBytes] = {};
    int32_t Vorns = 0;
    std::vector<SUnitLookSet> UnitLookSets;
    std::vector<SOwnedItemEntry> OwnedHomeMarks;
    int32_t ChallengeLevel = 0;
    int32_t KnockoutCount = 0;
    int32_t KnockoutPoints = 0;
    int8_t UnlockMark9 = 0;
    int32_t LegacyEvent5Progress = 0;
    int32_t ReservedCounter = 0;
    int32_t ResultsCounter = 0;
    int8_t LastSlot = 0;
    uint8_t CoopUnlockMark = 0;
    uint8_t EventOutfitFlag1 = 0;
    int32_t BattleFeatCount = 0;
    uint8_t BattleFeatRewarded = 0;
    uint8_t EventOutfitFlag2 = 0;
    std::vector<std::vector<SUnitDeckRecord>> CoopDecks;
    uint8_t GalleryUnlockFlag = 0;

    // All vectors empty and numbers zero, CoopDecks five default lists of 100 records.
    SSaveData();
};

extern SSaveData g_SaveData;

// The application record's copies of the profile (read by rooms and matches) and the campaign
// state that the stage operations touch.
extern int32_t g_ProfileUnitId;
extern SUnitLook g_ProfileUnitLooks[2];
extern int32_t g_ProfileDiceSkin;
extern int32_t g_ProfileHomeMark;
extern int32_t g_CampaignStageId;
// Words 0..3: new-campaign notices of stages 101, 201, 301, 401; words 5, 6, 7, 10: the notices of
// stages 1001, 1101, 1201, 1801.
extern int32_t g_CampaignNewMarks[12];

// A filler byte: a random value 0..127 from the C library's plain generator.
int8_t Game_SaveFiller();

// Sub-record builders.
SUnitDeckRecord Game_MakeDefaultDeckRecord(int saveIndex);
std::vector<SUnitDeckRecord> Game_MakeDefaultDeckList();
std::vector<SUnitLookSet> Game_MakeDefaultLookSets();

// Unit indexes: the save index 0..53 (0..7 units 100..107, 8..11 109..112, 12..17 10018..10023,
// 18..53 20000..20035) and its inverse (150 as 112; every other id, 100 included, gives 0).
int32_t Game_GetUnitBySaveIndex(int index);
int Game_GetUnitSaveIndex(int32_t unitId);
// The first save version whose files hold the index's per-unit data.
int Game_GetUnitIntroVersion(int index);

// Campaign progress.
bool Game_HasStageProgress(int32_t stageId);
int Game_RecordStageClear();
void Game_OpenStartingCampaigns();
void Game_AwardMainCampaignAchievements();
void Game_AwardSideCampaignAchievements();
void Game_AwardEpisodeAchievement();
void Game_AwardExtraStoryAchievement();

// Reads the collection counters of the profile record (g_ProfileState, shell/profile_records.h).
void Game_AwardCollectionAchievements();
bool Game_OwnsCard(int32_t cardId);
bool Game_HasObtainedCard(int32_t cardId);

// Vorns stay within 0..999; the results are the amounts actually added or taken.
int Game_AddVorns(int n);
int Game_SpendVorns(int n);

// Grants hat slot n (0..20) to every listed unit that lacks it; true when anything changed.
bool Game_GrantUnitUnlock(std::vector<int32_t> units, int slot);

// The account-wide part as it is without a save file.
void Game_ResetSharedSaveData();
// A new game in the slot with the starting unit and the 10-byte name code.
void Game_StartNewSave(int slot, int32_t unit, const uint8_t* name);
