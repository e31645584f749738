// A unit's picture: its pose rendered into the player's render target, and the flat model that
// shows that target on the board, pass by pass, with the pet beside it.
#include <cmath>

#include "database/unit_figure_drawing.h"
#include "database/unit_figure_poses.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/surface.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "matchview/board_models.h"
#include "matchview/board_pass_common.h"
#include "matchview/effect_assets.h"
#include "matchview/player_pet_looks.h"
#include "matchview/unit_sprites.h"
#include "platform/d3dx/d3dx_shader.h"
#include "match/state/match_state.h"

namespace {

// The graphics set at the active look plus the offset, or null when that falls outside the
// player's list. Offset 1 reaches the partner's set of a two-figure unit.
const SUnitGraphics* ActiveSet(const CInGamePlayer& p, int offset = 0)
{
    const int n = p.activeLook + offset;
    if (n < 0 || size_t(n) >= p.unitGraphics.size())
        return nullptr;
    return &p.unitGraphics[size_t(n)];
}

// Sets the colour-add shader with two constants that follow the level: level 10 gives a colour
// alpha of 0.7 and a final alpha of 0.4, level 0 a final alpha of 0. The shader stays set, and
// View_DrawUnitModel clears it at its end.
void SetTintShader(int level)
{
    CPixelShader* shader = g_ColorAddShader;
    if (!shader)
        return;
    Eng_SetPixelShader(shader);
    if (ID3DXConstantTable* table = shader->GetConstantTable()) {
        const float colour[4] = {0.5f, 0.91f, 0.26f, 1.0f - 0.03f * float(level)};
        table->SetFloatArray(Eng_GetDevice(), "mColorAddColor", colour, 4);
        table->SetFloat(Eng_GetDevice(), "mFinalAlpha", 0.04f * float(level));
    }
}

} // namespace

// Pass 0 takes the pose of the last record drawn on the board, so the picture follows what
// DrawUnit stored there. Other passes take the portrait expression, except that pass 1 uses pose 0
// for players past index 3.
void View_RenderUnitGraphic(int player, uint8_t pass)
{
    if (player < 0 || size_t(player) >= g_Players.size())
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    int32_t pose = pass == 0 ? p.lastDrawRecord.pose : p.portraitExpression;
    if (pass == 1 && player > 3)
        pose = 0;
    const SFigureRect source{0, 0, 255, 255};
    const SFigureRect destination{0, 0, 256, 256};
    if (const SUnitGraphics* set = ActiveSet(p))
        Menu_DrawUnitGraphic(source, destination, *set, pose, p.unitId, 0xFFFFFFFFu, 1, false, 0.0f);
    // This unit is two figures: the second comes from the next graphics set, in the same pose and
    // rectangle, and is drawn over the first.
    if (p.unitId == 20034)
        if (const SUnitGraphics* partner = ActiveSet(p, 1))
            Menu_DrawUnitGraphic(source, destination, *partner, pose, 20035, 0xFFFFFFFFu, 1, false, 0.0f);
    View_AttachPetGraphics(player, Match_GetPlayerPet(p));
    p.portraitRequest = 0;
}

// Draws one record, either the current one or an old one from the trail, with a full pass of the
// body plane for each layer. Nothing is drawn, and no render state changes, when the look, the
// pose slot or its plane is missing.
void View_DrawUnitModel(int player, const SUnitDrawRecord& record)
{
    if (player < 0 || size_t(player) >= g_Players.size())
        return;
    const CInGamePlayer& p = g_Players[size_t(player)];
    const SUnitGraphics* set = ActiveSet(p);
    if (!set || record.pose < 0 || record.pose >= kUnitPoseSlots)
        return;
    CModel* model = set->bodyPlanes[record.pose];
    if (!model)
        return;
    // A slow sway: b runs between -0.01 and 0.01, moving the figure by up to 0.64 in height while
    // its third scale component changes by b in step.
    const float b = 0.01f * std::sin(0.02f * float(View_MatchFrameCounter()));
    const SVector3 at = View_Point(record.position.x, record.position.y, record.position.z + 64.0f * b);
    CTexture* target = Eng_GetIndexedRenderTarget(player, false);
    const STargetPrompt& prompt = g_TargetPlayerPrompt;
    for (const SUnitDrawLayer& layer : record.layers) {
        Eng_SetBlendMode(layer.blendMode);
        if (layer.shaderFlag)
            SetTintShader(layer.shaderLevel);
        model->SetMaterialTexture(0, target, -1, -1);
        SBoardModelDraw how = View_FacingCamera(layer.scale);
        how.scale[2] = layer.scale + b;
        how.rotationY = View_AngleFromRadians(layer.yaw);
        auto draw = [&](const SBoardModelDraw& d) {
            model->ResetTransform();
            model->SetMaterialColor(d.alpha, d.red, d.green, d.blue, -1);
            model->SetScale(d.scale[0], d.scale[1], d.scale[2]);
            model->SetRotationZ(d.rotationZ);
            model->SetRotationX(d.rotationX);
            model->SetRotationY(d.rotationY);
            // The unit's turn (its facing, the motions' turns) is about the figure's own upright
            // axis: a figure facing the other way shows its mirror, never its head down.
            model->SetRotationY(View_AngleFromRadians(record.roll));
            model->SetPosition(at.x, at.y, at.z);
            model->UpdateTransform(0.0f);
            model->Draw();
        };
        // The chosen target gets an additive blue copy at 1.3 times the size. It is drawn before
        // the figure, and the layer's own blend mode has to be put back for the normal draw that
        // follows.
        if (prompt.active && prompt.target == player) {
            SBoardModelDraw glow = how;
            glow.alpha = 1.0f;
            glow.red = 0.5f;
            glow.green = 0.5f;
            glow.blue = 1.0f;
            for (float& s : glow.scale)
                s *= 1.3f;
            Eng_SetBlendMode(BLEND_ADD_ALPHA);
            draw(glow);
            Eng_SetBlendMode(layer.blendMode);
        }
        how.alpha = layer.colour[0];
        how.red = layer.colour[1];
        how.green = layer.colour[2];
        how.blue = layer.colour[3];
        draw(how);
        // Additive layers skip the pet. A unit with layers alpha, add, add draws it once, one with
        // two alpha layers twice, each time in that layer's colour.
        if (player < 4 && View_PetSlotHasGraphics(player) && layer.blendMode != BLEND_ADD_ALPHA) {
            float z = p.petPos.z + 64.0f * b;
            // A floating pet moves between 1 below and 11 above its normal height.
            if (View_IsPetFloating(player))
                z += 6.0f * std::sin(0.4f * 0.02f * float(View_MatchFrameCounter())) + 5.0f;
            // The pet borrows the unit's body plane, so the transform is set up again at the pet's
            // own position.
            model->ResetTransform();
            model->SetMaterialColor(how.alpha, how.red, how.green, how.blue, -1);
            model->SetScale(how.scale[0], how.scale[1], how.scale[2]);
            model->SetRotationZ(how.rotationZ);
            model->SetRotationX(how.rotationX);
            model->SetRotationY(how.rotationY);
            model->SetRotationY(View_AngleFromRadians(record.roll));
            model->SetPosition(p.petPos.x + 5.0f, p.petPos.y, z);
            model->UpdateTransform(0.0f);
            View_DrawPetOnModel(player, model, record.pose, -1);
        }
    }
    // Layers may leave additive blending or the tint shader set, so both are put back for whatever
    // is drawn next.
    Eng_SetBlendMode(BLEND_ALPHA);
    Eng_SetPixelShader(nullptr);
}
