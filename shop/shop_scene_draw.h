// One frame of the shop scene: the background, the list window, the currency window and the exit
// button, then what the state shows over them (the confirmation with the item's preview, the wait
// box or the error box, the card reveal, the die, the crate), the title header, the help line,
// the fade and the pointer.
#pragma once

#include <cstdint>

#include "shell/base/input_records.h"

// What the drawing needs from the front end, which lies beside the shop; the start-up installs
// them. Unset calls draw nothing.
struct SShopDrawCalls {
    void (*drawHeaderEmblem)() = nullptr;
    void (*drawTitleHeader)() = nullptr;
    void (*drawHelpLine)() = nullptr;
    // The player's avatar into (l, t)-(r, b), mirrored when l > r, in the given pose.
    void (*drawAvatar)(int l, int t, int r, int b, int pose) = nullptr;
};

class CTexture;

extern SShopDrawCalls g_ShopDrawCalls;
// The reveal's sheet (system/shop_pict1): the caption strip and the grade rosettes.
extern CTexture* g_ShopPictTexture;

// The exit button's centre, (W - 105, H - 82).
void Shop_GetExitButtonCentre(int& x, int& y);
// The confirmation's buttons: i = 0 confirm, 1 cancel, 60 px lower for the dice items.
void Shop_GetConfirmButtonCentre(int i, int32_t itemId, int& x, int& y);

// The exit button under the pointer; the error box's OK button clicked with this input.
bool Shop_IsExitButtonHovered();
bool Shop_IsErrorOkClicked(const SInputState& input);

void Shop_DrawScene();
// The scene draws through Shop_DrawScene and tests its exit and OK buttons from now on.
void Shop_InstallSceneDrawing();
