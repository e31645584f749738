// The per-player match record: the fields that the board code reads and writes. The match work
// completes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/floating_text.h"
#include "board/game_object.h"
#include "match/hand_card.h"
#include "database/unit_graphics.h"
#include "match/unit_look.h"
#include "text/text_object.h"

class CInGamePlayer {
public:
    int32_t controllerKind = 0;  // 1 local human
    int32_t unitId = 0;
    int32_t hp = 0;
    int32_t panel = 0;           // current panel index
    std::vector<SHandCard> hand;
    int32_t leapMarkPanel = -1;
    int32_t chips = 0;           // carried chocolate chips, at most 9999
    int32_t shownChips = 0;      // at most the carried count
    int32_t snow = 0;            // snow-castle mode, 0..9999
    std::vector<int32_t> statusEffects;  // card ids of the status effects held
    // Objects flying to the player (owned) and its floating gain texts.
    std::vector<std::unique_ptr<CQZAGameObject_Movable>> carriedObjects;
    std::vector<std::unique_ptr<CQZAGameObject_2DFloatingText>> floatingTexts;
    SVector3 boardPosition = Board_Vector(0.0f, 0.0f, 0.0f);  // as last drawn
    int16_t slidesThisMove = 0;
    int32_t pinnedPanel = -1;
    int32_t homePanel = -1;
    int32_t colourSlot = 0;      // the player slot 0..3: colour, HUD corner, subtitle list
    // Fields of the shell's player-record helpers.
    int32_t slotOrder = 0;       // the second 0..3 order after the player slot
    int32_t playerIndex = 0;     // the record's own index in g_Players
    uint8_t encodedName[10] = {0x28, 0x28, 0x28, 0x28, 0x28, 0x28, 0x28, 0x28, 0x28, 0x28};
    STextObject nameText;        // g_FontSystemMedium
    STextObject smallNameText;   // g_FontGameSystemSmall
    SUnitLook looks[2];
    int32_t deck[10] = {};
    SUnitGraphics graphics[2];
    uint8_t present = 1;
};
