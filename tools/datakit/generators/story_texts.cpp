// The story dialogue files, one per campaign or seasonal story: define/en/<name>.txt, numbered
// lines. Each campaign's lines are written in sources/story/<name>.txt, one after another with
// the code of the speaker (which the campaign's step tables are written from); the kit numbers
// them and drops the codes. A story without a source file gets an empty file.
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

// A source: comment lines "#", scenario marks "== <id> ...", "@<n>" to go on at line n, and the
// numbered lines "<speaker>[/<pose>]: <text>".
std::map<int, std::string> ParseStorySource(const std::string& name, const std::string& bytes)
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
        lines[n++] = s.substr(colon + 2);
    }
    return lines;
}

} // namespace

DATAKIT_GENERATOR(story_texts)
{
    for (int set = 0; set < kStoryTextSets; ++set) {
        const std::string name = Story_GetStoryTextFileName(set);
        const std::string source = kit.ReadSource("story/" + name + ".txt");
        datakit::AddNumberedTextTable(kit, name, LANGUAGE_ENGLISH, ParseStorySource(name, source));
    }
}
