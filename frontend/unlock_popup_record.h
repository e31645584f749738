// The record of a pop-up notice ("something new is yours"): what it shows and the lists it shows
// it from. Screens build these, keep them in queues of their own and open the front one when no
// notice is open (frontend/unlock_popup.h). A plain value: copying it copies every list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"

class CTexture;

// The kinds of notice.
enum EUnlockPopupKind : int32_t {
    UNLOCK_POPUP_LOOKS = 1,    // up to eight unit figures
    UNLOCK_POPUP_ITEMS = 2,    // shop item rows, with a field preview when a field is set
    UNLOCK_POPUP_DICE = 3,     // a unit figure and a dice tossed beside it
    UNLOCK_POPUP_PICTURE = 4,  // one 256 x 256 picture of the notice picture table
    UNLOCK_POPUP_CARD = 7,     // one card
    UNLOCK_POPUP_MESSAGE = 8,  // a wrapped text with pictures
    UNLOCK_POPUP_PETS = 9,     // pets in a row, with an optional unit figure
};

constexpr int kUnlockPopupMaxFigures = 8;
constexpr int kUnlockPopupLastField = 48;

struct SUnlockPopup {
    int32_t kind = 0;
    int32_t unitId = 0;        // kinds 3 and 9
    int32_t variant = 0;       // given to the pet drawing of kind 9; -1 field notices, 3 item notices
    SUnitLook firstLook;       // the unit's look (kinds 1, 3, 9)
    SUnitLook secondLook;      // the partner's look
    std::string text;          // the title line or the message
    int32_t fieldIndex = -1;   // the field previewed by kind 2, -1 none
    uint8_t alternateStrip = 0;
    uint8_t itemViewLayout = 0; // kind 1 draws its figures in figure layout 4 instead of 0
    int32_t diceId = 0;         // kind 3
    int32_t pictureIndex = 0;   // kind 4: the entry of the notice picture table
    CTexture* headerPicture = nullptr; // 512 x 256 above the band; not owned
    std::vector<int32_t> itemIds;            // kind 2
    std::vector<SUnitLookEntry> lookEntries; // kind 1, at most eight shown
    std::vector<int32_t> cardIds;            // kind 7 shows the first
    std::vector<CTexture*> pictures;         // kind 8; null entries are skipped; not owned
    std::vector<int32_t> petIds;             // kind 9
};

// The dice of an open kind-3 notice: thrown from beside the figure, bouncing once and resting.
struct SUnlockDiceToss {
    uint8_t landed = 0;
    int32_t spin = 0;
    int32_t face = 0; // 0..5
    int32_t bounces = 0;
    float x = 0.0f, y = 0.0f;   // pixels: sideways from the figure, height above the rest line
    float vx = 0.0f, vy = 0.0f; // pixels per update
};
