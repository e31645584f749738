// The music library: Ogg Vorbis tracks read from byte ranges of music archives, decoded on the
// audio thread, converted to the output rate when theirs differs, and mixed into an SDL audio
// device of the library's own.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/music/music_library.h"

#define MUSIC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputFrames = 512;
constexpr int kDecodeChunk = 1024;

std::mutex g_Lock;
SDL_AudioDeviceID g_Device = 0;
bool g_Silent = false; // started on the silent driver without a device of its own
std::string g_LastError;

// The compressed bytes of one track, a byte range of its archive. Reads are served from a window
// of the file (vorbisfile reads a few kilobytes at a time, mostly one after the other), and only a
// read outside the window goes to the file, with one positioned read and no seek.
struct SRangeSource {
    int fd = -1;
    uint64_t offset = 0, length = 0; // the range in the file
    uint64_t position = 0;           // within the range
    std::vector<uint8_t> window;
    uint64_t windowAt = 0; // within the range
};

constexpr size_t kWindowBytes = 64 * 1024;

// Copies up to `n` bytes at `at` (within the range) to `out`; the number copied.
size_t ReadRange(SRangeSource& m, uint64_t at, uint8_t* out, size_t n)
{
    if (at >= m.length)
        return 0;
    n = size_t(std::min<uint64_t>(n, m.length - at));
    size_t done = 0;
    while (done < n) {
        const uint64_t here = at + done;
        if (here < m.windowAt || here >= m.windowAt + m.window.size()) {
            const size_t want = size_t(std::min<uint64_t>(kWindowBytes, m.length - here));
            m.window.resize(want);
            ssize_t got;
            do
                got = pread(m.fd, m.window.data(), want, off_t(m.offset + here));
            while (got < 0 && errno == EINTR);
            m.window.resize(got > 0 ? size_t(got) : 0);
            m.windowAt = here;
            if (m.window.empty())
                break;
        }
        const size_t take = size_t(std::min<uint64_t>(n - done, m.windowAt + m.window.size() - here));
        std::memcpy(out + done, m.window.data() + (here - m.windowAt), take);
        done += take;
    }
    return done;
}

// Where the Ogg pages that begin the range end: the page chain is followed header by header to
// the first place that holds no whole page (the zeros that fill a range past its stream, the end
// of the range or of the file). 0 when the range does not begin with a page.
uint64_t StreamEnd(SRangeSource& m)
{
    uint64_t at = 0;
    for (;;) {
        uint8_t header[27 + 255];
        if (ReadRange(m, at, header, 27) != 27 || std::memcmp(header, "OggS", 4) != 0 || header[4] != 0)
            return at;
        const size_t segments = header[26];
        if (ReadRange(m, at + 27, header + 27, segments) != segments)
            return at;
        uint64_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += header[27 + i];
        const uint64_t end = at + 27 + segments + body;
        if (end > m.length)
            return at;
        at = end;
    }
}

size_t RangeRead(void* out, size_t size, size_t count, void* user)
{
    auto* m = static_cast<SRangeSource*>(user);
    if (size == 0 || m->fd < 0)
        return 0;
    const size_t n = size_t(std::min<uint64_t>(count, (m->length - m->position) / size));
    const size_t got = ReadRange(*m, m->position, static_cast<uint8_t*>(out), n * size) / size;
    m->position += uint64_t(got) * size;
    return got;
}
int RangeSeek(void* user, ogg_int64_t offset, int whence)
{
    auto* m = static_cast<SRangeSource*>(user);
    ogg_int64_t base = whence == SEEK_SET ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(m->position)
                                            : ogg_int64_t(m->length);
    ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(m->length))
        return -1;
    m->position = uint64_t(to);
    return 0;
}

long RangeTell(void* user)
{
    return long(static_cast<SRangeSource*>(user)->position);
}

class CMusicInstance;
std::vector<CMusicInstance*> g_Instances;

class CMusicInstance final : public IMusicInstance {
public:
    // Takes the file (closed with the instance) and the track's range in it. The stream is what
    // the range's pages hold: a range longer than its stream ends where the pages do, so that
    // nothing reads the rest (a range that does not begin with a page is left whole for the
    // codec to search).
    bool Open(int fd, uint64_t offset, uint64_t length)
    {
        m_Source.fd = fd;
        m_Source.offset = offset;
        m_Source.length = length;
        if (const uint64_t end = StreamEnd(m_Source))
            m_Source.length = end;
        ov_callbacks cb{RangeRead, RangeSeek, nullptr, RangeTell};
        if (ov_open_callbacks(&m_Source, &m_File, nullptr, 0, cb) != 0)
            return false;
        m_Open = true;
        vorbis_info* info = ov_info(&m_File, -1);
        if (!info || info->channels < 1 || info->rate <= 0)
            return false;
        m_Channels = info->channels;
        m_Rate = int(info->rate);
        ogg_int64_t total = ov_pcm_total(&m_File, -1);
        m_TotalFrames = total > 0 ? total : 0;
        return true;
    }

    ~CMusicInstance()
    {
        if (m_Open)
            ov_clear(&m_File);
        if (m_Source.fd >= 0)
            close(m_Source.fd);
    }

    int IsPlaying() override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        return m_Playing ? 1 : 0;
    }

    uint32_t GetPosition() override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        ogg_int64_t frames = ov_pcm_tell(&m_File);
        return frames < 0 ? 0 : uint32_t(uint64_t(frames) * 1000000u / uint64_t(m_Rate));
    }

    int Play(int loopCount, uint32_t loopStart) override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        m_LoopsLeft = loopCount;
        m_LoopFrame = ogg_int64_t(uint64_t(loopStart) * uint64_t(m_Rate) / 1000000u);
        if (m_LoopFrame >= m_TotalFrames)
            m_LoopFrame = 0;
        // Without an output nothing is decoded: the track only keeps its state.
        if (!g_Silent && ov_pcm_seek(&m_File, 0) != 0)
            return 0;
        RestartConversion();
        m_Playing = true;
        return 1;
    }

    int Stop() override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        m_Playing = false;
        if (!g_Silent)
            ov_pcm_seek(&m_File, 0);
        RestartConversion();
        return 1;
    }

    int Pause() override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        m_Playing = false;
        return 1;
    }

    int SetVolume(float volume) override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        m_Volume = std::clamp(volume, 0.0f, 1000.0f);
        return 1;
    }

    float GetVolume() override
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        return m_Volume;
    }

    void Release() override
    {
        {
            std::lock_guard<std::mutex> guard(g_Lock);
            g_Instances.erase(std::remove(g_Instances.begin(), g_Instances.end(), this),
                              g_Instances.end());
        }
        delete this;
    }

    uint32_t GetLength() override
    {
        return uint32_t(uint64_t(m_TotalFrames) * 1000000u / uint64_t(m_Rate));
    }

    void Commit() override
    {
        // The mixer holds the lock for a whole block: once we have it, the block that follows
        // sees every change.
        std::lock_guard<std::mutex> guard(g_Lock);
    }

    // Adds `frames` stereo frames at the output rate into `mix`. Called with the lock held.
    void MixLocked(float* mix, int frames)
    {
        if (!m_Playing)
            return;
        const float gain = m_Volume / 100.0f;
        if (m_Rate == kOutputRate) {
            for (int done = 0; done < frames;) {
                const int got = Decode(m_Scratch, std::min(frames - done, kDecodeChunk));
                if (got <= 0) {
                    m_Playing = false;
                    return;
                }
                for (int i = 0; i < 2 * got; ++i)
                    mix[2 * done + i] += m_Scratch[i] * gain;
                done += got;
            }
            return;
        }
        // Output frame k lies k x rate / 44100 frames into the stream, counted exactly in whole
        // numbers (m_Phase is the part of a stream frame past m_Here, in 44100ths), between two
        // decoded frames; past the last one it is held. The stream runs on across a loop, and
        // its end stops the track once the next output frame would lie beyond it: a stream of
        // n frames lasts ceil(n x 44100 / rate) output frames, none of them lost.
        for (int done = 0; done < frames; ++done) {
            if (!m_Converting) {
                if (!NextFrame(m_Here)) {
                    m_Playing = false;
                    return;
                }
                m_HasNext = NextFrame(m_Next);
                m_Converting = true;
            }
            const float t = float(m_Phase) / float(kOutputRate);
            for (int c = 0; c < 2; ++c) {
                const float next = m_HasNext ? m_Next[c] : m_Here[c];
                mix[2 * done + c] += (m_Here[c] + (next - m_Here[c]) * t) * gain;
            }
            for (m_Phase += m_Rate; m_Phase >= kOutputRate; m_Phase -= kOutputRate) {
                if (!m_HasNext) {
                    m_Playing = false;
                    return;
                }
                m_Here[0] = m_Next[0];
                m_Here[1] = m_Next[1];
                m_HasNext = NextFrame(m_Next);
            }
        }
    }

private:
    // The conversion starts again at the stream's first frame (after a seek to it).
    void RestartConversion()
    {
        m_Converting = false;
        m_HasNext = false;
        m_Phase = 0;
        m_InputFrames = m_InputAt = 0;
    }

    // The next frame of the stream at its own rate, decoded a chunk at a time; false once the
    // stream has ended for good.
    bool NextFrame(float* frame)
    {
        if (m_InputAt == m_InputFrames) {
            m_InputFrames = std::max(Decode(m_Input, kDecodeChunk), 0);
            m_InputAt = 0;
            if (m_InputFrames == 0)
                return false;
        }
        frame[0] = m_Input[2 * m_InputAt];
        frame[1] = m_Input[2 * m_InputAt + 1];
        ++m_InputAt;
        return true;
    }

    // Decodes up to `frames` frames as interleaved stereo at the stream's rate, looping at the
    // end of the stream (the conversion, when there is one, runs on across the loop, so the end
    // and the loop start follow each other without a gap). 0 when the stream has ended for good.
    int Decode(float* out, int frames)
    {
        for (int attempts = 0; attempts < 4; ++attempts) {
            float** pcm = nullptr;
            int section = 0;
            long n = ov_read_float(&m_File, &pcm, frames, &section);
            if (n > 0) {
                for (long i = 0; i < n; ++i) {
                    out[2 * i] = pcm[0][i];
                    out[2 * i + 1] = m_Channels > 1 ? pcm[1][i] : pcm[0][i];
                }
                return int(n);
            }
            if (n < 0)
                continue; // a hole in the data: read on
            if (m_LoopsLeft == 0 || ov_pcm_seek(&m_File, m_LoopFrame) != 0)
                return 0;
            if (m_LoopsLeft > 0)
                --m_LoopsLeft;
        }
        return 0;
    }

    SRangeSource m_Source;
    OggVorbis_File m_File{};
    bool m_Open = false;
    int m_Channels = 0;
    int m_Rate = kOutputRate;
    ogg_int64_t m_TotalFrames = 0;
    ogg_int64_t m_LoopFrame = 0;
    int m_LoopsLeft = 0;
    bool m_Playing = false;
    float m_Volume = 100.0f;
    float m_Scratch[2 * kDecodeChunk] = {};
    // The conversion to the output rate: the frames decoded and not yet passed, the two stream
    // frames the next output frame lies between, and how far past the first it lies.
    float m_Input[2 * kDecodeChunk] = {};
    int m_InputFrames = 0, m_InputAt = 0;
    float m_Here[2] = {}, m_Next[2] = {};
    bool m_HasNext = false;
    bool m_Converting = false; // m_Here holds a frame
    int64_t m_Phase = 0;       // 0 .. kOutputRate - 1
};

void SDLCALL FillStream(void*, Uint8* stream, int len)
{
    int frames = len / 4;
    static std::vector<float> mix;
    std::lock_guard<std::mutex> guard(g_Lock);
    mix.assign(size_t(frames) * 2, 0.0f);
    for (CMusicInstance* instance : g_Instances)
        instance->MixLocked(mix.data(), frames);
    auto* out = reinterpret_cast<int16_t*>(stream);
    for (size_t i = 0; i < mix.size(); ++i) {
        long v = lrintf(mix[i] * 32768.0f);
        out[i] = int16_t(std::clamp(v, -32768L, 32767L));
    }
}

} // namespace

MUSIC_EXPORT uint8_t Ayame_Initialize(void*, uintptr_t, uintptr_t, uintptr_t)
{
    if (g_Device || g_Silent)
        return 1;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_LastError = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kOutputFrames;
    want.callback = FillStream;
    g_Device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!g_Device) {
        // SDL's silent driver (headless runs) takes one open device, which the sound effects
        // already hold: music then plays into silence rather than failing to start.
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) {
            g_Silent = true;
            return 1;
        }
        g_LastError = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    SDL_PauseAudioDevice(g_Device, 0);
    return 1;
}

MUSIC_EXPORT void Ayame_Uninitialize()
{
    if (g_Silent) {
        g_Silent = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (!g_Device)
        return;
    SDL_CloseAudioDevice(g_Device);
    g_Device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MUSIC_EXPORT IMusicInstance* Ayame_CreateInstanceFromFileEx(const char* path, uint32_t offset,
                                                            uint32_t length, int)
{
    if (!path || length == 0) {
        g_LastError = "no track";
        return nullptr;
    }
    std::string file = path;
    std::replace(file.begin(), file.end(), '\\', '/');
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        g_LastError = "cannot open " + file;
        return nullptr;
    }
    // The range ends where the file does, if that is sooner.
    uint64_t available = 0;
    const off_t size = lseek(fd, 0, SEEK_END);
    if (size > 0 && uint64_t(size) > offset)
        available = std::min<uint64_t>(length, uint64_t(size) - offset);
    auto* instance = new CMusicInstance;
    if (available == 0) {
        close(fd);
        fd = -1;
    }
    if (fd < 0 || !instance->Open(fd, offset, available)) {
        g_LastError = "no music stream in " + file + " at " + std::to_string(offset);
        delete instance;
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(g_Lock);
    g_Instances.push_back(instance);
    return instance;
}

MUSIC_EXPORT const char* Ayame_GetLastError()
{
    return g_LastError.c_str();
}
