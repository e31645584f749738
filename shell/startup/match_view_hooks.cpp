/*
 * Connects the match view to pictures and drawing code in the event, profile, shop and room
 * layers, so that the view reaches them through pointers. The co-op graphics are loaded later,
 * when one of the four co-op entries first runs. Those four go through a shared loading step,
 * while the pet entries point straight at the shop's functions and a small test of the room's
 * sub-state.
 */
#include "shell/startup/match_view_hooks.h"

#include "ingame_events/battle_pig_heart_event.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "shop/pet_graphics.h"
#include "matchview/coop_role_pictures.h"
#include "matchview/player_pet_looks.h"
#include "matchview/portrait_button.h"
#include "matchview/unit_sprites.h"
#include "profile/coop_icons.h"
#include "seasonal/event_pictures.h"
#include "frontend/room_state.h"
#include "shop/pet_ownership.h"

namespace {

// From sub-state 900 on, the room's portrait windows show the players' pets.
bool RoomWindowsShowPets()
{
    return g_Room.state >= ROOM_INTRO;
}

// The match view's programs may run without the start-up's texture loading: the co-op graphics
// are then loaded at their first use.
void LoadCoopGraphicsOnce()
{
    // An empty container counts as not yet loaded, so a load that fills it runs once, and one that
    // leaves it empty is tried again at the next call.
    if (g_CoopTextures.empty())
        Profile_LoadCoopGraphics();
}

} // namespace

void Game_InstallMatchViewHooks()
{
    Evt_SetHyperUnitDraw(&View_DrawBoardUnitsPlain);
    Evt_SetBattleHeartPicture([] { return Season_GetEventPicture(7, 2); });
    Evt_SetHeartPortraitDraw([](int32_t player, float x, float y, bool) {
        CPlayerPortraitButton button;
        button.SetPlayerIndex(player);
        button.SetPosition(x, y);
        button.Draw();
    });
    SCoopRolePictureHooks pictures;
    pictures.roleIcon = [](int n) {
        LoadCoopGraphicsOnce();
        return Profile_GetCoopRoleIcon(n);
    };
    pictures.icon = [](int n) {
        LoadCoopGraphicsOnce();
        return Profile_GetCoopTexture(n);
    };
    pictures.drawRoleIcon = [](int x, int y, int level, int role, int alpha) {
        LoadCoopGraphicsOnce();
        // The hook hands over level before role, but the profile's function takes role before
        // level; both are ints here, so a mix-up would compile unnoticed.
        Profile_DrawCoopRoleAndLevel(x, y, 0.0f, role, level, uint32_t(alpha));
    };
    pictures.drawCoopPanel = [] {
        LoadCoopGraphicsOnce();
        Profile_DrawCoopBossPanel();
    };
    View_SetCoopRolePictureHooks(pictures);

    SPlayerPetLookHooks pets;
    pets.attachPetGraphics = Shop_AttachPetGraphics;
    pets.isPetFloating = Shop_IsPetFloating;
    pets.petSlotHasGraphics = Shop_PetSlotHasGraphics;
    pets.drawPetOnModel = Shop_DrawPetOnModel;
    pets.drawPetInRect = Shop_DrawPetInRect;
    pets.roomWindowsShowPets = RoomWindowsShowPets;
    View_SetPlayerPetLookHooks(pets);
}
