/*
 * Runs the capsule machine's animation as a state machine over one global object: Start fills it,
 * Update advances it once per frame, and phase 11 means idle. Phases 0 and 10 open and close the
 * band; phases 1 to 9 go through UpdatePhase, which rebuilds the whole layout from fixed positions
 * and then adds the offsets of the current phase. Phase 6 has an inner sequence of crane steps
 * with its own clock. NextPhase makes each transition except the last one into idle, resetting the
 * phase time and the record of sounds played. A bonus prize must be set after Start and before
 * phase 8 ends, or phase 9 is passed over.
 */
#include "shop/arcade_machine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "online/steam/steam_services.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/arcade_screen.h"
#include "shop/arcade_texts.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/current_language.h"
#include "text/font_slots.h"

SArcadeCapsuleMachine g_ArcadeMachine;
SArcadeFigureCalls g_ArcadeFigureCalls;

namespace {

constexpr float kPi = 3.14159265f;
// Start and SetBonusPrize both attach their pet's graphics to this slot, and Start reads the pet
// back from it to find the rarity.
constexpr int32_t kPrizeSlot = -4;

bool IsPetDef(int32_t def)
{
    // Both ends belong to the range. Every other definition is handled as a common prize, which
    // pays vorns and has no rarity.
    return def >= 1 && def <= 232;
}

bool Clicked(const SInputState& input)
{
    return input.leftButton == INPUT_PRESSED || input.rightButton == INPUT_PRESSED;
}

uint32_t Alpha(float a)
{
    // The value is cut to an integer and then clamped, so sine fades that dip slightly below 0
    // stay at 0 instead of wrapping to opaque. Alpha(127.5) gives 0x7FFFFFFF; the colour part
    // stays white, so only the opacity changes.
    const int v = std::clamp(int(a), 0, 255);
    return (uint32_t(v) << 24) | 0xFFFFFFu;
}

void Voice(int unit, int set)
{
    Snd_PlayCharacterVoice(unit, set, 1, -1, -1, nullptr, -1.0f, false);
}

int32_t PlayerUnit()
{
    return g_ArcadeFigureCalls.playerUnit ? g_ArcadeFigureCalls.playerUnit() : 0;
}

void Ui(CBasicSprite& sprite, float x, float y, float w, float h)
{
    // The texture is read from the global machine, so Start must have stored the sheet in
    // uiTexture before any sprite is set up through here.
    sprite.SetTexture(g_ArcadeMachine.uiTexture);
    sprite.SetSourceRect(x, y, w, h);
}

void Square(CBasicSprite& sprite, float size)
{
    sprite.SetSize(size, size, 0.0f);
    // With the pivot in the middle, SetPosition places the centre of the square, and scaling grows
    // it evenly around that point.
    sprite.SetPivot(size / 2.0f, size / 2.0f, 0.0f);
}

// The rarity line of an attendant: the unit by the parity of rand(), one set of its pair.
void RarityVoice(int32_t rarity)
{
    // These bases serve every rarity other than 3 and 4. The second random draw adds 0 or 1, so
    // rarity 4 plays set 863 or 864 with unit 20031, or 828 or 829 with unit 20030.
    int b = 857, a = 822;
    if (rarity == 3) {
        b = 859;
        a = 824;
    } else if (rarity == 4) {
        b = 863;
        a = 828;
    }
    if (Arcade_Rand() & 1)
        Voice(20031, b + Arcade_Rand() % 2);
    else
        Voice(20030, a + Arcade_Rand() % 2);
}

void SetCaption(SArcadeCapsuleMachine& m, bool pet)
{
    const bool medium = g_CurrentLanguage == 1 || g_CurrentLanguage == 2 || g_CurrentLanguage == 3 ||
                        g_CurrentLanguage == 5;
    m.caption = Text_SetTextObject(medium ? g_FontGameSystemMedium : g_FontGameSystemLarge,
                                   Arcade_GetText(pet ? kArcadeTextPetGet : kArcadeTextCommonGet), 999, 999);
}

std::string PrizePictureName(int32_t def)
{
    // The number in the name counts from zero: 11001 gives fireworks_00 and 11004 gives
    // fireworks_03. An empty result tells Start that this prize has no picture to load.
    if (def >= 11001 && def < 11005)
        return "qzaadd/fireworks_0" + std::to_string(def - 11001);
    switch (def) {
    case 11020: return "qzaadd/heart_00";
    case 11021: return "qzaadd/heart_01";
    case 11030: return "qzaadd/balloon_00";
    case 11040: return "qzaadd/cloud_00";
    default: return std::string();
    }
}

void PlaceBurst(std::vector<CArcadeStar>& stars, float e, float x, float y)
{
    // All stars share the same progress; the spread comes from the angle, speed and bonus that
    // Start gave each of them.
    for (CArcadeStar& star : stars)
        ArcadeStar_SetBurst(star, e, x, y);
}

// The layout every phase starts from.
void ResetLayout(SArcadeCapsuleMachine& m, float s)
{
    // UpdatePhase calls this at the start of every frame. Phases add offsets to positions and
    // multiply scales, so without the reset those changes would pile up from frame to frame.
    const float pcx = m.band[3] / 2.0f, vcy = m.band[1], vh = m.band[4];
    const float fig = 180.0f * s;
    for (CArcadeAvatar* a : {&m.playerFigure, &m.bonusPresenter}) {
        a->SetSize(fig, fig, 0.0f);
        // The pivot lies at 90% of the height, near the bottom of the frame, so a position is
        // roughly where the figure stands and vertical scaling stretches it upwards.
        a->SetPivot(fig * 0.5f, fig * 0.9f, 0.0f);
        a->pose = 0;
    }
    // The negative x scale mirrors the player. Later scale changes either multiply this value or
    // use a negated cosine, which keeps the mirroring.
    m.playerFigure.SetScale(-1.0f, 1.0f, 1.0f);
    m.playerFigure.SetColor(0xFFFFFFFFu);
    m.playerFigure.SetPosition(pcx - 180.0f * s, vcy + 0.38f * vh);
    m.bonusPresenter.SetScale(1.0f, 1.0f, 1.0f);
    m.bonusPresenter.SetPosition(pcx + 150.0f * s, vcy + 0.38f * vh);
    m.prizePet.SetColor(0);
    // The machine's source picture is 602 high, so this scale draws it 200 * s high.
    const float bodyScale = 200.0f * s / 602.0f;
    m.machineBody.SetPosition(pcx, vcy + 0.4f * vh);
    m.machineBody.SetScale(bodyScale, bodyScale, 0.0f);
    // The layer is a copy of the body taken after placing it, and is then hidden by the loop
    // below. Zoom copies it again once the body has grown.
    m.machineLayer = m.machineBody;
    for (CBasicSprite* sp : {&m.machineLayer, &m.rarityBackground, static_cast<CBasicSprite*>(&m.claw), &m.rays,
                             &m.domeFront, &m.domeBack})
        sp->SetColor(0);
    const float gx = m.machineBody.GetX();
    // The body's pivot is near its foot, so half the drawn height is subtracted to put the glow
    // and the sphere around the middle of the machine.
    const float gy = m.machineBody.GetY() - bodyScale * m.machineBody.GetHeight() * 0.5f;
    m.machineGlow.SetScale(bodyScale, bodyScale, 0.0f);
    m.machineGlow.SetPosition(gx, gy);
    m.machineGlow.SetColor(0);
    m.sphere.SetPosition(gx, gy);
    m.sphere.SetColor(0);
    // Crane step 2 switches the sphere to mode 2, so the mode is put back here each frame.
    m.sphere.SetBlendMode(1);
    m.halo.SetColor(0);
    // Both flags are valid for one frame only; a phase or crane step that wants its burst drawn
    // has to set its flag again every time.
    m.burstShown = false;
    m.grabShown = false;
}

// The zoomed view of phases 5 and 6 with z in 0..1.
void Zoom(SArcadeCapsuleMachine& m, float s, float z)
{
    CBasicSprite& body = m.machineBody;
    // This must be the unzoomed scale that ResetLayout has just set, as the growth is added to it.
    // With s = 1 and z = 1 the body goes from 0.332 to 0.832, about two and a half times its size.
    const float base = body.GetScaleX();
    const float figureScale = 1.0f; // the figure frame's own scale before the growth
    const float ratio = figureScale / base;
    body.SetScale(base + 0.5f * s * z, base + 0.5f * s * z, 0.0f);
    body.SetPosition(body.GetX(), body.GetY() + 190.0f * s * z);
    CArcadeAvatar& fig = m.playerFigure;
    // The figure grows less than the machine in proportion. With s = 1 and z = 1, ratio is 3.01
    // and grow is 1.204, so the mirrored player ends at an x scale of about -2.2.
    const float grow = 0.5f * s * z * ratio * 0.8f;
    fig.SetScale(fig.GetScaleX() * (1.0f + grow), fig.GetScaleY() * (1.0f + grow), 1.0f);
    // The offset follows the gap between the two, so the player, standing left of the machine, is
    // pushed further left as both grow.
    fig.SetPosition(fig.GetX() - (body.GetX() - fig.GetX()) * 0.5f * s * z * ratio * 0.6f,
                    fig.GetY() + 120.0f * s * z);
    m.machineLayer = body;
    const float bs = body.GetScaleX();
    // The body's pivot is at 95% of its height, so going up by that much reaches the top edge. The
    // claw's own pivot is its top centre, and it hangs from a point measured down from here.
    const float top = body.GetY() - 0.95f * body.GetHeight() * bs;
    m.claw.SetScale(bs, bs, 0.0f);
    m.claw.SetPosition(body.GetX() - 0.2f * body.GetWidth() * bs, top + 0.5f * m.claw.GetHeight() * bs);
    // One alpha fades in the claw, the layer and both dome halves along with the zoom, so they are
    // invisible at z = 0 and opaque at z = 1.
    const uint32_t a = Alpha(z * 255.0f);
    m.claw.SetColor(a);
    m.machineLayer.SetColor(a);
    m.domeBack.SetColor(a);
    m.domeFront.SetColor(a);
    const float domeX = body.GetX() - 0.44f * body.GetWidth() * bs;
    m.domeBack.SetPosition(domeX, body.GetY() - 1.05f * bs * body.GetHeight());
    m.domeFront.SetPosition(domeX, body.GetY() - 0.99f * bs * body.GetHeight());
    m.domeBack.SetSize(401.0f * bs, 401.0f * bs, 0.0f);
    m.domeFront.SetSize(401.0f * bs, 401.0f * bs, 0.0f);
    const float gx = body.GetX(), gy = body.GetY() - bs * body.GetHeight() * 0.5f;
    m.machineGlow.SetScale(bs, bs, 0.0f);
    // ResetLayout placed the glow and the sphere for the small machine; they have to move to the
    // middle of the enlarged one.
    m.machineGlow.SetPosition(gx, gy);
    m.sphere.SetPosition(gx, gy);
}

void Sway(CArcadeAvatar& a, float t, float amount)
{
    // The y scale swings around its current value with a period of about 1257 ms. An amount of
    // 0.01 means 1% taller or shorter, and the low pivot keeps the feet nearly still.
    a.SetScale(a.GetScaleX(), a.GetScaleY() * (1.0f + amount * std::sin(0.005f * t)), 1.0f);
}

// Crane steps of phase 6; true when the last step ended.
bool UpdateCrane(SArcadeCapsuleMachine& m, float s)
{
    const float t = m.stepTime;
    const float c = m.claw.GetScaleX();
    // Zoom has to place the claw earlier in the same frame. These are its rest coordinates, and
    // each step adds its full offset to them, including the travel finished in earlier steps.
    const float baseX = m.claw.GetX(), baseY = m.claw.GetY();
    Ui(m.claw, 849.0f, 899.0f, 153.0f, 206.0f);
    m.claw.cableLength = 130.0f;
    float duration = 800.0f;
    switch (m.craneStep) {
    case 0: m.playerFigure.pose = 0; break;
    case 1:
        // The time grows with the distance, so the claw moves at the same pace for any travel.
        // With s = 1 the travel is 30 to 60, which takes 450 to 900 ms.
        duration = 15.0f * m.craneTravel;
        m.claw.SetPosition(baseX + c * m.craneTravel * Arcade_Progress(t, duration), baseY);
        m.playerFigure.pose = 1;
        if (ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 1, 0))
            Voice(PlayerUnit(), 0);
        break;
    case 2:
        duration = 1500.0f;
        m.claw.SetPosition(baseX + c * m.craneTravel, baseY);
        ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 9, 0);
        if (t >= 800.0f) {
            Ui(m.claw, 689.0f, 899.0f, 153.0f, 206.0f);
            // The effect plays a second time in this step: the call above raised its count to 1,
            // and n = 1 matches exactly that.
            ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 9, 1);
            // The flash runs from 800 to 1300 ms, and the step holds until 1500. Meanwhile the
            // sphere grows from scale 0.35 to 0.75 and fades out.
            const float g = Arcade_Ease(t - 800.0f, 500.0f);
            m.sphere.SetBlendMode(2);
            m.sphere.SetPosition(m.claw.GetX(), m.claw.GetY() + 0.6f * m.claw.GetHeight() * c);
            m.sphere.SetScale((0.7f + 0.8f * g) * 0.5f, (0.7f + 0.8f * g) * 0.5f, 0.0f);
            m.sphere.SetColor(Alpha(255.0f - 255.0f * g));
            PlaceBurst(m.grabBurst, g, m.sphere.GetX(), m.sphere.GetY());
            // The sphere flashes for every prize, but the burst needs a pet and the hint drawn in
            // Start.
            m.grabShown = IsPetDef(m.prizeDef) && m.grabHint;
        }
        break;
    case 3: {
        duration = 2500.0f;
        ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 1, 0);
        const float e = Arcade_Progress(t, 1000.0f);
        // The descent takes the first 1000 ms and the remaining 1500 ms are a pause at the bottom.
        // The cable grows by the same drop, so it keeps reaching the claw.
        const float drop = c * s * 100.0f * e;
        m.claw.SetPosition(baseX + c * m.craneTravel, baseY + drop);
        m.claw.cableLength = drop + 130.0f;
        if (e >= 0.9f) {
            ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 9, 0);
        } else {
            // The default frame is chosen again at the top of each call, so the other frame must
            // be selected on every update until the descent is 90% done.
            Ui(m.claw, 689.0f, 899.0f, 153.0f, 206.0f);
        }
        m.playerFigure.pose = e < 1.0f ? 1 : 0;
        break;
    }
    case 4: {
        duration = 900.0f;
        const float e = Arcade_Progress(t, 700.0f);
        // It starts at the depth where step 3 ended, or the claw would jump, and rises by 60 of
        // the 100 units, leaving it 40 below its rest position.
        const float drop = c * s * 100.0f - c * s * 60.0f * e;
        m.claw.SetPosition(baseX + c * m.craneTravel, baseY + drop);
        m.claw.cableLength = drop + 130.0f;
        if (e >= 0.5f)
            ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 10, 0);
        if (e >= 0.8f)
            m.flash = (e - 0.8f) / 0.2f;
        break;
    }
    default: break;
    }
    if (t >= duration) {
        m.stepTime = 0.0f;
        // Sound counts belong to a single step. Without clearing them, an effect already used in
        // an earlier step would stay silent in the next.
        m.soundsPlayed.clear();
        if (++m.craneStep > 4)
            return true;
        Eng_DebugLog("Arcade: the crane's step %d.", m.craneStep);
    } else {
        m.stepTime += g_FrameDeltaMs;
    }
    return false;
}

// Phases 1..9: the layout of the frame and whether the phase ended.
bool UpdatePhase(SArcadeCapsuleMachine& m, float s)
{
    ResetLayout(m, s);
    const float t = m.phaseTime;
    const float p = s * 60.0f;
    const bool pet = IsPetDef(m.prizeDef);
    CArcadeAvatar& fig = m.playerFigure;
    // Taken before any phase moves the figure, as the start of the walk. Phase 1 covers the
    // distance p; phases 2 to 6 add it in full, since the layout was reset.
    const float figX = fig.GetX(), figY = fig.GetY();
    const float haloX = m.band[3] / 2.0f, haloY = 120.0f * s + 50.0f * s;
    m.halo.SetPosition(haloX, haloY);
    m.rays.SetPosition(haloX, haloY);
    m.rays.SetRotation(m.clock * 60.0f);
    // The copy takes over the size and the other settings of the player's frame. Position, scale,
    // pivot and colour are then replaced, and the pet stays hidden until phase 8 or 9 gives it a
    // colour.
    m.prizePet = fig;
    m.prizePet.SetPivot(fig.GetWidth() * 0.67f, fig.GetPivotY(), 0.0f);
    m.prizePet.SetScale(1.0f, 1.0f, 1.0f);
    m.prizePet.SetPosition(haloX, fig.GetY());
    m.prizePet.SetColor(0);
    m.prizePet.pose = 0;
    m.prizePicture.SetPosition(haloX, haloY - 30.0f * s);
    const float pictureScale = 1.0f + 0.03f * std::sin(0.008f * t);
    m.prizePicture.SetScale(pictureScale, pictureScale, 0.0f);
    switch (m.phase) {
    case 1: {
        const float e = Arcade_Progress(t, 800.0f);
        // The absolute sine makes three hops of 20 * s each during the 800 ms walk. The alpha set
        // below also fades in the cabinets and the machine, because Update copies the player's
        // colour to them.
        fig.SetPosition(figX + p * e, figY - std::fabs(std::sin(3.0f * kPi * e)) * 20.0f * s);
        fig.SetColor(Alpha(e * 255.0f));
        return t >= 800.0f;
    }
    case 2: fig.SetPosition(figX + p, figY); return t >= 400.0f;
    case 3: {
        const float e = Arcade_Progress(t, 500.0f);
        fig.SetPosition(figX + p, figY);
        // The scale runs from -1 through 1 back to -1, a full turn. The pose changes at e = 0.25,
        // where the cosine is zero and the figure is edge-on, so the switch isn't seen.
        fig.SetScale(-std::cos(2.0f * kPi * e), 1.0f, 1.0f);
        fig.pose = e >= 0.25f ? 5 : 0;
        return t >= 500.0f;
    }
    case 4: {
        fig.pose = 5;
        fig.SetPosition(figX + p, figY);
        const float g = Arcade_Ease(t, 600.0f);
        const float bs = m.machineBody.GetScaleX();
        m.machineGlow.SetScale(bs * (1.0f + 0.35f * g), bs * (1.0f + 0.35f * g), 0.0f);
        // The glow starts at 70% opacity, an alpha of 178, and is gone after 600 ms while growing
        // by 35%.
        m.machineGlow.SetColor(Alpha((255.0f - 255.0f * g) * 0.7f));
        if (ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 47, 0))
            Voice(PlayerUnit(), 40);
        PlaceBurst(m.starBurst, g, m.machineGlow.GetX(), m.machineGlow.GetY());
        m.burstShown = pet && m.revealHint;
        const float k = Arcade_Ease(t, 1000.0f);
        m.sphere.SetScale(0.7f + 0.8f * k, 0.7f + 0.8f * k, 0.0f);
        m.sphere.SetColor(Alpha(255.0f - 255.0f * k));
        return t >= 1300.0f;
    }
    case 5:
    case 6: {
        fig.SetPosition(figX + p, figY);
        // Phase 5 eases up to the full zoom and phase 6 stays there, so there is no jump between
        // them.
        const float z = m.phase == 5 ? Arcade_Ease(t, 1300.0f) : 1.0f;
        Zoom(m, s, z);
        if (m.phase == 5)
            return t >= 1300.0f;
        fig.SetColor(Alpha((1.0f - m.flash) * 255.0f));
        Sway(fig, t, 0.01f);
        // The crane comes first in the condition, so it is updated on every frame of the phase.
        // The time limit ends the phase even if the crane's steps have not finished.
        return UpdateCrane(m, s) || t >= 10000.0f;
    }
    case 7: {
        // Phases 7 to 9 set the flash themselves because a click may have skipped the crane step
        // that normally raises it.
        m.flash = 1.0f;
        const uint32_t a = Alpha(Arcade_Progress(t, 100.0f) * 255.0f);
        fig.SetColor(a);
        m.rarityBackground.SetColor(a);
        m.rays.SetColor(a);
        fig.SetPosition(figX + 30.0f * s, figY);
        Sway(fig, t, 0.01f);
        m.halo.SetScale(1.0f, 1.0f, 0.0f);
        m.halo.SetColor(Alpha(200.0f * Arcade_Progress(t, 100.0f)));
        if (pet)
            ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 23, 0);
        return t >= 100.0f;
    }
    case 8: {
        m.flash = 1.0f;
        fig.SetPosition(figX + 30.0f * s, figY);
        Sway(fig, t, 0.02f);
        m.halo.SetScale(1.0f, 1.0f, 0.0f);
        m.halo.SetColor(Alpha(200.0f + 10.0f * std::sin(0.01f * t)));
        m.rarityBackground.SetColor(0xFFFFFFFFu);
        m.rays.SetColor(0xFFFFFFFFu);
        for (CArcadeShine& shine : m.shines) {
            ArcadeShine_Update(shine);
            // Start leaves every sparkle with age and life at 0, which counts as finished, so the
            // first frame of this phase launches them all. Afterwards each one restarts at a new
            // random place when its life runs out.
            if (ArcadeShine_IsFinished(shine))
                ArcadeShine_Start(shine, haloX + float(Eng_RandomInt(-100, 100)) * s,
                                  haloY + 50.0f * s + float(Eng_RandomInt(-90, 0)) * s, 0.0f);
        }
        // A pet keeps the player waiting longer: its reveal starts after 1200 ms, that of a common
        // prize after 400 ms.
        const float start = pet ? 1200.0f : 400.0f;
        if (t >= start) {
            const float r = Arcade_Ease(t - start, 800.0f);
            PlaceBurst(m.starBurst, r, haloX, haloY);
            m.burstShown = true;
            m.sphere.SetPosition(haloX, haloY);
            m.sphere.SetScale(1.0f + r / 2.0f, 1.0f + r / 2.0f, 0.0f);
            m.sphere.SetColor(Alpha(255.0f - 255.0f * r));
            m.halo.SetScale(1.0f + 3.0f * r, 1.0f + 3.0f * r, 0.0f);
            m.halo.SetColor(Alpha(255.0f - 255.0f * r));
            // The easing is fast at first, so 0.4 is reached about 210 ms into the reveal; for a
            // pet that is around 1410 ms into the phase.
            if (r >= 0.4f) {
                fig.pose = 3;
                m.prizePet.SetColor(0xFFFFFFFFu);
                // The block around this runs on every later frame; the sound's count is what
                // limits the voice line and the achievement to once per phase.
                if (ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 18, 0)) {
                    Eng_DebugLog("Arcade: the prize is shown.");
                    if (pet) {
                        RarityVoice(m.rarity);
                        ArcadeMachine_UnlockRarityAchievement(m.rarity);
                    } else {
                        Voice(PlayerUnit(), 43);
                    }
                }
                // The rest of the reveal is stretched to 0..1 for one full spin. The poses change
                // when q passes about 0.71, close to the edge-on moment at 0.75.
                const float q = (r - 0.4f) / 0.6f;
                const float spin = std::cos(2.0f * kPi * q);
                m.prizePet.SetScale(spin, 1.0f, 1.0f);
                fig.SetScale(-spin, m.prizePet.GetScaleY(), 1.0f);
                fig.pose = q * q < 0.5f ? 0 : 3;
                m.prizePet.pose = q * q < 0.5f ? 0 : 1;
            }
        }
        return t >= 8000.0f;
    }
    case 9: {
        m.flash = 1.0f;
        fig.SetPosition(figX + 30.0f * s, figY);
        Sway(fig, t, 0.02f);
        Sway(m.bonusPresenter, t, 0.02f);
        m.halo.SetScale(1.0f, 1.0f, 0.0f);
        m.halo.SetColor(Alpha(200.0f));
        m.rarityBackground.SetColor(0xFFFFFFFFu);
        CArcadeAvatar& presenter = m.bonusPresenter;
        if (t < 1000.0f) {
            const float u = t / 1000.0f;
            // The presenter starts 70 * s to the right of its layout position and hops three times
            // on the way in, arriving after one second.
            presenter.SetPosition(presenter.GetX() + 70.0f * s * (1.0f - u),
                                  presenter.GetY() - std::fabs(std::sin(3.0f * kPi * u)) * 20.0f * s);
            presenter.SetColor(Alpha(u * 255.0f));
        } else {
            presenter.SetColor(0xFFFFFFFFu);
        }
        if (t >= 1500.0f) {
            const float r = Arcade_Ease(t - 1500.0f, 800.0f);
            PlaceBurst(m.starBurst, r, haloX, haloY);
            m.burstShown = true;
            m.sphere.SetPosition(haloX, haloY);
            m.sphere.SetScale(1.0f + r / 2.0f, 1.0f + r / 2.0f, 0.0f);
            m.sphere.SetColor(Alpha(255.0f - 255.0f * r));
            if (ArcadeMachine_PlaySoundOnce(m.soundsPlayed, 18, 0)) {
                Voice(m.bonusVoiceSet > 860 ? 20031 : 20030, m.bonusVoiceSet);
                // By now the rarity is that of the bonus pet, which NextPhase stored on entering
                // this phase.
                ArcadeMachine_UnlockRarityAchievement(m.rarity);
            }
            const float spin = std::cos(2.0f * kPi * r);
            m.prizePet.SetScale(spin, 1.0f, 1.0f);
            m.prizePet.SetColor(Alpha(r * 255.0f));
            m.rays.SetColor(Alpha(r * 255.0f));
            presenter.SetScale(spin, presenter.GetScaleY(), 1.0f);
            fig.SetScale(-spin, fig.GetScaleY(), 1.0f);
            // The squared ease reaches 0.5 halfway through the 800 ms, so all three poses change
            // at about 1900 ms into the phase.
            const bool late = r * r >= 0.5f;
            m.prizePet.pose = late ? 1 : 0;
            presenter.pose = late ? 3 : 0;
            fig.pose = late ? 3 : 0;
        }
        return t >= 8000.0f;
    }
    default: return false;
    }
}

} // namespace

float Arcade_Progress(float t, float duration)
{
    // A duration of zero or less counts as finished, which also avoids the division. A negative
    // time gives 0, so callers may subtract a start delay.
    return duration <= 0.0f ? 1.0f : std::clamp(t / duration, 0.0f, 1.0f);
}

float Arcade_Ease(float t, float duration)
{
    // Quick at the start and slow at the end: half of the time already gives about 0.71.
    return std::sin(kPi / 2.0f * Arcade_Progress(t, duration));
}

bool ArcadeMachine_PlaySoundOnce(std::map<int, int>& played, int effect, int n)
{
    // The lookup creates a missing entry with 0, so n = 0 matches the first call after a clear.
    // Callers repeat the call every frame; once the count has moved past n, it returns false.
    int& count = played[effect];
    if (count != n)
        return false;
    Snd_PlayEffect(effect);
    ++count;
    return true;
}

void ArcadeStar_SetBurst(CArcadeStar& star, float e, float originX, float originY)
{
    const float s = Arcade_UiScale();
    const float d = s * (star.speed + 150.0f) * e;
    // Subtracting the sine sends angles between 0 and pi towards smaller y, the direction in which
    // the sparkles rise.
    star.SetPosition(originX + std::cos(star.angle) * d, originY - std::sin(star.angle) * d);
    star.SetRotation(36000.0f * e);
    // The star is transparent at both ends and opaque at e = 0.5, so a burst left at progress 1
    // doesn't show.
    star.SetColor(Alpha(std::sin(kPi * e) * 255.0f));
    const float scale = 1.0f + e / 2.0f + star.bonus;
    star.SetScale(scale, scale, 0.0f);
}

void ArcadeShine_Start(CArcadeShine& shine, float x, float y, float z)
{
    const float s = Arcade_UiScale();
    shine.SetPositionVector(x, y, z);
    shine.age = 0.0f;
    // Age advances by 0.01 per millisecond, so a life of 10 to 15 lasts 1000 to 1500 ms.
    shine.life = 10.0f + Eng_RandomFloat(0.0f, 5.0f);
    shine.SetRotation(Eng_RandomFloat(0.0f, 360.0f));
    // The size derives from the source rectangle, which has to be set before the sparkle is
    // started.
    shine.SetSize(0.6f * s * shine.GetSourceWidth(), 0.6f * s * shine.GetSourceHeight(), 0.0f);
    shine.SetPivot(shine.GetWidth() / 2.0f, shine.GetHeight() / 2.0f, 0.0f);
    shine.SetBlendMode(2);
    const float scale = 0.5f + Eng_RandomFloat(0.0f, 0.25f);
    shine.SetScale(scale, scale, 0.0f);
}

void ArcadeShine_Update(CArcadeShine& shine)
{
    // A sparkle that was not started has a life of 0 and returns here, before the division by
    // life.
    if (shine.age >= shine.life)
        return;
    shine.SetColor(Alpha(std::sin(kPi * shine.age / shine.life) * 255.0f));
    // The speed is multiplied by the sparkle's own scale, so larger ones rise faster.
    shine.SetPosition(shine.GetX(), shine.GetY() - shine.speed * shine.GetScaleY() * Arcade_UiScale());
    shine.age += g_FrameDeltaMs * 0.01f;
    shine.SetRotation(shine.GetRotation() + g_FrameDeltaMs * 0.01f);
}

bool ArcadeShine_IsFinished(const CArcadeShine& shine)
{
    return shine.age >= shine.life;
}

void ArcadeDomePet_Init(SArcadeDomePet& pet)
{
    pet = SArcadeDomePet();
    pet.rotation = Eng_RandomFloat(-10.0f, 10.0f) * 1000.0f;
    // The remainder lies in 0..249, so the ids run from 37 to 286.
    pet.petId = Arcade_Rand() % 250 + 37;
    pet.colour = 0xFFFFFFFFu;
    pet.width = pet.height = 130.0f;
}

void ArcadeMachine_Start(int32_t prizeDef, float x, float y, float z, float width, float height, float depth)
{
    SArcadeCapsuleMachine& m = g_ArcadeMachine;
    const float s = Arcade_UiScale();
    m.prizeDef = prizeDef;
    m.rarity = m.phase = m.craneStep = 0;
    m.stepTime = m.phaseTime = m.flash = 0.0f;
    // The band starts with no height; Update opens it to 240 * s during phase 0. Its y is the
    // vertical centre of the area, not the top.
    m.band[3] = m.band[4] = m.band[5] = 0.0f;
    const float area[6] = {x, y, z, width, height, depth};
    std::copy(area, area + 6, m.area);
    m.band[0] = x;
    m.band[1] = y + height / 2.0f;
    m.band[3] = width;
    // Any earlier bonus is dropped here, so SetBonusPrize has an effect only when called after
    // Start.
    m.bonusDef = 0;
    m.bonusGraphics = nullptr;
    m.craneTravel = (Eng_RandomFloat(0.0f, 30.0f) + 30.0f) * s;
    m.soundsPlayed.clear();
    m.revealHint = Eng_RandomInt(0, 4) == 0;
    // A prize that gets the burst in phase 4 also gets the grab burst in the crane step; otherwise
    // the latter has a draw of its own.
    m.grabHint = m.revealHint || Eng_RandomInt(0, 4) == 0;
    const bool pet = IsPetDef(prizeDef);
    if (pet) {
        // The graphics must be attached before the rarity is read from this slot further down.
        Shop_AttachPetGraphics(kPrizeSlot, Shop_GetPetFromItemDef(prizeDef));
    } else {
        // The 10 vorns of a common prize are paid at once, even when the animation is skipped; the
        // counter holds at most 999, so a full counter keeps nothing of them.
        const int before = g_SaveData.Vorns;
        Game_AddVorns(10);
        if (g_SaveData.Vorns - before < 10)
            Eng_DebugLog("Arcade: the vorn counter is full; %d of 10 vorns kept.", g_SaveData.Vorns - before);
        Game_WriteSaveFile(g_SaveData.SlotIndex, false);
        Eng_DebugLog("Arcade: a common prize %d; %d vorns.", prizeDef, g_SaveData.Vorns);
    }
    SetCaption(m, pet);
    m.rarityBackground.ReleaseTexture();
    if (pet) {
        m.rarity = Shop_GetPetRarity(Shop_GetPetInSlot(kPrizeSlot));
        m.rarityBackground.LoadTexture(m.rarity == 3   ? "shop/arcade_petbg_uncommon"
                                       : m.rarity == 4 ? "shop/arcade_petbg"
                                                       : "shop/arcade_petbg_common");
    } else {
        m.rarityBackground.LoadTexture("shop/arcade_vornbg");
    }
    m.prizePicture.ReleaseTexture();
    const std::string picture = PrizePictureName(prizeDef);
    if (!pet && !picture.empty()) {
        m.prizePicture.LoadTexture(picture);
        Square(m.prizePicture, 120.0f * s);
    }
    // The lasting pictures are loaded once and reused by later starts. ReleasePictures clears
    // uiTexture, which makes the next start load them again. The sheet is stored first because
    // each Ui call below reads it.
    if (!m.uiTexture && g_ArcadeUiTexture) {
        m.uiTexture = g_ArcadeUiTexture;
        m.machinesBackdrop.LoadTexture("shop/arcade_machines");
        m.vornPicture.LoadTexture("shop/arcade_prize_vorns");
        m.sphere.LoadTexture("qzaadd/eff_sphere");
        Ui(m.halo, 92.0f, 1188.0f, 272.0f, 272.0f);
        m.halo.SetBlendMode(2);
        Ui(m.rays, 437.0f, 1175.0f, 369.0f, 375.0f);
        for (CArcadeStar& star : m.starBurst) {
            Ui(star, 213.0f, 286.0f, 104.0f, 103.0f);
            star.SetBlendMode(2);
        }
        for (CArcadeStar& star : m.grabBurst) {
            Ui(star, 213.0f, 286.0f, 104.0f, 103.0f);
            star.SetBlendMode(2);
        }
        Ui(m.rarityStar, 0.0f, 40.0f, 41.0f, 41.0f);
        Ui(m.machineBody, 1133.0f, 186.0f, 451.0f, 602.0f);
        Ui(m.claw.cable, 622.0f, 776.0f, 54.0f, 91.0f);
    }
    // Sizes follow the scale of this start.
    Square(m.vornPicture, 100.0f * s);
    Square(m.sphere, 256.0f * s);
    m.sphere.SetBlendMode(2);
    Square(m.halo, 200.0f * s);
    Square(m.rays, 220.0f * s);
    for (CArcadeStar& star : m.starBurst)
        Square(star, 50.0f * s);
    for (CArcadeStar& star : m.grabBurst)
        Square(star, 40.0f * s);
    Square(m.rarityStar, 41.0f * s);
    for (CBasicSprite* bg : {&m.machinesBackdrop, &m.rarityBackground}) {
        bg->SetSize(width, 240.0f * s, 0.0f);
        bg->SetPivot(width / 2.0f, 120.0f * s, 0.0f);
        // The source width keeps the proportions when 256 source units fill the height of 240 * s:
        // a width of 720 with s = 1 gives 768. The rarity background takes twice as much in both
        // directions, so its pattern appears at half the size.
        const float sw = width / (240.0f * s) * 256.0f;
        bg->SetSourceRect(0.0f, 0.0f, bg == &m.rarityBackground ? sw * 2.0f : sw, bg == &m.rarityBackground ? 512.0f : 256.0f);
        bg->SetPosition(width / 2.0f, 120.0f * s);
    }
    Ui(m.domeFront, 102.0f, 490.0f, 409.0f, 227.0f);
    Ui(m.domeBack, 96.0f, 727.0f, 401.0f, 202.0f);
    Ui(m.machineBody, 1133.0f, 186.0f, 451.0f, 602.0f);
    m.machineBody.SetSize(451.0f, 602.0f, 0.0f);
    m.machineBody.SetPivot(451.0f / 2.0f, 0.95f * 602.0f, 0.0f);
    // The copy must follow the body's size and texture setup. The glow then gets its own source
    // rectangle and a centred pivot, so it spreads from the middle of the machine.
    m.machineGlow = m.machineBody;
    m.machineGlow.SetSourceRect(1588.0f, 186.0f, 451.0f, 602.0f);
    m.machineGlow.SetBlendMode(2);
    m.machineGlow.SetColor(0);
    m.machineGlow.SetPivot(451.0f / 2.0f, 301.0f, 0.0f);
    Ui(m.claw, 849.0f, 899.0f, 153.0f, 206.0f);
    m.claw.SetSize(153.0f, 206.0f, 0.0f);
    m.claw.SetPivot(153.0f / 2.0f, 0.0f, 0.0f);
    Ui(m.claw.cable, 622.0f, 776.0f, 54.0f, 91.0f);
    for (CArcadeAvatar* a : {&m.playerFigure, &m.bonusPresenter}) {
        a->SetSourceRect(0.0f, 0.0f, 256.0f, 256.0f);
        a->SetColor(0);
    }
    // The cabinets and the machine follow the player figure (set at every update).
    m.machinesBackdrop.SetColor(0);
    m.machineBody.SetColor(0);
    m.sphere.SetColor(0);
    const float r = Eng_RandomFloat(0.0f, 2.0f * kPi);
    for (size_t i = 0; i < m.starBurst.size(); ++i) {
        CArcadeStar& star = m.starBurst[i];
        star.bonus = Eng_RandomFloat(-0.3f, 0.5f);
        star.SetColor(0);
        star.speed = 20.0f * star.bonus;
        // The 16 stars are spaced 22.5 degrees apart and turned together by one random angle. This
        // divisor, like the 5 used for the grab burst, matches the size of the vector in the
        // header.
        star.angle = float(i) * 2.0f * kPi / 16.0f + r;
    }
    const float r2 = Eng_RandomFloat(0.0f, 2.0f * kPi);
    for (size_t i = 0; i < m.grabBurst.size(); ++i) {
        CArcadeStar& star = m.grabBurst[i];
        star.bonus = Eng_RandomFloat(-0.3f, 0.5f);
        // The bonus sets both scale and speed, so bigger stars fly further: with the 150 added
        // later, the reach is 123 to 195 times the scale of the interface.
        star.speed = 90.0f * star.bonus;
        star.angle = float(i) * 2.0f * kPi / 5.0f + r2;
    }
    for (CArcadeShine& shine : m.shines) {
        Ui(shine, 34.0f, 245.0f, 98.0f, 122.0f);
        shine.SetSize(98.0f, 122.0f, 0.0f);
        shine.speed = 2.0f;
        shine.SetColor(0);
        shine.SetPivot(49.0f, 61.0f, 0.0f);
        shine.age = shine.life = 0.0f;
    }
    m.openness = 0.0f;
    Eng_DebugLog("Arcade: the machine starts for prize %d (rarity %d).", prizeDef, m.rarity);
}

void ArcadeMachine_SetBonusPrize(int32_t bonusDef, const SUnitGraphics* presenter, int32_t voiceSet)
{
    SArcadeCapsuleMachine& m = g_ArcadeMachine;
    // A nonzero definition is what makes NextPhase stay in phase 9 instead of going straight to
    // closing.
    m.bonusDef = bonusDef;
    m.bonusGraphics = presenter;
    m.bonusVoiceSet = voiceSet;
    Shop_AttachPetGraphics(kPrizeSlot, Shop_GetPetFromItemDef(bonusDef));
}

void ArcadeMachine_NextPhase()
{
    SArcadeCapsuleMachine& m = g_ArcadeMachine;
    ++m.phase;
    m.phaseTime = 0.0f;
    // The sphere, the stars, the presenter and the pet are hidden so that nothing of the old phase
    // remains; the next layout shows again what it needs.
    m.sphere.SetColor(0);
    m.soundsPlayed.clear();
    for (CArcadeStar& star : m.starBurst)
        star.SetColor(0);
    m.bonusPresenter.SetColor(0);
    m.prizePet.SetColor(0);
    Eng_DebugLog("Arcade: machine phase %d.", m.phase);
    if (m.phase == 9) {
        if (m.bonusDef) {
            // The bonus replaces the rarity used for the achievement, and the caption changes to
            // the pet text, since the first prize may have been a common one.
            m.rarity = Shop_GetPetRarity(Shop_GetPetFromItemDef(m.bonusDef));
            SetCaption(m, true);
        } else {
            m.phase = 10;
        }
    }
}

void ArcadeMachine_Update(const SInputState& input)
{
    SArcadeCapsuleMachine& m = g_ArcadeMachine;
    const float s = Arcade_UiScale();
    if (m.phase == 11)
        return;
    if (Clicked(input)) {
        if (m.phase == 8 || m.phase == 9) {
            // The limits are 1600 ms for a pet and 800 ms for a common prize in phase 8, and 3000
            // ms in phase 9. Each lies after the start of its reveal; an earlier click is
            // swallowed, and the animation stands still for that update.
            const float limit = 400.0f + (m.phase == 9 ? 2600.0f : IsPetDef(m.prizeDef) ? 1200.0f : 400.0f);
            if (m.phaseTime > limit)
                ArcadeMachine_NextPhase();
            return;
        }
        if (m.phase <= 6) {
            // The skip passes through NextPhase for every phase, so the usual clearing happens,
            // and stops at the flash in phase 7 so that the prize is still revealed.
            while (m.phase < 7)
                ArcadeMachine_NextPhase();
            return;
        }
        if (m.phase == 10)
            return;
    }
    // Remembered to detect a change below: a phase entered in this update keeps its time at 0 and
    // its first frame is laid out from the beginning.
    const int32_t phase = m.phase;
    m.openness = 1.0f;
    m.band[4] = 240.0f * s;
    if (phase == 0 || phase == 10) {
        const float d = Arcade_Progress(m.phaseTime, 300.0f);
        // The band opens in 300 ms and closes the same way in reverse; its height follows the
        // openness.
        m.openness = phase == 0 ? d : 1.0f - d;
        m.band[4] = 240.0f * s * m.openness;
        if (d >= 1.0f) {
            if (phase == 0)
                ArcadeMachine_NextPhase();
            else {
                m.phase = 11;
                m.phaseTime = 0.0f;
                Eng_DebugLog("Arcade: the machine ends.");
            }
        }
    } else if (UpdatePhase(m, s)) {
        ArcadeMachine_NextPhase();
    }
    if (m.phase == phase)
        m.phaseTime += g_FrameDeltaMs;
    m.band[0] = m.area[0];
    m.band[3] = m.area[3];
    m.band[1] = m.area[1] + m.area[4] / 2.0f;
    // Start doesn't reset this clock, so the scrolling goes on from where it was. It advances by
    // 100 per second, and the source rectangles move by that amount while keeping their size.
    m.clock += g_FrameDeltaMs / 10.0f;
    m.machinesBackdrop.SetSourceRect(m.clock, 0.0f, m.machinesBackdrop.GetSourceWidth(),
                                     m.machinesBackdrop.GetSourceHeight());
    m.rarityBackground.SetSourceRect(m.clock, m.clock, m.rarityBackground.GetSourceWidth(),
                                     m.rarityBackground.GetSourceHeight());
    // The cabinets and the machine come and go with the player: unseen while the band opens, in
    // as the player walks up, out under the flash.
    m.machinesBackdrop.SetColor(m.playerFigure.GetColor());
    m.machineBody.SetColor(m.playerFigure.GetColor());
}

bool ArcadeMachine_IsIdle()
{
    return g_ArcadeMachine.phase == 11;
}

float ArcadeMachine_GetOpenness()
{
    return g_ArcadeMachine.openness;
}

void ArcadeMachine_UnlockRarityAchievement(int32_t rarity)
{
    // Rarities 3 and 4 share one achievement, and any value outside 2 to 4 unlocks nothing.
    if (rarity == 2)
        Net_UnlockAchievement(144);
    else if (rarity == 3 || rarity == 4)
        Net_UnlockAchievement(145);
}

void ArcadeMachine_ReleasePictures()
{
    SArcadeCapsuleMachine& m = g_ArcadeMachine;
    // These five loaded their own textures and release them. The sprites below only borrow the
    // sheet, so they are merely detached from it.
    for (CBasicSprite* sp : {&m.machinesBackdrop, &m.vornPicture, &m.sphere, &m.rarityBackground, &m.prizePicture})
        sp->ReleaseTexture();
    m.uiTexture = nullptr;
    // The sheet's sprites keep no reference of their own.
    for (CBasicSprite* sp : {&m.halo, &m.rays, &m.rarityStar, &m.machineBody, &m.machineGlow, &m.machineLayer,
                             &m.domeFront, &m.domeBack, static_cast<CBasicSprite*>(&m.claw), &m.claw.cable})
        sp->SetTexture(nullptr);
    for (CArcadeStar& star : m.starBurst)
        star.SetTexture(nullptr);
    for (CArcadeStar& star : m.grabBurst)
        star.SetTexture(nullptr);
    for (CArcadeShine& shine : m.shines)
        shine.SetTexture(nullptr);
    SArcadePrizeDisplay& d = g_ArcadePrizeDisplay;
    // The display's sprites are touched only if it was loaded, and clearing the flag keeps a
    // second call from releasing them again.
    if (d.loaded) {
        d.background.ReleaseTexture();
        d.sphere.ReleaseTexture();
        d.halo.SetTexture(nullptr);
        d.rays.SetTexture(nullptr);
        for (CArcadeStar& star : d.starBurst)
            star.SetTexture(nullptr);
        d.caption.ReleaseTexture();
        d.loaded = false;
    }
}
