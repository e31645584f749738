// The plain operations of one player record: its counters, pet, pose, positions, colours, team
// and co-op values, idle clock, controller tests, movement step and ranking score. Operations
// that take a player index do nothing (or return their fallback) for an invalid index.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/in_game_player.h"

int32_t Match_GetStars(const CInGamePlayer& p);
int32_t Match_GetWins(const CInGamePlayer& p);

int32_t Match_GetPlayerPet(const CInGamePlayer& p);
// Also puts the pet at the origin and clears its trail.
void Match_SetPlayerPet(CInGamePlayer& p, int32_t petId);

int32_t Match_GetPlayerPoseOverride(const CInGamePlayer& p);
void Match_ClearPlayerPoseOverride(CInGamePlayer& p);
// A pose below 6 is raised by 6 for a unit in its transformed form.
void Match_SetPlayerPoseOverride(CInGamePlayer& p, int32_t pose);
int32_t Match_PoseForForm(const CInGamePlayer& p, int32_t pose);

void Match_GetPlayerScreenPos(const CInGamePlayer& p, float out[2]);
void Match_SetPlayerScreenPos(CInGamePlayer& p, float x, float y);
SVector3 Match_GetPlayerBoardPos(int player); // the zero vector for an invalid index
void Match_SetPlayerBoardPos(int player, const SVector3& position);

uint32_t Match_GetPlayerColour(const CInGamePlayer& p);
// From the colour table by player n's turn slot (players 0..3), else grey.
void Match_SetPlayerColourFrom(CInGamePlayer& p, int n);
uint32_t Match_GetPlayerSeatColour(const CInGamePlayer& p);
// The display colours (ARGB) of the records 0..3, by turn slot (the HUD window slot) mod 4.
extern const std::vector<uint32_t> g_PlayerDisplayColours;

// The co-op values read -1, -1, 0 and false outside the co-op mode.
int32_t Match_GetPlayerTeam(const CInGamePlayer& p);
void Match_SetPlayerTeam(CInGamePlayer& p, int32_t team);
int32_t Match_GetCoopRole(const CInGamePlayer& p);
int32_t Match_GetCoopRole(int32_t player); // -1 for an invalid index too
void Match_SetCoopRole(CInGamePlayer& p, int32_t role);
int32_t Match_GetCoopLevel(const CInGamePlayer& p);
void Match_SetCoopLevel(CInGamePlayer& p, int32_t level);
bool Match_UsesCoopRoleHyper(const CInGamePlayer& p);
bool Match_UsesCoopRoleHyper(int32_t player);
void Match_SetCoopRoleHyper(CInGamePlayer& p, bool use);
void Match_SetPlayerIndex(CInGamePlayer& p, int32_t index);

std::vector<SStatusEffect>* Match_GetStatusListAddress(CInGamePlayer& p);
SVoiceState* Match_GetVoiceState(CInGamePlayer& p);
SPlayerIdleClock Match_GetIdleClock(CInGamePlayer& p);

bool Match_IsKnockedOut(const CInGamePlayer& p);
bool Match_IsComputerControlled(const CInGamePlayer& p, bool withAutoPlay);
bool Match_IsCoopBoss(const CInGamePlayer& p);

bool Match_HasArrived(const CInGamePlayer& p);
void Match_ResetMoveProgress(CInGamePlayer& p);
// Progress += (0.025 + min(0.02, 0.01 x held cards 1031)) x x.
void Match_AdvanceStep(CInGamePlayer& p, float x);
void Match_FacePlayerTowards(CInGamePlayer& p, float x);
// Starts the action countdown of a human not on auto-play.
void Match_StartPlayerIdleTimer(CInGamePlayer& p, int seconds);

int32_t Match_GetRankingScore(const CInGamePlayer& p);
int32_t Match_GetPlayerUnitCard(const CInGamePlayer& p);
// Writes the point 14 places ahead in the ring and puts the pet on the oldest point.
void Match_AddPetTrailPoint(CInGamePlayer& p, const SVector3& pos, float z);
