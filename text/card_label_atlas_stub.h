// Stand-in for the card label caches until they are built: the three render targets (one per
// card size class) into which the card credit labels are drawn, none until requested.
#pragma once

class CTexture;

extern CTexture* g_CardCreditAtlas[3];
