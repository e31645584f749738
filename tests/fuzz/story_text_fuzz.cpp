// A story text file of any bytes read the way the story scene reads one: its lines fetched with
// the player's name put in, and each line typed out one character a step (an invalid byte counts
// as one), which must reach the line's end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "campaign/story_texts.h"
#include "engine/utf8.h"
#include "text/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::stringstream s(std::string(reinterpret_cast<const char*>(data), size));
    TextNumberedTable lines;
    Text_ReadNumberedTexts(s, lines);
    g_StoryTexts.clear();
    g_StoryTexts[kStoryTextSetToren] = lines;
    STextObject line;
    for (const auto& entry : lines) {
        int32_t counter = entry.first;
        Story_GetStoryLine(line, kStoryTextSetToren, counter);
        if (counter != entry.first + 1)
            std::abort();
        const std::string& text = line.text;
        size_t typed = 0, steps = 0;
        while (typed < text.size()) {
            size_t next = typed + 1;
            Eng_Utf8DecodeAt(text.data(), text.size(), typed, &next);
            if (next <= typed)
                std::abort();
            typed = next;
            if (++steps > text.size())
                std::abort();
        }
    }
    int32_t missing = -7;
    Story_GetStoryLine(line, kStoryTextSetToren, missing);
    return 0;
}
