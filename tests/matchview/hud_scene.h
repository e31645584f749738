// A match's heads-up display as the game shows it, for screenshots and benchmarks: the kit's
// archives, fonts, texts, cards and HUD sheets, the unit figures and their shaders, and the
// fixture match on an 8 x 8 board (four players, the local one in seat 0) in phase 200 of the
// local player's turn with hands, levels, stars and wins. DrawHud draws the HUD's pieces in the
// match draw's order.
#pragma once

#include <string>

#include "frontend/ui/menu_texts.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/match_globals.h"
#include "match/state/recent_cards.h"
#include "matchview/board_pass.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/hand_display.h"
#include "matchview/hud_overlays.h"
#include "match/state/match_camera.h"
#include "matchview/network_wait.h"
#include "matchview/player_info_window.h"
#include "matchview/player_windows.h"
#include "match/state/online_session.h"
#include "profile/coop_icons.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "shell/menu_event_textures.h"
#include "match/state/player_records.h"
#include "shell/texture_registry.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/match_fixture.h"

namespace hudscene {

// An 8 x 8 board: a ring of plain panels one cell in, the four homes on its corners.
inline testsupport::SMatchGrid EightByEight()
{
    testsupport::SMatchGrid grid;
    grid.width = grid.height = 8;
    grid.kinds.assign(64, 0);
    grid.arrows.assign(64, 0);
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x)
            if (x == 1 || x == 6 || y == 1 || y == 6)
                grid.kinds[size_t(x + 8 * y)] = 1;
    for (int corner : {1 + 8 * 1, 6 + 8 * 1, 6 + 8 * 6, 1 + 8 * 6})
        grid.kinds[size_t(corner)] = 2;
    return grid;
}

inline void LoadHudSheets()
{
    g_HudInfoSheet = Game_LoadRegistryTexture("system/game_sys_info");
    g_HudMenuSheet = Game_LoadRegistryTexture("system/game_sys_menu");
    g_HudPlayerSheet = Game_LoadRegistryTexture("system/game_sys_ply");
    g_HudPlayerSheet2 = Game_LoadRegistryTexture("system/game_sys_ply2");
    g_HudFieldSheet = Game_LoadRegistryTexture("system/game_sys_fld");
    g_BattleSheet = Game_LoadRegistryTexture("system/battle_pic");
    g_PrepareSheets[1] = Game_LoadRegistryTexture("system/prepar_pic");
    g_PrepareSheets[2] = Game_LoadRegistryTexture("system/prepar_pic2");
    g_PrepareSheets[6] = Game_LoadRegistryTexture("system/prepar_sys");
    g_WindowSheet = Game_LoadRegistryTexture("system/windows");
    g_UiButtonsTexture = Game_LoadRegistryTexture("system/ui_buttons");
    g_NoSelectMark = Game_LoadRegistryTexture("system/noselect");
    g_CardSwitch = Game_LoadRegistryTexture("system/card_switch");
    g_StarPicture = Game_LoadRegistryTexture("qzaadd/star");
    g_MouseRightClickTexture = Game_LoadRegistryTexture("system/mouse_rightclick");
}

// The slots only: the textures go with the device's texture list.
inline void ForgetHudSheets()
{
    for (CTexture** slot : {&g_HudInfoSheet, &g_HudMenuSheet, &g_HudPlayerSheet, &g_HudPlayerSheet2,
                            &g_HudFieldSheet, &g_BattleSheet, &g_PrepareSheets[1], &g_PrepareSheets[2],
                            &g_PrepareSheets[6], &g_WindowSheet, &g_UiButtonsTexture, &g_NoSelectMark,
                            &g_CardSwitch, &g_StarPicture, &g_MouseRightClickTexture})
        *slot = nullptr;
}

inline void SetUpFixtureMatch(int localHandSize)
{
    testsupport::SMatchDescription d;
    const int32_t units[4] = {100, 101, 102, 103};
    const char* const names[4] = {"Ada", "Bram", "Cyra", "Doran"};
    for (int i = 0; i < 4; ++i) {
        d.seats[size_t(i)].unitId = units[i];
        d.seats[size_t(i)].name = names[i];
    }
    d.seats[0].controllerKind = 1;
    d.grid = EightByEight();
    d.turnSlots = {0, 1, 2, 3};
    d.homeSlots = {0, 1, 2, 3};
    d.seed = 28;
    testsupport::SetUpMatch(d);
    const int32_t cards[] = {150, 160, 200, 250, 756, 151, 162, 201, 252, 153};
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        p.hand.clear();
        const int n = i == 0 ? localHandSize : int(i) + 1;
        for (int k = 0; k < n; ++k)
            p.hand.push_back(SHandCard{cards[size_t(k) % 10], 0, 1});
        p.level = int32_t(i);
        p.stars = p.shownStars = 12 + 31 * int32_t(i);
        p.wins = int32_t(i);
        SUnitLook look = p.looks[0];
        Db_LoadUnitGraphics(p.unitGraphics[0], true, p.unitId, false, look);
    }
    g_Players[1].hp = g_Players[1].maxHp + 3; // above the maximum: red digits
    g_Players[3].hp = 0;
    g_Players[2].autoPlay = 1;
    g_Players[1].idleTimer.Start(25);
    g_ChapterCounter = 12;
    // The board seen at camera scale 1, its centre where the board pass puts it (the fixture
    // board is centred).
    g_MatchCamera.zoom = float(g_ResolutionHeight) / 600.0f;
    g_MatchCamera.wheelZoom = 0.0f;
    g_BoardCentreScreenPos[0] = g_ResolutionWidth / 2;
    g_BoardCentreScreenPos[1] = g_ResolutionHeight / 2;
    g_MatchPhase = 200;
    g_CurrentPlayer = g_Players[size_t(g_LocalPlayer)].turnSlot;
    Match_ResetRecentCards(g_ResolutionWidth);
    Match_LogUsedCard(160, 1);
    Match_LogUsedCard(200, 2);
    g_MatchState.hudInput.hoverIndex = -1;
    g_MatchState.tallies.selectedAction = 0;
    g_OnlineMatchNotice = SOnlineMatchNotice();
}

inline void LoadHudWorld(QZAFileOp& files)
{
    kitcards::MountArchives(files);
    kitcards::LoadCardWorld();
    LoadHudSheets();
    View_LoadEffectShaders();
    Menu_LoadMenuTexts();
}

inline void ReleaseHudWorld()
{
    for (CInGamePlayer& p : g_Players)
        for (SUnitGraphics& set : p.unitGraphics)
            Db_ReleaseUnitGraphics(set);
    View_ReleaseInMatchEffects(); // what the match set-up loaded
    testsupport::ClearMatchForTest();
    g_MatchCamera.zoom = 0.0f;
    g_OnlineMatchNotice = SOnlineMatchNotice();
    g_MatchState.hudInput.hoverIndex = -1;
    View_ReleaseEffectShaders();
    Profile_ReleaseCoopGraphics();
    kitcards::ReleaseCardWorld();
    ForgetHudSheets();
    g_SharedLabelButtons.clear();
}

// The 2-D scene of the match draw: the HUD's pieces in their order.
inline void DrawHud()
{
    View_DrawTurnCounter();
    View_DrawActionCountdowns();
    View_DrawPlayerWindows();
    View_DrawSpectatorBadge();
    if (g_MatchPhase == 200)
        View_DrawHandDisplay();
    View_DrawInfoTab();
    View_DrawRecentCards();
    View_DrawPlayerInfoWindow();
    View_DrawSlotRequestButton();
    View_DrawNetworkWait();
}

} // namespace hudscene
