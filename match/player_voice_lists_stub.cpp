#include "match/player_voice_lists_stub.h"

CQZACharacterVoiceList* g_PlayerVoiceLists[kPlayerVoiceListCount] = {};
