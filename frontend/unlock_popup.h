// Pop-up notices: a modal overlay that tells the player what has become theirs (new looks, shop
// items or a field, a unit won with a dice toss, a picture, a card, a message with pictures, pets).
// One notice is open at a time; its state is g_UnlockPopupState (shell/screen_records.h), and
// g_UnlockPopupActive tells screens to leave their own input alone while it is set.
//
// Screens call Menu_UpdateUnlockPopup in their update and Menu_DrawUnlockPopup late in their
// draw, after their own content and before the pointer.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/unlock_popup_record.h"

class CTexture;

// An empty notice with the defaults.
SUnlockPopup Menu_InitUnlockPopup();
// A kind-2 notice of the fields' items: every listed index 0..48 whose field has an item id in
// 200..217 adds that item; the first listed index is previewed.
SUnlockPopup Menu_MakeFieldPopup(const std::vector<int32_t>& fieldIndices, CTexture* headerPicture);
// A kind-2 notice of shop items.
SUnlockPopup Menu_MakeItemPopup(const std::vector<int32_t>& itemIds, bool alternateStrip, CTexture* headerPicture);

// Opens the notice; an open one is closed and released first.
void Menu_OpenUnlockPopup(SUnlockPopup popup);
// One update of the open notice (nothing when none is open): input, the field's animation, the
// dice toss, and from the 101st update the press that closes it.
void Menu_UpdateUnlockPopup();
void Menu_DrawUnlockPopup();
// Closes the open notice at once and releases its figures, rows and camera (no sound).
void Menu_CloseUnlockPopup();

// The updates a notice stays open at least, and the dice face a tossed dice rests on.
constexpr int kUnlockPopupCloseGuard = 100;
int32_t Menu_GetRestingDiceFace(int32_t diceId);
