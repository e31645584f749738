// Leaving the match scene: once a match is over or given up, everything the match presentation
// holds is cleared, the match's records are released and the next scene is chosen (the results,
// or the room, ending the online match with a reason where it must).
#pragma once

#include <cstdint>

// The match ended normally (the winner sequence finished); the match scene sets it before it
// leaves, the match setup clears it.
extern uint8_t g_MatchEndedFlag;

// What leaving hands over to the screens: closing the settings menu when it is open, the results
// of the local player's match, the room's members when the room comes next, and the campaign's
// flow last of all. The start-up installs the screens' (Game_InstallMatchServices,
// shell/startup/match_services.h); unset, none of them is done.
struct SLeaveMatchHandOver {
    void (*closeSettingsMenu)() = nullptr;
    void (*prepareMatchResults)(int32_t localPlayer) = nullptr;
    void (*updateRoomMembers)() = nullptr;
    void (*advanceCampaignFlow)() = nullptr;
};
void Match_SetLeaveMatchHandOver(const SLeaveMatchHandOver& handOver);

// Called once by the match update instead of the rest of its update: when the pause menu quits
// (g_MatchAbandoned), when the match has ended, or online when the local player was auto-played
// three turns or more.
void Match_LeaveMatchScene();
