#include "shell/startup/shop_screen_hooks.h"

#include <map>
#include <vector>

#include "engine/graphics/render_states.h"
#include "frontend/help_line.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/title_header.h"
#include "room/room_field_lists.h"
#include "room/room_random_picks.h"
#include "shell/pet_choice_check.h"
#include "shop/arcade_machine.h"
#include "shop/daily_challenges.h"
#include "shop/pet_ownership.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"

namespace {

// The crate's prize figure (0) and the confirmation's four preview figures (1..4).
CMenuCharacter s_ShopFigures[1 + kShopPreviewFigures];
// The cells' unit figures, by item picture.
std::map<const void*, CMenuCharacter> s_ItemFigures;

CMenuCharacter* Figure(int n)
{
    return n >= 0 && n <= kShopPreviewFigures ? &s_ShopFigures[n] : nullptr;
}

} // namespace

void Game_InstallShopScreenHooks()
{
    // The pets' checks reach the look editor's choice and the save's loading.
    Shop_SetEditorPetChoice(&g_LookEditor.petId);
    Game_SetPetChoiceCheck(&Shop_ValidateSelectedPets);
    // The challenges pick units as the room does and count a co-op field as its base field.
    Shop_SetChallengeRoomCalls({[](const std::vector<int32_t>& units) { return Text_PickRandomUnitIndex(units, true, true); },
                                Room_GetBaseFieldOfCoopField});
    g_ShopScreenCalls.setHelpLine = [](int line) { Menu_SetHelpLine(line, -1); };
    g_ShopScreenCalls.setMenuTitle = Menu_SetMenuTitle;
    Shop_InstallItemWindowCalls();
    Shop_InstallSceneDrawing();
    g_ShopDrawCalls.drawHeaderEmblem = Menu_DrawHeaderEmblem;
    g_ShopDrawCalls.drawTitleHeader = [] { Menu_DrawTitleHeader(false); };
    g_ShopDrawCalls.drawHelpLine = Menu_DrawHelpLine;
    // The main menu's figure is the player's own avatar.
    g_ShopDrawCalls.drawAvatar = [](int l, int t, int r, int b, int pose) {
        g_MainMenuCharacter.Draw({0, 0, 255, 255}, {l, t, r, b}, pose, 0xFFFFFFFFu, BLEND_ALPHA, 0, true);
    };
    // The arcade's player figure is the same avatar, faded and posed by the capsule machine.
    g_ArcadeFigureCalls.drawPlayer = [](int l, int t, int r, int b, int pose, uint32_t colour) {
        g_MainMenuCharacter.Draw({0, 0, 255, 255}, {l, t, r, b}, pose, colour, BLEND_ALPHA, 0, false);
    };
    g_ArcadeFigureCalls.playerUnit = [] {
        const auto& looks = g_MainMenuCharacter.GetLooks();
        return looks.empty() ? int32_t(0) : looks.front().unitId;
    };
    g_ShopFigureCalls.clear = [](int n) {
        if (CMenuCharacter* f = Figure(n))
            f->Clear();
    };
    // The figures load every pose: the crate's pose prize shows one the look does not name.
    g_ShopFigureCalls.dress = [](int n, int32_t unit, const SUnitLook& look, const SUnitLook& partner) {
        if (CMenuCharacter* f = Figure(n))
            f->SetLooks(Match_MakeUnitLookList(unit, look, partner), n == kShopCrateFigure ? 1 : 0);
    };
    g_ShopFigureCalls.draw = [](int n, int l, int t, int r, int b, int pose) {
        if (CMenuCharacter* f = Figure(n))
            f->Draw({0, 0, 255, 255}, {l, t, r, b}, pose, 0xFFFFFFFFu, BLEND_ALPHA, 0, false);
    };
    g_ShopFigureCalls.loadItemFigure = [](const void* key, const std::vector<SUnitLookEntry>& looks) {
        std::vector<SUnitLookEntry> list = looks;
        s_ItemFigures[key].SetLooks(list, 0);
    };
    // The cell shows the first figure only.
    g_ShopFigureCalls.drawItemFigure = [](const void* key, const SFigureRect& source, const SFigureRect& destination,
                                          int pose) {
        const auto it = s_ItemFigures.find(key);
        if (it != s_ItemFigures.end())
            it->second.Draw(source, destination, pose, 0xFFFFFFFFu, BLEND_ALPHA, 4, false);
    };
    g_ShopFigureCalls.releaseItemFigure = [](const void* key) {
        const auto it = s_ItemFigures.find(key);
        if (it == s_ItemFigures.end())
            return;
        it->second.Clear();
        s_ItemFigures.erase(it);
    };
}
