#include "room/room_pages_stub.h"

#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/title_header.h"
#include "match/state/match_globals.h"
#include "match/state/player_records.h"
#include "room/room_match_start.h"
#include "room/room_member_lists.h"
#include "rules/starting_decks.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"

void Room_MakeLocalSetup()
{
    Room_ResetPlayerRecords(4);
    g_LocalPlayer = 0;
    CInGamePlayer& local = g_Players[0];
    local.controllerKind = kControllerLocalHuman;
    for (int k = 0; k < 10; ++k)
        local.encodedName[k] = g_SaveData.PlayerName[k];
    Game_MakePlayerNameText(local.nameText, local.encodedName, 1.0f);
    g_Room.state = ROOM_TO_RULES;
}

void Room_EnterRulesPage(bool fresh)
{
    g_Room.state = ROOM_RULES_ENTER;
    if (fresh) {
        g_Room.chosenField = -1;
        Menu_SetHelpLine(49, 0);
        Menu_SetMenuTitle(7);
    }
}

void Room_UpdateRulesPage()
{
    g_MatchFieldNumber = g_Room.chosenField;
    g_Room.state = ROOM_RULES_FORWARD;
    g_Room.stateTimer = 0;
    Game_StartTransitionFade(5);
}

void Room_DrawRulesPage() {}

void Room_RebuildFieldLists() {}

void Room_ClearLobbyFieldList() {}

void Room_PrepareDeckPage()
{
    g_Room.units.clear();
    g_Room.collection.clear();
    SRoomUnitEntry entry;
    entry.unitId = g_ProfileUnitId;
    g_Room.units.push_back(entry);
    g_Room.unitIndex = 0;
    g_Room.looks[0] = g_ProfileUnitLooks[0];
    g_Room.looks[1] = g_ProfileUnitLooks[1];
    if (!g_Players.empty())
        Rule_BuildStartingDeck(entry.unitId, g_Players[0].deck, 10, -1);
}

void Room_UpdateDeckPage()
{
    Room_ConfirmDeck();
}

void Room_DrawDeckPage() {}

void Room_DrawDeckCardPreview() {}

void Room_ResetSavedDeckFlags()
{
    for (uint8_t& f : g_Room.savedDeckPresent)
        f = 0;
    g_Room.deckSaveMode = 0;
}

void Room_RefreshSavedDeckFlags() {}
