// How the kit's music is laid out, for the kit and the tests that listen to it: every track is
// 44100 Hz mono, an intro that lasts up to the track's loop start, then a body of eight notes
// that the player repeats from the loop start for ever.
#pragma once

#include <cstdint>

namespace datakit {

constexpr int kMusicRate = 44100;
constexpr int64_t kMusicNoteFrames = 16500; // every note holds whole cycles of each partial
constexpr int64_t kMusicBodyFrames = 8 * kMusicNoteFrames;

// The frame where the body starts: the loop start in microseconds, at 44100 Hz.
constexpr int64_t MusicIntroFrames(uint32_t loopStartMicroseconds)
{
    return int64_t(uint64_t(loopStartMicroseconds) * kMusicRate / 1000000u);
}

} // namespace datakit
