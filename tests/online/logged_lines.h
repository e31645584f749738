// The lines the engine's log takes while a piece of a test runs (the log is pointed at a file of
// its own meanwhile, then back where it was).
#pragma once

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/debug_log.h"

namespace onlinetest {

inline std::vector<std::string> LoggedLines(const std::function<void()>& run)
{
    const std::string kept = g_LogFilePath;
    const std::string path = "/tmp/vesk_logged_lines_" + std::to_string(::getpid()) + ".log";
    std::remove(path.c_str());
    g_LogFilePath = path;
    run();
    g_LogFilePath = kept;
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::remove(path.c_str());
    return lines;
}

} // namespace onlinetest
