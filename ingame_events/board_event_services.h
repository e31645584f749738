// What the board asks of the in-match events: the bomb wobble, the snow-castle event's bonus and
// the snow mode's per-turn step of a panel.
#pragma once

#include <cstdint>

struct SPanelBombMotion;
class CPanel;
class CQZAGameEvent_SnowCastle; // ingame_events/snow_castle_event.h

// Drift -5..5, angle 0..360, spin 0.01..0.02, hover height 2..4 and period 5..15, a second angle
// 0..360, countdown -1, growing, scale 0.66..0.74, alpha 1 (eight draws of the global generator).
void Evt_InitPanelBombMotion(SPanelBombMotion& motion);
// The match's snow-castle event in game mode 5 (its slot's object), or null.
CQZAGameEvent_SnowCastle* Evt_FindSnowCastleEvent();
// Game mode 5 only: grows or previews the panel's pile as its visits age.
void Evt_TickPanelSnow(CPanel& panel);
