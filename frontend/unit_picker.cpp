/*
 * Runs the modal unit chooser on one shared record, g_UnitPicker. Menu_BuildUnitPicker must come
 * first: it turns the fixed grid into entries with lock markers and fills the random pool, and
 * Menu_OpenUnitPicker then only raises the open flag. While open, each Menu_UpdateUnitPicker call
 * reads the input, finds the hovered entry, advances the hover timers and the roulette, and turns
 * a press into a result code. Menu_DrawUnitPicker changes nothing in the record and paints what
 * the last update left there. The filter window, when given, takes over the whole update while it
 * is visible, and its closing rewrites the save and the pool.
 */
#include "frontend/unit_picker.h"

#include <algorithm>
#include <cstdlib>

#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/look_editor.h"
#include "frontend/random_filter_window.h"
#include "frontend/ui/mouse_pointer.h"
#include "matchview/card_drawing.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SUnitPicker g_UnitPicker;

namespace {

// Half the side of an icon in pixels: 72 pixels wide at rest, up to 88 when fully grown.
constexpr float kRestHalfSize = 36.0f;
constexpr float kMaxHalfSize = 44.0f;

using SCell = SUnitPickerCell;

// The grid by row (-1 .. 8); unit 112 becomes 150 in an online room.
const std::vector<std::pair<int, std::vector<SCell>>>& Grid()
{
    // Built on the first call and shared afterwards. Each cell lists column, unit and special
    // kind; its row stays 0 here, because the row is the key of the pair and readers must take it
    // from there.
    static const std::vector<std::pair<int, std::vector<SCell>>> grid = {
        {-1, {{2, 20025, -1}, {3, 20002, -1}}},
        {0, {{1, 10022, -1}, {2, 101, -1}, {3, 100, -1}, {4, 20018, -1}}},
        {1, {{1, 10019, -1}, {2, 20003, -1}, {3, 20004, -1}, {4, 10021, -1}, {5, 20021, -1}}},
        {2,
         {{-1, 20024, -1}, {0, 112, -1}, {1, 20001, -1}, {2, 20020, -1}, {3, 10018, -1}, {4, 20028, -1},
          {5, 20014, -1}, {6, 20022, -1}}},
        {3,
         {{-1, 20009, -1}, {0, 107, -1}, {1, 20006, -1}, {2, 20008, -1}, {3, 20015, -1}, {4, 20019, -1},
          {5, 20029, -1}, {6, 20000, -1}, {7, 20023, -1}}},
        {4,
         {{0, 103, -1}, {1, 105, -1}, {2, 20032, -1}, {3, 109, -1}, {4, 20031, -1}, {5, 20005, -1},
          {6, 20030, -1}, {7, 104, -1}}},
        {5,
         {{1, 0, UNIT_PICKER_FILTER}, {2, 0, UNIT_PICKER_RANDOM}, {3, 20007, -1}, {4, 20033, -1}, {5, 20016, -1},
          {6, 110, -1}, {7, 20013, -1}, {8, 20034, -1}}},
        {6, {{2, 0, UNIT_PICKER_CANCEL}, {3, 106, -1}, {4, 102, -1}, {5, 20010, -1}, {6, 20012, -1}, {7, 20026, -1}}},
        {7, {{3, 10023, -1}, {4, 111, -1}, {5, 20011, -1}}},
        {8, {{4, 10020, -1}, {5, 20027, -1}}},
    };
    return grid;
}

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

uint64_t Now()
{
    return g_FrameTickCount;
}

// The units the filter window leaves out of random picks.
std::vector<int32_t> ExcludedUnits()
{
    // Without a filter window the list stays empty, so no unit is left out of the pool.
    std::vector<int32_t> out;
    if (const RandomFilterWindow* w = g_UnitPicker.filterWindow)
        for (const SRandomFilterEntry& e : w->GetEntries())
            if (!e.checked)
                out.push_back(e.unitId);
    return out;
}

// The filter window closed: its choices into the save, written once; the pool again.
void StoreFilterChoices()
{
    SUnitPicker& p = g_UnitPicker;
    // This is a copy: the pairing of 112 and 150 below reaches the save but not the window's own
    // entries, which the pool reads.
    std::vector<SRandomFilterEntry> entries = p.filterWindow->GetSortedEntries();
    const bool online = g_OnlineSession;
    auto find = [&entries](int32_t unit) -> SRandomFilterEntry* {
        for (SRandomFilterEntry& e : entries)
            if (e.unitId == unit)
                return &e;
        return nullptr;
    };
    // Units 112 and 150 share one grid cell, so they share one choice. The one belonging to the
    // current mode wins: online, a cleared 150 also clears 112; offline it goes the other way.
    SRandomFilterEntry* e112 = find(112);
    SRandomFilterEntry* e150 = find(150);
    if (e112 && e150) {
        if (online)
            e112->checked = e150->checked;
        else
            e150->checked = e112->checked;
    }
    std::vector<uint16_t> excluded;
    for (const SRandomFilterEntry& e : entries) {
        // The save holds save indices, not unit ids; a unit with a negative index cannot be stored
        // and is passed over.
        const int index = Game_GetUnitSaveIndex(e.unitId);
        if (!e.checked && index >= 0)
            excluded.push_back(uint16_t(index));
    }
    const std::vector<uint16_t> before = g_SaveData.RandomFilterUnits;
    g_SaveData.RandomFilterUnits = excluded;
    // On a failed write the record in memory goes back to the old list, so it does not hold
    // choices that were reported as unsaved. The pool is still rebuilt from the window, so the new
    // choices count for this picker.
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false)) {
        Eng_DebugLog("Unit picker: the save could not be written; the random filter keeps its old choices.");
        g_SaveData.RandomFilterUnits = before;
    }
    Menu_RebuildUnitPickerPool();
    // The update goes on to the grid right after this. Marking both buttons as held keeps the
    // press that closed the window from counting as a new one there, since the grid reacts to
    // INPUT_PRESSED alone.
    p.input.leftButton = INPUT_HELD;
    p.input.rightButton = INPUT_HELD;
}

// Picks the entry whose centre is nearest by dx + dy, which suits squares standing on a corner.
// With the pointer 35 right and 30 below one centre, that entry scores 65, while the neighbour 60
// right and 60 below scores 25 + 30 = 55 and wins. On a tie the earlier entry stays. The caller
// must set hovered to -1 first, because a miss leaves it untouched.
void HitTest()
{
    SUnitPicker& p = g_UnitPicker;
    int best = 100;
    for (int i = 0; i < int(p.entries.size()); ++i) {
        int x = 0, y = 0;
        Menu_GetUnitPickerCentre(p.entries[size_t(i)], x, y);
        const int dx = std::abs(p.input.pointerX - x), dy = std::abs(p.input.pointerY - y);
        if (dx < 50 && dy < 50 && dx + dy < best) {
            best = dx + dy;
            p.hovered = i;
        }
    }
    for (int i = 0; i < int(p.entries.size()); ++i) {
        SUnitPickerEntry& e = p.entries[size_t(i)];
        // Icons that are not hovered shrink by 0.4 per update, so a full-size one needs about 20
        // updates to come back to rest.
        if (i != p.hovered && e.halfSize > kRestHalfSize)
            e.halfSize = std::max(kRestHalfSize, e.halfSize - 0.4f);
    }
}

void HoverTiming()
{
    SUnitPicker& p = g_UnitPicker;
    const uint64_t now = Now();
    // Movement is measured against the previous update, and the position is stored even when
    // nothing is hovered. A drift of one pixel per update therefore does not count as moving.
    const bool moved = std::abs(p.input.pointerX - p.lastPointerX) >= 2 || std::abs(p.input.pointerY - p.lastPointerY) >= 2;
    p.lastPointerX = p.input.pointerX;
    p.lastPointerY = p.input.pointerY;
    if (p.hovered < 0) {
        // Forgetting the last icon makes a return to the same one start its timers afresh. The
        // stale cardShown does no harm, since the draw also asks for a hovered entry.
        p.lastHovered = -1;
        return;
    }
    if (p.hovered != p.lastHovered) {
        p.cardShown = false;
        p.hoverStart = p.growStart = now;
        p.lastHovered = p.hovered;
    } else if (now - p.hoverStart < p.cardDelayMs && moved) {
        p.hoverStart = now;
    }
    if (now - p.hoverStart >= p.cardDelayMs)
        p.cardShown = true;
    SUnitPickerEntry& e = p.entries[size_t(p.hovered)];
    // The whole time since the hover began is added on every update, so the growth speeds up. With
    // 16 ms between updates the half size runs 36, 37.6, 40.8 and then stops at 44.
    e.halfSize = std::min(kMaxHalfSize, e.halfSize + float(now - p.growStart) / 10.0f);
}

// Makes icons of the pool swell in turn while the random icon is hovered. It is for show: a click
// on the random icon reports unit 0, not the candidate. Needs a valid hovered index.
void Roulette()
{
    SUnitPicker& p = g_UnitPicker;
    const SUnitPickerEntry& e = p.entries[size_t(p.hovered)];
    if (e.special != UNIT_PICKER_RANDOM)
        return;
    // The wait is drawn anew on every call, between 100 and 259 ms, which gives the changes an
    // uneven rhythm.
    const int r = std::rand() % 160;
    const uint64_t now = Now();
    if (now - p.randomChangedAt <= uint64_t(r + 100) || p.randomPool.empty())
        return;
    std::vector<int32_t> choices;
    // The last candidate is left out so that the highlight visibly moves, except in a pool of one.
    // The list therefore has at least one element and the modulo below cannot divide by zero.
    for (int32_t i : p.randomPool)
        if (i != p.randomCandidate || p.randomPool.size() == 1)
            choices.push_back(i);
    p.randomCandidate = choices[size_t(std::rand()) % choices.size()];
    p.randomChangedAt = now;
    SUnitPickerEntry& c = p.entries[size_t(p.randomCandidate)];
    // The jump of 4 wears off through the shrinking in HitTest, in about 10 updates from rest
    // size.
    c.halfSize = std::min(kMaxHalfSize, c.halfSize + 4.0f);
}

void Close()
{
    g_UnitPicker.open = false;
}

// Returns the update's result once the left button was pressed on the hovered entry.
int Click()
{
    // Needs a valid hovered index. The result 0 keeps the picker open, 1 means a pick and 2 a
    // cancel.
    SUnitPicker& p = g_UnitPicker;
    const SUnitPickerEntry& e = p.entries[size_t(p.hovered)];
    switch (e.special) {
    case UNIT_PICKER_FILTER:
        // Without a filter window the click does nothing and makes no sound; the draw greys the
        // icon in that case.
        if (p.filterWindow) {
            p.filterWindow->Show();
            Snd_PlayEffect(1);
        }
        return 0;
    case UNIT_PICKER_CANCEL:
        Close();
        Snd_PlayEffect(1);
        return 2;
    default: break;
    }
    // The random icon passes with its unit 0, which the caller reads as a request to choose. A
    // locked unit falls through to the other sound and the picker stays open.
    if (e.special == UNIT_PICKER_RANDOM || e.lockMarker == 0) {
        p.pickedUnit = e.unitId;
        Close();
        Snd_PlayEffect(1);
        if (p.lookEditor)
            Menu_SetLookEditorUnit(e.unitId, false);
        Snd_PlayCharacterVoice(e.unitId, 26, 1, -1, -1, 0, -1.0f, 0);
        return 1;
    }
    Snd_PlayEffect(2);
    return 0;
}

} // namespace

std::vector<SUnitPickerCell> Menu_GetUnitPickerCells()
{
    std::vector<SUnitPickerCell> out;
    // The cell is taken by value because the shared grid is constant and its cells do not carry
    // their row.
    for (const auto& [row, cells] : Grid())
        for (SUnitPickerCell cell : cells) {
            cell.row = row;
            out.push_back(cell);
        }
    return out;
}

int32_t Menu_GetUnitLockMarker(int32_t unit, const std::vector<int32_t>& allowedUnits)
{
    // The caller's list outranks the checks below: a unit on it gets 0 whatever its availability.
    if (Contains(allowedUnits, unit))
        return 0;
    const bool available = Game_IsUnitAvailable({unit, 1, 0, uint8_t(g_OnlineSession ? 1 : 0)});
    // Reached by units that are available but not on the list, by ids below 151 and by 10018 to
    // 10023. Marker 3 says the stat is set or the card is obtained; 1 and 2 say that this is still
    // lacking.
    if (available || unit < 151 || (unit >= 10018 && unit <= 10023)) {
        static const int kStats[6] = {9, 11, 13, 14, 15, 16};
        // The table is indexed by distance from 10018: unit 10020 reads entry 2, which is stat 13.
        // The range test protects the index.
        if (unit >= 10018 && unit <= 10023)
            return Net_GetStat(kStats[unit - 10018]) == 1 ? 3 : 1;
        // A unit without a record counts as not obtained and gets 2.
        const SUnitDef* def = Db_FindUnit(unit);
        return def && Game_HasObtainedCard(def->unitCard) ? 3 : 2;
    }
    switch (unit) {
    case 20002:
    case 20009:
    case 20012:
    case 20015:
    case 20025: return 5;
    default: return 4;
    }
}

void Menu_GetUnitPickerBadgeCell(int group, int& x, int& y)
{
    static const int kCells[6][2] = {{164, 920}, {164, 836}, {80, 836}, {80, 920}, {248, 920}, {332, 920}};
    // Clamping keeps the index inside the table: group 0 reads the cell of group 1, group 9 that
    // of group 6.
    const int g = std::clamp(group, 1, 6) - 1;
    x = kCells[g][0];
    y = kCells[g][1];
}

bool Menu_GetUnitPickerBadge(int32_t unit, int& x, int& y)
{
    // Unit 0, as on the special icons, is not looked up. When the result is false, x and y keep
    // what the caller put there.
    const SUnitDef* def = unit > 0 ? Db_FindUnit(unit) : nullptr;
    if (!def || def->colourClass < 1 || def->colourClass > 6)
        return false;
    Menu_GetUnitPickerBadgeCell(def->colourClass, x, y);
    return true;
}

void Menu_GetUnitPickerCentre(const SUnitPickerEntry& e, int& x, int& y)
{
    // A step in column moves 60 right and 60 up, a step in row 60 right and 60 down, which turns
    // the grid by 45 degrees. On a 1280 by 720 screen, column 4 of row 3 lands at 640, 300.
    // HitTest and the draw both use this, so they agree after a change of resolution.
    x = g_ResolutionWidth / 2 + (e.column + e.row - 7) * 60;
    y = g_ResolutionHeight / 2 + (e.row - e.column) * 60;
}

void Menu_RebuildUnitPickerPool()
{
    // The pool holds positions in entries, not unit ids, so it must be rebuilt whenever the
    // entries change. Special icons and locked units stay out.
    SUnitPicker& p = g_UnitPicker;
    const std::vector<int32_t> excluded = ExcludedUnits();
    p.randomPool.clear();
    for (int i = 0; i < int(p.entries.size()); ++i) {
        const SUnitPickerEntry& e = p.entries[size_t(i)];
        if (e.unitId != 0 && e.lockMarker == 0 && !Contains(excluded, e.unitId))
            p.randomPool.push_back(i);
    }
}

void Menu_BuildUnitPicker(const std::vector<int32_t>& allowedUnits, bool online, RandomFilterWindow* filterWindow,
                          bool lookEditor)
{
    SUnitPicker& p = g_UnitPicker;
    // Clears everything from an earlier use, including the last pick, the timers and the open
    // flag.
    p = SUnitPicker();
    for (const auto& [row, cells] : Grid()) {
        for (const SCell& cell : cells) {
            SUnitPickerEntry e;
            // The swap comes before the marker is worked out, so an online room asks about unit
            // 150 and not 112.
            e.unitId = cell.unit == 112 && online ? 150 : cell.unit;
            e.special = cell.special;
            e.column = cell.column;
            e.row = row;
            e.source = Menu_GetUnitPickerSource(cell.column, row);
            e.lockMarker = e.special == UNIT_PICKER_UNIT ? Menu_GetUnitLockMarker(e.unitId, allowedUnits) : 0;
            p.entries.push_back(e);
        }
    }
    p.cardDelayMs = 300;
    p.filterWindow = filterWindow;
    p.lookEditor = lookEditor;
    // Must follow the filling of the entries and the setting of filterWindow, because the pool is
    // made from both.
    Menu_RebuildUnitPickerPool();
    p.open = false;
}

void Menu_OpenUnitPicker()
{
    g_UnitPicker.open = true;
    // Treats the button as already down, so that the click which opened the picker does not also
    // pick the icon under the pointer.
    g_UnitPicker.input.leftButton = INPUT_HELD;
    Eng_DebugLog("Unit picker: open\n");
}

bool Menu_IsUnitPickerOpen()
{
    return g_UnitPicker.open;
}

int32_t Menu_GetPickedUnit()
{
    // Keeps its value after closing. It is also 0 before any pick, so only the update's result 1
    // tells that a choice was made.
    return g_UnitPicker.pickedUnit;
}

int Menu_UpdateUnitPicker()
{
    SUnitPicker& p = g_UnitPicker;
    if (!p.open)
        return -1;
    // A visible filter window gets the update to itself. Only its result 1 stores the choices and
    // lets the grid run again in the same update.
    if (p.filterWindow && p.filterWindow->IsVisible()) {
        if (p.filterWindow->Update() != 1)
            return 0;
        StoreFilterChoices();
    }
    // Order matters from here: hovered is cleared, then the input is read, then HitTest sets the
    // index that the timing, the roulette and the click use.
    p.hovered = -1;
    Game_ReadMouseState(p.input);
    Game_ReadKeyboardState(p.input);
    Menu_UpdatePointer(p.input);
    HitTest();
    HoverTiming();
    if (p.hovered >= 0)
        Roulette();
    if (p.input.leftButton == INPUT_PRESSED && p.hovered >= 0) {
        // A result of 0 does not end the update, so a right press arriving together with a click
        // on a locked unit still cancels.
        const int result = Click();
        if (result != 0 || !p.open)
            return result;
    }
    if (p.input.rightButton == INPUT_PRESSED) {
        Close();
        Snd_PlayEffect(2);
        return 2;
    }
    return 0;
}

void Menu_PlaceUnitPickerCards(int32_t unit, int iconX, int iconY, int& x, int& y, float& scale, int& count)
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    // Two units preview two cards side by side; narrow screens shrink the pair to make room.
    count = unit == 20018 || unit == 20024 ? 2 : 1;
    scale = W < 1024 && count == 2 ? 0.8f : 1.0f;
    const int half = int(180.0f * scale), full = int(360.0f * scale);
    // The first card's left edge starts 69 pixels right of the icon's centre.
    x = iconX + 69 + half;
    const int right = x + half + (count - 1) * full;
    if (right >= W) {
        // A large overflow moves the cards to the icon's left. On a screen 1280 wide with the icon
        // at 1100, one card would be centred at 1349 and end at 1529, 249 too far; it goes to 1349
        // - 143 - 360 = 846 and ends 74 pixels left of the icon's centre.
        if (right - W > 100)
            x = x - 143 - int(float(count) * 360.0f * scale);
        else
            x = W - int(float(count) * 180.0f * scale) - 8;
    }
    // The card is taken as 250 pixels up and down from its centre, and 258 leaves a margin of 8.
    // At a height of 720, an icon at 200 gives 258 and one at 500 gives 462. The top edge is
    // tested first and wins on a very low screen.
    y = iconY;
    if (iconY - 250 < 0)
        y = 258;
    else if (iconY + 250 > H)
        y = H - 258;
}

void Menu_DrawUnitPicker()
{
    const SUnitPicker& p = g_UnitPicker;
    if (!p.open)
        return;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, 0xC8000000u);
    Eng_End2DDraw();
    constexpr int kAngle = -8192; // -45 degrees
    for (int i = 0; i < int(p.entries.size()); ++i) {
        const SUnitPickerEntry& e = p.entries[size_t(i)];
        int x = 0, y = 0;
        Menu_GetUnitPickerCentre(e, x, y);
        const int s = int(e.halfSize);
        CTexture* atlas = e.lockMarker > 0 ? g_UnitPickerCursorLit : g_UnitPickerCursor;
        uint32_t colour = 0xFFFFFFFFu;
        if (e.special == UNIT_PICKER_FILTER) {
            atlas = g_UnitPickerCursor;
            colour = p.filterWindow ? 0xFFFFFFFFu : 0xFF7F7F7Fu;
        }
        if (atlas)
            atlas->DrawRectRotated(x - s, y - s, x + s, y + s, 0.0f, e.source.left, e.source.top, e.source.right,
                                   e.source.bottom, kAngle, colour, BLEND_ALPHA, 0, 0.5f, 0.5f);
        // The hovered unit's badge, by its frame group, dimmed on a unit that cannot be picked.
        int badgeX = 0, badgeY = 0;
        if (i == p.hovered && g_UnitPickerCursor && Menu_GetUnitPickerBadge(e.unitId, badgeX, badgeY))
            g_UnitPickerCursor->DrawRectRotated(x - s, y - s, x + s, y + s, 0.0f, badgeX, badgeY, badgeX + 71,
                                                badgeY + 71, kAngle, e.lockMarker > 0 ? 0xC0C0C0C0u : 0xFFFFFFFFu,
                                                BLEND_ALPHA, 0, 0.5f, 0.5f);
        if (e.lockMarker > 0 && g_UnitPickerCursorLit) {
            // Markers lie three to a row in the second atlas: marker 5 becomes 4, so column 1 and
            // row 1, at 164, 920.
            const int m = e.lockMarker - 1;
            const int l = 80 + 84 * (m % 3), t = 836 + 84 * (m / 3);
            g_UnitPickerCursorLit->DrawRectRotated(x - s, y - s, x + s, y + s, 0.0f, l, t, l + 71, t + 71, kAngle,
                                                  0xFFFFFFFFu, BLEND_ALPHA, 0, 0.5f, 0.5f);
        }
    }
    // Locked units get a preview too; special icons do not, as their unit is 0.
    if (p.hovered >= 0 && p.cardShown) {
        const SUnitPickerEntry& e = p.entries[size_t(p.hovered)];
        if (e.unitId > 0) {
            int ix = 0, iy = 0, x = 0, y = 0, count = 1;
            float k = 1.0f;
            Menu_GetUnitPickerCentre(e, ix, iy);
            Menu_PlaceUnitPickerCards(e.unitId, ix, iy, x, y, k, count);
            // The second id matters only where the count is 2, so 30001 is drawn for 20024 alone.
            const int32_t units[2] = {e.unitId, e.unitId == 20018 ? 20017 : 30001};
            for (int c = 0; c < count; ++c)
                if (const SUnitDef* def = Db_FindUnit(units[c]))
                    View_DrawCard(def->unitCard, 2, x + c * int(360.0f * k), y, k, k, 0.0f, 0xFFFFFFFFu, false, false);
        }
    }
    // Comes last so that the window covers the icons and the card.
    if (p.filterWindow && p.filterWindow->IsVisible())
        p.filterWindow->Draw();
}
