/*
 * Defines the match record and its plain globals, zeroed or empty. The record's onlineMatch refers
 * to g_OnlineSession, so writing either changes both.
 */
#include "shell/match_state.h"

#include "shell/unit_availability.h" // the online-session flag, declared alike

SMatchState g_MatchState;

uint8_t g_IsMatchHost = 0;
std::vector<int32_t> g_DrawPile;
std::vector<int32_t> g_DiscardPile;
int32_t g_ChapterCounter = 0;
int32_t g_CurrentPlayer = 0;
int32_t g_MatchPhase = 0;
int32_t g_MatchPhaseTimer = 0;
int32_t g_GoalLevel = 0;
int32_t g_GameMessageSeq = 0;
SInputState g_MatchInput;
