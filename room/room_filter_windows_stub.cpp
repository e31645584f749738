/*
 * Runs two filter windows that decide which field events and fields a random pick may take. The
 * save holds the ids left out; the entries are built from it when a window is made or opened, and
 * Store turns the unticked ones back into ids when the window closes. The windows live in a static
 * pair indexed by the filter number, as are the two buttons, so 0 and 1 mean the same thing
 * throughout.
 */
#include "room/room_filter_windows_stub.h"

#include <algorithm>
#include <memory>
#include <string>

#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "frontend/random_filter_window.h"
#include "frontend/ui/tooltip.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

// Null until first asked for and again after the release; the update and draw functions skip a
// null window.
std::unique_ptr<RandomFilterWindow> s_Windows[2];

std::vector<uint16_t>& Saved(int filter)
{
    return filter == ROOM_FILTER_FIELDS ? g_SaveData.RandomFilterFields : g_SaveData.RandomFilterFieldEvents;
}

bool Contains(const std::vector<uint16_t>& list, int value)
{
    // The sign test has to come before the cast, which would turn -1 into 65535 and could match a
    // stored id.
    return value >= 0 && std::find(list.begin(), list.end(), uint16_t(value)) != list.end();
}

// Ticks are the reverse of the save: with {4} stored, entry 4 starts unticked and the others
// ticked. An empty save list ticks everything.
std::vector<SRandomFilterEntry> Entries(int filter)
{
    std::vector<SRandomFilterEntry> out;
    const std::vector<uint16_t>& off = Saved(filter);
    if (filter == ROOM_FILTER_FIELD_EVENTS) {
        for (const SFieldEventListEntry& e : g_FieldEventList) {
            if (e.selectable != 1 || e.number < 1 || e.number > kFieldEventHighest)
                continue;
            SRandomFilterEntry f;
            f.id = e.number;
            f.label = e.name.empty() ? "Event " + std::to_string(e.number) : e.name;
            f.description = e.description;
            f.checked = Contains(off, e.number) ? 0 : 1;
            out.push_back(f);
        }
    } else {
        for (int n = 0; n < int(g_FieldList.size()); ++n) {
            if (!Board_IsFieldPlayable(n))
                continue;
            SRandomFilterEntry f;
            f.id = n;
            // The id is the index from 0, but the fallback label counts from 1: an unnamed field 0
            // reads "Field 1".
            f.label = g_FieldList[size_t(n)].nameText.text.empty() ? "Field " + std::to_string(n + 1)
                                                                    : g_FieldList[size_t(n)].nameText.text;
            f.checked = Contains(off, n) ? 0 : 1;
            out.push_back(f);
        }
    }
    return out;
}

// The closed window's unchecked entries into the save, written once; the field events' list
// follows at once. A failed write keeps the old choices.
void Store(int filter)
{
    std::vector<uint16_t> off;
    for (const SRandomFilterEntry& e : s_Windows[filter]->GetSortedEntries())
        if (!e.checked && e.id >= 0)
            off.push_back(uint16_t(e.id));
    std::vector<uint16_t>& saved = Saved(filter);
    // The new choices have to be in g_SaveData before the write, so the old list is copied first
    // to be put back on failure. The event switches change only after a successful write, which
    // keeps them in line with the save.
    const std::vector<uint16_t> before = saved;
    saved = off;
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false)) {
        Eng_DebugLog("Room: the save could not be written; the %s filter keeps its old choices.",
                     filter == ROOM_FILTER_FIELDS ? "field" : "field event");
        saved = before;
        return;
    }
    if (filter == ROOM_FILTER_FIELD_EVENTS)
        for (SFieldEventListEntry& e : g_FieldEventList)
            e.switchedOn = Contains(saved, e.number) ? 0 : 1;
    Eng_DebugLog("Room: the %s filter leaves out %d", filter == ROOM_FILTER_FIELDS ? "field" : "field event",
                 int(saved.size()));
}

const char* Caption(int filter)
{
    return filter == ROOM_FILTER_FIELDS ? "Fields" : "Field events";
}

} // namespace

RandomFilterWindow* Room_GetFilterWindow(int filter)
{
    if (filter < 0 || filter > 1)
        return nullptr;
    if (!s_Windows[filter]) {
        // Field events in columns of at most 8, fields of at most 12.
        const bool fields = filter == ROOM_FILTER_FIELDS;
        s_Windows[filter] = std::make_unique<RandomFilterWindow>(
            Entries(filter), fields ? RANDOM_FILTER_FIELDS : RANDOM_FILTER_EVENTS, fields ? 12 : 8);
        // Making a window must not show it, as a visible window holds the room;
        // Room_OpenFilterWindow does the showing.
        s_Windows[filter]->Hide();
    }
    return s_Windows[filter].get();
}

void Room_OpenFilterWindow(int filter)
{
    RandomFilterWindow* w = Room_GetFilterWindow(filter);
    if (!w)
        return;
    // A window made earlier still holds the entries of its last use, so they are built again at
    // each opening.
    w->SetEntries(Entries(filter));
    w->Show();
    Snd_PlayEffect(1);
}

bool Room_UpdateFilterWindows()
{
    for (int f = 0; f < 2; ++f) {
        RandomFilterWindow* w = s_Windows[f].get();
        if (!w || !w->IsVisible())
            continue;
        if (w->Update() == 1)
            Store(f);
        // Also true in the update that closes the window, so the room waits for that one too. Only
        // the first visible window runs.
        return true;
    }
    return false;
}

void Room_DrawFilterWindows()
{
    // The field events' window shows the shared tooltip over its hovered entry; drawn on top.
    CQZATooltip* tip = g_Game.sharedTooltip;
    // Hidden before the windows draw, so that it is visible afterwards only if one of them showed
    // it again in this frame.
    if (tip)
        tip->Hide();
    for (const auto& w : s_Windows)
        if (w && w->IsVisible())
            w->Draw();
    if (tip && tip->IsVisible())
        tip->Draw();
}

void Room_GetFilterButtonCentre(int filter, int& x, int& y)
{
    // Centres at x 90 and 260.
    x = 90 + 170 * filter;
    y = g_ResolutionHeight < 700 ? 20 : 24;
}

int Room_FindFilterButton(int mx, int my)
{
    for (int f = 0; f < 2; ++f) {
        int x = 0, y = 0;
        Room_GetFilterButtonCentre(f, x, y);
        // The edges themselves do not count: button 0 takes x 11 to 169 and button 1 takes 181 to
        // 339, so the two never overlap. The area reaches 2 px beyond the drawn button on each
        // side.
        if (mx > x - 80 && mx < x + 80 && my > y - 18 && my < y + 18)
            return f;
    }
    return -1;
}

void Room_DrawFilterButtons(int hovered)
{
    for (int f = 0; f < 2; ++f) {
        int x = 0, y = 0;
        Room_GetFilterButtonCentre(f, x, y);
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(x - 78, y - 16, x + 78, y + 16, hovered == f ? 0xFFFFFFFFu : 0xC0FFF4E0u);
        Eng_FillRect(x - 78, y + 14, x + 78, y + 16, 0xFFB07030u);
        Eng_End2DDraw();
        STextObject t = Text_SetTextObject(g_FontSystemLarge, Caption(f), 150, 30);
        Text_DrawMidline(t, x, y, 1, 0xFF503010u, 0, false, false);
    }
}

std::vector<int> Room_ListFilteredFields(const std::vector<int>& playable)
{
    std::vector<int> out;
    for (int n : playable)
        if (!Contains(g_SaveData.RandomFilterFields, n))
            out.push_back(n);
    return out.empty() ? playable : out;
}

void Room_ReleaseFilterWindows()
{
    // Nothing is stored here, so choices in a window still open are lost; the next request makes a
    // new one from the save.
    for (auto& w : s_Windows)
        w.reset();
}
