#include "text/card_label_boxes.h"

int Text_GetCardLabelBoxWidth(int sizeClass)
{
    switch (sizeClass) {
    case 0:
        return 17;
    case 1:
        return 35;
    default:
        return 70;
    }
}

int Text_GetCardLabelBoxHeight(int sizeClass)
{
    switch (sizeClass) {
    case 0:
        return 8;
    case 1:
        return 12;
    default:
        return 30;
    }
}
