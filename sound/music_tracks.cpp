/*
 * Maps a track number to its byte range and loop point, its archive and its extra volume. The row
 * is chosen by the number modulo 1000, while archive and boost go by the whole number. The row
 * table, the archive names and the first-track list depend on each other's order and have to be
 * changed together.
 */
#include "sound/music_tracks.h"

const float g_MusicVolumeTable[11] = {0.0f, 0.3f,  0.5f, 0.6f,  0.65f, 0.7f,
                                      0.75f, 0.85f, 0.9f, 0.95f, 1.0f};

// Offsets count from the start of the track's own archive, so an offset of 0 from row 1 on marks
// the first track of an archive. Within an archive each offset is the previous offset plus length
// plus 1: row 2 starts at 0 + 1137118 + 1 = 1137119. Row 0 is silence and the fallback for numbers
// without a row.
const SMusicTrackEntry g_MusicTracks[kMusicTrackRows] = {
    {0, 0, 0},
    {0, 1137118, 74900},             // 1
    {1137119, 2249598, 128000},      // 2
    {3386718, 1178451, 329930},      // 3
    {4565170, 2842401, 26590},       // 4
    {7407572, 382129, 0},            // 5
    {7789702, 3447270, 54960},       // 6
    {11236973, 6771669, 755000},     // 7
    {18008643, 1748279, 698590},     // 8
    {19756923, 2555172, 1433460},    // 9
    {22312096, 2945976, 25055},      // 10
    {25258073, 5113727, 1363773},    // 11
    {30371801, 3991609, 58983},      // 12
    {34363411, 3804489, 1534450},    // 13
    {38167901, 1054839, 97765},      // 14
    {39222741, 3551258, 63900},      // 15
    {42774000, 1713275, 198810},     // 16
    {44487276, 2652901, 22500},      // 17
    {47140178, 1449890, 530260},     // 18
    {48590069, 7894721, 3407739},    // 19
    {56484791, 2195219, 1844050},    // 20
    {0, 4205819, 107657},            // 21
    {4205820, 1709052, 115150},      // 22
    {0, 2050698, 294660},            // 23
    {0, 2676259, 145000},            // 24
    {2676260, 4877241, 1487040},     // 25
    {0, 1933487, 96305},             // 26
    {1933488, 7004537, 3886455},     // 27
    {0, 13601036, 1244760},          // 28
    {13601037, 5935073, 2798860},    // 29
    {0, 1288898, 141947},            // 30
    {0, 3099270, 2466000},           // 31
    {3099271, 2178538, 649097},      // 32
    {0, 4845140, 2721600},           // 33
    {0, 5942038, 1146600},           // 34
    {5942039, 6436074, 2429910},     // 35
    {0, 2031325, 220500},            // 36
    {2031326, 1075219, 296000},      // 37
    {3106546, 3772527, 2969800},     // 38
    {6879074, 2380284, 700000},      // 39
    {9259359, 2611288, 1150000},     // 40
    {11870648, 3456935, 2293200},    // 41
    {0, 4106869, 498065},            // 42
    {0, 6524814, 1711080},           // 43
    {6524815, 2293631, 661500},      // 44
    {0, 3041489, 584909},            // 45
    {3041490, 2627832, 317520},      // 46
    {0, 2072526, 24060},             // 47
    {2072527, 2673172, 110200},      // 48
    {0, 2333553, 1472500},           // 49
    {2333554, 1762246, 22698},       // 50
    {4095801, 3724855, 2907200},     // 51
    {0, 7570994, 1049315},           // 52
    {0, 8143681, 1190680},           // 53
    {8143682, 1659332, 321945},      // 54
    {0, 2539099, 411958},            // 55
    {2539100, 2117565, 540147},      // 56
    {0, 3694811, 24330},             // 57
    {3694812, 2756846, 35280},       // 58
    {0, 3345811, 9680},              // 59
    {3345812, 2609567, 27730},       // 60
    {5955380, 6471431, 4786879},     // 61
    {0, 4789485, 742420},            // 62
    {4789486, 8697494, 3454843},     // 63
    {0, 4341857, 243942},            // 64
    {4341858, 6496510, 3212619},     // 65
    {10838369, 6930565, 3215059},    // 66
    {17768935, 6191604, 1473274},    // 67
};

// Runs parallel to kPackFirstTrack: entry i holds the tracks from kPackFirstTrack[i] on, so a new
// archive needs an entry at the same position in both.
const char* const g_MusicArchives[kMusicArchiveCount] = {
    "data\\bgm.pak",         "data\\bgmpackvelt.pak", "data\\bgmpackorbu.pak",
    "data\\bgmpackdrim.pak", "data\\bgmpackfask.pak", "data\\bgmpacklunt.pak",
    "data\\bgmpackpesk.pak", "data\\bgmpackquol.pak", "data\\bgmpackravi.pak",
    "data\\bgmpacktebb.pak", "data\\bgmpackwimm.pak", "data\\bgmpackyarl.pak",
    "data\\bgmpackzosk.pak", "data\\bgmpackbixo.pak", "data\\bgmpackculy.pak",
    "data\\bgmpackdorn.pak", "data\\bgmpackefto.pak", "data\\bgmpackfrel.pak",
    "data\\bgmpackgimo.pak", "data\\bgmpackhask.pak", "data\\bgmpackibbo.pak",
    "data\\bgmpackjett.pak", "data\\bgmpackkivo.pak",
};

namespace {

// The first track of each music pack, in archive order (g_MusicArchives[1..]); a pack runs up
// to the next pack's first track.
constexpr int kPackFirstTrack[kMusicArchiveCount] = {0,  21, 23, 24, 26, 28, 30, 31,
                                                     33, 34, 36, 42, 43, 45, 47, 49,
                                                     52, 53, 55, 57, 59, 62, 64};
// The last row of the table; a track added after it would be looked for in the first archive
// unless this grows too.
constexpr int kLastPackTrack = 67;

} // namespace

// 1005 passes as row 5, while 68 and 1068 fail. Negative numbers are refused first, because their
// remainder is never positive and would pass the second test, then index before the table.
bool Snd_IsMusicTrackNumber(int track)
{
    return track >= 0 && track % 1000 < kMusicTrackRows;
}

const SMusicTrackEntry& Snd_GetMusicTrackEntry(int track)
{
    return Snd_IsMusicTrackNumber(track) ? g_MusicTracks[track % 1000] : g_MusicTracks[0];
}

const char* Snd_GetMusicArchive(int track)
{
    // Numbers above 67 take the first archive too, so 1005 reads row 5 from the same archive as
    // track 5.
    if (track < kPackFirstTrack[1] || track > kLastPackTrack)
        return g_MusicArchives[0];
    int archive = 1;
    // Walks on while the next pack has already begun. Track 25 passes the starts 23 and 24, stops
    // before 26 and gets archive 3. The count check ends the walk at the last pack, for tracks
    // 64..67.
    while (archive + 1 < kMusicArchiveCount && track >= kPackFirstTrack[archive + 1])
        ++archive;
    return g_MusicArchives[archive];
}

// Matches the whole number, so 1033 gets no boost although it shares row 33. The value is added to
// the level factor: 0.08 is worth 8 volume units at full fade.
float Snd_GetMusicTrackBoost(int track)
{
    switch (track) {
    case 33: return 0.03f;
    case 34: case 35: return 0.04f;
    case 45: case 63: return 0.02f;
    case 46: return 0.015f;
    case 53: case 55: case 59: case 60: case 61: return 0.08f;
    case 62: return 0.055f;
    default: return 0.0f;
    }
}
