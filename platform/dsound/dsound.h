// Sound buffers mixed into one audio stream: the device the sound module drives.
//
// A device owns one output stream (44100 Hz, 16-bit stereo through SDL audio, or an offline
// stream that a caller pulls with Ds_Render). Buffers hold whole PCM clips (8- or 16-bit, mono or
// stereo, any rate from 100 to 200000 Hz) and play once or looping, each with its own volume in
// hundredths of a decibel (0 full, -10000 silent), pan (-10000 left .. 10000 right) and playback
// frequency. All calls may come from any one thread; mixing runs on the audio thread.
#pragma once

#include <cstdint>

#include "platform/win32/win_types.h"

// Results.
constexpr int DS_OK = 0;
constexpr int DSERR_GENERIC = -1;
constexpr int DSERR_INVALIDPARAM = -2;
constexpr int DSERR_NODRIVER = -3;
constexpr int DSERR_OUTOFMEMORY = -4;
constexpr int DSERR_BADFORMAT = -5;
constexpr int DSERR_UNSUPPORTED = -6;

// Cooperative levels (recorded; our stream is shared either way).
constexpr int DSSCL_NORMAL = 1;
constexpr int DSSCL_PRIORITY = 2;

// Buffer capabilities.
constexpr uint32_t DSBCAPS_PRIMARYBUFFER = 0x0001;
constexpr uint32_t DSBCAPS_STATIC = 0x0002;
constexpr uint32_t DSBCAPS_CTRLFREQUENCY = 0x0020;
constexpr uint32_t DSBCAPS_CTRLPAN = 0x0040;
constexpr uint32_t DSBCAPS_CTRLVOLUME = 0x0080;
constexpr uint32_t DSBCAPS_GLOBALFOCUS = 0x8000;

constexpr uint32_t DSBPLAY_LOOPING = 0x1;
constexpr uint32_t DSBSTATUS_PLAYING = 0x1;
constexpr uint32_t DSBSTATUS_LOOPING = 0x4;

constexpr int DSBVOLUME_MIN = -10000;
constexpr int DSBVOLUME_MAX = 0;
constexpr int DSBPAN_LEFT = -10000;
constexpr int DSBPAN_RIGHT = 10000;
constexpr uint32_t DSBFREQUENCY_ORIGINAL = 0;
constexpr uint32_t DSBFREQUENCY_MIN = 100;
constexpr uint32_t DSBFREQUENCY_MAX = 200000;

constexpr uint16_t WAVE_FORMAT_PCM = 1;
// Size of a stored wave format record (the seven fields below, packed).
constexpr uint32_t kWaveFormatBytes = 18;

struct SWaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

// True for the formats a buffer can hold: PCM, 1 or 2 channels, 8 or 16 bits, block align equal
// to channels x bytes per sample, rate within the frequency limits.
bool Ds_IsPlayableFormat(const SWaveFormat& format);

struct SDsBufferDesc {
    uint32_t size = sizeof(SDsBufferDesc);
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;           // 0 for the primary buffer
    const SWaveFormat* format = nullptr; // null for the primary buffer
};

struct SDsDevice;
struct SDsBuffer;

// The default output device through SDL audio (SDL_AUDIODRIVER chooses the driver). DS_OK, or
// DSERR_NODRIVER when no audio device can be opened.
int Ds_CreateDevice(SDsDevice** device);
// A device without output: nothing plays until Ds_Render pulls samples (tests, tools).
int Ds_CreateOfflineDevice(int sampleRate, SDsDevice** device);
// Closes the output. Buffers still held stay valid objects that play nothing; their memory goes
// with the last Ds_ReleaseBuffer.
void Ds_ReleaseDevice(SDsDevice* device);
int Ds_SetCooperativeLevel(SDsDevice* device, HWND window, int level);
// True for a device whose stream goes nowhere (SDL's dummy driver): its buffers keep their sizes,
// formats and play positions, and what they hold is never heard.
bool Ds_IsSilentOutput(SDsDevice* device);
// Output format of the device's stream (interleaved 16-bit stereo).
int Ds_GetOutputRate(SDsDevice* device);
// Mixes `frames` stereo frames of an offline device into `out` (2 x frames samples).
void Ds_Render(SDsDevice* device, int16_t* out, int frames);
// Moves the playing buffers on by `frames` output frames exactly as Ds_Render would (positions,
// ends, loops), without mixing a sample.
void Ds_Advance(SDsDevice* device, int frames);

// Creates a buffer of desc.bufferBytes of silence in desc.format, or the primary buffer (which
// holds no data and plays nothing). DSERR_BADFORMAT for a format Ds_IsPlayableFormat refuses,
// DSERR_INVALIDPARAM for a size that is 0 or not a whole number of blocks.
int Ds_CreateBuffer(SDsDevice* device, const SDsBufferDesc& desc, SDsBuffer** buffer);
void Ds_ReleaseBuffer(SDsBuffer* buffer);

// Write access to the buffer's bytes [offset, offset + bytes), wrapping at its end: the first
// region and, when the range wraps, a second one from the start. Mixing waits until Ds_Unlock.
int Ds_Lock(SDsBuffer* buffer, uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1,
            void** region2, uint32_t* bytes2);
int Ds_Unlock(SDsBuffer* buffer);

// Starts playing from the current position, once or looping (DSBPLAY_LOOPING). Playing a buffer
// that plays already only changes its looping.
int Ds_Play(SDsBuffer* buffer, uint32_t flags);
// Stops where it is (the position stays).
int Ds_Stop(SDsBuffer* buffer);
int Ds_SetCurrentPosition(SDsBuffer* buffer, uint32_t byteOffset);
int Ds_GetCurrentPosition(SDsBuffer* buffer, uint32_t* byteOffset);
int Ds_GetStatus(SDsBuffer* buffer, uint32_t* status);
int Ds_SetVolume(SDsBuffer* buffer, int hundredthsOfDecibel);
int Ds_GetVolume(SDsBuffer* buffer, int* hundredthsOfDecibel);
int Ds_SetPan(SDsBuffer* buffer, int pan);
int Ds_GetPan(SDsBuffer* buffer, int* pan);
// Playback rate in Hz; DSBFREQUENCY_ORIGINAL returns to the format's own rate.
int Ds_SetFrequency(SDsBuffer* buffer, uint32_t hz);
int Ds_GetFrequency(SDsBuffer* buffer, uint32_t* hz);
