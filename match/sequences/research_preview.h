// The Research preview's resolution in phase 551: the board shows the top cards of the draw pile
// (matchview/board_pass.h draws them), and the phase's update hands the battle cards among them to
// the player whose field effect 1003 asked for it.
#pragma once

// Called every update of phase 551; it acts while the phase timer is 100 to 149: up to three
// battle cards from the top of the draw pile go to the source player of field effect 1003, each
// for one stack of its status 1003; then a popup, a sound and the phase timer to 150.
void View_ResolveResearchPreview();
