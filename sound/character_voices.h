// Spoken lines of the playable characters. Each character's lines live in a voice pack of its own
// (a sound bank) with an optional subtitle per line, shown as a speech bubble. At start-up every
// character gets its start-up categories; a match, the profile or the gallery load particular
// characters in full and trim the others back. The two-figure character's lines are split
// between its figures' packs and played as short dialogues from a queue.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "sound/effect_table.h"
#include "sound/voice_tables.h"

class CQZACharacterVoiceList;

struct SVoiceClip {
    SEffectSlot slot;     // owns its sound
    std::string subtitle; // may be empty
    std::string source;   // "<pack file>/<clip file>", for the log
};

struct SVoiceCategory {
    std::map<int, SVoiceClip> clips; // by clip number
    int lastRandomPick = -1;
};

struct SVoiceTable {
    std::map<int, SVoiceCategory> categories;
    SVoiceClip* lastClip = nullptr;
};

// One queued line of the two-figure character.
struct SVoiceAlias {
    int unit = 0;
    int category = 0;
    int controllerKind = 0;
    int playerIndex = -1;
    int clip = -1;
    CQZACharacterVoiceList* subtitleTarget = nullptr;
    float subtitleTime = -1.0f;
    float delay = 0.0f; // seconds
};

extern std::map<int, SVoiceTable> g_VoiceTables;                 // by voice index
extern std::map<int, std::map<int, std::string>> g_VoiceSubtitles; // unit -> line -> text
extern std::list<SVoiceClip*> g_PlayingVoices;
extern std::list<SVoiceAlias> g_VoiceAliasQueue;
// While set, no subtitle bubble is shown (a minigame's own screen sets it).
extern uint8_t g_VoiceSubtitlesSuppressed;

// The controller kind of a local human player.
constexpr int kVoiceLocalHuman = 1;

// Loading.
void Snd_LoadStartupVoices();
void Snd_LoadVoiceTexts(int unit);
void Snd_LoadVoiceTable(SVoiceTable& table, int unit, bool startupOnly);
void Snd_LoadVoicesWithForms(int unit, bool startupOnly);
void Snd_LoadVoicesForUnits(bool startupOnly, const std::vector<int>& units);
void Snd_LoadVoicesForUnit(bool startupOnly, int unit);
void Snd_UnloadUnitVoices(int unit, bool all);
void Snd_UnloadVoiceTable(int unit, SVoiceTable& table, bool all);
// Every table and subtitle released (the sound shutdown).
void Snd_ReleaseAllVoices();

// Called with every request that Snd_PlayCharacterVoice receives (a seam for tests; null: none).
using VoiceRequestObserver = void (*)(int unit, int category, int controllerKind, int playerIndex,
                                      int clip);
extern VoiceRequestObserver g_VoiceRequestObserver;

// Where a line shows its subtitle: a list of speech bubbles beside a figure (the widget toolkit's
// CQZACharacterVoiceList, frontend/ui/voice_subtitles.h), which the voices only hand on; a line
// that names a match player but no list shows it in that player's list. The start-up installs
// both hooks; without them a line plays with no subtitle.
struct SVoiceSubtitleHooks {
    // The list of the match player of this record index; null when there is none.
    CQZACharacterVoiceList* (*playerList)(int playerIndex) = nullptr;
    // Adds the subtitle to the list (a time below 0: the list's own default).
    void (*addSubtitle)(CQZACharacterVoiceList& list, const std::string& text,
                        float displayTimeMs) = nullptr;
};
void Snd_SetVoiceSubtitleHooks(const SVoiceSubtitleHooks& hooks);

// Playing. Clip -1 picks one at random; a subtitle time below 0 shows the bubble 4000 ms.
// (A match player's line: Snd_PlayPlayerVoice, match/state/player_voices.h.)
bool Snd_PlayCharacterVoice(int unit, int category, int controllerKind, int playerIndex, int clip,
                            CQZACharacterVoiceList* subtitleTarget, float subtitleTime,
                            bool fromQueue);
void Snd_QueueDuoVoice(int unit, int category, int controllerKind, int playerIndex, int clip,
                       CQZACharacterVoiceList* subtitleTarget, float subtitleTime);
// The queue entries of a two-figure line (unit, delay filled; the rest left as constructed).
std::vector<SVoiceAlias> Snd_BuildDuoVoiceAliases(int category, int clip);
// Removes the queued lines of a player index; -1 empties the queue.
void Snd_CancelQueuedVoices(int playerIndex);
// The frame's work of the two below when there is some (most frames have none).
void Snd_StepVoiceQueue();
void Snd_ReleasePlayingVoices();
// Once per frame: plays the queued lines whose delay has run out, lowers the others' delays.
inline void Snd_UpdateVoiceQueue()
{
    if (!g_VoiceAliasQueue.empty())
        Snd_StepVoiceQueue();
}
// Once per frame: the clips started this frame may start again.
inline void Snd_ClearVoiceQueue()
{
    if (!g_PlayingVoices.empty())
        Snd_ReleasePlayingVoices();
}
// A clip of the category at random, never the same twice in a row when there are two or more.
SVoiceClip* Snd_PickRandomVoiceClip(SVoiceCategory& category, bool noRepeat);

// The announcer's entry point for stopping a line: stops effect slot n (the title and the main
// menu cut slot 78 short with it).
void Snd_StopSystemVoice(int n);

// Queries.
bool Snd_HasCharacterVoices(int unit, int flag, bool refresh);
std::vector<int> Snd_ListVoiceCategories(int unit);
std::vector<int> Snd_ListVoiceClips(int unit, int category);
std::string Snd_GetVoiceSubtitle(int unit, int category, int clip);
int Snd_RandomInRange(int a, int b);

// Volumes: the settings' level of a voice index (index 32 reads 31's; a missing entry reads 9).
int Snd_GetCharacterVoiceLevel(int voiceIndex);
void Snd_SetCharacterVoiceVolume(int voiceIndex, int level);
void Snd_SetVoiceTableVolume(SVoiceTable& table, int level);
void Snd_SetVoiceCategoryVolume(SVoiceCategory& category, int level);
