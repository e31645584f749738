// A whole card face composed from its frame, picture, icons and texts, at one of the three size
// classes (face 90 x 124 around a 64 x 64 picture, 180 x 250 around 128, 360 x 500 around 256),
// at any position, scale and angle; and a card's name plate at a fixed size.
#pragma once

#include <cstdint>

// Draws card `cardId` centred on (x, y) at size class 0, 1 or 2, scaled by (sx, sy) and turned
// by `angle` radians (each piece about its own centre), modulated by `colour`, blend mode 1.
// Cards 0 and 2, and any card the card table lacks, draw the back only. A missing picture or
// frame leaves the rest of the face; a card whose texts could not be rendered is drawn without
// them. A size class outside 0..2 draws nothing.
void View_DrawCard(int32_t cardId, int sizeClass, int x, int y, float sx, float sy, float angle,
                   uint32_t colour, bool showFlavour, bool showDescription);

// The top-left region of the card's label render (its name) at a fixed size centred on (x, y):
// 64 x 8, 146 x 14 or 256 x 30 texels for size classes 0, 1, 2. `ignored` is not read. True when
// something was drawn.
bool View_DrawCardNamePlate(int32_t cardId, int sizeClass, int x, int y, float ignored,
                            float angle, uint32_t colour);
