// The match scene's draw: one frame in passes (matchview/match_scene_draw.cpp). The match scene
// reaches it through its view upkeep (match/presentation/match_view_lifecycle.h).
#pragma once

void Match_DrawMatchScene();
