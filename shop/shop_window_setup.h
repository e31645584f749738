// Where the shop's list window sits and which tabs it carries: the box is the screen less 96 by
// 236 pixels (each rounded up to even), centred across and 22 px above the middle.
#pragma once

#include <cstdint>
#include <vector>

struct SShopRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A tab of the list window: its category, label text id and tooltip text id.
struct SShopTabEntry {
    int32_t id = 0;
    int labelId = 0;
    int tooltipId = 0;
};

SShopRect Shop_GetItemWindowRect(int screenWidth, int screenHeight);
// The tabs in their order; the pig tab only while its community event runs.
std::vector<SShopTabEntry> Shop_ListTabs(bool withPigTab);
