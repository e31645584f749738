// The menu title header: a translucent band across the top of a menu screen with a head piece
// near its right end, the screen's title picture at its left and a slowly turning emblem in the
// top right corner. A new title swings in from a tilted position while it fades in; the old one
// tilts away while it fades out. Title pictures come from two sheets loaded on demand and dropped
// 1000 frames after their last use.
#pragma once

#include <cstdint>

class CTexture;
struct SIntRect;

constexpr int kTitleHeaderTitles = 20; // titles 0..19; -1 none
constexpr int kTitleSheetAgeLimit = 1000;

// system/comnt_sys: the header's head and band pieces and the help line's strip.
extern CTexture* g_CommentBoxTexture;

struct STitleHeader {
    CTexture* emblem = nullptr;              // system/vorn
    CTexture* sheets[2] = {nullptr, nullptr}; // system/menu_title1, system/menu_title2
    int32_t sheetAges[2] = {0, 0};            // frames since the sheet was last used
    int32_t frameCounter = 0;                 // 0 after start-up, then 1..10000
    int32_t currentTitle = 0;
    float currentFade = 0.0f;                 // 0 in place and opaque, 1 swung away and clear
    int32_t previousTitle = 0;
    float previousFade = 0.0f;
};
extern STitleHeader g_TitleHeader;

// Start-up: counters, titles and fades to 0, sheets empty; loads the strip sheet and the emblem.
void Menu_LoadTitleHeader();
// Exit: releases the strip sheet, the emblem and every loaded title sheet.
void Menu_ReleaseTitleHeader();
// The current title and fade become the previous ones; title n comes in at fade 1. A title
// outside -1..19 counts as -1 (logged).
void Menu_SetMenuTitle(int title);
// Once per frame: sheet ageing, the two fades, the frame counter.
void Menu_UpdateTitleHeader();
// The current band, then the previous one, then the emblem when asked.
void Menu_DrawTitleHeader(bool drawEmblem);
void Menu_DrawHeaderEmblem();
// The sheet of the title (loaded when its slot is empty, its age reset) and the title's source
// rectangle; null for a title outside 0..19.
CTexture* Menu_GetTitleSheet(int title, SIntRect& source);
// The screens call it before drawing the header; the header works its rectangles out as it
// draws, so there is nothing to lay out beforehand.
void Menu_LayoutHeaderEmblem();
