// The font reader over any bytes, then layout with the font it gave: measuring, wrapping and
// trimming a fixed text must end and stay inside the font's data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/graphics/texture.h"
#include "text/bitmap_font.h"
#include "text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SFontRecord font;
    CFontLoaderBinaryFormat loader(data, size, &font, "fonts/en/fuzz.fnt");
    loader.Load();
    static const std::string text = "\"Hello, world\" \xE3\x80\x8C\xE6\x97\xA5\n\nA long-wordwithoutspaces and more\xFF";
    float top = 0.0f;
    Text_MeasureVisualWidth(&font, text, 1.0f);
    Text_MeasureVisualHeight(&font, text.data(), text.size(), &top, 1.0f);
    std::string wrapped = text;
    float sx = 1.0f, sy = 1.0f;
    Text_WrapString(&font, wrapped, 40, 20, sx, sy, 0);
    wrapped = text;
    sx = sy = 1.0f;
    Text_WrapString(&font, wrapped, 1, 1, sx, sy, 1);
    Text_DrawString(&font, text, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 1.0f, 1.0f);
    std::string kept = text;
    Text_KeepSupportedChars(&font, kept);
    for (CTexture* page : font.pages)
        if (page)
            page->Release();
    return 0;
}
