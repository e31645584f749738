// A match player's spoken line: the line of the player's unit, as the player's controller hears it,
// with its subtitle in the player's list when the caller names none (sound/character_voices.h).
#pragma once

class CInGamePlayer;
class CQZACharacterVoiceList;

bool Snd_PlayPlayerVoice(const CInGamePlayer& player, int category, int clip,
                         CQZACharacterVoiceList* subtitleTarget, float subtitleTime,
                         bool fromQueue);
