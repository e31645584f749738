#include "text/font_pages.h"

// Pages are loaded once the engine's texture loader is linked in; until then a font measures
// and lays out text but draws nothing.
CTexture* Text_LoadFontPage(const std::string&)
{
    return nullptr;
}

void Text_DrawFontPageQuad(CTexture*, float, float, float, float, float, float, float, float, float,
                           unsigned)
{
}
