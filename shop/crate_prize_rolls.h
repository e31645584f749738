// Crates (shop items 7000..7003, paid in vorns): a roll on 0..99 that the crate's kind divides
// into bands, one band per prize type; an exhausted band falls back to the band below, and below
// 0 the roll wraps to 99. Kind 4 is the test kind of crate 2 (its bands without the vorns).
#pragma once

#include <cstdint>
#include <vector>

// Prize types (the index of the band and of its loot text).
enum ECratePrize : int32_t {
    CRATE_PRIZE_NONE = 0,
    CRATE_PRIZE_AUTUMN_HAT = 2,
    CRATE_PRIZE_WINTER_OUTFIT = 3,
    CRATE_PRIZE_SUNGLASSES = 4,
    CRATE_PRIZE_SPECIAL_COLOUR = 5,
    CRATE_PRIZE_HOME_MARK = 6,
    CRATE_PRIZE_POSE = 7,
    CRATE_PRIZE_HAIR = 8,
    CRATE_PRIZE_DICE = 9,
    CRATE_PRIZE_VORNS = 10,
    CRATE_PRIZE_UNIT_CARD = 11,
    CRATE_PRIZE_AUTUMN_HAT_2 = 12,
};

constexpr int kCratePrizeTypes = 13;
constexpr int kCrateFrames = 38;

// A band covers start <= v < end; {-1, -1} is empty.
struct SCrateBand {
    int32_t start = -1;
    int32_t end = -1;
};

struct SCrateOpening {
    bool active = false;
    bool soundPlayed = false;
    int32_t phase = 0; // 100 opening, 200 prize shown
    int32_t frame = 0;
    int32_t kind = 0;
    int32_t prizeType = 0;
};

extern SCrateOpening g_CrateOpening;
// The prize value of the last roll, -1 none.
extern int32_t g_CrateLastPrize;

// The random numbers of the rolls and the shuffles: the C library's generator unless a test
// installs a script (each call takes the next value; an empty script falls back to rand()).
int Shop_CrateRandom();
void Shop_SetCrateRandomScript(std::vector<int> values);

int Shop_GetCrateBands(SCrateBand (&bands)[kCratePrizeTypes], int32_t kind);
int32_t Shop_RollCratePrize(bool grant, int32_t kind);
void Shop_ListPrizeRosterIndices(std::vector<int32_t>& out);

// The pickers: a random candidate of the pool (granted with the flag), -1 for an empty pool.
int32_t Shop_PickEventHatPrize(bool grant, int32_t year);
int32_t Shop_PickChristmasOutfitPrize(bool grant);
int32_t Shop_PickSunglassesPrize(bool grant);
int32_t Shop_PickSpecialColourPrize(bool grant);
int32_t Shop_PickHomeMarkPrize(bool grant, int32_t kind);
int32_t Shop_PickPosePrize(bool grant);
int32_t Shop_PickHairColourPrize(bool grant);
int32_t Shop_PickDicePrize(bool grant, int32_t kind);
int32_t Shop_GetVornPrize(bool grant, int32_t kind);
int32_t Shop_PickUnitCardPrize(bool grant);

// The opening over the shop: granted at once, shown by the shop's drawing.
void Shop_OpenCrate(int32_t kind);
void Shop_CloseCrate();
