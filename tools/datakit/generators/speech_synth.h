// Programmer's speech for the kit's voice clips: runs of buzzy, pitched "syllables" shaped like
// speech, the same for the same arguments on every run. The announcer packs and the character
// voice packs share it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

inline uint32_t SpeechHash(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// `syllables` syllables around `pitch` Hz, each pitch step chosen by three bits of `hash`, at
// `rate` samples per second; every syllable is followed by a short silence.
inline std::vector<int16_t> SpeechClip(double pitch, uint32_t hash, int syllables, uint32_t rate,
                                       double syllableSeconds = 0.11, double gapSeconds = 0.03)
{
    constexpr double kPi = 3.14159265358979323846;
    const size_t per = size_t(syllableSeconds * rate);
    const size_t space = size_t(gapSeconds * rate);
    std::vector<int16_t> out;
    for (int s = 0; s < syllables; ++s) {
        const double f = pitch * (1.0 + 0.12 * double((hash >> (3 * s)) % 5));
        double phase = 0.0;
        for (size_t i = 0; i < per; ++i) {
            const double t = double(i) / double(per);
            phase += 2.0 * kPi * f * (1.0 - 0.1 * t) / rate;
            // The fundamental with a few harmonics, shaped like a syllable.
            const double v = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
            const double env = std::sin(kPi * t);
            out.push_back(int16_t(std::lround(v * env * 0.35 * 32767.0)));
        }
        out.insert(out.end(), space, 0);
    }
    return out;
}

} // namespace datakit
