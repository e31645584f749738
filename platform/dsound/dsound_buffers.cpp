// Buffers and the mixer: every playing buffer is resampled to the device rate, scaled by its
// volume and pan, and summed into the output stream.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/dsound/internal/dsound_state.h"

namespace {

// An amplitude factor of 10^(hundredths / 2000), as 20 dB is a factor of ten: -2000 gives 0.1 and
// -602 about 0.5. The bottom of the range gives true silence instead of the 0.00001 the formula
// would leave, and values above 0 do not amplify.
float DecibelGain(int hundredths)
{
    if (hundredths <= DSBVOLUME_MIN)
        return 0.0f;
    if (hundredths >= 0)
        return 1.0f;
    return std::pow(10.0f, float(hundredths) / 2000.0f);
}

// Pan only turns down the far side: pan 2000 leaves the right at the volume's gain and multiplies
// the left by 0.1. The results are kept in the buffer so that mixing needs no pow per sample,
// hence this must run after every change of volume or pan.
void UpdateGains(SDsBuffer* b)
{
    float g = DecibelGain(b->volume);
    b->gainLeft = g * (b->pan > 0 ? DecibelGain(-b->pan) : 1.0f);
    b->gainRight = g * (b->pan < 0 ? DecibelGain(b->pan) : 1.0f);
}

// The buffer's bytes at its size, silence until written.
void MakeBytes(SDsBuffer* b)
{
    // Bytes already at full size are left alone, so repeated calls keep what was written. 8-bit
    // PCM is unsigned with its midpoint at 0x80, while 16-bit silence is 0.
    if (b->bytes.size() != b->byteCount)
        b->bytes.assign(b->byteCount, b->format.bitsPerSample == 8 ? 0x80 : 0);
}

// One sample scaled to -1 .. just under 1. A mono clip gives the same value for both channels. The
// frame must be below b->frames and the bytes already made, as nothing is checked here.
float Sample(const SDsBuffer* b, uint32_t frame, int channel)
{
    uint32_t c = b->format.channels == 2 ? uint32_t(channel) : 0u;
    const uint8_t* p = b->bytes.data() + size_t(frame) * b->format.blockAlign;
    if (b->format.bitsPerSample == 8)
        return (float(p[c]) - 128.0f) / 128.0f;
    // Put together low byte first, so the result depends on neither the host's byte order nor the
    // alignment of p.
    int16_t s = int16_t(uint16_t(p[2 * c]) | uint16_t(p[2 * c + 1]) << 8);
    return float(s) / 32768.0f;
}

// Adds one buffer's frames into the float mix; stops it at its end unless it loops. A clip of n
// frames at r Hz gives exactly ceil(n x output rate / r) output frames.
void MixBuffer(SDsBuffer* b, float* mix, int frames, int outputRate)
{
    // The rate test also keeps the divisions below from dividing by zero.
    if (!b->playing || b->frames == 0 || outputRate <= 0)
        return;
    MakeBytes(b);
    const uint32_t out = uint32_t(outputRate);
    const uint32_t rate = b->frequency ? b->frequency : b->format.samplesPerSec;
    // The step in integers: 48000 Hz into 44100 is 1 whole frame and 3900/44100 of another. No
    // rounding error builds up over a long clip.
    const uint32_t wholeStep = rate / out, partStep = rate % out;
    for (int i = 0; i < frames; ++i) {
        // The end is noticed when a frame past it is needed, not when the last one is read, so a
        // clip whose last frame fills the request still counts as playing until the next mix.
        if (b->frame >= b->frames) {
            if (!b->looping) {
                b->playing = false;
                b->frame = 0;
                b->framePart = 0;
                return;
            }
            // The remainder, not 0, keeps the overshoot of a fast step, and copes with a step
            // longer than the whole clip.
            b->frame %= b->frames;
        }
        const uint32_t frame = b->frame;
        const float frac = float(b->framePart) / float(out);
        // The neighbour to blend towards: a loop joins its last frame to its first, a single play
        // holds its last frame.
        uint32_t next = frame + 1 < b->frames ? frame + 1 : (b->looping ? 0 : frame);
        for (int ch = 0; ch < 2; ++ch) {
            float s = Sample(b, frame, ch);
            if (frac != 0.0f)
                s += (Sample(b, next, ch) - s) * frac;
            mix[2 * i + ch] += s * (ch == 0 ? b->gainLeft : b->gainRight);
        }
        b->frame += wholeStep;
        b->framePart += partStep;
        // Both terms were below out, so one subtraction brings the part back under it.
        if (b->framePart >= out) {
            b->framePart -= out;
            ++b->frame;
        }
    }
}

// Moves one buffer's play position as MixBuffer would over `frames` output frames, without
// reading a sample: the same stop at its end, the same wrap when it loops.
void AdvanceBuffer(SDsBuffer* b, int frames, int outputRate)
{
    // Zero frames must leave here: frames - 1 would turn into a huge unsigned number below.
    if (!b->playing || b->frames == 0 || outputRate <= 0 || frames <= 0)
        return;
    const uint64_t out = uint64_t(outputRate);
    const uint32_t rate = b->frequency ? b->frequency : b->format.samplesPerSec;
    const uint64_t wholeStep = rate / out, partStep = rate % out;
    // The position read by the last of the frames: every earlier one is below it.
    const uint64_t parts = uint64_t(b->framePart) + uint64_t(frames - 1) * partStep;
    // For example, 100 frames of a 48000 Hz clip at 44100 from the start: 99 x 3900 = 386100
    // parts, which is 8 whole frames and 33300 parts, so the last read is at frame 99 + 8 = 107.
    uint64_t last = uint64_t(b->frame) + uint64_t(frames - 1) * wholeStep + parts / out;
    uint64_t part = parts % out;
    // Tested on the last frame read, not on the position after it, to match MixBuffer: a 10-frame
    // clip at the device's rate still plays after 10 frames and stops on the 11th.
    if (last >= b->frames) {
        if (!b->looping) {
            b->playing = false;
            b->frame = 0;
            b->framePart = 0;
            return;
        }
        last %= b->frames;
    }
    // One more step, to where the next call starts reading. This may lie at or past the end; the
    // next call then stops or wraps it.
    last += wholeStep;
    part += partStep;
    if (part >= out) {
        part -= out;
        ++last;
    }
    b->frame = uint32_t(last);
    b->framePart = uint32_t(part);
}

// Runs f under the device lock, so the audio thread never sees a half-made change. The lock is not
// recursive: f must not call a function that takes it, nor may a thread come here between its own
// Ds_Lock and Ds_Unlock.
template <typename F>
int WithBuffer(SDsBuffer* b, F&& f)
{
    if (!b)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> guard(b->device->lock);
    return f();
}

} // namespace

bool Ds_IsPlayableFormat(const SWaveFormat& f)
{
    if (f.formatTag != WAVE_FORMAT_PCM || (f.channels != 1 && f.channels != 2))
        return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return false;
    // 16-bit stereo must have 4, for example. Sample relies on this to stay inside the bytes, and
    // Ds_CreateBuffer divides by it.
    if (f.blockAlign != f.channels * (f.bitsPerSample / 8))
        return false;
    return f.samplesPerSec >= DSBFREQUENCY_MIN && f.samplesPerSec <= DSBFREQUENCY_MAX;
}

void Ds_MixLocked(SDsDevice* device, int16_t* out, int frames)
{
    // Sets every sample to zero for the new sum; the vector's memory is reused from call to call.
    device->mix.assign(size_t(frames) * 2, 0.0f);
    for (SDsBuffer* b : device->buffers)
        if (!b->primary)
            MixBuffer(b, device->mix.data(), frames, device->sampleRate);
    for (size_t i = 0; i < device->mix.size(); ++i) {
        // Limited once, after the whole sum, so loud clips that partly cancel are not distorted.
        // Two clips at full level reach 65536 and are held at 32767.
        long v = std::lrint(double(device->mix[i]) * 32768.0);
        out[i] = int16_t(std::clamp(v, -32768L, 32767L));
    }
}

void Ds_AdvanceLocked(SDsDevice* device, int frames)
{
    for (SDsBuffer* b : device->buffers)
        if (!b->primary)
            AdvanceBuffer(b, frames, device->sampleRate);
}

bool Ds_IsSilentOutput(SDsDevice* device)
{
    return device && device->silentOutput;
}

// Called after the device is released and after each buffer is, so the record goes with whichever
// comes last. The lock is a member of the device, so it must be let go before the delete.
void Ds_FreeDeviceIfUnused(SDsDevice* device)
{
    bool free;
    {
        std::lock_guard<std::mutex> guard(device->lock);
        free = device->released && device->buffers.empty();
    }
    if (free)
        delete device;
}

int Ds_CreateOfflineDevice(int sampleRate, SDsDevice** device)
{
    if (!device || sampleRate < 1000)
        return DSERR_INVALIDPARAM;
    *device = new SDsDevice;
    (*device)->sampleRate = sampleRate;
    return DS_OK;
}

void Ds_ReleaseDevice(SDsDevice* device)
{
    if (!device)
        return;
    // Before the lock is taken: closing waits for the audio callback, which needs that lock, and
    // would never return if it were held here. Afterwards no callback can reach the device.
    Ds_CloseOutput(device);
    {
        std::lock_guard<std::mutex> guard(device->lock);
        // From here Ds_Play starts nothing and Ds_CreateBuffer refuses. Buffers still held keep
        // the record alive, since their calls go through its lock.
        device->released = true;
        for (SDsBuffer* b : device->buffers)
            b->playing = false;
    }
    Ds_FreeDeviceIfUnused(device);
}

int Ds_SetCooperativeLevel(SDsDevice* device, HWND, int level)
{
    if (!device || (level != DSSCL_NORMAL && level != DSSCL_PRIORITY))
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> guard(device->lock);
    device->cooperativeLevel = level;
    return DS_OK;
}

int Ds_GetOutputRate(SDsDevice* device)
{
    // Read without the lock, as the rate is set while the device is made and not changed later.
    return device ? device->sampleRate : 0;
}

void Ds_Render(SDsDevice* device, int16_t* out, int frames)
{
    if (!device || frames <= 0)
        return;
    std::lock_guard<std::mutex> guard(device->lock);
    Ds_MixLocked(device, out, frames);
}

void Ds_Advance(SDsDevice* device, int frames)
{
    if (!device || frames <= 0)
        return;
    std::lock_guard<std::mutex> guard(device->lock);
    Ds_AdvanceLocked(device, frames);
}

int Ds_CreateBuffer(SDsDevice* device, const SDsBufferDesc& desc, SDsBuffer** buffer)
{
    if (!device || !buffer)
        return DSERR_INVALIDPARAM;
    *buffer = nullptr;
    // Filled in without the lock, since the audio thread cannot see the buffer until it is in the
    // list.
    auto* b = new SDsBuffer;
    b->device = device;
    b->caps = desc.flags;
    if (desc.flags & DSBCAPS_PRIMARYBUFFER) {
        b->primary = true;
    } else {
        if (!desc.format || !Ds_IsPlayableFormat(*desc.format)) {
            delete b;
            return DSERR_BADFORMAT;
        }
        if (desc.bufferBytes == 0 || desc.bufferBytes % desc.format->blockAlign != 0) {
            delete b;
            return DSERR_INVALIDPARAM;
        }
        b->format = *desc.format;
        b->byteCount = desc.bufferBytes;
        // On a silent device the bytes wait for the first Ds_Lock, which saves memory for clips
        // never written.
        if (!device->silentOutput)
            MakeBytes(b);
        b->frames = desc.bufferBytes / desc.format->blockAlign;
    }
    std::lock_guard<std::mutex> guard(device->lock);
    // Checked under the same lock as the insertion, so no buffer can join a device already
    // released.
    if (device->released) {
        delete b;
        return DSERR_NODRIVER;
    }
    // A list iterator stays valid while other buffers come and go, so Ds_ReleaseBuffer can erase
    // in constant time without a search.
    b->listed = device->buffers.insert(device->buffers.end(), b);
    *buffer = b;
    return DS_OK;
}

void Ds_ReleaseBuffer(SDsBuffer* buffer)
{
    if (!buffer)
        return;
    // Kept aside, as the buffer is gone by the time the device is checked.
    SDsDevice* device = buffer->device;
    {
        std::lock_guard<std::mutex> guard(device->lock);
        // Taken off the list under the lock, so no mix is using the buffer when it is deleted.
        device->buffers.erase(buffer->listed);
    }
    delete buffer;
    Ds_FreeDeviceIfUnused(device);
}

int Ds_Lock(SDsBuffer* b, uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1,
            void** region2, uint32_t* bytes2)
{
    if (!b || b->primary || !region1 || !bytes1 || offset >= b->byteCount || bytes > b->byteCount)
        return DSERR_INVALIDPARAM;
    // Still held on return. Each success needs one Ds_Unlock from the same thread, and no other
    // locking call on this device from that thread in between. A failed call holds nothing and
    // must not be unlocked.
    b->device->lock.lock();
    MakeBytes(b);
    uint32_t size = b->byteCount;
    // With 1000 bytes, offset 800 and 300 wanted: 200 in the first region, 100 in the second from
    // the start.
    uint32_t first = std::min(bytes, size - offset);
    *region1 = b->bytes.data() + offset;
    *bytes1 = first;
    if (region2)
        *region2 = first < bytes ? b->bytes.data() : nullptr;
    if (bytes2)
        *bytes2 = bytes - first;
    return DS_OK;
}

int Ds_Unlock(SDsBuffer* b)
{
    if (!b || b->primary)
        return DSERR_INVALIDPARAM;
    b->device->lock.unlock();
    return DS_OK;
}

int Ds_Play(SDsBuffer* b, uint32_t flags)
{
    return WithBuffer(b, [&] {
        if (b->primary || b->device->released)
            return DS_OK;
        // The position is not touched: a stopped clip resumes where it was, and one that ran out
        // starts over because the mixer set it back to 0.
        b->playing = true;
        b->looping = (flags & DSBPLAY_LOOPING) != 0;
        return DS_OK;
    });
}

int Ds_Stop(SDsBuffer* b)
{
    return WithBuffer(b, [&] {
        b->playing = false;
        return DS_OK;
    });
}

int Ds_SetCurrentPosition(SDsBuffer* b, uint32_t byteOffset)
{
    return WithBuffer(b, [&] {
        if (b->primary)
            return DSERR_UNSUPPORTED;
        if (byteOffset >= b->byteCount)
            return DSERR_INVALIDPARAM;
        // Rounds down to a whole block: byte 6 of a 16-bit stereo clip is frame 1, read back as
        // byte 4.
        b->frame = byteOffset / b->format.blockAlign;
        b->framePart = 0;
        return DS_OK;
    });
}

int Ds_GetCurrentPosition(SDsBuffer* b, uint32_t* byteOffset)
{
    return WithBuffer(b, [&] {
        if (!byteOffset)
            return DSERR_INVALIDPARAM;
        *byteOffset = b->primary ? 0 : b->frame * b->format.blockAlign;
        return DS_OK;
    });
}

int Ds_GetStatus(SDsBuffer* b, uint32_t* status)
{
    // Looping is reported only while playing, though the flag itself outlasts a stop.
    return WithBuffer(b, [&] {
        if (!status)
            return DSERR_INVALIDPARAM;
        *status = (b->playing ? DSBSTATUS_PLAYING : 0) |
                  (b->playing && b->looping ? DSBSTATUS_LOOPING : 0);
        return DS_OK;
    });
}

int Ds_SetVolume(SDsBuffer* b, int v)
{
    return WithBuffer(b, [&] {
        if (v < DSBVOLUME_MIN || v > DSBVOLUME_MAX)
            return DSERR_INVALIDPARAM;
        // The primary buffer needs no capability flag; others must have been created with it.
        if (!b->primary && !(b->caps & DSBCAPS_CTRLVOLUME))
            return DSERR_UNSUPPORTED;
        b->volume = v;
        UpdateGains(b);
        return DS_OK;
    });
}

int Ds_GetVolume(SDsBuffer* b, int* v)
{
    return WithBuffer(b, [&] {
        if (!v)
            return DSERR_INVALIDPARAM;
        *v = b->volume;
        return DS_OK;
    });
}

int Ds_SetPan(SDsBuffer* b, int pan)
{
    return WithBuffer(b, [&] {
        if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT)
            return DSERR_INVALIDPARAM;
        if (!b->primary && !(b->caps & DSBCAPS_CTRLPAN))
            return DSERR_UNSUPPORTED;
        b->pan = pan;
        // Pan and volume share the two gains, so both are worked out again together.
        UpdateGains(b);
        return DS_OK;
    });
}

int Ds_GetPan(SDsBuffer* b, int* pan)
{
    return WithBuffer(b, [&] {
        if (!pan)
            return DSERR_INVALIDPARAM;
        *pan = b->pan;
        return DS_OK;
    });
}

int Ds_SetFrequency(SDsBuffer* b, uint32_t hz)
{
    return WithBuffer(b, [&] {
        if (b->primary || !(b->caps & DSBCAPS_CTRLFREQUENCY))
            return DSERR_UNSUPPORTED;
        if (hz != DSBFREQUENCY_ORIGINAL && (hz < DSBFREQUENCY_MIN || hz > DSBFREQUENCY_MAX))
            return DSERR_INVALIDPARAM;
        // Takes effect from the next mix. The position needs no rescaling, because its part is
        // counted in output-rate units, whatever the clip's rate.
        b->frequency = hz;
        return DS_OK;
    });
}

int Ds_GetFrequency(SDsBuffer* b, uint32_t* hz)
{
    return WithBuffer(b, [&] {
        if (!hz)
            return DSERR_INVALIDPARAM;
        *hz = b->frequency ? b->frequency : b->format.samplesPerSec;
        return DS_OK;
    });
}
