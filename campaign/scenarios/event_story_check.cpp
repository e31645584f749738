// A built event story checked against its summary and its rows given field by field.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "campaign/scenarios/event_story_summaries.h"

namespace {

using Faults = std::vector<std::string>;

// Splits at white space. A word that does not start with a number still counts, as 0: "5 12 x"
// gives 5, 12, 0.
std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> out;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        out.push_back(int(std::strtol(word.c_str(), nullptr, 10)));
    return out;
}

// "a-b:value a:value" -> step -> value text.
std::map<int, std::vector<std::string>> StepList(const char* text)
{
    // "3-5:7 4:9" gives step 3 {7}, step 4 {7, 9} and step 5 {7}. A null text gives an empty map,
    // and a token without a colon lists its steps with an empty value, which is enough where only
    // presence matters.
    std::map<int, std::vector<std::string>> out;
    std::istringstream in(text ? text : "");
    for (std::string token; in >> token;) {
        const size_t colon = token.find(':');
        const std::string steps = token.substr(0, colon);
        const std::string value = colon == std::string::npos ? std::string() : token.substr(colon + 1);
        const size_t dash = steps.find('-');
        // atoi stops at the dash, so the whole "3-5" reads as 3 here. A range running backwards
        // adds no step.
        const int a = std::atoi(steps.c_str());
        const int b = dash == std::string::npos ? a : std::atoi(steps.c_str() + dash + 1);
        for (int i = a; i <= b; ++i)
            out[i].push_back(value);
    }
    return out;
}

// A mismatch becomes text such as "1203/4: cue is 13, not 0", with id and step in front. Checking
// goes on afterwards, so one run collects the faults of the whole story.
void Expect(Faults& faults, int32_t id, int step, const char* what, long long got, long long want)
{
    if (got != want) {
        std::ostringstream o;
        o << id << "/" << step << ": " << what << " is " << got << ", not " << want;
        faults.push_back(o.str());
    }
}

// Each step's value against the list; steps the list leaves out against the default.
template <typename Get>
void CheckByStep(Faults& faults, const SStorySummary& s, const std::vector<SStoryStep>& steps, const char* list,
                 const char* what, long long fallback, Get get)
{
    // Only the first value listed for a step counts. The label does more than name the fault:
    // "tint" makes the value read as hexadecimal, so renaming that label would change how its list
    // is parsed.
    const auto listed = StepList(list);
    for (int i = 0; i < int(steps.size()); ++i) {
        const auto it = listed.find(i);
        const long long want = it == listed.end() ? fallback : std::strtoll(it->second[0].c_str(), nullptr,
                                                                          std::string(what) == "tint" ? 16 : 10);
        Expect(faults, s.id, i, what, get(steps[size_t(i)]), want);
    }
}

// The list comes in three forms. "=" gives the distinct cues, "*" gives the cues with their
// repeats, and anything else is a list by step. For steps with cues 13, 0, 13, 24, both "=13 24"
// and "*13 13 24" pass, while "*13 24" fails.
void CheckCues(Faults& faults, const SStorySummary& s, const std::vector<SStoryStep>& steps)
{
    // cues must not be null, as a string is built from it directly; the lists that go straight to
    // StepList may be.
    const std::string cues = s.cues;
    std::vector<int> used;
    for (const SStoryStep& step : steps)
        if (step.soundCue != 0)
            used.push_back(step.soundCue);
    std::sort(used.begin(), used.end());
    if (!cues.empty() && (cues[0] == '=' || cues[0] == '*')) {
        std::vector<int> want = Numbers(cues.substr(1));
        std::sort(want.begin(), want.end());
        std::vector<int> got = used;
        // unique drops only neighbouring repeats, so it relies on the sort above. The wanted list
        // is not thinned out, so after "=" it must name each cue once.
        if (cues[0] == '=')
            got.erase(std::unique(got.begin(), got.end()), got.end());
        if (got != want) {
            std::ostringstream o;
            o << s.id << ": cues";
            for (int c : used)
                o << " " << c;
            o << ", not " << cues;
            faults.push_back(o.str());
        }
        return;
    }
    CheckByStep(faults, s, steps, s.cues, "cue", 0, [](const SStoryStep& st) { return st.soundCue; });
}

// Steps the list leaves out must have no shake at all, since want starts at zero for each step.
void CheckShakes(Faults& faults, const SStorySummary& s, const std::vector<SStoryStep>& steps)
{
    const auto listed = StepList(s.shakes);
    for (int i = 0; i < int(steps.size()); ++i) {
        float want[4][2] = {}; // backdrop, slots 0-2
        const auto it = listed.find(i);
        if (it != listed.end()) {
            for (const std::string& v : it->second) {
                // "bx1", "by1", "s0x1", "s1y1"
                const int which = v[0] == 'b' ? 0 : 1 + (v[1] - '0');
                // The axis letter follows "b" or the slot digit, and the amount follows the axis:
                // "s1y12" sets want[2][1] to 12, "bx1" sets want[0][0] to 1. The digit has to be 0
                // to 2, as it picks the row of want.
                const size_t axisAt = v[0] == 'b' ? 1 : 2;
                want[which][v[axisAt] == 'y' ? 1 : 0] = float(std::atof(v.c_str() + axisAt + 1));
            }
        }
        const SStoryStep& st = steps[size_t(i)];
        for (int a = 0; a < 2; ++a) {
            // Both sides are cut to whole numbers, so a difference in the fraction alone is not
            // reported.
            Expect(faults, s.id, i, a ? "backdrop shake y" : "backdrop shake x", (long long)st.backdropShake[a],
                   (long long)want[0][a]);
            for (int n = 0; n < 3; ++n)
                Expect(faults, s.id, i, a ? "slot shake y" : "slot shake x", (long long)st.slotShake[n][a],
                       (long long)want[1 + n][a]);
        }
    }
}

// A value is two characters with the slot digit second; the first is not looked at and other
// values are skipped. Two entries for one step add up: slots 0 and 2 give {1, 0, 1}.
void CheckAlternate(Faults& faults, const SStorySummary& s, const std::vector<SStoryStep>& steps)
{
    const auto listed = StepList(s.alternate);
    for (int i = 0; i < int(steps.size()); ++i) {
        int want[3] = {0, 0, 0};
        const auto it = listed.find(i);
        if (it != listed.end())
            for (const std::string& v : it->second)
                if (v.size() == 2 && v[1] >= '0' && v[1] <= '2')
                    want[v[1] - '0'] = 1;
        for (int n = 0; n < 3; ++n)
            Expect(faults, s.id, i, "alternate flag", steps[size_t(i)].slotAltPortrait[n], want[n]);
    }
}

// Checks one step against a row of fields split by ";", each a key and its values: "p 12 0 7; s 1;
// L -" wants portraits 12, 0 and 7, speaker 1 and no line. Only the keys given are checked, a
// value left out counts as 0, and an unknown key is passed over.
void CheckTelling(Faults& faults, const STellingRow& row, const SStoryStep& st, int32_t line, const CTexture* picture)
{
    std::istringstream in(row.fields);
    for (std::string part; std::getline(in, part, ';');) {
        std::istringstream words(part);
        std::string key;
        words >> key;
        std::vector<std::string> v;
        for (std::string w; words >> w;)
            v.push_back(w);
        const auto n = [&](size_t i) { return i < v.size() ? std::strtoll(v[i].c_str(), nullptr, 10) : 0; };
        const int id = row.id, i = row.step;
        if (key == "p") {
            for (int k = 0; k < 3; ++k)
                Expect(faults, id, i, "portrait", st.portraitId[k], n(size_t(k)));
        } else if (key == "e") {
            for (int k = 0; k < 3; ++k)
                Expect(faults, id, i, "expression", st.expression[k], n(size_t(k)));
        } else if (key == "f") {
            for (int k = 0; k < 3; ++k)
                Expect(faults, id, i, "frame", st.slotFrame[k], n(size_t(k)));
        } else if (key == "a") {
            for (int k = 0; k < 3; ++k)
                Expect(faults, id, i, "alternate flag", st.slotAltPortrait[k], n(size_t(k)));
        } else if (key == "s") {
            Expect(faults, id, i, "speaker", st.speakerSlot, n(0));
        } else if (key == "c") {
            Expect(faults, id, i, "cue", st.soundCue, n(0));
        } else if (key == "m") {
            Expect(faults, id, i, "music", st.music, n(0));
        } else if (key == "b") {
            Expect(faults, id, i, "backdrop", st.backdrop, n(0));
        } else if (key == "k") {
            Expect(faults, id, i, "kind", st.kind, n(0));
        } else if (key == "t") {
            Expect(faults, id, i, "timer", (long long)st.autoAdvanceMs, n(0));
        } else if (key == "bs") {
            Expect(faults, id, i, "backdrop shake x", (long long)st.backdropShake[0], n(0));
            Expect(faults, id, i, "backdrop shake y", (long long)st.backdropShake[1], n(1));
        } else if (key == "s0" || key == "s1" || key == "s2") {
            const int k = key[1] - '0';
            Expect(faults, id, i, "slot shake x", (long long)st.slotShake[k][0], n(0));
            Expect(faults, id, i, "slot shake y", (long long)st.slotShake[k][1], n(1));
        } else if (key == "pic") {
            // True only for the very picture the caller passed in; a step showing a different one
            // counts as 0.
            Expect(faults, id, i, "picture", st.picture != nullptr && st.picture == picture, n(0));
        } else if (key == "pc") {
            Expect(faults, id, i, "tint", st.pictureColour,
                   (long long)std::strtoull(v.empty() ? "0" : v[0].c_str(), nullptr, 16));
        } else if (key == "L") {
            // "-" or no value stands for -1, the mark in lineOf of a step without a line.
            Expect(faults, id, i, "line", line, v.empty() || v[0] == "-" ? -1 : n(0));
        }
    }
}

} // namespace

// Adds to faults without clearing it, so one list can gather several stories; the result tells
// only whether this call added any. lineOf runs parallel to steps and is negative for a step
// without a line.
bool Scenario_CheckStoryScript(const SStorySummary& s, const std::vector<SStoryStep>& steps,
                               const std::vector<int32_t>& lineOf, int32_t startMusic,
                               const CTexture* picture, std::vector<std::string>& faults)
{
    const size_t before = faults.size();
    // Stops here on a wrong count, because the checks below index steps and lineOf by the same
    // number. They also count on at least one step, as steps.back() is read near the end.
    if (int(steps.size()) != s.steps || lineOf.size() != steps.size()) {
        faults.push_back(std::to_string(s.id) + ": " + std::to_string(steps.size()) + " steps, not " +
                         std::to_string(s.steps));
        return false;
    }
    Expect(faults, s.id, 0, "opening track", startMusic, s.startMusic);
    // The lines: each step's is the one before or the next; together they run first to last.
    int32_t last = s.firstLine - 1, low = -1, high = -1;
    for (int i = 0; i < int(steps.size()); ++i) {
        const int32_t line = lineOf[size_t(i)];
        if (line < 0)
            continue;
        if (line != last && line != last + 1)
            Expect(faults, s.id, i, "line", line, last + 1);
        last = line;
        low = low < 0 ? line : low;
        high = line;
    }
    Expect(faults, s.id, 0, "first line", low, s.firstLine);
    Expect(faults, s.id, 0, "last line", high, s.lastLine);
    // The cast in order of first appearance.
    std::vector<int> cast;
    // Goes step by step and, within a step, from slot 0 to 2. Unit 0 is left out, but a unit whose
    // shown flag is 0 still counts.
    for (const SStoryStep& st : steps)
        for (int k = 0; k < 3; ++k)
            if (st.portraitId[k] && std::find(cast.begin(), cast.end(), st.portraitId[k]) == cast.end())
                cast.push_back(st.portraitId[k]);
    if (cast != Numbers(s.cast)) {
        std::string got;
        for (int c : cast)
            got += " " + std::to_string(c);
        faults.push_back(std::to_string(s.id) + ": cast" + got + ", not " + s.cast);
    }
    CheckCues(faults, s, steps);
    CheckByStep(faults, s, steps, s.music, "music", 68, [](const SStoryStep& st) { return st.music; });
    CheckByStep(faults, s, steps, s.backdrops, "backdrop", 0, [](const SStoryStep& st) { return st.backdrop; });
    CheckByStep(faults, s, steps, s.kinds, "kind", 0, [](const SStoryStep& st) { return st.kind; });
    CheckByStep(faults, s, steps, s.timers, "timer", 0,
                [](const SStoryStep& st) { return (long long)st.autoAdvanceMs; });
    CheckByStep(faults, s, steps, s.tints, "tint", 0xFFFFFFFFll,
                [](const SStoryStep& st) { return (long long)st.pictureColour; });
    // Only the listed steps matter, not their values: a step must have some picture exactly when
    // it is listed. Which picture it is gets checked by the "pic" field of a telling row.
    const auto pictured = StepList(s.pictures);
    for (int i = 0; i < int(steps.size()); ++i)
        Expect(faults, s.id, i, "picture", steps[size_t(i)].picture != nullptr,
               pictured.count(i) ? 1 : 0);
    CheckShakes(faults, s, steps);
    CheckAlternate(faults, s, steps);
    for (size_t n = 0; n < g_EventStoryNarrationCount; ++n) {
        if (g_EventStoryNarration[n].id != s.id)
            continue;
        const std::vector<int> listed = Numbers(g_EventStoryNarration[n].steps);
        for (int i = 0; i < int(steps.size()); ++i) {
            const SStoryStep& st = steps[size_t(i)];
            // The last step never counts as narration, even with slot 2 speaking and shown. The
            // comparison goes both ways: a narrated step missing from the list is as much a fault
            // as a listed one that is not narrated.
            const bool narration = st.speakerSlot == 2 && st.slotFrame[2] && i + 1 < int(steps.size());
            Expect(faults, s.id, i, "narration", narration,
                   std::find(listed.begin(), listed.end(), i) != listed.end());
        }
    }
    // Pairs of unit and number of steps: "12:30" wants unit 12 in 30 steps. A step counts once
    // even if the unit fills two of its slots. Without a colon the wanted number is -1, which no
    // count can match.
    std::istringstream onScreen(s.onScreen);
    for (std::string pair; onScreen >> pair;) {
        const int unit = std::atoi(pair.c_str());
        const size_t colon = pair.find(':');
        const int want = colon == std::string::npos ? -1 : std::atoi(pair.c_str() + colon + 1);
        int got = 0;
        for (const SStoryStep& st : steps)
            got += st.portraitId[0] == unit || st.portraitId[1] == unit || st.portraitId[2] == unit;
        Expect(faults, s.id, 0, ("steps on screen of " + std::to_string(unit)).c_str(), got, want);
    }
    const SStoryStep& end = steps.back();
    // A story with a closing step must end on one with slots 0 and 1 emptied, no cue and no line;
    // slot 2 is not looked at. Otherwise the last step itself has to carry the story's last line.
    if (s.closing) {
        const int i = int(steps.size()) - 1;
        Expect(faults, s.id, i, "closing portrait 0", end.portraitId[0], 0);
        Expect(faults, s.id, i, "closing portrait 1", end.portraitId[1], 0);
        Expect(faults, s.id, i, "closing expression 0", end.expression[0], 0);
        Expect(faults, s.id, i, "closing expression 1", end.expression[1], 0);
        Expect(faults, s.id, i, "closing frame 0", end.slotFrame[0], 0);
        Expect(faults, s.id, i, "closing frame 1", end.slotFrame[1], 0);
        Expect(faults, s.id, i, "closing speaker", end.speakerSlot, 0);
        Expect(faults, s.id, i, "closing cue", end.soundCue, 0);
        Expect(faults, s.id, i, "closing line", lineOf.back(), -1);
    } else {
        Expect(faults, s.id, int(steps.size()) - 1, "last step's line", lineOf.back(), s.lastLine);
    }
    // A row whose step lies outside the story is passed over without a fault.
    for (size_t r = 0; r < g_EventStoryTellingRowCount; ++r) {
        const STellingRow& row = g_EventStoryTellingRows[r];
        if (row.id == s.id && row.step >= 0 && row.step < int(steps.size()))
            CheckTelling(faults, row, steps[size_t(row.step)], lineOf[size_t(row.step)], picture);
    }
    return faults.size() == before;
}
