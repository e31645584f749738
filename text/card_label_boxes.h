// The label box of a card size class (0 small, 1 medium, 2 large): the box the hit-point caption
// and the pre-rendered card labels are fitted into.
#pragma once

// 17, 35 or 70 pixels; 70 for any other class.
int Text_GetCardLabelBoxWidth(int sizeClass);
// 8, 12 or 30 pixels; 30 for any other class.
int Text_GetCardLabelBoxHeight(int sizeClass);
