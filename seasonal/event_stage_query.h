// Whether a seasonal event has reached the stage the match asks about.
#pragma once

class CQZAEvent;

// The event has reached its stage: progress 15 or more and its second counter (the stand-in's
// first event word) at least 1.
bool Season_IsEventStageReached(const CQZAEvent* event);
