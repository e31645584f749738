// The effect bank data/se.pak and the announcer packs data/voice*.pak: every clip that the
// sound-effect table loads, as programmer's sound: short tones, sweeps and noises for the
// effects, and runs of pitched "syllables" (one voice pitch per pack) for the announcer clips.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/effect_names.h"
#include "sound/sound_bank_reader.h"
#include "tools/datakit/generators/sound_bank_writer.h"
#include "tools/datakit/generators/speech_synth.h"
#include "tools/datakit/kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kEffectRate = 22050;
constexpr uint32_t kAnnouncerRate = 16000;

uint32_t Hash(const std::string& s)
{
    return datakit::SpeechHash(s);
}

struct Noise {
    uint32_t state;
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

bool Contains(const std::string& s, const char* word)
{
    return s.find(word) != std::string::npos;
}

// One effect: a tone that sweeps from f0 to f1 with a short attack and a decay, mixed with noise
// for the crashes, winds, waves and blasts.
std::vector<int16_t> EffectClip(const std::string& name)
{
    uint32_t h = Hash(name);
    double seconds = 0.12 + double(h % 7) * 0.05;
    double f0 = 330.0 * std::pow(2.0, double(h % 24) / 12.0);
    double f1 = f0 * (h & 0x100 ? 1.5 : 0.75);
    double noiseMix = 0.0;
    if (Contains(name, "crash") || Contains(name, "destruction") || Contains(name, "bomb") ||
        Contains(name, "quake") || Contains(name, "cannon") || Contains(name, "blaze"))
        noiseMix = 0.8;
    else if (Contains(name, "wind") || Contains(name, "waves") || Contains(name, "sweep"))
        noiseMix = 0.5, seconds += 0.3;
    else if (Contains(name, "jingle") || Contains(name, "chime"))
        seconds += 0.4;
    size_t n = size_t(seconds * kEffectRate);
    std::vector<int16_t> out(n);
    Noise noise{h};
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / double(n);
        double f = f0 + (f1 - f0) * t;
        phase += 2.0 * kPi * f / kEffectRate;
        double tone = std::sin(phase) + 0.3 * std::sin(2.0 * phase);
        double env = std::min(1.0, double(i) / 80.0) * (1.0 - t) * (1.0 - t);
        double v = ((1.0 - noiseMix) * tone + noiseMix * noise.Next()) * env * 0.6;
        out[i] = int16_t(std::lround(v * 32767.0));
    }
    return out;
}

// One announcer clip: one to five syllables around the pack's voice pitch.
std::vector<int16_t> AnnouncerClip(int pack, const std::string& name)
{
    return datakit::SpeechClip(140.0 + 9.0 * pack, Hash(name), 1 + int(name.size() % 5),
                               kAnnouncerRate);
}

} // namespace

DATAKIT_GENERATOR(sound_banks)
{
    std::string effects;
    const SWaveFormat effectFormat = datakit::PcmFormat(1, kEffectRate, 16);
    std::vector<std::string> written;
    for (int n = 1; n < kFirstAnnouncerSlot; ++n) {
        const char* name = g_EffectClipNames[n];
        if (!name)
            continue;
        std::string stored = Snd_BankNameOf(name);
        bool seen = false;
        for (const std::string& w : written)
            seen = seen || w == stored;
        if (seen)
            continue; // slot 73 shares the clip of slot 9
        written.push_back(stored);
        datakit::AppendBankRecord(effects, stored, effectFormat,
                                  datakit::Pcm16Bytes(EffectClip(stored)));
    }
    kit.AddFile("data/se.pak", std::move(effects));

    const SWaveFormat voiceFormat = datakit::PcmFormat(1, kAnnouncerRate, 16);
    for (int p = 0; p < kAnnouncerPackCount; ++p) {
        std::string pack;
        datakit::AppendBankRecord(pack, "TITLE.WAV", voiceFormat,
                                  datakit::Pcm16Bytes(AnnouncerClip(p, "title.wav")));
        for (int n = kFirstAnnouncerSlot + 1; n < kEffectSlotCount; ++n) {
            const char* name = g_EffectClipNames[n];
            if (!name)
                continue;
            datakit::AppendBankRecord(pack, Snd_BankNameOf(name), voiceFormat,
                                      datakit::Pcm16Bytes(AnnouncerClip(p, name)));
        }
        std::string rel = g_AnnouncerPacks[p];
        kit.AddFile(rel.substr(2), std::move(pack)); // "./data/x.pak" -> "data/x.pak"
    }
}
