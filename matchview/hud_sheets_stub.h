// Stand-in for the HUD sheets of the match presentation, until it is built (docs/stubs.md): the
// digit sheet the action countdown draws from (digit d at (36 d, 50)-(36 d + 35, 85)); null until
// the presentation loads it, so nothing is drawn.
#pragma once

class CTexture;

extern CTexture* g_HudDigitSheet;
