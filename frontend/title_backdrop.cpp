/*
 * Animates and draws the title's backdrop pieces. Menu_InitTitleBubbles fills the title screen
 * record's list, Menu_UpdateTitleBubbles moves it and recycles bubbles in place, and
 * Menu_DrawTitleBubbles renders it without changing it. The logo and the click line keep no state:
 * their size and opacity are computed from the timer the caller passes, so equal timers give equal
 * pictures.
 */
#include "frontend/title_backdrop.h"

#include <cmath>
#include <cstdlib>

#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/vector_math.h"
#include "engine/math_utils.h"
#include "engine/random.h"
#include "frontend/ui/menu_texts.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "frontend/screen_records.h"
#include "shell/texture_registry.h"

std::vector<STitleBubble>& g_TitleBubbleList = g_TitleScreenState.particles;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831855f;
constexpr int kBubbleModels = 4;
// A quarter turn in the engine's integer angles, where 0x10000 is the full circle.
constexpr int kShineTurn = -0x4000;

} // namespace

void Menu_InitTitleBubbles()
{
    std::vector<STitleBubble>& list = g_TitleBubbleList;
    list.clear();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // The count grows with the height: 600 gives 100 bubbles, 720 gives 120. A height below 6
    // gives none.
    const int n = H * 100 / 600;
    if (n < 1)
        return;
    const float halfW = float(W / 2);
    for (int i = 0; i < n; ++i) {
        STitleBubble b;
        // The range reaches much further right than left: at width 1280 it runs from -740 to 1740.
        // Recycled bubbles use the narrower -740 to 740.
        b.x = Eng_RandomFloat(400.0f - (halfW + 500.0f), halfW + 700.0f + 400.0f);
        b.y = 0.0f;
        b.z = Eng_RandomFloat(-400.0f * float(H) / 600.0f, 400.0f * float(H) / 600.0f);
        b.rotationX = Eng_RandomFloat(-kPi, kPi);
        b.rotationY = Eng_RandomFloat(-kPi, kPi);
        b.spinX = Eng_RandomFloat(1.0f, 2.5f) * 0.005f;
        b.spinY = Eng_RandomFloat(1.0f, 2.5f) * 0.005f;
        b.riseSpeed = Eng_RandomFloat(0.0f, 2.0f) + 0.25f;
        b.scale = Eng_RandomFloat(0.25f, 3.0f);
        b.model = std::rand() % kBubbleModels;
        // Narrow screens get more fast bubbles. At 1280x720 the limit is 260, so all 120 are sped
        // up; at 1600x900 it is 100 of 150; at 1920x1080 it is -60, so none. The boost lasts until
        // the bubble is recycled.
        if (i < 900 - W / 2) {
            b.spinX *= 2.0f;
            b.spinY *= 2.0f;
            b.riseSpeed *= Eng_RandomFloat(2.0f, 5.0f);
        }
        list.push_back(b);
    }
}

void Menu_UpdateTitleBubbles()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const float halfW = float(W / 2);
    for (STitleBubble& b : g_TitleBubbleList) {
        b.z -= b.riseSpeed;
        b.rotationX += b.spinX;
        // The spins are positive and far below a full turn, so one subtraction at the upper end is
        // enough to keep the angle bounded.
        if (b.rotationX > kTwoPi)
            b.rotationX -= kTwoPi;
        b.rotationY += b.spinY;
        if (b.rotationY > kTwoPi)
            b.rotationY -= kTwoPi;
        // At height 720 the limit is -600 and the shift 1200, so a bubble at -601 continues at
        // 599. Adding the shift rather than setting a position keeps the overshoot, so bubbles do
        // not line up. Angles and model stay; the rest is drawn anew.
        if (b.z < -500.0f * float(H) / 600.0f) {
            b.x = Eng_RandomFloat(400.0f - (halfW + 500.0f), (halfW + 500.0f) - 400.0f);
            b.z += 1000.0f * float(H) / 600.0f;
            b.spinX = Eng_RandomFloat(1.0f, 2.5f) * 0.005f;
            b.spinY = Eng_RandomFloat(1.0f, 2.5f) * 0.005f;
            b.riseSpeed = Eng_RandomFloat(0.0f, 2.0f) + 0.5f;
            b.scale = Eng_RandomFloat(0.5f, 2.0f);
        }
    }
}

void Menu_DrawTitleBubbles(int alpha)
{
    CCamera* camera = g_TitleCamera;
    if (!camera)
        return;
    // A view as large as the resolution makes one world unit one pixel. The eye is 500 units from
    // the bubbles' plane, well between the near and far limits of 1 and 5000.
    camera->SetOrthographic(float(g_ResolutionWidth), float(g_ResolutionHeight), 1.0f, 5000.0f);
    camera->Reset();
    // The view runs along y, so the up vector must be another axis; z is used.
    const SVector3 eye{{0.0f, -500.0f, 0.0f}}, target{{0.0f, 0.0f, 0.0f}}, up{{0.0f, 0.0f, 1.0f}};
    camera->LookAt(eye, target, &up);
    camera->UpdateViewMatrix();
    camera->Apply();

    // Additive blending without depth lets overlapping bubbles brighten each other whatever their
    // order in the list.
    Eng_SetBlendMode(BLEND_ADD_ALPHA);
    Eng_SetRenderState(D3DRS_ZENABLE, 0);
    const float a = float(alpha) / 255.0f;
    for (const STitleBubble& b : g_TitleBubbleList) {
        // The sphere list may be shorter than the model numbers or hold nulls; such a bubble loses
        // its sphere but still gets its shine.
        if (b.model >= 0 && size_t(b.model) < g_TitleBubbleSpheres.size()) {
            if (CModel* sphere = g_TitleBubbleSpheres[size_t(b.model)]) {
                sphere->ResetTransform();
                sphere->SetPosition(b.x, b.y, b.z);
                sphere->SetRotationX(Eng_RadiansToAngle(b.rotationX));
                sphere->SetRotationY(Eng_RadiansToAngle(b.rotationY));
                sphere->SetScale(b.scale, b.scale, b.scale);
                sphere->SetMaterialColor(a, 1.0f, 1.0f, 1.0f, -1);
                sphere->UpdateTransform(0.0f);
                sphere->Draw();
            }
        }
        if (CModel* shine = g_TitleBubbleModel) {
            shine->ResetTransform();
            // The engine's planes lie across x and y, edge-on to this camera, which looks along
            // y: a quarter turn about x makes the highlight face it.
            shine->SetRotationX(kShineTurn);
            shine->SetPosition(b.x, b.y, b.z);
            shine->SetScale(b.scale, b.scale, b.scale);
            shine->SetMaterialColor(a, 1.0f, 1.0f, 1.0f, -1);
            shine->UpdateTransform(0.0f);
            shine->Draw();
        }
    }
    // Sets fixed values, not the ones found on entry; a caller that had other states must set them
    // again.
    Eng_SetBlendMode(BLEND_ALPHA);
    Eng_SetRenderState(D3DRS_ZENABLE, 1);
}

int Menu_GetClickLineAlpha(int timer)
{
    const float phase = float(timer % 100) / 100.0f * kTwoPi;
    // Swings around 163 by 92 with a period of 100: timer 225 gives 255, timer 275 gives 71.
    return 163 - int(std::sin(phase) * -92.0f);
}

void Menu_DrawClickToProceed(int timer)
{
    if (timer <= 200)
        return;
    STextObject* text = Menu_FindMenuText(582);
    if (!text)
        return;
    const int a = Menu_GetClickLineAlpha(timer);
    const int x = g_ResolutionWidth / 2;
    const int y = g_ResolutionHeight / 2 + 150 - text->fontLineHeight / 2;
    const uint32_t outline = (uint32_t(a) << 24) | 0x00FFFFFFu;
    // Four copies shifted one pixel diagonally form a white outline, drawn first so that the grey
    // text lies on top.
    const int offsets[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const auto& o : offsets)
        Text_DrawCentered(*text, x + o[0], y + o[1], 0.0f, outline, false, false);
    // The text is 64 more opaque than its outline. Without the cap, 255 + 64 = 319 would lose its
    // top bit in the shift and leave an alpha of 63.
    const int inner = a + 64 > 255 ? 255 : a + 64;
    Text_DrawCentered(*text, x, y, 0.0f, (uint32_t(inner) << 24) | 0x00606060u, false, false);
}

int Menu_GetTitleLogoHalfSize(int timer, int baseHalfSize)
{
    if (timer >= 200)
        return 350;
    const float phase = float(timer % 100) / 100.0f * kTwoPi;
    // A wave of 0 to 100 rides on a steady shrink of 2 per step. With a base of 700, timer 199
    // gives 700 + 46 - 398 = 348, close to the fixed 350 that follows; other bases make a visible
    // jump there.
    return baseHalfSize + int(std::sin(phase) * 50.0f + 50.0f) - 2 * timer;
}

void Menu_DrawTitleLogo(int dim, int timer, int baseHalfSize, int alpha)
{
    CTexture* logo = g_TitleSheets[0];
    // A dim of 0 draws nothing, which also keeps the division below from dividing by zero.
    if (!logo || dim == 0)
        return;
    const int s = Menu_GetTitleLogoHalfSize(timer, baseHalfSize);
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2 - 50;
    const uint32_t grey = uint32_t(255 / dim) & 0xFFu;
    // The alpha is masked, not clamped: 256 would come out as 0, so callers must stay within
    // 0..255.
    const uint32_t colour = (uint32_t(alpha & 0xFF) << 24) | (grey << 16) | (grey << 8) | grey;
    logo->DrawRectInclusive(cx - s, cy - s, cx + s, cy + s, 0.0f, 0, 0, 1023, 1023, colour,
                            BLEND_ALPHA);
}
