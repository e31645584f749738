// Star confetti as the match asks for it: the winner's shower of small star planes that drift and
// spin in front of the camera. matchview/star_confetti.h shows it.
//
// Each star's place, drift, spin and picture are drawn from the match's generators (g_Random and
// the C library's) when the match asks for the shower, shown or not, so that a match draws the
// same numbers with a window and without one: Match_SpawnStarConfetti draws them and hands them to
// the view.
#pragma once

#include <cstdint>
#include <vector>

struct SStarConfetti {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float vx = 0.0f, vy = 0.0f, vz = 0.0f;
    float yaw = 0.0f, roll = 0.0f, pitch = 0.0f; // radians
    int32_t picture = 0;                        // 0..4
};

constexpr int kStarConfettiPictures = 5;

class IMatchConfettiView {
public:
    virtual ~IMatchConfettiView() = default;
    // Replaces the shower that is showing.
    virtual void ShowStarConfetti(const std::vector<SStarConfetti>& stars) = 0;
};

// The installed confetti view, or the null one (which records each call).
IMatchConfettiView& Match_ConfettiView();
// nullptr puts the null one back.
void Match_InstallConfettiView(IMatchConfettiView* view);

// n stars, each drawn in this order: the picture (the C library's generator), roll, yaw and pitch
// in -pi..pi, the drift (x and y in -1..1, z in -2..-1), the place (x and y in -500..500, z in
// 300..1300), all of g_Random.
std::vector<SStarConfetti> Match_RollStarConfetti(int32_t n);
// Draws a shower of n stars and hands it to the confetti view.
void Match_SpawnStarConfetti(int32_t n);
