// Stand-ins for the room's pages until they land (docs/stubs.md): the rules page, the deck page
// and its preparation, the saved-deck flags and the field lists, by the names the room frame
// calls. The rules page goes forward at once with the field the match has; the deck page seats the
// local player's entry and confirms at once. The pages' own files replace this one.
#pragma once

// The local setup made fresh: a local human in slot 0 with the save's name, three empty slots.
void Room_MakeLocalSetup();
// The rules page entered (fresh: state 210, help 49, title 7).
void Room_EnterRulesPage(bool fresh);
void Room_UpdateRulesPage();
void Room_DrawRulesPage();
// The field list and the field-event list built again; the lobby's field list emptied.
void Room_RebuildFieldLists();
void Room_ClearLobbyFieldList();
// The deck page prepared for the local player: its unit entries and collection.
void Room_PrepareDeckPage();
void Room_UpdateDeckPage();
void Room_DrawDeckPage();
// The hovered card's large preview of state 700.
void Room_DrawDeckCardPreview();
void Room_ResetSavedDeckFlags();
void Room_RefreshSavedDeckFlags();
