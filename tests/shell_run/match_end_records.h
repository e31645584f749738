// What the process tests of long play read at each match end: the game's "Match end:" log line
// (the graphics resources still listed and the heap in use) and, beside it, the process's resident
// memory out of /proc/<pid>/status.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace longplay {

struct SMatchEnd {
    unsigned textures = 0, surfaces = 0, models = 0;
    long heapKb = -1;
    long peakResidentKb = -1; // VmHWM when the test read the line
    long residentKb = -1;     // VmRSS
};

// The "Match end:" lines of the log, in order; false for such a line that does not read.
inline bool ReadMatchEnds(const std::string& log, std::vector<SMatchEnd>& ends)
{
    ends.clear();
    std::istringstream lines(log);
    for (std::string l; std::getline(lines, l);) {
        const size_t at = l.find("Match end: ");
        if (at == std::string::npos)
            continue;
        SMatchEnd e;
        if (std::sscanf(l.c_str() + at, "Match end: textures %u, surfaces %u, models %u, heap in use %ld KB",
                        &e.textures, &e.surfaces, &e.models, &e.heapKb) != 4)
            return false;
        ends.push_back(e);
    }
    return true;
}

// A "Vm...:" value of the process's status in kB, -1 when it cannot be read (the process ended).
inline long StatusKb(pid_t pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(status, l);)
        if (l.rfind(key + ":", 0) == 0)
            return std::atol(l.c_str() + key.size() + 1);
    return -1;
}

// The textures alive at each "Match end:" line, followed through the engine's create and release
// lines by their ids: a loaded picture by its path ("cards/dash128"), a render target or a made
// texture by its kind ("target X8R8G8B8 512x512"), each with its count.
using TextureCensus = std::map<std::string, int>;
inline std::vector<TextureCensus> TexturesAtMatchEnds(const std::string& log)
{
    std::map<std::string, std::string> alive; // id -> what
    std::vector<TextureCensus> ends;
    std::istringstream lines(log);
    for (std::string l; std::getline(lines, l);) {
        const auto id = [&l](size_t from) {
            const size_t open = l.find('[', from), close = l.find(']', from);
            return open != std::string::npos && close != std::string::npos ? l.substr(open + 1, close - open - 1)
                                                                           : std::string();
        };
        if (size_t at = l.find("CreateTexture / ID ["); at != std::string::npos) {
            const size_t rest = l.find("] / ", at);
            std::string what = rest == std::string::npos ? "" : l.substr(rest + 4);
            if (what.rfind("Loading texture ", 0) == 0) {
                what = what.substr(16);
                what = what.substr(0, what.rfind(".dat"));
            } else {
                char format[32] = "", size[32] = "";
                std::sscanf(what.c_str(), "[%31[^]]] / [%31[^]]]", format, size);
                what = std::string("target ") + format + " " + size;
            }
            alive[id(at)] = what;
        } else if (size_t gone = l.find("ReleaseTexture / ID ["); gone != std::string::npos) {
            alive.erase(id(gone));
        } else if (l.find("Match end: ") != std::string::npos) {
            TextureCensus census;
            for (const auto& [key, what] : alive)
                ++census[what];
            ends.push_back(census);
        }
    }
    return ends;
}

inline int Total(const TextureCensus& census)
{
    int n = 0;
    for (const auto& [what, count] : census)
        n += count;
    return n;
}

// What `a` holds more of than `b`, as "what xN, ...".
inline std::string MoreIn(const TextureCensus& a, const TextureCensus& b)
{
    std::string text;
    for (const auto& [what, count] : a) {
        const auto other = b.find(what);
        const int more = count - (other == b.end() ? 0 : other->second);
        if (more > 0)
            text += (text.empty() ? "" : ", ") + what + " x" + std::to_string(more);
    }
    return text;
}

inline std::string Describe(const std::vector<SMatchEnd>& ends)
{
    std::string text;
    for (size_t i = 0; i < ends.size(); ++i) {
        const SMatchEnd& e = ends[i];
        text += "match " + std::to_string(i + 1) + ": textures " + std::to_string(e.textures) + ", surfaces " +
                std::to_string(e.surfaces) + ", models " + std::to_string(e.models) + ", heap " +
                std::to_string(e.heapKb) + " KB, VmHWM " + std::to_string(e.peakResidentKb) + " kB, VmRSS " +
                std::to_string(e.residentKb) + " kB\n";
    }
    return text;
}

} // namespace longplay
