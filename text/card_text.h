// One card face's texts in one card size class: as read from a card text file, then laid out by
// the card database.
#pragma once

#include <cstdint>
#include <string>

#include "text/text_object.h"

struct SCardText {
    STextObject name;
    STextObject description;
    STextObject flavour;
    STextObject hpCaption; // a unit card's hit-point line; empty as loaded
    std::string sortName;
    int32_t textGap = 0;
    int32_t descriptionFont = 0;
    int32_t flavourFont = 0;
};
