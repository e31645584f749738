// Stand-ins for the match scene and its wheel handling, until the match scene is built
// (docs/stubs.md): the first update runs the match setup, then a plain frame is drawn.
#pragma once

void Match_UpdateMatchScene();
void Match_OnMouseWheel(int delta);
