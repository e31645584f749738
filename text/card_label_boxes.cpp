/*
 * Answers each box question with a fixed pixel size chosen by card size class, and for two of them
 * also by the layout flag. The functions keep no state.
 */
#include "text/card_label_boxes.h"

namespace {

// Anything but 0 and 1 takes the large value, negative classes included.
int ByClass(int sizeClass, int small, int medium, int large)
{
    return sizeClass == 0 ? small : sizeClass == 1 ? medium : large;
}

} // namespace

int Text_GetCardTextGap(int sizeClass)
{
    return ByClass(sizeClass, 2, 4, 8);
}

int Text_GetCardTextWrapWidth(int sizeClass)
{
    return ByClass(sizeClass, 64, 142, 286);
}

int Text_GetCardTextBoxHeight(int sizeClass, bool layoutFlag)
{
    return layoutFlag ? ByClass(sizeClass, 12, 26, 54) : ByClass(sizeClass, 27, 54, 110);
}

int Text_GetCardNameBoxWidth(int sizeClass, bool layoutFlag)
{
    return layoutFlag ? ByClass(sizeClass, 44, 88, 176) : ByClass(sizeClass, 70, 138, 272);
}

int Text_GetCardLabelBoxWidth(int sizeClass)
{
    return ByClass(sizeClass, 17, 35, 70);
}

int Text_GetCardLabelBoxHeight(int sizeClass)
{
    return ByClass(sizeClass, 8, 12, 30);
}
