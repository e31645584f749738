/*
 * Runs two scenes as placeholder frames after clearing the fast-forward flag, and leaves the text
 * loading empty.
 */
#include "campaign/campaign_scenes_stub.h"

#include "shell/base/frame_globals.h"
#include "shell/placeholder_frame.h"

void Story_UpdateStoryScene()
{
    g_FastForwardAllowed = 0;
    Game_RunPlaceholderScene(0xFF281838);
}

void Story_UpdateEnding()
{
    g_FastForwardAllowed = 0;
    Game_RunPlaceholderScene(0xFF000000);
}

void Story_LoadStoryTexts() {}
