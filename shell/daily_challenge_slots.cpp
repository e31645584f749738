/*
 * Fills a challenge slot from raw values and replaces ids that the database or the field range
 * does not accept.
 */
#include "shell/daily_challenge_slots.h"

#include "database/card_def.h"
#include "database/unit_def.h"

SDailyChallenge g_DailyChallenges[3];

SDailyChallenge Shop_MakeDailyChallenge(int32_t kind, int32_t goal, int64_t expiry, int32_t unitA, int32_t unitB,
                                        int32_t fieldA, int32_t fieldB, int32_t cardA, int32_t cardB,
                                        int32_t progress, bool claimed)
{
    SDailyChallenge c;
    c.kind = kind;
    c.goal = goal;
    c.expiry = expiry;
    c.progress = progress;
    c.claimed = claimed;
    c.unitA = Db_HasUnit(unitA) ? unitA : 100;
    // A is repaired first because B's fallback avoids it; a valid B equal to A is kept.
    c.unitB = Db_HasUnit(unitB) ? unitB : (c.unitA == 100 ? 101 : 100);
    // The unsigned cast makes negative values huge, so one comparison rejects both ends.
    c.fieldA = uint32_t(fieldA) > 48u ? 0 : fieldA;
    c.fieldB = uint32_t(fieldB) > 48u ? (c.fieldA == 0 ? 11 : 0) : fieldB;
    c.cardA = Db_HasCard(cardA) ? cardA : 150;
    c.cardB = Db_HasCard(cardB) ? cardB : (c.cardA == 150 ? 151 : 150);
    return c;
}
