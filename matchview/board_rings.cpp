// The coloured rings under the units and the shadows of the home marks, spread apart where
// several share a panel, in the depth order of the unit pass.
#include "board/field_info.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/board_pass_common.h"
#include "matchview/unit_draw_list.h"
#include "shell/board_piece_textures.h"

void View_DrawPlayerRings()
{
    // The list holds units and home marks together: ids from base upwards are home marks, which
    // get a shadow, and lower ids index g_Players directly.
    const std::vector<SUnitDrawEntry> list = View_BuildUnitDrawList();
    const int base = View_HomeBase();
    for (const SUnitDrawEntry& e : list) {
        const float d = View_UnitSpread(e);
        const CPanel* panel = View_Panel(e.panel);
        const float panelZ = panel ? panel->GetPosition().z : 0.0f;
        if (e.id >= base) {
            View_DrawBoardModel(g_HomeMarkShadowModel, View_Point(e.x + d, e.y - d, panelZ + 47.0f),
                                View_FacingCamera());
            continue;
        }
        CInGamePlayer& p = g_Players[size_t(e.id)];
        float& angle = p.animPhases[0]; // the ring angle, degrees
        // The angle advances per call, not per match update: at 0.8 degrees a turn takes about 450
        // draws. Calling this twice in a frame would double the speed.
        angle += 0.8f;
        if (angle >= 360.0f)
            angle = 0.0f;
        SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
        Match_ComputePlayerUnitPos(e.id, at);
        if (e.id == View_TurnPlayer()) {
            at.x += 0.5f;
            at.y += 0.5f;
        }
        // The spread d moves pieces sharing a panel along the diagonal, +x and -y, as it does for
        // the shadows above.
        at = View_Point(at.x + d, at.y - d, at.z + panelZ);
        SBoardModelDraw how;
        how.scale[0] = how.scale[1] = how.scale[2] = 0.85f;
        how.rotationZ = View_AngleFromDegrees(angle);
        View_DrawBoardModel(g_PlayerRingModels[View_GetColourIndex(e.id)], at, how);
        float screen[2] = {0.0f, 0.0f};
        // Besides drawing, this pass stores each unit's screen point, spread included. If the
        // projection fails, the previous point stays.
        if (Match_ProjectToScreen(at, screen))
            Match_SetPlayerScreenPos(p, screen[0], screen[1]);
    }
}
