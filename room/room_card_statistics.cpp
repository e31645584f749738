/*
 * Looks a card id up in a constant table and gives the number of the usage statistic that belongs
 * to it.
 */
#include "room/room_card_statistics.h"

namespace {

// One row of the table. The lookup reads only cardId and stat; textKey ties the row to its card
// for whoever edits the table.
struct SCardStat {
    int32_t cardId;
    const char* textKey; // the card's text key, which names the statistic
    int32_t stat;
};

// In the statistics' order, 82..123.
const SCardStat kCardStats[] = {
    {150, "CARD_BOOST_DASH", 82},           {151, "CARD_BOOST_COOKIE", 83},
    {152, "CARD_BOOST_FLIPOUT", 84},        {153, "CARD_BOOST_LONGSHOT", 85},
    {154, "CARD_BOOST_MERRYCHIME", 86},     {155, "CARD_BOOST_NICEPRESENT", 87},
    {158, "CARD_BOOST_RIGIDPRISM", 88},     {159, "CARD_BOOST_CUSTARD", 89},
    {160, "CARD_BOOST_EXTEND", 90},         {161, "CARD_BOOST_PRINCESS", 91},
    {162, "CARD_BATTLE_ONFIRE", 92},        {163, "CARD_BATTLE_RBITS", 93},
    {164, "CARD_BATTLE_RAINBOW", 94},       {165, "CARD_BATTLE_HEAVYCANNON", 95},
    {166, "CARD_BATTLE_SHIELD", 96},        {167, "CARD_BATTLE_FINALBATTLE", 97},
    {168, "CARD_BATTLE_REVERSE", 98},       {200, "CARD_TRAP_BADCUSTARD", 99},
    {201, "CARD_TRAP_TIBBET", 100},         {202, "CARD_TRAP_DANGEROUSCUSTARD", 101},
    {203, "CARD_TRAP_PIGGYBANK", 102},      {204, "CARD_TRAP_INVASION", 103},
    {205, "CARD_TRAP_GOAWAY", 104},         {206, "CARD_TRAP_SCORCH", 105},
    {207, "CARD_TRAP_ASSAULT", 106},        {208, "CARD_TRAP_TRAGEDY", 107},
    {209, "CARD_TRAP_EXCHANGE", 108},       {210, "CARD_TRAP_FLAMETHROWER", 109},
    {211, "CARD_TRAP_SKYLARK", 110},        {212, "CARD_TRAP_PLAYSHOP", 111},
    {250, "CARD_EVENT_HEREANDTHERE", 112},  {251, "CARD_EVENT_SEAGULLS", 113},
    {252, "CARD_EVENT_SILENTEVE", 114},     {253, "CARD_EVENT_OUTOFAMMO", 115},
    {254, "CARD_EVENT_GIFTEXCHANGE", 116},  {255, "CARD_EVENT_GROMBLE", 117},
    {256, "CARD_EVENT_DINNER", 118},        {257, "CARD_EVENT_ALLOUTMODE", 119},
    {258, "CARD_EVENT_FORCEDREVIVAL", 120}, {259, "CARD_EVENT_SKIRMISH", 121},
    {260, "CARD_EVENT_DEARCOMPANION", 122}, {261, "CARD_EVENT_SEALEDGUARDIAN", 123},
};

} // namespace

// The ids have gaps, so the number can't be computed from the id by one offset: 150 gives 82, a
// distance of 68, while 158 gives 88, a distance of 70. Cards 156 and 157 have no row and give -1.
int32_t Room_GetCardChosenStat(int32_t cardId)
{
    // Each id stands in one row only, so the first match is the answer and the order of the rows
    // doesn't affect it.
    for (const SCardStat& c : kCardStats)
        if (c.cardId == cardId)
            return c.stat;
    // A caller has to test for -1 before using the result as an index.
    return -1;
}
