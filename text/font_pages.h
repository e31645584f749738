// The texture of one font page: an image file beside the font, loaded plain (not scrambled).
#pragma once

#include <string>

class CTexture;

// The page texture at `path` (the name as the font file gives it, extension included); an
// unloaded texture when the file is missing, null when no texture can be made at all.
CTexture* Text_LoadFontPage(const std::string& path);

// Draws the rectangle (sl, st, sr, sb) of a page, in texels, to (dl, dt, dr, db) on the screen
// with exact texture coordinates, alpha blending, the depth and the colour (ARGB).
void Text_DrawFontPageQuad(CTexture* page, float dl, float dt, float dr, float db, float depth,
                           float sl, float st, float sr, float sb, unsigned colour);
