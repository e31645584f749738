#include "shell/startup/layer_hooks.h"

#include <cstddef>
#include <string>

#include "board/board_events.h"
#include "board/board_view.h"
#include "database/unit_figure_drawing.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/ui/voice_subtitles.h"
#include "match/state/character_voice_list.h"
#include "ingame_events/board_event_services.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_voice_lists.h"
#include "matchview/board_view_services.h"
#include "matchview/effect_assets.h"
#include "shell/startup/card_shuffle_view_hooks.h"
#include "shell/startup/figure_pets.h"
#include "shell/startup/match_view_hooks.h"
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

// The board's view: the match view's camera, particles, flower groups and blend shader.
CPixelShader* BlendPixelShader()
{
    return g_BlendPixelShader;
}

// The figures' body shader, of the match view's shader table.
CPixelShader* BodyShader()
{
    return g_BodyShader;
}

} // namespace

void Game_InstallLayerHooks()
{
    SBoardViewHooks view;
    view.cameraScale = View_GetCameraScale;
    view.projectToScreen = Match_ProjectToScreenInt;
    view.spawnEffectParticle = View_SpawnEffectParticle;
    view.attachFlowerGroup = View_AttachFlowerGroup;
    view.blendPixelShader = BlendPixelShader;
    Board_SetViewHooks(view);

    SBoardEventHooks events;
    events.initPanelBombMotion = Evt_InitPanelBombMotion;
    events.snowModePanelStep = Evt_SnowModePanelStep;
    Board_SetEventHooks(events);

    SFigureDrawHooks figures;
    figures.bodyShader = BodyShader;
    figures.drawHairLayer = Menu_DrawHairLayer;
    figures.drawPet = Game_DrawFigurePet;
    Db_SetFigureDrawHooks(figures);

    SVoiceSubtitleHooks subtitles;
    subtitles.playerList = PlayerVoiceList;
    subtitles.addSubtitle = AddVoiceSubtitle;
    Snd_SetVoiceSubtitleHooks(subtitles);
    Match_InstallVoiceBubbleViewMaker(Gui_MakeVoiceBubbleView);

    Game_InstallMatchViewHooks();
    Game_InstallCardShuffleViewHooks();
}
