// The steps card effects are made of: unit motions, sounds, popups, the camera, damage, healing,
// stars, cards, statuses and queued events, each in the one form every handler uses.
#pragma once

#include <cstdint>

#include "board/hand_card.h"
#include "match/state/player_event.h"

class CInGamePlayer;

void Fx_Motion(int player, int32_t kind, int32_t duration = -1);
void Fx_Sound(int32_t n);
// Over the player's unit (raised; unraised with raise false); value -1 unless given.
void Fx_Popup(int32_t kind, int player, int32_t value = -1, bool raise = true, float lower = 0.0f);
// Popup 7, sound 19 and motion 2: the card had nothing to act on.
void Fx_Miss(int player, bool raise = true);
void Fx_CameraTo(int player, float zoom = 1.0f, float speed = 0.05f);
void Fx_CameraToCentre(float zoom = 2.0f, float speed = 0.05f);
// Damage dealt; the damage rules knock out a target whose HP reaches 0.
int32_t Fx_Damage(int attacker, int target, int32_t amount, bool bypassModifiers = false, bool popup = true,
                  bool motion = true, bool voice = true);
void Fx_KnockOut(int player);
void Fx_Revive(int player);
int Fx_Heal(int player, int amount, bool overHeal = false);
void Fx_GainStars(int player, int amount, int burst, int argument = -1);
int Fx_TakeStars(int player, int amount);
void Fx_Draw(int player, int count);
void Fx_DiscardHand(int player);
void Fx_GiveCard(int player, int32_t cardId, uint8_t toDiscard = 0);
void Fx_GiveEntry(int player, const SHandCard& entry);
void Fx_Status(int player, int32_t cardId, int32_t turns, int32_t source, int32_t stacks, bool add = false,
               int32_t extra = -1);
void Fx_FieldEffect(int32_t cardId, int32_t turns, int32_t source);
// The card's duration from the card table.
int32_t Fx_CardTurns(int32_t cardId);
void Fx_Queue(const SPlayerEvent& event);
SPlayerEvent Fx_Event(int player, int32_t kind);
// The co-op form of a base card in the co-op mode.
int32_t Fx_Co(int32_t cardId);
// Star sprites from a player's HUD corner (card effects: 440 and 220; the leader loss: 420, 210).
void Fx_StarSpritesFromCorner(int player, int count, int32_t motion, int owner, bool lossCorner = false);
void Fx_StarSpritesFromCentre(int count, int32_t motion, int owner);
bool Fx_IsLocalHuman(int player);
void Fx_Achievement(int32_t id);
