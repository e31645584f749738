/*
 * Lets the co-op role window work on the room without knowing g_Room, by handing it a table of
 * callbacks. Those callbacks read g_Room at the moment they are called and act on the unit entry
 * chosen then, doing nothing when there is none. The deck page calls the update function ahead of
 * its own input handling and the draw function for the button and the window. The button itself
 * arrives through the link or, if it was made earlier, from g_CoopRoleButton.
 */
#include "room/room_coop_link.h"

#include "database/head_anchors.h"
#include "database/unit_figure_poses.h"
#include "database/unit_look.h"
#include "frontend/look_editor.h"
#include "frontend/room_state.h"
#include "frontend/unit_picker.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "online/room_messages.h"
#include "profile/coop_room_link.h"
#include "room/room_deck_edit.h"
#include "room/room_deck_page_draw.h"
#include "engine/debug_log.h"
#include "frontend/ui/label_button.h"
#include "profile/coop_icons.h"
#include "profile/coop_unlock_display.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

// Null when the list is empty or the index lies outside it, so callers test the result. The
// pointer goes into a vector and must not be kept across a change of g_Room.units.
SRoomUnitEntry* CurrentEntry()
{
    if (g_Room.units.empty())
        return nullptr;
    if (g_Room.unitIndex < 0 || size_t(g_Room.unitIndex) >= g_Room.units.size())
        return nullptr;
    return &g_Room.units[size_t(g_Room.unitIndex)];
}

// 0 stands for no chosen unit.
int32_t CurrentUnit()
{
    const SRoomUnitEntry* e = CurrentEntry();
    return e ? e->unitId : 0;
}

void SetEntryCoop(int32_t role, int32_t level, bool useRoleHyper)
{
    if (SRoomUnitEntry* e = CurrentEntry()) {
        e->coopRole = role;
        e->coopLevel = level;
        e->useRoleHyper = useRoleHyper ? 1 : 0;
    }
}

// Changes the hyper choice alone and leaves the entry's role and level as they are.
void SetEntryRoleHyper(bool useRoleHyper)
{
    if (SRoomUnitEntry* e = CurrentEntry())
        e->useRoleHyper = useRoleHyper ? 1 : 0;
}

// Both arguments are ignored. In the co-op boss mode the refreshed flags describe the decks of the
// entry's coopRole, so a new role has to be in the entry before this runs.
void ReturnDeck(int32_t, int32_t)
{
    Room_ReturnDeck();
    Room_RefreshSavedDeckFlags();
}

// Clearing first makes the resize build four new figures instead of keeping the old ones.
// DrawPartyHead draws nothing for a slot until this has run.
void ResetPartyFigures()
{
    g_Room.coopPartyFigures.clear();
    g_Room.coopPartyFigures.resize(4);
    for (CMenuCharacter& f : g_Room.coopPartyFigures)
        f.Clear();
}

// Figure i shows player i's unit: rebuilt when the unit changed, then its head drawn.
void DrawPartyHead(int slot, int32_t unitId, int x, int y, int size, int flag)
{
    if (slot < 0 || size_t(slot) >= g_Room.coopPartyFigures.size() || !Match_IsValidPlayerIndex(slot))
        return;
    CMenuCharacter& f = g_Room.coopPartyFigures[size_t(slot)];
    // Only extraValue comes from the player; colour, hair and hat stay at their defaults in the
    // party heads.
    const SUnitLook look{0, -1, -1, g_Players[size_t(slot)].looks[0].extraValue, 0};
    // The figure is kept between frames and rebuilt only when it is empty or shows a different
    // unit id, which spares building it on each draw.
    if (f.GetLooks().empty() || f.GetLooks()[0].unitId != unitId) {
        f.Clear();
        f.SetLooks(Match_MakeUnitLookList(unitId, look, SUnitLook()), 0);
    }
    const SHeadRect h = Db_GetUnitHeadRect(unitId, SUnitLook(), 90, 90);
    f.Draw({h.x0, h.y0, h.x1, h.y1}, {x, y, x + size, y + size}, -1, 0xFFFFFFFFu, 1, flag, false);
}

// The role button's centre, beside the deck-point badge.
void RoleButtonCentre(int& x, int& y)
{
    x = 706;
    y = Room_GetDeckPageLayout(g_ResolutionWidth, g_ResolutionHeight).top + 33;
}

} // namespace

bool Room_UpdateCoopRoleButton()
{
    // While the window is open it takes the input, and true keeps the page beneath from reacting
    // to the same click.
    if (Profile_IsCoopDisplayVisible()) {
        Profile_UpdateCoopUnlockDisplay();
        return true;
    }
    CQZALabelButton* button = g_Room.coopRoleButton;
    const SRoomUnitEntry* e = CurrentEntry();
    if (!button || !e)
        return false;
    int x = 0, y = 0;
    RoleButtonCentre(x, y);
    button->SetImage(Profile_GetCoopRoleIcon(e->coopRole));
    button->SetPositionInt(x, y);
    // The button keeps its icon and position up to date but takes no clicks while the picker or
    // the look editor is open.
    if (Menu_IsUnitPickerOpen() || g_LookEditor.open)
        return false;
    button->Update(g_Room.input);
    // Returning true at once ends the page's update, so the click that opens the window can't also
    // hit an element of the page.
    if (button->ConsumeClick()) {
        Profile_SetCoopDisplayVisible(true);
        Snd_PlayEffect(1);
        Eng_DebugLog("Room: the co-op role window opened\n");
        return true;
    }
    return false;
}

void Room_DrawCoopRoleButtonAndWindow()
{
    // The position is set here as well, so that drawing doesn't rely on the update having got as
    // far as placing the button.
    if (CQZALabelButton* button = g_Room.coopRoleButton; button && !Profile_IsCoopDisplayVisible()) {
        int x = 0, y = 0;
        RoleButtonCentre(x, y);
        button->SetPositionInt(x, y);
        button->Draw();
    }
    Profile_DrawCoopUnlockDisplay();
}

// Must run before the role window needs the room. The callbacks capture nothing, so the link stays
// valid after this function's local copy is gone.
void Room_InstallCoopRoomLink()
{
    SCoopRoomLink link;
    link.hasUnits = [] { return !g_Room.units.empty(); };
    link.currentUnit = CurrentUnit;
    link.setEntryCoop = SetEntryCoop;
    link.setEntryRoleHyper = SetEntryRoleHyper;
    link.returnDeck = ReturnDeck;
    link.setDeckPoints = [](int32_t points) { g_Room.coopDeckPoints = points; };
    // Gives the address of the room's input, not a snapshot, so the window sees the current
    // frame's buttons and any change the page makes to them.
    link.input = []() -> const SInputState* { return &g_Room.input; };
    link.pickerOpen = [] { return g_LookEditor.open != 0 || Menu_IsUnitPickerOpen(); };
    link.resetPartyFigures = ResetPartyFigures;
    link.drawPartyHead = DrawPartyHead;
    link.setRoleButton = [](CQZALabelButton* button) { g_Room.coopRoleButton = button; };
    link.bossCaption = []() -> std::vector<STextObject>* { return &g_Room.coopBossCaption; };
    // Online: the host sends its room again (settings now, the slots with the next poll) and the
    // four players' co-op choices; a member sends its own choice to the host.
    link.sendCoopChoice = [] {
        if (g_IsMatchHost) {
            Net_BroadcastRoomSettings();
            g_RoomLink.slotsChanged = 1;
            Net_BroadcastCoopChoices();
        } else {
            Net_SendCoopChoice();
        }
    };
    Profile_SetCoopRoomLink(link);
    // The graphics may have been loaded before the link: the button made then is the room's.
    g_Room.coopRoleButton = g_CoopRoleButton;
}
