// The help line at the bottom of the menu screens: a text of the section "comment" on a
// translucent dark strip, revealed one character per frame like a typewriter. A screen sets it by
// id; the line persists across screens until another text is set.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/text_object.h"
#include "text/text_table.h"

struct SFontRecord;

struct SHelpLine {
    std::map<int32_t, std::string> helpTexts; // id -> text, all of the section
    std::string fullText;
    int32_t length = 0;          // bytes of the full text
    int32_t revealPosition = -1; // bytes shown; -1 stopped
    STextObject shownText;       // laid out for the full text, holding the part shown
    // The strip follows the shown part's width, measured again only when the part, its font or
    // its scale is another than at the last draw.
    struct SMeasured {
        std::string text;
        const SFontRecord* font = nullptr;
        float scaleX = 0.0f;
        int width = 0;
    } measured;
};
extern SHelpLine g_HelpLine;

// The section's keys with their fixed ids.
const TextKeyTable& Menu_GetHelpTextKeys();
// Start-up: loads the section, then sets the line to id 0 (no text, so it starts empty).
void Menu_LoadHelpTexts();
// Starts showing a text; an id without a text stops the reveal and leaves what is shown. A
// negative wrap width means the screen width - 156. The third value is not read.
void Menu_SetHelpLine(int id, int wrapWidth, int unused = 0);
// Once per frame: one more character.
void Menu_RevealHelpLine();
// The strip and the text shown so far.
void Menu_DrawHelpLine();
// Exit: empties the texts.
void Menu_ClearHelpLine();
