/*
 * Repairs each record of g_Players in place, then loads what drawing it needs. The unit id is
 * settled first, because the look checks and the graphics loading both judge by it, and the looks
 * are settled before graphics are loaded from them. Repairs and name texts are made even when
 * drawing is skipped; the graphics alone depend on it.
 */
#include "room/match_start_players.h"

#include "database/unit_def.h"
#include "database/unit_graphics.h"
#include "database/unit_look_rules.h"
#include "match/state/match_globals.h"
#include "match/state/player_records.h"
#include "shell/base/display_state.h"
#include "shell/unit_availability.h"

namespace {

constexpr int32_t kDiceSkins = 49;
constexpr int32_t kHomeMarks = 24;

void CheckLook(int32_t unit, SUnitLook& look)
{
    // The colour is settled first: the hat check takes it as an argument, and the hair and outfit
    // checks receive the whole look with it.
    if (!Game_IsLookColourValid(unit, look.colourVariant))
        look.colourVariant = 0;
    if (!Game_IsLookHairColourValid(unit, look))
        look.hairColour = -1;
    if (!Game_IsLookHatValid(unit, look.colourVariant, look.hat))
        look.hat = -1;
    if (!Game_IsLookOutfitValid(unit, look))
        look.extraValue = 0;
}

void LoadGraphics(CInGamePlayer& p)
{
    p.unitGraphics.resize(2);
    const int32_t unit = p.unitId;
    // Either id of the pair gives the same order, so set 0 holds 20018 even when the record says
    // 20017.
    if (unit == 20017 || unit == 20018) {
        Db_LoadUnitGraphics(p.unitGraphics[0], true, 20018, true, p.looks[0]);
        Db_LoadUnitGraphics(p.unitGraphics[1], true, 20017, true, p.looks[1]);
    } else if (unit == 20034) {
        Db_LoadUnitGraphics(p.unitGraphics[0], true, 20034, true, p.looks[0]);
        Db_LoadUnitGraphics(p.unitGraphics[1], true, 20035, true, p.looks[1]);
    } else {
        Db_LoadUnitGraphics(p.unitGraphics[0], true, unit, true, p.looks[0]);
    }
}

} // namespace

void Room_PrepareMatchStartPlayers()
{
    const bool draws = !Game_SkipsMatchDrawing();
    for (CInGamePlayer& p : g_Players) {
        // A unit the unit table does not hold could not be drawn either.
        if (!Game_IsValidUnitId(p.unitId, g_OnlineSession) || !Db_HasUnit(p.unitId))
            p.unitId = 100;
        for (SUnitLook& look : p.looks)
            CheckLook(p.unitId, look);
        if (p.diceSkin < 0 || p.diceSkin >= kDiceSkins)
            p.diceSkin = 0;
        if (p.homeMark < 0 || p.homeMark >= kHomeMarks)
            p.homeMark = 0;
        // The partner of 20034 always wears the unit's own hat and pose.
        if (p.unitId == 20034) {
            p.looks[1].hat = p.looks[0].hat;
            p.looks[1].pose = p.looks[0].pose;
        }
        if (draws)
            LoadGraphics(p);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    }
}
