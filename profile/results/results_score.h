// The score of a finished match for the local player: the twelve score rows, their total (star
// decay after 60 chapters, at most 10000), the player experience an online match earns, the
// online games statistics and the values the results' setup reads later.
#pragma once

#include <cstdint>

// What the score is made from: the player's match record and the match's circumstances.
struct SScoreInput {
    int32_t stars = 0, level = 0, wins = 0, bosses = 0, cardsUsed = 0, traps = 0;
    int32_t knockedOut = 0, misfortunes = 0, idleTimeouts = 0, rank = 0;
    bool localSideWon = false;
    bool online = false, roomPrivate = false;
    int32_t remoteHumans = 0; // remote humans in the match now
    int32_t chapters = 0;     // R
    bool campaignStageWon = false;
    int32_t campaignBonus = 0, difficulty = 1;
    bool validPlayer = true;
};

// Rows, decay, total and shown row count into g_Results.
void Results_ScoreRows(const SScoreInput& in);

// The level factor of the experience: the remote players' average level over the local one, 1.0
// below 1, at most 1.25; 1.0 when there are no chapters or no local level to divide by.
double Results_ExperienceFactor(int32_t remoteLevelSum, int32_t chapters, int32_t remoteHumans,
                                int32_t localLevel);
// The experience of a total: stars above 500 count as 500, times the factor, plus a fifth; doubled
// on request; within 0..10000.
int32_t Results_ExperienceFor(int32_t total, int32_t stars, double factor, bool doubled);
// An online match counts (for experience and the games statistics) when remote humans took part at
// its start and on more chapter starts than half its chapters.
bool Results_MatchCounts(bool online, int32_t chapters, int32_t remoteAtStart, int32_t remoteHumanSum);
// 1.25 - the fast-forwarded share in whole percent / 100, within 0.25..1.0; 1.0 online or with no
// updates counted.
float Results_SpeedFactor(bool online, uint64_t updates, uint64_t fastUpdates);

// The two hidden milestones, kept in the shop's flag bytes 0..3 of the save: matches played in
// colour 8 (5 each, 10 with experience; at 100 the autumn pack, item 4000, is offered) and unit
// 109's count (at 10 the winter pack, item 5000, is offered). Each offer queues its item notice
// once; a pack offered or bought stops its counter.
void Results_AdvanceHiddenMilestones(int32_t firstLookColour, bool experience, int32_t unit109Count);

// Everything for the local player index: reset first; an index that is not a player's leaves
// everything reset. Raises the online games statistics of a counted match (the only place that
// does).
void Results_ComputeScore(int32_t player);

// Whether a person plays at this machine (a local human seat, played by hand or on auto-play).
bool Results_PersonSeated();
// What leaving a finished match hands over: the results move on by themselves online, and when no
// person sits at this machine (a match of computer players alone), then the score is computed.
void Results_PrepareMatchResults(int32_t localPlayer);
