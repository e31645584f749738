// The small window in the shop's lower left corner: stars, vorns and the player's level (or the
// offline caption) on the first row, autumn candies and the current event's currency on the
// second.
#pragma once

#include <memory>

#include "frontend/ui/window.h"
#include "text/text_object.h"

class CTexture;

class CCurrencyWindow : public CQZAUIWindow {
public:
    CCurrencyWindow();
    int Update() override { return IsVisible() ? 0 : -1; }
    void Draw() override;
    // Rebuilds the texts from the counters and resizes the window at its place.
    void Refresh();

    float scale = 1.0f;
    int iconWidth = 24;
    int iconHeight = 24;
    int spacing = 10;
    int rowGap = 20;
    STextObject starsText;
    STextObject candiesText;
    STextObject vornsText;
    STextObject eventText;
    STextObject levelText;
    STextObject digitsText; // "00000": the width of a five-digit column
};

extern std::unique_ptr<CCurrencyWindow> g_ShopCurrencyWindow;
// The shop's system sheet (the currency icons among its pictures); null draws no icons.
extern CTexture* g_ShopSystemTexture;

// Made at (20, H - 160) and shown.
void Shop_CreateCurrencyWindow();
