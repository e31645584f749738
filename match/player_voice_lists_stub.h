// Stand-in for the match's subtitle lists, one per player slot, until the match set-up that
// creates them is built (docs/stubs.md): an empty vector until someone puts lists in. The slot
// in a player's record indexes it; a slot past its end has no list.
#pragma once

#include <vector>

class CQZACharacterVoiceList;

extern std::vector<CQZACharacterVoiceList*> g_PlayerVoiceLists;
