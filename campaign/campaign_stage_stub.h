// Stand-in for what the match asks of a campaign stage, until the campaign mode is built
// (docs/stubs.md): the stage's rule set-up (nothing). The strength of each computer opponent and
// the campaign character are the match state's (match/state/campaign_match_setup.h); the
// difficulty and the progress are the save's.
#pragma once

// The stage's board and rule parameters before its match (nothing in the stand-in).
void Story_ApplyStageRules();
