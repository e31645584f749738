/*
 * Defines the one match record and the plain globals behind some of its reference members, with
 * the values they hold before the first match setup.
 */
#include "match/state/match_state.h"

#include "shell/unit_availability.h" // the online-session flag, declared alike

// Stands before the globals it refers to; construction only binds the references to them and reads
// no value.
SMatchState g_MatchState;

uint8_t g_IsMatchHost = 0;
std::vector<int32_t> g_DrawPile;
std::vector<int32_t> g_DiscardPile;
std::vector<int32_t> g_NormaChoices[5];
int32_t g_ChapterCounter = 0;
int32_t g_CurrentPlayer = 0;
int32_t g_MatchPhase = 0;
int32_t g_MatchPhaseTimer = 0;
int32_t g_GoalLevel = 0;
int32_t g_GameMessageSeq = 0;
uint16_t g_MatchSeed = 0;
uint8_t g_MatchSeedKnown = 0;
int32_t g_ChapterBoardEvent = -1;
std::vector<int32_t> g_BoardEventLog;
int32_t g_RansomNoteCount = 0;
uint8_t g_LocalSideWon = 0;
int32_t g_LocalMatchUnitId = 0;
uint64_t g_MatchFrameCount = 0;
uint64_t g_MatchPlayFrameCount = 0;
SInputState g_MatchInput;
std::vector<SRecentCard> g_RecentCards;
