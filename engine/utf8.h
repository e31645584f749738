// UTF-8 text utilities: the one decoder, character counts and filters, numbers read out of text,
// cursor movement and editing by whole characters, and UTF-8 <-> UTF-16 conversion.
//
// Strings converted from a non-empty UTF-16 string end with one zero byte that is part of the
// string (its size counts it). The editing functions allow one zero byte at the very end and
// remove or keep it as documented below; they never put one in the middle. Cursors are byte
// offsets on the first byte of a character or at the end; an offset past the end counts as the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes the character at `bytes`. Returns its code point and writes its byte length, or returns
// -1 for an invalid sequence and leaves `*length` unwritten. Only the shortest form of a character
// is valid: overlong forms, surrogate values (U+D800..U+DFFF) and values past U+10FFFF are invalid
// sequences, so every character has one spelling. Reads no further than the first byte that is
// not a continuation byte, so it stops at a string's terminating zero.
int Eng_Utf8Decode(const char* bytes, int* length = nullptr);

// Decodes at `position` of a buffer of `size` bytes, never reading at or past `size`. Returns -1
// (next position unwritten) when the position is at or past the size; otherwise the code point or
// -1, with the next position: position + length, or position + 1 for an invalid sequence.
// A byte below 0x80 is its own character: decoded here, the rest by Eng_Utf8DecodeSequenceAt.
int Eng_Utf8DecodeSequenceAt(const char* bytes, size_t size, size_t position, size_t* nextPosition);
inline int Eng_Utf8DecodeAt(const char* bytes, size_t size, size_t position, size_t* nextPosition = nullptr)
{
    if (bytes && position < size && uint8_t(bytes[position]) < 0x80) {
        if (nextPosition)
            *nextPosition = position + 1;
        return int(uint8_t(bytes[position]));
    }
    return Eng_Utf8DecodeSequenceAt(bytes, size, position, nextPosition);
}
inline int Eng_Utf8DecodeAt(const std::string& text, size_t position, size_t* nextPosition = nullptr)
{
    return Eng_Utf8DecodeAt(text.data(), text.size(), position, nextPosition);
}

// One code point as UTF-8; empty for a surrogate value (U+D800..U+DFFF) or a value past U+10FFFF.
std::string Eng_Utf8Encode(uint32_t codePoint);

// True when the text is empty or made only of spaces, tabs, carriage returns and line feeds.
bool Eng_IsBlankText(const std::string& text);
// Characters in the text; an invalid byte counts as one character.
int Eng_Utf8Length(const std::string& text);
// Occurrences of the code point (-1 counts invalid bytes).
int Eng_Utf8CountCodePoint(const std::string& text, int codePoint);
// The text without the characters equal to the code point.
std::string Eng_Utf8RemoveCodePoint(const std::string& text, int codePoint);
// The text without its invalid bytes.
std::string Eng_Utf8StripInvalid(const std::string& text);
// The first integer at or after the byte position: digits up to the first other character after
// them; a '-' anywhere before the digits makes it negative; saturates at 2147483647. Without
// digits, at an invalid sequence, or with the position at or past the end: -1 and false.
bool Eng_Utf8ParseInt(const std::string& text, int& value, size_t position = 0);

// Cursor one character back (a zero byte at the very end is stepped over).
size_t Eng_Utf8PrevChar(const std::string& text, size_t cursor);
// Cursor one character forward; it stays in place at an invalid sequence.
size_t Eng_Utf8NextChar(const std::string& text, size_t cursor);
// Inserts the text at the cursor and returns the cursor after it. A zero byte ending the string is
// removed first when the cursor is at the end; a zero byte ending the inserted text is dropped
// unless the text goes at the end.
size_t Eng_Utf8InsertAt(std::string& text, std::string insert, size_t cursor);
// Backspace: removes the character before the cursor; returns the new cursor.
size_t Eng_Utf8EraseBefore(std::string& text, size_t cursor);
// Delete: removes the character at the cursor; returns the new cursor.
size_t Eng_Utf8EraseAt(std::string& text, size_t cursor);

// UTF-16 to UTF-8, the input taken as zero-terminated; a non-empty input gives a string that keeps
// one terminating zero byte ("abc" gives 'a' 'b' 'c' 0). Unpaired surrogates become U+FFFD.
std::string Eng_WideToUtf8(const std::u16string& wide);
// UTF-8 to UTF-16 by the byte count; nothing is added (a zero byte at the end becomes a zero
// character at the end). Each byte of an invalid sequence becomes U+FFFD.
std::u16string Eng_Utf8ToWide(const std::string& text);
