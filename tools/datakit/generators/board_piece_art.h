// The shapes of the board's piece pictures (board_piece_pictures.cpp): the panel icons, drawn
// upright on a 96 x 96 canvas, and the pictures of the pieces that stand on the board.
#pragma once

#include "tools/datakit/generators/piece_art.h"

namespace datakit::pieces {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kInk{24, 24, 34, 255};
// The players' colours by colour index 0..3 (the seat colours of the match), and the grey of the
// records beyond them.
constexpr Rgba kPlayerColours[4] = {{224, 72, 72, 255}, {72, 120, 224, 255}, {72, 192, 96, 255},
                                    {224, 192, 64, 255}};
constexpr Rgba kGrey{150, 150, 158, 255};

void IconGem(Canvas& c, Rgba colour);
void IconHouse(Canvas& c, Rgba roof);
void IconSwords(Canvas& c, int count);
void IconSkull(Canvas& c);
void IconCards(Canvas& c, int count);
// With `drop`, the stars fall (an arrow down beneath them).
void IconStars(Canvas& c, int count, Rgba colour, bool drop);
void IconSwirl(Canvas& c, bool withArrow);
// count 0 draws one small arrow in the corner (over a swirl).
void IconArrows(Canvas& c, int count);
void IconSnowflake(Canvas& c);
void IconIce(Canvas& c);
void IconHearts(Canvas& c, int count, Rgba colour);
void IconDie(Canvas& c);
void IconTarget(Canvas& c);
void IconCrown(Canvas& c);

// A home mark: emblem id 0..23 in the colour (128 x 128).
Canvas HomeMark(int id, Rgba colour);
// The back of a card lying on the board (128 x 128).
Canvas CardBack();
// Chest kinds 0 (stars), 1 (a card), 2 (a prize for everybody), 128 x 128.
Canvas Chest(int kind);
// The sign of a player's play shop (128 x 128).
Canvas PlayShop(Rgba colour);
// A kunai stuck in a panel (128 x 128).
Canvas Kunai(Rgba colour);
// One layer of a bomb frame (64 x 64): 0 the body, 1 the glow, 2 the sparkle; the field-event set
// is red with a skull.
Canvas BombLayer(bool fieldEvent, int layer, int frame);

} // namespace datakit::pieces
