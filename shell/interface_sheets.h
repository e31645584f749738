// Registry entries that hold the screens' sprite sheets: the title's bubbles and logo, the
// campaign, options and dialogue sheets, the window frames, the match's heads-up-display sheets,
// the preparation (room) sheets, the game-mode icons, and the login, menu, results, shop and
// name-entry sheets. The second half of the piece-and-sheet stage loads them.
#pragma once

#include <string>
#include <vector>

class CModel;
class CTexture;

extern CTexture* g_TitleBubble;
extern CModel* g_TitleBubbleModel;
extern std::vector<CTexture*> g_TitleBubbles;     // four
extern std::vector<CModel*> g_TitleBubbleSpheres; // sphere k shows g_TitleBubbles[k]
extern CTexture* g_CampaignSheet;
extern CTexture* g_CampaignStoryPicture;
extern CTexture* g_OptionsIndexSheet;
extern CTexture* g_OptionsSheet;
extern CTexture* g_DialogueSheet;
extern CTexture* g_WindowSheet;
extern CTexture* g_BattleSheet;
extern CTexture* g_HudPlayerSheet;
extern CTexture* g_HudPlayerSheet2;
extern CTexture* g_HudFieldSheet;
extern CTexture* g_HudInfoSheet;
extern CTexture* g_HudMenuSheet;
extern CTexture* g_NormaSheet;
extern CTexture* g_DiceRollSheet;
extern CTexture* g_WinnerSheet;
// Entries 0..6 load here; 7 and 8 with the menu and event pictures.
extern CTexture* g_PrepareSheets[9];
extern CTexture* g_GameModeIcons[2];
// Two entries once loaded (empty before): the window frames read entry 1.
extern std::vector<CTexture*> g_LoginSheets;
extern CTexture* g_MenuSheet;
extern CTexture* g_ResultSheet;
// Four entries once loaded (empty before): the window frames read entry 1.
extern std::vector<CTexture*> g_ShopSheets;
extern CTexture* g_TitleSheets[2];
extern CTexture* g_NameEntrySheets[5];
extern CTexture* g_UserSheet;

// The three runs of the second half of the piece-and-sheet stage (shell/startup/global_textures.h),
// which loads the co-op unlock icons, the shop's catalogue and the match view's pickup, star and
// pop-up pictures between and after them: the title bubbles with their planes and spheres and the
// campaign, options, dialogue, window, HUD and preparation sheets and game-mode icons; the login,
// menu, results and shop sheets; the title and name-entry sheets and the user sheet.
void Game_LoadTitleBubblesAndFirstSheets();
void Game_LoadLoginMenuAndShopSheets();
void Game_LoadTitleAndNameEntrySheets();

// Every path of the sheets in load order.
void Game_ListInterfaceSheetPictures(std::vector<std::string>& out);

// Releases for the release sequence of the registry.
// The campaign sheet and story picture, the two options sheets and the dialogue sheet.
void Game_ReleaseCampaignAndOptionsSheets();
// g_BattleSheet and the heads-up-display sheets, from g_HudPlayerSheet to g_WinnerSheet.
void Game_ReleaseHudSheets();
void Game_ReleasePrepareSheets();
void Game_ReleaseGameModeIcons();
void Game_ReleaseLoginAndMenuSheets();
void Game_ReleaseResultSheet();
void Game_ReleaseShopAndTitleSheets();
// The title bubble with its plane, the four spheres and the four bubble textures.
void Game_ReleaseTitleBubbles();
// The name-entry sheets, the user sheet and the window sheet.
void Game_ReleaseNameEntryAndWindowSheets();
