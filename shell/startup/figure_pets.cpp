/*
 * Draws one pet per call: it picks the pet, drops out for scenes without one, attaches the pet's
 * graphics to a fixed slot and draws into a shifted copy of the figure's rectangle.
 */
#include "shell/startup/figure_pets.h"

#include <cmath>

#include "engine/debug_log.h"
#include "frontend/look_editor.h"
#include "shop/pet_graphics.h"
#include "frontend/room_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shop/pet_ownership.h"

namespace {

constexpr int32_t kSceneShop = 6;
constexpr int32_t kSceneRoom = 7;
constexpr int32_t kSceneResults = 11;
constexpr int32_t kSceneMatch = 12;
constexpr int32_t kLocalPetSlot = -2;

} // namespace

void Game_DrawFigurePet(const SFigureRect& destination, int32_t pose, uint32_t colour, int blendMode)
{
    const int32_t scene = g_Game.sceneId;
    const int32_t pet = scene == kSceneRoom ? g_LookEditor.petId : g_SaveData.SelectedPet;
    // -1 means no pet; the ownership test also keeps out a pet that is merely picked in the look
    // editor.
    if (pet == -1 || !Shop_IsPetOwned(pet))
        return;
    if (scene == kSceneMatch || scene == kSceneResults || scene == kSceneShop)
        return;
    if (scene == kSceneRoom && g_Room.state >= ROOM_INTRO)
        return;
    // The floating query below takes the slot alone, so the pet must be attached first.
    Shop_AttachPetGraphics(kLocalPetSlot, pet);
    SFigureRect r = destination;
    if (Shop_IsPetFloating(kLocalPetSlot)) {
        // A floating pet bobs by up to 3 units, about 63 updates a cycle. At counter 10, sin(1) *
        // 3 = 2.52 is cut to 2: up 2, then down 5 below, so 3 lower in all.
        const int32_t t = int32_t(std::sin(float(g_UpdateCounter) * 0.1f) * 3.0f);
        r.y0 -= t;
        r.y1 -= t;
    }
    r.y0 += 5;
    r.y1 += 5;
    Shop_DrawPetInRect(r, kLocalPetSlot, pose, colour, blendMode, 0.0f);
    // Once for each scene and pet: where the pet went (runs driven by clicks look there).
    static int32_t s_LoggedScene = -1, s_LoggedPet = -1;
    if (scene != s_LoggedScene || pet != s_LoggedPet) {
        s_LoggedScene = scene;
        s_LoggedPet = pet;
        Eng_DebugLog("Figure: pet %d drawn in scene %d at (%d,%d)-(%d,%d).", pet, scene, r.x0, r.y0, r.x1, r.y1);
    }
}
