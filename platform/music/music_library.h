// The music library's interface: the four entry points that the game resolves by name after
// loading the library file at run time, and the playing instance they create.
//
// The library plays one byte range of a music archive as an Ogg Vorbis stream, looping from a
// loop start given in microseconds from the start of the stream. It mixes through an SDL audio
// device of its own (44100 Hz, 16-bit stereo), opened by Ayame_Initialize.
#pragma once

#include <cstdint>

// A playing track. The game calls its operations by their place in this table (the number before
// each); keep the order.
class IMusicInstance {
public:
    virtual int IsPlaying() = 0;                          // 0
    virtual uint32_t GetPosition() = 0;                   // 1: decode position, microseconds
    // 2: plays from the start; loopCount -1 loops for ever, n >= 0 repeats n more times; each
    // repeat starts at loopStart microseconds (a loop start at or past the end means 0).
    virtual int Play(int loopCount, uint32_t loopStart) = 0;
    virtual int Stop() = 0;                               // 3: stops and rewinds
    virtual int Pause() = 0;                              // 4: stops where it is
    // 5: linear volume, 0 silent, 100 the stream as recorded, at most 1000; heard at once.
    virtual int SetVolume(float volume) = 0;
    virtual float GetVolume() = 0;                        // 6
    virtual void Release() = 0;                           // 7: stops and destroys the instance
    virtual uint32_t GetLength() = 0;                     // 8: microseconds
    // 9: waits until the mixer has taken every change made so far (the next block it mixes
    // uses them).
    virtual void Commit() = 0;

protected:
    ~IMusicInstance() = default;
};

extern "C" {
// (main window, 0, 0, 0) -> non-zero on success. Opens the audio output.
using AyameInitializeFn = uint8_t (*)(void* window, uintptr_t, uintptr_t, uintptr_t);
// Closes the audio output; instances still alive stop playing.
using AyameUninitializeFn = void (*)();
// (archive path, byte offset, byte length, 1) -> a stopped instance at volume 100, or null when
// the file or the range cannot be read or holds no stream. Backslashes in the path are folder
// separators.
using AyameCreateInstanceFromFileExFn = IMusicInstance* (*)(const char* path, uint32_t offset,
                                                            uint32_t length, int flags);
// The text of the last failure ("" when none).
using AyameGetLastErrorFn = const char* (*)();
}

// The library file's name in the program's folder.
constexpr const char* kMusicLibraryFileName = "vesk_music.so";
