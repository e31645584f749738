/*
 * Owns one subtitle list per player slot, anchored near the screen's corners.
 */
#include "match/state/player_voice_lists.h"

#include "match/state/character_voice_list.h"

std::vector<std::unique_ptr<CQZACharacterVoiceList>> g_PlayerVoiceLists;

void Match_CreatePlayerVoiceLists(int width, int height)
{
    // Destroys the old lists, so pointers from Match_GetPlayerVoiceList end here. On 1280 x 720,
    // slot 3 is anchored at (1260, 520).
    g_PlayerVoiceLists.clear();
    const int anchors[4][2] = {{20, 168}, {width - 20, 168}, {20, height - 200}, {width - 20, height - 200}};
    for (int slot = 0; slot < 4; ++slot)
        g_PlayerVoiceLists.push_back(std::make_unique<CQZACharacterVoiceList>(slot, anchors[slot][0], anchors[slot][1]));
}

CQZACharacterVoiceList* Match_GetPlayerVoiceList(int slot)
{
    return slot >= 0 && size_t(slot) < g_PlayerVoiceLists.size() ? g_PlayerVoiceLists[size_t(slot)].get() : nullptr;
}
