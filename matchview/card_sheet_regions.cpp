/*
 * Computes source rectangles by plain arithmetic: each lookup reduces the size class to 0, 1 or 2
 * and multiplies its index by the cell pitch of that sheet. Nothing is stored and the rectangle
 * functions check no index, so a value outside its range gives a rectangle off its row. The two
 * Has functions are the range tests for the digits.
 */
#include "matchview/card_sheet_regions.h"

namespace {

// Size class 0, 1 or 2 (others count as 2).
int Size(int sizeClass)
{
    return sizeClass == 0 || sizeClass == 1 ? sizeClass : 2;
}

// Turns a width and height into inclusive edges: left 10, top 0 and 10 by 10 give {10, 0, 19, 9}.
SCardSheetRect Cell(int left, int top, int width, int height)
{
    return {left, top, left + width - 1, top + height - 1};
}

} // namespace

SCardSheetRect Card_CostIconRect(int sizeClass, bool negative, bool ten)
{
    const int n = negative ? 1 : 0;
    switch (Size(sizeClass)) {
    case 0: return Cell(20 * n + (ten ? 0 : 10), 0, 10, 10);
    case 1: return Cell(40 * n + (ten ? 0 : 20), 0, 20, 20);
    default: return Cell(80 * n + (ten ? 0 : 40), 0, 40, 40);
    }
}

SCardSheetRect Card_LevelIconRect(int sizeClass, int level)
{
    switch (Size(sizeClass)) {
    case 0: return Cell(10 * level, 10, 10, 10);
    case 1: return Cell(20 * level, 20, 20, 20);
    default: return Cell(40 * level, 40, 40, 40);
    }
}

SCardSheetRect Card_StatDigitRect(int sizeClass, int value)
{
    // Adding 5 keeps the index from going negative for -5 and up. Value 3 gives g = 8, so column 2
    // of row 1, which at size 0 is {32, 28, 47, 35}.
    const int g = value + 5, c = g % 6, r = g / 6;
    switch (Size(sizeClass)) {
    case 0: return {16 * c, 20 + 8 * r, 16 * c + 15, 27 + 8 * r};
    case 1: return {32 * c, 41 + 16 * r, 32 * c + 31, 54 + 16 * r};
    default: return {64 * c, 80 + 32 * r, 64 * c + 63, 111 + 32 * r};
    }
}

SCardSheetRect Card_RecoveryDigitRect(int sizeClass, int value)
{
    switch (Size(sizeClass)) {
    case 0: return Card_StatDigitRect(0, value);
    // Cells count from 1, so the offset is one cell back: value 1 covers x 0 to 24 and value 10
    // covers 225 to 249.
    case 1: return {25 * value - 25, 72, 25 * value - 1, 88};
    default: return {50 * value - 50, 144, 50 * value - 1, 175};
    }
}

SCardSheetRect Card_CornerIconRect(int sizeClass, int index)
{
    switch (Size(sizeClass)) {
    case 0: return Cell(72 + 8 * index, 8, 8, 8);
    case 1: return Cell(144 + 16 * index, 16, 16, 16);
    default: return Cell(288 + 32 * index, 32, 32, 32);
    }
}

SCardSheetRect Card_MarkerRect(int sizeClass)
{
    switch (Size(sizeClass)) {
    case 0: return {};
    case 1: return {150, 0, 174, 9};
    default: return {300, 0, 349, 19};
    }
}

SCardSheetRect Card_BannerRowRect(int sizeClass, int row)
{
    switch (Size(sizeClass)) {
    case 0: return Cell(0, 64 + 8 * row, 64, 8);
    case 1: return Cell(0, 128 + 16 * row, 128, 16);
    default: return Cell(0, 256 + 32 * row, 256, 32);
    }
}

bool Card_HasStatDigit(int value)
{
    return value >= kCardStatDigitMin && value <= kCardStatDigitMax;
}

bool Card_HasRecoveryDigit(int sizeClass, int value)
{
    // Size 0 borrows the stat digits, so the ranges differ: 8 has a cell at sizes 1 and 2 but not
    // at 0, while -2 has one only at 0.
    if (Size(sizeClass) == 0)
        return Card_HasStatDigit(value);
    return value >= 1 && value <= kCardRecoveryMax;
}
