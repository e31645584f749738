/*
 * Fills lists that are looked up by position, so inserting, removing or moving an entry changes
 * what the later indexes mean. The four story lists form one table of 17 rows and must be edited
 * together.
 */
#include "ingame_events/screen_tables.h"

namespace {

SVector3 Triple(float a, float b)
{
    return SVector3{{a, b, 0.0f}};
}

} // namespace

const std::vector<int32_t> g_GalleryImageOrder = {
    1,  2,  3,  4,  5,  59, 6,  7,  20, 8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 36, 37,
    38, 39, 40, 41, 22, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 42, 43, 44, 45,
    46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 62, 63, 60, 61, 64, 65, 66, 67,
};

// Rows do not follow the scenario numbers: 1800 sits at index 7, between 1200 and 1300.
const std::vector<int32_t> g_GalleryStoryScenarios = {100,  200,  300,  400,  1000, 1100, 1200, 1800, 1300,
                                                      1400, 1500, 1600, 1700, 1900, 2000, 2100, 2200};

// A key may repeat: "odile" stands at indexes 3 and 14, for scenarios 400 and 2000, so only the
// index identifies a row.
const std::vector<std::string> g_GalleryStoryKeys = {
    "toren", "zib",  "pellira", "odile",       "dazu",     "vovar",  "velm",  "fennick", "ilka",
    "zibd",  "non",  "seagullboss", "sabeline", "lancel",  "odile",  "amarante", "orsay",
};

const std::vector<SVector3> g_GalleryStoryPictureSizes = {
    Triple(1440, 2048), Triple(1440, 2048), Triple(800, 600),   Triple(800, 600),   Triple(800, 600),
    Triple(800, 600),   Triple(2048, 1530), Triple(2048, 1530), Triple(2048, 1156), Triple(1660, 1300),
    Triple(2048, 1156), Triple(2048, 1156), Triple(2048, 1156), Triple(2048, 1156), Triple(2048, 1156),
    Triple(2048, 1156), Triple(2048, 1156),
};

// The 2048 x 1156 pictures have 380 here; the single 1660 x 1300 one, at index 9, has 220.
const std::vector<SVector3> g_GalleryStoryPictureOffsets = {
    Triple(0, 0), Triple(0, 0), Triple(0, 0),   Triple(0, 0),   Triple(0, 0),   Triple(0, 0),
    Triple(0, 0), Triple(0, 0), Triple(0, 380), Triple(0, 220), Triple(0, 380), Triple(0, 380),
    Triple(0, 380), Triple(0, 380), Triple(0, 380), Triple(0, 380), Triple(0, 380),
};

const std::vector<int32_t> g_GalleryVoiceUnits = {
    103,   100,   101,   102,   107,   104,   105,   106,   112,   109,   110,
    111,   20026, 20027, 30002, 20000, 20001, 20003, 20004, 20028, 20029, 20030,
    20031, 20007, 20008, 20005, 20006, 20032, 20033, 20010, 20011, 20034,
};

// Unit 20011 at index 6 gives x = 52 * 6 = 312.
const std::vector<int32_t> g_UnitIconColumns = {101, 105, 110, 102, 111, 106, 20011, 20027, 100};

const std::vector<int32_t> g_ProfileTabHelpIds = {37, 38, 39, 40, 41, 42};
