/*
 * Computes and draws the seasonal and community pictures of the main menu from the current event,
 * the global statistics and the menu's state. The Menu_Draw functions look up the current event on
 * each call and draw nothing when their event, or the picture they need, is not there. Most
 * pictures take their colour from Faded(), so they appear as g_MainMenu.introOpacity falls. The
 * only things kept between frames are the message, filled through Menu_FillEventMessage before the
 * panel can show it, and the chocolate picture.
 */
#include "frontend/main_menu_event_panels.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numbers>

#include "database/roster.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_scene.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/menu_texts.h"
#include "online/steam/steam_services.h"
#include "seasonal/event_pictures.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "shell/unit_availability.h"

STextObject g_MainMenuEventMessage;
CTexture* g_EventChocolatePicture = nullptr;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The smaller of the two scales keeps scaled pictures in proportion and inside the screen on both
// axes.
float S()
{
    return std::min(g_ScaleX, g_ScaleY);
}
// Rounds toward zero, so a size and its negative stay symmetric around a centre.
int T(float k)
{
    return int(k * S());
}
int F()
{
    return std::clamp(g_MainMenu.introOpacity, 0, 255);
}
// White with the opacity turned round: an introduction at 255 gives alpha 0, one at 0 gives alpha
// 255.
uint32_t Faded()
{
    return (uint32_t(255 - F()) << 24) | 0x00FFFFFFu;
}
bool Drawable(const CTexture* t)
{
    return t && t->IsLoaded();
}
// The right or bottom texel of a source rectangle that names the whole picture, kept inside a
// picture made smaller than the rectangle.
int LastX(const CTexture* t, int right)
{
    return std::min(right, t->GetImageWidth() - 1);
}
int LastY(const CTexture* t, int bottom)
{
    return std::min(bottom, t->GetImageHeight() - 1);
}

// The event shown by a panel: the current one, when it has been started.
CQZAEvent* StartedEvent(int32_t id)
{
    if (Season_GetCurrentEventId() != id)
        return nullptr;
    CQZAEvent* event = Season_GetCurrentEvent();
    return event && event->GetProgress() >= 0 ? event : nullptr;
}

CTexture* ChocolatePicture()
{
    // A failed load leaves the pointer null and is tried again at the next call.
    if (!g_EventChocolatePicture)
        g_EventChocolatePicture = Game_LoadRegistryTexture("qzaadd/val2018_choco00");
    return g_EventChocolatePicture;
}

void DrawHeap()
{
    CQZAEvent_Valentine2018* event = dynamic_cast<CQZAEvent_Valentine2018*>(Season_GetCurrentEvent());
    if (!event)
        return;
    const int stage = Menu_GetChocolateHeapStage(event->GetCollectedCount());
    // The stage indexes both g_ChocolateMenuPictures and kPlaces below, so -1 must not get past
    // this point.
    if (stage < 0)
        return;
    CTexture* heap = g_ChocolateMenuPictures[stage];
    if (!Drawable(heap))
        return;
    const int H2 = g_ResolutionHeight / 2, cx = g_ResolutionWidth / 2 + 110;
    // Last source column, half the width on screen and the top edge below the screen's middle.
    // Stage 4 spans cx - 512 to cx + 512 and starts at H2 + 126; every stage is 256 px high.
    struct SPlace {
        int sourceRight, half, top;
    };
    static const SPlace kPlaces[5] = {{255, 128, 102}, {255, 128, 148}, {511, 256, 148}, {511, 256, 148}, {1023, 512, 126}};
    const SPlace& p = kPlaces[stage];
    heap->DrawRectInclusive(cx - p.half, H2 + p.top, cx + p.half, H2 + p.top + 256, 0.0f, 0, 0,
                            LastX(heap, p.sourceRight), LastY(heap, 255),
                            Faded(), BLEND_ALPHA);
}

void DrawPresentBox(CQZAEvent& event)
{
    const int cx = g_ResolutionWidth / 2 + T(74.0f), cy = g_ResolutionHeight / 2 + T(98.0f);
    // One full sine wave in 50 timer steps. The wave ends where it starts, so the wrap of the
    // modulo does not show.
    const float u = std::sin(float(g_MainMenu.timer % 50) / 50.0f * kTwoPi);
    if (CTexture* box = g_PresentBoxes[0]; Drawable(box))
        box->DrawRectInclusive(cx + T(64.0f), cy - T(64.0f) + T(1.33f) - int(3.0f * S() * u), cx - T(64.0f),
                               cy + T(64.0f), 0.0f, 0, 0, LastX(box, 255), LastY(box, 255), Faded(), BLEND_ALPHA);
    const int32_t v = event.GetCounter();
    // At least one digit is drawn, even if the count of digits comes back as 0.
    const int n = std::max(1, Game_CountDigits(v));
    if (CTexture* digits = g_PrepareSheets[6]; Drawable(digits))
        for (int i = 0; i < n; ++i) {
            const int d = std::clamp(Game_GetDigit(v, i + 1), 0, 9);
            // Centres the row on cx and fills it from right to left: at scale 1 three digits stand
            // at +16, 0 and -16.
            const int x = cx + T(8.0f) * (n - 1) - T(16.0f) * i, y = cy + T(10.0f);
            digits->DrawRectInclusive(x - T(10.0f), y - T(10.0f), x + T(10.0f), y + T(10.0f), 0.0f, 50 * d, 0,
                                      50 * d + 49, 49, Faded(), BLEND_ALPHA);
        }
    STextObject label = Menu_GetMenuText(663);
    if (label.text.empty())
        return;
    const int y = cy + T(42.0f);
    if (g_MainMenu.hover == kMainMenuHoverSeason) {
        const int o = int(1.33f * S() + 0.5f);
        // Four white copies, shifted diagonally, form an outline under the grey label that
        // follows. At scale 1 the shift is 1 px.
        for (const auto& [dx, dy] : {std::pair{o, o}, {-o, -o}, {o, -o}, {-o, o}})
            Text_DrawMidline(label, cx + dx, y + dy, 1, Faded(), 0, false, false);
    }
    Text_DrawMidline(label, cx, y, 1, (uint32_t(255 - F()) << 24) | 0x00606060u, 0, false, false);
}

void DrawChocolateAndMessage()
{
    const int x = g_ResolutionWidth / 2 + 110, y = g_ResolutionHeight / 2 + 148;
    if (CTexture* chocolate = ChocolatePicture(); Drawable(chocolate))
        chocolate->DrawRectInclusive(x - 48, y - 48, x + 48, y + 48, 0.0f, 0, 0, LastX(chocolate, 127),
                                     LastY(chocolate, 127), Faded(), BLEND_ALPHA);
    // Centred on the same point as the chocolate and drawn after it, so the line lies over the
    // picture.
    if (!g_MainMenuEventMessage.text.empty())
        Text_DrawMidline(g_MainMenuEventMessage, x, y, 1, Faded(), 0, false, false);
}

void DrawPart(int part, int l, int t, int r, int b, int sourceRight, int sourceBottom)
{
    CTexture* picture = g_SpringPartPictures[part];
    if (Drawable(picture))
        picture->DrawRectInclusive(l, t, r, b, 0.0f, 0, 0, LastX(picture, sourceRight), LastY(picture, sourceBottom),
                                   Faded(), BLEND_ALPHA);
}

// Parts 0 and 1 are drawn from the start; parts 2 to 5 appear with slots 0 to 3. A completed event
// draws nothing here. The offset o starts at 31 px and falls to 0 with the introduction, so the
// whole picture rises into place.
void DrawAssembledPicture(CQZAEvent& event)
{
    auto* spring = dynamic_cast<CQZAEvent_Spring2018*>(&event);
    if (!spring || event.IsCompleted())
        return;
    const int cx = g_ResolutionWidth / 2 + 114, H2 = g_ResolutionHeight / 2, o = F() / 8;
    // Only slot 1 is missing, which is part 3, the tall piece in the middle. Compared with kParts,
    // part 0 sits 20 px lower and parts 4 and 5 sit 10 px higher to close the gap.
    if (spring->IsSlotSet(0) && spring->IsSlotSet(2) && spring->IsSlotSet(3) && !spring->IsSlotSet(1)) {
        // The five parts that are there, closed up.
        DrawPart(0, cx - 55, H2 + 42 + o, cx + 61, H2 + 158 + o, 127, 127);
        DrawPart(1, cx - 3, H2 + 117 + o, cx + 55, H2 + 175 + o, 63, 63);
        DrawPart(2, cx - 63, H2 + 117 + o, cx - 5, H2 + 175 + o, 63, 63);
        DrawPart(4, cx - 5, H2 + 157 + o, cx + 53, H2 + 215 + o, 63, 63);
        DrawPart(5, cx - 63, H2 + 157 + o, cx - 5, H2 + 215 + o, 63, 63);
        return;
    }
    struct SPart {
        int dx, dy, halfW, halfH, sourceRight, sourceBottom;
    };
    // Centre offset from (cx, H2), half sizes and last source texels, in drawing order: a later
    // part covers an earlier one where they overlap.
    static const SPart kParts[6] = {{3, 80, 58, 58, 127, 127}, {29, 150, 29, 29, 63, 63}, {-30, 150, 29, 29, 63, 63},
                                    {-2, 149, 29, 58, 63, 127}, {8, 196, 29, 29, 63, 63}, {-20, 196, 29, 29, 63, 63}};
    for (int k = 0; k < 6; ++k) {
        if (k >= 2 && !spring->IsSlotSet(k - 2))
            continue;
        const SPart& p = kParts[k];
        const int x = cx + p.dx, y = H2 + p.dy + o;
        DrawPart(k, x - p.halfW, y - p.halfH, x + p.halfW, y + p.halfH, p.sourceRight, p.sourceBottom);
    }
}

} // namespace

void Menu_FillEventMessage(CQZAEvent* event)
{
    // Cleared first, so a null event leaves an empty message, which the panel skips.
    g_MainMenuEventMessage = STextObject();
    if (event)
        event->GetMessage(g_MainMenuEventMessage);
}

// Each limit belongs to the lower stage: 3900 is still stage 0 and 3901 is stage 1. The highest
// stage must stay within the five places in DrawHeap.
int32_t Menu_GetChocolateHeapStage(uint64_t collected)
{
    if (collected <= 10)
        return -1;
    if (collected <= 3900)
        return 0;
    if (collected <= 4800)
        return 1;
    if (collected <= 12700)
        return 2;
    if (collected <= 16600)
        return 3;
    return 4;
}

float Menu_GetCrossoverRewardShare()
{
    int rewarded = 0;
    // Indices 0 to 53 are 54 places; with unit 102 left out 53 remain, which is the divisor. 27
    // rewarded units give about 0.51.
    for (int32_t r = 0; r <= 53; ++r) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(r);
        if (unit != 102 && Game_IsUnitUnlockGranted(unit, 18))
            ++rewarded;
    }
    return float(rewarded) / 53.0f;
}

int32_t Menu_GetCommunityCounterValue()
{
    // In 64 bits: a statistic near the bottom of its range must not wrap the difference around.
    const int64_t missing = int64_t(50000) - int64_t(Net_GetGlobalStat(9));
    // A statistic of 48766 leaves 1234, and one past the goal gives 0. The upper limit makes the
    // result fit the 32-bit return type.
    return int32_t(std::clamp(missing, int64_t(0), int64_t(INT32_MAX)));
}

void Menu_DrawEventBackdrop()
{
    if (Season_GetCurrentEventId() != 1)
        return;
    const int state = g_MascotSequence.state;
    // The shadow is left out while the figure leaps or is revealed; the heap below is drawn in
    // every state.
    if (CTexture* sheet = g_MenuSheet; Drawable(sheet) && state != MASCOT_LEAP && state != MASCOT_REVEAL) {
        int x = 0, y = 0;
        Menu_GetMainMenuFigureAnchor(x, y);
        // The factor is 200 / 255, so the shadow goes from invisible at full introduction opacity
        // to alpha 200 at none.
        const uint32_t alpha = uint32_t(std::clamp(200 - int(float(F()) * 0.78431374f), 0, 255));
        sheet->DrawRectInclusive(x - T(66.0f), y + T(74.0f) - T(10.0f), x + T(66.0f), y + T(74.0f) + T(10.0f), 0.0f,
                                 400, 50, 549, 99, (alpha << 24) | 0x00FFFFFFu, BLEND_ALPHA);
    }
    DrawHeap();
}

void Menu_DrawEventCounterWidget(int right, int top)
{
    auto* event = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetCurrentEvent());
    if (!event || (Season_GetCurrentEventId() != 8 && Season_GetCurrentEventId() != 9))
        return;
    event->GetCounterWidget().Draw(right + T(2.0f), top + T(28.0f));
}

void Menu_DrawCommunityCounter()
{
    if (!Game_HasStatFlag(8, false))
        return;
    const int W2 = g_ResolutionWidth / 2, H2 = g_ResolutionHeight / 2;
    // The chest mirrored (left and right swapped) and not faded by the introduction.
    if (CTexture* chest = g_TreasureChests[2]; Drawable(chest))
        chest->DrawRectInclusive(W2 + 238, H2 + 37, W2 - 18, H2 + 293, 0.0f, 0, 0, LastX(chest, 255), LastY(chest, 255),
                                 0xFFFFFFFFu, BLEND_ALPHA);
    CTexture* digits = g_PrepareSheets[6];
    if (!Drawable(digits))
        return;
    int32_t m = Menu_GetCommunityCounterValue();
    // Runs from the ones leftwards in steps of 30 px, with leading zeros: 1234 reads 01234. A
    // value above 99999 would show just its last five digits.
    for (int i = 0; i < 5; ++i, m /= 10) {
        const int d = m % 10, x = W2 + 160 - 30 * i;
        digits->DrawRectInclusive(x, H2 + 165, x + 36, H2 + 201, 0.0f, 36 * d, 50, 36 * d + 36, 86, 0xFFFFFFFFu,
                                  BLEND_ALPHA);
    }
}

// An event that has not been started shows no panel. Ids without a case draw nothing here; events
// 8 and 9 have their counter widget instead.
void Menu_DrawEventPanel()
{
    const int32_t id = Season_GetCurrentEventId();
    CQZAEvent* event = StartedEvent(id);
    if (!event)
        return;
    switch (id) {
    case 1: DrawChocolateAndMessage(); break;
    case 2: DrawAssembledPicture(*event); break;
    case 5: DrawPresentBox(*event); break;
    case 7: Menu_DrawCrossoverCurrency(g_ResolutionWidth / 2 + 110, g_ResolutionHeight / 2 + 148); break;
    default: break;
    }
}

void Menu_DrawCrossoverCurrency(int x, int y)
{
    CTexture* picture = CQZAEvent_Varnbrook2019::GetTexture(2);
    if (!Drawable(picture))
        return;
    const float g = Menu_GetCrossoverRewardShare();
    CBasicSprite sprite;
    sprite.SetTexture(picture);
    // The pivot in the middle of the picture makes both scales below grow around (x, y).
    sprite.SetPivot(float(picture->GetWidth()) / 2.0f, float(picture->GetHeight()) / 2.0f, 0.0f);
    sprite.SetPosition(float(x), float(y));
    sprite.SetBlendMode(BLEND_ALPHA);
    sprite.SetScale(0.9f, 0.9f, 1.0f);
    // Black at up to half opacity turns the picture into a silhouette at scale 0.9, the size the
    // coloured one reaches when every unit is rewarded.
    sprite.SetColor(uint32_t((255 - F()) / 2) << 24);
    sprite.Draw();
    // Runs from 0.2 with no unit rewarded to 0.9 with all, so a share of 0.5 gives 0.55. The sine
    // adds a slow pulse of 0.01 either way, about 157 updates long.
    const float k = 0.7f * g + 0.2f + 0.01f * std::sin(0.04f * float(g_UpdateCounter));
    sprite.SetScale(k, k, 1.0f);
    sprite.SetColor(Faded());
    sprite.Draw();
}
