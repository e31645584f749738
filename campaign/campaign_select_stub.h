// Stand-in for the campaign select (scene 9), until the campaign mode is built (docs/stubs.md):
// the map holds only the figure that opens the room before a free battle, and a back button.
#pragma once

#include <cstdint>

// The figure's and the back button's boxes on this screen (left, top, right, bottom).
struct SCampaignSelectBox {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};
// Scene 9's update.
void Story_UpdateCampaignSelect();
SCampaignSelectBox Story_GetFreeBattleFigureBox();
SCampaignSelectBox Story_GetCampaignBackBox();
