// Fake card fonts of fixed glyph sizes, put into the font slots of the card texts.
#pragma once

#include "tests/support/fixed_font.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

namespace dbtest {

using testsupport::FixedFont;

// Font 0 every name, hit-point and artist font; 1 the description and 2 the flavour font of
// classes 1 and 2 (class 0 has a flavour font only, as the font loader leaves it).
inline void UseFakeCardFonts()
{
    g_Fonts.clear();
    g_Fonts.push_back(FixedFont(6, 10));
    g_Fonts.push_back(FixedFont(6, 10));
    g_Fonts.push_back(FixedFont(5, 8));
    for (int c = 0; c < 3; ++c) {
        g_FontCardNames[c] = 0;
        g_FontCardUnitHp[c] = 0;
        g_FontCardDescLast[c] = 0;
        g_FontCardDescParts[c] = {1};
        g_FontCardFlavorParts[c] = {2};
    }
    g_FontCardDescParts[0].clear();
}

inline void ClearCardFonts()
{
    g_Fonts.clear();
    for (int c = 0; c < 3; ++c) {
        g_FontCardNames[c] = 0;
        g_FontCardUnitHp[c] = 0;
        g_FontCardDescLast[c] = 0;
        g_FontCardDescParts[c].clear();
        g_FontCardFlavorParts[c].clear();
    }
}

} // namespace dbtest
