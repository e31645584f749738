/*
 * Defines the vector empty, so check its size before indexing.
 */
#include "match/player_voice_lists_stub.h"

std::vector<CQZACharacterVoiceList*> g_PlayerVoiceLists;
