// The gallery's contents (pictures, story blocks, music rows, voiced units) and the build made at
// every entry to the profile: what the save has unlocked, read once per visit.
#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "match/state/character_voice_list.h"
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/seasonal_events.h"
#include "sound/character_voices.h"
#include "text/font_slots.h"
#include "text/text_object.h"

// Fills g_Gallery with the rows a visit may show, choosing them from the save's stage marks, the
// seasonal events and the units handed to Gallery_SetProfileUnits. The fixed tables are joined by
// row index, so an entry's place in one table decides its title, face or number in the others.
// Gallery_Build appends rows through AddImageRow, AddCutsceneRow and AddTrackRow, which look the
// row up and raise the matching count. It does nothing while pictures exist, and ends by reopening
// the episode list after a replay.
const char* const kGalleryImageNames[17] = {
    "originalboxart", "newboxart", "toren",         "zib",           "pellira", "odile",
    "dazuzuzarar",    "vovarizovere", "dizarove",   "dozodazero",    "school",  "summer2018",
    "halloween2018",  "christmas2018", "vbk2019",   "spring2019",    "summer2019"};
// Entries 0 to 7 pair with pictures 2 to 9 as well, because Gallery_Build reads block n - 2 for
// picture n: picture 8, dizarove, goes with block 1200. Reordering this table moves both the
// stories and the ending pictures.
const int32_t kGalleryStoryBlocks[17] = {100,  200,  300,  400,  1000, 1100, 1200, 1800, 1300,
                                         1400, 1500, 1600, 1700, 1900, 2000, 2100, 2200};
const char* const kGalleryCutsceneFaces[17] = {"toren", "zib",  "pellira",     "odile",    "dazu",   "vovar",
                                               "velm",  "fennick", "ilka",     "zibd",     "non",    "seagullboss",
                                               "sabeline", "lancel", "odile", "amarante", "orsay"};
// The position is the row that AddTrackRow takes and the value is the track number: row 5 is track
// 59 and row 62 is track 61. Titles go by row, not by track number.
const int32_t kGalleryTrackNumbers[67] = {1,  2,  3,  4,  5,  59, 6,  7,  20, 8,  9,  10, 11, 12, 13, 14, 15,
                                          16, 17, 18, 19, 36, 37, 38, 39, 40, 41, 22, 21, 23, 24, 25, 26, 27,
                                          28, 29, 30, 31, 32, 33, 34, 35, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                          51, 52, 53, 54, 55, 56, 57, 58, 62, 63, 60, 61, 64, 65, 66, 67};
const int32_t kGalleryVoiceUnits[32] = {103,   100,   101,   102,   107,   104,   105,   106,
                                        112,   109,   110,   111,   20026, 20027, 30002, 20000,
                                        20001, 20003, 20004, 20028, 20029, 20030, 20031, 20007,
                                        20008, 20005, 20006, 20032, 20033, 20010, 20011, 20034};

namespace {

struct SImageRow {
    // Handed to the entry as its source offset and size, in x, y, z order: an offset of 380 with a
    // height of 1156 covers rows 380 to 1535 of the picture.
    SGalleryVector offset, size;
    int titleText;     // a gallery text, or 0 for the unit's name
    int32_t titleUnit; // the unit whose name is the title
    int credit;        // 1..8
};
const SImageRow kImageRows[17] = {
    {{0, 0, 0}, {1440, 2048, 0}, 478, 0, 1},     {{0, 0, 0}, {1440, 2048, 0}, 479, 0, 1},
    {{0, 0, 0}, {800, 600, 0}, 0, 103, 1},       {{0, 0, 0}, {800, 600, 0}, 0, 100, 1},
    {{0, 0, 0}, {800, 600, 0}, 0, 101, 1},       {{0, 0, 0}, {800, 600, 0}, 0, 102, 1},
    {{0, 0, 0}, {2048, 1530, 0}, 0, 20013, 1},   {{0, 0, 0}, {2048, 1530, 0}, 0, 20014, 1},
    {{0, 380, 0}, {2048, 1156, 0}, 492, 0, 1},   {{0, 220, 0}, {1660, 1300, 0}, 493, 0, 1},
    {{0, 380, 0}, {2048, 1156, 0}, 483, 0, 2},   {{0, 380, 0}, {2048, 1156, 0}, 484, 0, 3},
    {{0, 380, 0}, {2048, 1156, 0}, 485, 0, 4},   {{0, 380, 0}, {2048, 1156, 0}, 486, 0, 5},
    {{0, 380, 0}, {2048, 1156, 0}, 489, 0, 6},   {{0, 380, 0}, {2048, 1156, 0}, 490, 0, 7},
    {{0, 380, 0}, {2048, 1156, 0}, 491, 0, 8}};

// The theme rows of the units that have one.
const int32_t kThemeUnits[18][2] = {{100, 9},    {104, 10},   {109, 11},   {101, 12},   {105, 13},   {110, 14},
                                    {102, 15},   {106, 16},   {111, 17},   {103, 18},   {107, 19},   {112, 20},
                                    {10023, 21}, {10018, 22}, {10021, 23}, {10019, 24}, {10020, 25}, {10022, 26}};

// The alternate forms that share a voiced unit's voice.
int32_t AlternateForm(int32_t unit)
{
    // The result 0 stands for no such form; Gallery_Build tests for it before adding a second id.
    switch (unit) {
    case 100: return 20002;
    case 101: return 20025;
    case 107: return 20009;
    case 104: return 20023;
    case 112: return 20015;
    case 110: return 20012;
    case 111: return 20024;
    default: return 0;
    }
}

// Kept outside g_Gallery and read while the theme rows are chosen, so it has to be set before the
// build.
std::vector<int32_t> s_ProfileUnits;

const CQZAEvent* Event(int32_t id)
{
    return Season_GetEventById(id);
}

// An event that can't be found counts as not completed.
bool Completed(int32_t id)
{
    const CQZAEvent* e = Event(id);
    return e && e->IsCompleted();
}

// Progress 0 already counts as played and -1 does not. Values below -1 are logged but give the
// same false.
bool Played(int32_t id)
{
    const CQZAEvent* e = Event(id);
    if (!e)
        return false;
    const int32_t progress = e->GetProgress();
    if (progress < -1)
        Eng_DebugLog("Gallery: event %d has progress %d, read as not played\n", int(id), int(progress));
    return progress >= 0;
}

std::string ImageTitle(int n)
{
    const SImageRow& r = kImageRows[n];
    return r.titleText ? Gallery_GetText(r.titleText) : Gallery_UnitName(r.titleUnit);
}

void AddImageRow(int n)
{
    SGalleryState& g = g_Gallery;
    Gallery_AddImageEntry(kGalleryImageNames[n], g.imageArtists[size_t(n)], g.imageTitles[size_t(n)],
                          kImageRows[n].offset, kImageRows[n].size);
    ++g.imageCount;
}

void AddTrackRow(int n)
{
    SGalleryState& g = g_Gallery;
    // A title list shorter than the row number gives an empty title; the row is still added, so
    // the count and the list agree.
    const std::string title = size_t(n) < g.trackTitles.size() ? g.trackTitles[size_t(n)] : std::string();
    Gallery_AddTrackEntry(kGalleryTrackNumbers[n], title);
    ++g.trackCount;
}

void AddCutsceneRow(int n)
{
    SGalleryState& g = g_Gallery;
    const std::string title = size_t(n) < g.cutsceneTitles.size() ? g.cutsceneTitles[size_t(n)] : std::string();
    // The row number picks title, face and block, but the entry lands at the end of the list. Once
    // an event story is left out, list positions and row numbers differ.
    g.cutscenes.push_back(Gallery_InitCutsceneEntry(title, kGalleryCutsceneFaces[n], kGalleryStoryBlocks[n]));
    ++g.cutsceneCount;
}

} // namespace

int32_t Gallery_HighestReachedStage(int32_t block)
{
    // The window is block to block + 10, so block 100 looks at stages 100 to 110 and never runs
    // into block 200. Entries with mark 0 are passed over, and -1 means that no stage was reached.
    int32_t best = -1;
    for (const SStageProgress& s : g_SaveData.StageProgress)
        if (s.stageId >= block && s.stageId < block + 11 && s.mark != 0 && s.stageId > best)
            best = s.stageId;
    return best;
}

bool Gallery_IsCampaignEndingReached(int32_t block, const std::string& name)
{
    const int32_t stage = Gallery_HighestReachedStage(block);
    // The highest stage must equal the ending stage: 106 for block 100, 1210 for block 1200. The
    // -1 of an untouched block matches neither.
    return stage == block + (name == "dizarove" ? 10 : 6);
}

void Gallery_SetProfileUnits(const std::vector<int32_t>& units)
{
    s_ProfileUnits = units;
}

void Gallery_Build()
{
    SGalleryState& g = g_Gallery;
    // The pictures double as the mark of a finished build, since rows 0 and 1 are added without a
    // condition. Stories and tracks are appended without being cleared here, so they must be empty
    // too whenever the pictures are, or their rows would double.
    if (!g.images.empty())
        return;
    // Each title is made with its row: a unit without a name leaves its own title empty.
    g.imageTitles.clear();
    g.imageArtists.clear();
    // All 17 titles and artists are made, including those of locked pictures, because AddImageRow
    // looks them up by row number. Credits 1 to 8 select texts 507 to 514.
    for (int n = 0; n < 17; ++n) {
        g.imageTitles.push_back(ImageTitle(n));
        g.imageArtists.push_back(Gallery_GetText(506 + kImageRows[n].credit));
    }
    g.voiceSubtitles = std::make_unique<CQZACharacterVoiceList>(2, g_ResolutionWidth / 2, g_ResolutionHeight / 2);
    g.changeCharacterText = Text_SetTextObject(g_FontSystemMedium, Gallery_GetText(462), 135, 30);
    // The counts must be zero before the first row, as each Add call raises them.
    g.imageCount = g.cutsceneCount = g.episodeCount = g.trackCount = g.voiceClipCount = 0;
    g.lastImagePage = g.lastCutscenePage = g.lastEpisodePage = g.lastTrackPage = g.lastVoiceClipPage = 0;

    AddImageRow(0);
    AddImageRow(1);
    bool endingShown = false;
    for (int n = 2; n <= 9; ++n) {
        const int32_t block = kGalleryStoryBlocks[n - 2];
        if (block != 0 && Gallery_IsCampaignEndingReached(block, kGalleryImageNames[n])) {
            AddImageRow(n);
            endingShown = true;
        }
    }
    // Event k unlocks picture 10 + k, so event 6 at k = 3 gives row 13. Events 1 and 5 have no
    // picture.
    const int32_t pictureEvents[7] = {2, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 7; ++k)
        if (Completed(pictureEvents[k]))
            AddImageRow(10 + k);

    for (int n = 0; n <= 7; ++n)
        AddCutsceneRow(n);
    // The order follows kGalleryStoryBlocks from row 8: event 5 opens block 1300, event 1 block
    // 1400, event 2 block 1500. A played event is enough for its story, while its picture needs a
    // completed one.
    const int32_t storyEvents[9] = {5, 1, 2, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 9; ++k)
        if (Played(storyEvents[k]))
            AddCutsceneRow(8 + k);

    for (int n = 0; n <= 5; ++n)
        AddTrackRow(n);
    // One reached ending of any campaign block unlocks all five rows.
    if (endingShown)
        for (int n : {6, 7, 62, 8, 61})
            AddTrackRow(n);
    // A unit listed twice would get its theme row twice, as nothing filters duplicates. Unit 104
    // adds row 10, which is track 9.
    for (int32_t unit : s_ProfileUnits)
        for (const auto& theme : kThemeUnits)
            if (theme[0] == unit)
                AddTrackRow(theme[1]);
    for (int n = 27; n <= 60; ++n)
        AddTrackRow(n);
    for (int n : {63, 64, 65})
        AddTrackRow(n);
    if (g_SaveData.GalleryUnlockFlag > 1)
        Eng_DebugLog("Gallery: idol song flag %d read as set\n", int(g_SaveData.GalleryUnlockFlag));
    if (g_SaveData.GalleryUnlockFlag != 0)
        AddTrackRow(66);

    g.voiceUnitIds.clear();
    // Each form follows its base unit directly, so the ids begin 103, 100, 20002, 101, 20025.
    for (int32_t unit : kGalleryVoiceUnits) {
        g.voiceUnitIds.push_back(unit);
        if (const int32_t form = AlternateForm(unit))
            g.voiceUnitIds.push_back(form);
    }

    g.voiceClipCount = 0;
    g.lastVoiceClipPage = 0;
    // The figure of an earlier visit is released before the same slot is loaded again. Figure and
    // voices both use selectedVoiceCharacter and have to stay on the same unit.
    Db_ReleaseUnitGraphics(g.voiceFigure);
    SUnitLook look = Match_InitUnitLook(0, -1, -1, 0, 0);
    Db_LoadUnitGraphics(g.voiceFigure, true, g.selectedVoiceCharacter, false, look);
    Snd_LoadVoicesForUnit(true, g.selectedVoiceCharacter);
    Gallery_BuildVoiceClipList();

    Gallery_LayOutControls();
    Eng_DebugLog("Gallery: built %d pictures, %d stories, %d tracks\n", int(g.imageCount), int(g.cutsceneCount),
                 int(g.trackCount));
    // Coming back from a replay, the story that was open is opened again, without a click or a
    // sound. selectedCutscene is kept from before the build, so it is checked against the new
    // list's length.
    if ((g_Game.previousSceneId == SCENE_STORY || g_Game.previousSceneId == SCENE_ENDING) &&
        g.selectedCutscene >= 0 && size_t(g.selectedCutscene) < g.cutscenes.size())
        Gallery_CutsceneEntryInput(g.cutscenes[size_t(g.selectedCutscene)], g.selectedCutscene, true);
}
