#include "sound/sound_bank.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "sound/sound_bank_reader.h"

int32_t g_SoundEnabled = 0;
SDsDevice* g_SoundDevice = nullptr;
SDsBuffer* g_PrimaryBuffer = nullptr;
HWND g_SoundWindow = nullptr;
std::string g_SoundBaseFolder;
std::string g_SoundBankPath;
int (*g_SoundDeviceOpener)(SDsDevice** device) = Ds_CreateDevice;

namespace {

constexpr size_t kMaxRequestedName = 30;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The index of the bank read last, kept until another bank (or the same one again) is selected and
// while the file stays the same one (its identity, size and time of change): a voice pack's clips
// load one after another from one pass over it.
struct SIndexedBank {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec changed{};
    SSoundBankIndex index;
};
SIndexedBank s_Indexed;

SSoundBankIndex& BankIndex(std::FILE* file)
{
    struct stat st{};
    const bool known = fstat(fileno(file), &st) == 0;
    if (!known || s_Indexed.path != g_SoundBankPath || s_Indexed.device != st.st_dev ||
        s_Indexed.inode != st.st_ino || s_Indexed.size != st.st_size ||
        s_Indexed.changed.tv_sec != st.st_mtim.tv_sec ||
        s_Indexed.changed.tv_nsec != st.st_mtim.tv_nsec) {
        s_Indexed = SIndexedBank{};
        if (known) {
            s_Indexed.path = g_SoundBankPath;
            s_Indexed.device = st.st_dev;
            s_Indexed.inode = st.st_ino;
            s_Indexed.size = st.st_size;
            s_Indexed.changed = st.st_mtim;
        }
    }
    return s_Indexed.index;
}

} // namespace

int Snd_CreateSoundDevice()
{
    g_SoundDevice = nullptr;
    g_PrimaryBuffer = nullptr;
    if (g_SoundDeviceOpener(&g_SoundDevice) != DS_OK || !g_SoundDevice) {
        g_SoundDevice = nullptr;
        g_SoundEnabled = 0;
        return 0;
    }
    if (Ds_SetCooperativeLevel(g_SoundDevice, g_SoundWindow, DSSCL_PRIORITY) != DS_OK)
        Ds_SetCooperativeLevel(g_SoundDevice, g_SoundWindow, DSSCL_NORMAL);
    SDsBufferDesc desc;
    desc.flags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_GLOBALFOCUS;
    if (Ds_CreateBuffer(g_SoundDevice, desc, &g_PrimaryBuffer) != DS_OK)
        g_PrimaryBuffer = nullptr; // the stream's own format stays
    g_SoundEnabled = 1;
    return 1;
}

void Snd_ShutdownSoundDevice()
{
    if (!g_SoundEnabled)
        return;
    Ds_ReleaseBuffer(g_PrimaryBuffer);
    g_PrimaryBuffer = nullptr;
    Ds_ReleaseDevice(g_SoundDevice);
    g_SoundDevice = nullptr;
    g_SoundEnabled = 0;
}

void Snd_SetSoundBank(const char* relativeName)
{
    std::string rel = relativeName ? relativeName : "";
    std::replace(rel.begin(), rel.end(), '\\', '/');
    g_SoundBankPath = g_SoundBaseFolder + "/" + rel;
    s_Indexed = SIndexedBank{};
}

SSound* Snd_LoadSound(const char* name)
{
    if (!g_SoundEnabled || !name || std::strlen(name) > kMaxRequestedName)
        return nullptr;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(g_SoundBankPath.c_str(), "rb"));
    if (!file)
        return nullptr;
    SSoundBankClip clip;
    if (!Snd_ReadBankClip(file.get(), BankIndex(file.get()), Snd_BankNameOf(name), clip))
        return nullptr;
    file.reset();

    SDsBufferDesc desc;
    desc.flags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                 DSBCAPS_GLOBALFOCUS;
    desc.bufferBytes = uint32_t(clip.data.size());
    desc.format = &clip.format;
    SDsBuffer* buffer = nullptr;
    if (Ds_CreateBuffer(g_SoundDevice, desc, &buffer) != DS_OK)
        return nullptr;
    void* region = nullptr;
    uint32_t regionBytes = 0;
    if (Ds_Lock(buffer, 0, desc.bufferBytes, &region, &regionBytes, nullptr, nullptr) == DS_OK) {
        std::memcpy(region, clip.data.data(), regionBytes);
        Ds_Unlock(buffer);
    }
    auto* sound = new SSound;
    sound->buffer = buffer;
    sound->volume = 0;
    sound->loaded = 1;
    std::strncpy(sound->name, name, kMaxRequestedName);
    return sound;
}

void Snd_PlaySound(SSound* sound)
{
    if (!g_SoundEnabled || !sound || !sound->buffer)
        return;
    Ds_Stop(sound->buffer);
    Ds_SetCurrentPosition(sound->buffer, 0);
    Ds_Play(sound->buffer, 0);
}

void Snd_StopSound(SSound* sound)
{
    if (!g_SoundEnabled || !sound || !sound->buffer)
        return;
    Ds_Stop(sound->buffer);
    Ds_SetCurrentPosition(sound->buffer, 0);
}

void Snd_ResetSoundVolume(SSound* sound)
{
    if (!g_SoundEnabled || !sound)
        return;
    sound->volume = 0;
    if (sound->buffer)
        Ds_SetVolume(sound->buffer, 0);
}

void Snd_AdjustSoundVolume(SSound* sound, int steps)
{
    if (!g_SoundEnabled || !sound)
        return;
    int64_t v = int64_t(sound->volume) + int64_t(steps) * 100;
    sound->volume = int32_t(std::clamp<int64_t>(v, DSBVOLUME_MIN, DSBVOLUME_MAX));
    if (sound->buffer)
        Ds_SetVolume(sound->buffer, sound->volume);
}

void Snd_ReleaseSound(SSound* sound)
{
    if (!sound)
        return;
    if (sound->buffer) {
        Ds_Stop(sound->buffer);
        Ds_ReleaseBuffer(sound->buffer);
    }
    delete sound;
}
