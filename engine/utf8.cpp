/*
 * Decodes, measures, filters, edits and converts UTF-8 text, with one bounded decoder behind the
 * reading functions. Walks over a whole string go through Step, which turns an invalid sequence
 * into a one-byte item with code -1, so damaged text is passed byte by byte and a walk cannot
 * stall. The editing functions work on byte offsets and first deal with a possible zero byte at
 * the end of the string. The UTF-16 conversions replace what they cannot represent by U+FFFD
 * instead of failing.
 */
#include "engine/utf8.h"

#include <cstdint>

namespace {

// The decoder, over at most `left` bytes: a byte at or past `left` counts as one that is not a
// continuation byte.
int DecodeBounded(const unsigned char* p, size_t left, int* length)
{
    if (left == 0)
        return -1;
    unsigned lead = p[0];
    int cp;
    int n;
    if (lead < 0x80) {
        if (length)
            *length = 1;
        return int(lead);
    } else if ((lead & 0xE0) == 0xC0) {
        cp = int(lead & 0x1F);
        // Two-byte forms start at U+0080. The bytes 0xC1 0x81, for instance, would give (1 << 6) +
        // 1 = 65, a second spelling of 'A'.
        if (cp < 2)
            return -1; // 0xC0 and 0xC1: overlong
        n = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = int(lead & 0x0F);
        n = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = int(lead & 0x07);
        n = 4;
    } else {
        return -1; // a continuation byte or 0xF8..0xFF
    }
    // Each continuation byte adds six bits. For E2 82 AC, cp goes from 2 to 2 * 64 + 2 = 130 and
    // then to 130 * 64 + 44 = 8364, which is U+20AC. The bound is tested before p[i] is read, so a
    // character cut off at the end is invalid and not an overread.
    for (int i = 1; i < n; ++i) {
        if (size_t(i) >= left || (p[i] & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) + int(p[i] & 0x3F);
    }
    // Every character has one spelling: longer forms of shorter ones, surrogate values and values
    // past U+10FFFF are invalid, as the two-byte overlong forms are.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    if (length)
        *length = n;
    return cp;
}

// Decodes at `pos` of the string; an invalid sequence gives -1 and a length of 1.
int Step(const std::string& text, size_t pos, size_t* length)
{
    int n = 1;
    int cp = DecodeBounded(reinterpret_cast<const unsigned char*>(text.data()) + pos,
                           text.size() - pos, &n);
    *length = cp < 0 ? 1 : size_t(n);
    return cp;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    // The caller must rule out surrogates and values past U+10FFFF; nothing is checked here.
    // U+00E9 takes the second branch and gives 0xC3 0xA9.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool IsSingleZero(const std::string& text)
{
    return text.size() == 1 && text[0] == '\0';
}

} // namespace

int Eng_Utf8Decode(const char* bytes, int* length)
{
    if (!bytes)
        return -1;
    // No size is known, so the bound is switched off and the text must end in a zero byte, which
    // is no continuation byte and stops the decoder.
    return DecodeBounded(reinterpret_cast<const unsigned char*>(bytes), SIZE_MAX, length);
}

int Eng_Utf8DecodeSequenceAt(const char* bytes, size_t size, size_t position, size_t* nextPosition)
{
    if (!bytes || position >= size)
        return -1;
    int n = 1;
    int cp = DecodeBounded(reinterpret_cast<const unsigned char*>(bytes) + position, size - position, &n);
    if (nextPosition)
        *nextPosition = position + (cp < 0 ? 1 : size_t(n));
    return cp;
}

bool Eng_IsBlankText(const std::string& text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

int Eng_Utf8Length(const std::string& text)
{
    int count = 0;
    size_t len = 0;
    // Step reports a length of at least 1 even for invalid bytes, so the loop ends.
    for (size_t pos = 0; pos < text.size(); pos += len) {
        Step(text, pos, &len);
        ++count;
    }
    return count;
}

int Eng_Utf8CountCodePoint(const std::string& text, int codePoint)
{
    int count = 0;
    size_t len = 0;
    for (size_t pos = 0; pos < text.size(); pos += len)
        if (Step(text, pos, &len) == codePoint)
            ++count;
    return count;
}

std::string Eng_Utf8RemoveCodePoint(const std::string& text, int codePoint)
{
    std::string out;
    size_t len = 0;
    for (size_t pos = 0; pos < text.size(); pos += len)
        if (Step(text, pos, &len) != codePoint)
            out.append(text, pos, len);
    return out;
}

std::string Eng_Utf8StripInvalid(const std::string& text)
{
    // Step returns -1 for an invalid byte, so removing "code point" -1 drops exactly those bytes.
    return Eng_Utf8RemoveCodePoint(text, -1);
}

bool Eng_Utf8ParseInt(const std::string& text, int& value, size_t position)
{
    value = -1;
    if (position >= text.size())
        return false;
    bool minus = false;
    bool haveDigits = false;
    int64_t number = 0;
    size_t len = 0;
    for (size_t pos = position; pos < text.size(); pos += len) {
        int cp = Step(text, pos, &len);
        if (cp < 0)
            return false;
        if (cp >= '0' && cp <= '9') {
            haveDigits = true;
            // Growth stops once the limit is reached. The largest value before that, 2147483646,
            // can still become 21474836469, which needs the 64-bit type; the clamp after the loop
            // brings it back into int range.
            if (number < 2147483647)
                number = number * 10 + (cp - '0');
        } else if (haveDigits) {
            break;
        } else if (cp == '-') {
            // The sign is remembered across other characters: "a-b12" gives -12. A '-' after the
            // digits ends the number instead.
            minus = true;
        }
    }
    if (!haveDigits)
        return false;
    if (number > 2147483647)
        number = 2147483647;
    value = int(minus ? -number : number);
    return true;
}

size_t Eng_Utf8PrevChar(const std::string& text, size_t cursor)
{
    if (cursor > text.size())
        cursor = text.size();
    size_t start = cursor;
    // For 'a' 'b' 'c' 0 and cursor 4, the search starts from 3 and returns 2, so the zero byte
    // does not cost the user an extra key press.
    if (cursor == text.size() && !text.empty() && text.back() == '\0')
        start = cursor - 1;
    if (start == 0)
        return 0;
    size_t p = start - 1;
    // Backs up over continuation bytes to a lead byte, or to offset 0 if there is none.
    while (p > 0 && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80)
        --p;
    return p;
}

size_t Eng_Utf8NextChar(const std::string& text, size_t cursor)
{
    if (cursor >= text.size())
        return text.size();
    size_t len = 0;
    if (Step(text, cursor, &len) < 0)
        return cursor;
    return cursor + len;
}

size_t Eng_Utf8InsertAt(std::string& text, std::string insert, size_t cursor)
{
    if (cursor > text.size())
        cursor = text.size();
    // The old terminator goes first so that it cannot end up in the middle. With 'a' 'b' 0, cursor
    // 3 and the insert 'c' 0, the text becomes 'a' 'b' 'c' 0 and the result is 4, the new end.
    if (cursor == text.size() && !text.empty() && text.back() == '\0') {
        text.pop_back();
        --cursor;
    }
    if (cursor != text.size() && !insert.empty() && insert.back() == '\0')
        insert.pop_back();
    text.insert(cursor, insert);
    return cursor + insert.size();
}

size_t Eng_Utf8EraseBefore(std::string& text, size_t cursor)
{
    if (text.empty())
        return 0;
    if (cursor > text.size())
        cursor = text.size();
    // With 'a' 'b' 0 and cursor 3, the zero byte is dropped, 'b' is erased and the cursor becomes
    // 1; the text then has no terminator.
    if (cursor == text.size() && text.back() == '\0') {
        text.pop_back();
        --cursor;
    }
    size_t p = Eng_Utf8PrevChar(text, cursor);
    text.erase(p, cursor - p);
    // Erasing the last character in front of a terminator leaves a lone zero byte; it is cleared
    // so that empty() holds for the caller.
    if (IsSingleZero(text)) {
        text.clear();
        return 0;
    }
    return p;
}

size_t Eng_Utf8EraseAt(std::string& text, size_t cursor)
{
    if (text.empty())
        return 0;
    if (cursor > text.size())
        cursor = text.size();
    // At the end or at an invalid sequence q stays equal to the cursor and nothing is erased.
    size_t q = cursor;
    if (cursor < text.size()) {
        size_t len = 0;
        if (Step(text, cursor, &len) >= 0)
            q = cursor + len;
    }
    text.erase(cursor, q - cursor);
    if (IsSingleZero(text)) {
        text.clear();
        return 0;
    }
    return cursor;
}

std::string Eng_WideToUtf8(const std::u16string& wide)
{
    std::string out;
    if (wide.empty())
        return out;
    for (size_t i = 0; i < wide.size() && wide[i] != 0; ++i) {
        uint32_t c = wide[i];
        // A valid pair takes two units, hence the extra ++i: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = U+1F600. The size test keeps a high surrogate at the very end from reading past
        // it.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(wide[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    out += '\0';
    return out;
}

std::u16string Eng_Utf8ToWide(const std::string& text)
{
    std::u16string out;
    size_t len = 0;
    for (size_t pos = 0; pos < text.size(); pos += len) {
        int cp = Step(text, pos, &len);
        if (cp < 0)
            cp = 0xFFFD;
        // The reverse split: U+1F600 leaves v = 0xF600, whose upper bits 0x3D and lower bits 0x200
        // give D83D DE00.
        if (cp >= 0x10000) {
            uint32_t v = uint32_t(cp) - 0x10000;
            out += char16_t(0xD800 + (v >> 10));
            out += char16_t(0xDC00 + (v & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

std::string Eng_Utf8Encode(uint32_t codePoint)
{
    std::string s;
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return s;
    AppendUtf8(s, codePoint);
    return s;
}
