/*
 * Keeps and draws a horizontal backdrop band with drifting and spinning sprites. The picture
 * globals are shared by all bands and are loaded and released apart from them; sprites of kinds 0
 * to 3 look their picture up at draw time, while kind 4 carries its own pointer. SStageBand::Init
 * sets the rectangle first and then builds both sprite lists from it and from the two templates.
 * Update then moves the sprites and respawns those that have finished their path, and Draw layers
 * gradient, sprites and border lines.
 */
#include "ingame_events/stage_band.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw_random.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/texture_registry.h"

CTexture* g_StageBandTextures[kStageBandImages] = {};
CTexture* g_StageBandGradient = nullptr;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr uint32_t kBorderColour = 0xff646464u;

// The smaller factor rules, so sizes keep their proportions: scales of 1.5 and 1.2 give 1.2.
float UiScale()
{
    return std::min(g_ScaleX, g_ScaleY);
}

SVector3 Vec(float x, float y)
{
    SVector3 v;
    v.x = x;
    v.y = y;
    v.z = 0.0f;
    return v;
}

// A picture that did not load is dropped: a missing picture draws nothing.
CTexture* LoadPicture(const std::string& path)
{
    CTexture* t = Game_LoadRegistryTexture(path);
    if (t && !t->IsLoaded()) {
        t->Release();
        return nullptr;
    }
    return t;
}

void ReleasePicture(CTexture*& t)
{
    // The caller's pointer is nulled through the reference, so a second release does nothing, and
    // the loaders can call this first to drop the picture they replace.
    if (t)
        t->Release();
    t = nullptr;
}

} // namespace

void Evt_LoadStageBandTextures()
{
    for (int i = 0; i < kStageBandImages; ++i) {
        ReleasePicture(g_StageBandTextures[i]);
        g_StageBandTextures[i] = LoadPicture("qzaadd/spring2018_minigamebg_0" + std::to_string(i));
    }
}

void Evt_ReleaseStageBandTextures()
{
    for (CTexture*& t : g_StageBandTextures)
        ReleasePicture(t);
}

void Evt_LoadStageBandGradient()
{
    ReleasePicture(g_StageBandGradient);
    g_StageBandGradient = LoadPicture("qzaadd/spring2018_minigamebg_gradients");
}

void Evt_ReleaseStageBandGradient()
{
    ReleasePicture(g_StageBandGradient);
}

int32_t Evt_StageBandGradientColumn(int32_t scheme)
{
    // Scheme 2 gives column 16; a scheme of 7 is clamped to 3 and gives 22.
    return 4 + 6 * std::clamp(scheme, 0, 3);
}

void SStageBandSprite::Init(int32_t spriteKind)
{
    *this = SStageBandSprite();
    kind = spriteKind;
    position = Vec(float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2));
    start = end = direction = Vec(0.0f, 0.0f);
}

void SStageBandSprite::InitWithTexture(CTexture* image, const CRect& sourceRect, float imageWidth, float imageHeight)
{
    // Init puts every field back to its default, colour included, so the caller's colour is saved
    // across it.
    const uint32_t keep = colour;
    Init(4);
    texture = image;
    source = sourceRect;
    width = imageWidth;
    height = imageHeight;
    colour = keep;
}

void SStageBandSprite::Update(float dt)
{
    if (!IsDrawnKind())
        return;
    // The test on duration keeps the division below from dividing by zero.
    if (moving && duration > 0.0f) {
        // Direction has length 1, so this is the step in pixels: a 700 pixel path over 14000 ms
        // moves 0.8 pixels in a 16 ms frame.
        const float step = distance / duration * dt;
        position.x += direction.x * step;
        position.y += direction.y * step;
    }
    angle += spin * dt;
    // Loops rather than a single correction, so a long frame that turns the sprite more than once
    // still ends within range.
    while (angle > kPi)
        angle -= 2.0f * kPi;
    while (angle < -kPi)
        angle += 2.0f * kPi;
}

void SStageBandSprite::Draw() const
{
    if (!IsDrawnKind())
        return;
    // IsDrawnKind has ruled out all but 0 to 4, so the index stays inside the array.
    CTexture* t = kind == 4 ? texture : g_StageBandTextures[kind];
    if (!t)
        return;
    CRect src;
    float w, h;
    if (kind == 4) {
        src = source;
        w = width * size;
        h = height * size;
    } else if (kind == 0) {
        src.Set(0.0f, 0.0f, 255.0f, 255.0f);
        w = h = 256.0f * size;
    } else {
        src.Set(0.0f, 0.0f, 127.0f, 127.0f);
        w = h = 128.0f * size;
    }
    const CRect dest(position.x - w * 0.5f, position.y - h * 0.5f, position.x + w * 0.5f, position.y + h * 0.5f);
    t->DrawRotated(dest, 0.0f, src, Eng_RadiansToAngle(angle), colour, BLEND_ALPHA, 0, 0.5f, 0.5f);
}

void SStageBand::Init()
{
    const float s = UiScale();
    colourScheme = 0;
    driftTemplate.Init(1);
    cornerTemplate.Init(0);
    left = 0;
    right = g_ResolutionWidth;
    // At scale 1 on a screen 1080 high, the band runs from 420 to 660. The rectangle and both
    // templates must be set before the two build calls, which read them.
    top = g_ResolutionHeight / 2 - int(120.0f * s);
    bottom = g_ResolutionHeight / 2 + int(120.0f * s);
    border = int(4.0f * s);
    BuildDrifting();
    BuildCorners();
}

void SStageBand::SetHeight(int32_t height)
{
    // Halves are whole numbers, so an odd height loses a pixel: 101 gives 50 on each side.
    // Drifting sprites take up the new edges when they next respawn.
    const int32_t centre = (top + bottom) / 2;
    top = centre - height / 2;
    bottom = centre + height / 2;
}

void SStageBand::SetDriftTemplate(const SStageBandSprite& sprite)
{
    driftTemplate = sprite;
    BuildDrifting();
}

void SStageBand::SetDriftKind(int32_t kind)
{
    driftTemplate.Init(kind);
    // The sprites keep their place, path and colour; a respawn does not touch the kind either, so
    // the change lasts.
    for (SStageBandSprite& sprite : drifting)
        sprite.kind = kind;
}

void SStageBand::SetCornerTemplate(const SStageBandSprite& sprite)
{
    cornerTemplate = sprite;
    BuildCorners();
}

CRect SStageBand::GetRect() const
{
    return CRect(float(left), float(top), float(right), float(bottom));
}

// The drifting sprites only show, and how many the band has follows the screen's width: they take
// their random values from the shown-only generator, so a match played in a bigger window draws
// the same from the match's generator.
void SStageBand::Spawn(SStageBandSprite& sprite, float x, bool randomHeight) const
{
    const float s = UiScale();
    // The first build scatters sprites through the band's height so that it does not start empty;
    // a respawn enters from above the top edge.
    const float y = randomHeight ? View_DrawRandomFloat(float(top) - 100.0f * s, float(bottom) - 20.0f * s)
                                 : float(top) - 100.0f * s;
    sprite.start = Vec(x + View_DrawRandomFloat(-66.0f * s, 66.0f * s), y);
    sprite.position = sprite.start;
    sprite.end = Vec(sprite.start.x - View_DrawRandomFloat(100.0f * s, 200.0f * s), float(bottom) + 100.0f * s);
    SVector3 d = Vec(sprite.end.x - sprite.start.x, sprite.end.y - sprite.start.y);
    // The length has to be taken before the next line normalises the vector.
    sprite.distance = Eng_LengthVector3(d);
    Eng_NormalizeVector3(d);
    sprite.direction = d;
    sprite.size = View_DrawRandomFloat(0.4f, 0.8f) * s;
    // The time does not depend on the path's length, so sprites that start lower down have less
    // way to go and tend to drift more slowly.
    sprite.duration = View_DrawRandomFloat(14000.0f, 56000.0f);
    sprite.spin = View_DrawRandomFloat(-0.0004f, -0.0002f);
    sprite.colour = (uint32_t(View_DrawRandomInt(48, 128)) << 24) | 0x00ffffffu;
}

void SStageBand::BuildDrifting()
{
    drifting.clear();
    const float spacing = 140.0f * UiScale();
    // With a spacing of zero the loop below would never end.
    if (spacing <= 0.0f)
        return;
    // At scale 1 and a width of 1920, x runs from 140 to 1820, which makes 13 sprites.
    for (float x = float(left) + spacing; x < float(right); x += spacing) {
        SStageBandSprite sprite = driftTemplate;
        sprite.moving = 1;
        Spawn(sprite, x, true);
        drifting.push_back(sprite);
    }
}

void SStageBand::BuildCorners()
{
    const float s = UiScale();
    struct SCorner {
        float size, x, y, spin;
        uint32_t colour;
    };
    // Two sprites sit at the lower left and two at the upper right; in each pair the larger is
    // translucent and spins against the smaller. Size, position, spin and colour come from here,
    // so the template's own values for them are overridden.
    const SCorner table[4] = {
        {0.767f * s, float(left) + 102.0f * s, float(bottom) - 4.0f * s, 0.0004f, 0x60ffffffu},
        {0.4f * s, float(left) + 16.0f * s, float(bottom) - 80.0f * s, -0.0004f, 0xffffffffu},
        {0.52f * s, float(right) - 50.0f * s, float(top) - 2.0f * s, 0.0004f, 0x60ffffffu},
        {0.267f * s, float(right) - 4.0f * s, float(top) + 72.0f * s, -0.0004f, 0xffffffffu},
    };
    corners.clear();
    for (const SCorner& c : table) {
        SStageBandSprite sprite = cornerTemplate;
        sprite.size = c.size;
        sprite.position = Vec(c.x, c.y);
        sprite.spin = c.spin;
        sprite.colour = c.colour;
        corners.push_back(sprite);
    }
}

void SStageBand::Update()
{
    const float dt = g_FrameDeltaMs;
    const float spacing = 140.0f * UiScale();
    for (size_t i = 0; i < drifting.size(); ++i) {
        SStageBandSprite& sprite = drifting[i];
        sprite.Update(dt);
        const SVector3 travelled = Vec(sprite.position.x - sprite.start.x, sprite.position.y - sprite.start.y);
        // Sprite i returns to the column BuildDrifting gave it, left + (i + 1) * spacing, so the
        // order of the list must not change.
        if (Eng_LengthVector3(travelled) >= sprite.distance)
            Spawn(sprite, float(left) + float(i + 1) * spacing, false);
    }
    if (cornerTemplate.IsDrawnKind())
        for (SStageBandSprite& sprite : corners)
            sprite.Update(dt);
}

void SStageBand::Draw() const
{
    if (g_StageBandGradient) {
        const float column = float(Evt_StageBandGradientColumn(colourScheme));
        // Left and right of the source are the same column, so one column of the picture is
        // stretched over the whole band.
        g_StageBandGradient->Draw(GetRect(), 0.0f, CRect(column, 4.0f, column, 252.0f), 0xffffffffu, BLEND_ALPHA);
    }
    Eng_SetViewport(left, top, right, bottom);
    for (const SStageBandSprite& sprite : drifting)
        sprite.Draw();
    if (cornerTemplate.IsDrawnKind())
        for (const SStageBandSprite& sprite : corners)
            sprite.Draw();
    // The border lines lie outside the band's rectangle, so the full screen viewport has to be
    // back before they are drawn.
    Eng_SetViewport(0, 0, g_ResolutionWidth, g_ResolutionHeight);
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(left, top - border, right, top, kBorderColour);
    Eng_FillRect(left, bottom, right, bottom + border, kBorderColour);
    Eng_End2DDraw();
}
