// The effect sequences' table of kinds (match/sequences/effect_sequences.h) as the sequences stand
// today, their updates beside their looks in matchview, and the looks of those that draw something
// of their own. The start-up installs the table for every run, shown or headless, since the match
// runs the sequences whether or not it is drawn.
#pragma once

#include <cstdint>

// Hands the table and the reset of the sequences' records to the framework.
void View_InstallEffectSequenceKinds();
// The kind's look while its sequence is active; nothing for a kind that draws nothing.
void View_DrawEffectSequence(int32_t kind);
