// What a player holds and the only ways rules change it: hit points, stars, wins, hand cards and
// the shared piles, cards lying on panels, and the counters of the seasonal modes (chips, snow
// and castles, candies). Caps: 9999 stars, chips and snow; drawing stops at 10 hand cards; at most
// 4 candies. Operations taking a player index ignore an invalid one (returning 0, false or -1).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/hand_card.h"

class CInGamePlayer;
class CQZAGameObject_MovingChocolateChip;
struct SCandyIcon;

constexpr int kHandCardLimit = 10;
constexpr int32_t kCounterCap = 9999;

// HP gained.
int Match_HealPlayer(int player, int amount, bool allowOverMax, bool showPopup, bool silent);
void Match_RecalcMaxHp(int player);
int Match_GetHandLimit(const CInGamePlayer& record);

// Source kinds of the star particles: 1 screen centre, 2 the player, 3 the player given as the
// source argument, 4 and 5 the battle side of the source argument; any other kind shows the stars
// at once.
void Match_AddStars(int player, int count, int sourceKind, int sourceArgument, bool shareWithTeam,
                    bool unitBonus);
int Match_StarBonusForUnit(int player, int count);
// Stars actually taken from the player.
int Match_RemoveStars(int player, int amount, bool shareWithTeam);
void Match_CapStars(int player);
void Match_AddPlayerWins(CInGamePlayer& record, int amount, bool shareWithTeam);

// The shared draw pile (front = next card), refilled from the discard pile when it runs out.
SHandCard Match_DrawFromPile(int player, bool flipped);
void Match_DrawCardsToHand(CInGamePlayer& record, int count, bool flipped);
bool Match_DiscardHandCard(CInGamePlayer& record, int handIndex, int discardMode);
int Match_CountCardInHand(const CInGamePlayer& record, int32_t cardId);
int Match_CountCardInHand(int player, int32_t cardId);
// Kinds 8..12 count as 2..6.
int Match_CountHandCardsOfKind(const CInGamePlayer& record, int32_t kind);
bool Match_RevertPairedCard(int32_t cardId, int player, bool skipIndexCheck);
// A card leaving play: mode 1, played by a valid player (a card that does not go to the discard
// pile leaves play).
void Match_DiscardCard(int32_t cardId, int player, int mode, bool toPile);
// Cards 159, 200 and 202 from the draw pile, then the discard pile, into the hand (at most two, one
// for a hand of nine).
void Match_PullCardsFromPiles(int player);

void Match_PlacePanelCard(int panel, int32_t cardId, int owner, uint8_t flag);
void Match_ClearPanelCards(int panel, bool discardCard, bool discardExtras);

// Chocolate chips (game mode 1).
void Match_CollectChocolateChip(int player, const CQZAGameObject_MovingChocolateChip& chip);
void Match_CountUpShownChips(int player, int n);
void Match_BankChips(int player);

// Snow and castles (game mode 5; nothing, or -1, in other modes).
int Match_GetSnowCount(int player);
int Match_GetCastleCount(int player);
void Match_AddSnow(int player, int n);
void Match_RemoveSnow(int player, int n);
void Match_SetSnowCount(int player, int n, bool jump); // n kept within 0..9999
void Match_CountUpShownSnow(int player, int n);
void Match_SetCastleCount(int player, int n);
void Match_ClearSnow(int player); // any mode

// Candies (game mode 4). Outside mode 4 the list is emptied and returned empty.
std::vector<std::unique_ptr<SCandyIcon>>* Match_GetCandyList(int player);
int Match_CountCandies(int player);
int32_t Match_GetFavouriteCandy(int player);
void Match_SetFavouriteCandy(int player, int32_t kind);
void Match_GiveCandy(int player, int32_t kind);
void Match_ReleaseCandy(int player, bool all, int index);
void Match_PassCandy(int player, int target, int index);
void Match_ConvertCandiesToStars(int player);
void Match_DropLeavingCandies(int player);
void Match_UpdateCandies(int player);
