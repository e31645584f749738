// What the process tests of long play read at each match end: the game's "Match end:" log line
// (the graphics resources still listed and the heap in use) and, beside it, the process's resident
// memory out of /proc/<pid>/status.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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
