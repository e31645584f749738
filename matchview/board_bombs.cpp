// The bombs lying on panels: the field-event bomb and the trap bomb of card 128, each in three
// layers (body, glow, sparkle) of six frames, wobbling about the panel; once triggered they shrink
// their orbit and swell.
#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_states.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/board_pass_common.h"
#include "engine/draw_random.h"
#include "shell/texture_registry.h"

namespace {

constexpr float kPi = 3.14159265f;

// Switching on sets full ambient light and a white light 0 shining straight down. Switching off
// only disables light 0 and leaves the ambient value as set here.
void SwitchLight(bool on)
{
    if (on) {
        SVector3 down = View_Point(0.0f, -1.0f, 0.0f);
        Eng_SetAmbientLight(1.0f);
        Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
        Eng_SetLightDirection(0, down);
    }
    Eng_SetLightEnabled(0, on ? 1 : 0);
}

// The frame of this draw; the frame angle moves on afterwards (to 0 from 360).
int StepFrame(SPanelBombMotion& m)
{
    // The step comes first, then the frame is read, and the wrap follows last. A draw that reaches
    // 360 therefore takes its frame from 360 (216 % 6 = 0) and leaves 0 behind for the layers
    // drawn next.
    m.frameAngle += View_FrameStep(0.4f);
    const int frame = View_BombFrame(m.frameAngle);
    if (m.frameAngle >= 360.0f)
        m.frameAngle = 0.0f;
    return frame;
}

void Spin(SPanelBombMotion& m)
{
    m.angle += View_FrameStep(m.spin);
    // Keeps the orbit angle from growing without end: 3.2 becomes about -3.08, which is the same
    // direction.
    if (m.angle > kPi)
        m.angle -= 2.0f * kPi;
}

// Gives null for an index outside the set, so a set that holds fewer than 18 models does not lead
// to a read past its end.
CModel* FrameModel(const std::vector<CModel*>& set, int index)
{
    return index >= 0 && size_t(index) < set.size() ? set[size_t(index)] : nullptr;
}

// A set is laid out as three runs of six: frame 4 draws models 4, 10 and 16. The first uses the
// bomb's own alpha; the other two are added on top and brighten with the frame angle, from 0.55 to
// about 0.91 and from 0.25 to about 0.61, then drop back when the angle wraps.
void DrawLayers(const std::vector<CModel*>& set, int frame, const SPanelBombMotion& m, float x,
                float y, float z)
{
    SBoardModelDraw how = View_FacingCamera(m.scale);
    how.rotationY = View_AngleFromDegrees(std::fmod(m.frameAngle, 360.0f));
    const SVector3 at = View_Point(x, y, z);
    how.alpha = m.alpha;
    View_DrawBoardModel(FrameModel(set, frame), at, how);
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    how.alpha = 0.55f + m.frameAngle * 0.001f;
    View_DrawBoardModel(FrameModel(set, frame + 6), at, how);
    how.alpha = 0.25f + m.frameAngle * 0.001f;
    View_DrawBoardModel(FrameModel(set, frame + 12), at, how);
    Eng_SetBlendMode(BLEND_ALPHA);
}

void DrawFieldEventBomb(CPanel& panel)
{
    SPanelBombMotion& m = panel.bomb.motion;
    const SVector3 p = panel.GetPosition();
    const int frame = StepFrame(m);
    // A negative countdown means that the bomb has not been triggered.
    const bool triggered = m.countdown >= 0;
    float x, y;
    if (!triggered) {
        Spin(m);
        x = std::cos(m.angle) * m.radiusX + p.x - 0.5f;
        y = std::sin(m.angle) * m.radiusY + p.y - 0.5f;
    } else {
        // Stopping at 0 keeps a radius from turning negative, which would throw the bomb to the
        // opposite side of its orbit.
        m.radiusX = std::max(0.0f, m.radiusX - View_FrameStep(0.1f));
        m.radiusY = std::max(0.0f, m.radiusY - View_FrameStep(0.05f));
        Spin(m);
        x = std::cos(m.angle) * m.radiusX + p.x;
        y = std::sin(m.angle) * m.radiusY + p.y;
        if (m.grow) {
            // This growth is a fixed amount per draw and not scaled by the frame step: from 0.9 it
            // takes about five draws to reach 1.
            m.scale += 0.02f;
            if (m.scale >= 1.0f)
                m.grow = 0;
        }
    }
    DrawLayers(g_BombFrameModelsB, frame, m, x, y, p.z + 10.0f);
}

void DrawTrapBomb(CPanel& panel)
{
    // Leaving before any step freezes the motion of a hidden trap, so its fade-in begins only when
    // the viewer may see it.
    if (!View_IsTrapBombVisible(panel))
        return;
    SPanelBombMotion& t = panel.card.hover;
    const SVector3 p = panel.GetPosition();
    const int frame = StepFrame(t);
    if (t.alpha < 1.0f)
        t.alpha = std::min(1.0f, t.alpha + View_FrameStep(0.016f));
    if (t.countdown >= 0) {
        if (t.grow)
            t.scale += View_DrawRandomFloat(0.02f, 0.04f);
        else
            t.scale -= View_DrawRandomFloat(0.01f, 0.02f);
        // Counts draws, not time. A countdown of 30 lasts 31 draws and ends at -1, after which the
        // trap counts as untriggered again and is hidden from those who may not see it.
        --t.countdown;
        t.radiusX = std::max(0.0f, t.radiusX - View_FrameStep(0.1f));
        t.radiusY = std::max(0.0f, t.radiusY - View_FrameStep(0.05f));
    }
    Spin(t);
    // The limits only turn the direction for later draws, so the scale can pass them slightly:
    // 0.99 + 0.03 gives 1.02, and shrinking starts with the next triggered draw.
    if (t.scale > 1.0f)
        t.grow = 0;
    if (t.scale < 0.65f)
        t.grow = 1;
    DrawLayers(g_BombFrameModels, frame, t, std::cos(t.angle) * t.radiusX + p.x,
               std::sin(t.angle) * t.radiusY + p.y, p.z + 18.0f);
}

bool HasTrapBomb(const CPanel& panel)
{
    // The zero test comes first so that an empty panel can never match, whatever the card lookup
    // gives.
    return panel.card.cardId != 0 && panel.card.cardId == Db_GetCoopCardVariant(128, true);
}

} // namespace

int View_BombFrame(float frameAngle)
{
    // The second modulo keeps the result within 0 to 5 for negative angles as well: -5 gives -3,
    // then 3. An angle of 105 gives 63 and so frame 3.
    return (int(frameAngle * 0.6f) % 6 + 6) % 6;
}

// An untriggered trap shows to its owner and, in co-op, to everyone when a valid player in slots 0
// to 3 owns it. Once triggered, it shows to all.
bool View_IsTrapBombVisible(const CPanel& panel)
{
    if (!HasTrapBomb(panel))
        return false;
    const int owner = panel.card.owner;
    if (owner == g_LocalPlayer)
        return true;
    if (Match_IsCoopMode() && owner >= 0 && owner < 4 && Match_IsValidPlayerIndex(owner))
        return true;
    return panel.card.hover.countdown >= 0;
}

// Filter 0 draws the whole board, leaving out home panels without a field-event bomb. Filter 2
// picks one panel's triggered bombs and other filters its untriggered ones. Drawing also advances
// the motion, so a bomb drawn twice in a frame moves twice as fast.
void View_DrawPanelBombs(int filter, int panelIndex)
{
    SwitchLight(true);
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& panel = g_Board.panels[i];
        const bool fieldBomb = panel.bomb.present != 0;
        const bool trapBomb = HasTrapBomb(panel);
        if (filter == 0) {
            if (View_IsHomePanel(int(i)) && !fieldBomb)
                continue;
        } else {
            if (int(i) != panelIndex)
                continue;
            const bool wantTriggered = filter == 2;
            const bool fieldMatch = fieldBomb && (panel.bomb.motion.countdown >= 0) == wantTriggered;
            const bool trapMatch = trapBomb && (panel.card.hover.countdown >= 0) == wantTriggered;
            if (!fieldMatch && !trapMatch)
                continue;
        }
        if (fieldBomb)
            DrawFieldEventBomb(panel);
        if (trapBomb)
            DrawTrapBomb(panel);
    }
    SwitchLight(false);
}
