// Stand-in for the match's subtitle lists, one per player slot, until the match set-up that
// creates them is built (docs/stubs.md): null until someone puts lists in.
#pragma once

class CQZACharacterVoiceList;

constexpr int kPlayerVoiceListCount = 4;
extern CQZACharacterVoiceList* g_PlayerVoiceLists[kPlayerVoiceListCount];
