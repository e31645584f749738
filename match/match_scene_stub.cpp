#include "match/match_scene_stub.h"

#include "match/match_setup.h"
#include "shell/game_globals.h"
#include "shell/placeholder_frame.h"

void Match_UpdateMatchScene()
{
    // The first update after the switch to the match sets the match up (the setup clears the
    // flag); the turn flow of later updates comes with the match scene itself.
    if (g_Game.sceneInit)
        Match_SetupNewMatch();
    Game_RunPlaceholderScene(0xFF104010);
}

void Match_OnMouseWheel(int) {}
