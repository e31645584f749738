#include "shell/startup/match_view_hooks.h"

#include "frontend/menu_pet_stub.h"
#include "matchview/coop_role_pictures.h"
#include "matchview/player_pet_looks.h"
#include "profile/coop_panel_stub.h"
#include "frontend/room_state.h"
#include "shop/pet_graphics_stub.h"

namespace {

// From sub-state 900 on, the room's portrait windows show the players' pets.
bool RoomWindowsShowPets()
{
    return g_Room.state >= ROOM_INTRO;
}

} // namespace

void Game_InstallMatchViewHooks()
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
    pets.roomWindowsShowPets = RoomWindowsShowPets;
    View_SetPlayerPetLookHooks(pets);
}
