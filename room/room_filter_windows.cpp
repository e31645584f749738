/*
 * Lets the player choose what a random field or field event may be, through two windows held in
 * g_Room. Opening fills a window from its current list; the update runs it and hands its entries
 * to Store, which brings the list and the save's left-out ids in line. The field list then
 * supplies the candidates for a random field.
 */
#include "room/room_filter_windows.h"

#include <algorithm>

#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "room/room_field_lists.h"
#include "shell/base/display_state.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "sound/effect_table.h"

namespace {

// The save holds what is left out: with entry 3 ticked and entry 5 not, it gets just {5}. The
// lists in memory change even when `save` is false or the write fails.
void Store(RandomFilterWindow& window, bool fields, bool save)
{
    std::vector<SRandomFilterEntry> sorted = window.GetSortedEntries();
    std::vector<uint16_t> off;
    for (const SRandomFilterEntry& e : sorted)
        if (!e.checked && e.id >= 0)
            off.push_back(uint16_t(e.id));
    if (fields) {
        g_FieldEntries = sorted;
        g_SaveData.RandomFilterFields = off;
    } else {
        g_SaveData.RandomFilterFieldEvents = off;
        for (SFieldEventListEntry& e : g_FieldEventList)
            e.switchedOn = std::find(off.begin(), off.end(), uint16_t(std::max(0, e.number))) == off.end() ? 1 : 0;
    }
    if (save && !Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("Room: the save could not be written; the %s filter holds for this visit only",
                     fields ? "field" : "field event");
    Eng_DebugLog("Room: the %s filter leaves out %d", fields ? "field" : "field event", int(off.size()));
}

void Open(RandomFilterWindow* window, const std::vector<SRandomFilterEntry>& entries)
{
    if (!window)
        return;
    window->SetEntries(entries);
    window->Show();
    Snd_PlayEffect(1);
}

} // namespace

void Room_OpenFieldFilterWindow()
{
    Open(g_Room.fieldFilterWindow.get(), g_FieldEntries);
}

void Room_OpenEventFilterWindow()
{
    Open(g_Room.eventFilterWindow.get(), Room_MakeFieldEventFilterEntries());
}

bool Room_UpdateRulesFilterWindows(bool& closed, bool* switched)
{
    closed = false;
    if (switched)
        *switched = false;
    struct Window {
        RandomFilterWindow* window;
        bool fields;
    };
    for (Window w : {Window{g_Room.fieldFilterWindow.get(), true}, Window{g_Room.eventFilterWindow.get(), false}}) {
        if (!w.window || !w.window->IsVisible())
            continue;
        const int result = w.window->Update();
        // Without `switched`, result 2 counts as nothing special and the choices are stored only
        // at the close.
        if (result == 2 && switched) {
            Store(*w.window, w.fields, false);
            *switched = true;
        }
        if (result != 1)
            return true;
        Store(*w.window, w.fields, true);
        // A close does not end the loop: the other window, if visible, still runs in this update
        // and can make the result true.
        closed = true;
    }
    return false;
}

void Room_DrawRulesFilterWindows()
{
    for (RandomFilterWindow* w : {g_Room.fieldFilterWindow.get(), g_Room.eventFilterWindow.get()})
        if (w && w->IsVisible()) {
            Eng_Begin2DDraw(BLEND_ALPHA);
            Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, 0x80000000u);
            Eng_End2DDraw();
            w->Draw();
        }
}

std::vector<int32_t> Room_ListRandomFieldCandidates()
{
    std::vector<int32_t> out;
    // Nothing replaces an empty result, so a caller has to handle a filter that leaves no field.
    for (const SRandomFilterEntry& e : g_FieldEntries)
        if (e.shown == 1 && e.checked && Board_IsFieldPlayable(e.id))
            out.push_back(e.id);
    return out;
}
