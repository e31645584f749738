/*
 * Draws one frame of a crate's opening around the screen's centre and turns a prize type and value
 * into a dressed figure. It shares g_CrateOpening and g_CrateLastPrize with the rolls: opening a
 * crate rolls and grants the prize first, then dresses the figure, so the look is settled before
 * the animation shows it. The drawing also moves the animation on, so it has to run once per
 * frame.
 */
#include "shop/crate_opening_draw.h"

#include <string>

#include "database/card_def.h"
#include "database/roster.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shop/crate_prize_rolls.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_preview_draw.h"
#include "shop/shop_scene_draw.h"
#include "sound/effect_table.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A hair or hat of -1 is what the callers pass when the prize does not touch that part.
SUnitLook Look(int32_t colour, int32_t hair, int32_t hat, int32_t pose = 0)
{
    SUnitLook look;
    look.colourVariant = colour;
    look.hairColour = hair;
    look.hat = hat;
    look.pose = pose;
    return look;
}

void Picture(CTexture* texture, int sl, int st, int sr, int sb, int l, int t, int r, int b)
{
    if (texture)
        texture->DrawRectInclusive(l, t, r, b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
}

void Figure(int l, int t, int r, int b, int pose)
{
    if (g_ShopFigureCalls.draw)
        g_ShopFigureCalls.draw(kShopCrateFigure, l, t, r, b, pose);
}

// The frames lie in one flat list, kCrateFrames per kind: kind 3, frame 5 is entry 3 * 38 + 5 =
// 119. Past the end of the list the result is null, which Picture skips.
CTexture* Frame(int kind, int j)
{
    const size_t at = size_t(kind) * kCrateFrames + size_t(j);
    return at < g_ShopCrateFrames.size() ? g_ShopCrateFrames[at] : nullptr;
}

// The vorns won, in 32 px digits of the battle sheet's strip, right-aligned on the box's middle.
void DrawVorns(int cx, int cy, int32_t amount)
{
    Picture(g_VornPicture, 0, 0, 127, 127, cx - 64, cy - 89, cx + 64, cy + 39);
    const std::string digits = std::to_string(amount < 0 ? 0 : amount);
    const int n = int(digits.size());
    // The digits are 32 px wide but step by 26, and the loop runs from the last digit leftwards.
    // With two digits the last starts at cx - 3 and the first at cx - 29, so the pair spans cx -
    // 29 to cx + 29.
    int left = cx - 29 + 13 * n;
    for (int k = n - 1; k >= 0; --k, left -= 26) {
        const int d = digits[size_t(k)] - '0';
        Picture(g_BattleSheet, 50 * d, 0, 50 * d + 49, 49, left, cy - 33, left + 32, cy - 1);
    }
}

void DrawPrize(int cx, int cy)
{
    SCrateOpening& c = g_CrateOpening;
    const int32_t value = g_CrateLastPrize;
    int sound = 18;
    switch (c.prizeType) {
    case CRATE_PRIZE_HOME_MARK:
        if (value >= 0 && value < kHomeMarkIds)
            Picture(g_HomeMarkTextures[value * kHomeMarkVariants], 0, 0, 255, 255, cx - 128, cy - 153, cx + 128,
                    cy + 103);
        break;
    case CRATE_PRIZE_POSE: Figure(cx - 128, cy - 153, cx + 128, cy + 103, value % 12); break;
    case CRATE_PRIZE_DICE:
        if (value >= 0 && value < kDiceSkinCount)
            Picture(g_DiceTextures[value], 192, 0, 255, 63, cx - 32, cy - 57, cx + 32, cy + 7);
        break;
    case CRATE_PRIZE_VORNS:
        DrawVorns(cx, cy, value);
        // Small amounts get their own sound: 15 vorns play 19, the capped jackpot of 999 plays 18.
        sound = value <= 60 ? 19 : 18;
        break;
    default: Figure(cx - 128, cy - 153, cx + 128, cy + 103, 0); break;
    }
    // This runs on every frame of phase 200, so the flag holds the sound to one play;
    // Shop_OpenCrate clears it for the next crate.
    if (!c.soundPlayed) {
        Snd_PlayEffect(sound);
        c.soundPlayed = true;
    }
}

} // namespace

// Undoes the packing of the pickers. The outputs may be written even when the result is false, so
// callers must test the result before using them.
bool Shop_GetCrateFigureLook(int32_t type, int32_t value, int32_t& unit, SUnitLook& look)
{
    const auto roster = [](int32_t r) { return Text_GetUnitIdForRosterIndex(r); };
    unit = 0;
    switch (type) {
    case CRATE_PRIZE_AUTUMN_HAT: unit = roster(value), look = Look(0, -1, 6); break;
    case CRATE_PRIZE_WINTER_OUTFIT: unit = roster(value), look = Look(15, -1, -1); break;
    case CRATE_PRIZE_SUNGLASSES: unit = roster(value), look = Look(0, -1, 8); break;
    case CRATE_PRIZE_SPECIAL_COLOUR: unit = 107, look = Look(9, -1, -1); break;
    // Poses are packed as roster * 12 + pose: 137 is roster place 11, pose 5.
    case CRATE_PRIZE_POSE: unit = roster(value / 12), look = Look(0, -1, -1, value % 12); break;
    // Hair is packed as roster * 8 + colour - 4: 83 is roster place 10, colour 7.
    case CRATE_PRIZE_HAIR: unit = roster(value / 8), look = Look(0, 4 + value % 8, -1); break;
    case CRATE_PRIZE_UNIT_CARD: {
        const SCardDef* card = Db_FindCard(value);
        // An unknown card leaves unit 0, which makes the final test fail.
        unit = card ? card->unitId : 0;
        look = Look(0, -1, -1);
        break;
    }
    case CRATE_PRIZE_AUTUMN_HAT_2: unit = roster(value), look = Look(0, -1, 10); break;
    default: return false;
    }
    return value >= 0 && unit != 0;
}

void Shop_DressCrateFigure()
{
    int32_t unit = 0;
    SUnitLook look;
    if (Shop_GetCrateFigureLook(g_CrateOpening.prizeType, g_CrateLastPrize, unit, look) && g_ShopFigureCalls.dress)
        g_ShopFigureCalls.dress(kShopCrateFigure, unit, look, look);
}

void Shop_DrawCrateOpening()
{
    SCrateOpening& c = g_CrateOpening;
    if (!c.active)
        return;
    // In other phases nothing is drawn and only the frame counter runs.
    if (c.phase != 100 && c.phase != 200) {
        ++c.frame;
        return;
    }
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    const bool prize = c.prizeType != CRATE_PRIZE_NONE;
    int pose = 5;
    if (c.phase == 200)
        pose = !prize || (c.prizeType == CRATE_PRIZE_VORNS && g_CrateLastPrize <= 60) ? 4 : 3;
    Shop_DrawAvatar(cx - 72, cy - 153, cx - 328, cy + 103, pose);
    // Each picture lasts two frames, so the 38 pictures end at frame 76. The counter then jumps
    // back to 60 (62 for kind 2), and pictures 30 (or 31) to 37 repeat for as long as the prize is
    // shown.
    if (c.frame / 2 >= kCrateFrames) {
        c.phase = 200;
        c.frame = c.kind == 2 ? 62 : 60;
    }
    // Kind 4 has no pictures of its own and borrows those of kind 2.
    const int kind = c.kind == 4 ? 2 : c.kind;
    if (kind >= 0 && kind <= 3) {
        if (kind == 3)
            Picture(Frame(3, c.frame / 2), 0, 0, 255, 255, cx - 128, cy - 88, cx + 128, cy + 168);
        else
            Picture(Frame(kind, c.frame / 2), 0, 0, 511, 511, cx - 56, cy - 356, cx + 456, cy + 156);
    }
    if (c.phase == 200) {
        if (prize)
            DrawPrize(cx, cy);
        // Poses have their own caption frame and vorns have none; the other types, no prize
        // included, share the second one.
        if (c.prizeType == CRATE_PRIZE_POSE)
            Picture(g_ShopPictTexture, 800, 719, 984, 895, cx - 200, cy - 226, cx - 15, cy - 50);
        else if (c.prizeType != CRATE_PRIZE_VORNS)
            Picture(g_ShopPictTexture, 800, 507, 999, 706, cx - 200, cy - 250, cx, cy - 50);
    }
    ++c.frame;
}
