/*
 * Holds the global save image and the operations that fill and change it. A new game writes the
 * slot's own fields, while the shared reset rewrites unlocks, currencies and counters used by
 * every slot. Campaign functions look stages up by id in StageProgress, raise their marks and
 * derive achievements and newly opened campaigns from them. Everything works directly on
 * g_SaveData and has no lock, and nothing here writes a file.
 */
#include "shell/save_data.h"

#include <algorithm>
#include <cstdlib>

#include "database/roster.h"
#include "online/steam/steam_services.h"
#include "shell/seasonal_events.h"
#include "shell/base/save_keys.h"
#include "shell/profile_records.h"
#include "text/text_format.h"

SSaveData::SSaveData()
{
    // For g_SaveData this runs before main. The deck builders it calls read no other global
    // object, so the order of static initialisation does not matter.
    CoopDecks.assign(kCoopDeckLists, Game_MakeDefaultDeckList());
}

SSaveData g_SaveData;

int32_t g_ProfileUnitId = 0;
SUnitLook g_ProfileUnitLooks[2];
int32_t g_ProfileDiceSkin = 0;
int32_t g_ProfileHomeMark = 0;
int32_t g_CampaignStageId = 0;
int32_t g_CampaignNewMarks[12] = {};

int8_t Game_SaveFiller()
{
    int r = std::rand() % 128;
    return int8_t(r < 0 ? -r : r);
}

int32_t Game_GetUnitBySaveIndex(int index)
{
    if (index >= 0 && index <= 7)
        return 100 + index;
    if (index >= 8 && index <= 11)
        return 109 + (index - 8);
    if (index >= 12 && index <= 17)
        return 10018 + (index - 12);
    if (index >= 18 && index <= 53)
        return 20000 + (index - 18);
    return 0;
}

// Result 0 stands for unit 100 as well as for an unknown id, so a caller cannot tell them apart by
// the index. Unit 150 shares index 11 with unit 112.
int Game_GetUnitSaveIndex(int32_t unitId)
{
    if (unitId == 150)
        return 11;
    for (int i = 1; i < kUnitSaveIndexCount; ++i)
        if (Game_GetUnitBySaveIndex(i) == unitId)
            return i;
    return 0;
}

// Index 35 lies in the row 34 to 36 and gives 2044. Indexes 0 to 29 have no row and give 0, as do
// indexes out of range.
int Game_GetUnitIntroVersion(int index)
{
    struct Row {
        int first, last, version;
    };
    static const Row kRows[] = {{30, 30, 2001}, {31, 32, 2009}, {33, 33, 2041}, {34, 36, 2044},
                                {37, 38, 2069}, {39, 40, 2100}, {41, 42, 2117}, {43, 43, 2129},
                                {44, 45, 2137}, {46, 47, 2159}, {48, 49, 2169}, {50, 51, 2192},
                                {52, 53, 2215}};
    for (const Row& r : kRows)
        if (index >= r.first && index <= r.last)
            return r.version;
    return 0;
}

SUnitDeckRecord Game_MakeDefaultDeckRecord(int saveIndex)
{
    SUnitDeckRecord r;
    r.unitId = Game_GetUnitBySaveIndex(saveIndex);
    return r;
}

// The list is longer than the range of unit indexes: records 0 to 53 get a unit id, and records 54
// to 99 get unit id 0 with empty decks.
std::vector<SUnitDeckRecord> Game_MakeDefaultDeckList()
{
    std::vector<SUnitDeckRecord> list;
    list.reserve(kUnitDeckRecords);
    for (int i = 0; i < kUnitDeckRecords; ++i)
        list.push_back(Game_MakeDefaultDeckRecord(i));
    return list;
}

std::vector<SUnitLookSet> Game_MakeDefaultLookSets()
{
    return std::vector<SUnitLookSet>(kUnitSaveIndexCount);
}

// Campaign progress.

namespace {

// The pointer leads into the StageProgress vector, so it must not be kept across a push_back,
// which can move the elements. Null means the stage has no entry yet.
SStageProgress* FindStage(int32_t stageId)
{
    for (SStageProgress& s : g_SaveData.StageProgress)
        if (s.stageId == stageId)
            return &s;
    return nullptr;
}

int StageMark(int32_t stageId)
{
    const SStageProgress* s = FindStage(stageId);
    // A missing stage gives -1, below the open mark 0, so it fails every threshold that AllAtLeast
    // is asked for here.
    return s ? s->mark : -1;
}

// Every stage first..last has at least the mark (a missing stage counts as not cleared).
bool AllAtLeast(int32_t first, int32_t last, int mark)
{
    for (int32_t id = first; id <= last; ++id)
        if (StageMark(id) < mark)
            return false;
    return true;
}

} // namespace

bool Game_HasStageProgress(int32_t stageId)
{
    return FindStage(stageId) != nullptr;
}

// Raises the current stage's mark to that of the chosen difficulty and never lowers it: a clear on
// original stores 5, and a later one on casual, worth 3, leaves it at 5. The result is 1 even when
// the mark stays the same, and 0 when the stage has no entry or the difficulty is out of range.
// The range test must come before the table is indexed.
int Game_RecordStageClear()
{
    static const int kMarks[4] = {3, 4, 5, 7};
    SStageProgress* s = FindStage(g_CampaignStageId);
    int difficulty = g_SaveData.CampaignDifficulty;
    if (!s || difficulty < CAMPAIGN_DIFFICULTY_CASUAL || difficulty > CAMPAIGN_DIFFICULTY_EXTREME)
        return 0;
    if (kMarks[difficulty] > s->mark)
        s->mark = uint8_t(kMarks[difficulty]);
    return 1;
}

void Game_OpenStartingCampaigns()
{
    // Each pair is a card and the first stage it opens; the row number is also the notice word.
    // The stage test prevents a second entry and a repeated notice. A new game with unit 103
    // already has card 59 and stage 101, so that row does nothing for it.
    static const int32_t kPairs[4][2] = {{59, 101}, {50, 201}, {53, 301}, {56, 401}};
    for (int i = 0; i < 4; ++i) {
        if (Game_OwnsCard(kPairs[i][0]) && !Game_HasStageProgress(kPairs[i][1])) {
            g_SaveData.StageProgress.push_back({kPairs[i][1], 0});
            g_CampaignNewMarks[i] = 1;
        }
    }
}

void Game_AwardMainCampaignAchievements()
{
    struct Group {
        int32_t first, last;
        int achievement;
    };
    static const Group kGroups[5] = {{101, 106, 5}, {201, 206, 2}, {301, 306, 3}, {401, 406, 4}, {901, 905, 6}};
    // One group cleared on any difficulty is enough to open the four further campaigns, while
    // achievement 7 needs mark 4 or better in all five groups. The two flags therefore start at
    // opposite values.
    bool anyCleared = false;
    bool allHigh = true;
    for (const Group& g : kGroups) {
        bool cleared = AllAtLeast(g.first, g.last, 3);
        bool high = AllAtLeast(g.first, g.last, 4);
        if (high)
            Net_UnlockAchievement(g.achievement);
        anyCleared = anyCleared || cleared;
        allHigh = allHigh && high;
    }
    if (anyCleared) {
        static const int32_t kStages[4] = {1001, 1101, 1201, 1801};
        static const int kNoticeWords[4] = {5, 6, 7, 10};
        for (int i = 0; i < 4; ++i) {
            // Runs again on later calls, so stages that already have an entry are left alone with
            // their marks.
            if (!Game_HasStageProgress(kStages[i])) {
                g_SaveData.StageProgress.push_back({kStages[i], 0});
                g_CampaignNewMarks[kNoticeWords[i]] = 1;
            }
        }
    }
    if (allHigh)
        Net_UnlockAchievement(7);
}

void Game_AwardSideCampaignAchievements()
{
    // Mark 4 is the normal clear, so a single stage cleared on casual, mark 3, withholds the
    // achievement.
    if (AllAtLeast(1001, 1006, 4))
        Net_UnlockAchievement(78);
    if (AllAtLeast(1101, 1106, 4))
        Net_UnlockAchievement(82);
}

void Game_AwardEpisodeAchievement()
{
    // Stages 1201 to 1210 decide this one; stage 1211 is not looked at.
    if (AllAtLeast(1201, 1210, 4))
        Net_UnlockAchievement(110);
}

void Game_AwardExtraStoryAchievement()
{
    if (AllAtLeast(1801, 1806, 4))
        Net_UnlockAchievement(143);
}

void Game_AwardCollectionAchievements()
{
    const SCollectionCounts& counts = g_ProfileState.collection;
    if (counts.groups[0][0] == counts.groups[0][1])
        Net_UnlockAchievement(12);
    // Sums the owned counts, the first of each pair, and both further counts, then turns them into
    // a percentage of 84. The fraction is cut off: 20 cards give 23 and miss the first step, 21
    // give exactly 25 and pass it.
    int64_t s = 0;
    for (const auto& group : counts.groups)
        s += group[0];
    s += counts.furtherOwned[0];
    s += counts.furtherOwned[1];
    float ratio = float(s) / 84.0f * 100.0f;
    // The limit is tested before the conversion, because converting a float too large for int is
    // undefined.
    int p = ratio >= 2147483647.0f ? 2147483647 : int(ratio);
    // The steps are separate tests, so reaching 100 percent unlocks all four achievements in one
    // call.
    if (p > 24)
        Net_UnlockAchievement(8);
    if (p > 49)
        Net_UnlockAchievement(9);
    if (p > 74)
        Net_UnlockAchievement(10);
    if (p > 99)
        Net_UnlockAchievement(11);
    if (counts.furtherPair[0] == counts.furtherPair[1])
        Net_UnlockAchievement(84);
}

bool Game_OwnsCard(int32_t cardId)
{
    return std::find(g_SaveData.OwnedCards.begin(), g_SaveData.OwnedCards.end(), cardId) !=
           g_SaveData.OwnedCards.end();
}

bool Game_HasObtainedCard(int32_t cardId)
{
    for (const SObtainedCard& c : g_SaveData.ObtainedCards)
        if (c.cardId == cardId)
            return true;
    return false;
}

// Adding 20 to 990 stores 999 and returns 9. The sum is formed in 64 bits so that a large n cannot
// overflow before the cap applies.
int Game_AddVorns(int n)
{
    if (n < 1)
        return 0;
    int before = g_SaveData.Vorns;
    int64_t after = int64_t(before) + n;
    g_SaveData.Vorns = int32_t(after > 999 ? 999 : after);
    return g_SaveData.Vorns - before;
}

// Takes what is there when the balance is too small: spending 8 of 5 leaves 0 and returns 5. A
// caller that needs the full price must compare the result with n.
int Game_SpendVorns(int n)
{
    if (n < 1)
        return 0;
    int before = g_SaveData.Vorns;
    int64_t after = int64_t(before) - n;
    g_SaveData.Vorns = int32_t(after < 0 ? 0 : after);
    return before - g_SaveData.Vorns;
}

bool Game_GrantUnitUnlock(std::vector<int32_t> units, int slot)
{
    bool changed = false;
    for (int32_t unit : units) {
        // The row is the unit's roster index. A unit without a valid one is skipped and the rest
        // are still granted; a slot outside 0 to 20 grants nothing.
        int r = Text_GetUnitRosterIndex(unit);
        if (r < 0 || r >= kUnitSaveIndexCount || slot < 0 || slot > 20)
            continue;
        if (g_SaveData.HatUnlocks[r][slot] != savemark::kHat) {
            g_SaveData.HatUnlocks[r][slot] = savemark::kHat;
            changed = true;
        }
    }
    return changed;
}

// Fills the unlock tables with random filler and then sets the marks of what is open from the
// start. An entry is open when it holds its mark, as Game_GrantUnitUnlock tests for hats, so code
// must compare with the mark and not with zero.
void Game_ResetSharedSaveData()
{
    SSaveData& d = g_SaveData;
    for (auto& unit : d.HairColourUnlocks)
        for (int8_t& b : unit)
            b = Game_SaveFiller();
    for (auto& unit : d.HatUnlocks)
        for (int8_t& b : unit)
            b = Game_SaveFiller();
    for (int8_t& b : d.UnitExtraUnlocks)
        b = Game_SaveFiller();
    for (auto& record : d.ColourUnlocks) {
        // Colour 0 of every record and pose 0 of every unit carry the mark, so the filler loops
        // start at 1.
        record[0] = savemark::kColour;
        for (int j = 1; j < kColourRecordBytes; ++j)
            record[j] = Game_SaveFiller();
    }
    for (auto& unit : d.PoseUnlocks) {
        unit[0] = savemark::kPose;
        for (int j = 1; j < kPoseBytes; ++j)
            unit[j] = Game_SaveFiller();
    }
    d.UnlockMark1 = 0;
    d.UnlockMark2 = Game_SaveFiller();
    d.UnlockMark3 = 0;
    d.UnlockMark4 = Game_SaveFiller();
    d.UnlockMark5 = Game_SaveFiller();
    d.UnlockMark6 = Game_SaveFiller();
    for (int8_t& b : d.FieldUnlocks)
        b = Game_SaveFiller();
    // The marks must follow the filler loop, which would overwrite them.
    for (int i : {0, 2, 4, 5})
        d.FieldUnlocks[i] = savemark::kField;
    d.RandomFilterUnits.clear();
    d.RandomFilterFieldEvents.clear();
    d.RandomFilterFields.clear();
    d.UnlockWord1 = 0;
    d.UnlockWord2 = 0;
    d.UnlockMark7 = Game_SaveFiller();
    d.OwnedDice.clear();
    d.UnlockMark8 = 0;
    d.ShopCurrency2 = d.ShopCurrency3 = d.Vorns = d.ChallengeLevel = 0;
    d.KnockoutCount = d.KnockoutPoints = d.LegacyEvent5Progress = d.ReservedCounter = d.ResultsCounter = 0;
    d.UnlockMark9 = Game_SaveFiller();
    d.UnitLooks.assign(2, SUnitLook());
    d.CoopUnlockMark = d.EventOutfitFlag2 = d.GalleryUnlockFlag = 0;
    Season_ResetAllEvents();
}

// Resets the slot's fields and gives the starting unit its cards and first stage. Unlocks and
// currencies stay as they are, since they belong to the shared part. A name that is not null must
// have at least 10 bytes; null gives a blank name.
void Game_StartNewSave(int slot, int32_t unit, const uint8_t* name)
{
    SSaveData& d = g_SaveData;
    d.HeaderReserved = 0;
    for (int i = 0; i < 10; ++i)
        d.PlayerName[i] = name ? name[i] : kNameCodeBlank;
    d.StartingUnit = unit;
    d.SaveVersion = kSaveVersion;
    d.ObtainedCards.clear();
    d.ObtainedCards.push_back({11, 0, 99});
    d.Stars = 0;
    d.MatchesPlayed = 0;
    Game_ClearPlayTime(d.PlayTime);
    for (uint8_t& b : d.StageNoticeOnce)
        b = 0;
    d.LastTimeStamp = int64_t(std::time(nullptr));
    d.OwnedCards.clear();
    d.StageProgress.clear();
    d.SlotIndex = slot;
    d.UnitDecks = Game_MakeDefaultDeckList();
    d.CampaignDifficulty = CAMPAIGN_DIFFICULTY_ORIGINAL;
    d.CurrentUnit = unit;
    d.LegacyLookColour = 0;
    d.LegacyLookHair = -1;
    d.LegacyLookHat = -1;
    d.SelectedDice = 0;
    d.SelectedHomeMark = 0;
    d.ProfileReserved1 = d.ProfileReserved2 = d.ProfileReserved3 = -1;
    // SlotUnits has one element per slot, so the index is checked before the write.
    if (slot >= 0 && slot < kSaveSlots)
        d.SlotUnits[slot] = unit;
    d.UnitLookSets = Game_MakeDefaultLookSets();

    struct Start {
        int32_t unit;
        std::vector<int32_t> owned;
        std::vector<int32_t> obtained;
        int32_t firstStage;
    };
    // Repeated ids in the owned list are kept as separate copies. Each row's first card and stage
    // match a pair in Game_OpenStartingCampaigns.
    static const Start kStarts[4] = {
        {100, {50, 100, 151, 150, 162, 163, 201, 151, 163, 201, 250, 152, 152, 202, 202, 200, 200}, {50, 20, 21, 22}, 201},
        {101, {53, 103, 151, 150, 162, 163, 201, 151, 202, 150, 162, 152, 206, 206, 164, 164, 204}, {53, 20, 21, 24}, 301},
        {102, {56, 106, 151, 150, 162, 163, 201, 151, 153, 153, 201, 207, 205, 203, 253, 251, 251}, {56, 20, 21, 25}, 401},
        {103, {59, 109, 151, 150, 162, 163, 201, 150, 162, 201, 207, 250, 206, 257, 257, 205, 205}, {59, 20, 21, 23}, 101},
    };
    // A unit other than 100 to 103 matches no row and starts without owned cards or stages, with
    // card 11 as its single obtained card.
    for (const Start& s : kStarts) {
        if (s.unit != unit)
            continue;
        d.OwnedCards = s.owned;
        // Appends after card 11, which was added above, so a starting unit ends with five obtained
        // cards.
        for (int32_t card : s.obtained)
            d.ObtainedCards.push_back({card, 0, 0});
        d.StageProgress.push_back({s.firstStage, 0});
    }
    d.UnitLooks.assign(2, SUnitLook());
    d.LastSlot = int8_t(slot);
}
