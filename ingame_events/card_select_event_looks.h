// What the card selection's draw asks of the layers above it: a card face (or its back), the
// cross over a card that cannot be used now, the cancel button under the row and the YES/NO pair
// of the confirmation. The start-up wires them to the match view and the shared caption buttons
// (Game_InstallLayerHooks, shell/startup/layer_hooks.h); until then the selection draws nothing.
#pragma once

#include <cstdint>

struct SCardSelectLooks {
    // Card (0 the back) at size class 2 centred on (x, y), scaled by s, in colour.
    void (*drawCard)(int32_t cardId, int x, int y, float s, uint32_t colour) = nullptr;
    // The "no select" mark into the square x - 60, y - 60 to x + 60, y + 60.
    void (*drawNoSelectMark)(int x, int y) = nullptr;
    // The shared cancel button (style 45) centred on (x, y) at scale 1.1, in colour, pulsing from
    // the clock with the factor.
    void (*drawCancelButton)(int x, int y, uint32_t colour, const int* pulseClock, float pulseFactor) = nullptr;
    // The shared YES and NO buttons of a local human's prompt, the hovered one white (0 YES, 1 NO),
    // at W / 2 - dx and W / 2 - dx + 280 on the prompts' row moved by dy.
    void (*drawYesNoButtons)(int player, int hovered, int dx, int dy) = nullptr;
};

void Evt_SetCardSelectLooks(const SCardSelectLooks& looks);
const SCardSelectLooks& Evt_GetCardSelectLooks();
