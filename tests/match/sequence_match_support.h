// Whole computer matches that count the effect sequences they run: a match's result with how
// often each sequence kind started, and the table of a batch's counts for the test's output.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "match/sequences/effect_sequences.h"
#include "tests/support/cpu_match.h"

namespace matchtest {

// How often each sequence of `kinds` started since View_ClearEffectSequenceStarts.
inline std::map<int32_t, int32_t> CountSequenceStarts(const std::vector<int32_t>& kinds)
{
    std::map<int32_t, int32_t> started;
    for (int32_t kind : kinds)
        started[kind] = View_CountEffectSequenceStarts(kind);
    return started;
}

struct SSequenceMatch {
    int winner = -1;
    int chapters = 0;
    long updates = 0;
    uint64_t hash = 0;
    std::map<int32_t, int32_t> started;
};

// The finished match with the starts of the sequences of `kinds`.
inline SSequenceMatch SequenceMatch(const testsupport::SCpuMatchResult& m, const std::vector<int32_t>& kinds)
{
    SSequenceMatch r;
    r.winner = m.winner;
    r.chapters = m.chapters;
    r.updates = m.updates;
    r.hash = m.hash;
    r.started = CountSequenceStarts(kinds);
    return r;
}

// "kind: 29=3 30=1 ...", the counts of a batch of matches.
inline std::string SequenceTable(const std::map<int32_t, int32_t>& seen)
{
    std::string table = "kind:";
    for (const auto& [kind, n] : seen)
        table += " " + std::to_string(kind) + "=" + std::to_string(n);
    return table;
}

// The batch's table printed and recorded as the test's "kinds" property, and every kind of
// `kinds` expected to have started at least once.
inline void ExpectEveryKindRan(const std::map<int32_t, int32_t>& seen, const std::vector<int32_t>& kinds)
{
    const std::string table = SequenceTable(seen);
    std::printf("%s\n", table.c_str());
    ::testing::Test::RecordProperty("kinds", table);
    for (int32_t kind : kinds) {
        const auto it = seen.find(kind);
        EXPECT_GT(it == seen.end() ? 0 : it->second, 0) << "kind " << kind << " never ran; " << table;
    }
}

} // namespace matchtest
