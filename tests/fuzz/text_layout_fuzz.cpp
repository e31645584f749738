// Layout of any text with a fixed font: every measure, the word wrapper in both modes (it must
// end), the aligned draw and the word filter.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/base/settings_record.h"
#include "text/bitmap_font.h"
#include "text/text_layout.h"
#include "text/word_filter.h"

namespace {

// Lays out arbitrary text with one synthetic font that is built on the first call and shared by
// later ones. The first two input bytes choose the limits and modes, and the rest is the text.
// Measured values are discarded, so apart from the explicit scale check a failure shows only as a
// crash or a hang.
SFontRecord MakeFont()
{
    SFontRecord font;
    font.base = 12;
    font.lineHeight = font.layoutLineHeight = 14;
    font.pages.assign(1, nullptr);
    for (int cp = 32; cp < 127; ++cp) {
        SFontGlyph g;
        g.width = 6;
        g.height = 10;
        g.yOffset = int16_t(cp % 5 - 2);
        g.xOffset = int16_t(cp % 3 - 1);
        // 'F' (70) steps back by 2, while 'A' (65) advances by 7.
        g.xAdvance = int16_t(cp % 7 == 0 ? -2 : 7); // a few negative advances
        font.glyphs[cp] = g;
    }
    font.glyphs['A'].kerning = {'V', -3, 'W', 2};
    // Copies made after the loop has filled their sources; they give multi-byte text glyphs to
    // find.
    font.glyphs[0x300C] = font.glyphs['"'];
    font.glyphs[0x3000] = font.glyphs[' '];
    return font;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SFontRecord font = MakeFont();
    // The word list is global and outlives the call, so it is filled once.
    if (g_FilterWords.empty()) {
        g_FilterWords = {"longer", "word", "*", "ab"};
        g_FilterWordsLoaded = true;
        g_Settings.profanityFilter = 1;
    }
    if (size < 2)
        return 0;
    // Zero is possible, and a width below 7 is less than one normal advance.
    int maxW = data[0] % 64;
    int maxH = data[1] % 48;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    float top = 0.0f;
    Text_MeasureAdvanceWidth(&font, text, 1.0f);
    Text_MeasureVisualWidth(&font, text, 0.5f);
    Text_MeasureLineBlockHeight(&font, text.data(), text.size(), 1.0f);
    Text_MeasureVisualHeight(&font, text.data(), text.size(), &top, 1.0f);
    for (int mode = 0; mode < 2; ++mode) {
        // Each mode starts from the unwrapped text and full scale.
        std::string wrapped = text;
        float sx = 1.0f, sy = 1.0f;
        Text_WrapString(&font, wrapped, maxW, maxH, sx, sy, mode);
        if (sx < 0.05f || sy < 0.05f)
            __builtin_trap(); // the shrink has a floor
    }
    Text_DrawStringAligned(&font, text, data[0] % 3, 10, 10, 0.0f, 0xFFFFFFFFu, 1.0f, 1.0f);
    Text_FilterWords(text, data[1] & 1);
    std::string kept = text;
    Text_KeepSupportedChars(&font, kept);
    return 0;
}
