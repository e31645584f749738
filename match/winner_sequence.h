// The end of a match: the winner sequence takes over the match scene once the match is decided.
// The placings are fixed, the result goes to the other machines of an online room, the units
// cheer or sulk, a banner spells out the win, the ranking rows slide in, the local player's
// statistics and achievements are reported, and after a fade the scene leaves for the results.
// The match phase stays 1100 meanwhile.
#pragma once

#include <cstdint>
#include <vector>

struct SWinnerSequence {
    uint8_t active = 0;
    int32_t state = 0;       // 100 celebration, 800 ranking and statistics, 900 fade-out
    int32_t bannerTimer = 0; // frames since the start
    int32_t stateTimer = 0;  // frames in the state
    int32_t winnerSlot = 0;  // the winning player index when 0..3, else 0
    uint8_t statisticsDone = 0;
};

struct SWinnerBannerLetter {
    int32_t timer = 0;
    float x = 0.0f, y = 0.0f;
    int32_t letter = 0; // cell of a 4-column sheet of 120 x 120 cells from 240 px down
    float startRadius = 0.0f, startAngle = 0.0f, startSize = 0.0f;
};

struct SWinnerRankingRow {
    int32_t score = 0;
    int32_t player = 0;
};

extern SWinnerSequence g_WinnerSequence;
extern std::vector<SWinnerBannerLetter> g_WinnerBannerLetters;
extern std::vector<SWinnerRankingRow> g_WinnerRanking;
extern int32_t g_WinnerRowDelays[4];

constexpr int32_t kMatchDecidedPhase = 1100;

// Called once by the winner check; quiet skips the closing voice lines.
void Match_StartWinnerSequence(int winner, bool quiet);
// True once the sequence has finished (the scene then leaves for the results).
bool Match_UpdateWinnerSequence();
// The sequence's draw is matchview's (matchview/winner_sequence_draw.h).
// The result notice to the room (host: with a new session id) and the room's state back.
void Match_BroadcastMatchResult();
// Whether player i counts as a winner of the decided match.
bool Match_IsMatchWinner(int player);
