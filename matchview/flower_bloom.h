// Kind 66: flowers bloom over the board. A ring spreads from the user's unit; every panel it
// reaches dips once, and the encounter and drop panels burst into stars, grow grass and a little
// later turn into their draw and bonus counterparts for three turns, a bed of flowers lying on
// them. At 1100 updates every such panel the ring missed is turned as well and a field effect of
// the card is added.
//
// Which panels the ring reaches while it spreads is measured in screen pixels of this window (its
// size, the wheel zoom and the pan), so it may differ between machines; the end state does not,
// because the last update turns every panel the ring missed. No rule may depend on the ring's
// timing.
#pragma once

#include <cstdint>
#include <map>

#include "engine/graphics/vector_math.h"

class CPanelCardObject;

constexpr int32_t kFlowerCard = 750;

struct SFlowerBloomRecord {
    uint8_t active = 0;
    int16_t state = 100; // 100 the aura, 200 the ring
    int32_t frames = 0;
    int16_t user = -1;
    // Panel index -> the update (frames) at which it bloomed.
    std::map<int32_t, int32_t> bloomed;
};

extern SFlowerBloomRecord g_FlowerBloom;

void View_StartFlowerBloom(int user);
void View_UpdateFlowerBloom();
// The kind a bloomed panel turns into: 3 -> 4, 20 -> 8, 6 -> 5, 10 -> 9; 0 for any other.
int32_t View_FlowerPanelKind(int32_t kind);
// True when the panel bloomed (a kind that turns): grass and a star cloud on it.
bool View_BloomPanel(int32_t kind, int panel);
// Turns the panel for three turns and lays a bed of flowers on it; nothing for other kinds.
void View_ConvertFlowerPanel(int32_t kind, int panel);
// 4 to 6 flowers on a jittered 3 x 3 pattern around the panel (the object's own position when the
// panel is not one of the board's).
void View_PlantPanelFlowers(int panel, CPanelCardObject& object);
void View_MakeBigStarCloud(const SVector3& position, int32_t lifetime);

void View_ResetFlowerBloom();
