// Where a process test clicks a campaign select figure: the visit's first drawn frame logs
// "Campaign select: figure N at X, Y" for every figure on the map, whose hit box is centred 50 px
// above that point.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

// The last logged point of the figure; false when the log has none.
inline bool CampaignFigurePoint(const std::string& log, int figure, int& x, int& y)
{
    const std::string key = "Campaign select: figure " + std::to_string(figure) + " at ";
    const size_t at = log.rfind(key);
    if (at == std::string::npos)
        return false;
    int px = 0, py = 0;
    if (std::sscanf(log.c_str() + at + key.size(), "%d, %d", &px, &py) != 2)
        return false;
    x = px;
    y = py - 50;
    return true;
}

} // namespace testsupport
