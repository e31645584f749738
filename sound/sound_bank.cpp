#include "sound/sound_bank.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>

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

// Which file a path named when it was opened: a file replaced, rewritten or changed since then
// has another identity, size or time of change of its data or of its status.
struct SFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    uint64_t size = 0;
    timespec changed{}, statusChanged{};
};

SFileIdentity IdentityOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino, uint64_t(st.st_size), st.st_mtim, st.st_ctim};
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameFile(const SFileIdentity& a, const struct stat& st)
{
    const SFileIdentity b = IdentityOf(st);
    return a.device == b.device && a.inode == b.inode && a.size == b.size && SameTime(a.changed, b.changed) &&
           SameTime(a.statusChanged, b.statusChanged);
}

// The bank read last, open, and its index, kept until another bank (or the same one again) is
// selected and while the file at its path stays the same one (its identity, size and times
// of change, looked up once kSoundBankLookupMs have passed since the last look-up): a voice pack's
// clips load one after another from one open file and one pass over it.
struct SIndexedBank {
    std::string path;
    SSoundBankFile file;
    SFileIdentity identity;
    bool settled = false; // unchanged for kSoundBankSettledSeconds when opened
    std::chrono::steady_clock::time_point looked; // when the path was last looked up
    SSoundBankIndex index;
};
SIndexedBank s_Indexed;

// The indexes of the banks read before, by path, with the identity of the file each was read
// from: a voice pack selected again (at every match set-up) goes on from its index instead of
// reading its headers again, while its file stays the same one (identity, size, and times of
// change of its data and of its status). Only a file that had not changed for
// kSoundBankSettledSeconds when it was opened is kept: a rewrite that came within the file
// system's clock step of the last one could keep both times.
struct SKnownIndex {
    SFileIdentity identity;
    SSoundBankIndex index;
};
std::map<std::string, SKnownIndex> s_KnownIndexes;

void ForgetBank(SIndexedBank& bank)
{
    if (bank.file.descriptor >= 0) {
        close(bank.file.descriptor);
        // A pass stopped short of the end (a damaged record, a failed read) is made again at the
        // next selection, as it always was.
        const SSoundBankIndex& index = bank.index;
        const bool sound = !index.complete || index.next == index.fileSize;
        if (index.started && sound && bank.settled)
            s_KnownIndexes[bank.path] = SKnownIndex{bank.identity, std::move(bank.index)};
    }
    bank = SIndexedBank{};
}

// True while the open bank is still the file at the current path, as far as the last look-up
// tells; the path is looked up again once kSoundBankLookupMs have passed.
bool StillCurrent(SIndexedBank& bank)
{
    if (bank.file.descriptor < 0 || bank.path != g_SoundBankPath)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - bank.looked < std::chrono::milliseconds(kSoundBankLookupMs))
        return true;
    bank.looked = now;
    struct stat st{};
    return stat(g_SoundBankPath.c_str(), &st) == 0 && SameFile(bank.identity, st);
}

// The current bank's file, open, with its index; null when it cannot be opened. A file removed,
// replaced or changed since it was opened is opened and indexed again.
SIndexedBank* OpenBank()
{
    if (StillCurrent(s_Indexed))
        return &s_Indexed;
    ForgetBank(s_Indexed);
    const int descriptor = open(g_SoundBankPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat st{};
    if (fstat(descriptor, &st) != 0 || st.st_size < 0) {
        close(descriptor);
        return nullptr;
    }
    s_Indexed.path = g_SoundBankPath;
    s_Indexed.file.descriptor = descriptor;
    s_Indexed.file.size = uint64_t(st.st_size);
    s_Indexed.identity = IdentityOf(st);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    s_Indexed.settled =
        now.tv_sec - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) >= kSoundBankSettledSeconds;
    s_Indexed.looked = std::chrono::steady_clock::now();
    if (auto known = s_KnownIndexes.find(s_Indexed.path); known != s_KnownIndexes.end()) {
        if (SameFile(known->second.identity, st))
            s_Indexed.index = std::move(known->second.index);
        s_KnownIndexes.erase(known);
    }
    return &s_Indexed;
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
    ForgetBank(s_Indexed);
}

SSound* Snd_LoadSound(const char* name)
{
    if (!g_SoundEnabled || !name || std::strlen(name) > kMaxRequestedName)
        return nullptr;
    SIndexedBank* bank = OpenBank();
    if (!bank)
        return nullptr;
    SWaveFormat format;
    uint32_t dataSize = 0;
    uint64_t dataAt = 0;
    bool read = Snd_ReadBankClipFormat(bank->file, bank->index, Snd_BankNameOf(name), format, dataSize, dataAt);
    SDsBuffer* buffer = nullptr;
    if (read) {
        SDsBufferDesc desc;
        desc.flags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                     DSBCAPS_GLOBALFOCUS;
        desc.bufferBytes = dataSize;
        desc.format = &format;
        // A device nobody hears (SDL's dummy driver) keeps the clip's length, format and play
        // position, and never its samples: they are not read.
        if (Ds_CreateBuffer(g_SoundDevice, desc, &buffer) != DS_OK) {
            buffer = nullptr;
        } else if (!Ds_IsSilentOutput(g_SoundDevice)) {
            void* region = nullptr;
            uint32_t regionBytes = 0;
            if (Ds_Lock(buffer, 0, desc.bufferBytes, &region, &regionBytes, nullptr, nullptr) == DS_OK) {
                read = Snd_ReadBankBytes(bank->file, dataAt, region, regionBytes) == regionBytes;
                Ds_Unlock(buffer);
            }
        }
        // The data is checked against the file's size before: a short read is a damaged file.
        if (buffer && !read) {
            Ds_ReleaseBuffer(buffer);
            buffer = nullptr;
        }
    }
    if (!buffer)
        return nullptr;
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
