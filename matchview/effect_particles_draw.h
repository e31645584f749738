// The effect particles' draw (match/effect_particles.h holds them and moves them): each kind in its
// layer, from the effect sheets and planes of matchview/effect_assets.h.
#pragma once

// Layer 4 (the board pass), 3 (the units pass) or 2 (the front pass).
void View_DrawEffectParticles(int layer);
