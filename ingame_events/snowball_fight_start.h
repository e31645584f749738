// The way into a snowball fight in the Christmas-2018 mode: whether a player may start one, what
// it costs, the start itself (here or from another machine's start message) and the fight's
// pictures, loaded and released with the mode's graphics.
#pragma once

#include <cstdint>
#include <string>

#include "match/state/game_packet.h"

extern int g_SnowFightCost;
extern std::string g_SnowFightCostText;

// Not fought or played a card this turn, no fight ban, enough snow, and a living player on the
// ring of panels exactly four away.
bool Evt_CanStartSnowballFight(int player);
// Pays the cost, gathers the two sides round the attacker and the target panel, starts the fight on
// the event stack and puts the turn in phase 211. A start made here is sent to the other machines.
void Evt_StartSnowballFight(int attacker, int targetPanel, uint16_t seed);
// Another machine's start message of the attacker: started when the panel is a panel and the
// attacker may start a fight here too; otherwise dropped with a log line. True when started.
bool Evt_ApplySnowballStartMessage(int attacker, const SGamePacket& message);
std::string Evt_GetSnowFightCostText();
// Whether the match's fight runs, and the fight's questions for the rules and the idle clock.
bool Evt_IsSnowballFightActive();
int Evt_GetSnowballFightRole(int player);
bool Evt_IsSnowballFightChoosing(int player);

// The fight's steps of the Christmas-2018 graphics load and release.
void Evt_LoadSnowballFightGraphics();
void Evt_ReleaseSnowballFightGraphics();
