/*
 * Builds text objects from a font id, a text and a size limit, then measures and draws them
 * through the font that the id names. The builders choose the scales first and measure with them
 * afterwards. Later calls look the font up again by id and work from the stored scales. Extra line
 * spacing lives in the font record, so measuring and drawing calls that use it set it there for
 * their own duration. A filtered draw may also write to the object, because it keeps the filtered
 * text for later draws.
 */
#include "text/text_object.h"

#include "text/bitmap_font.h"
#include "text/language.h"
#include "text/text_layout.h"
#include "text/word_filter.h"

namespace {

// Adds one half and cuts off the fraction: 12.4 gives 12 and 12.5 gives 13.
int Round(float v) { return int(v + 0.5f); }

// Applies an object's extra line spacing to its font for the length of one call.
class CLineSpacingScope {
public:
    CLineSpacingScope(SFontRecord* font, float spacing) : m_Font(font)
    {
        Text_SetFontLineSpacing(m_Font, spacing);
    }
    // Puts back 0, not the value found at the start, so a second scope on the same font would end
    // the spacing of the one around it.
    ~CLineSpacingScope() { Text_SetFontLineSpacing(m_Font, 0.0f); }

private:
    SFontRecord* m_Font;
};

// The text a draw call shows: the text itself when raw, else the filtered display text.
const std::string& TextToDraw(STextObject& object, bool raw, bool wholeWords)
{
    if (raw)
        return object.text;
    // The filtered copy is kept until displayTextBuilt is cleared. A later draw with another
    // wholeWords value, or after a change to text, still shows the first copy.
    if (!object.displayTextBuilt)
        Text_BuildDisplayText(object, wholeWords);
    // With the filter switch off, Text_BuildDisplayText leaves the flag false. The plain text is
    // then drawn, and the next draw tries again.
    return object.displayTextBuilt ? object.displayText : object.text;
}

} // namespace

STextObject Menu_InitTextObject() { return STextObject(); }

void Text_ResetTextObject(STextObject& object)
{
    object.text.clear();
    object.displayText.clear();
    object.displayTextBuilt = false;
    object.fontId = -1;
    // Reset measures become -1, whereas a newly constructed STextObject has 0 in these fields.
    object.fontLineHeight = -1;
    object.fontBase = -1;
    object.width = -1;
    object.height = -1;
    object.lineBlockHeight = -1;
    object.topOffset = -1.0f;
    object.extraLineSpacing = -1.0f;
    object.boxWidth = -1;
    object.boxHeight = -1;
    object.scaleX = 1.0f;
    object.scaleY = 1.0f;
}

// Returns a copy, so drawing it builds the filtered text in the copy and leaves the map's object
// as it was. An unknown id gives a default object with font id -1.
STextObject Text_GetTextObjectById(const TextObjectMap& map, int id)
{
    auto it = map.find(id);
    return it == map.end() ? STextObject() : it->second;
}

STextFit Text_ComputeFitScale(int fontId, const std::string& text, int boxWidth, int boxHeight)
{
    STextFit fit;
    fit.boxWidth = boxWidth;
    fit.boxHeight = boxHeight;
    SFontRecord* font = Text_GetFont(fontId);
    if (!font)
        return fit;
    // The width is taken at scale 1, so box width over text width is the scale itself: a text 400
    // wide in a box of 300 gets 0.75. A text that already fits is not enlarged.
    int w = Round(Text_MeasureAdvanceWidth(font, text, 1.0f));
    if (w > boxWidth)
        fit.scaleX = float(boxWidth) / float(w);
    // Height is judged by the font's base alone, whatever the number of lines. Base 40 in a box of
    // 30 gives 0.75, and a larger scaleX comes down to 0.75 too. A text that is only too wide
    // keeps scaleY at 1.
    if (font->base > boxHeight) {
        fit.scaleY = float(boxHeight) / float(font->base);
        if (fit.scaleX > fit.scaleY)
            fit.scaleX = fit.scaleY;
    }
    return fit;
}

STextObject Text_SetTextObject(int fontId, const std::string& text, int boxWidth, int boxHeight)
{
    STextObject o;
    SFontRecord* font = Text_GetFont(fontId);
    o.fontId = fontId;
    o.fontLineHeight = font ? font->layoutLineHeight : -1;
    o.fontBase = font ? font->base : -1;
    o.text = text;
    // Scales come before the measures below, and the font id, text and line spacing must also be
    // in the object by then, because Text_GetScaledHeight and Text_GetLineBlockHeight read them
    // from it.
    STextFit fit = Text_ComputeFitScale(fontId, text, boxWidth, boxHeight);
    o.boxWidth = fit.boxWidth;
    o.boxHeight = fit.boxHeight;
    o.scaleX = fit.scaleX;
    o.scaleY = fit.scaleY;
    o.extraLineSpacing = 0.0f;
    o.width = font ? Round(Text_MeasureVisualWidth(font, text, o.scaleX)) : -1;
    o.height = Text_GetScaledHeight(o, &o.topOffset);
    o.lineBlockHeight = Text_GetLineBlockHeight(o);
    // An odd height grows by one pixel, 31 to 32, so its half is a whole number. The line block
    // height stays as measured.
    if (o.height % 2 != 0)
        o.height += 1;
    return o;
}

STextObject Text_MakeFittedTextObject(int fontId, const STextFitSpec& spec)
{
    STextObject o;
    SFontRecord* font = Text_GetFont(fontId);
    if (!font) {
        o.fontId = -1;
        return o;
    }
    std::string text = spec.text;
    // Unsupported characters go before any measuring, so they take no part in the fit and are not
    // in the stored text. The caller's spec is unchanged.
    Text_KeepSupportedChars(font, text);
    o.fontId = fontId;
    o.fontLineHeight = font->layoutLineHeight;
    o.text = text;
    o.scaleX = spec.scale;
    o.scaleY = spec.scale;
    o.boxWidth = spec.maxWidth;
    o.boxHeight = spec.maxHeight;
    // A maximum of 0 or less sets no limit on that side.
    if (spec.maxWidth > 0) {
        // The width already includes spec.scale, so the ratio is multiplied by it again: scale 2,
        // width 400 and maximum 300 give 300 / 400 * 2 = 1.5. Cutting off the fraction lets a
        // width of 300.9 pass as 300.
        int w = int(Text_MeasureAdvanceWidth(font, text, spec.scale));
        if (w > spec.maxWidth)
            o.scaleX = float(spec.maxWidth) / float(w) * spec.scale;
    }
    if (spec.maxHeight > 0) {
        int h = Round(float(font->base) * spec.scale);
        if (h > spec.maxHeight)
            o.scaleY = o.scaleY - (1.0f - float(spec.maxHeight) / float(h));
    }
    o.width = Round(Text_MeasureVisualWidth(font, text, o.scaleX));
    float top = 0.0f;
    o.height = Round(Text_MeasureVisualHeight(font, text.data(), text.size(), &top, o.scaleY));
    return o;
}

bool Text_MeasureWidth(STextObject& object)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    object.width = Round(Text_MeasureVisualWidth(font, object.text, object.scaleX));
    return true;
}

bool Text_MeasureHeight(STextObject& object)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    float top = 0.0f;
    object.height =
        Round(Text_MeasureVisualHeight(font, object.text.data(), object.text.size(), &top, 1.0f));
    return true;
}

int Text_GetScaledHeight(const STextObject& object, float* topOffset)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return -1;
    CLineSpacingScope spacing(font, object.extraLineSpacing);
    float top = 0.0f;
    float h = Text_MeasureVisualHeight(font, object.text.data(), object.text.size(), &top,
                                       object.scaleY);
    // The caller may pass null when it needs only the height. Without a font the function has
    // already returned -1 and the target keeps its old value.
    if (topOffset)
        *topOffset = top;
    return Round(h);
}

int Text_GetVisualWidth(const STextObject& object)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    return font ? Round(Text_MeasureVisualWidth(font, object.text, object.scaleX)) : -1;
}

int Text_GetAdvanceWidth(const STextObject& object)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    return font ? Round(Text_MeasureAdvanceWidth(font, object.text, object.scaleX)) : -1;
}

int Text_GetLineBlockHeight(const STextObject& object)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return -1;
    CLineSpacingScope spacing(font, object.extraLineSpacing);
    return Round(Text_MeasureLineBlockHeight(font, object.text.data(), object.text.size(),
                                             object.scaleY));
}

bool Text_WrapToWidth(STextObject& object, int maxWidth, int maxHeight)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    // Wraps at the object's own scales. The stored width, height and line block height are not
    // measured again here, nor is an already built display text renewed.
    return Text_WrapString(font, object.text, maxWidth, maxHeight, object.scaleX, object.scaleY,
                           g_CurrentLanguage);
}

void Text_StripUnsupportedChars(int fontId, std::string& text)
{
    if (SFontRecord* font = Text_GetFont(fontId))
        Text_KeepSupportedChars(font, text);
}

bool Text_Draw(STextObject& object, int x, int y, float depth, uint32_t colour, bool raw,
               bool wholeWords)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    // The font is checked first, so an object without one gets no display text built. The
    // reference points into the object, which must stay unchanged until the string is drawn.
    const std::string& text = TextToDraw(object, raw, wholeWords);
    CLineSpacingScope spacing(font, object.extraLineSpacing);
    Text_DrawStringAt(font, text, x, y, depth, colour, object.scaleX, object.scaleY);
    return true;
}

namespace {

bool DrawAligned(STextObject& object, int alignment, int x, int y, float depth, uint32_t colour,
                 bool raw, bool wholeWords)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    const std::string& text = TextToDraw(object, raw, wholeWords);
    CLineSpacingScope spacing(font, object.extraLineSpacing);
    Text_DrawStringAligned(font, text, alignment, x, y, depth, colour, object.scaleX, object.scaleY);
    return true;
}

} // namespace

bool Text_DrawCentered(STextObject& object, int x, int y, float depth, uint32_t colour, bool raw,
                       bool wholeWords)
{
    // Alignment 1 is centred and 2, used below, is right-aligned.
    return DrawAligned(object, 1, x, y, depth, colour, raw, wholeWords);
}

bool Text_DrawRightAligned(STextObject& object, int x, int y, float depth, uint32_t colour,
                           bool raw, bool wholeWords)
{
    return DrawAligned(object, 2, x, y, depth, colour, raw, wholeWords);
}

bool Text_DrawMidline(STextObject& object, int x, int y, int alignment, uint32_t colour, int,
                      bool raw, bool wholeWords)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    const std::string& text = TextToDraw(object, raw, wholeWords);
    // Moves the text up by half its scaled line height, as stored at layout time. Line height 40
    // at scale 0.5 gives 10.5, cut to 10, so y 100 becomes 90.
    int dy = int(object.scaleY * float(object.fontLineHeight) * 0.5f + 0.5f);
    Text_DrawStringAligned(font, text, alignment, x, y - dy, 0.0f, colour, object.scaleX,
                           object.scaleY);
    return true;
}

bool Text_DrawMidlineF(STextObject& object, float x, float y, float, uint32_t colour, int, bool raw,
                       bool wholeWords)
{
    SFontRecord* font = Text_GetFont(object.fontId);
    if (!font)
        return false;
    const std::string& text = TextToDraw(object, raw, wholeWords);
    // Here the offset keeps its fraction: the same 40 at 0.5 moves y from 100 to 89.5.
    float dy = object.scaleY * float(object.fontLineHeight) * 0.5f + 0.5f;
    Text_DrawString(font, text, x, y - dy, 0.0f, colour, object.scaleX, object.scaleY);
    return true;
}
