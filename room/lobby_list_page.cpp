/*
 * Runs the lobby list as a state machine kept in g_Room. The opening state waits, asks the browser
 * for lobbies and moves to 351, which polls until the list arrives or time runs out and then
 * enters browsing, 350. From there clicks sort, select, page, open the password (352) or search
 * (366) prompt, start a join (360), create a room or leave. The hit tests store the element under
 * the pointer in hoverId, which both the click handling and the drawing read. Rows are identified
 * by their index in the whole list, so hover, selection and page all refer to the browser's
 * entries.
 */
#include "room/lobby_list_page.h"

#include <algorithm>
#include <cmath>

#include "engine/utf8.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/shared_label_buttons.h"
#include "online/steam/lobby_browser.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "room/lobby_list_sort.h"
#include "room/room_text_field_input.h"
#include "shell/base/display_state.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"
#include "text/lobby_texts.h"

// While this is empty, a click on the chat button only plays a sound.
std::string g_LobbyCommunityChatAddress;

namespace {

constexpr int kHelpSelectLobby = 65;
constexpr int kHelpJoinLobby = 66;
constexpr int kHelpPasswordEmpty = 67;
constexpr int kHelpSearchEmpty = 68;
constexpr int kHelpNoSelect = 70;
constexpr int kHelpNoJoin = 72;
constexpr int kAnnouncerConnecting = 145;
constexpr int kRowHeight = 24;

// A browser set here takes precedence over the Steam network's own; see LobbyList_Browser.
CQZASteamLobbyBrowser* s_Browser = nullptr;
bool s_BrowserSet = false;

int W()
{
    return g_ResolutionWidth;
}
int H()
{
    return g_ResolutionHeight;
}

// Every bound exclusive.
bool Inside(int x, int y, int left, int right, int top, int bottom)
{
    return x > left && x < right && y > top && y < bottom;
}

// The second argument keeps a right margin in proportion to the width: 800 gives 790, 1600 gives
// 1580.
void Help(int id)
{
    Menu_SetHelpLine(id, W() - int(10.0 * W() / 800));
}

bool Pressed(int32_t button)
{
    return button == INPUT_PRESSED;
}

std::vector<SLobbyListEntry>* Entries()
{
    return g_Room.browserResults;
}

// A missing list counts as empty, so an index checked against this is also proof that Entries() is
// not null.
int EntryCount()
{
    return Entries() ? int(Entries()->size()) : 0;
}

void Request()
{
    if (CQZASteamLobbyBrowser* b = LobbyList_Browser())
        b->RequestLobbyList();
}

// Restarting the timer matters: state 351 measures its timeout with it, and an old value could end
// the wait at once.
void ToRefresh()
{
    Request();
    g_Room.state = 351;
    g_Room.stateTimer = 0;
}

void LeaveForMenu()
{
    g_Room.nextScene = SCENE_MAIN_MENU;
    g_Room.state = ROOM_LEAVE;
    Game_StartScreenFade(0);
}

// A shared caption button's box around its centre; its picture's size, or a stand-in size
// while its skin has none (headless).
// Whether (x, y) is over shared button n centred at (cx, cy) at that scale; a scale of 0 takes the
// button's own (the column headers are as wide as their scales make them).
bool OverButton(int n, int cx, int cy, float scale, int x, int y)
{
    // A button without a size is tested as 110 x 40 before scaling: at 0.9 that is 99 x 36, or
    // 49.5 px to either side of the centre. Unlike Inside, the edges count as hits.
    CQZALabelButton* b = Menu_GetSharedLabelButton(n);
    const float sx = scale > 0.0f ? scale : b->GetScaleX(), sy = scale > 0.0f ? scale : b->GetScaleY();
    float w = b->GetWidth() * sx, h = b->GetHeight() * sy;
    if (w <= 0.0f || h <= 0.0f) {
        w = 110.0f * sx;
        h = 40.0f * sy;
    }
    return std::fabs(float(x - cx)) <= w / 2.0f && std::fabs(float(y - cy)) <= h / 2.0f;
}

// Serves both prompts. The text hook goes with the prompt, and the selection is dropped, so
// browsing resumes with no lobby chosen.
void CancelPrompt()
{
    g_Room.state = 350;
    LobbyTextField_RemoveHook();
    g_Room.selectedLobby = -1;
    Net_PrepareLobbySettings();
    Snd_PlayEffect(2);
    Help(kHelpSelectLobby);
}

int PromptHover()
{
    // The boxes reach 100 px sideways and 50 px up and down from the button centres DrawPrompt
    // uses. They meet at x = w + 1, which belongs to neither because the bounds are exclusive.
    const int x = g_Room.input.pointerX, y = g_Room.input.pointerY;
    const int w = W() / 2, h = H() / 2;
    if (Inside(x, y, w - 199, w + 1, h + 86, h + 186))
        return LOBBY_LIST_PROMPT_OK;
    if (Inside(x, y, w + 1, w + 201, h + 86, h + 186))
        return LOBBY_LIST_PROMPT_CANCEL;
    return -1;
}

// OK (a click or Enter): true. Cancel (a click on cancel or the right button, without Enter) is
// handled here.
bool PromptAnswer()
{
    SRoomState& r = g_Room;
    r.hoverId = PromptHover();
    // Enter is answered first, so it confirms even when a cancel click falls in the same update.
    const bool enter = Pressed(r.input.keyEnter);
    if (enter || (Pressed(r.input.leftButton) && r.hoverId == LOBBY_LIST_PROMPT_OK))
        return true;
    if ((Pressed(r.input.leftButton) && r.hoverId == LOBBY_LIST_PROMPT_CANCEL) || Pressed(r.input.rightButton))
        CancelPrompt();
    return false;
}

// Clicking a ready row selects it, and clicking it again clears the selection. Blank rows of the
// page are hit as well, hence the check against the entry count.
void ClickRow(int id)
{
    SRoomState& r = g_Room;
    if (id >= EntryCount())
        return;
    const SLobbyListEntry& e = (*Entries())[size_t(id)];
    // An entry whose data has not arrived cannot be selected; any earlier selection stays.
    if (!e.dataReady) {
        Help(kHelpNoSelect);
        Snd_PlayEffect(2);
    } else if (r.selectedLobby == id) {
        r.selectedLobby = -1;
        Snd_PlayEffect(2);
        Help(kHelpSelectLobby);
    } else {
        r.selectedLobby = id;
        Help(kHelpJoinLobby);
        Snd_PlayEffect(1);
    }
}

void Join()
{
    SRoomState& r = g_Room;
    // The selection is checked against the present list, since an index outside it must not reach
    // the entry access below.
    if (r.selectedLobby < 0 || r.selectedLobby >= EntryCount()) {
        Snd_PlayEffect(2);
        return;
    }
    const SLobbyListEntry& e = (*Entries())[size_t(r.selectedLobby)];
    if (!e.dataReady) {
        Help(kHelpNoJoin);
        Snd_PlayEffect(2);
        return;
    }
    Snd_PlayEffect(20);
    // Emptied before the branch: an open lobby goes on to 360 with no password left from an
    // earlier try, and the prompt starts blank.
    LobbyTextField_SetText(LOBBY_FIELD_JOIN_PASSWORD, std::string());
    // The text of the public column decides the route: "No" asks for a password first, anything
    // else connects directly.
    if (e.publicText.text == "No") {
        r.state = 352;
        LobbyTextField_InstallHook();
    } else {
        r.state = 360;
        r.stateTimer = 0;
    }
}

void OpenCommunityChat()
{
    if (g_LobbyCommunityChatAddress.empty()) {
        Snd_PlayEffect(2);
        return;
    }
    Snd_PlayEffect(1);
    if (ISteamServices* friends = Net_GetSteamFriends())
        friends->OpenOverlayToWebPage(g_LobbyCommunityChatAddress);
}

// Handles one update of browsing. Left clicks are split around the right button: headers, rows,
// refresh, search, chat and back are served before it, while create, join and the arrows come
// after it and lose to a right click in the same update.
void UpdateBrowsing()
{
    SRoomState& r = g_Room;
    if (CQZASteamLobbyBrowser* b = LobbyList_Browser())
        b->Update();
    r.hoverId = LobbyList_FindElement(r.input.pointerX, r.input.pointerY);
    const int id = r.hoverId;
    const bool left = Pressed(r.input.leftButton);
    const bool right = Pressed(r.input.rightButton);
    if (left) {
        if (id >= LOBBY_LIST_HEADER && id < LOBBY_LIST_HEADER + kLobbyListColumns) {
            LobbyList_SortByColumn(r.sortState, id - LOBBY_LIST_HEADER, Entries());
            Snd_PlayEffect(1);
            return;
        }
        // A row's id is already its index in the whole list, so it goes to ClickRow unconverted.
        if (id >= LOBBY_LIST_ROW && id < 500) {
            ClickRow(id);
            return;
        }
        switch (id) {
        case LOBBY_LIST_REFRESH:
            Help(kHelpSelectLobby);
            Snd_PlayEffect(1);
            // The headers are lit from sortState, so zeroing it removes their sort marks.
            std::fill(std::begin(r.sortState), std::end(r.sortState), 0);
            ToRefresh();
            return;
        case LOBBY_LIST_SEARCH:
            r.selectedLobby = -1;
            r.state = 366;
            LobbyTextField_InstallHook();
            LobbyTextField_SetText(LOBBY_FIELD_SEARCH, std::string());
            Snd_PlayEffect(1);
            return;
        case LOBBY_LIST_CHAT:
            OpenCommunityChat();
            return;
        case LOBBY_LIST_BACK:
            LeaveForMenu();
            Snd_PlayEffect(2);
            return;
        default:
            break;
        }
    }
    // The right button steps back one level at a time: it first clears a selection, and with none
    // it leaves for the main menu.
    if (right) {
        if (r.selectedLobby >= 0) {
            r.selectedLobby = -1;
            Help(kHelpSelectLobby);
        } else {
            LeaveForMenu();
        }
        Snd_PlayEffect(2);
        return;
    }
    if (!left)
        return;
    switch (id) {
    case LOBBY_LIST_CREATE:
        LobbyList_CreateLobby();
        r.state = ROOM_TO_RULES;
        Game_StartTransitionFade(5);
        Snd_PlayEffect(20);
        break;
    case LOBBY_LIST_JOIN:
        Join();
        break;
    case LOBBY_LIST_PREVIOUS:
        if (r.listPage > 0) {
            --r.listPage;
            Snd_PlayEffect(4);
        } else {
            Snd_PlayEffect(2);
        }
        break;
    case LOBBY_LIST_NEXT:
        // The next page opens only if its first row would hold an entry. With exactly one full
        // page, 1 * rows per page equals the count and the page stays.
        if ((r.listPage + 1) * kLobbyListRowsPerPage < EntryCount()) {
            ++r.listPage;
            Snd_PlayEffect(4);
        } else {
            Snd_PlayEffect(2);
        }
        break;
    default:
        break;
    }
}

void UpdateNotice()
{
    SRoomState& r = g_Room;
    const int w = W() / 2, h = H() / 2;
    // The box surrounds the OK button that LobbyList_Draw centres at (w, h + 136).
    r.hoverId = Inside(r.input.pointerX, r.input.pointerY, w - 110, w + 110, h + 76, h + 196) ? LOBBY_LIST_NOTICE_OK : -1;
    if (r.hoverId == LOBBY_LIST_NOTICE_OK && Pressed(r.input.leftButton)) {
        ToRefresh();
        r.leaveReason = 0;
        Snd_PlayEffect(1);
    }
}

} // namespace

// Null when no browser was set and there is no Steam network, so callers test the result before
// using it.
CQZASteamLobbyBrowser* LobbyList_Browser()
{
    if (s_BrowserSet)
        return s_Browser;
    return g_SteamNetwork ? &g_SteamNetwork->browser : nullptr;
}

void LobbyList_SetBrowser(CQZASteamLobbyBrowser* browser)
{
    s_Browser = browser;
    // Setting null ends the override and brings the Steam network's browser back.
    s_BrowserSet = browser != nullptr;
}

// Drawing and hit testing both take the centres from here, which keeps them together. An n outside
// 0..5 is clamped to the nearest button.
void LobbyList_GetPageButtonCentre(int n, int& x, int& y)
{
    static const int kX[6] = {-326, -206, -86, 90, 210, 330};
    x = W() / 2 + kX[std::clamp(n, 0, 5)];
    y = H() / 2 + 223;
}

void LobbyList_GetHeaderCentre(int column, int& x, int& y)
{
    // Columns 1, 2, 3, 5, 6, 7 have headers; 4 has none (its slot is the play mode's picture).
    static const int kX[8] = {-362, -250, -106, -31, 0, 55, 141, 252};
    x = W() / 2 + kX[std::clamp(column, 0, 7)];
    y = H() / 2 - 174;
}

// Every area is tested and the last match wins, so the order is the priority. At x = w + 350, y =
// h - 100 the pointer is in the page's third row and in the previous arrow; the arrow is tested
// later and is returned. Nothing hit gives -1.
int32_t LobbyList_FindElement(int x, int y)
{
    const int w = W() / 2, h = H() / 2;
    int32_t id = -1;
    if (Inside(x, y, w - 382, w - 342, h - 187, h - 155))
        id = LOBBY_LIST_HEADER;
    static const int kHeaderColumns[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
        int cx = 0, cy = 0;
        LobbyList_GetHeaderCentre(kHeaderColumns[i], cx, cy);
        if (OverButton(13 + i, cx, cy, 0.0f, x, y))
            id = LOBBY_LIST_HEADER + kHeaderColumns[i];
    }
    for (int row = 0; row < kLobbyListRowsPerPage; ++row)
        if (Inside(x, y, w - 376, w + 352, h - 160 + kRowHeight * row, h - 135 + kRowHeight * row))
            id = g_Room.listPage * kLobbyListRowsPerPage + row;
    for (int n = 0; n < 6; ++n) {
        int cx = 0, cy = 0;
        LobbyList_GetPageButtonCentre(n, cx, cy);
        if (OverButton(n, cx, cy, 0.9f, x, y))
            id = LOBBY_LIST_REFRESH + n;
    }
    if (Inside(x, y, w + 349, w + 379, h - 169, h - 49))
        id = LOBBY_LIST_PREVIOUS;
    if (Inside(x, y, w + 349, w + 379, h + 72, h + 192))
        id = LOBBY_LIST_NEXT;
    return id;
}

int LobbyList_NoticeTextId(int32_t leaveReason)
{
    switch (leaveReason) {
    case 2: return kLobbyKicked;
    case 3: return kLobbyHostConnectionLost;
    case 5: return kLobbyRemovedForIdling;
    // Reasons without a case of their own, 0 included, show this text.
    default: return kLobbyNoSteam;
    }
}

void LobbyList_Update()
{
    SRoomState& r = g_Room;
    // Cleared on each update, so a state that does no hit test leaves nothing highlighted.
    r.hoverId = -1;
    // A one-time request: the flag is cleared once the settings are prepared.
    if (r.resetLobbyFields) {
        Net_PrepareLobbySettings();
        r.resetLobbyFields = 0;
    }
    switch (r.state) {
    case 351: LobbyList_UpdateRefresh(); break;
    case 352: LobbyList_UpdatePasswordPrompt(); break;
    case ROOM_LOBBY_NOTICE: UpdateNotice(); break;
    case 366: LobbyList_UpdateSearchPrompt(); break;
    case ROOM_LOBBY_LIST:
        if (r.stateTimer >= kLobbyListOpeningUpdates)
            ToRefresh();
        break;
    case 350: UpdateBrowsing(); break;
    default: break;
    }
}

// Polls the browser. List state 0 sends a request and restarts the timer, 2 takes the list over,
// and any other value waits for the timeout, which returns to browsing with browserResults as it
// was.
void LobbyList_UpdateRefresh()
{
    SRoomState& r = g_Room;
    r.listPage = 0;
    CQZASteamLobbyBrowser* b = LobbyList_Browser();
    const int32_t listState = b ? b->listState : 0;
    if (listState == 0) {
        Request();
        r.stateTimer = 0;
    } else if (listState == 2) {
        // This points at the browser's own vector rather than a copy, so sorting the list reorders
        // the browser's entries, and the browser must outlive the pointer.
        r.browserResults = &b->entries;
        r.selectedLobby = -1;
        r.state = 350;
        r.stateTimer = 0;
    } else if (r.stateTimer >= kLobbyListRefreshTimeout) {
        r.state = 350;
        r.stateTimer = 0;
    }
}

void LobbyList_UpdatePasswordPrompt()
{
    SRoomState& r = g_Room;
    if (!PromptAnswer())
        return;
    // Only an empty field is refused, and the prompt stays open; spaces count as a password.
    if (r.joinPasswordField.text.empty()) {
        Snd_PlayEffect(2);
        Help(kHelpPasswordEmpty);
        return;
    }
    Snd_PlayEffect(20);
    r.stateTimer = 0;
    r.state = 360;
    LobbyTextField_RemoveHook();
    Snd_PlayEffectWithAnnouncerFallback(kAnnouncerConnecting);
}

void LobbyList_UpdateSearchPrompt()
{
    SRoomState& r = g_Room;
    if (!PromptAnswer())
        return;
    if (Eng_IsBlankText(r.searchField.text)) {
        Snd_PlayEffect(2);
        Help(kHelpSearchEmpty);
        return;
    }
    Snd_PlayEffect(1);
    // The search has to be set before ToRefresh, which sends the request at once; the other way
    // round, the request would go out ahead of the new search text.
    if (CQZASteamLobbyBrowser* b = LobbyList_Browser())
        b->SetSearch(std::string(r.searchField.text));
    ToRefresh();
    LobbyTextField_RemoveHook();
}
