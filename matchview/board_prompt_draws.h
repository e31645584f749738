// The look of the two board prompts (match/board_prompts.h): the target-player prompt's faces and
// rings in the corners or its portrait buttons, and the destination prompt's arrows. They read the
// prompts' records; the match draw calls them.
#pragma once

void Match_DrawTargetPrompt();
// Places the arrows again (match/board_prompts.h) before it draws them.
void Match_DrawDestinationPrompt();
