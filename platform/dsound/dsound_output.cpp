// The device's output stream through SDL audio: 44100 Hz, 16-bit stereo, pulled by SDL's audio
// thread, which mixes under the device lock.
#include <SDL.h>

#include <cstring>

#include "platform/dsound/internal/dsound_state.h"
#include "platform/win32/library_messages.h"

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputFrames = 512;

void SDLCALL FillStream(void* user, Uint8* stream, int len)
{
    auto* device = static_cast<SDsDevice*>(user);
    std::lock_guard<std::mutex> guard(device->lock);
    if (device->silentOutput) {
        // Nobody hears SDL's dummy driver: the clips keep their pace, no sample is mixed.
        Ds_AdvanceLocked(device, len / 4);
        return;
    }
    Ds_MixLocked(device, reinterpret_cast<int16_t*>(stream), len / 4);
}

} // namespace

int Ds_CreateDevice(SDsDevice** device)
{
    if (!device)
        return DSERR_INVALIDPARAM;
    *device = nullptr;
    Win32_RouteLibraryMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return DSERR_NODRIVER;
    auto* d = new SDsDevice;
    d->sampleRate = kOutputRate;
    d->sdlAudioStarted = true;
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kOutputFrames;
    want.callback = FillStream;
    want.userdata = d;
    const char* driver = SDL_GetCurrentAudioDriver();
    d->silentOutput = driver && std::strcmp(driver, "dummy") == 0;
    SDL_AudioSpec have{};
    d->sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (d->sdlDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        delete d;
        return DSERR_NODRIVER;
    }
    SDL_PauseAudioDevice(d->sdlDevice, 0);
    *device = d;
    return DS_OK;
}

void Ds_CloseOutput(SDsDevice* device)
{
    if (device->sdlDevice) {
        // Closing waits for the audio thread, which takes the device lock: not held here.
        SDL_CloseAudioDevice(device->sdlDevice);
        device->sdlDevice = 0;
    }
    if (device->sdlAudioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device->sdlAudioStarted = false;
    }
}
