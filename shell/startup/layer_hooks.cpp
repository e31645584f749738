#include "shell/startup/layer_hooks.h"

#include <cstddef>
#include <string>

#include "frontend/ui/voice_subtitles.h"
#include "match/match_globals.h"
#include "match/player_voice_lists.h"
#include "sound/character_voices.h"

namespace {

// The voices' subtitles: the bubble list of a match player's slot.
CQZACharacterVoiceList* PlayerVoiceList(int playerIndex)
{
    if (playerIndex < 0 || size_t(playerIndex) >= g_Players.size())
        return nullptr;
    return Match_GetPlayerVoiceList(g_Players[size_t(playerIndex)].turnSlot);
}

void AddVoiceSubtitle(CQZACharacterVoiceList& list, const std::string& text, float displayTimeMs)
{
    list.AddSubtitle(text, displayTimeMs);
}

} // namespace

void Game_InstallLayerHooks()
{
    SVoiceSubtitleHooks subtitles;
    subtitles.playerList = PlayerVoiceList;
    subtitles.addSubtitle = AddVoiceSubtitle;
    Snd_SetVoiceSubtitleHooks(subtitles);
}
