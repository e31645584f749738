// The music tracks: where each track lies in its music archive, where it loops, which archive
// holds it and how much louder it plays.
#pragma once

#include <cstdint>

struct SMusicTrackEntry {
    uint32_t offset;    // byte offset of the track's stream inside its archive
    uint32_t length;    // byte length of the range
    uint32_t loopStart; // microseconds from the start of the stream; 0 loops from the start
};

constexpr int kMusicTrackRows = 68;
extern const SMusicTrackEntry g_MusicTracks[kMusicTrackRows];
// The volume factors of the music levels 0..10 (the same as the effects').
extern const float g_MusicVolumeTable[11];

// True for a track number with a row in the table: 0 or more, and below 68 modulo 1000.
bool Snd_IsMusicTrackNumber(int track);
// The row of a track number (its value modulo 1000).
const SMusicTrackEntry& Snd_GetMusicTrackEntry(int track);
// The archive of a track number ("data\bgm.pak" and the music packs), chosen by the whole number.
const char* Snd_GetMusicArchive(int track);
// The extra volume factor of a track (added when the music level is not 0).
float Snd_GetMusicTrackBoost(int track);

// The archives, each once, for the tools that write them.
constexpr int kMusicArchiveCount = 23;
extern const char* const g_MusicArchives[kMusicArchiveCount];
