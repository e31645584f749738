/*
 * Takes a save slot into use. The last-used slot is read from the file, applied to the global save
 * data and then finished, which passes that data on to the menu figure, the profile values and the
 * card texts. The finishing step works from the global data alone, so a slot must have been
 * applied before it is called.
 */
#include "frontend/save_slot_load.h"

#include "database/unit_look.h"
#include "frontend/menu_interactable_character.h"
#include "online/steam/steam_services.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/save_keys.h"
#include "shell/game_globals.h"
#include "shell/player_name_texts.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/seasonal_events.h"

bool Game_TryLoadLastSaveSlot()
{
    SSaveFileSlots slots;
    Game_ReadSaveFile(slots);
    int last = g_SaveData.LastSlot;
    // Tested before it serves as an index; a stored -1 gives false with nothing applied.
    if (last < 0 || last >= kSaveSlots)
        return false;
    if (!Game_ApplySaveSlot(last, slots.slots[last]))
        return false;
    Game_FinishSaveSlotLoad();
    return true;
}

bool Game_LoadLastSaveSlot()
{
    return Game_TryLoadLastSaveSlot();
}

void Game_FinishSaveSlotLoad()
{
    SSaveData& d = g_SaveData;
    // The menu figure shows the loaded profile's unit in its two looks.
    g_MainMenuCharacter.Clear();
    g_MainMenuCharacter.SetLooks(
        Match_MakeUnitLookList(d.CurrentUnit, d.UnitLooks.size() > 0 ? d.UnitLooks[0] : SUnitLook(),
                               d.UnitLooks.size() > 1 ? d.UnitLooks[1] : SUnitLook()),
        1);
    // Colour grants from the player's Steam statistics 129 (byte 7) and 130 (byte 6).
    bool asked7 = false, asked6 = false;
    // Each statistic is asked at most once, at the first record that lacks its byte's mark, and a
    // non-zero answer marks that byte in every record. Without Steam the question counts as asked
    // too, so nothing is granted in this call.
    for (auto& rec : d.ColourUnlocks) {
        if (asked7 && asked6)
            break;
        for (int byte : {7, 6}) {
            bool& asked = byte == 7 ? asked7 : asked6;
            if (asked || rec[byte] == savemark::kColour)
                continue;
            asked = true;
            if (Net_IsSteamAvailable() && Net_GetStat(byte == 7 ? 129 : 130) != 0)
                for (auto& all : d.ColourUnlocks)
                    all[byte] = savemark::kColour;
        }
    }
    if (d.UnlockMark2 == savemark::kMark2)
        for (auto& rec : d.ColourUnlocks)
            rec[10] = savemark::kColour;
    g_ProfileUnitId = d.CurrentUnit;
    g_ProfileUnitLooks[0] = d.UnitLooks.size() > 0 ? d.UnitLooks[0] : SUnitLook();
    g_ProfileUnitLooks[1] = d.UnitLooks.size() > 1 ? d.UnitLooks[1] : SUnitLook();
    g_ProfileDiceSkin = d.SelectedDice;
    g_ProfileHomeMark = d.SelectedHomeMark;
    // Comes after the colour grants so that they are in the data being written.
    Game_WriteSaveFile(d.SlotIndex, true);
    Db_ApplyPlayerNameToCardTexts();
    Season_ResetCoopBossController();
}
