// The text boxes of a card size class (0 small, 1 medium, 2 large; any other class counts as 2):
// what the card text layout fits the face texts into and the card drawing measures them by.
#pragma once

// Starting gap between description and flavour: 2, 4, 8.
int Text_GetCardTextGap(int sizeClass);
// Wrap width of description and flavour: 64, 142, 286.
int Text_GetCardTextWrapWidth(int sizeClass);
// Height that description and flavour share: 27, 54, 110; with the layout flag 12, 26, 54.
int Text_GetCardTextBoxHeight(int sizeClass, bool layoutFlag);
// Width of the name box: 70, 138, 272; with the layout flag 44, 88, 176.
int Text_GetCardNameBoxWidth(int sizeClass, bool layoutFlag);
// Width of the hit-point line box: 17, 35, 70.
int Text_GetCardLabelBoxWidth(int sizeClass);
// Height of the name box and of the hit-point line box: 8, 12, 30.
int Text_GetCardLabelBoxHeight(int sizeClass);
