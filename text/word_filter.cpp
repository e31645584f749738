#include "text/word_filter.h"

#include <algorithm>
#include <sstream>

#include "shell/base/settings_record.h"
#include "text/internal/utf8_walk.h"
#include "text/language.h"
#include "text/text_file.h"

std::vector<std::string> g_FilterWords;
bool g_FilterWordsLoaded = false;

namespace {

bool FilterSwitchOn() { return g_Settings.profanityFilter == 1; }

void LowerAscii(std::string& s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
}

bool IsUnicodeSpace(int cp)
{
    return cp == 0x09 || cp == 0x0A || cp == 0x0B || cp == 0x0C || cp == 0x0D || cp == 0x20 ||
           cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
           cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

bool IsUnicodePunct(int cp)
{
    if (cp < 0x80)
        return cp > 0x20 && cp < 0x7F && !((cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') ||
                                            (cp >= 'a' && cp <= 'z'));
    return (cp >= 0xA1 && cp <= 0xBF && cp != 0xAA && cp != 0xB2 && cp != 0xB3 && cp != 0xB5 &&
            cp != 0xB9 && cp != 0xBA) ||
           cp == 0xD7 || cp == 0xF7 || (cp >= 0x2010 && cp <= 0x2027) ||
           (cp >= 0x2030 && cp <= 0x205E) || (cp >= 0x3001 && cp <= 0x3003) ||
           (cp >= 0x3008 && cp <= 0x3011) || (cp >= 0x3014 && cp <= 0x301F) ||
           (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20) ||
           (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65);
}

bool IsByteBoundary(unsigned char c)
{
    return c < 0x80 && (c == ' ' || (c >= 0x09 && c <= 0x0D) || IsUnicodePunct(c));
}

// Spaces and punctuation separate words, and so do invalid bytes: they are no letters, and the
// layout shows nothing for them.
bool IsBoundaryChar(int cp) { return cp < 0 || IsUnicodeSpace(cp) || IsUnicodePunct(cp); }

// Whether the character that ends just before `pos` separates words (true at the start).
bool BoundaryBefore(const std::string& s, size_t pos)
{
    if (pos == 0)
        return true;
    size_t start = pos - 1;
    while (start > 0 && pos - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
        --start;
    size_t len = 0;
    int cp = textinternal::DecodeAt(s.data(), pos, start, &len);
    // No character ends at `pos`: the byte before it is a stray continuation byte.
    if (start + len != pos)
        return true;
    return IsBoundaryChar(cp) || IsByteBoundary(static_cast<unsigned char>(s[pos - 1]));
}

// Whether the character that starts at `pos` separates words (true at the end).
bool BoundaryAfter(const std::string& s, size_t pos)
{
    if (pos >= s.size())
        return true;
    size_t len = 0;
    int cp = textinternal::DecodeAt(s, pos, &len);
    return IsBoundaryChar(cp) || IsByteBoundary(static_cast<unsigned char>(s[pos]));
}

} // namespace

void Text_BuildDisplayText(STextObject& object, bool wholeWords)
{
    if (!FilterSwitchOn())
        return;
    object.displayText = Text_FilterWords(object.text, wholeWords);
    object.displayTextBuilt = true;
}

std::string Text_FilterWords(const std::string& text, bool wholeWords)
{
    if (!g_FilterWordsLoaded || !FilterSwitchOn())
        return text;
    std::string out = text;
    for (const std::string& word : g_FilterWords) {
        if (word.empty())
            continue;
        size_t chars = 0, len = 0;
        for (size_t pos = 0; pos < word.size(); pos += len)
            chars += textinternal::DecodeAt(word, pos, &len) >= 0 ? 1 : 0;
        if (chars == 0)
            continue;
        std::string lower = out;
        LowerAscii(lower);
        // Each occurrence is judged on its own, and the search goes on after it, so that an
        // occurrence inside a longer word does not protect later ones (and a word of asterisks
        // cannot match its own replacement forever).
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at)) {
            if (wholeWords && !(BoundaryBefore(lower, at) && BoundaryAfter(lower, at + word.size()))) {
                at += 1;
                continue;
            }
            std::string stars(chars, '*');
            out.replace(at, word.size(), stars);
            lower.replace(at, word.size(), stars);
            at += stars.size();
        }
    }
    return out;
}

void Text_ReadWordList(std::istream& stream, std::vector<std::string>& words)
{
    std::string line;
    // Lines end with CR LF or with a bare LF.
    while (std::getline(stream, line)) {
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        size_t last = line.find_last_not_of(" \t\r\n");
        if (last == std::string::npos || last < first || line[first] == '#')
            continue;
        std::string word = line.substr(first, last - first + 1);
        LowerAscii(word);
        words.push_back(word);
    }
}

bool Text_ParseWordList(const std::string& path)
{
    std::stringstream stream;
    if (!Text_ReadTextFile(path, stream))
        return false;
    Text_ReadWordList(stream, g_FilterWords);
    std::stable_sort(g_FilterWords.begin(), g_FilterWords.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return !g_FilterWords.empty();
}

void Text_LoadFilterWords()
{
    g_FilterWords.clear();
    int language = Text_GetConfiguredLanguage();
    std::string suffix = language >= 0 && language <= 6 ? "_" + Text_GetLanguageCode(language) : "";
    g_FilterWordsLoaded = Text_ParseWordList(std::string(kTextFolderLanguages) + "/blacklist" +
                                             suffix + kTextExtension);
    if (g_FilterWordsLoaded)
        Text_ParseWordList(std::string(kTextFolderLanguages) + "/custom.txt");
}
