/*
 * Loads a font's page image as a texture and draws texel rectangles of it on the screen.
 */
#include "text/font_pages.h"

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"

CTexture* Text_LoadFontPage(const std::string& path)
{
    STextureLoadOptions options(path);
    // The path already ends in its extension, so none is added.
    options.extension = "";
    options.descrambleMode = 0;
    options.powerOfTwoCheck = false;
    options.mipLevels = 1;
    // A failed load still hands back its unloaded texture.
    options.destroyOnFailure = false;
    return CTexture::LoadFromArchive(options);
}

void Text_DrawFontPageQuad(CTexture* page, float dl, float dt, float dr, float db, float depth,
                           float sl, float st, float sr, float sb, unsigned colour)
{
    page->DrawExact(CRect(dl, dt, dr, db), depth, CRect(sl, st, sr, sb), colour, BLEND_ALPHA);
}
