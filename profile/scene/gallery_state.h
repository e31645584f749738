// The profile's gallery tab: pictures (box art and endings, opened full screen), story replays
// (the blocks whose episodes the player has reached) and a sound test (a music player with a
// singer, and a voice player over a unit's lines). One state record for the whole run; its
// lists and pools are deques, so a button or entry stays where it is while others are appended
// (anchors keep pointers to their parents).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "database/unit_figure_poses.h"
#include "database/unit_graphics.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/label_button.h"
#include "match/state/character_voice_list.h"
#include "text/text_object.h"

class CTexture;

struct SGalleryVector {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct SGalleryImageEntry {
    std::string name, artist, title;
    CQZALabelButton thumbnail;
    SGalleryVector sourceOffset, sourceSize;
    void SetPosition(const SGalleryVector& p);
    void PlaceBeside(const SGalleryImageEntry& previous, int anchor, const SGalleryVector& offset);
};

struct SGalleryCutsceneEntry {
    int32_t storyBlock = 0;
    std::string title, faceKey;
    CQZALabelButton titleButton, faceIcon;
    void SetPosition(const SGalleryVector& p);
    void PlaceBelow(const SGalleryCutsceneEntry& previous, int anchor, const SGalleryVector& offset);
    void AttachFace();
};

struct SGalleryEpisodeEntry {
    std::string caption, faceKey;
    CQZALabelButton captionButton, faceIcon;
    int32_t scenarioId = -1;
    int32_t backgroundField = 0;
};

struct SGalleryTrackEntry {
    int32_t track = 0;
    std::string title;
    CQZALabelButton titleButton, playingIcon;
    void SetPosition(const SGalleryVector& p);
    void PlaceBelow(const SGalleryTrackEntry& previous, int anchor, const SGalleryVector& offset);
    void Draw();
};

struct SGalleryVoiceClipEntry {
    int32_t unitId = 0;
    CQZALabelButton button;
    int32_t pose = 0, category = 0, clip = 0;
};

enum EGalleryPool : int {
    GALLERY_POOL_TABS = 0,
    GALLERY_POOL_IMAGE_VIEW = 1,
    GALLERY_POOL_CUTSCENES = 2,
    GALLERY_POOL_EPISODES = 3,
    GALLERY_POOL_TRACKS = 4,
    GALLERY_POOL_VOICE_CLIPS = 5,
    GALLERY_POOL_SOUND_TEST_TABS = 6,
};
constexpr int kGalleryPools = 7;
using GalleryPool = std::deque<CQZALabelButton>;

struct SGalleryState {
    int32_t panelLeft = 0, panelTop = 0, panelRight = 0, panelBottom = 0;
    int32_t currentTab = 0, soundTestTab = 0;
    int32_t imagePage = 0, cutscenePage = 0, episodePage = 0, trackPage = 0, voiceClipPage = 0;
    int32_t lastImagePage = 0, lastCutscenePage = 0, lastEpisodePage = 0, lastTrackPage = 0, lastVoiceClipPage = 0;
    int32_t imageCount = 0, cutsceneCount = 0, episodeCount = 0, trackCount = 0, voiceClipCount = 0;
    int32_t selectedCutscene = 0;
    int32_t selectedVoiceCharacter = 101, voiceUnit = 101;

    std::deque<SGalleryImageEntry> images;
    std::deque<SGalleryCutsceneEntry> cutscenes;
    std::deque<SGalleryEpisodeEntry> episodes;
    std::deque<SGalleryTrackEntry> tracks;
    std::deque<SGalleryVoiceClipEntry> voiceClips;
    std::vector<int32_t> voiceUnitIds;

    std::vector<std::string> imageTitles, imageArtists, cutsceneTitles, trackTitles;

    CBasicSprite dividerBar;
    CQZALabelButton infoBar;
    STextObject imagePageText;
    CQZALabelButton cutscenePageLabel, episodePageLabel, trackPageLabel, voiceClipPageLabel;
    CQZALabelButton changeCharacterButton;
    STextObject changeCharacterText;
    CQZALabelButton minionToggleButton;
    CButton viewerPicture;
    CBasicSprite viewerBackdrop;
    CTexture* singerTexture = nullptr;
    CTexture* nowPlayingTexture = nullptr;
    SUnitGraphics voiceFigure;
    std::unique_ptr<CQZACharacterVoiceList> voiceSubtitles;
    GalleryPool pools[kGalleryPools];

    bool imageViewerOpen = false;
    int32_t viewedImage = 0;
    float viewerIdleTime = 0.0f;
    bool episodesShown = false;
    bool musicChanged = false;
    bool minionToggle = true, minionToggleClicked = false;
    int32_t talkingPose = 0;
    float talkingTime = 0.0f;
};
extern SGalleryState g_Gallery;

// A text box that never shrinks its text.
constexpr int kGalleryNoLimit = 1 << 20;

// The screen scale: the smaller of width / 800 and height / 600.
float Gallery_Scale();
int32_t Gallery_CentreX();
int32_t Gallery_CentreY();
SGalleryVector Gallery_MakeVectorFromInts(int x, int y);
SGalleryVector Gallery_MakeVectorFromFloats(float x, float y);
// Appends a button to pool 0..6 and returns it (it stays valid while others are appended); any
// other number gives one shared spare button.
CQZALabelButton* Gallery_AddPoolButton(int pool);
// Anchors the button to its parent and puts it there at once, so that it stands in its place
// (for hit tests and for the buttons anchored to it) before it is first drawn.
void Gallery_Anchor(CQZALabelButton& b, const CBasicSprite* parent, int anchor, float x, float y, float z);
void Gallery_ClearButtonPool(GalleryPool& pool);
// "page + 1 / last + 1".
std::string Gallery_PageLabel(int32_t page, int32_t lastPage);

// Entries.
std::string Gallery_CutsceneFaceSuffix(const std::string& faceKey, int32_t storyBlock);
std::string Gallery_EpisodeFaceSuffix(const std::string& faceKey, int32_t scenarioId);
std::string Gallery_VoiceClipCaption(const std::string& text, int32_t category, int32_t clip);
SGalleryImageEntry Gallery_InitImageEntry(const std::string& name, const std::string& artist,
                                          const std::string& title, const SGalleryVector& offset,
                                          const SGalleryVector& size);
SGalleryCutsceneEntry Gallery_InitCutsceneEntry(const std::string& title, const std::string& faceKey,
                                                int32_t storyBlock);
SGalleryEpisodeEntry Gallery_InitEpisodeEntry(const std::string& caption, const std::string& faceKey,
                                              int32_t scenarioId, int32_t backgroundField);
SGalleryTrackEntry Gallery_InitTrackEntry(int32_t track, const std::string& title);
SGalleryVoiceClipEntry Gallery_InitVoiceClipEntry(int32_t unitId, int32_t pose, int32_t category, int32_t clip,
                                                  const std::string& text);
void Gallery_AddImageEntry(const std::string& name, const std::string& artist, const std::string& title,
                           const SGalleryVector& offset, const SGalleryVector& size);
void Gallery_AddTrackEntry(int32_t track, const std::string& title);

// Contents and building.
extern const char* const kGalleryImageNames[17];
extern const int32_t kGalleryStoryBlocks[17];
extern const char* const kGalleryCutsceneFaces[17];
extern const int32_t kGalleryTrackNumbers[67];
extern const int32_t kGalleryVoiceUnits[32];
int32_t Gallery_HighestReachedStage(int32_t block);
bool Gallery_IsCampaignEndingReached(int32_t block, const std::string& name);
// The profile's units (the picker's), whose themes the music list shows.
void Gallery_SetProfileUnits(const std::vector<int32_t>& units);
void Gallery_Build();
// The pose of a voice category, and the voice clip list of the chosen unit.
int32_t Gallery_VoicePose(int32_t category);
void Gallery_BuildVoiceClipList();
void Gallery_LayOutControls();

// The screen.
void Gallery_SetPanelRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void Gallery_Enter();
void Gallery_Update();
void Gallery_Draw();
void Gallery_Leave();
bool Gallery_IsViewerOpen();
bool Gallery_IsShowingEpisodes();
// One list's pager: buttons previous, next, first, last of the pool at those indices.
void Gallery_RunPager(GalleryPool& pool, int prev, int next, int first, int last, int32_t& page, int32_t lastPage);
// The figure square above the stop button, with its bob.
SFigureRect Gallery_FigureRect();

// The pages.
void Gallery_ImageEntryInput(SGalleryImageEntry& entry, int32_t index, bool forced);
void Gallery_UpdateImagesPage();
void Gallery_DrawImagesPage();
struct SGalleryEpisodePlan {
    int32_t scenarioId = 0, backgroundField = 0;
    std::string caption;
};
// The episodes a block shows now, with their captions and backgrounds.
std::vector<SGalleryEpisodePlan> Gallery_PlanEpisodes(int32_t block, const std::string& title);
void Gallery_CutsceneEntryInput(SGalleryCutsceneEntry& entry, int32_t index, bool forced);
void Gallery_CloseEpisodes();
void Gallery_UpdateCutscenePage();
void Gallery_DrawCutscenePage();
void Gallery_TrackEntryInput(SGalleryTrackEntry& entry);
void Gallery_UpdateMusicPage();
void Gallery_DrawMusicPage();
int32_t Gallery_VoiceUnitOf(int32_t unit);
void Gallery_VoiceClipEntryInput(SGalleryVoiceClipEntry& entry);
void Gallery_ChangeVoiceCharacter();
void Gallery_UpdateVoicePage();
void Gallery_DrawVoicePage();
void Gallery_WalkVoiceClips(int32_t listUnit, int32_t clipUnit, bool minion);
