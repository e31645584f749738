// Small text services shared by many screens: filling the "%s" and "%d" placeholders of localised
// texts, the 10-byte name code in which player names are stored, and a few fixed code tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Placeholder filling. Texts come from text tables (some supplied by players), so they are never
// used as printf formats: only the first "%s"/"%d" placeholders named below are replaced, and
// every other byte is copied as it stands.
//
// The first "%s" gets s and the first "%d" gets n, whichever comes first; a text with neither is
// returned unchanged.
std::string Text_FormatStringAndNumber(const std::string& text, const std::string& s, int n);
// The first "%s" gets `first`, a second "%s" after it gets `second`.
std::string Text_FormatStrings(const std::string& text, const std::string& first, const std::string& second);
// The first "%d" gets `first`, a second "%d" after it gets `second`.
std::string Text_FormatNumbers(const std::string& text, int first, int second);

// Name code: ten bytes, one glyph code per character. Codes 10..99 are the cells 0..89 of the
// letter sheets (cell = code - 10); a shorter name is padded at its end with the pad code, which
// is also the blank the name keyboard types; an empty name is ten of them. The layout of the alphabet is kNameCodeAlphabet below (also in
// docs/core_utilities.md); the letter sheets must be drawn in this order.
constexpr int kNameCodeLength = 10;
constexpr uint8_t kNameCodePad = 0x50;
constexpr uint8_t kNameCodeBlank = kNameCodePad;
constexpr uint8_t kNameCodeNote = 94; // drawn as U+266A
constexpr uint8_t kNameCodeStar = 95; // drawn as U+2605
constexpr int kNameCodeFirstGlyph = 10;
constexpr int kNameCodeGlyphCount = 90;
// The ASCII character of each glyph code 10..99 (index code - 10); ' ' for the blank, pad, note,
// star and unused cells.
extern const char kNameCodeAlphabet[kNameCodeGlyphCount + 1];

// Characters before the pad tail (0 to 10).
int Text_GetNameCodeLength(const uint8_t* nameCode);
// The name as UTF-8 text: the note and star codes give U+266A and U+2605, others their character.
std::string Text_DecodePlayerName(const uint8_t* nameCode);
// A letter, digit or punctuation code gives its ASCII character, every other code a space; in
// symbol form the note and star codes give the control bytes 1 and 2.
char Text_NameCodeToChar(int code, bool symbolForm);
// The glyph code of an ASCII character of the alphabet, or -1 (the data kit and tests build names
// with it).
int Text_CharToNameCode(char c);

// The smallest power of two that is at least n and at least 32 (at most 2^30).
int Text_NextPowerOfTwo(int n);
// The user statistic counting the uses of a deck card.
int Text_GetDeckCardStat(int cardId);
// The unit of a one-character prize code ('2' .. '='), or 0.
int Text_GetPrizeUnitId(char code);
