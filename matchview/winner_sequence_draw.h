// The winner sequence's draw (match/winner_sequence.h runs the sequence): the darkening under the
// HUD's last pieces, and the star confetti under the match camera with the bands in the colour of
// the winner's turn slot.
#pragma once

void Match_DrawWinnerSequence();
void Match_DrawWinnerFade();
