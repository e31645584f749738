// Small operations the board effect sequences share: motions, announcements, the board overview
// camera, panel tests, the free-panel lists of the scatters and the checks of a host's message.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/state/game_messages.h"

namespace fx {

// Match_SetPlayerMotion with colour parameters 1, 1, 1, 1; duration -1 is the default.
void Motion(int player, int32_t kind, int32_t duration = -1);
// The board event's announcement over the screen centre, 150 frames, forced.
void Announce(int32_t eventId);
// The camera to the board origin with the zoom and speed.
void CameraToOrigin(float zoom, float speed);
// The camera to the player's unit (raised) moved by the offset.
void CameraToPlayer(int player, float zoom, float speed, SVector3 offset = Board_Vector(0.0f, 0.0f, 0.0f));
SVector3 UnitPos(int player, bool raise);
SVector3 PanelPos(int panel);

bool IsPanelIndex(int panel);
bool IsRealPanel(int panel);
// Some player record's current panel is this one.
bool PlayerStandsOn(int panel);
bool IsValidPlayer(int player);
bool IsLocalHuman(int player);
// The free panels of the scatters: real, base kind not 25, nobody standing there (counted), and
// of those the ones without a card (the candidates), in index order.
int CountScatterPanels(std::vector<int32_t>* candidates);

// A ring's reach in screen pixels: the board point projects inside the square of half-size
// `reach` around the centre (strictly) and closer to it than reach + 10.
bool InsideRing(const float centre[2], int reach, const SVector3& world);

// A host's message refused: logs what and why; the sequence then ends as a no-op.
void LogRefused(const char* sequence, const char* what, int value);

// Reads n 16-bit panel indices from the message at offset; false (logged) when n is outside
// 0..capacity or an index is not a real panel of the board.
bool ReadPanelList(const SGamePacket& message, int offset, int n, int capacity, int32_t* out, const char* sequence);

} // namespace fx
