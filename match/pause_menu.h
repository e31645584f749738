// The in-match pause menu: return, settings or give up. Offline nothing else of the match runs
// while it is open; online the match goes on underneath and only the local player's prompts wait
// (the input hold makes the network look busy to them). matchview draws it
// (matchview/pause_menu_draw.h).
#pragma once

#include <cstdint>

#include "match/state/pause_menu_record.h"

// Set by giving up: leaving the match goes back to the room instead of the results. The two
// flags beside it are cleared then.
extern uint8_t g_MatchAbandoned;
extern uint8_t g_MatchAbandonFlags[2];

// The menu's layout, from the middle of the screen, which its hit tests and its drawing share: the
// rows of the three entries (return, settings, give up) and their hit areas; the give-up question
// takes the give-up entry's place, its text on a band and its answers (yes left, no right) under
// it, clear of the other two entries.
constexpr int kPauseEntryY[3] = {-125, -5, 115};
constexpr int kPauseEntryHalfWidth = 160;
constexpr int kPauseEntryHalfHeight = 50;
constexpr int kPauseQuestionTop = 56;
constexpr int kPauseQuestionBottom = 96;
constexpr int kPauseAnswerX = 150; // yes at -x, no at +x
constexpr int kPauseAnswerY = 165;
constexpr int kPauseAnswerHalfWidth = 80;
constexpr int kPauseAnswerHalfHeight = 60;
// The help texts of the menu and of the give-up question (the question's is also its text).
constexpr int kPauseHelpPaused = 58;
constexpr int kPauseHelpQuitConfirm = 59;

void Match_OpenPauseMenu();
// True when the player has given the match up and the fade has finished.
bool Match_UpdatePauseMenu();
// The settings menu opened from the pause menu has closed: the menu is back under the pointer,
// with its help line.
void Match_ReturnToPauseMenu();
