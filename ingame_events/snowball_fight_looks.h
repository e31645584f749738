// What the snowball fight's screen asks of the layers above the in-match events, and where it puts
// things. The start-up wires the looks to the match view (Game_InstallLayerHooks); until then the
// fight draws its own pictures only (no portraits, cards or digits). The layout functions are
// plain arithmetic on the screen size, for the draw and its tests.
#pragma once

#include <cstdint>

struct SSnowballFightLooks {
    // A player's face of an expression into (l, t)-(r, b) (mirrored when l > r) from the source
    // rectangle of the unit's picture, in colour; `panel` for the fight's team panel, else the intro.
    void (*drawPortrait)(int player, int expression, int l, int t, int r, int b, int sl, int st, int sr, int sb,
                         uint32_t colour, bool panel) = nullptr;
    // A card face centred on (x, y), scaled by s, white.
    void (*drawCard)(int32_t cardId, int x, int y, float s) = nullptr;
    // The "no select" mark into the square of the half-size round (x, y).
    void (*drawNoSelectMark)(int x, int y, int half) = nullptr;
    // A digit of the field sheet into (l, t)-(r, b), in colour.
    void (*drawDigit)(int digit, int l, int t, int r, int b, uint32_t colour) = nullptr;
    // The source rectangle of the unit's head in the face of that expression (240 x 120 round the
    // head).
    void (*headRect)(int player, int expression, int& l, int& t, int& r, int& b) = nullptr;
    // The match's played-card display (the match draws it too, beneath the fight).
    void (*drawCardUseDisplay)() = nullptr;
};

void Evt_SetSnowballFightLooks(const SSnowballFightLooks& looks);

// The UI scale of a W x H screen: the smaller of W / 800 and H / 600.
float Evt_SnowballUiScale(int w, int h);
// The team panel's baseline: H / 2 + 124 s (80 s below 720 pixels of height), sinking by up to
// 40 s as the panel fades in.
int Evt_SnowballPanelY(int h, float s, float panelFade);
// The intro portrait's centre x of the n-th (0-based) of `count` participants of a side, the
// intro's slide (0..100) and the screen centre cx.
int Evt_SnowballIntroPortraitX(int side, int n, int count, float slide, float s, int cx);
// The thinking bubble's frame for the thinking time: 0..2 (3 seconds each), -1 for none.
int Evt_SnowballBubbleFrame(float thinkingTime);
