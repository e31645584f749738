/*
 * Rewrites the computer-controlled entries of g_Players in place before a match. Outside a
 * campaign it walks the first four players and gives each computer a unit, then looks, a name and
 * a deck, plus a role and level in the co-op boss mode; the unit comes first because the looks and
 * the deck depend on it. In a campaign the stage id decides whether one opponent is swapped for a
 * counterpart unit.
 */
#include "room/room_computer_players.h"

#include <algorithm>
#include <vector>

#include "database/outfits.h"
#include "database/unit_look_rules.h"
#include "match/state/match_globals.h"
#include "match/state/player_records.h"
#include "room/room_random.h"
#include "rules/starting_decks.h"
#include "shell/base/settings_record.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "profile/coop_progression.h"
#include "shell/unit_availability.h"

namespace {

constexpr int32_t kKindLocal = 1;
constexpr int32_t kKindRemote = 2;
constexpr int32_t kKindComputer = 3;
constexpr int32_t kEventHatFlag = 22;
constexpr int32_t kEventHat = 18;

// A pair counts as its first unit, so that a computer player never gets the other half.
int32_t ListedUnit(int32_t unit)
{
    if (unit == 20017)
        return 20018;
    if (unit == 20035)
        return 20034;
    return unit;
}

// The hat has to suit both the colour variant and the outfit in extraValue; failing either test
// rules it out.
bool HatFits(int32_t unit, const SUnitLook& look, int32_t hat)
{
    return Game_IsLookHatValid(unit, look.colourVariant, hat) &&
           Db_IsHatAllowedWithOutfit({unit, hat, look.extraValue});
}

void GiveHat(CInGamePlayer& p, int32_t hat)
{
    if (!HatFits(p.unitId, p.looks[0], hat))
        return;
    p.looks[0].hat = hat;
    if (p.unitId == 20018)
        p.looks[1].hat = hat;
}

// Starts from a plain look, then applies at most one of two schemes: the event hat while its flag
// is set, otherwise the candy mode's hats. extraValue is not reset, and HatFits still tests hats
// against it.
void DressComputer(CInGamePlayer& p)
{
    for (SUnitLook& look : p.looks) {
        look.colourVariant = 0;
        look.hairColour = -1;
        look.hat = -1;
    }
    if (Game_HasStatFlag(kEventHatFlag, false)) {
        if (p.unitId != 102)
            GiveHat(p, kEventHat);
    } else if (g_GameMode == GameModeCandy) {
        static const int32_t hats[3] = {-1, 6, 10};
        const int32_t hat = hats[Room_Rand() % 3];
        if (hat >= 0)
            GiveHat(p, hat);
        // Reached with no hat both when -1 was drawn and when GiveHat refused 6 or 10; colour
        // variant 10 then takes the hat's place.
        if (p.looks[0].hat < 0) {
            p.looks[0].colourVariant = 10;
            if (p.unitId == 20018)
                p.looks[1].colourVariant = 10;
        }
    }
}

// The roles open to the computer players: those open to this machine's user.
std::vector<int32_t> AvailableCoopRoles()
{
    return Profile_ListVisibleCoopRoles();
}

// Computers are left out of the maximum, so levels drawn for earlier slots don't raise those of
// later ones. With no human the level is 1.
int32_t HighestHumanCoopLevel()
{
    int32_t level = 1;
    for (const CInGamePlayer& p : g_Players)
        if (p.controllerKind == kKindLocal || p.controllerKind == kKindRemote)
            level = std::max(level, p.coopLevel);
    return level;
}

void SetUpFreeBattleComputers()
{
    const std::vector<int32_t> roles = g_GameMode == GameModeCoopBoss ? AvailableCoopRoles() : std::vector<int32_t>();
    const size_t n = std::min<size_t>(g_Players.size(), 4);
    for (size_t i = 0; i < n; ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.controllerKind != kKindComputer)
            continue;
        // Rebuilt for each computer, so a unit just drawn for slot 1 is already listed when slot 2
        // draws. It also holds the old units of slots not yet redrawn. With computerCharacters set
        // the list stays empty and units may repeat.
        std::vector<int32_t> taken;
        if (!g_Settings.computerCharacters)
            for (size_t k = 0; k < n; ++k)
                taken.push_back(ListedUnit(g_Players[k].unitId));
        p.unitId = Game_PickRandomCpuUnit(taken);
        DressComputer(p);
        p.diceSkin = 0;
        p.homeMark = 0;
        Game_SetSlotDefaultName(int(i), p.encodedName);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        int32_t role = -1;
        if (g_GameMode == GameModeCoopBoss) {
            p.teamId = 0;
            role = roles.empty() ? 0 : roles[size_t(Room_Rand()) % roles.size()];
            p.coopRole = role;
            Profile_SetRandomCoopLevel(p, HighestHumanCoopLevel());
        }
        // The role is still -1 outside the co-op boss mode, which means a deck without a role.
        Rule_BuildStartingDeck(p.unitId, p.deck, 10, role);
        p.petId = -1;
    }
}

// Acts only if slot 0 plays own, and changes only the first computer that plays it too; later ones
// keep the unit. Name and deck are rebuilt because both follow from the unit.
void SwapCounterpart(int32_t own, int32_t counterpart)
{
    if (g_Players.empty() || g_Players[0].unitId != own)
        return;
    for (size_t i = 1; i < g_Players.size() && i < 4; ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.controllerKind != kKindComputer || p.unitId != own)
            continue;
        p.unitId = counterpart;
        Game_SetCpuPlayerName(counterpart, p.encodedName);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        Rule_BuildStartingDeck(counterpart, p.deck, 10, -1);
        return;
    }
}

} // namespace

void Room_SetUpComputerPlayers()
{
    if (!g_IsCampaignStage) {
        SetUpFreeBattleComputers();
        return;
    }
    const int32_t stage = g_CampaignStageId;
    if (stage >= 1200 && stage <= 1210) {
        SwapCounterpart(20022, 20021);
    } else if (stage >= 1800 && stage <= 1806) {
        // The swap works both ways: with 20031 in slot 0 an opposing 20031 becomes 20030, and with
        // 20030 an opposing 20030 becomes 20031. Any other unit in slot 0 makes the call do
        // nothing.
        if (!g_Players.empty() && g_Players[0].unitId == 20031)
            SwapCounterpart(20031, 20030);
        else
            SwapCounterpart(20030, 20031);
    }
}
