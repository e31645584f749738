// Where the icons of a card face lie in the card system sheets "cards/system64", "system128" and
// "system256" (one sheet per size class): the star-cost icons, the level icons, the stat digits,
// the recovery strip, the corner icons, the marker and the banner rows. Source rectangles are
// left, top, right, bottom in texels with right and bottom inclusive. The card drawing reads
// them and the data kit paints the sheets from them.
#pragma once

// A source rectangle, right and bottom inclusive.
struct SCardSheetRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SCardSheetRect&) const = default;
};

// The values that have a cell in the sheets.
constexpr int kCardStatDigitMin = -5; // stat digit index = value + 5, six a row
constexpr int kCardStatDigitMax = 6;
constexpr int kCardRecoveryMax = 10;  // recovery strip cells 1..10 (sizes 1 and 2)
constexpr int kCardLevelIcons = 7;    // level values 0..6
constexpr int kCardCornerIcons = 7;   // corner icon indices 0..6
constexpr int kCardBannerRows = 8;    // banner rows 0..7

// Star-cost icon: `negative` picks the second pair (variable costs); `ten` the first icon of
// the pair (ten stars), else the second (one star).
SCardSheetRect Card_CostIconRect(int sizeClass, bool negative, bool ten);
// Level icon of level value L (0..6).
SCardSheetRect Card_LevelIconRect(int sizeClass, int level);
// Stat digit of value v (-5..6): index g = v + 5, column g mod 6, row g div 6.
SCardSheetRect Card_StatDigitRect(int sizeClass, int value);
// Recovery digit of value R: the strip cell R (1..10) at sizes 1 and 2, the stat digit at 0.
SCardSheetRect Card_RecoveryDigitRect(int sizeClass, int value);
// Corner icon k (0..6).
SCardSheetRect Card_CornerIconRect(int sizeClass, int index);
// The marker (sizes 1 and 2 only; size 0 gives an empty rectangle).
SCardSheetRect Card_MarkerRect(int sizeClass);
// Banner row b (0..7).
SCardSheetRect Card_BannerRowRect(int sizeClass, int row);

// Whether a value has a cell (the ranges above; recovery at size 0 by the stat digits).
bool Card_HasStatDigit(int value);
bool Card_HasRecoveryDigit(int sizeClass, int value);
