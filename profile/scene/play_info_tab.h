// The play-information tab (matches played, collection and campaign percentages, the ticking play
// time) and the collection tab (ten card groups: owned of total, copies), with the player plate's
// stars and cards texts.
#pragma once

#include <string>

#include "shell/game_utils.h"

// Recounts the collection rows from the binder list and the owned cards, and fills the counters
// the collection achievements read.
void Profile_CountCollection();
void Profile_ComputeProfilePercents();
void Profile_BuildPlayInfoTexts();
void Profile_RefreshPlayTimeText();
// "12" + text 450 + " " + "0" + text 451 + " " + "1" + text 452.
std::string Profile_FormatPlayTime(const SPlayTime& t);
void Profile_DrawPlayInfoTab();
void Profile_DrawCollectionTab();
// The bullet of a row, left of the labels at X - 260.
void Profile_DrawRowBullet(int X, int y);
