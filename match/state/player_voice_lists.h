// The subtitle lists of the four player slots, owned by the match: the match setup deletes the
// previous four and creates new ones (slot 0 top left, 1 top right, 2 bottom left, 3 bottom
// right); leaving the match deletes them.
#pragma once

#include <memory>
#include <vector>

class CQZACharacterVoiceList;

extern std::vector<std::unique_ptr<CQZACharacterVoiceList>> g_PlayerVoiceLists;

// Deletes the lists and creates the four of the slots for a screen of width x height pixels.
void Match_CreatePlayerVoiceLists(int width, int height);
// The list of a player slot, null when there is none.
CQZACharacterVoiceList* Match_GetPlayerVoiceList(int slot);
