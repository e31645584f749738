/*
 * Gives the match view the functions that draw co-op role pictures and players' pets, which live
 * in the profile, shop, menu and room code. Each hook table is filled locally and then handed over
 * whole to its View_Set function. The room check reads g_RoomSubState at each call, so it follows
 * the room as it changes.
 */
#include "tests/support/match_services.h"

#include "frontend/menu_pet_stub.h"
#include "matchview/coop_role_pictures.h"
#include "matchview/player_pet_looks.h"
#include "profile/coop_panel_stub.h"
#include "room/room_scene_stub.h"
#include "shop/pet_graphics_stub.h"

namespace testsupport {

void InstallScreenViewHooks()
{
    SCoopRolePictureHooks pictures;
    pictures.roleIcon = Profile_GetCoopRoleIcon;
    pictures.icon = Profile_GetCoopIcon;
    pictures.drawRoleIcon = Profile_DrawCoopRoleIcon;
    pictures.drawCoopPanel = Profile_DrawCoopPanel;
    View_SetCoopRolePictureHooks(pictures);

    SPlayerPetLookHooks pets;
    pets.attachPetGraphics = Shop_AttachPetGraphics;
    pets.isPetFloating = Shop_IsPetFloating;
    pets.petSlotHasGraphics = Shop_PetSlotHasGraphics;
    pets.drawPetOnModel = Shop_DrawPetOnModel;
    pets.drawPetInRect = Menu_DrawPetInRect;
    // From sub-state 900 on, the room's portrait windows show the players' pets.
    pets.roomWindowsShowPets = [] { return g_RoomSubState >= 900; };
    View_SetPlayerPetLookHooks(pets);
}

} // namespace testsupport
