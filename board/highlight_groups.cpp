/*
 * Keeps the highlight groups on g_Board and passes each group's tint to the overlays of its
 * panels, under the group's own number. Board_InitBoard has to run first, because it creates the
 * groups that the other calls look up by position. Setting a group filters and merges its panel
 * list, stores it, then starts the overlays; clearing stops the overlays and empties the group.
 * The area collectors turn a centre and a range into cell indices that can serve as such a list.
 * The turn counters and the seeded pick walk the same panel vector.
 */
#include "board/highlight_groups.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "board/board_events.h"
#include "engine/random.h"

namespace {

// An index inside the vector can still be a cell without a real panel. The base kind decides, so a
// temporary kind change makes no difference here.
bool IsBoardPanel(int index)
{
    return index >= 0 && index < int(g_Board.panels.size()) &&
           g_Board.panels[size_t(index)].IsPanel();
}

bool GridIsSound()
{
    // The product is taken in 64 bits, so a large width and height cannot overflow before the
    // comparison.
    return g_Board.width >= 1 && g_Board.height >= 1 &&
           int64_t(g_Board.panels.size()) == int64_t(g_Board.width) * g_Board.height;
}

// The column and row of a centre panel on a sound grid; false for a centre off the board.
bool CentreCell(int centre, int& column, int& row)
{
    if (!GridIsSound() || centre < 0 || centre >= int(g_Board.panels.size()))
        return false;
    // On a board 10 wide, centre 23 gives column 3 and row 2.
    column = centre % g_Board.width;
    row = centre / g_Board.width;
    return true;
}

} // namespace

void Board_InitBoard()
{
    g_Board.highlightGroups.clear();
    // Each group's position must equal its groupIndex: groups are looked up by position, but their
    // overlays are started by groupIndex.
    for (int i = 0; i < kHighlightGroupCount; ++i) {
        SHighlightGroup group;
        group.groupIndex = i;
        g_Board.highlightGroups.push_back(group);
    }
    Board_LayoutPanels();
}

void Board_LayoutPanels()
{
    if (!GridIsSound())
        return;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        g_Board.panels[i].SetPosition(Board_CellPosition(int(i), g_Board.width, g_Board.height));
}

SHighlightGroup* Board_GetHighlightGroup(int n)
{
    if (n < 0 || n >= int(g_Board.highlightGroups.size()))
        return nullptr;
    return &g_Board.highlightGroups[size_t(n)];
}

const std::vector<int32_t>& Board_GetGroupPanelList(const SHighlightGroup& group)
{
    return group.panelList;
}

void Board_ApplyHighlightGroup(const SHighlightGroup& group)
{
    // The indices are checked again because Board_SetGroupPanels stores a caller's list
    // unfiltered.
    for (int32_t index : group.panelList)
        if (index >= 0 && index < int(g_Board.panels.size()))
            g_Board.panels[size_t(index)].StartColourOverlay(group.groupIndex, group.colour);
}

void Board_SetHighlightColour(SHighlightGroup& group, const SHighlightColour& colour)
{
    group.colour = colour;
    Board_ApplyHighlightGroup(group);
}

// Replaces the list without stopping the overlays of panels that drop out of it; a caller that
// wants those dark clears the group first.
void Board_SetGroupPanels(SHighlightGroup& group, const std::vector<int32_t>& list,
                          const SHighlightColour& colour)
{
    group.active = 1;
    group.panelList = list;
    group.colour = colour;
    Board_ApplyHighlightGroup(group);
}

void Board_ResetHighlightGroup(SHighlightGroup& group)
{
    group.panelList.clear();
    group.colour = SHighlightColour();
    group.active = 0;
}

void Board_ClearHighlight(int n)
{
    // All panels are visited, not just the group's list, since dimming starts this group's overlay
    // on panels outside the list. The value -1 stands for all groups, here and in the panel's own
    // method.
    for (CPanel& panel : g_Board.panels)
        panel.StopColourOverlay(n);
    if (n == -1) {
        for (SHighlightGroup& group : g_Board.highlightGroups)
            Board_ResetHighlightGroup(group);
    } else if (SHighlightGroup* group = Board_GetHighlightGroup(n)) {
        Board_ResetHighlightGroup(*group);
    }
}

int32_t Board_SetHighlightGroup(int n, const std::vector<int32_t>& list, bool clearFirst,
                                bool dimAll, const SHighlightColour& colour)
{
    if (n < 0)
        return 0;
    // A number past the end returns the group count, while a negative number and success both
    // return 0.
    if (n >= int(g_Board.highlightGroups.size()))
        return int32_t(g_Board.highlightGroups.size());
    if (clearFirst)
        Board_ClearHighlight(n);
    // The veil uses the same group number as the tint, so it must be started first; the listed
    // panels then get their tint last.
    if (dimAll) {
        SHighlightColour veil = Board_MakeHighlightColour(0.6f, 0.0f, 0.0f, 0.0f, false);
        for (CPanel& panel : g_Board.panels)
            panel.StartColourOverlay(n, veil);
    }
    SHighlightGroup& group = g_Board.highlightGroups[size_t(n)];
    // Without clearFirst the old panels stay in: a kept {3, 7} with a new {7, 5} ends as {3, 5, 7}
    // after the sort and the removal of duplicates.
    std::vector<int32_t> panels = clearFirst ? std::vector<int32_t>() : group.panelList;
    for (int32_t index : list)
        if (IsBoardPanel(index))
            panels.push_back(index);
    std::sort(panels.begin(), panels.end());
    panels.erase(std::unique(panels.begin(), panels.end()), panels.end());
    Board_SetGroupPanels(group, panels, colour);
    return 0;
}

std::vector<int32_t> Board_CollectSquareArea(int centre, int range, int innerRange)
{
    std::vector<int32_t> out;
    int column = 0, row = 0;
    if (!CentreCell(centre, column, row))
        return out;
    int w = g_Board.width;
    int h = g_Board.height;
    for (int dy = -range; dy <= range; ++dy) {
        for (int dx = -range; dx <= range; ++dx) {
            // Skips the inner block: with range 2, an innerRange of 1 drops just the centre, 2
            // drops the middle 3 by 3 cells, and 0 drops nothing.
            if (std::abs(dx) < innerRange && std::abs(dy) < innerRange)
                continue;
            int c = column + dx;
            int r = row + dy;
            // Column and row are checked apart, because the index alone would wrap: on a width of
            // 10, one step right of cell 9 is cell 10, the start of the next row.
            if (c < 0 || c >= w || r < 0 || r >= h)
                continue;
            int index = centre + dx + w * dy;
            if (IsBoardPanel(index))
                out.push_back(index);
        }
    }
    return out;
}

std::vector<int32_t> Board_CollectCrossArea(int centre, int range, int innerRange)
{
    std::vector<int32_t> out;
    int column = 0, row = 0;
    if (!CentreCell(centre, column, row))
        return out;
    int w = g_Board.width;
    int h = g_Board.height;
    // The centre is included whatever innerRange is, unlike in the square area.
    if (IsBoardPanel(centre))
        out.push_back(centre);
    auto arm = [&](int dc, int dr) {
        for (int i = 1; i <= range; ++i) {
            int c = column + dc * i;
            int r = row + dr * i;
            // Past the edge the arm ends, but a cell without a panel is merely passed over and the
            // arm goes on behind it.
            if (c < 0 || c >= w || r < 0 || r >= h)
                break;
            if (i < innerRange)
                continue;
            int index = c + r * w;
            if (IsBoardPanel(index))
                out.push_back(index);
        }
    };
    arm(-1, 0);
    arm(1, 0);
    arm(0, -1);
    arm(0, 1);
    return out;
}

std::vector<int32_t> Board_CollectPanelsInArea(int shape, int centre, int range, int innerRange)
{
    switch (shape) {
    case AreaSquare: return Board_CollectSquareArea(centre, range, innerRange);
    case AreaCross: return Board_CollectCrossArea(centre, range, innerRange);
    default: return {};
    }
}

void Board_CountDownAllPanels()
{
    for (CPanel& panel : g_Board.panels) {
        panel.CountDownKindChanges(true);
        panel.CountDownCardObjects(true);
    }
}

void Board_UpdateVisitCounters()
{
    for (CPanel& panel : g_Board.panels) {
        // A new panel starts at -1, so its first pass without a visit gives 0. Counting stops at
        // INT32_MAX to avoid signed overflow.
        if (panel.visited)
            panel.turnsSinceVisit = 0;
        else if (panel.turnsSinceVisit != INT32_MAX)
            ++panel.turnsSinceVisit;
        panel.visited = 0;
        Board_SnowModePanelStep(panel);
    }
}

// Peers agree only if their panels match in order and kind and they pass the same seed and
// panelsOnly. Returns -1 when no cell qualifies.
int32_t Board_PickSeededRandomPanel(int32_t seed, bool panelsOnly)
{
    std::vector<int32_t> indices;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (!panelsOnly || g_Board.panels[i].IsPanel())
            indices.push_back(int32_t(i));
    if (indices.empty())
        return -1;
    // Every peer seeds the same generator and shuffles with the same rule.
    SMersenneTwister generator(static_cast<uint32_t>(seed));
    Eng_ShuffleWith(generator, indices);
    return indices.back();
}
