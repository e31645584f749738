/*
 * Keeps a list of the busy panels so that the update pass touches only those. Wakes append to it,
 * and the pass sorts it when needed, updates each entry and closes the gaps left by idle panels.
 * All of this shares one static record, tied to the board by the address and size of its panel
 * vector; on a mismatch a wake or a pass rescans, while the two query functions only report.
 */
#include "board/awake_panels.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/field_info.h"
#include "board/panel.h"

namespace {

struct SAwakePanels {
    // The board the list was made for: a board copied in or rebuilt is scanned again.
    const CPanel* data = nullptr;
    size_t size = 0;
    bool valid = false;
    std::vector<uint32_t> list;  // panel indices, in board order when `sorted`
    std::vector<uint8_t> listed; // one flag per panel
    bool sorted = true;
};

SAwakePanels s_Awake;

bool ListFitsBoard()
{
    return s_Awake.valid && s_Awake.data == g_Board.panels.data() && s_Awake.size == g_Board.panels.size();
}

void Rescan()
{
    SAwakePanels& a = s_Awake;
    a.data = g_Board.panels.data();
    a.size = g_Board.panels.size();
    a.valid = true;
    a.list.clear();
    a.listed.assign(a.size, 0);
    for (size_t i = 0; i < a.size; ++i)
        if (!g_Board.panels[i].IsIdle()) {
            a.list.push_back(uint32_t(i));
            a.listed[i] = 1;
        }
    a.sorted = true;
}

} // namespace

void Board_WakePanel(int index)
{
    if (!ListFitsBoard())
        Rescan();
    SAwakePanels& a = s_Awake;
    // The flag keeps duplicates out, so a panel woken twice still has a single entry.
    if (index < 0 || size_t(index) >= a.size || a.listed[size_t(index)])
        return;
    a.listed[size_t(index)] = 1;
    // Comparing with the last entry is enough: after 3, 9 a wake of 5 clears the flag, and a later
    // wake of 12 does not set it again.
    if (!a.list.empty() && a.list.back() > uint32_t(index))
        a.sorted = false;
    a.list.push_back(uint32_t(index));
}

void Board_WakePanel(const CPanel& panel)
{
    const std::vector<CPanel>& panels = g_Board.panels;
    if (panels.empty())
        return;
    // std::less orders unrelated pointers too, which the built-in < does not promise; the
    // subtraction below is defined only for a panel inside the array.
    const std::less<const CPanel*> before;
    if (before(&panel, panels.data()) || !before(&panel, panels.data() + panels.size()))
        return;
    Board_WakePanel(int(&panel - panels.data()));
}

void Board_ForgetAwakePanels()
{
    s_Awake.valid = false;
}

void Board_UpdateAwakePanels()
{
    if (!ListFitsBoard())
        Rescan();
    SAwakePanels& a = s_Awake;
    if (!a.sorted) {
        std::sort(a.list.begin(), a.list.end());
        a.sorted = true;
    }
    size_t kept = 0;
    // `kept` never passes `k`, so writes land on entries already read: of 2, 5, 9 with 5 going
    // idle, 9 moves to slot 1 and two entries remain.
    for (size_t k = 0; k < a.list.size(); ++k) {
        const uint32_t i = a.list[k];
        CPanel& panel = g_Board.panels[i];
        panel.Update();
        if (panel.IsIdle())
            a.listed[i] = 0;
        else
            a.list[kept++] = i;
    }
    a.list.resize(kept);
}

int Board_CountAwakePanels()
{
    return ListFitsBoard() ? int(s_Awake.list.size()) : 0;
}

int Board_FindUnlistedBusyPanel()
{
    // A list that does not fit the board is made afresh by the next pass.
    if (!ListFitsBoard())
        return -1;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (!g_Board.panels[i].IsIdle() && !s_Awake.listed[i])
            return int(i);
    return -1;
}
