// The balloons and the rain cloud of the party items: per-player timers that refuse a second use
// while a bunch or a cloud is up over the player's unit (35 s and 33 s, on the user's machine),
// and the objects themselves, handed to the player's record, which updates and draws them with
// the other objects it carries.
#pragma once

#include <cstdint>

#include "ingame_events/party_item_message.h"

constexpr float kBalloonTimerMs = 35000.0f;
constexpr float kCloudTimerMs = 33000.0f;

void Evt_ResetBalloonTimers();
void Evt_ResetCloudTimers();
// Once per frame: each timer runs down by dt, not below 0.
void Evt_UpdateBalloonTimers(float dt);
void Evt_UpdateCloudTimers(float dt);
bool Evt_IsBalloonUp(int32_t player);
bool Evt_IsCloudUp(int32_t player);
float Evt_GetBalloonTimer(int32_t player);
float Evt_GetCloudTimer(int32_t player);

// A valid player's record: a new object over its unit (a player's earlier one of the same kind is
// replaced) and its timer set.
void Evt_ApplyBalloonRecord(const SPartyItemRecord& record);
void Evt_ApplyCloudRecord(const SPartyItemRecord& record);

void Evt_LoadBalloonGraphics();
void Evt_ReleaseBalloonGraphics();
