// Stand-ins for the match scene and its wheel handling, until the match is built (docs/stubs.md).
#pragma once

void Match_UpdateMatchScene();
void Match_OnMouseWheel(int delta);
