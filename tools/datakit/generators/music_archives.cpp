// The music archives data/bgm.pak and data/bgmpack*.pak: one Ogg Vorbis stream per track at the
// byte offset of its row in the track table, the rest of each range left as a hole (zeros). An
// archive ends with its last stream: nothing asks for the rest of the last range, and a reader
// never has to pass over it.
//
// The music is programmer's music: a held chord for the intro, then eight notes of a pentatonic
// tune over a bass, with whole cycles in every note so that the loop joins without a click.
// The archives are written here rather than through the kit's file list because of their size.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sound/music_tracks.h"
#include "tools/datakit/generators/music_design.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/vorbis_writer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A frequency near `hz` that holds a whole number (at least one) of cycles in `frames`.
double WholeCycles(double hz, int64_t frames)
{
    double cycles = std::max(1.0, std::round(hz * double(frames) / datakit::kMusicRate));
    return cycles * datakit::kMusicRate / double(frames);
}

void AddTone(std::vector<float>& out, int64_t from, int64_t frames, double hz, double amplitude)
{
    double f = WholeCycles(hz, frames);
    for (int64_t i = 0; i < frames; ++i)
        out[size_t(from + i)] +=
            float(amplitude * std::sin(2.0 * kPi * f * double(i) / datakit::kMusicRate));
}

std::vector<float> TrackSamples(int track, uint32_t loopStart)
{
    const int64_t intro = datakit::MusicIntroFrames(loopStart);
    std::vector<float> out(size_t(intro + datakit::kMusicBodyFrames), 0.0f);
    double root = 110.0 * std::pow(2.0, double((track * 5) % 12) / 12.0);
    if (intro > 0) {
        AddTone(out, 0, intro, root * 2.0, 0.2);
        AddTone(out, 0, intro, root * 3.0, 0.15);
        AddTone(out, 0, intro, root * 4.0 * std::pow(2.0, 4.0 / 12.0), 0.1);
    }
    static const int kPentatonic[5] = {0, 2, 4, 7, 9};
    uint32_t pattern = uint32_t(track) * 2654435761u;
    for (int note = 0; note < 8; ++note) {
        int degree = kPentatonic[(pattern >> (3 * note)) % 5] + (note == 4 ? 12 : 0);
        int64_t at = intro + note * datakit::kMusicNoteFrames;
        AddTone(out, at, datakit::kMusicNoteFrames, root * 4.0 * std::pow(2.0, degree / 12.0), 0.22);
        AddTone(out, at, datakit::kMusicNoteFrames, root, 0.2);
        AddTone(out, at, datakit::kMusicNoteFrames, root * 1.5, 0.08);
    }
    return out;
}


struct SArchiveLayout {
    uint64_t size = 0;
    std::map<uint32_t, std::string> streams; // by offset
};

bool HoldsLayout(const std::filesystem::path& path, const SArchiveLayout& layout)
{
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != layout.size || ec)
        return false;
    std::ifstream in(path, std::ios::binary);
    for (const auto& [offset, bytes] : layout.streams) {
        std::string have(bytes.size(), '\0');
        in.seekg(std::streamoff(offset));
        if (!in.read(have.data(), std::streamsize(have.size())) || have != bytes)
            return false;
    }
    return true;
}

// Writes the streams at their offsets into a file of the layout's size, leaving holes between.
bool WriteSparse(const std::filesystem::path& path, const SArchiveLayout& layout)
{
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = true;
    for (const auto& [offset, bytes] : layout.streams)
        ok = ok && std::fseek(f, long(offset), SEEK_SET) == 0 &&
             std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (ok && layout.size > 0) {
        ok = std::fseek(f, long(layout.size - 1), SEEK_SET) == 0;
        uint8_t last = 0;
        for (const auto& [offset, bytes] : layout.streams)
            if (offset + bytes.size() == layout.size)
                last = uint8_t(bytes.back());
        ok = ok && std::fputc(last, f) != EOF;
    }
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok)
        std::filesystem::rename(tmp, path, ec);
    return ok && !ec;
}

} // namespace

DATAKIT_GENERATOR(music_archives)
{
    std::map<std::string, SArchiveLayout> archives;
    for (int track = 1; track < kMusicTrackRows; ++track) {
        const SMusicTrackEntry& row = g_MusicTracks[track];
        std::string archive = Snd_GetMusicArchive(track);
        for (char& c : archive)
            if (c == '\\')
                c = '/';
        SArchiveLayout& layout = archives[archive];
        std::string stream = datakit::EncodeVorbis(TrackSamples(track, row.loopStart), datakit::kMusicRate, track);
        if (stream.size() > row.length)
            stream.resize(row.length); // never: the tunes are far shorter than their ranges
        layout.size = std::max<uint64_t>(layout.size, uint64_t(row.offset) + stream.size());
        layout.streams[row.offset] = std::move(stream);
    }
    for (const auto& [archive, layout] : archives) {
        const std::filesystem::path path = kit.OutputPath(archive);
        if (!HoldsLayout(path, layout) && !WriteSparse(path, layout))
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
}
