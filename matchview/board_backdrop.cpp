// The backdrop of the board: the field's texture layers under the field's own camera with their
// fades and decorations (particles, the aurora and snow planes, flyers, petals), or the rotating
// room of the box-scene field.
#include <algorithm>
#include <cmath>

#include "board/field_background.h"
#include "board/field_flyers.h"
#include "board/field_info.h"
#include "board/field_particles.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "match/pause_menu.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "match/state/match_camera.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "shell/unit_availability.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;

// An open menu does not count as a pause in an online session, so the backdrop keeps moving there.
bool Paused()
{
    return g_PauseMenu.open != 0 && !g_OnlineSession;
}

// A fade channel: its delay runs down first, then its value grows to its maximum.
void StepFade(uint8_t& started, float& delay, float& value, float maximum, float speed)
{
    // The frame time is in milliseconds, so delays count in seconds and speeds in units per
    // second. At 20 ms a frame, a speed of 0.5 adds 0.01 per call.
    const float seconds = g_FrameDeltaMs / 1000.0f;
    if (!started) {
        // The call that ends the delay only sets the flag. Growth starts with the next call, and
        // time left over from the delay is not carried into it.
        delay -= seconds;
        if (delay <= 0.0f)
            started = 1;
        return;
    }
    // The cap also pulls a value that already lies above the maximum down to it.
    value = std::min(value + speed * seconds, maximum);
}

// The layers' camera: layer 0's points, beside the match camera's when its mode is 1.
void ApplyLayerCamera(const SFieldLayer& layer0)
{
    CCamera* camera = g_MatchCamera.camera;
    if (!camera)
        return;
    const SFieldCamera& c = layer0.camera;
    SVector3 eye = View_Point(c.eye[0], c.eye[1], c.eye[2]);
    SVector3 target = View_Point(c.target[0], c.target[1], c.target[2]);
    const float s = View_GetCameraScale();
    // Kind 1 adds the match camera's eye and look-at to the layer's own points, so this
    // orthographic view travels with the board. Other kinds stand still at the layer's points and
    // share only the camera scale, which widens or narrows their perspective.
    if (c.kind == 1) {
        eye = View_Point(eye.x + g_MatchCamera.eye.x, eye.y + g_MatchCamera.eye.y, eye.z + g_MatchCamera.eye.z);
        target = View_Point(target.x + g_MatchCamera.lookAt.x, target.y + g_MatchCamera.lookAt.y,
                            target.z + g_MatchCamera.lookAt.z);
        // At 1280 x 720 and a scale of 1 the arguments are 640 and 360, and both grow in step with
        // the scale.
        camera->SetOrthographic(float(g_ResolutionWidth) / 2.0f * s, float(g_ResolutionHeight) / 2.0f * s,
                                1.0f, 5000.0f);
    } else {
        camera->SetPerspective(s * 30.0f, c.nearPlane, c.farPlane, 0.0f);
    }
    camera->Reset();
    const SVector3 up = View_Point(c.up[0], c.up[1], c.up[2]);
    camera->LookAt(eye, target, c.useUp ? &up : nullptr);
    camera->UpdateViewMatrix();
    camera->Apply();
}

// Draws a full plane additively and puts alpha blending back, because the draws that follow in the
// pass count on it. A null model is skipped before any state changes.
void DrawBackdropPlane(CModel* model, float scrollV)
{
    if (!model)
        return;
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    model->ResetTransform();
    model->SetMeshTextureScrollV(scrollV, -1);
    model->UpdateTransform(0.0f);
    model->Draw();
    Eng_SetBlendMode(BLEND_ALPHA);
}

void DrawLayers(int first, int last, int pass)
{
    // The second condition lets callers ask for layers 0 to 2 on a field that has fewer; the
    // missing ones are skipped.
    for (int i = first; i <= last && i < int(g_Board.layers.size()); ++i)
        Board_DrawFieldLayer(g_Board.layers[size_t(i)], i, pass);
}

// Layer 0's vertical scroll also drives the aurora and snow planes, so they move at its pace.
// Without layers they stand still at 0.
float LayerScroll()
{
    return g_Board.layers.empty() ? 0.0f : g_Board.layers[0].scrollV.value;
}

// Builds a closed box around the origin from two models: the wall four times, a quarter turn
// apart, and the floor both above and below. With r = 0 the walls stand at z 300, x 300, x -300
// and z -300, and a growing r turns the whole box.
void DrawRoomWalls(CModel* wall, CModel* floor, float r)
{
    auto plane = [](CModel* model, float angle, bool scroll, float x, float y, float z) {
        if (!model)
            return;
        model->ResetTransform();
        if (scroll) {
            model->SetMeshTextureScrollU(0.5f, -1);
            model->SetMeshTextureScrollV(-0.5f, -1);
        }
        model->SetRotationY(View_AngleFromRadians(angle));
        model->SetPosition(x, y, z);
        model->UpdateTransform(0.0f);
        model->Draw();
    };
    const float angles[4] = {r, r + kQuarterTurn, r - kQuarterTurn, r + 2.0f * kQuarterTurn};
    for (float a : angles)
        plane(wall, a, true, std::sin(a) * 300.0f, 0.0f, std::cos(a) * 300.0f);
    plane(floor, r, true, 0.0f, 300.0f, 0.0f);
    plane(floor, r, true, 0.0f, -300.0f, 0.0f);
}

// Steps the room's animation channels, aims the match camera from inside the room and draws three
// nested sets of walls. It borrows light 0 and the match camera, so it switches the light off and
// applies the board's camera again before it returns.
void DrawRotatingRoom()
{
    SVector3 down = View_Point(0.0f, -1.0f, 0.0f);
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, down);
    Eng_SetLightEnabled(0, 1);

    SAnimationChannel& R = g_Board.sceneChannels[1];
    SAnimationChannel& Q = g_Board.sceneChannels[2];
    SAnimationChannel& O = g_Board.sceneChannels[3];
    const float G = g_Board.sceneChannels[4].value;
    const float f = Text_GetAnimationSpeedFactor();
    if (!Paused())
        for (SAnimationChannel* c : {&R, &Q}) {
            c->value += c->speed * f;
            // Both channels jump back to their start value on reaching the limit, and any
            // overshoot is dropped.
            if (c->value >= c->limit)
                c->value = c->start;
        }
    CModel* const* m = g_Board.sceneModels;
    // A speed of 0 means no pulse, and the material colours of models 2 to 5 stay as they are.
    if (O.speed != 0.0f) {
        if (f <= 0.0f) {
            O.value = O.limit;
        } else {
            O.value += O.speed * f;
            // Taking off twice the limit keeps the value between minus and plus the limit: with a
            // limit of 3, a value of 3.1 becomes -2.9.
            if (O.value >= O.limit)
                O.value -= 2.0f * O.limit;
        }
        // Maps the sine from -1..1 to 0..1, so the pulse of models 2 and 3 never goes negative.
        const float a = std::sin(O.value) * 0.5f + 0.5f;
        for (int i : {2, 3})
            if (m[i])
                m[i]->SetMaterialColor(a, 1.0f, 1.0f, 1.0f, -1);
        for (int i : {4, 5})
            if (m[i])
                m[i]->SetMaterialColor(G * 0.5f, 1.0f, 1.0f, 1.0f, -1);
    }

    if (CCamera* camera = g_MatchCamera.camera) {
        SVector2 pan;
        pan.x = g_MatchCamera.pan[0];
        pan.y = g_MatchCamera.pan[1];
        // Turns the board's pan by an eighth of a turn before it is used as a sideways and
        // vertical shift.
        Game_RotatePoint2D(pan, 0.78539819f);
        camera->SetPerspective(View_GetCameraScale() * 30.0f, 10.0f, 2000.0f, 0.0f);
        camera->Reset();
        const SVector3 eye = View_Point(0.0f, 0.0f, 0.0f);
        // The eye stays at the origin and only the target 10 units ahead moves. A pan of 400
        // shifts it by 1 unit, while channel 2 swings it up and down by at most 5.
        const SVector3 target = View_Point(pan.x * 0.0025f, std::sin(Q.value) * 5.0f - pan.y * 0.0025f, 10.0f);
        camera->LookAt(eye, target, nullptr);
        camera->UpdateViewMatrix();
        camera->Apply();
    }
    Eng_SetBlendMode(BLEND_ALPHA);
    DrawRoomWalls(m[0], m[1], R.value);
    // The two glowing sets share the angle of the first, so they lie exactly on its walls and must
    // be added after it.
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    DrawRoomWalls(m[2], m[3], R.value);
    DrawRoomWalls(m[4], m[5], R.value);
    Eng_SetBlendMode(BLEND_ALPHA);
    Eng_SetLightEnabled(0, 0);
    View_ApplyCamera();
}

} // namespace

// Pass 1 also moves scrolls, fades and room channels on by a step, so calling it twice in a frame
// would double their speed; passes 2 and 3 only draw. In draw mode 1 the room replaces layers and
// decorations, and the later passes draw nothing.
void View_DrawBoardBackdrop(int pass)
{
    if (g_Board.drawMode == 1) {
        if (pass == 1)
            DrawRotatingRoom();
        return;
    }
    if (pass == 1) {
        if (!Paused())
            Board_ScrollFieldLayers(g_Board, Text_GetAnimationSpeedFactor());
        for (SFieldLayer& l : g_Board.layers) {
            StepFade(l.fadeStarted, l.fadeDelay, l.colour[0], l.fadeTargetAlpha[0], l.fadeSpeed);
            StepFade(l.blendFadeStarted, l.blendFadeDelay, l.blendColour[0], l.blendTargetW[0],
                     l.blendFadeSpeed);
        }
        // The camera comes from layer 0 alone and serves the other layers and the decorations of
        // this pass too.
        if (!g_Board.layers.empty())
            ApplyLayerCamera(g_Board.layers[0]);
        DrawLayers(0, 2, 1);
        switch (g_Board.decorationKind) {
        case 2:
            Board_DrawFieldParticles();
            break;
        case 3:
            DrawBackdropPlane(g_AuroraBackdropModel, LayerScroll());
            break;
        case 4:
            Board_DrawFlyerLayer();
            break;
        default:
            break;
        }
        // The layers' view was set on the match camera itself, so it has to be restored before
        // anything on the board is drawn.
        View_ApplyCamera();
    } else if (pass == 2) {
        DrawLayers(1, 2, 2);
    } else if (pass == 3) {
        // Snow and petals wait for this pass, unlike the other decorations, and go under layers 1
        // and 2. The snow scrolls against layer 0, the aurora with it.
        if (g_Board.decorationKind == 1)
            DrawBackdropPlane(g_FieldSnowBackdropModel, -LayerScroll());
        else if (g_Board.decorationKind == 5)
            Board_DrawPetalLayer();
        DrawLayers(1, 2, 3);
        View_ApplyCamera();
    }
}
