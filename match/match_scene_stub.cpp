#include "match/match_scene_stub.h"

#include "shell/placeholder_frame.h"

void Match_UpdateMatchScene() { Game_RunPlaceholderScene(0xFF104010); }
void Match_OnMouseWheel(int) {}
