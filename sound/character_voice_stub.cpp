/*
 * Appends each request, unfiltered and in call order, to one list made on first use and kept until
 * program exit.
 */
#include "sound/character_voice_stub.h"

std::vector<SVoiceRequest>& Snd_StubVoiceRequests()
{
    static std::vector<SVoiceRequest> requests;
    return requests;
}

bool Snd_PlayCharacterVoice(int32_t unitId, int32_t category, int32_t controllerKind,
                            int32_t player, int32_t clip)
{
    Snd_StubVoiceRequests().push_back({unitId, category, controllerKind, player, clip});
    return false;
}
