// The device and buffer records shared by the mixer and the SDL output (platform code only).
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <vector>

#include "platform/dsound/dsound.h"

struct SDsBuffer {
    SDsDevice* device = nullptr;
    std::list<SDsBuffer*>::iterator listed; // its place in the device's list
    bool primary = false;
    uint32_t caps = 0;
    SWaveFormat format;
    uint32_t byteCount = 0; // the buffer's size
    // Its bytes, made at its size when first locked or mixed: on a device nobody hears a clip
    // never written needs none.
    std::vector<uint8_t> bytes;
    uint32_t frames = 0;
    // Play position: a whole frame and the part of the next one, in 1/(output rate) parts, so
    // that stepping by rate / output rate is exact and a clip plays exactly its length.
    uint32_t frame = 0;
    uint32_t framePart = 0;
    bool playing = false;
    bool looping = false;
    int volume = 0;
    int pan = 0;
    uint32_t frequency = 0; // 0: the format's own rate
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
};

struct SDsDevice {
    std::mutex lock;
    // Every live buffer, primary included, in the order made (the order they mix in). A list: a
    // bank's thousands of clips are released one by one.
    std::list<SDsBuffer*> buffers;
    int sampleRate = 44100;
    int cooperativeLevel = 0;
    bool released = false;
    uint32_t sdlDevice = 0; // SDL audio device id, 0 for an offline device
    bool sdlAudioStarted = false;
    bool silentOutput = false; // SDL's dummy driver: the stream goes nowhere, only positions move
    std::vector<float> mix;
};

// Mixes every playing buffer into `out` (interleaved stereo). The caller holds device->lock.
void Ds_MixLocked(SDsDevice* device, int16_t* out, int frames);
// Moves every playing buffer on by `frames` output frames as Ds_MixLocked does, mixing nothing.
// The caller holds device->lock.
void Ds_AdvanceLocked(SDsDevice* device, int frames);
// Frees the device record once it is released and holds no buffers. The caller holds no lock.
void Ds_FreeDeviceIfUnused(SDsDevice* device);
// Closes the SDL output of a device (implemented beside the SDL code).
void Ds_CloseOutput(SDsDevice* device);
