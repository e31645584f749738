// Voice lines that depend on which units meet: the lines units say at the start of a match when
// certain others take part, and the line a knocked-out unit says, chosen by who knocked it out.
#pragma once

#include <cstdint>

// Once per match (it sets the match-start-lines flag first).
void Match_PlayMatchStartLines();
// p knocked out by participant q (a player index, or 100 + a neutral-unit index), n times so far.
// True when a line played (the generic knock-out line 19 included).
bool Match_PlayKnockOutLine(int p, int q, int flag, int32_t n);
// The table's category for the pair, 0 when it gives none.
int32_t Match_GetKnockOutLineCategory(int p, int q, int32_t n);
