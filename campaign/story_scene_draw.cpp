// One frame of the story dialogue scene: the cream screen with its two scrolling columns of
// banners, the two bars, the backdrop band, the portraits with their plates and lines, the present
// pick and the seasonal logo.
#include "campaign/story_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "board/field_background.h"
#include "campaign/dialogue_logo.h"
#include "campaign/scenario_dispatch.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kDarkBand = 0xFF141414u;

// Only alpha is clamped, because transition arithmetic can push it out of range and 256 shifted by
// 24 bits would wrap to fully transparent. The grey value must already lie in 0..255. Grey(255,
// 192) gives 0xFFC0C0C0.
uint32_t Grey(int alpha, int grey)
{
    alpha = std::clamp(alpha, 0, 255);
    return uint32_t(alpha) << 24 | uint32_t(grey) << 16 | uint32_t(grey) << 8 | uint32_t(grey);
}

// nextStep is the index of the step that follows the one on screen, so the current step is one
// below it: nextStep 1 shows element 0. Before the first step the result is null, and the drawing
// code has to cope with that.
const SStoryStep* CurrentStep()
{
    const SStoryScene& s = g_StoryScene;
    if (s.nextStep <= 0 || size_t(s.nextStep) > g_StorySteps.size())
        return nullptr;
    return &g_StorySteps[size_t(s.nextStep - 1)];
}

// A slot that is shown while another one speaks is dimmed. An empty slot is not, so its bar keeps
// the bright colour.
bool Dimmed(int slot)
{
    const SStoryScene& s = g_StoryScene;
    return s.speaker != slot && s.shown[slot] != 0;
}

void DrawBanners(int w, int h)
{
    if (!g_DialogueSheet)
        return;
    const int f = g_StoryScene.frameCounter;
    for (int c = 0; c < 2; ++c) {
        const int x = w / 2 - 350 + 700 * c;
        const int d = c == 0 ? -1 : 1;
        // Angles count 65536 to a full turn, so the left column uses 16384 and the right one
        // 49152, which makes the two read in opposite directions.
        const int angle = (c == 0 ? 90 : 270) * 65536 / 360;
        for (int k = 0; k < 6; ++k) {
            // Banners stand 440 apart, the same distance the offset travels before it wraps, so
            // when the counter passes a multiple of 440 each banner takes its neighbour's place
            // and no jump shows. The left column moves up and the right one down.
            const int y = ((f % 440) - 220) * d - 1320 + 440 * k + h / 2;
            g_DialogueSheet->DrawRectRotatedInclusive(x - 220, y - 35, x + 220, y + 35, 0.0f, 0, 0, 379, 49, angle,
                                                      0x80FFFFFFu, 1, 0, 0.5f, 0.5f);
        }
    }
}

void DrawBars(int w, int h)
{
    // The upper bar follows slot 0 and the lower bar slot 1; slot 2 has no bar. Each gradient
    // covers the half of its bar that lies away from that slot's portrait.
    const uint32_t top = Dimmed(0) ? 0xFFC09C68u : 0xFFFFCF8Au;
    const uint32_t bottom = Dimmed(1) ? 0xFFC09C68u : 0xFFFFCF8Au;
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, h / 2 - 250, w, h / 2 - 150, top);
    Eng_DrawGradientRect(0, h / 2 - 250, w / 2, h / 2 - 150, 0xFFFFFFFFu, top, top, 0xFFFFFFFFu);
    Eng_FillRect(0, h / 2 + 150, w, h / 2 + 250, bottom);
    Eng_DrawGradientRect(w / 2, h / 2 + 150, w, h / 2 + 250, bottom, 0xFFFFFFFFu, 0xFFFFFFFFu, bottom);
    Eng_End2DDraw();
}

// The band is the middle third of the screen, h / 6 either side of the centre: rows 240 to 480 at
// a height of 720. The viewports set for the backdrop use the same bounds and must change together
// with it.
void FillBand(int w, int h, uint32_t colour)
{
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, h / 2 - h / 6, w, h / 2 + h / 6, colour);
    Eng_End2DDraw();
}

// The background field as the scene's copy of it is coloured: the copy's colours are lent to the
// list entry whose models and animation the preview draws.
void DrawFieldInCopyColours()
{
    SStoryScene& s = g_StoryScene;
    // The cast turns a negative field number into a huge one, so it also takes this plain path and
    // never indexes the list.
    if (!s.fieldRecoloured || size_t(s.backgroundField) >= g_FieldList.size()) {
        Board_DrawFieldPreview(s.backgroundField, 1, *s.camera, 1);
        return;
    }
    std::vector<SFieldLayer>& layers = g_FieldList[size_t(s.backgroundField)].layers;
    // The count is held to the shorter layer list and to the size of the own array, so neither the
    // saving nor the lending runs past an end.
    const size_t n = std::min<size_t>(std::min(layers.size(), s.fieldCopy.layers.size()), kFieldLayerSlots);
    float own[kFieldLayerSlots][2][4];
    for (size_t i = 0; i < n; ++i) {
        std::copy(std::begin(layers[i].colour), std::end(layers[i].colour), own[i][0]);
        std::copy(std::begin(layers[i].blendColour), std::end(layers[i].blendColour), own[i][1]);
        const SFieldLayer& copy = s.fieldCopy.layers[i];
        std::copy(std::begin(copy.colour), std::end(copy.colour), layers[i].colour);
        std::copy(std::begin(copy.blendColour), std::end(copy.blendColour), layers[i].blendColour);
    }
    Board_DrawFieldPreview(s.backgroundField, 1, *s.camera, 1);
    // The list entry is shared, so its own colours go back as soon as the preview is drawn. A
    // return added between the two loops would leave the entry in the scene's colours.
    for (size_t i = 0; i < n; ++i) {
        std::copy(own[i][0], own[i][0] + 4, layers[i].colour);
        std::copy(own[i][1], own[i][1] + 4, layers[i].blendColour);
    }
}

void DrawBackdropField(int w, int h)
{
    SStoryScene& s = g_StoryScene;
    if (!s.fieldUsable || !s.camera) {
        FillBand(w, h, kDarkBand);
        return;
    }
    DrawFieldInCopyColours();
    // The band's viewport is set again after the preview, so that the overlay stays inside the
    // band whatever the preview left behind.
    Eng_SetViewport(0, h / 2 - h / 6, w, h / 2 + h / 6);
    // A box scene takes no overlay.
    if (!s.overlayOn || s.fieldCopy.drawMode != 0)
        return;
    // The colour fill is drawn while the overlay is still coming in, and also at full level unless
    // a flash is on. During a flash its strength comes from flashLevel instead. The alpha stored
    // in overlayColour is replaced: a level of 0.5 gives 127.
    if (s.overlayLevel < 1.0f || (s.overlayLevel == 1.0f && !s.flash)) {
        const float level = s.flash ? s.flashLevel : s.overlayLevel;
        const uint32_t a = uint32_t(std::clamp(level, 0.0f, 1.0f) * 255.0f);
        FillBand(w, h, a << 24 | (s.overlayColour & 0xFFFFFFu));
    }
    if (s.overlayField < 0 || size_t(s.overlayField) >= g_FieldList.size())
        return;
    // The overlay field fades in over the first at the overlay's level, under the same camera.
    std::vector<SFieldLayer>& layers = g_FieldList[size_t(s.overlayField)].layers;
    // fieldUsable, tested at the top, guarantees that the copy has a first layer to take the
    // camera from.
    Board_ApplyFieldCamera(*s.camera, s.fieldCopy.layers[0]);
    // The second layer gets only 15 percent of the level: at 0.4 the layers are drawn with alphas
    // 0.4 and 0.06. These values stay in the list entry after the frame; overlayFieldAlpha holds
    // the ones from before the scene.
    const float alpha[2] = {s.overlayLevel, s.overlayLevel * 0.15f};
    for (size_t i = 0; i < std::min<size_t>(2, layers.size()); ++i) {
        layers[i].colour[0] = alpha[i];
        Board_DrawFieldLayer(layers[i], int(i), layers[i].drawPass);
    }
}

// Everything here is clipped to the band, and the full viewport must be restored at the end or the
// portraits and plates would be cut off. With no current step the band is left as the banners
// painted it.
void DrawBackdrop(int w, int h, float t)
{
    SStoryScene& s = g_StoryScene;
    const SStoryStep* step = CurrentStep();
    Eng_SetViewport(0, h / 2 - h / 6, w, h / 2 + h / 6);
    if (step) {
        // Sine and cosine of the same angle move the picture round an ellipse of up to 2 pixels
        // per unit of shake. A shake of zero leaves it at rest.
        const float sx = std::sin(t) * 2.0f * step->backdropShake[0];
        const float sy = std::cos(t) * 2.0f * step->backdropShake[1];
        switch (step->backdrop) {
        case STORY_BACKDROP_DARK:
            FillBand(w, h, kDarkBand);
            break;
        case STORY_BACKDROP_PICTURE:
            FillBand(w, h, step->backdropColour);
            // Game_ClearStoryScene releases the pictures and empties this list, but the step keeps
            // its pointer. The test on the list prevents a released picture from being drawn; the
            // backgrounds below are guarded in the same way.
            if (!s.extraTextures.empty() && step->picture) {
                CBasicSprite sprite;
                sprite.SetTexture(step->picture);
                sprite.SetPivot(sprite.GetWidth() * 0.5f, sprite.GetHeight() * 0.5f, sprite.GetDepth() * 0.5f);
                sprite.SetPosition(float(w / 2) + sx, float(h / 2) + sy);
                sprite.SetColor(step->pictureColour);
                sprite.Draw();
            }
            break;
        case STORY_BACKDROP_BACKGROUND:
            FillBand(w, h, step->backdropColour);
            if (!s.backgrounds.empty() && step->background) {
                step->background->SetPosition(float(w / 2) + sx, float(h / 2) + sy);
                step->background->Draw();
            }
            break;
        default:
            DrawBackdropField(w, h);
            break;
        }
    }
    Eng_SetViewport(0, 0, w, h);
}

// The lookup uses find so that drawing never adds an entry for a unit that was not loaded.
// DrawPose accepts the null result and draws nothing.
const SUnitGraphics* PortraitSet(int32_t unit, bool alternate)
{
    const auto& sets = alternate ? g_StoryScene.alternatePortraits : g_StoryScene.portraits;
    const auto it = sets.find(unit);
    return it == sets.end() ? nullptr : &it->second;
}

// One pose image centred at (x, y), 2hw wide and 2hh high; nothing for a missing image.
void DrawPose(const SUnitGraphics* set, int32_t expression, int x, int y, int hw, int hh, uint32_t colour)
{
    // A negative half width is allowed: it swaps the left and right edges, which is how the lower
    // slot's portrait faces the other way. Only zero is skipped.
    if (!set || expression < 0 || expression >= kUnitPoseSlots || !set->bodyTextures[expression] || hw == 0)
        return;
    set->bodyTextures[expression]->DrawRect(x - hw, y - hh, x + hw, y + hh, 0.0f, 0, 0, 255, 255, colour, 1);
}

// A group's second and third members stand above and below the first, on the slot's side.
void DrawPortrait(int slot, int32_t unit, int32_t expression, bool alternate, int x, int y, int hw, uint32_t colour)
{
    const std::vector<int32_t> members = Story_GetGroupMembers(unit);
    if (members.empty()) {
        if (Story_HasOwnPortrait(unit))
            DrawPose(PortraitSet(unit, alternate), expression, x, y, hw, 128, colour);
        return;
    }
    // Groups use the normal portrait set even when the slot asks for the alternate one. The other
    // members are half size, 100 pixels to the right in slot 0 and to the left in slot 1, and
    // their width follows hw so they turn with the first.
    DrawPose(PortraitSet(members[0], false), expression, x, y, hw, 128, colour);
    for (size_t i = 1; i < members.size(); ++i)
        DrawPose(PortraitSet(members[i], false), expression, x + 100 - 200 * slot, i == 1 ? y - 100 : y + 100, hw / 2,
                 64, colour);
}

void DrawNamePlate(int i, int cx, int cy, int grey, uint32_t nameColour)
{
    SStoryScene& s = g_StoryScene;
    // The plate's centre is cx - 7 for slot 0, cx + 7 for slot 1 and cx + 167 for slot 2.
    const int r = i == 0 ? cx - 7 : cx - 153 + 160 * i;
    if (g_DialogueSheet) {
        if (i == 0) {
            g_DialogueSheet->DrawRectInclusive(r - 347, cy - 86, r + 333, cy + 94, 0.0f, 0, 100, 679, 279, 0x40000000u, 1);
            g_DialogueSheet->DrawRectInclusive(r - 340, cy - 90, r + 340, cy + 90, 0.0f, 0, 100, 679, 279, Grey(255, grey), 1);
            g_DialogueSheet->DrawRectInclusive(r - 340, cy - 88, r + 340, cy - 58, 0.0f, 0, 300, 679, 329, Grey(255, grey), 1);
        } else {
            // For slots 1 and 2 the right edge is passed first, so the sheet's picture is
            // mirrored. The shadow goes down and outwards: 7 pixels right in slot 1 and 21 in slot
            // 2, against 7 left in slot 0.
            g_DialogueSheet->DrawRectInclusive(r + 333 + 14 * i, cy - 86, r - 347 + 14 * i, cy + 94, 0.0f, 0, 100, 679, 279,
                                               0x40000000u, 1);
            g_DialogueSheet->DrawRectInclusive(r + 340, cy - 90, r - 340, cy + 90, 0.0f, 0, 100, 679, 279, Grey(255, grey), 1);
            g_DialogueSheet->DrawRectInclusive(r + 340, cy - 88, r - 340, cy - 58, 0.0f, 0, 300, 679, 329, Grey(255, grey), 1);
        }
    }
    int x = r + 130 * i - 286;
    const int y = cy - 85;
    // The name of a new unit slides into place over 100 pixels, from the right in slot 0 and from
    // the left in the others. A mere change of expression leaves it still.
    if (s.unit[i] != s.previousUnit[i]) {
        const float a = s.transition[i];
        x += i == 0 ? int((a - 1.0f) * -100.0f) : int((a - 1.0f) * 100.0f);
    }
    // In language 1 the name gets an outline: four copies one pixel off along the diagonals, drawn
    // first so that the real text covers their middle.
    if (Text_GetConfiguredLanguage() == 1) {
        const int d[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
        for (const auto& o : d)
            Text_DrawMidline(s.namePlate[i], x + o[0], y + o[1], 0, nameColour, 0, true, false);
    }
    Text_DrawMidline(s.namePlate[i], x, y, 0, Grey(255, grey), 0, true, false);
}

} // namespace

SStorySlotImages Story_GetSlotImages(bool unitChanged, bool expressionChanged, float a)
{
    // A change of unit wins over a change of expression. At a = 0.25 the old unit has moved 25
    // pixels with alpha 191, and the new one is 75 pixels away with alpha 63; at a = 1 the old one
    // is invisible and the new one in place.
    SStorySlotImages m;
    if (unitChanged) {
        // A new unit slides in 100 pixels and cross-fades with the one leaving.
        m.leavingOffset = int(a * 100.0f);
        m.leavingAlpha = int((1.0f - a) * 255.0f);
        m.leavingHalfWidth = 128;
        m.currentOffset = int((1.0f - a) * 100.0f);
        m.currentAlpha = int(a * 255.0f);
        return m;
    }
    // The same unit turns: the old pose narrows to nothing by half way, the new one opens after.
    m.leavingHalfWidth = a <= 0.5f ? int(std::cos(a * kPi) * 128.0f) : 0;
    // With an unchanged expression the current pose keeps its full width of 128. Otherwise it
    // stays at 0 until half way, reaches about 90 at a = 0.75 and 128 at a = 1.
    if (expressionChanged)
        m.currentHalfWidth = a >= 0.5f ? int(std::cos((a - 1.0f) * kPi) * 128.0f) : 0;
    return m;
}

namespace {

void DrawSlot(int i, int w, int h, float t)
{
    SStoryScene& s = g_StoryScene;
    const SStoryStep* step = CurrentStep();
    // Slots 0 and 1 sit 200 pixels above and below the centre, slot 2 on the centre line and 200
    // to the left. The portrait is 250 right of cx in slots 0 and 2 and 250 left in slot 1.
    const int cx = i == 2 ? w / 2 - 200 : w / 2;
    const int cy = i == 2 ? h / 2 : h / 2 - 200 + 400 * i;
    const int bx = cx - 250 + 500 * ((i + 1) % 2);
    // The shake is applied only to the current image; the leaving image, plate and text stay
    // steady and readable.
    const int sx = step ? int(std::sin(t) * 3.0f * step->slotShake[i][0]) : 0;
    const int sy = step ? int(std::cos(t) * 3.0f * step->slotShake[i][1]) : 0;
    const bool dim = Dimmed(i);
    const int grey = dim ? 192 : 255;
    const uint32_t nameColour = dim ? 0xFFBF9A67u : 0xFFFFCE89u;
    const float a = s.transition[i];
    const bool unitChanged = s.unit[i] != s.previousUnit[i];
    const int sign = i == 1 ? -1 : 1;

    const SStorySlotImages images = Story_GetSlotImages(unitChanged, s.expression[i] != s.previousExpression[i], a);
    // The leaving image.
    {
        const int32_t u = s.previousUnit[i];
        if (u != 0 && (u < 20036 || u == 31002 || u == 31004 || !Story_GetGroupMembers(u).empty()))
            DrawPortrait(i, u, s.previousExpression[i], s.alternate[i] != 0, bx + images.leavingOffset * sign, cy,
                         images.leavingHalfWidth * sign, Grey(images.leavingAlpha, grey));
    }
    // The plate is drawn between the two images, so it covers the portrait that leaves while the
    // current one stands in front of it.
    if (s.shown[i] == 1)
        DrawNamePlate(i, cx, cy, grey, nameColour);
    // The current image.
    if (s.unit[i] != 0)
        DrawPortrait(i, s.unit[i], s.expression[i], s.alternate[i] != 0, bx + images.currentOffset * sign + sx, cy + sy,
                     images.currentHalfWidth * sign, Grey(images.currentAlpha, grey));
    if (s.shown[i] == 1) {
        const int lineHeight = Text_GetFontLineHeight(g_FontDialogue);
        // Text starts two lines above the slot's centre but at most 60 pixels: a line height of 24
        // gives 48, one of 40 gives 60.
        const int y = cy - std::min(2 * lineHeight, 60);
        const int x = cx - 295 + 160 * i;
        // The speaker's slot shows the part typed so far; the others keep their last line in a
        // lighter grey.
        if (s.speaker == i)
            Text_Draw(s.typed, x, y, 0.0f, 0xFF606060u, true, false);
        else
            Text_Draw(s.lastLine[i], x, y, 0.0f, 0xFF808080u, true, false);
    }
}

void DrawPresents(int w, int h)
{
    SStoryScene& s = g_StoryScene;
    const int f = s.frameCounter;
    const bool bob = s.kind == STORY_STEP_PICK_ITEM || s.kind == STORY_STEP_CONFIRM_PICK;
    // b swings between -4 and 0 once every 50 frames. It moves only the top edge of a box, so the
    // presents squash and stretch on a fixed base; the buttons below use it on all four sides.
    const int b = bob ? -2 - int(std::sin(float(f % 50) / 50.0f * 2.0f * kPi) * -3.0f) : 0;
    CTexture* closed = g_PresentBoxes[0];
    for (int j = 0; j < 5 && closed; ++j) {
        // Present 0 is the rightmost, at w / 2 + 308, and the numbers rise to the left.
        int x = w / 2 + 308 - 154 * j;
        int y = h / 2;
        int alpha = 255;
        // The boxes drop one pixel per update until they reach the centre line: present 4 lands
        // after 26 updates, present 0 after 66.
        if (s.kind == STORY_STEP_PICK_ITEM)
            y = std::min(10 * j + s.updatesInStep - 66 + h / 2, h / 2);
        if (s.kind == STORY_STEP_CENTRE_PICK) {
            // The chosen box follows the position kept in the scene state, while the rest rise and
            // fade by 8 per count and are gone at 32.
            if (j == s.chosenPresent) {
                x = s.chosenPresentX;
            } else {
                y -= s.kindCounter;
                alpha = std::max(255 - 8 * s.kindCounter, 0);
            }
        }
        const int half = bob && j == s.hoveredPresent ? 160 : 128;
        closed->DrawRect(x - half, y - b - half, x + half, y + half, 0.0f, 0, 0, 255, 255, Grey(alpha, 255), 1);
    }
    if (s.kind != STORY_STEP_CONFIRM_PICK)
        return;
    if (g_HudMenuSheet)
        g_HudMenuSheet->DrawRectInclusive(w / 2 - 200, h / 2 - 55, w / 2 + 200, h / 2 - 5, 0.0f, 0, 150, 399, 199,
                                          0xFFFFFFFFu, 1);
    // An odd line height is rounded up so that halving it is exact: 25 becomes 26 and the text
    // starts 13 above the panel's middle.
    int lh = Text_GetFontLineHeight(s.confirmPrompt.fontId);
    lh += lh % 2 != 0 ? 1 : 0;
    Text_Draw(s.confirmPrompt, w / 2 - 162, h / 2 - 30 - lh / 2, 0.0f, 0xFF606060u, true, false);
    CTexture* buttons = g_NameEntrySheets[1];
    for (int j = 0; j < 2 && buttons; ++j) {
        // u serves both as the button's left edge in the sheet and as its offset on screen: 10 and
        // 210 put the centres at w / 2 - 100 and w / 2 + 100.
        const int u = 10 + 200 * j;
        const int x = w / 2 - 110 + u;
        const int yc = h / 2 + 70;
        buttons->DrawRectInclusive(x - b - 85, yc - b - 38, x + b + 95, yc + b + 58, 0.0f, u, 352, u + 179, 447,
                                   0x80000000u, 1);
        buttons->DrawRectInclusive(x - b - 90, yc - b - 48, x + b + 90, yc + b + 48, 0.0f, u, 352, u + 179, 447,
                                   Grey(255, j == s.hoveredButton ? 255 : 127), 1);
    }
}

void DrawOpening(int w, int h)
{
    const SStoryScene& s = g_StoryScene;
    // The box makes one full turn in 15 counts and then stays facing front, since the angle is
    // capped. Between a quarter and three quarters of the turn the half width is negative.
    const float g = std::min(float(s.kindCounter) / 15.0f * 2.0f * kPi, 2.0f * kPi);
    const int hw = int(std::cos(g) * 128.0f);
    // The picture changes at three quarters of the turn, 3 pi / 2, where the box is edge on and
    // the swap is hardly seen. In whole counts that is between 11 and 12.
    CTexture* box = g > 4.712389f ? g_PresentBoxes[1] : g_PresentBoxes[0];
    if (box && hw != 0)
        box->DrawRect(w / 2 - hw, h / 2 - 128, w / 2 + hw, h / 2 + 128, 0.0f, 0, 0, 255, 255, 0xFFFFFFFFu, 1);
}

} // namespace

void Story_DrawStoryScene()
{
    SStoryScene& s = g_StoryScene;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float t = float(g_FrameCounter) / 1.2f;
    // When the scene cannot begin, drawing is skipped but the present at the end is still tried.
    if (Eng_BeginScene()) {
        Eng_ClearColor(0xFFFFE0B3u);
        Eng_ClearDepth(1.0f);
        DrawBanners(w, h);
        DrawBars(w, h);
        DrawBackdrop(w, h, t);
        // While the scene starts or ends, only the backdrop and the screen fade are visible.
        if (s.state == STORY_STATE_RUNNING) {
            for (int i = 0; i < 3; ++i)
                DrawSlot(i, w, h, t);
            if (s.kind >= STORY_STEP_PICK_ITEM && s.kind <= STORY_STEP_CENTRE_PICK)
                DrawPresents(w, h);
            else if (s.kind == STORY_STEP_REVEAL_PICK)
                DrawOpening(w, h);
            else if (s.kind == STORY_STEP_EVENT_LOGO && s.logo)
                s.logo->DrawLogo();
        }
        // The fade comes after all scene parts so that it covers them, and the pointer after the
        // fade so that it stays visible.
        Game_DrawScreenFade();
        Menu_DrawPointer();
        Game_PresentScaledScreen();
        Eng_EndScene();
    }
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
