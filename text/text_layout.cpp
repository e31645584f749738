/*
 * Measures UTF-8 text in a bitmap font and wraps it to a box. The width functions and the wrapper
 * walk the text code point by code point, adding each glyph's advance and its kerning with the
 * next character. Text_WrapString runs a fresh CWrapPass over the unwrapped text, measures the
 * height of the result, and repeats at smaller scales until it fits or a limit is reached. The
 * scales belong to the caller and are changed in place.
 */
#include "text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "text/internal/text_walk.h"

using textinternal::DecodeAt;
using textinternal::FindGlyph;
using textinternal::GlyphAdvance;
using textinternal::HangingIndent;
using textinternal::IsIndentChar;

int Text_FindLineFeed(const char* text, int start, int end)
{
    // A plain byte search is enough, since no byte of a multi-byte UTF-8 character equals a line
    // feed.
    for (int i = std::max(start, 0); i < end; ++i)
        if (text[i] == '\n')
            return i;
    return -1;
}

float Text_GetKerning(const SFontRecord* font, int first, int second, float scaleX)
{
    const SFontGlyph* g = FindGlyph(font, first);
    return g ? textinternal::KerningAfter(*g, second, scaleX) : 0.0f;
}

// Takes no account of the hanging indent, unlike Text_MeasureVisualWidth. The last line has no
// line feed to close it, so it is compared on return.
float Text_MeasureAdvanceWidth(const SFontRecord* font, const char* text, size_t length, float scaleX)
{
    float w = 0.0f, m = 0.0f;
    size_t len = 0;
    for (size_t pos = 0; pos < length; pos += len) {
        int cp = DecodeAt(text, length, pos, &len);
        if (cp == '\n') {
            m = std::max(m, w);
            w = 0.0f;
            continue;
        }
        const SFontGlyph* g = FindGlyph(font, cp);
        if (!g)
            continue;
        w += GlyphAdvance(font, *g, scaleX);
        if (pos + len < length)
            w += textinternal::KerningAfterAt(*g, text, length, pos + len, scaleX);
    }
    return std::max(m, w);
}

float Text_MeasureVisualWidth(const SFontRecord* font, const char* text, size_t length, float scaleX)
{
    float indent = HangingIndent(font, text, length, scaleX);
    int indentChar = textinternal::FirstCodePoint(text, length);
    float w = 0.0f, m = 0.0f, o = 0.0f;
    size_t len = 0;
    for (size_t pos = 0; pos < length; pos += len) {
        int cp = DecodeAt(text, length, pos, &len);
        if (cp == '\n') {
            m = std::max(m, w);
            w = indent;
            continue;
        }
        // The opening character itself (pos 0) must not cancel the indent it causes. A repeat
        // clears it for the lines that follow; the current line keeps the width it started with.
        if (pos != 0 && IsIndentChar(indentChar) && cp == indentChar)
            indent = 0.0f;
        const SFontGlyph* g = FindGlyph(font, cp);
        if (!g)
            continue;
        o = std::max(o, float(g->xOffset) * scaleX);
        w += GlyphAdvance(font, *g, scaleX);
        if (pos + len < length)
            w += textinternal::KerningAfterAt(*g, text, length, pos + len, scaleX);
    }
    // The largest x offset may come from another line than the widest one, so the sum can be more
    // than any single line needs.
    return std::max(m, w) + o;
}

float Text_MeasureLineBlockHeight(const SFontRecord* font, const char* text, size_t length, float scaleY)
{
    // Lines are line feeds plus one, so an empty text counts one line and a trailing line feed
    // adds one. Base 20, spacing 2, scale 0.5 and three lines give 33.
    int lines = 1;
    for (size_t i = 0; i < length; ++i)
        lines += text[i] == '\n' ? 1 : 0;
    return (float(font->base) + font->extraLineSpacing) * scaleY * float(lines);
}

float Text_MeasureVisualHeight(const SFontRecord* font, const char* text, size_t length,
                               float* topOffset, float scaleY)
{
    if (length == 0) {
        if (topOffset)
            *topOffset = 0.0f;
        return 0.0f;
    }
    int step = textinternal::LineStep(font, scaleY);
    float total = 0.0f, top = 9999.0f, bottom = 0.0f;
    bool firstLine = true;
    size_t len = 0;
    for (size_t pos = 0; pos < length; pos += len) {
        int cp = DecodeAt(text, length, pos, &len);
        if (cp == '\n') {
            total += float(step);
            // Only the last line's glyphs may set the bottom; the lines above it are already
            // covered by their steps in `total`.
            bottom = 0.0f;
            firstLine = false;
            continue;
        }
        const SFontGlyph* g = FindGlyph(font, cp);
        if (!g)
            continue;
        float e = float(g->yOffset) * scaleY;
        float f = e + float(g->height) * scaleY;
        bottom = std::max(bottom, f);
        if (firstLine)
            top = std::min(top, e);
    }
    // A first line without glyphs has no top of its own: measure from the top of its line box.
    if (top == 9999.0f)
        top = 0.0f;
    if (topOffset)
        *topOffset = top;
    return total + top + bottom;
}

void Text_SetFontLineSpacing(SFontRecord* font, float spacing)
{
    // The record itself changes, so every later measurement that reads this font's spacing is
    // affected, not just one text.
    if (font)
        font->extraLineSpacing = spacing;
}

void Text_KeepSupportedChars(const SFontRecord* font, std::string& text)
{
    std::string out;
    size_t len = 0;
    for (size_t pos = 0; pos < text.size(); pos += len) {
        int cp = DecodeAt(text.data(), text.size(), pos, &len);
        // The glyph lookup alone decides, so line feeds are removed as well unless the font has a
        // glyph for code 10.
        if (FindGlyph(font, cp))
            out.append(text, pos, len);
    }
    text.swap(out);
}

namespace {

int Round(float v) { return int(v + 0.5f); }

bool IsSpace(int cp) { return cp == 0x20 || cp == 0x3000; }

const int kNoCodePoint = -2; // the last code point of an empty word

// One pass of the wrapper at fixed scales. The width of the pending word is kept incrementally:
// growing a word by one code point adds the kerning of its last glyph with that code point and the
// new glyph's advance, in the same order as measuring the grown word from scratch.
class CWrapPass {
public:
    CWrapPass(const SFontRecord* font, int maxWidth, float scaleX, int mode)
        : m_Font(font), m_MaxWidth(maxWidth), m_ScaleX(scaleX), m_Mode(mode)
    {
    }

    // m_Out is the text already placed, m_L the width of its current line, and m_Word with m_W the
    // word still pending. A space starts the next word instead of ending the previous one, which
    // lets a break drop it. Nothing is reset here, so each object serves one run.
    std::string Run(const std::string& text)
    {
        m_Indent = HangingIndent(m_Font, text.data(), text.size(), m_ScaleX);
        int indentChar = textinternal::FirstCodePoint(text.data(), text.size());
        size_t len = 0;
        for (size_t pos = 0; pos < text.size(); pos += len) {
            int c = DecodeAt(text.data(), text.size(), pos, &len);
            std::string b = text.substr(pos, len);
            bool last = pos + len >= text.size();
            if (c == '\n') {
                if (Round(m_L + m_W) > m_MaxWidth)
                    BreakBeforeWord();
                PlaceWord();
                // The word must be emptied before the next character, or it would be placed twice.
                // EndLine adds nothing after an existing line feed, so "a\n\nb" comes out with a
                // single break.
                SetWord(std::string(), 0);
                EndLine();
            } else if (IsSpace(c) || last) {
                std::string t = m_Word;
                float wt = m_W;
                if (last) {
                    t += b;
                    wt = Grow(m_W, m_WordLast, c);
                }
                if (Round(m_L + wt) <= m_MaxWidth) {
                    m_Out += t;
                    m_L += wt;
                    // On the last character `t` already contains it, so the word set here is
                    // simply left over when the loop ends.
                    SetWord(b, c);
                } else {
                    BreakBeforeWord();
                    PlaceWord();
                    SetWord(b, c);
                    // No later step would place the last character, so it is written here, on a
                    // line of its own if it no longer fits.
                    if (last) {
                        if (Round(m_L + m_W) <= m_MaxWidth)
                            m_Out += b;
                        else
                            m_Out += "\n" + b;
                    }
                }
            } else {
                if (pos != 0 && IsIndentChar(indentChar) && c == indentChar)
                    m_Indent = 0.0f;
                float wt = Grow(m_W, m_WordLast, c);
                if (Round(m_L + wt) <= m_MaxWidth) {
                    AppendToWord(b, c, wt);
                } else if (m_Mode == 1) {
                    // The part of the word that still fits stays on this line, and the character
                    // that overflowed starts the next.
                    PlaceWord();
                    EndLine();
                    SetWord(b, c);
                } else if (Round(wt) < m_MaxWidth) {
                    // The word overflows this line but would fit an empty one, so it keeps
                    // growing. With a box of 100, a line at 70 and a word of 40, the next space
                    // finds 110 and moves the whole word down.
                    AppendToWord(b, c, wt);
                } else {
                    // The word fills the box by itself and has to be split: it gets a fresh line,
                    // and the current character continues below it.
                    if (m_L > 0.0f)
                        EndLine();
                    PlaceWord();
                    EndLine();
                    SetWord(b, c);
                }
            }
        }
        return m_Out;
    }

private:
    // Width after appending code point `c` to a word of width `w` whose last code point is `last`
    // (kNoCodePoint for an empty word).
    float Grow(float w, int last, int c) const
    {
        // A code point without a glyph adds no width and, as the last one of the word, no kerning
        // to its successor.
        if (last != kNoCodePoint)
            if (const SFontGlyph* g = FindGlyph(m_Font, last))
                w += textinternal::KerningAfter(*g, c, m_ScaleX);
        if (const SFontGlyph* g = FindGlyph(m_Font, c))
            w += GlyphAdvance(m_Font, *g, m_ScaleX);
        return w;
    }

    void SetWord(const std::string& word, int lastCp)
    {
        m_Word = word;
        m_WordLast = word.empty() ? kNoCodePoint : lastCp;
        m_W = Text_MeasureAdvanceWidth(m_Font, m_Word.data(), m_Word.size(), m_ScaleX);
    }

    void AppendToWord(const std::string& b, int c, float width)
    {
        m_Word += b;
        m_WordLast = c;
        m_W = width;
    }

    void PlaceWord()
    {
        m_Out += m_Word;
        m_L += m_W;
    }

    bool EndLine()
    {
        // The result tells BreakBeforeWord whether a line was really ended. At the start of the
        // text or just after a line feed nothing changes, m_L included.
        if (m_Out.empty() || m_Out.back() == '\n')
            return false;
        m_Out += '\n';
        m_L = m_Indent;
        return true;
    }

    void BreakBeforeWord()
    {
        if (!EndLine() || m_Word.empty())
            return;
        size_t len = 0;
        int first = DecodeAt(m_Word.data(), m_Word.size(), 0, &len);
        // Drops the one space that led the word, so the new line does not begin with it. If the
        // word was only that space, SetWord resets the last code point too.
        if (IsSpace(first))
            SetWord(m_Word.substr(len), m_WordLast);
    }

    const SFontRecord* m_Font;
    int m_MaxWidth;
    float m_ScaleX;
    int m_Mode;
    float m_Indent = 0.0f;
    std::string m_Out;
    std::string m_Word;
    int m_WordLast = kNoCodePoint;
    float m_L = 0.0f;
    float m_W = 0.0f;
};

const float kMinWrapScale = 0.1f;
const int kMaxWrapPasses = 100;

} // namespace

bool Text_WrapString(const SFontRecord* font, std::string& text, int maxWidth, int maxHeight,
                     float& scaleX, float& scaleY, int mode)
{
    for (int pass = 0;; ++pass) {
        CWrapPass wrap(font, maxWidth, scaleX, mode);
        std::string out = wrap.Run(text);
        float top = 0.0f;
        // The measured height is line steps + top + bottom, so taking `top` off leaves the steps
        // plus the last line's bottom.
        float h = Text_MeasureVisualHeight(font, out.data(), out.size(), &top, scaleY) - top;
        // Smaller scales cannot go below the floor: a text that never fits keeps this layout.
        bool atFloor = scaleX - 0.1f < kMinWrapScale - 0.001f || scaleY - 0.1f < kMinWrapScale - 0.001f;
        if (h <= float(maxHeight) || atFloor || pass + 1 >= kMaxWrapPasses) {
            // `text` is written only here. Storing an earlier pass would leave its line feeds in
            // place for the smaller scales, where the words may need fewer breaks.
            text = out;
            return true;
        }
        scaleX -= 0.1f;
        scaleY -= 0.1f;
    }
}
