// Star confetti: small textured planes with star pictures that drift and spin in front of the
// camera (the winner sequence and the main menu). The caller sets up the 3-D camera.
#pragma once

#include <cstdint>
#include <vector>

#include "match/presentation/match_confetti_view.h"

class CModel;
class CTexture;

extern std::vector<SStarConfetti> g_StarConfetti;
extern CTexture* g_StarTextures[kStarConfettiPictures];
extern CModel* g_StarPlaneModels[kStarConfettiPictures];

// A shower of n stars drawn by Match_RollStarConfetti replaces the one showing.
void View_SpawnStarConfetti(int32_t n);
// The given shower replaces the one showing (the confetti view of the match's presentation).
void View_ShowStarConfetti(const std::vector<SStarConfetti>& stars);
// Two steps of motion and spin per call.
void View_UpdateStarConfetti();
void View_DrawStarConfetti();
void View_ClearStarConfetti();
void View_LoadStarTextures();
void View_ReleaseStarTextures();
