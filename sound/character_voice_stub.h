// Stand-in for the character voices until they are built: a voice line request is recorded and
// nothing is played.
#pragma once

#include <cstdint>
#include <vector>

struct SVoiceRequest {
    int32_t unitId;
    int32_t category;
    int32_t controllerKind;
    int32_t player;
    int32_t clip;
};

// Plays one line of the unit's voice category (clip -1: a random one); false when nothing played.
bool Snd_PlayCharacterVoice(int32_t unitId, int32_t category, int32_t controllerKind,
                            int32_t player, int32_t clip);

// The requests made so far (tests read and clear it).
std::vector<SVoiceRequest>& Snd_StubVoiceRequests();
