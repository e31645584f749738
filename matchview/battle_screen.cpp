/*
 * Paints one frame of the battle between two combatants, reading g_Battle and g_BattleCombatants
 * without changing them. View_DrawBattleScreen works out the shared measures once in an SFrame,
 * then runs the layers back to front, so the order of its calls is the stacking order. The state
 * number decides which phase-specific layers appear, while the fade counters slide and fade the
 * panels and boxes through View_BattleSlideAlpha. Combatant 0 stands on the left and 1 on the
 * right; which of them attacks follows from the parity of the exchange counter. Values from the
 * record are clamped or reduced before they pick a texture, a die or a side.
 */
#include "matchview/battle_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "matchview/card_drawing.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/message_bubble.h"
#include "matchview/player_portrait.h"
#include "platform/d3dx/d3dx_shader.h"
#include "match/state/battle_state.h"
#include "rules/card_use_rules.h"
#include "rules/status_effects.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "shell/menu_event_textures.h"
#include "match/state/character_voice_list.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF7F7F7Fu;
constexpr int kCardBack = 2;
constexpr int kStatDigitStep = 20;
// The band inside its grey rules, from the screen's middle.
constexpr int kBandTop = -117, kBandBottom = 117;
// How far a die's corners reach from its centre in any turn (the kit's dice are at most 56
// pixels square in their 64-pixel cells).
constexpr int kDieReach = 40;

// Serves both as a sheet source, with right and bottom inclusive, and as a destination box.
struct SRect {
    int l, t, r, b;
};

// Common values of one draw.
struct SFrame {
    int W, H, cx, cy;   // screen size and its integer halves
    float b;            // float breathing 0..8
    int ib;             // integer breathing
    // Either 0 and 1 or 1 and 0; both index x[] and g_BattleCombatants.
    int s0, s1;         // attacking and defending side
    int x[2];           // side centres
};

// A sheet's source (right and bottom inclusive) into a destination; reversed edges mirror.
void Piece(CTexture* t, const SRect& src, int l, int t0, int r, int b, uint32_t colour = kWhite, int blend = 1)
{
    if (t)
        t->DrawRectInclusive(l, t0, r, b, 0.0f, src.l, src.t, src.r, src.b, colour, blend);
}

void PieceTurned(CTexture* t, const SRect& src, int l, int t0, int r, int b, float degrees, uint32_t colour)
{
    if (t)
        t->DrawRectRotatedInclusive(l, t0, r, b, 0.0f, src.l, src.t, src.r, src.b,
                                    Eng_RadiansToAngle(degrees * kPi / 180.0f), colour, 1, 0, 0.5f, 0.5f);
}

// |v| without overflow: the values come from the battle record, and so from peers.
int Magnitude(int v)
{
    return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(v);
}

// White at the given opacity. The clamp keeps the shift honest: 300 would otherwise lose its top
// bit and come out as 0x2C instead of opaque.
uint32_t Alpha(int a)
{
    return (uint32_t(std::clamp(a, 0, 255)) << 24) | 0x00FFFFFFu;
}

// The button object is shared by style, so position, scale and pulse are set again on every draw.
// A null colour leaves the button with whatever colour it last had.
void LabelButton(int style, float x, float y, float scale, const uint32_t* colour)
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(style);
    if (!button)
        return;
    button->SetPositionVector(x, y, 0.0f);
    button->SetScale(scale, scale, 1.0f);
    button->SetPulseClock(&g_MatchState.matchUpdateCounter, 0.2f);
    if (colour)
        button->SetColor(*colour);
    button->Draw();
}

const SBattleState& B()
{
    return g_Battle;
}

// Null for a participant that is no player, such as a field unit. The parts that need a hand, a
// controller or a dice skin test this first.
const CInGamePlayer* PlayerOf(const SBattleCombatant& c)
{
    return Rule_IsPlayerParticipant(c.participant) ? Match_GetPlayer(c.participant) : nullptr;
}

// 0 when no player stands behind the combatant, which matches none of the controller kinds tested
// in this screen.
int ControllerOf(const SBattleCombatant& c)
{
    const CInGamePlayer* p = PlayerOf(c);
    return p ? p->controllerKind : 0;
}

// Used directly as an index into g_DiceTextures, so a skin outside 1 to 48 falls back to 0.
int DiceSkinOf(const SBattleCombatant& c)
{
    const CInGamePlayer* p = PlayerOf(c);
    const int skin = p ? p->diceSkin : 0;
    return skin >= 1 && skin <= 48 ? skin : 0;
}

// 1. The band: a gradient below the middle, a flat strip above it.
void DrawBand(const SFrame& f)
{
    Eng_Begin2DDraw(1);
    Eng_DrawGradientRect(0, f.cy - 20, f.W, f.cy + 120, 0xFFFFCF8Au, 0xFFFFCF8Au, 0xFFFFFFFFu, 0xFFFFFFFFu);
    Eng_FillRect(0, f.cy - 120, f.W, f.cy - 20, 0xFFFFCF8Au);
    Eng_End2DDraw();
}

// 2. The two scrolling columns of turned strips, clipped to the band.
void DrawStrips(const SFrame& f)
{
    Eng_SetViewport(0, f.cy - 120, f.W, f.cy + 120);
    const int clock = g_MatchState.matchUpdateCounter;
    for (int i = 0; i < 2; ++i) {
        // Odd exchanges swap the two strips between the columns. The + 2 keeps the index at 0 or 1
        // for a negative exchange: i = 0 with exchange -1 gives (0 - 1 + 2) % 2 = 1.
        const int m = (i + B().exchange % 2 + 2) % 2;
        const SRect src{0, 300 + 50 * m, 339, 349 + 50 * m};
        // d makes the two strips scroll in opposite directions. The columns begin at 520 left and
        // 180 right of the middle, and being 340 wide they lie symmetrically about it.
        const int d = 2 * m - 1, g = f.W / 2 - 520 + 700 * i;
        // Three copies one strip length apart hide the wrap: when the offset jumps from 169 back
        // to -170, a neighbouring copy takes over the same place. Together they cover at least 340
        // pixels above and below the middle at any offset, well past the band's 120.
        for (int o : {-340, 0, 340}) {
            const int v = f.cy + o + ((clock % 340) - 170) * d;
            PieceTurned(g_DiceRollSheet, src, g, v - 40, g + 340, v + 40, float(180 * m + 90), 0x80FFFFFFu);
        }
    }
    // Back to the whole screen, or all later layers would be cut off at the band.
    Eng_SetViewport(0, 0, f.W, f.H);
}

// 3. The two grey rules along the band's edges.
void DrawRules(const SFrame& f)
{
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, f.cy - 123, f.W, f.cy - 117, 0xFF646464u);
    Eng_FillRect(0, f.cy + 117, f.W, f.cy + 123, 0xFF646464u);
    Eng_End2DDraw();
}

// 4. The card of the opponent's hand that the local unit 20007 peeks at.
void DrawPeekedCard(const SFrame& f)
{
    const SBattleState& b = B();
    if ((b.state != 150 && b.state != 151) || b.peekedCard == 0)
        return;
    const bool small = f.W < 1280 || f.H < 720;
    const int L = small ? 78 : 100;
    const float scale = small ? 0.75f : 1.0f;
    // The card goes to the edge on the opponent's side: right when the local player is combatant
    // 0, otherwise left.
    const int x = g_BattleCombatants[0].participant == g_LocalPlayer ? f.W - L : L;
    View_DrawCard(b.peekedCard, 1, x, f.cy - 120, scale, scale, 0.0f, kWhite, true, true);
}

void DrawRing(const SBattleCombatant& c, int x, int y0)
{
    int colour = -1;
    if (const CInGamePlayer* p = PlayerOf(c)) {
        // The clamp keeps the slot within the five colour rings, since index 5 of the same array
        // holds the portrait's ring mask.
        colour = std::min(std::max(p->turnSlot, 0), 4);
    } else if (c.unitId == 30002) {
        // This unit has no player of its own and stands on its owner's ring; without a valid owner
        // it gets none.
        const CInGamePlayer* owner = Match_GetPlayer(c.ownerPlayer);
        colour = owner ? std::min(std::max(owner->turnSlot, 0), 4) : -1;
    }
    if (colour >= 0)
        Piece(g_PlayerRings[colour], {0, 0, 127, 127}, x - 120, y0 + 90, x + 120, y0 + 130);
}

void DrawFigure(const SFrame& f, const SBattleCombatant& c, int k, int x, int y0, int w)
{
    // Breathing moves just the top edge, so the figure stretches and sinks while its feet stay in
    // place.
    const int top = y0 - 120 + int(c.offsetY + f.b), bottom = y0 + 120 + int(c.offsetY);
    SFigureRect dest{x - w, top, x + w, bottom};
    if (c.unitId == 10025) {
        // (The box turns the other way under card mode 2 with card 1000; the battle keeps no card
        // mode, so it never does here.)
        const int u = k == 1 ? 50 : -50, v = k == 1 ? 30 : -30;
        dest = {x - u - v - w, y0 - 100 - 2 * std::abs(v) + int(c.offsetY + f.b), x - u + v + w,
                y0 + 140 + int(c.offsetY)};
    }
    const SFigureRect src{0, 0, 255, 255};
    if (PlayerOf(c)) {
        View_DrawPlayerPortrait(c.participant, c.pose, dest, 0, src, kWhite, 1, 0, false);
    } else if (const SFieldNpc* n = Rule_GetParticipantNpc(c.participant)) {
        Menu_DrawUnitGraphic(src, dest, n->graphics, c.pose, c.unitId, kWhite, 1, true, 0.0f);
    }
}

void DrawShield(const SBattleCombatant& c, int x, int y0)
{
    if (!Rule_IsPlayerParticipant(c.participant) || !Rule_HasStatusEffect(c.participant, 2541))
        return;
    const float t = float(g_MatchState.matchUpdateCounter) * 0.005f;
    CPixelShader* shader = g_ReflectiveShellShader;
    ID3DXConstantTable* table = shader ? shader->GetConstantTable() : nullptr;
    // Without the shader the two layers below are still drawn, just unrippled, so the shield stays
    // visible.
    if (shader && table) {
        Eng_SetPixelShader(shader);
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        Eng_SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        table->SetFloat(Eng_GetDevice(), "time", t);
        Eng_SetTexture(g_EffectReflectiveMask, 1);
    }
    const SRect src{0, 0, 255, 255};
    Piece(g_EffectPerfectReflective, src, x - 118, y0 - 119, x + 118, y0 + 118, 0xFF64C896u, 1);
    // The sine term runs from 1 to 255; halved and raised by 128 it keeps the second layer's
    // opacity pulsing between 128 and 255.
    const uint32_t a = uint32_t(int(127.0f * std::sin(4.0f * t) + 128.0f) / 2 + 128);
    Piece(g_EffectPerfectReflective, src, x - 118, y0 - 119, x + 118, y0 + 118, (a << 24) | 0x0064FF9Bu, 2);
    // Cleared so that the aura and dice that follow are not drawn through the shell shader or its
    // mask.
    Eng_SetPixelShader(nullptr);
    Eng_SetTexture(nullptr, 1);
}

void DrawAura(const SFrame& f, const SBattleCombatant& c, int x, int y0)
{
    const bool player = Match_IsValidPlayerIndex(c.participant);
    const bool guarded = c.damageShield > 0 || (player && Rule_HasStatusEffect(c.participant, 2528));
    // A damage shield alone is not enough: the colour below comes from g_Players, so the index has
    // to be a valid player.
    if (!guarded || !player)
        return;
    const int ya = player && Rule_HasStatusEffect(c.participant, 2541) ? y0 - 14 : y0;
    const uint32_t colour = Match_GetPlayerColour(g_Players[size_t(c.participant)]);
    const SRect src{0, 0, 255, 255};
    const int l = x - f.ib - 160, t = ya - f.ib - 144, r = x + f.ib + 160, b = ya + f.ib + 176;
    Piece(g_CoopProtectTexture, src, l, t, r, b, colour, 1);
    // The second pass uses blend mode 2 at a quarter of the opacity: alpha 0xFF becomes 0x3F.
    Piece(g_CoopProtectTexture, src, l, t, r, b, ((colour >> 24) / 4) << 24 | (colour & 0x00FFFFFFu), 2);
}

void DrawDice(const SBattleCombatant& c, int k, int x, int y0)
{
    // The count comes from the battle record, and the clamp keeps the loop inside the dice array.
    const int count = std::clamp(B().diceCount[k], 0, kBattleMaxDice);
    CTexture* skin = g_DiceTextures[DiceSkinOf(c)];
    for (int i = 0; i < count; ++i) {
        const SBattleDieAnimation& d = B().dice[k][i];
        if (!d.active)
            continue;
        // The sheet column advances every 5 flicker steps and the row is the face. Flicker 37
        // gives 37 / 5 = 7, column 3, and below a turn of (37 % 18) x 20 = 20 degrees.
        const int n = (Magnitude(d.flicker) / 5) % 4, row = std::clamp(d.shownFace, 0, 5);
        // A die thrown high still shows whole inside the band, between its rules, however turned.
        const int dx = int(d.position), cx = k == 0 ? x + dx : x - dx, middle = y0 + 10;
        // With y0 ten pixels above the middle, the limits come to 77 above and below the middle. A
        // die at height 0 rests at +70; at height 200 it would reach -130 and is held at -77.
        const int cy = std::clamp(y0 + 80 - int(d.height), middle + kBandTop + kDieReach, middle + kBandBottom - kDieReach);
        PieceTurned(skin, {64 * n, 64 * row, 64 * n + 63, 64 * row + 63}, cx - 32, cy - 32, cx + 32, cy + 32,
                    -float((Magnitude(d.flicker) % 18) * 20), kWhite);
    }
}

// 5. The combatants: ring, figure, hit flash, shield, aura and dice.
void DrawCombatants(const SFrame& f)
{
    const int y0 = f.cy - 10;
    for (int k = 0; k < 2; ++k) {
        const SBattleCombatant& c = g_BattleCombatants[k];
        // A signed half-width: as the angle grows the figure narrows to nothing at a quarter turn
        // and then appears mirrored. The left combatant is negated, so the two are mirror images
        // at rest.
        int w = int(120.0f * std::cos(c.spinAngle));
        if (k == 0)
            w = -w;
        // A positive offset pushes either combatant outwards, away from the middle.
        const int x = k == 0 ? f.x[0] - int(c.offsetX) : f.x[1] + int(c.offsetX);
        DrawRing(c, x, y0);
        DrawFigure(f, c, k, x, y0, w);
        DrawShield(c, x, y0);
        DrawAura(f, c, x, y0);
        DrawDice(c, k, x, y0);
    }
}

// Digits of n, j = 1 the units, each from `src(g)` into the cell `cell(j, count)`.
template <class Src, class Cell>
void Digits(int n, Src src, Cell cell, uint32_t colour)
{
    // The sign is dropped here; a caller that needs it draws it separately. The absolute value is
    // taken first so that digit counting and extraction see a non-negative number.
    n = Magnitude(n);
    const int count = Game_CountDigits(n);
    for (int j = 1; j <= count; ++j) {
        const SRect s = src(Game_GetDigit(n, j));
        const SRect d = cell(j, count);
        Piece(g_BattleSheet, s, d.l, d.t, d.r, d.b, colour);
    }
}

SRect LargeDigit(int g)
{
    return {50 * g, 0, 50 * g + 49, 49};
}

// Ten cells of 36 pixels end at 359, which is why the sign cells of the stat rows start at 360 in
// the same strip.
SRect SmallDigit(int g)
{
    return {36 * g, 50, 36 * g + 35, 85};
}

// 6. The stat panels: hit points and the attack, defence and evasion rows.
void DrawStatPanels(const SFrame& f)
{
    const int slide = B().introFade;
    for (int k = 0; k < 2; ++k) {
        const SBattleCombatant& c = g_BattleCombatants[k];
        const int cx = f.x[k], cy = f.cy;
        // Both offsets are mirrored for the right side. At slide 0 the hit points sit 115 pixels
        // to the outside of the side's centre and the stat plate 40 to the inside; a changing
        // slide moves both together.
        const int p = (5 * slide - 115) * (k == 1 ? -1 : 1), q = (5 * slide + 40) * (k == 1 ? -1 : 1);
        Piece(g_HudMenuSheet, {760, 590, 899, 729}, cx + p - 70, cy + 90, cx + p + 70, cy + 230);
        Piece(g_HudInfoSheet, {0, 400, 239, 479}, cx + q - 120, cy + 116, cx + q + 120, cy + 196);
        // Drawn after the stat plate, so this piece covers the plate's end while the piece before
        // it stays behind.
        Piece(g_HudMenuSheet, {760, 450, 899, 589}, cx + p - 70, cy + 86, cx + p + 70, cy + 226);
        Digits(std::max(c.shownHp, 0), LargeDigit, [&](int j, int n) {
            // Centres the number on the panel: one digit is centred at cx + p, two digits at 18
            // pixels either side of it.
            const int l = cx + p + 18 * n - 36 * (j - 1) - 38;
            return SRect{l, cy + 145, l + 40, cy + 185};
        }, kWhite);
        const int values[3] = {c.attack, c.defence, c.evasion};
        for (int r = 0; r < 3; ++r) {
            const int v = values[r], X = cx + q + 60 * r;
            // Three neighbouring cells stand for positive, negative and zero, so a zero also gets
            // a mark of its own.
            const SRect sign = v > 0 ? SRect{360, 50, 395, 85} : v < 0 ? SRect{396, 50, 431, 85} : SRect{432, 50, 467, 85};
            // Two or more digits would overprint one cell: they go right to left 20 pixels apart,
            // the units digit in the row's cell, and the sign moves left with them.
            const int shift = kStatDigitStep * (Game_CountDigits(Magnitude(v)) - 1);
            Piece(g_BattleSheet, sign, X - 85 - shift, cy + 150, X - 65 - shift, cy + 170);
            Digits(v, SmallDigit, [&](int j, int) {
                const int l = X - 65 - kStatDigitStep * (j - 1);
                return SRect{l, cy + 145, l + 30, cy + 175};
            }, kWhite);
        }
    }
}

// One number box: its label, and the number when `number` is 0 or more.
void NumberBox(const SFrame& f, int side, int signSide, int slide, const SRect& label, int number, bool missPlace)
{
    const int A = View_BattleSlideAlpha(slide);
    if (A <= 0)
        return;
    const int c = f.x[side], cy = f.cy;
    const int o = (5 * slide + 120) * (signSide == 1 ? -1 : 1);
    const uint32_t colour = Alpha(A);
    if (missPlace) {
        Piece(g_BattleSheet, label, c + o - 90, cy - 20, c + o + 90, cy + 20, colour);
        return;
    }
    Piece(g_BattleSheet, label, c + o - 90, cy - 70, c + o + 90, cy - 30, colour);
    if (number < 0)
        return;
    Digits(number, LargeDigit, [&](int j, int n) {
        // Digits stand 50 pixels apart and stay centred on the box: one at c + o, two at 25 either
        // side.
        const int l = c + o - 55 + 25 * n - 50 * (j - 1);
        return SRect{l, cy - 20, l + 60, cy + 40};
    }, colour);
}

// 7. The attack, defence and damage boxes.
void DrawNumberBoxes(const SFrame& f)
{
    const SBattleState& b = B();
    NumberBox(f, f.s0, f.s0, b.attackTextFade, {0, 90, 179, 129}, b.attackTotal, false);
    NumberBox(f, f.s1, f.s1, b.defenceTextFade,
              b.defenderChoice == 0 ? SRect{0, 130, 179, 169} : SRect{0, 170, 179, 209}, b.defenceTotal, false);
    const bool exploded = g_BattleCombatants[0].revenge > 0 || g_BattleCombatants[1].revenge > 0;
    // No damage box during the explosion states, nor in state 900 when either combatant has
    // revenge set.
    if (b.state == 601 || b.state == 603 || (b.state == 900 && exploded))
        return;
    // In state 602 the damage stands at the attacker's centre but keeps the defender's direction.
    // With s0 = 0 that puts it at x[0] - 120, clear of the attack box at x[0] + 120, both being
    // 180 wide.
    const int side = b.state == 602 ? f.s0 : f.s1;
    // Negative damage means there is no number to show, so a different label is drawn alone.
    if (b.damage >= 0)
        NumberBox(f, side, f.s1, b.damageTextFade, {0, 210, 179, 249}, b.damage, false);
    else
        NumberBox(f, side, f.s1, b.damageTextFade, {0, 250, 179, 289}, -1, true);
}

// 8. The result banners rising over both sides.
void DrawResultBanners(const SFrame& f)
{
    const int A = View_BattleSlideAlpha(B().resultFade);
    if (A <= 0)
        return;
    const int r = 5 * B().resultFade + 80;
    for (int k = 0; k < 2; ++k) {
        const SRect src = g_BattleCombatants[k].knockedOut ? SRect{260, 140, 509, 189} : SRect{260, 90, 509, 139};
        Piece(g_BattleSheet, src, f.W / 2 - 375 + 500 * k, f.cy - r - 25, f.W / 2 - 125 + 500 * k, f.cy - r + 25, Alpha(A));
    }
}

// 9. The backs of the cards each player holds, bobbing one after another.
void DrawHands(const SFrame& f)
{
    for (int k = 0; k < 2; ++k) {
        const SBattleCombatant& c = g_BattleCombatants[k];
        const int h = c.handSize;
        if (!PlayerOf(c) || h <= 0)
            continue;
        for (int i = 0; i < h; ++i) {
            // Centres the row on the side's centre, 250 from the middle: on the left a single card
            // lies at -250, two cards at -285 and -215.
            const int x = f.W / 2 + 500 * k - 215 - 70 * (h / 2) - 35 * (h % 2) + 70 * i;
            // A bob takes 250 ticks and reaches 20 pixels; every next card runs 5 ticks ahead,
            // which makes a wave along the hand.
            const int y = f.cy - 100 + int(20.0f * std::sin(2.0f * kPi * float((B().timer + 5 * i) % 250) / 250.0f));
            View_DrawCard(kCardBack, 1, x, y, 0.375f, 0.375f, 0.0f, kWhite, true, true);
        }
    }
}

// 10. The local player's choice row of battle cards and its cancel button.
void DrawChoiceRow(const SFrame& f)
{
    // The same field that holds the defend or evade choice in state 300 holds the hovered card
    // here, as a position in the filtered row, with 99 for the cancel button.
    const int hover = B().defenderChoice;
    for (int k = 0; k < 2; ++k) {
        const SBattleCombatant& c = g_BattleCombatants[k];
        const CInGamePlayer* p = PlayerOf(c);
        // Skips a player who is not the local human or whose battleCard is no longer negative, so
        // the row disappears once a choice is recorded.
        if (!p || p->controllerKind != 1 || c.battleCard >= 0)
            continue;
        // Holds hand positions, not card ids, so duplicates of a card stay distinct and visibility
        // can be asked for the exact slot. With nothing playable, the cancel button is left out as
        // well.
        std::vector<int> list;
        for (size_t i = 0; i < p->hand.size(); ++i) {
            const int32_t card = p->hand[i].cardId;
            const SCardDef* def = Db_FindCard(card);
            if (def && (def->kind == 2 || def->kind == 3) && Rule_CanUseCard(card, c.participant, true, true))
                list.push_back(int(i));
        }
        const int n = int(list.size());
        if (n == 0)
            continue;
        const SCardRowLayout row = Match_FitCardRowLayout(n, 2, -1, -1);
        const float sp = row.spacing;
        for (int j = 0; j < n; ++j) {
            // The n / 2 and n % 2 terms centre odd and even rows alike. At spacing 100, three
            // cards lie at -100, 0 and 100 from the middle, two at -50 and 50.
            const int x = int(float(f.W) / 2.0f - float(n / 2) * sp + sp / 2.0f - float(n % 2) * sp / 2.0f + float(j) * sp);
            const int y = int(float(f.H) / 2.0f + 75.0f * row.scale);
            const int handIndex = list[size_t(j)];
            const int32_t shown = Match_IsHandCardVisible(g_LocalPlayer, c.participant, handIndex)
                                      ? p->hand[size_t(handIndex)].cardId
                                      : kCardBack;
            View_DrawCard(shown, 2, x, y, row.scale, row.scale, 0.0f, j == hover ? kWhite : kGrey, true, true);
        }
        const uint32_t colour = hover == 99 ? kWhite : kGrey;
        LabelButton(45, float(f.W / 2), float(f.cy + 260), 1.1f, &colour);
    }
}

bool ShowsCard(const SBattleCombatant& c)
{
    return PlayerOf(c) || (g_GameMode == 3 && c.unitId == 10025);
}

// 11 and 12. The battle cards revealed: spinning and hopping, then growing and sinking.
void DrawRevealedCards(const SFrame& f)
{
    const SBattleState& b = B();
    for (int k = 0; k < 2; ++k) {
        const SBattleCombatant& c = g_BattleCombatants[k];
        if (!ShowsCard(c) || c.battleCard == 0 || c.battleCard == -1)
            continue;
        if (b.state == 160 && b.timer < 100) {
            // One spin every 20 ticks. The cosine scales the card's width, and while it is
            // negative the back is shown. At timer 50 the card shows its back at full hop, 200
            // pixels up.
            const float turn = std::cos(2.0f * kPi * float(b.timer % 20) / 20.0f);
            const int y = f.cy - 150 - int(200.0f * std::sin(kPi * float(b.timer % 100) / 100.0f));
            View_DrawCard(turn < 0.0f ? kCardBack : c.battleCard, 1, f.x[k], y, 0.5f * turn, 0.5f, 0.0f, kWhite, true, true);
        } else {
            // Growth starts at a quarter size and stops at 0.75 by timer 140. The height follows
            // the size, so the card sinks 140 pixels meanwhile, from cy - 150 to cy - 10, where
            // state 161 keeps it.
            const float e = b.state == 160 ? std::min(0.75f, 0.25f + 0.0125f * float(b.timer - 100)) : 0.75f;
            View_DrawCard(c.battleCard, 2, f.x[k], f.cy - 150 + int(280.0f * (e - 0.25f)), e, e, 0.0f, kWhite, true, true);
        }
    }
}

// 14. Phase 172: the played cards; card 1023 darkens, glow bars part and the card it turns into
// rises out of it.
void DrawCardEffects(const SFrame& f)
{
    const SBattleState& b = B();
    const int y1 = f.cy - 10;
    for (int k = 0; k < 2; ++k) {
        const SBattleCombatant& c = g_BattleCombatants[k];
        if (c.battleCard == 0 || c.battleCard == -1)
            continue;
        if (c.battleCard != 1023) {
            View_DrawCard(c.battleCard, 2, f.x[k], y1, 0.75f, 0.75f, 0.0f, kWhite, true, true);
            continue;
        }
        // Fades the card's tint from white to black, which it reaches at timer 284. The
        // multiplication copies the one grey value into red, green and blue.
        const int F = std::max(0, 255 - int(0.9f * float(b.timer)));
        View_DrawCard(1023, 2, f.x[k], y1, 0.75f, 0.75f, 0.0f, 0xFF000000u | uint32_t(F * 0x010101), true, true);
        // The bars part by one pixel a tick up to 200 and hold there until 460. They then close at
        // 0.6 a tick and turn fully transparent at timer 794, when d would fall below zero.
        float d = float(std::min(200, b.timer));
        int a = 255;
        if (b.timer >= 460) {
            d = 200.0f - 0.6f * float(b.timer - 460);
            if (d < 0.0f)
                d = 0.0f, a = 0;
        }
        // The bars part around the card's centre (the battle keeps no glow point of its own).
        const int gx = f.x[k], gy = y1, id = int(d);
        for (int sign : {-1, 1}) {
            const int my = gy + sign * id;
            const SRect src{0, 0, 255, 255};
            Piece(g_EffectExtensionB, src, gx - 256, my - 64, gx + 256, my + 64, (uint32_t(a ? 127 : 0) << 24) | 0x00C0FFC0u, 2);
            Piece(g_EffectExtension, src, gx - 256, my - 64, gx + 256, my + 64, (uint32_t(a ? 255 : 0) << 24) | 0x00C0FFC0u, 2);
        }
        if (b.timer > 460 && c.randomCard > 0) {
            const int u = b.timer - 460;
            // The battle's rise runs from below up to 0: the card rises from its offset to the middle.
            const int riseY = y1 + int(b.revealY[k]);
            // While above its resting place the card grows from almost nothing, reaching full size
            // after about 31 ticks; at or below that place it is drawn at full size.
            const float z = riseY < y1 ? std::min(0.75f, 0.05f + 0.023f * float(u)) : 0.75f;
            // Brightness rises at half the rate of opacity: after 255 ticks the card is solid but
            // still half dark, and after 510 it has its full colours.
            const int lum = std::min(255, u / 2);
            View_DrawCard(c.randomCard, 2, f.x[k], riseY, z, z, 0.0f,
                          (uint32_t(std::min(255, u)) << 24) | uint32_t(lum * 0x010101), true, true);
        }
    }
}

// 15. The explosion on the struck side.
void DrawExplosion(const SFrame& f)
{
    const SBattleState& b = B();
    // State 601 strikes the defending side; the other state that gets here, 603, strikes the
    // attacking side.
    const int side = b.state == 601 ? f.s1 : f.s0;
    const int X = side == 0 ? f.W / 2 - 282 : f.W / 2 + 282;
    // The half-size doubles from 64 to 128 over 200 ticks, then holds; at timer 100 it is 96.
    const int z = b.timer < 200 ? 64 + int(64.0f * float(b.timer) / 200.0f) : 128;
    Piece(g_ExplosionSheet, {0, 0, 255, 255}, X - z, f.cy + 32 - z, X + z, f.cy + 32 + z);
}

// 16. Phase 300: the defender's two buttons, or its thought balloon with the waiting dots.
void DrawDefenderChoice(const SFrame& f)
{
    const SBattleCombatant& d = g_BattleCombatants[f.s1];
    const int c = f.x[f.s1], cy = f.cy;
    if (ControllerOf(d) == 1) {
        for (int j = 0; j < 2; ++j) {
            const uint32_t colour = j == B().defenderChoice ? kWhite : kGrey;
            LabelButton(50 + j, float(c - 80 + 160 * j), float(cy - 100), 1.1f, &colour);
        }
        // Marks are centred on the buttons, 80 pixels either side of c, and drawn after them so
        // that a choice not allowed is visibly crossed out.
        for (int j = 0; j < 2; ++j)
            if (!(j == 0 ? d.mayDefend : d.mayEvade))
                Piece(g_NoSelectMark, {0, 0, 127, 127}, c + 160 * j - 140, cy - 160, c + 160 * j - 20, cy - 40);
        return;
    }
    const int hw = 65 + f.ib, hh = 50 + f.ib;
    Piece(g_BattleSheet, {140, 290, 269, 389}, c - 60 - hw, cy - 100 - hh, c - 60 + hw, cy - 100 + hh);
    const int kind = ControllerOf(d);
    const int wait = B().inputCountdown;
    for (int i = 0; i < 3; ++i) {
        // For controller kind 2 the dots follow the countdown: 250 shows two, 80 none. Other kinds
        // show all three throughout.
        const bool shown = kind != 2 || wait > 100 * (i + 1);
        if (shown) {
            const int dx = c - 70 + 10 * i;
            Piece(g_BattleSheet, {200, 268, 209, 275}, dx - 5, cy - 104, dx + 5, cy - 96);
        }
    }
}

// 17 and 18. The roll buttons of a local attacker (phase 200) and defender (phase 400).
void DrawRollButtons(const SFrame& f)
{
    const SBattleState& b = B();
    if (b.state == 200 && ControllerOf(g_BattleCombatants[f.s0]) == 1)
        LabelButton(48 + f.s0, float(f.x[f.s0] + (f.s0 == 0 ? 100 : -100)), float(f.cy - 100), 1.0f, nullptr);
    if (b.state == 400 && ControllerOf(g_BattleCombatants[f.s1]) == 1)
        LabelButton(48 + f.s1, float(f.x[f.s1] + (f.s1 == 0 ? 100 : -100)), float(f.cy - 105), 1.1f, nullptr);
}

} // namespace

// Fully opaque at 0 and 5 less for each step either way: 20 gives 155, and 51 or beyond gives 0.
// The range test comes before abs, so the smallest int never reaches it.
int View_BattleSlideAlpha(int counter)
{
    return counter < -51 || counter > 51 ? 0 : (51 - std::abs(counter)) * 5;
}

void View_DrawBattleScreen()
{
    const SBattleState& b = B();
    // From state 950 on nothing is drawn, even though the battle may still be marked active.
    if (!b.active || b.state >= 950)
        return;
    SFrame f;
    f.W = g_ResolutionWidth;
    f.H = g_ResolutionHeight;
    f.cx = f.W / 2;
    f.cy = f.H / 2;
    const float a = 2.0f * kPi * float(g_MatchState.matchUpdateCounter % 200) / 200.0f;
    f.b = 4.0f * std::sin(a) + 4.0f;
    f.ib = 4 + int(4.0f * std::sin(a));
    // The absolute value matters because s0 and s1 are array indices: -1 % 2 is -1 in C++ and
    // would point before the first side.
    const int exchange = Magnitude(b.exchange);
    f.s0 = exchange % 2;
    f.s1 = (exchange + 1) % 2;
    f.x[0] = f.W / 2 - 250;
    f.x[1] = f.W / 2 + 250;

    DrawBand(f);
    DrawStrips(f);
    DrawRules(f);
    DrawPeekedCard(f);
    DrawCombatants(f);
    DrawStatPanels(f);
    DrawNumberBoxes(f);
    DrawResultBanners(f);
    // Cards are still being chosen in these two states, so hands and choice row give way to the
    // revealed cards from 160 on.
    if (b.state == 150 || b.state == 151) {
        DrawHands(f);
        DrawChoiceRow(f);
    }
    if (b.state == 160 || b.state == 161)
        DrawRevealedCards(f);
    if (b.state == 172)
        DrawCardEffects(f);
    if (b.state == 601 || b.state == 603)
        DrawExplosion(f);
    if (b.state == 300)
        DrawDefenderChoice(f);
    DrawRollButtons(f);
    // Voice lists come last and therefore lie over everything else; a combatant may have none.
    for (const SBattleCombatant& c : g_BattleCombatants)
        if (c.voiceList)
            c.voiceList->Draw();
}
