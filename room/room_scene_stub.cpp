/*
 * Runs the room before a local match as a small state machine in g_RoomScene: fade in, choose,
 * then a fade out that ends in the match or in the main menu. Room_UpdateRoomScene drives it: the
 * first update after a scene switch enters the room, later ones read the input, hand it to Choose,
 * and act on a leave state once the fade has stopped. The seats in g_RoomSeats are the data shared
 * by the pickers, the deck panel, the look editor and the figures, so a change of unit has to
 * rebuild the figures, the card pool and the deck points. Room_StartLocalMatch finally copies the
 * seats into g_Players, picks a field and switches the scene.
 */
#include "room/room_scene_stub.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "database/unit_names.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/random.h"
#include "frontend/game_mode_button.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_flags_stub.h"
#include "frontend/scene_frame.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/unit_picker.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/room_match_setup_stub.h"
#include "platform/win32/program_options.h"
#include "matchview/card_drawing.h"
#include "profile/coop_profile_stub.h"
#include "profile/profile_texts_stub.h"
#include "room/match_start_players.h"
#include "room/room_deck_panel.h"
#include "room/room_filter_windows_stub.h"
#include "rules/starting_decks.h"
#include "seasonal/coop_boss_script_stub.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "frontend/screen_records.h"
#include "shell/system_globals.h"
#include "shell/unit_availability.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

int32_t g_RoomSubState = 0;
SRoomScene g_RoomScene;

namespace {

constexpr int kSeats = 4;

// The smaller axis scale, so that a scaled box keeps its proportions on a screen of another shape.
float S()
{
    return std::min(g_ScaleX, g_ScaleY);
}
// Scales a length and cuts off the fraction: at a scale of 1.25, T(26.0f) is 32.5 and becomes 32.
int T(float k)
{
    return int(k * S());
}

constexpr int kRoomButtonSpacing = 150; // from BACK's centre to BEGIN's

void BuildPool();
void UpdateCoopPoints();

// The fallback is returned unchecked, so calls are nested to test more than one candidate.
int32_t ValidUnitOr(int32_t unit, int32_t fallback)
{
    return unit > 0 && Db_HasUnit(unit) ? unit : fallback;
}

// A computer seat's unit drawn with the room's seed: a candidate none of `taken` holds.
int32_t PickSeededCpuUnit(SMersenneTwister& rng, const std::vector<int32_t>& taken)
{
    std::vector<int32_t> list;
    for (int32_t u : Game_ListCpuUnitCandidates())
        if (std::find(taken.begin(), taken.end(), u) == taken.end())
            list.push_back(u);
    // With every candidate taken, unit 100 is seated and no number is drawn. Otherwise each call
    // moves rng on, so the seats must be filled in the same order for a seed to give the same
    // room.
    return list.empty() ? 100 : list[size_t(Eng_DrawRandomInt(rng, 0, int(list.size()) - 1))];
}

// The turn order, the homes and the draw pile's order from the room's seed (the match run's way).
void SeedSlotsAndCards(SMersenneTwister& rng)
{
    std::vector<int32_t> turns = {0, 1, 2, 3}, homes = {0, 1, 2, 3};
    Eng_ShuffleWith(rng, turns);
    Eng_ShuffleWith(rng, homes);
    // Needs the player records to exist already. A record past the fourth gets its own index as
    // turn slot and 4 as home slot, outside the shuffled values 0 to 3.
    for (size_t i = 0; i < g_Players.size(); ++i) {
        g_Players[i].turnSlot = i < 4 ? turns[i] : int32_t(i);
        g_Players[i].homeSlot = i < 4 ? homes[i] : 4;
    }
    // The bytes 0 to 47, each once. This is the third shuffle from the same generator; moving it
    // before the others would change what a given seed produces.
    std::vector<uint8_t> order(48);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint8_t(i);
    Eng_ShuffleWith(rng, order);
    std::copy(order.begin(), order.end(), g_MatchCardOrder);
}

void BuildDeck(SRoomPlayer& seat)
{
    Rule_BuildStartingDeck(seat.unitId, seat.deck, 10, -1);
}

// Loads the seats' figures (the look's own pose only).
void LoadFigures()
{
    // Seat i uses shared figure 1 + i, and figure 0 is left alone. Each figure is cleared first,
    // so a seat that does not exist shows nothing of an earlier load.
    const std::vector<SRoomPlayer>& seats = g_RoomSeats;
    for (int i = 0; i < kSeats; ++i) {
        CMenuCharacter& figure = g_SharedCharacterFigures[1 + i];
        figure.Clear();
        if (i < int(seats.size()))
            figure.SetLooks(Match_MakeUnitLookList(seats[size_t(i)].unitId, seats[size_t(i)].looks[0],
                                                   seats[size_t(i)].looks[1]),
                            0);
    }
}

// The units the local player may pick: every unit of the picker's grid that is available.
std::vector<int32_t> PickableUnits()
{
    std::vector<int32_t> out;
    for (const SUnitPickerCell& cell : Menu_GetUnitPickerCells())
        if (cell.unit > 0 && Db_HasUnit(cell.unit) && Game_IsUnitAvailable({cell.unit, 1, 0, 1}))
            out.push_back(cell.unit);
    return out;
}

// The characters' random filter, made on first use: every pickable unit, checked unless the save
// leaves it out of random picks.
RandomFilterWindow* CharacterFilter(const std::vector<int32_t>& units)
{
    // The entries are rebuilt on every call, also when the window exists, so that newly available
    // units and changed exclusions in the save show up at the next opening.
    std::vector<SRandomFilterEntry> entries;
    const std::vector<uint16_t>& excluded = g_SaveData.RandomFilterUnits;
    for (int32_t unit : units) {
        SRandomFilterEntry e;
        e.id = Game_GetUnitSaveIndex(unit);
        e.unitId = unit;
        const auto name = g_UnitNames.find(unit);
        e.label = name != g_UnitNames.end() ? name->second : std::to_string(unit);
        // The exclusions are stored as uint16_t. A negative index is raised to 0 first, because -1
        // would otherwise turn into 65535 in the conversion.
        e.checked = std::find(excluded.begin(), excluded.end(), uint16_t(std::max(0, e.id))) == excluded.end();
        entries.push_back(e);
    }
    if (!g_RandomFilterWindow)
        g_RandomFilterWindow = new RandomFilterWindow(entries, RANDOM_FILTER_CHARACTERS, 12);
    else
        g_RandomFilterWindow->SetEntries(entries);
    g_RandomFilterWindow->Hide();
    return g_RandomFilterWindow;
}

// Opens the picker and returns at once; the pick arrives in a later update, through the polling in
// Choose.
void OpenUnitPicker()
{
    const std::vector<int32_t> units = PickableUnits();
    Menu_BuildUnitPicker(units, false, CharacterFilter(units), false);
    Menu_OpenUnitPicker();
    Snd_PlayEffect(1);
}

// The look editor over the room for the local seat; its figure label opens the unit picker, whose
// pick the editor shows.
void OpenLookEditor()
{
    // The picker is built here but not opened, so that it is ready when the editor asks for it.
    // Setting g_LookEditor.open below is what makes Choose and Draw turn to the editor.
    const std::vector<int32_t> units = PickableUnits();
    Menu_BuildUnitPicker(units, false, CharacterFilter(units), true);
    g_RoomEditedFigure = 0;
    Menu_OpenLookEditor(LOOK_EDITOR_ROOM);
    Menu_SetLookEditorUnit(g_RoomSeats[size_t(g_RoomLocalSeat)].unitId, true);
    g_LookEditor.open = 1;
    Snd_PlayEffect(1);
}

// The local seat's looks into the profile and the save once the editor closes.
void StoreLocalLooks()
{
    const SRoomPlayer& local = g_RoomSeats[size_t(g_RoomLocalSeat)];
    g_ProfileUnitLooks[0] = local.looks[0];
    g_ProfileUnitLooks[1] = local.looks[1];
    // Kept to undo the change in memory when the write fails, so that g_SaveData does not hold
    // looks that the file lacks. The profile's looks stay changed, and Room_FillLocalRoom reads
    // those, which is how the look lasts for the visit.
    const std::vector<SUnitLook> before = g_SaveData.UnitLooks;
    g_SaveData.UnitLooks = {local.looks[0], local.looks[1]};
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false)) {
        Eng_DebugLog("Room: the save could not be written; the look is kept for this visit only.");
        g_SaveData.UnitLooks = before;
    }
    Eng_DebugLog("Room: the local player's look is colour %d, hair %d, accessory %d, outfit %d, pose %d",
                 local.looks[0].colourVariant, local.looks[0].hairColour, local.looks[0].hat,
                 local.looks[0].extraValue, local.looks[0].pose);
}

// The local seat takes the unit in its default look, its starting deck, and the save remembers it.
void SeatPickedUnit(int32_t unit)
{
    // Unit 0 stands for a random pick. The pool holds indexes into the picker's entries, not unit
    // numbers, hence the double lookup; an empty pool leaves the seated unit as it is.
    if (unit == 0) {
        const std::vector<int32_t>& pool = g_UnitPicker.randomPool;
        if (pool.empty())
            return;
        unit = g_UnitPicker.entries[size_t(pool[size_t(std::rand()) % pool.size()])].unitId;
    }
    if (!Db_HasUnit(unit))
        return;
    SRoomPlayer& local = g_RoomSeats[size_t(g_RoomLocalSeat)];
    local.unitId = unit;
    // The old looks were chosen for the former unit, so seat, profile and save all go back to the
    // default together.
    local.looks[0] = local.looks[1] = SUnitLook();
    BuildDeck(local);
    g_ProfileUnitId = unit;
    g_ProfileUnitLooks[0] = g_ProfileUnitLooks[1] = SUnitLook();
    g_SaveData.CurrentUnit = unit;
    g_SaveData.UnitLooks.assign(2, SUnitLook());
    // SlotIndex may lie outside the slots; the check keeps the write within SlotUnits.
    if (g_SaveData.SlotIndex >= 0 && g_SaveData.SlotIndex < kSaveSlots)
        g_SaveData.SlotUnits[g_SaveData.SlotIndex] = unit;
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("Room: the save could not be written; unit %d is seated for this visit only.", unit);
    Eng_DebugLog("Room: the local player picked unit %d", unit);
    // Everything derived from the seat is renewed after the unit and deck are final: the first
    // pool tab lists the unit's own cards, and the deck points depend on both the unit and the
    // deck. The page goes back to the first because the new pool may be shorter.
    LoadFigures();
    g_RoomPanel.page = 0;
    BuildPool();
    UpdateCoopPoints();
}

// The seats' name texts.
STextObject g_RoomSeatNameTexts[4];

void MakeNameTexts()
{
    for (int i = 0; i < 4; ++i) {
        if (i < int(g_RoomSeats.size()))
            Game_MakePlayerNameText(g_RoomSeatNameTexts[i], g_RoomSeats[size_t(i)].encodedName, 1.0f);
        else
            Text_ResetTextObject(g_RoomSeatNameTexts[i]);
    }
}

void PlaceGameModeButton()
{
    int x = 0, y = 0;
    Room_GetGameModeButtonCentre(x, y);
    g_GameModeButton->SetPosition(float(x), float(y));
}

void Enter()
{
    SRoomScene& r = g_RoomScene;
    r.state = ROOM_FADE_IN;
    r.hovered = -1;
    r.timer = 0;
    r.nextScene = SCENE_ROOM;
    g_RoomInput = SInputState();
    g_RoomSubState = 0;
    g_LookEditor.open = 0;
    // Coming back from a match keeps the four seats with their units and decks. From any other
    // scene, or with a wrong seat count, the room is filled anew. This must come before the
    // figures, names, pool and points below, which all read the seats.
    if (g_Game.previousSceneId != SCENE_MATCH || g_RoomSeats.size() != size_t(kSeats))
        Room_FillLocalRoom();
    LoadFigures();
    MakeNameTexts();
    g_RoomPanel.hover = ROOM_HOVER_NONE;
    g_RoomPanel.selectedSlot = 0;
    g_RoomPanel.page = 0;
    g_RoomPanel.tab = 0;
    BuildPool();
    UpdateCoopPoints();
    // The local room is an online room of one, hosted here: the host may change the match type
    // until the match starts.
    g_LocalRoomFlag = 0;
    g_OnlineRoomFlag = 1;
    g_IsMatchHost = 1;
    g_RoomStartFlag = 0;
    if (!g_GameModeButton)
        g_GameModeButton = std::make_unique<CQZAGameModeButton>();
    // The remembered mode outlives the visit, so the room opens with the mode chosen last.
    g_GameMode = g_RoomRememberedGameMode;
    g_GameModeButton->Load();
    g_GameModeButton->SetAnimatedFlip(1);
    PlaceGameModeButton();
    Menu_BuildSharedLabelButtons();
    Game_StartScreenFade(2);
    Snd_PlayMusic(1, true);
    // Cleared at the end of the entry, so that the next update does not enter again and throw away
    // the choices.
    g_Game.sceneInit = 0;
}

bool Inside(int x, int y, int cx, int cy, int halfW, int halfH)
{
    // The edges do not count as inside. With half widths of 75 around 560 and 710, both boxes end
    // at x 635, and that column belongs to neither button.
    return x > cx - halfW && x < cx + halfW && y > cy - halfH && y < cy + halfH;
}

// The pool of the tab: 0 the local unit's own cards, 1 every card the units' decks draw from, 2 the
// cards the save owns.
void BuildPool()
{
    std::vector<int32_t> ids;
    const SRoomPlayer& local = g_RoomSeats[size_t(g_RoomLocalSeat)];
    auto add = [&ids](const std::vector<int32_t>& list) { ids.insert(ids.end(), list.begin(), list.end()); };
    if (g_RoomPanel.tab == 0) {
        add(Rule_GetFixedDeckCards(local.unitId));
        add(Rule_GetDeckPool(local.unitId));
    } else if (g_RoomPanel.tab == 1) {
        for (const SUnitPickerCell& cell : Menu_GetUnitPickerCells())
            if (cell.unit > 0) {
                add(Rule_GetFixedDeckCards(cell.unit));
                add(Rule_GetDeckPool(cell.unit));
            }
    } else {
        add(g_SaveData.OwnedCards);
    }
    // The units' decks share cards, so the same id can be added many times; unique removes only
    // neighbours, which is why the list is sorted first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    g_RoomPanel.pool.clear();
    for (int32_t id : ids)
        if (Db_FindCard(id))
            g_RoomPanel.pool.push_back({id, Profile_IsCardAllowedInCoopDeck(id) ? 1 : 0});
    const SPoolGrid grid = Room_FitPoolGrid(g_ResolutionWidth, g_ResolutionHeight);
    // A page kept from a longer pool is pulled back to the last one. The page count has to be at
    // least 1, even for an empty pool, since std::clamp needs an upper bound not below 0.
    g_RoomPanel.page = std::clamp(g_RoomPanel.page, 0, Room_CountPoolPages(grid, int(g_RoomPanel.pool.size())) - 1);
}

// The co-op deck points the local deck leaves.
void UpdateCoopPoints()
{
    // Points left stop at 0 when the deck costs more than the unit has: with a total of 20 and a
    // deck of 26, 0 is shown, not -6. PlacePoolCard then accepts a card that costs no more than
    // the one it replaces.
    const SRoomPlayer& local = g_RoomSeats[size_t(g_RoomLocalSeat)];
    int spent = 0;
    for (int32_t card : local.deck)
        spent += Profile_GetCoopDeckPointCost(card);
    g_RoomPanel.coopPointsTotal = Profile_GetCoopDeckPoints(0, local.unitId);
    g_RoomPanel.coopPointsLeft = std::max(0, g_RoomPanel.coopPointsTotal - spent);
}

// A pool card of the page into the selected deck slot (co-op: within the deck points left).
void PlacePoolCard(int k)
{
    const SPoolGrid grid = Room_FitPoolGrid(g_ResolutionWidth, g_ResolutionHeight);
    // k counts cells within the page: with 12 cells a page, cell 3 of page 2 is pool card 27. The
    // empty cells of a short last page fall out at the check below.
    const int index = g_RoomPanel.page * grid.perPage + k;
    if (index < 0 || index >= int(g_RoomPanel.pool.size()))
        return;
    const SRoomPoolCard& card = g_RoomPanel.pool[size_t(index)];
    SRoomPlayer& local = g_RoomSeats[size_t(g_RoomLocalSeat)];
    const int slot = std::clamp(g_RoomPanel.selectedSlot, 0, 9);
    if (g_GameModeButton && g_GameModeButton->GetFace() != 0) {
        // The replaced card gives its points back before the new one is paid for: with 2 points
        // left and a card of 3 in the slot, a card of up to 5 fits. In the standard mode neither
        // this test nor the allowed flag applies.
        const int freed = Profile_GetCoopDeckPointCost(local.deck[slot]);
        if (!card.allowed || Profile_GetCoopDeckPointCost(card.cardId) > g_RoomPanel.coopPointsLeft + freed) {
            Snd_PlayEffect(2);
            return;
        }
    }
    local.deck[slot] = card.cardId;
    Snd_PlayEffect(10);
    Eng_DebugLog("Room: card %d placed in deck slot %d", card.cardId, slot);
    // The selection moves on so that a deck can be filled with successive clicks; after slot 9 it
    // returns to slot 0.
    g_RoomPanel.selectedSlot = (slot + 1) % 10;
    UpdateCoopPoints();
}

// Hover codes are a range base plus an index, so the index is found by subtraction. The pool range
// ends where the tabs begin; a page must not hold more cells than fit between the two bases.
void ClickPanel(int32_t hover)
{
    if (hover >= ROOM_HOVER_DECK_SLOT && hover < ROOM_HOVER_DECK_SLOT + 10) {
        g_RoomPanel.selectedSlot = hover - ROOM_HOVER_DECK_SLOT;
        Snd_PlayEffect(1);
    } else if (hover >= ROOM_HOVER_POOL_CARD && hover < ROOM_HOVER_TAB) {
        PlacePoolCard(hover - ROOM_HOVER_POOL_CARD);
    } else if (hover >= ROOM_HOVER_TAB && hover < ROOM_HOVER_TAB + 3) {
        g_RoomPanel.tab = hover - ROOM_HOVER_TAB;
        g_RoomPanel.page = 0;
        BuildPool();
        Snd_PlayEffect(1);
    } else if (hover == ROOM_HOVER_PAGE || hover == ROOM_HOVER_PAGE + 1) {
        const SPoolGrid grid = Room_FitPoolGrid(g_ResolutionWidth, g_ResolutionHeight);
        const int pages = Room_CountPoolPages(grid, int(g_RoomPanel.pool.size()));
        const int next = g_RoomPanel.page + (hover == ROOM_HOVER_PAGE ? -1 : 1);
        if (next < 0 || next >= pages) {
            Snd_PlayEffect(2);
        } else {
            g_RoomPanel.page = next;
            Snd_PlayEffect(1);
        }
    } else if (hover == ROOM_HOVER_UNIT_PICKER) {
        if (g_RoomUnitChangeLocked)
            Snd_PlayEffect(2);
        else
            OpenUnitPicker();
    } else if (hover == ROOM_HOVER_LOOK_EDITOR) {
        OpenLookEditor();
    } else if (hover >= ROOM_HOVER_PRESET && hover < ROOM_HOVER_PRESET + 7) {
        SRoomPlayer& local = g_RoomSeats[size_t(g_RoomLocalSeat)];
        const int roster = Text_GetUnitRosterIndex(local.unitId);
        // Refused when the unit has no roster index or the save holds no look set for it.
        if (roster < 0 || size_t(roster) >= g_SaveData.UnitLookSets.size()) {
            Snd_PlayEffect(2);
            return;
        }
        // Only the first look takes the preset; the second stays. The look is validated for the
        // seated unit before it reaches the save, and the figures are loaded last to show the
        // validated result.
        local.looks[0] = g_SaveData.UnitLookSets[size_t(roster)].looks[hover - ROOM_HOVER_PRESET];
        Game_ValidateUnitLook(local.unitId, local.looks[0]);
        Snd_PlayEffect(1);
        StoreLocalLooks();
        LoadFigures();
    }
}

// Asks the layers from the top down: unit picker, look editor, filter windows, game-mode button,
// then the panel and buttons. Each open layer returns, so that one click does not also act on what
// lies beneath it.
void Choose()
{
    SRoomScene& r = g_RoomScene;
    if (Menu_IsUnitPickerOpen()) {
        const int result = Menu_UpdateUnitPicker();
        if (result == 1) {
            SeatPickedUnit(Menu_GetPickedUnit());
            // The picker can lie over the look editor, which would otherwise go on showing the
            // former unit.
            if (g_LookEditor.open)
                Menu_SetLookEditorUnit(g_RoomSeats[size_t(g_RoomLocalSeat)].unitId, false);
        }
        // The code below answers to INPUT_PRESSED alone; marking both buttons as held keeps the
        // closing click from counting as a new press in the room.
        if (result >= 1)
            g_RoomInput.leftButton = g_RoomInput.rightButton = INPUT_HELD;
        return;
    }
    if (g_LookEditor.open) {
        Menu_UpdateLookEditor(Menu_GetLookEditorUnit(), g_RoomInput);
        // The editor clears its open flag itself during the update. The looks are stored at this
        // moment, so the file is written once per visit to the editor and not at every change.
        if (!g_LookEditor.open) {
            g_RoomInput.leftButton = g_RoomInput.rightButton = INPUT_HELD;
            StoreLocalLooks();
            LoadFigures();
        }
        return;
    }
    if (Room_UpdateFilterWindows()) {
        r.hovered = -1;
        return;
    }
    // Placed again at each update, because its centre depends on the screen height, which can
    // change while the room is open.
    PlaceGameModeButton();
    g_GameModeButton->Update(g_RoomInput);
    // Stored before the click check returns, so a click that turns the button is remembered in the
    // same update. Room_StartLocalMatch reads this value, not the button.
    g_RoomRememberedGameMode = g_GameModeButton->GetFace() ? GameModeCoopBoss : GameModeStandard;
    if (g_GameModeButton->ConsumeClick())
        return;
    r.hovered = -1;
    g_RoomPanel.hover = Room_FindPanelHover(g_RoomInput.pointerX, g_RoomInput.pointerY);
    // The two buttons stand 150 pixels apart at every size, so their boxes stop half-way: on a
    // large screen the scaled box of BACK would otherwise cover the left half of BEGIN.
    const int halfWidth = std::min(T(100.0f), kRoomButtonSpacing / 2);
    for (int b = 0; b < 2; ++b) {
        int x = 0, y = 0;
        Room_GetButtonCentre(b, x, y);
        // The visibility test also settles an overlap: without BACK, BEGIN moves to BACK's place,
        // and the later pass for BACK would take the hover from it.
        const bool shown = b == kRoomHoverBegin ? Room_ShowsReadyButton() : Room_ShowsBackButton();
        if (shown && Inside(g_RoomInput.pointerX, g_RoomInput.pointerY, x, y, halfWidth, T(26.0f))) {
            r.hovered = b;
            g_RoomPanel.hover = ROOM_HOVER_NONE;
        }
    }
    // Tested last, so a filter button wins over the panel and the two buttons. Index 0 gives hover
    // code 4, index 1 gives 5.
    if (const int f = Room_FindFilterButton(g_RoomInput.pointerX, g_RoomInput.pointerY); f >= 0) {
        r.hovered = kRoomHoverFieldEventFilter + f;
        g_RoomPanel.hover = ROOM_HOVER_NONE;
    }
    const int32_t hover = g_RoomPanel.hover;
    if (g_RoomInput.leftButton == INPUT_PRESSED &&
        (r.hovered == kRoomHoverFieldEventFilter || r.hovered == kRoomHoverFieldFilter)) {
        g_RoomInput.leftButton = INPUT_HELD;
        Room_OpenFilterWindow(r.hovered - kRoomHoverFieldEventFilter);
    } else if (g_RoomInput.leftButton == INPUT_PRESSED && hover != ROOM_HOVER_NONE) {
        g_RoomInput.leftButton = INPUT_HELD;
        ClickPanel(hover);
    } else if (g_RoomInput.leftButton == INPUT_PRESSED && r.hovered == kRoomHoverBegin) {
        // Only the fade starts here. The match is set up by Room_UpdateRoomScene once the screen
        // has faded, from the seats as they are then.
        Snd_PlayEffect(20);
        g_RoomStartFlag = 1;
        r.state = ROOM_LEAVE_TO_MATCH;
        Game_StartScreenFade(0);
    } else if ((g_RoomInput.leftButton == INPUT_PRESSED && r.hovered == kRoomHoverBack) ||
               g_RoomInput.rightButton == INPUT_PRESSED || g_RoomInput.keyEscape == INPUT_PRESSED) {
        // The right button and Escape leave from anywhere in the room, without the pointer on
        // BACK.
        Snd_PlayEffect(2);
        r.state = ROOM_LEAVE_TO_MENU;
        r.nextScene = SCENE_MAIN_MENU;
        Game_StartScreenFade(0);
    }
}

void Draw()
{
    SRoomScene& r = g_RoomScene;
    if (!Menu_BeginSceneFrame(0xFF3A6EA5u))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xFF9CC8F0u, 0xFF9CC8F0u, 0xFF3A6EA5u, 0xFF3A6EA5u);
    Eng_FillRect(0, 0, W, T(40.0f), 0xFFFFBE64u);
    Eng_FillRect(0, H - T(40.0f), W, H, 0xFFFFBE64u);
    Eng_End2DDraw();
    ++g_RoomPanel.frameCounter;
    // The filter buttons expect their own index; with nothing hovered this passes -1 - 4 = -5,
    // which matches neither of them.
    Room_DrawFilterButtons(r.hovered - kRoomHoverFieldEventFilter);
    Room_DrawDeckPanel(); // with READY and BACK
    if (g_GameModeButton)
        g_GameModeButton->Draw();
    // The order from here on is the stacking order and mirrors the one in Choose: the picker is
    // drawn over the editor, the fade covers both, and the pointer stays visible above the fade.
    Room_DrawFilterWindows();
    if (g_LookEditor.open)
        Menu_DrawLookEditor(Menu_GetLookEditorUnit(), g_RoomUpdateCounter);
    Menu_DrawUnitPicker();
    Game_DrawScreenFade();
    Menu_DrawPointer();
    Menu_EndSceneFrame();
}

// Copies the seats into the match's player records.
void FillPlayerRecords()
{
    // Needs all four seats. Record i takes seat i, which is why the local seat's index can serve
    // as g_LocalPlayer unchanged.
    Game_ReleasePlayerRecords(g_Players, true);
    Game_CreatePlayerRecords(kSeats);
    g_LocalPlayer = g_RoomLocalSeat;
    for (int i = 0; i < kSeats; ++i) {
        const SRoomPlayer& seat = g_RoomSeats[size_t(i)];
        CInGamePlayer& p = g_Players[size_t(i)];
        p.controllerKind = seat.controllerKind;
        p.unitId = seat.unitId;
        p.looks[0] = seat.looks[0];
        p.looks[1] = seat.looks[1];
        p.teamId = -1;
        std::copy(std::begin(seat.encodedName), std::end(seat.encodedName), p.encodedName);
        for (int k = 0; k < 10; ++k)
            p.deck[k] = seat.deck[k];
    }
}

} // namespace

// BEGIN and BACK on the line above the deck row, the game-mode button left of them: BEGIN alone
// at x 710 (624 below 700 px); with BACK, BEGIN at 560 (474) and BACK at 710 (624).
void Room_GetButtonCentre(int button, int& x, int& y)
{
    const bool low = g_ResolutionHeight < 700;
    const int right = low ? 624 : 710;
    x = button == kRoomHoverBegin && Room_ShowsBackButton() ? right - kRoomButtonSpacing : right;
    y = low ? 104 : 140;
}

void Room_GetGameModeButtonCentre(int& x, int& y)
{
    const bool low = g_ResolutionHeight < 700;
    x = low ? 340 : 410;
    y = low ? 104 : 140;
}

void Room_FillLocalRoom()
{
    std::vector<SRoomPlayer>& seats = g_RoomSeats;
    // The local seat of an earlier visit: its deck, as the person left it, comes back with its unit.
    const int previousIndex = g_RoomLocalSeat;
    const bool hadLocal = previousIndex >= 0 && previousIndex < int(seats.size());
    // A copy, not a reference, because the assign below wipes the seats.
    const SRoomPlayer previous = hadLocal ? seats[size_t(previousIndex)] : SRoomPlayer();
    seats.assign(kSeats, SRoomPlayer());
    g_RoomLocalSeat = 0;
    SRoomPlayer& local = seats[0];
    local.controllerKind = kControllerLocalHuman;
    // Tried in turn: the profile's unit, the save's starting unit, then 100. The looks are taken
    // over only if the first one holds, as they were made for that unit.
    local.unitId = ValidUnitOr(g_ProfileUnitId, ValidUnitOr(g_SaveData.StartingUnit, 100));
    if (local.unitId != g_ProfileUnitId)
        Eng_DebugLog("Room: the save's unit %d is unknown; the room seats unit %d.", g_ProfileUnitId, local.unitId);
    else {
        local.looks[0] = g_ProfileUnitLooks[0];
        local.looks[1] = g_ProfileUnitLooks[1];
    }
    std::copy(std::begin(g_SaveData.PlayerName), std::end(g_SaveData.PlayerName), local.encodedName);

    // Starts with the local unit and grows with each pick, so the computer players avoid it and
    // one another.
    std::vector<int32_t> taken = {local.unitId};
    const SProgramOptions& options = Win32_GetProgramOptions();
    SMersenneTwister rng(options.roomSeed);
    for (int i = 1; i < kSeats; ++i) {
        SRoomPlayer& cpu = seats[size_t(i)];
        cpu.controllerKind = kControllerLocalCpu;
        cpu.unitId = options.roomSeeded ? PickSeededCpuUnit(rng, taken) : Game_PickRandomCpuUnit(taken);
        taken.push_back(cpu.unitId);
        Game_SetCpuPlayerName(cpu.unitId, cpu.encodedName);
    }
    for (SRoomPlayer& seat : seats)
        BuildDeck(seat);
    // Has to follow the loop above, which gives every seat a starting deck and would overwrite the
    // restored one.
    if (hadLocal && previous.unitId == local.unitId)
        std::copy(std::begin(previous.deck), std::end(previous.deck), local.deck);
}

// Both failures return before the game mode, the player records or the scene are touched, so the
// caller can simply go back to choosing.
bool Room_StartLocalMatch()
{
    if (g_RoomSeats.size() != size_t(kSeats))
        Room_FillLocalRoom();
    std::vector<int> fields;
    for (int n = 0; n < int(g_FieldList.size()); ++n)
        if (Board_IsFieldPlayable(n))
            fields.push_back(n);
    if (fields.empty()) {
        Eng_DebugLog("Room: no field can be played.");
        return false;
    }
    // The filtered list must keep at least one field, since the draw below divides by its size.
    fields = Room_ListFilteredFields(fields);
    // A test setting fixes the seed and the field; the person's room takes the clock's seed.
    const SProgramOptions& options = Win32_GetProgramOptions();
    const uint32_t seed = options.roomSeeded ? options.roomSeed : uint32_t(std::time(nullptr));
    // One seed feeds three generators: g_Random, std::rand and the local rng. A seeded room draws
    // its slots, cards and field from rng, out of reach of other code that uses the global ones.
    g_Random.Seed(seed);
    std::srand(seed);
    SMersenneTwister rng(seed);
    if (options.roomField >= 0) {
        if (!Board_IsFieldPlayable(options.roomField)) {
            Eng_DebugLog("Room: field %d cannot be played.", options.roomField);
            return false;
        }
        // A fixed field replaces the whole list and so passes over the player's field filter; a
        // negative option means that none is fixed.
        fields = {options.roomField};
    }
    // The game-mode button's choice; a co-op battle gets the boss the match set-up creates behind the
    // four players (the first boss, at level 1).
    g_GameMode = g_RoomRememberedGameMode == GameModeCoopBoss ? GameModeCoopBoss : GameModeStandard;
    if (g_GameMode == GameModeCoopBoss)
        Season_SetCoopBossSelection(0, 1);
    // Comes before the slots are dealt, because both ways of dealing them work on the records made
    // here.
    FillPlayerRecords();
    if (options.roomSeeded)
        SeedSlotsAndCards(rng);
    else
        Game_ShufflePlayerSlots();
    g_FieldNpcs.clear();
    // The seeded draw follows the three shuffles in SeedSlotsAndCards on the same generator, so
    // the field also depends on that order.
    g_MatchFieldNumber = options.roomSeeded ? fields[size_t(Eng_DrawRandomInt(rng, 0, int(fields.size()) - 1))]
                                            : fields[size_t(std::rand()) % fields.size()];
    g_RoomBoardEvents.on = 0;
    g_RoomBoardEvents.first = g_RoomBoardEvents.second = g_RoomBoardEvents.third = 0;
    g_RoomNpcVariant = 0;
    // A seeded room already has its card order from SeedSlotsAndCards; a second one here would
    // undo it.
    if (!options.roomSeeded)
        Game_MakeRandomByteOrder(g_MatchCardOrder, 48);
    g_ResumeMatch = 0;
    g_IsMatchHost = 1;
    g_OnlineSession = false;
    // The units' graphics and the name plates, as every road into a match makes them.
    Room_PrepareMatchStartPlayers();
    Eng_DebugLog("Room: a local %s on field %d, seed %u, units %d, %d, %d, %d",
                 g_GameMode == GameModeCoopBoss ? "co-op battle" : "match", g_MatchFieldNumber, seed,
                 g_Players[0].unitId, g_Players[1].unitId, g_Players[2].unitId, g_Players[3].unitId);
    Game_SwitchScene(SCENE_MATCH);
    return true;
}

void Room_UpdateRoomScene()
{
    SRoomScene& r = g_RoomScene;
    // The entry runs inside the first update and does not end it, so input, state and drawing
    // follow at once on a filled room.
    if (g_Game.sceneInit)
        Enter();
    Game_ReadMouseState(g_RoomInput);
    Game_ReadKeyboardState(g_RoomInput);
    Menu_UpdatePointer(g_RoomInput);
    ++g_RoomUpdateCounter;
    bool leave = false;
    switch (r.state) {
    case ROOM_FADE_IN:
        if (!g_ScreenFade.active)
            r.state = ROOM_CHOOSE;
        break;
    case ROOM_CHOOSE: Choose(); break;
    case ROOM_LEAVE_TO_MATCH:
    // A leave state waits here until the fade has ended, while the room goes on being drawn.
    case ROOM_LEAVE_TO_MENU: leave = !g_ScreenFade.active; break;
    default: break;
    }
    ++r.timer;
    if (leave) {
        Room_ReleaseFilterWindows();
        if (r.state == ROOM_LEAVE_TO_MATCH) {
            if (!Room_StartLocalMatch()) {
                // After a failed start the room goes straight to choosing and takes input while
                // the picture fades back in. The seats are kept.
                r.state = ROOM_CHOOSE;
                g_RoomStartFlag = 0;
                Game_StartScreenFade(2);
            }
        } else {
            Game_SwitchScene(r.nextScene);
        }
        // Neither drawn nor faded further in this update, since the scene may already have been
        // switched.
        return;
    }
    // Not every update draws a frame; the fade below advances in either case.
    if (Menu_IsDrawingUpdate())
        Draw();
    Game_UpdateScreenFade();
}

void Room_SelectNextListEntry() {}
void Room_SelectPreviousListEntry() {}
