// The arcade area: the gradient, the scrolling rings and cabinets, the two buttons with the token
// count and the play caption, the tooltip, the player and the two attendants, the dim and the pet
// panel, the message box and the revealed display; and the off-screen passes that render the shown
// animation and the dome's pets before the shop's frame is drawn.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "database/unit_figure_drawing.h"
#include "database/unit_graphics.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/window_box.h"
#include "matchview/effect_assets.h"
#include "matchview/message_bubble.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/texture_registry.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/pet_graphics.h"
#include "shop/pet_select_panel.h"
#include "shop/shop_scene.h"
#include "shop/inventory/steam_inventory.h"

namespace {

CBasicSprite s_CircleBackground, s_MachinesStrip, s_DimOverlay, s_DisplaySprite;

// What the two dome targets hold.
struct SRenderedDome {
    bool valid = false;
    std::vector<SArcadeDomePet> pets;
    const CTexture* targets[2] = {nullptr, nullptr};
    const void* shader = nullptr;
};
SRenderedDome s_RenderedDome;
CTexture* s_DigitStrip = nullptr;
bool s_SpritesLoaded = false;

void LoadSprites()
{
    if (s_SpritesLoaded)
        return;
    s_SpritesLoaded = true;
    s_CircleBackground.LoadTexture("shop/arcade_circle_bg");
    s_CircleBackground.SetColor(0x3CFFFFFFu);
    s_CircleBackground.SetBlendMode(BLEND_ADD_ALPHA);
    s_MachinesStrip.LoadTexture("shop/arcade_machines");
    s_DimOverlay.SetColor(0x96000000u);
    s_DigitStrip = Game_LoadRegistryTexture("system/battle_pic");
}

// The texture repeats where the source runs past its edge.
void Wrap(bool on)
{
    const uint32_t mode = on ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP;
    Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, mode);
    Eng_SetSamplerState(0, D3DSAMP_ADDRESSV, mode);
}

void Dim(const SArcadeArea& a)
{
    s_DimOverlay.SetPositionVector(a.left, a.top, 0.0f);
    s_DimOverlay.SetSize(a.width, a.height, 0.0f);
    s_DimOverlay.SetPivot(0.0f, 0.0f, 0.0f);
    s_DimOverlay.Draw();
}

void DrawHovered(CButton& button, uint32_t f)
{
    button.Draw();
    if (!button.HitTest(true))
        return;
    const int q = int(100.0 * std::sin(0.1 * double(f)) + 128.0) / 4;
    const int mode = button.GetBlendMode();
    const uint32_t colour = button.GetColor();
    button.SetBlendMode(BLEND_ADD_ALPHA);
    button.SetColor(0xFF000000u + uint32_t(std::max(q, 0)) * 0x010101u);
    button.Draw();
    button.SetBlendMode(mode);
    button.SetColor(colour);
}

void DrawTokenCount(float x, float y, float s)
{
    const uint32_t count = Shop_GetSteamInventory().GetItemCount(kArcadeTokenDef);
    if (!s_DigitStrip)
        return;
    for (const SArcadeDigit& d : Arcade_LayoutTokenDigits(count, x, y, s)) {
        const float half = d.cell / 2.0f;
        s_DigitStrip->Draw(CRect(d.x - half, d.y - half, d.x + half, d.y + half), 0.0f,
                           CRect(float(50 * d.digit), 0.0f, float(50 * d.digit + 49), 49.0f), 0xFFFFFFFFu, BLEND_ALPHA);
    }
}

void DrawButtons(const SArcadeArea& a, float s)
{
    const float cx = a.left + a.width / 2.0f;
    const float y = a.top + 0.45f * a.height;
    const float offset = 0.6f * 150.0f * s + 10.0f * s;
    g_ArcadePlayButton.SetPositionVector(cx - offset, y, 0.0f);
    g_ArcadeExchangeButton.SetPositionVector(cx + offset, y, 0.0f);
    // Where the buttons stand, once for each place (the road tests click there).
    static int s_LoggedX = -1, s_LoggedY = -1;
    if (int(cx - offset) != s_LoggedX || int(y) != s_LoggedY) {
        s_LoggedX = int(cx - offset);
        s_LoggedY = int(y);
        Eng_DebugLog("Arcade: play button at (%d, %d), exchange button at (%d, %d).", s_LoggedX, s_LoggedY,
                     int(cx + offset), int(y));
    }
    const uint32_t f = uint32_t(g_UpdateCounter);
    DrawHovered(g_ArcadePlayButton, f);
    DrawHovered(g_ArcadeExchangeButton, f);
    const float px = g_ArcadePlayButton.GetX(), py = g_ArcadePlayButton.GetY();
    DrawTokenCount(px + (81.0f - 150.0f) * 0.6f * s, py + 111.0f * 0.6f * s, s);
    Text_DrawMidlineF(g_ArcadePlayCaption,
                      px + (81.0f - 150.0f) * 0.6f * s + 117.0f * 0.6f * s - 0.3f * float(g_ArcadePlayCaption.width),
                      py + 111.0f * 0.6f * s, 0.0f, 0xFFFFFFFFu, 0, false, false);
    if (STextObject* tip = g_ArcadeHoveredTooltip) {
        const float width = float(tip->width) + 60.0f;
        const float ty = py - 0.6f * 150.0f * s - 50.0f;
        View_DrawMessageBox(float(g_ResolutionWidth) / 2.0f - float(tip->width) / 2.0f - 30.0f, ty, width, false);
        Text_Draw(*tip, int(float(g_ResolutionWidth) / 2.0f - float(tip->width) / 2.0f), int(ty + float(tip->height) + 4.0f),
                  0.0f, 0xFF606060u, false, false);
    }
}

void DrawFigure(CBasicSprite& frame, const SUnitGraphics* set, int32_t unit)
{
    const SIntRect r = frame.GetScreenRect();
    if (set) {
        Menu_DrawUnitGraphic({0, 0, 255, 255}, {r.left, r.top, r.right, r.bottom}, *set, 0, unit, 0xFFFFFFFFu,
                             BLEND_ALPHA, false, 0.0f);
    } else if (g_ArcadeFigureCalls.drawPlayer) {
        // Turned by its negative scale, the frame's left edge is right of its right one: mirrored.
        g_ArcadeFigureCalls.drawPlayer(r.left, r.top, r.right, r.bottom, 0, 0xFFFFFFFFu);
    }
}

void DrawFigures(const SArcadeArea& a, float s)
{
    CBasicSprite frame;
    frame.SetSourceRect(0.0f, 0.0f, 256.0f, 256.0f);
    frame.SetSize(200.0f * s, 200.0f * s, 0.0f);
    frame.SetPivot(100.0f * s, 194.0f * s, 0.0f);
    const float f = float(g_UpdateCounter);
    const float y = a.top + 0.85f * a.height;
    frame.SetPosition(g_ArcadePlayButton.GetX() - 0.9f * 150.0f * s, y);
    frame.SetScale(-1.0f, 1.0f + 0.02f * std::sin(0.1f * f), 1.0f);
    DrawFigure(frame, nullptr, 0);
    frame.SetScale(1.0f, 1.0f, 1.0f);
    const float x = g_ArcadeExchangeButton.GetX() + 0.85f * 150.0f * s;
    frame.SetPosition(x, y);
    if (g_ArcadeFigures.size() == 2) {
        DrawFigure(frame, &g_ArcadeFigures[0], 20030);
        frame.SetPosition(x + 0.35f * 200.0f * s, y);
        DrawFigure(frame, &g_ArcadeFigures[1], 20031);
    }
}

void DrawMessageBox(const SArcadeArea& a)
{
    SArcadeMessageBox& box = g_ArcadeMessageBox;
    Dim(a);
    const float x = a.left + a.width / 2.0f;
    const float y = Arcade_MessageBoxCentreY(a, g_ResolutionHeight);
    ArcadeMessageBox_SetPosition(box, x, y, 0.0f);
    const float width = std::max(float(box.message.width) + 80.0f, 350.0f);
    Profile_DrawWindowBox(x - width / 2.0f, y - 60.0f, width, 120.0f);
    Text_DrawCentered(box.message, int(x), int(y - float(box.message.height) / 2.0f), 0.0f, 0xFF606060u, false, false);
    if (box.okMode) {
        box.okButton.Draw();
    } else if (box.questionMode) {
        box.yesButton.Draw();
        box.cancelButton.Draw();
    }
}

float DisplayOpenness()
{
    return g_ArcadeDisplay == ARCADE_DISPLAY_MACHINE ? ArcadeMachine_GetOpenness() : ArcadePrizeDisplay_GetOpenness();
}

void RestoreTarget()
{
    if (g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
    else
        Eng_SetBackBufferRenderTarget();
}

// The area under the display: the gradient, the scrolling rings and cabinets, the buttons and the
// figures.
void DrawArea(const SArcadeArea& a, float s)
{
    const float c = g_ArcadeClock * 0.4f;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(int(a.left), int(a.top), int(a.left + a.width), int(a.top + a.height), 0xFFFFFFFFu,
                         0xFFFFFFFFu, 0xFFD65A79u, 0xFFD65A79u);
    Eng_End2DDraw();
    Wrap(true);
    s_CircleBackground.SetPositionVector(a.left, a.top, 0.0f);
    s_CircleBackground.SetSize(a.width, a.height, 0.0f);
    s_CircleBackground.SetSourceRect(2.0f * c + 50.0f * std::sin(0.05f * c), 4.0f * c, a.width, a.height);
    s_CircleBackground.Draw();
    s_CircleBackground.SetSourceRect(c + 50.0f * std::sin(0.05f * c), 5.0f * c, 3.0f * a.width, 3.0f * a.height);
    s_CircleBackground.Draw();
    s_MachinesStrip.SetPositionVector(a.left, a.top + a.height / 2.0f, 0.0f);
    s_MachinesStrip.SetSize(a.width, 256.0f * s, 0.0f);
    s_MachinesStrip.SetPivot(0.0f, 128.0f * s, 0.0f);
    s_MachinesStrip.SetSourceRect(c, 0.0f, a.width / (256.0f * s) * 256.0f, 256.0f);
    s_MachinesStrip.Draw();
    Wrap(false);
    DrawButtons(a, s);
    DrawFigures(a, s);
}

// Rows [top, bandTop) and [bandBottom, bottom) of the target, or everything when `on` is false.
struct SStrips {
    bool on;
    int top, bandTop, bandBottom, bottom;
};

// Draws once, or once in each strip with the viewport (which bounds every draw) narrowed to it.
template <typename F>
void InStrips(const SStrips& strips, F draw)
{
    if (!strips.on) {
        draw();
        return;
    }
    const D3DVIEWPORT9 saved = g_Viewport;
    const int left = int(saved.X), right = int(saved.X + saved.Width);
    const int viewTop = int(saved.Y), viewBottom = int(saved.Y + saved.Height);
    for (const auto& [from, to] : {std::pair<int, int>{strips.top, strips.bandTop},
                                   std::pair<int, int>{strips.bandBottom, strips.bottom}}) {
        const int t = std::max(from, viewTop), b = std::min(to, viewBottom);
        if (b <= t)
            continue;
        Eng_SetViewport(left, t, right, b);
        draw();
    }
    Eng_SetViewport(left, viewTop, right, viewBottom);
}

// Logs once the tab has been drawn in two frames in a row: the first of them is then on the screen
// (the road tests take their picture of the idle tab after it).
void LogTabShown()
{
    static int s_LastFrame = -2, s_FramesInRow = 0;
    s_FramesInRow = (g_FrameCounter == (s_LastFrame + 1) % 10000) ? s_FramesInRow + 1 : 1;
    s_LastFrame = g_FrameCounter;
    if (s_FramesInRow == 2)
        Eng_DebugLog("Arcade: the tab is on the screen.");
}

} // namespace

void Arcade_ReleaseAreaSprites()
{
    s_RenderedDome = SRenderedDome();
    for (CBasicSprite* sp : {&s_CircleBackground, &s_MachinesStrip})
        sp->ReleaseTexture();
    s_DisplaySprite.SetTexture(nullptr);
    if (s_DigitStrip) {
        s_DigitStrip->Release();
        s_DigitStrip = nullptr;
    }
    s_SpritesLoaded = false;
}

void Arcade_Draw(int left, int top, int right, int bottom)
{
    LogTabShown();
    LoadSprites();
    const SArcadeArea a = Arcade_GetArea(left, top, right, bottom);
    g_ArcadeArea = a;
    const float s = Arcade_UiScale();
    Eng_CreateScreenRenderTargets(int(a.width), int(a.height));
    const bool display = g_ArcadeDisplay != ARCADE_DISPLAY_NONE && g_ArcadeState != ARCADE_BONUS_EXCHANGE_RUNNING;
    const float p = display ? DisplayOpenness() : 0.0f;
    CTexture* target = display ? Eng_GetScreenRenderTarget() : nullptr;
    const float bandTop = a.top + a.height / 2.0f - 120.0f * s * p, bandHeight = 240.0f * s * p;
    // The open display band is opaque: what lies under it is drawn only in the strips above and
    // below it (the band's edge rows are drawn under it as well).
    const SStrips strips{target && p >= 1.0f, int(a.top), int(bandTop) + 1, int(bandTop + bandHeight),
                         int(std::ceil(a.top + a.height))};
    InStrips(strips, [&] { DrawArea(a, s); });
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    if (panel.IsOpen()) {
        Dim(a);
        if (ArcadePrizeDisplay_IsIdle())
            panel.Draw();
    }
    if (g_ArcadeMessageBox.shown)
        DrawMessageBox(a);
    if (display) {
        InStrips(strips, [&] {
            Eng_Begin2DDraw(BLEND_ALPHA);
            Eng_FillRect(int(a.left), int(a.top), int(a.left + a.width), int(a.top + a.height),
                         uint32_t(int(200.0f * p)) << 24);
            Eng_End2DDraw();
        });
        if (target) {
            s_DisplaySprite.SetTexture(target);
            s_DisplaySprite.SetBlendMode(BLEND_OPAQUE);
            s_DisplaySprite.SetPositionVector(a.left, bandTop, 0.0f);
            s_DisplaySprite.SetSize(a.width, bandHeight, 0.0f);
            s_DisplaySprite.SetPivot(0.0f, 0.0f, 0.0f);
            s_DisplaySprite.SetSourceRect(0.0f, 0.0f, a.width, 240.0f * s);
            s_DisplaySprite.Draw();
        }
    }
}

void Arcade_RenderDisplay()
{
    if (g_ArcadeDisplay == ARCADE_DISPLAY_NONE || !Eng_GetScreenRenderTarget())
        return;
    Eng_SetScreenRenderTarget();
    if (Eng_BeginScene()) {
        if (g_ArcadeDisplay == ARCADE_DISPLAY_MACHINE)
            ArcadeMachine_Draw();
        else
            ArcadePrizeDisplay_Draw();
        Eng_EndScene();
    }
    RestoreTarget();
}

void Arcade_RenderDomePets()
{
    if (g_ArcadeDisplay != ARCADE_DISPLAY_MACHINE || !Eng_GetWorkRenderTarget(0))
        return;
    // The dome's pets stand still for the whole run: the two rows are rendered again only when the
    // list, the targets or the pet shader changed (setting a target clears it, so an unchanged row
    // is not touched at all). That spares some 170 shaded pet draws a frame.
    const bool same = s_RenderedDome.valid && s_RenderedDome.targets[0] == Eng_GetWorkRenderTarget(0) &&
                      s_RenderedDome.targets[1] == Eng_GetWorkRenderTarget(1) &&
                      s_RenderedDome.shader == g_PetShader && s_RenderedDome.pets.size() == g_ArcadeDomePets.size() &&
                      std::equal(g_ArcadeDomePets.begin(), g_ArcadeDomePets.end(), s_RenderedDome.pets.begin(),
                                 [](const SArcadeDomePet& a, const SArcadeDomePet& b) {
                                     return std::memcmp(&a, &b, sizeof(SArcadeDomePet)) == 0;
                                 });
    if (same)
        return;
    s_RenderedDome.valid = true;
    s_RenderedDome.pets = g_ArcadeDomePets;
    s_RenderedDome.targets[0] = Eng_GetWorkRenderTarget(0);
    s_RenderedDome.targets[1] = Eng_GetWorkRenderTarget(1);
    s_RenderedDome.shader = g_PetShader;
    Eng_SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, 1);
    Eng_SetRenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_INVDESTALPHA);
    Eng_SetRenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_ONE);
    Eng_SetRenderState(D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD);
    const size_t half = g_ArcadeDomePets.size() / 2;
    for (int row = 0; row < 2; ++row) {
        Eng_SetWorkRenderTarget(row);
        if (!Eng_BeginScene())
            continue;
        for (size_t i = row == 0 ? 0 : half; i < (row == 0 ? half : g_ArcadeDomePets.size()); ++i) {
            const SArcadeDomePet& pet = g_ArcadeDomePets[i];
            Shop_AttachPetGraphics(-5, pet.petId);
            Shop_DrawPetSprite(-5, pet.pose, pet.x, pet.y, pet.z, pet.width, pet.height, pet.depth, pet.rotation,
                               pet.colour);
        }
        Eng_EndScene();
    }
    Eng_SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, 0);
    RestoreTarget();
}
