// The story dialogue files, one per campaign or seasonal story: define/en/<name>.txt, numbered
// lines. Each campaign's lines are written in sources/story/<name>.txt, one after another with
// the code of the speaker (which the campaign's step tables are written from); the kit numbers
// them and drops the codes, and breaks a line that would run past the dialogue box (the lower
// slot's, the narrower) in the dialogue font. A story without a source file gets an empty file.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "campaign/story_texts.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// The dialogue font (the fonts' generator renders it from this face at 20 pixels) and the width a
// line of the lower slot's box may take.
const char* const kDialogueFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kDialoguePixels = 20;
constexpr int kDialogueLineWidth = 430;

// Measures texts in the dialogue font; without the face every text measures 0 (nothing breaks).
class CDialogueMeasure {
public:
    CDialogueMeasure()
    {
        if (FT_Init_FreeType(&m_Library) != 0)
            return;
        if (FT_New_Face(m_Library, kDialogueFace, 0, &m_Face) != 0) {
            m_Face = nullptr;
            return;
        }
        FT_Set_Pixel_Sizes(m_Face, 0, FT_UInt(kDialoguePixels));
    }
    ~CDialogueMeasure()
    {
        if (m_Face)
            FT_Done_Face(m_Face);
        if (m_Library)
            FT_Done_FreeType(m_Library);
    }
    CDialogueMeasure(const CDialogueMeasure&) = delete;
    CDialogueMeasure& operator=(const CDialogueMeasure&) = delete;

    int Width(const std::string& utf8) const
    {
        if (!m_Face)
            return 0;
        int width = 0;
        for (size_t i = 0; i < utf8.size();) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
            for (int k = 1; k <= extra && i + size_t(k) < utf8.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3Fu);
            i += size_t(extra) + 1;
            if (FT_Load_Char(m_Face, cp, FT_LOAD_TARGET_LIGHT) == 0)
                width += int((m_Face->glyph->advance.x + 32) >> 6);
        }
        return width;
    }

private:
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
};

// The text broken between words wherever the next word would run past `width`; `rows` counts them.
std::string BreakAt(const CDialogueMeasure& measure, const std::string& text, int width, int& rows)
{
    std::string out, row, word;
    std::istringstream words(text);
    rows = 1;
    while (words >> word) {
        const std::string longer = row.empty() ? word : row + " " + word;
        if (!row.empty() && measure.Width(longer) > width) {
            out += row + "\n";
            row = word;
            ++rows;
        } else {
            row = longer;
        }
    }
    return out + row;
}

// A line that would run past the dialogue box in rows of about even width.
std::string BreakLine(const CDialogueMeasure& measure, const std::string& text)
{
    int rows = 1;
    const std::string greedy = BreakAt(measure, text, kDialogueLineWidth, rows);
    if (rows < 2)
        return greedy;
    int evenRows = 0;
    const std::string even = BreakAt(measure, text, measure.Width(text) / rows + 40, evenRows);
    return evenRows == rows ? even : greedy;
}

// A source: comment lines "#", scenario marks "== <id> ...", "@<n>" to go on at line n, and the
// numbered lines "<speaker>[/<pose>]: <text>".
std::map<int, std::string> ParseStorySource(const CDialogueMeasure& measure, const std::string& name,
                                            const std::string& bytes)
{
    std::map<int, std::string> lines;
    std::istringstream in(bytes);
    std::string s;
    int n = 0;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        if (s.empty() || s[0] == '#' || s.rfind("==", 0) == 0)
            continue;
        if (s[0] == '@') {
            n = std::stoi(s.substr(1));
            continue;
        }
        const size_t colon = s.find(": ");
        if (colon == std::string::npos || colon == 0) {
            std::fprintf(stderr, "datakit: story/%s.txt: a line without its speaker: %s\n", name.c_str(), s.c_str());
            std::exit(1);
        }
        lines[n++] = BreakLine(measure, s.substr(colon + 2));
    }
    return lines;
}

} // namespace

DATAKIT_GENERATOR(story_texts)
{
    const CDialogueMeasure measure;
    for (int set = 0; set < kStoryTextSets; ++set) {
        const std::string name = Story_GetStoryTextFileName(set);
        const std::string source = kit.ReadSource("story/" + name + ".txt");
        datakit::AddNumberedTextTable(kit, name, LANGUAGE_ENGLISH, ParseStorySource(measure, name, source));
    }
}
