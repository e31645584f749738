// What the board asks of the match: the game mode, the players and a few player operations.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/in_game_player.h"

class CQZAGameObject_ChocolateChip;

// 0 standard, 1 chocolate chips, 2 spring, 3 co-op bosses, 4 candy, 5 snow castle.
enum EGameMode : int32_t {
    GameModeStandard = 0,
    GameModeChocolate = 1,
    GameModeSpring = 2,
    GameModeCoopBoss = 3,
    GameModeCandy = 4,
    GameModeSnowCastle = 5,
};

extern int32_t g_GameMode;
extern std::vector<CInGamePlayer> g_Players;
// The index of the match's field in the field list.
extern int32_t g_MatchFieldNumber;
// Panels where the current slide ends (the movement code's list).
extern std::vector<int32_t> Match_SlideStops;

bool Match_IsValidPlayerIndex(int n);
SVector3 Match_GetPlayerBoardPos(int player);
void Match_SetPlayerBoardPos(int player, const SVector3& position);
// Shown chip count + n, capped at the carried count.
void Match_AddShownChips(int player, int n);
// Credits the chip (doubled while card 1100 is in the hand, unless the unit is 20030) and keeps an
// owned copy of the flying chip in the player's carried objects.
void Match_CollectChocolateChip(int player, const class CQZAGameObject_MovingChocolateChip& chip);
// Snow-castle mode only: snow + amount, clamped to 0..9999.
void Match_AddSnow(int player, int amount);
void Match_AttachPlayerObject(int player, std::unique_ptr<CQZAGameObject_Movable> object);
void Match_UpdatePlayerObjects(int player);
void Match_ShowPlayerGainText(int player, int number, uint32_t colour);
int Match_CountCardInHand(int player, int32_t cardId);
bool Match_IsPanelIcy(int panelIndex);
// Integer screen point of a world position through the match camera (the last applied camera when
// there is none); false when the point lies behind it.
bool Match_ProjectToScreenInt(const SVector3& world, int32_t out[2]);
