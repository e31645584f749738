/*
 * Connects lower layers to the code above them by filling tables of hooks and handing each to its
 * layer's setter. The small functions in front adapt globals and drawing calls to the form a hook
 * asks for. Game_InstallLayerHooks builds each table as a local, passes it on, and then runs the
 * installers that live elsewhere. The adapters read their globals when they are called, not when
 * they are installed, so installation may come before the players and shaders exist.
 */
#include "shell/startup/layer_hooks.h"

#include <cstddef>
#include <string>

#include "board/board_events.h"
#include "board/board_view.h"
#include "board/field_info.h"
#include "database/unit_figure_drawing.h"
#include "frontend/help_line.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/ui/voice_subtitles.h"
#include "match/state/character_voice_list.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/card_select_event_looks.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_voice_lists.h"
#include "matchview/battle_challenge_prompt_draw.h"
#include "matchview/board_view_services.h"
#include "matchview/card_drawing.h"
#include "matchview/hud_draw.h"
#include "matchview/effect_assets.h"
#include "online/steam/lobby_browser.h"
#include "profile/results/results_scene.h"
#include "room/online_room_pages.h"
#include "room/room_coop_link.h"
#include "shell/startup/card_shuffle_view_hooks.h"
#include "shell/board_piece_textures.h"
#include "shell/startup/figure_pets.h"
#include "shell/startup/match_view_hooks.h"
#include "shell/startup/campaign_select_hooks.h"
#include "shell/startup/season_event_hooks.h"
#include "shell/startup/shop_screen_hooks.h"
#include "shell/startup/snow_castle_looks.h"
#include "shell/startup/snowball_fight_looks.h"
#include "sound/character_voices.h"

namespace {

// The voices' subtitles: the bubble list of a match player's slot.
CQZACharacterVoiceList* PlayerVoiceList(int playerIndex)
{
    // An index outside the current players gives null instead of a list.
    if (playerIndex < 0 || size_t(playerIndex) >= g_Players.size())
        return nullptr;
    // The lists go by turn slot, not by player index: a player at index 0 whose turnSlot is 2 gets
    // the list of slot 2.
    return Match_GetPlayerVoiceList(g_Players[size_t(playerIndex)].turnSlot);
}

void AddVoiceSubtitle(CQZACharacterVoiceList& list, const std::string& text, float displayTimeMs)
{
    list.AddSubtitle(text, displayTimeMs);
}

// The board's view: the match view's camera, particles, flower groups and blend shader.
CPixelShader* BlendPixelShader()
{
    // A function rather than the pointer itself, because a copy taken at installation would keep
    // the value of that moment.
    return g_BlendPixelShader;
}

// The figures' body shader, of the match view's shader table.
CPixelShader* BodyShader()
{
    return g_BodyShader;
}

// The card selection's looks: the match view's cards, cross and YES/NO pair, the shared cancel
// button.
SCardSelectLooks CardSelectLooks()
{
    SCardSelectLooks looks;
    looks.drawCard = [](int32_t cardId, int x, int y, float s, uint32_t colour) {
        View_DrawCard(cardId, 2, x, y, s, s, 0.0f, colour, false, true);
    };
    looks.drawNoSelectMark = [](int x, int y) {
        // Draws the mark 120 pixels wide and high, centred on the given point: x = 200 covers 140
        // to 260.
        View_HudDraw(g_NoSelectMark, {0, 0, 127, 127}, x - 60, y - 60, x + 60, y + 60, 0xFFFFFFFFu);
    };
    looks.drawCancelButton = [](int x, int y, uint32_t colour, const int* pulseClock, float pulseFactor) {
        // The button is shared with other users, so position, scale, colour, highlight and pulse
        // are all set again before each draw; a property left out would keep whatever was set
        // last.
        CQZALabelButton* b = Menu_GetSharedLabelButton(45);
        b->SetPosition(float(x), float(y));
        b->SetScale(1.1f, 1.1f, 0.0f);
        b->SetColor(colour);
        b->SetHoverHighlight(false);
        b->SetPulse(true);
        b->SetPulseClock(pulseClock, pulseFactor);
        b->Draw();
    };
    looks.drawYesNoButtons = [](int player, int hovered, int dx, int dy) {
        // The two addresses are those of this call's own parameters and end with it, so the
        // drawing must not keep them.
        View_DrawPromptButtons(&player, &hovered, dx, dy);
    };
    return looks;
}

} // namespace

void Game_InstallLayerHooks()
{
    Net_SetLobbyFieldNamer(Board_GetFieldNameFromText);
    SBoardViewHooks view;
    view.cameraScale = View_GetCameraScale;
    view.projectToScreen = Match_ProjectToScreenInt;
    view.spawnEffectParticle = View_SpawnEffectParticle;
    view.attachFlowerGroup = View_AttachFlowerGroup;
    view.blendPixelShader = BlendPixelShader;
    Board_SetViewHooks(view);

    SBoardEventHooks events;
    events.initPanelBombMotion = Evt_InitPanelBombMotion;
    events.snowModePanelStep = Evt_TickPanelSnow;
    Board_SetEventHooks(events);

    // The body shader comes from the match view, the hair from the menus and the pet from the
    // start-up, so the figure drawing needs to know none of them.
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

    Evt_SetCardSelectLooks(CardSelectLooks());
    Game_InstallSnowballFightLooks();
    Game_InstallSnowCastleLooks();

    Game_InstallShopScreenHooks();
    Game_InstallCampaignSelectHooks();
    Game_InstallSeasonEventHooks();

    Game_InstallMatchViewHooks();
    Room_InstallCoopRoomLink();
    Results_SetHostNoticeReader(&OnlineRoom_ReadHostNotices);
    Game_InstallCardShuffleViewHooks();
}
