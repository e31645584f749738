// The avatar tab (the profile's character, its looks, dice skin and home mark, chosen through the
// shared look editor and the unit picker, committed into the save when the profile is left), the
// gallery's replay of a story, and the statistics tab's frame (the page, or the sign-in picture).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CButton;

extern const std::vector<std::string> g_GalleryEndingNames;
extern CButton g_StatsOfflinePicture;

void Profile_BuildAvatarUnitList();
void Profile_SetUpAvatar();
// Points the look editor at the profile's avatar state.
void Profile_BindLookEditor();
void Profile_ClearAvatarPreview();
// One update of the unit picker on the avatar tab.
void Profile_UpdateAvatarPicker();
// What the picker's pick does: a unit of the list (u), or the random entry (0).
void Profile_ApplyAvatarPick(int32_t unit);
// Stores the avatar into the save image (and the room's set-up) and writes the save when
// anything changed; the voices are reloaded for the committed unit when it is another.
void Profile_CommitAvatar();
void Profile_ReplayScenario(int32_t scenario, int32_t backdropField);

// The statistics tab: the sign-in picture's set-up and release, and the tab's drawing.
void Profile_SetUpStatsTab();
void Profile_ReleaseStatsTab();
// Whether the tab shows the page (signed in at entry, with the statistics arrived).
bool Profile_ShowsStatsPage();
void Profile_DrawStatsTab();
