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
    // A record the card texts' loader keeps as loaded until it is first read: the layout it waits
    // for (ECardTextLayout), done by Db_LayOutWaitingCardText.
    int8_t waitingLayout = 0;
};

// What a card text record waits for.
enum ECardTextLayout : int8_t {
    CARD_TEXT_LAID_OUT = 0,    // laid out (or never to be)
    CARD_TEXT_WAITS_CARD = 1,  // to be laid out as a normal card's text
    CARD_TEXT_WAITS_UNIT = 2,  // to be laid out as a unit card's text
};
