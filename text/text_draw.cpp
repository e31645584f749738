// Drawing text as one textured quad per glyph.
#include <cmath>

#include "engine/app_shell.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_deferred.h"
#include "text/font_pages.h"
#include "text/internal/text_walk.h"
#include "text/text_layout.h"

using textinternal::DecodeAt;
using textinternal::FindGlyph;
using textinternal::GlyphAdvance;

namespace {

// Without a window nobody sees a glyph: a text is not laid out, each glyph that would reach the
// device only counts its two triangles (the glyphs of missing or unloaded pages none, as when
// drawn). Lines break only where the pen goes, so a text of several lines counts as one. A text
// drawn again in the same frame with the same font (a shadow under it) counts what it counted.
void CountUnseenGlyphs(const SFontRecord* font, const std::string& text)
{
    static struct {
        const SFontRecord* font = nullptr;
        uint32_t frame = 0;
        std::string text;
        int polygons = 0;
    } s_Last;
    const uint32_t frame = Eng_GetTextureFrame();
    if (s_Last.font == font && s_Last.frame == frame && s_Last.text == text) {
        g_PolygonCounter += s_Last.polygons;
        return;
    }
    const char* bytes = text.data();
    const size_t length = text.size();
    size_t len = 0;
    int polygons = 0;
    for (size_t pos = 0; pos < length; pos += len) {
        const int cp = DecodeAt(bytes, length, pos, &len);
        if (cp == '\n')
            continue;
        const SFontGlyph* g = FindGlyph(font, cp);
        if (g && g->page < font->pages.size() && font->pages[g->page] &&
            font->pages[g->page]->WaitUntilDrawable())
            polygons += 2;
    }
    g_PolygonCounter += polygons;
    s_Last.font = font;
    s_Last.frame = frame;
    s_Last.text = text;
    s_Last.polygons = polygons;
}

} // namespace

void Text_DrawString(const SFontRecord* font, const std::string& text, float x, float y,
                     float depth, uint32_t colour, float scaleX, float scaleY)
{
    if (!font)
        return;
    if (Eng_ArePicturesUnseen()) {
        CountUnseenGlyphs(font, text);
        return;
    }
    const char* bytes = text.data();
    size_t length = text.size();
    float indent = textinternal::HangingIndent(font, bytes, length, scaleX);
    int indentChar = textinternal::FirstCodePoint(bytes, length);
    int step = textinternal::LineStep(font, scaleY);
    float penX = x, penY = y;
    size_t len = 0;
    for (size_t pos = 0; pos < length; pos += len) {
        int cp = DecodeAt(bytes, length, pos, &len);
        if (cp == '\n') {
            penY += float(step);
            penX = x + indent;
            continue;
        }
        if (pos != 0 && textinternal::IsIndentChar(indentChar) && cp == indentChar)
            indent = 0.0f;
        const SFontGlyph* g = FindGlyph(font, cp);
        if (!g)
            continue;
        float left = penX + float(g->xOffset) * scaleX;
        float top = penY + float(g->yOffset) * scaleY;
        float right = left + float(g->width) * scaleX;
        float bottom = top + float(g->height) * scaleY + 0.5f;
        if (g->page < font->pages.size() && font->pages[g->page])
            Text_DrawFontPageQuad(font->pages[g->page], left, top, right, bottom, depth,
                                  float(g->sourceX), float(g->sourceY),
                                  float(g->sourceX + g->width),
                                  float(g->sourceY + g->height) + 0.5f, colour);
        penX += GlyphAdvance(font, *g, scaleX);
        if (pos + len < length)
            penX += textinternal::KerningAfterAt(*g, bytes, length, pos + len, scaleX);
    }
}

void Text_DrawStringAt(const SFontRecord* font, const std::string& text, int x, int y, float depth,
                       uint32_t colour, float scaleX, float scaleY)
{
    Text_DrawString(font, text, float(x), float(y), depth, colour, scaleX, scaleY);
}

void Text_DrawStringAligned(const SFontRecord* font, const std::string& text, int alignment, int x,
                            int y, float depth, uint32_t colour, float scaleX, float scaleY)
{
    if (!font || text.empty())
        return;
    if (Eng_ArePicturesUnseen()) {
        CountUnseenGlyphs(font, text);
        return;
    }
    int step = textinternal::LineStep(font, scaleY);
    int end = int(text.size());
    int start = 0;
    while (start < end) {
        int lf = Text_FindLineFeed(text.data(), start, end);
        int stop = lf < 0 ? end : lf;
        // A text of one line is drawn as it is; the lines of a longer one go through a copy that
        // keeps its room from call to call, so that drawing allocates nothing.
        static std::string s_Line;
        const bool whole = start == 0 && stop == end;
        if (!whole)
            s_Line.assign(text, size_t(start), size_t(stop - start));
        const std::string& line = whole ? text : s_Line;
        if (!line.empty()) {
            float w = Text_MeasureAdvanceWidth(font, line, scaleX);
            int lx = x;
            if (alignment == 1)
                lx = x - int(w * 0.5f);
            else if (alignment == 2)
                lx = x - int(w);
            Text_DrawString(font, line, float(lx), float(y), depth, colour, scaleX, scaleY);
        }
        y += step;
        if (lf < 0)
            break;
        start = lf + 1;
    }
}
