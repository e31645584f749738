/*
 * Keeps lobby field text within its character and byte limits, lays it out for drawing and joins
 * surrogate pairs. The text functions work on the string they are given and keep nothing between
 * calls; the one lasting state is the joiner's waiting high surrogate. Typed units have to pass
 * the joiner before LobbyTextField_Apply, which expects whole code points.
 */
#include "room/room_text_field.h"

#include "engine/utf8.h"
#include "text/font_slots.h"

namespace {

constexpr uint32_t kBackspace = 8;

bool IsHighSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }


} // namespace

std::string LobbyTextField_Cut(const std::string& text, size_t byteLimit)
{
    std::string out;
    size_t pos = 0;
    int chars = 0;
    while (pos < text.size() && chars < kLobbyFieldMaxChars) {
        size_t next = pos;
        if (Eng_Utf8DecodeAt(text, pos, &next) < 0) {
            pos = next; // an invalid byte never enters a field
            continue;
        }
        // A zero character ends the text, even if more bytes follow.
        if (text[pos] == '\0')
            break;
        // Characters go in whole or not at all: with 79 of 80 bytes used, a two-byte character
        // ends the cut.
        if (byteLimit && out.size() + (next - pos) > byteLimit)
            break;
        out.append(text, pos, next - pos);
        pos = next;
        ++chars;
    }
    return out;
}

ELobbyTyped LobbyTextField_Apply(std::string& text, uint32_t codePoint, size_t byteLimit, int fontId)
{
    if (codePoint == kBackspace) {
        if (text.empty())
            return ELobbyTyped::EmptyBackspace;
        Eng_Utf8EraseBefore(text, text.size());
        return ELobbyTyped::Erased;
    }
    if (codePoint == 9 || codePoint == 10 || codePoint == 13)
        return ELobbyTyped::Ignored;
    std::string typed = Eng_Utf8Encode(codePoint);
    if (typed.empty() || typed[0] == '\0')
        return ELobbyTyped::Ignored;
    // Stripping leaves an empty string when the font lacks the glyph. This comes before the limit
    // checks, so such a character reports Unsupported even in a full field.
    if (fontId >= 0)
        Text_StripUnsupportedChars(fontId, typed);
    if (typed.empty())
        return ELobbyTyped::Unsupported;
    if (Eng_Utf8Length(text) >= kLobbyFieldMaxChars)
        return ELobbyTyped::Full;
    if (byteLimit && text.size() + typed.size() > byteLimit)
        return ELobbyTyped::Full;
    text += typed;
    return ELobbyTyped::Appended;
}

STextObject LobbyTextField_Layout(const std::string& text)
{
    return Text_SetTextObject(g_FontSystemMedium, text, kLobbyFieldBoxWidth, kLobbyFieldBoxHeight);
}

bool CCodePointJoiner::Take(uint32_t unit, uint32_t& codePoint)
{
    if (IsHighSurrogate(unit)) {
        m_high = unit; // a second high surrogate replaces an unpaired first
        return false;
    }
    if (IsLowSurrogate(unit)) {
        const uint32_t high = m_high;
        m_high = 0;
        if (!high)
            return false;
        // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        codePoint = 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00);
        return true;
    }
    m_high = 0;
    codePoint = unit;
    return true;
}
