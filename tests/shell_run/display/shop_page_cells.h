// The shop's cells as its list window logs them ("Shop page P cells: id=(l,t,r,b) ..."), for the
// road tests that click them.
#pragma once

#include <cstdio>
#include <string>

namespace road {

struct SRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};

// The cell of `id` in the last page the log lists; empty when the last page does not hold it.
inline SRect LastPageCell(const std::string& log, int id)
{
    const size_t line = log.rfind("Shop page ");
    if (line == std::string::npos)
        return {};
    const std::string page = log.substr(line, log.find('\n', line) - line);
    const std::string key = " " + std::to_string(id) + "=(";
    const size_t at = page.find(key);
    SRect r;
    if (at == std::string::npos ||
        std::sscanf(page.c_str() + at + key.size(), "%d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) != 4)
        return {};
    return r;
}

} // namespace road
