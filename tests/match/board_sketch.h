// Small boards for the movement tests: a grid of panel kinds and arrows laid along paths.
#pragma once

#include <string>
#include <vector>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "board/panel.h"

namespace matchtest {

// Cell kinds by character: '.' no panel, 'o' plain, 'H' home, 'I' ice, 'W' warp (7), 'M' move
// again (21), 'V' warp move (23), 'S' bonus (5), 'D' draw (4).
inline int32_t SketchKind(char c)
{
    switch (c) {
    case 'o': return 1;
    case 'H': return 2;
    case 'I': return 25;
    case 'W': return 7;
    case 'M': return 21;
    case 'V': return 23;
    case 'S': return 5;
    case 'D': return 4;
    default: return 0;
    }
}

inline void MakeBoard(const std::vector<std::string>& rows)
{
    g_Board = SFieldInfo();
    g_Board.height = int(rows.size());
    g_Board.width = rows.empty() ? 0 : int(rows[0].size());
    g_Board.panels.assign(size_t(g_Board.width * g_Board.height), CPanel());
    for (int y = 0; y < g_Board.height; ++y)
        for (int x = 0; x < g_Board.width; ++x)
            g_Board.panels[size_t(x + y * g_Board.width)].SetBaseKind(SketchKind(rows[size_t(y)][size_t(x)]));
    Board_InitBoard();
}

// An arrow from panel a to its grid neighbour b (forward), and the backward arrow from b to a.
inline void Link(int a, int b)
{
    const int w = g_Board.width;
    int32_t forward = 0, back = 0;
    if (b == a - w) {
        forward = ArrowUp;
        back = ArrowBackDown;
    } else if (b == a + w) {
        forward = ArrowDown;
        back = ArrowBackUp;
    } else if (b == a - 1) {
        forward = ArrowLeft;
        back = ArrowBackRight;
    } else if (b == a + 1) {
        forward = ArrowRight;
        back = ArrowBackLeft;
    }
    g_Board.panels[size_t(a)].arrows |= forward;
    g_Board.panels[size_t(b)].arrows |= back;
}

// Arrows along a path of panels (a loop when the last equals the first).
inline void LinkPath(const std::vector<int>& path)
{
    for (size_t i = 0; i + 1 < path.size(); ++i)
        Link(path[i], path[i + 1]);
}

} // namespace matchtest
