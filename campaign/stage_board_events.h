// The board events a campaign stage allows: the stage's event flags below stage 1000, a fixed
// list of up to three events from 1000 up.
#pragma once

void Story_SetStageBoardEvents();
