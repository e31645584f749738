// What the board asks of the match presentation: effect particles, the board camera and its
// scale (match/effect_particles.h, match_camera.h), the field layers' blend shader
// (matchview/effect_assets.h), and the flower groups of card objects.
#pragma once

#include "matchview/effect_assets.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"

class CPanelCardObject;

// Gives a card object lying on a panel its flower group: 4 to 6 flowers on nine candidate points
// around the panel.
void View_AttachFlowerGroup(int panelIndex, CPanelCardObject& object);
