/*
 * Fills placeholders in localised texts, converts stored name codes to and from characters, and
 * maps a few ids through fixed rules. The fill functions locate placeholders by plain search and
 * rebuild the string through ReplaceAt, from the last one back to the first. The name functions
 * share kNameCodeAlphabet, indexed by code minus 10, and nothing here keeps state between calls.
 */
#include "text/text_format.h"

namespace {

// Replaces the placeholder of two bytes at `at` by `value`.
std::string ReplaceAt(const std::string& text, size_t at, const std::string& value)
{
    std::string out;
    out.reserve(text.size() + value.size());
    out.append(text, 0, at);
    out += value;
    out.append(text, at + 2, std::string::npos);
    return out;
}

} // namespace

std::string Text_FormatStringAndNumber(const std::string& text, const std::string& s, int n)
{
    size_t ps = text.find("%s");
    size_t pd = text.find("%d");
    if (ps == std::string::npos && pd == std::string::npos)
        return text;
    if (ps == std::string::npos)
        return ReplaceAt(text, pd, std::to_string(n));
    if (pd == std::string::npos)
        return ReplaceAt(text, ps, s);
    // Replace the later placeholder first so that the earlier position stays valid.
    std::string number = std::to_string(n);
    // With "%d x %s" the string goes in at 5, then the number at 0. Inserted values are not
    // searched again, so an `s` holding "%d" is kept as it stands.
    if (ps < pd)
        return ReplaceAt(ReplaceAt(text, pd, number), ps, s);
    return ReplaceAt(ReplaceAt(text, ps, s), pd, number);
}

std::string Text_FormatStrings(const std::string& text, const std::string& first, const std::string& second)
{
    size_t p1 = text.find("%s");
    if (p1 == std::string::npos)
        return text;
    size_t p2 = text.find("%s", p1 + 2);
    if (p2 == std::string::npos)
        return ReplaceAt(text, p1, first);
    return ReplaceAt(ReplaceAt(text, p2, second), p1, first);
}

std::string Text_FormatNumbers(const std::string& text, int first, int second)
{
    size_t p1 = text.find("%d");
    if (p1 == std::string::npos)
        return text;
    size_t p2 = text.find("%d", p1 + 2);
    if (p2 == std::string::npos)
        return ReplaceAt(text, p1, std::to_string(first));
    return ReplaceAt(ReplaceAt(text, p2, std::to_string(second)), p1, std::to_string(first));
}

// The layout follows the rows of the name keyboard, so that every key types a character:
// 10..35 a..z, 40..65 A..Z, 70..79 0..9, 80 the blank (also the pad), 81..93 - = / , . ' & ! ? # % ( ),
// 94 note, 95 star; 36..39, 66..69 and 96..99 are unused.
const char kNameCodeAlphabet[kNameCodeGlyphCount + 1] =
    "abcdefghijklmnopqrstuvwxyz"
    "    "
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "    "
    "0123456789"
    " "
    "-=/,.'&!?#%()"
    "  "
    "    ";

static_assert(sizeof kNameCodeAlphabet == kNameCodeGlyphCount + 1, "one character per glyph cell");

int Text_GetNameCodeLength(const uint8_t* nameCode)
{
    // Scanning from the end counts blanks inside a name but not those after it: 10, 80, 11 and
    // seven 80s give 3.
    for (int i = kNameCodeLength - 1; i >= 0; --i)
        if (nameCode[i] != kNameCodePad)
            return i + 1;
    return 0;
}

char Text_NameCodeToChar(int code, bool symbolForm)
{
    if (symbolForm && code == kNameCodeNote)
        return '\x01';
    if (symbolForm && code == kNameCodeStar)
        return '\x02';
    if (code < kNameCodeFirstGlyph || code >= kNameCodeFirstGlyph + kNameCodeGlyphCount)
        return ' ';
    return kNameCodeAlphabet[code - kNameCodeFirstGlyph];
}

int Text_CharToNameCode(char c)
{
    // The blank is answered first because the search would stop at the alphabet's first space,
    // index 26, and return the unused code 36.
    if (c == ' ')
        return kNameCodeBlank;
    for (int i = 0; i < kNameCodeGlyphCount; ++i)
        if (kNameCodeAlphabet[i] == c)
            return kNameCodeFirstGlyph + i;
    return -1;
}

std::string Text_DecodePlayerName(const uint8_t* nameCode)
{
    std::string out;
    int n = Text_GetNameCodeLength(nameCode);
    for (int i = 0; i < n; ++i) {
        // Both symbols are spaces in the alphabet, so they are caught before the lookup. Each adds
        // three bytes, so the result can exceed ten bytes.
        if (nameCode[i] == kNameCodeNote)
            out += "\xE2\x99\xAA"; // U+266A
        else if (nameCode[i] == kNameCodeStar)
            out += "\xE2\x98\x85"; // U+2605
        else
            out += Text_NameCodeToChar(nameCode[i], false);
    }
    return out;
}

int Text_NextPowerOfTwo(int n)
{
    int p = 32;
    // The 2^30 limit ends the loop before a shift could overflow int. 32 stays 32 and 33 gives 64.
    while (p < n && p < (1 << 30))
        p <<= 1;
    return p;
}

int Text_GetDeckCardStat(int cardId)
{
    if (cardId >= 150 && cardId <= 155)
        return cardId - 68;
    if (cardId >= 156 && cardId <= 168)
        return cardId - 70;
    // The upper ranges join up despite the gaps in the ids: 168 gives 98, 200 gives 99, 212 gives
    // 111 and 250 gives 112.
    if (cardId >= 200 && cardId <= 212)
        return cardId - 101;
    if (cardId >= 250 && cardId <= 261)
        return cardId - 138;
    return 82;
}

int Text_GetPrizeUnitId(char code)
{
    static const int kUnits[12] = {100, 104, 109, 101, 105, 110, 102, 106, 111, 103, 107, 112};
    if (code < '2' || code > '=')
        return 0;
    // The twelve characters are consecutive in ASCII, so '9' gives index 7 and unit 106.
    return kUnits[code - '2'];
}
