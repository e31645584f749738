// The one-line text fields of the room's online pages: the lobby name and password of the rules
// page, the password typed before joining a protected lobby and the lobby list's search text.
// A field holds at most 30 characters; the two password fields also at most 80 bytes, cut on a
// character boundary, which is all a join request carries. Typed text arrives through the
// window's character hook as whole code points; a surrogate pair that arrives as two code units
// is joined first, and a lone surrogate never enters a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "text/text_object.h"

constexpr int kLobbyFieldMaxChars = 30;
constexpr size_t kLobbyPasswordMaxBytes = 80;
// The layout of a field after every change.
constexpr int kLobbyFieldBoxWidth = 240;
constexpr int kLobbyFieldBoxHeight = 28;

// What one typed code point did to a field.
enum class ELobbyTyped {
    Ignored,        // Tab, line feed, carriage return, a half of a surrogate pair, a zero
    Appended,
    Erased,
    EmptyBackspace, // backspace on an empty field (sound 2)
    Full,           // no room left: 30 characters, or the byte limit
    Unsupported,    // the font has no glyph for it: dropped without a sound
};

// The field's text cut to the limits (30 characters; `byteLimit` bytes when not 0) on a character
// boundary: for text that comes from outside (lobby data, the last settings of this run).
std::string LobbyTextField_Cut(const std::string& text, size_t byteLimit);

// Applies one code point to the text: backspace erases the last character; Tab, LF and CR are
// ignored; anything else is appended when the font can draw it and the limits leave room.
// `fontId` < 0 checks no glyphs.
ELobbyTyped LobbyTextField_Apply(std::string& text, uint32_t codePoint, size_t byteLimit, int fontId);

// The field's text laid out as the pages draw it ("system_medium", 240 wide, size 28).
STextObject LobbyTextField_Layout(const std::string& text);

// Joins UTF-16 surrogate pairs arriving one unit at a time into code points. Returns true with
// the code point when one is complete; a high surrogate waits for its partner, a lone low
// surrogate or a high surrogate not followed by a low one is dropped.
class CCodePointJoiner {
public:
    bool Take(uint32_t unit, uint32_t& codePoint);
    void Reset() { m_high = 0; }

private:
    uint32_t m_high = 0;
};
