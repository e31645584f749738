/*
 * Writes 16-bit PCM samples as a WAV file, field by field, into the build folder's audio
 * directory, which it creates when needed.
 */
#include "tests/support/audio_capture.h"

#include <filesystem>
#include <fstream>

#include "tests/support/test_paths.h"

namespace testsupport {
namespace {

// Low byte first, as WAV requires, whatever the machine's byte order: 44100 (0xAC44) is written as
// 44 AC 00 00.
void Put32(std::ofstream& out, uint32_t v)
{
    char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}

void Put16(std::ofstream& out, uint16_t v)
{
    char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

} // namespace

std::string SaveAudioWav(const std::string& name, int sampleRate, int channels,
                         const std::vector<int16_t>& samples)
{
    std::filesystem::path dir = std::filesystem::path(BuildDir()) / "audio";
    std::filesystem::create_directories(dir);
    std::string path = (dir / (name + ".wav")).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight leading bytes: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, uint16_t(channels));
    Put32(out, uint32_t(sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 176400, with 4 bytes per frame.
    Put32(out, uint32_t(sampleRate * channels * 2));
    Put16(out, uint16_t(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (int16_t s : samples)
        Put16(out, uint16_t(s));
    return path;
}

} // namespace testsupport
