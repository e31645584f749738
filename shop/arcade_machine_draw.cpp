// The capsule machine's frame in the display target: the band, the cabinets and the machine, the
// zoomed interior with the dome's two rows of pets and the crane, the flash in the prize's colours,
// and the reveal with its rarity stars and caption.
#include <algorithm>
#include <cmath>

#include "database/unit_figure_drawing.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "shell/base/frame_globals.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/pet_graphics.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

// The pet graphics slot the prize is drawn from. DrawPrizePet attaches nothing to it, so the
// prize's graphics must be in the slot before the reveal is drawn. The prize display uses a slot
// of the same number.
constexpr int32_t kPrizeSlot = -4;

// Both ends count as pets. The screen tests the same kind of number against kMaxPetItemDef, so a
// change of the range concerns both places.
bool IsPetDef(int32_t def)
{
    return def >= 1 && def <= 232;
}

// A frame turned by a negative scale has its left edge right of its right one: drawn mirrored.
SFigureRect FrameRect(const CBasicSprite& frame)
{
    const SIntRect r = frame.GetScreenRect();
    // The corners go on unsorted: putting the smaller one first would lose the mirroring.
    return {r.left, r.top, r.right, r.bottom};
}

// A colour of 0 means hidden, and an unset drawing callback skips the figure quietly. The test is
// on the whole colour, so a figure with alpha 0 but white channels still reaches the callback.
void DrawPlayer(const CArcadeAvatar& figure)
{
    if (figure.GetColor() == 0 || !g_ArcadeFigureCalls.drawPlayer)
        return;
    const SFigureRect r = FrameRect(figure);
    g_ArcadeFigureCalls.drawPlayer(r.x0, r.y0, r.x1, r.y1, figure.pose, figure.GetColor());
}

void DrawPrizePet(const CArcadeAvatar& frame)
{
    if (frame.GetColor() == 0)
        return;
    Shop_DrawPetInRect(FrameRect(frame), kPrizeSlot, frame.pose, frame.GetColor(), BLEND_ALPHA);
}

// A sprite drawn once more at a larger scale.
void DrawScaled(CBasicSprite& sprite, float factor)
{
    const float sx = sprite.GetScaleX(), sy = sprite.GetScaleY();
    // The factor multiplies the scale the animation gave: a sprite at 0.8 with a factor of 1.5 is
    // drawn at 1.2, then set back to 0.8 so that later code finds its own value.
    sprite.SetScale(sx * factor, sy * factor, 0.0f);
    sprite.Draw();
    sprite.SetScale(sx, sy, 0.0f);
}

// Paints from back to front: the first layer, the back row, the claw, the front row, then two more
// cuts of the same layer sprite. The claw hangs between the two rows because of this order.
void DrawInterior(SArcadeCapsuleMachine& m)
{
    CBasicSprite& layer = m.machineLayer;
    // Kept because the later passes overwrite the layer's colour; it is put back at the end
    // together with the blend mode.
    const uint32_t colour = layer.GetColor();
    layer.SetSourceRect(1575.0f, 816.0f, 452.0f, 605.0f);
    layer.Draw();
    // Binding a texture takes its size: the rows keep the size the update gave them.
    const float domeW = m.domeBack.GetWidth(), domeH = m.domeBack.GetHeight();
    // The rows are taken from the work render targets, 0 for the back and 1 for the front. A null
    // target leaves out its row and the rest is still drawn.
    if (CTexture* back = Eng_GetWorkRenderTarget(0)) {
        m.domeBack.SetTexture(back);
        m.domeBack.SetSize(domeW, domeH, 0.0f);
        m.domeBack.SetSourceRect(0.0f, 0.0f, 401.0f, 202.0f);
        // Only the tint changes here, the alpha stays: an opaque row becomes 0xFFA0A0C8, which
        // makes the back row darker and bluer than the front one. After the draw it returns to
        // white with the same alpha.
        const uint32_t a = m.domeBack.GetColor() & 0xFF000000u;
        m.domeBack.SetColor(a | 0xA0A0C8u);
        m.domeBack.Draw();
        m.domeBack.SetColor(a | 0xFFFFFFu);
    }
    m.claw.Draw();
    if (CTexture* front = Eng_GetWorkRenderTarget(1)) {
        m.domeFront.SetTexture(front);
        m.domeFront.SetSize(domeW, domeH, 0.0f);
        m.domeFront.SetSourceRect(0.0f, 0.0f, 409.0f, 227.0f);
        m.domeFront.Draw();
    }
    layer.SetSourceRect(1101.0f, 816.0f, 452.0f, 605.0f);
    layer.SetColor(0xFFFFFFFFu);
    layer.Draw();
    layer.SetSourceRect(1575.0f, 1420.0f, 452.0f, 605.0f);
    layer.SetBlendMode(BLEND_ADD_ALPHA);
    // The alpha of this additive pass swings gently between 58 and 68: (127.5 - 10) / 2 is 58.75
    // and (127.5 + 10) / 2 is 68.75, both cut to whole numbers.
    layer.SetColor((uint32_t(int((127.5f + 10.0f * std::sin(0.01f * m.phaseTime)) / 2.0f)) << 24) | 0xFFFFFFu);
    layer.Draw();
    layer.SetBlendMode(BLEND_ALPHA);
    layer.SetColor(colour);
}

// Gives colours without alpha, which the caller adds. Two zeros mean no flash: that is the result
// for a pet whose rarity is not 2, 3 or 4. A prize that is no pet has a fixed pair, except in
// phase 9, where the rarity decides.
void FlashColours(const SArcadeCapsuleMachine& m, uint32_t& top, uint32_t& bottom)
{
    top = bottom = 0;
    if (!IsPetDef(m.prizeDef) && m.phase != 9) {
        top = 0xF8D0A4u;
        bottom = 0xFFFFFFu;
        return;
    }
    switch (m.rarity) {
    case 2: top = 0xAABEFFu, bottom = 0xFFFFFFu; break;
    case 3: top = 0x646464u, bottom = 0xE6E6E6u; break;
    case 4: top = 0xD69745u, bottom = 0xFCE471u; break;
    default: break;
    }
}

void DrawRarityStars(SArcadeCapsuleMachine& m, float s, float a)
{
    if (m.rarity < 2)
        return;
    // One star more than the rarity: rarity 2 shows three stars, rarity 4 shows five.
    const int n = m.rarity + 1;
    const float f = float(g_UpdateCounter);
    const float width = m.rarityStar.GetWidth() * 1.2f;
    // Centres the row by star centres, not edges. With three stars and a step of 60 the first one
    // stands 60 left of the band's middle.
    const float x0 = m.band[3] / 2.0f - width * float(n - 1) / 2.0f;
    const float y = 240.0f * s * 0.36f + 15.0f;
    for (int i = 0; i < n; ++i) {
        // The index shifts the wave, so the pulse runs along the row. Negative halves are cut to
        // 0, which leaves the star at rest between pulses.
        const float pulse = std::max(std::sin(float(i) + 0.1f * f), 0.0f);
        const float scale = 1.0f + 0.05f * pulse + 0.01f * std::sin(0.1f * f);
        CBasicSprite& star = m.rarityStar;
        star.SetScale(scale, scale, 0.0f);
        // First of three passes: a black shadow at half strength, 3 pixels right and down. The
        // star itself and an additive glow follow at the true place.
        star.SetPosition(x0 + float(i) * width + 3.0f, y + 3.0f);
        star.SetBlendMode(BLEND_ALPHA);
        star.SetColor(uint32_t(std::clamp(int(128.0f * a), 0, 255)) << 24);
        star.Draw();
        star.SetPosition(x0 + float(i) * width, y);
        star.SetColor((uint32_t(std::clamp(int(255.0f * a), 0, 255)) << 24) | 0xFFFFFFu);
        star.Draw();
        star.SetBlendMode(BLEND_ADD_ALPHA);
        // The glow follows the pulse, so a resting star gets alpha 0 and adds nothing. The
        // additive mode stays set until the next star's shadow pass changes it back.
        star.SetColor((uint32_t(std::clamp(int(pulse * 128.0f * a), 0, 255)) << 24) | 0xFFFFFFu);
        star.Draw();
    }
}

void DrawCaption(SArcadeCapsuleMachine& m, float s)
{
    // The caption borrows the prize frame's colour and so fades together with the prize.
    const uint32_t colour = m.prizePet.GetColor();
    if (colour == 0 && (IsPetDef(m.prizeDef) || m.phase == 9))
        return;
    const float scale = ArcadeMachine_CaptionScale(m, s);
    STextObject& caption = m.caption;
    caption.scaleX = caption.scaleY = scale;
    const float width = float(Text_GetAdvanceWidth(caption)) * scale;
    // The block height is preferred when the text has one; otherwise the plain height serves.
    const float height = float(caption.lineBlockHeight > 0 ? caption.lineBlockHeight : caption.height) * scale;
    const int x = int(m.band[3] / 2.0f - width / 2.0f);
    const int y = int(240.0f * s * 0.25f - height * 0.2f);
    const uint32_t alpha = colour >> 24;
    // The shadow is black at half the caption's alpha, 127 for a full 255, and must come first to
    // lie under the text.
    Text_Draw(caption, x + int(4.0f * s), y + int(4.0f * s), 0.0f, (alpha / 2) << 24, false, false);
    Text_Draw(caption, x, y, 0.0f, colour, false, false);
}

} // namespace

// The base size swings between 1.15 and 1.25 times s. A prize that is no pet gets half of that
// outside phase 9, or 0.8 of it (0.5 * 1.6) when its font is not the large one.
float ArcadeMachine_CaptionScale(const SArcadeCapsuleMachine& m, float s)
{
    const bool common = !IsPetDef(m.prizeDef) && m.phase != 9;
    float scale = (1.2f + 0.05f * std::sin(0.005f * m.phaseTime)) * s;
    if (common) {
        scale *= 0.5f;
        // The smaller font of some languages is drawn larger.
        if (m.caption.fontId != g_FontGameSystemLarge)
            scale *= 1.6f;
    }
    return scale;
}

void CArcadeCrane::Draw()
{
    cable.SetScale(GetScaleX(), GetScaleY(), 0.0f);
    cable.SetColor(GetColor());
    // The cut from the texture is as long as the cable, so a longer cable shows more of the
    // picture and is not stretched.
    cable.SetSourceRect(cable.GetSourceX(), cable.GetSourceY(), cable.GetSourceWidth(), cableLength);
    cable.SetSize(cable.GetSourceWidth(), cableLength, 0.0f);
    cable.SetPivot(cable.GetWidth() / 2.0f, 0.0f, 0.0f);
    // The pivot is at the cable's top, so it starts its scaled length above the crane and ends at
    // the crane's position. With the crane at 200, a length of 80 and a scale of 0.5 it starts at
    // 160.
    cable.SetPosition(GetX(), GetY() - cableLength * GetScaleY());
    cable.Draw();
    CBasicSprite::Draw();
}

// The phase picks the layers: up to 6 the machine, 7 to 9 the reveal, 10 just the band, 11
// nothing. The flash lies between the two groups, so it covers the machine but not the reveal.
void ArcadeMachine_Draw()
{
    SArcadeCapsuleMachine& m = g_ArcadeMachine;
    if (m.phase == 11)
        return;
    const float s = Arcade_UiScale();
    const float vcy = m.band[1];
    const bool pet = IsPetDef(m.prizeDef);
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(int(m.band[0]), int(vcy - 120.0f * s), int(m.band[0] + m.band[3]), int(vcy + 120.0f * s),
                         0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFD65A79u, 0xFFD65A79u);
    Eng_End2DDraw();
    if (m.phase <= 6) {
        // Wrapping repeats the picture where the source rectangle leaves the texture. The state
        // belongs to the sampler and not to the sprite, so it is set back to clamp for the draws
        // after it.
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        m.machinesBackdrop.Draw();
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        m.machineBody.Draw();
        m.machineGlow.Draw();
        // The second pass strengthens the glow.
        m.machineGlow.Draw();
        if (m.phase == 5 || m.phase == 6)
            DrawInterior(m);
        DrawPlayer(m.playerFigure);
        m.sphere.Draw();
        DrawScaled(m.sphere, 1.5f);
        if (m.burstShown && m.phase == 4)
            for (CArcadeStar& star : m.starBurst)
                star.Draw();
        if (m.grabShown && m.phase == 6 && m.craneStep == 2)
            for (CArcadeStar& star : m.grabBurst)
                star.Draw();
    }
    // A flash below 1/255 counts as none, and one above 1 is held at 255 further down; 0.5 gives
    // an alpha of 127.
    const int flash = int(m.flash * 255.0f);
    if (flash > 0) {
        uint32_t top = 0, bottom = 0;
        FlashColours(m, top, bottom);
        if (top || bottom) {
            const uint32_t a = uint32_t(std::min(flash, 255)) << 24;
            Eng_Begin2DDraw(BLEND_ALPHA);
            Eng_DrawGradientRect(int(m.band[0]), int(vcy - 120.0f * s), int(m.band[0] + m.band[3]),
                                 int(vcy + 120.0f * s), a | top, a | top, a | bottom, a | bottom);
            Eng_End2DDraw();
        }
    }
    if (m.phase >= 7 && m.phase <= 9) {
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        m.rarityBackground.Draw();
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        m.rays.Draw();
        DrawPlayer(m.playerFigure);
        if (m.phase == 9 && m.bonusGraphics && m.bonusPresenter.GetColor() != 0) {
            const SFigureRect r = FrameRect(m.bonusPresenter);
            // The picture has to match the voice: Arcade_SetBonusPrize hands over sets 826 or 827
            // with the first attendant, which gives 20030, and 861 or 862 with the second, which
            // gives 20031.
            Menu_DrawUnitGraphic({0, 0, 255, 255}, r, *m.bonusGraphics, m.bonusPresenter.pose,
                                 m.bonusVoiceSet > 860 ? 20031 : 20030, m.bonusPresenter.GetColor(), BLEND_ALPHA,
                                 false, 0.0f);
        }
        // Phase 9 draws the pet even if prizeDef is a common prize, since that number does not
        // describe the bonus pet.
        if (pet || m.phase == 9) {
            DrawPrizePet(m.prizePet);
        } else {
            // The pet frame carries the fade for pictures too, so both pictures copy its colour.
            m.prizePicture.SetColor(m.prizePet.GetColor());
            m.prizePicture.Draw();
            m.vornPicture.SetScale(m.prizePicture.GetScaleX(), m.prizePicture.GetScaleY(), 0.0f);
            m.vornPicture.SetPosition(m.prizePicture.GetX() + 100.0f * s, m.prizePicture.GetY());
            m.vornPicture.SetColor(m.prizePet.GetColor());
            m.vornPicture.Draw();
        }
        m.halo.Draw();
        if (m.burstShown)
            for (CArcadeStar& star : m.starBurst)
                star.Draw();
        if (m.phase == 8 && pet)
            for (CArcadeShine& shine : m.shines)
                shine.Draw();
        DrawRarityStars(m, s, float(m.prizePet.GetColor() >> 24) / 255.0f);
        DrawCaption(m, s);
        m.sphere.Draw();
        if (m.rarity > 1)
            DrawScaled(m.sphere, 1.5f);
    }
}
