/*
 * Plays a line for a match record by passing its unit, controller and index to the character voice
 * player.
 */
#include "match/state/player_voices.h"

#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "sound/character_voices.h"

bool Snd_PlayPlayerVoice(const CInGamePlayer& player, int category, int clip,
                         CQZACharacterVoiceList* subtitleTarget, float subtitleTime,
                         bool fromQueue)
{
    // The index comes from the record's address, so a copy held outside g_Players gets -1.
    int index = -1;
    if (!g_Players.empty() && &player >= g_Players.data() &&
        &player < g_Players.data() + g_Players.size())
        index = int(&player - g_Players.data());
    return Snd_PlayCharacterVoice(player.unitId, category, player.controllerKind, index, clip,
                                  subtitleTarget, subtitleTime, fromQueue);
}
