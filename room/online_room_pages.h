// The online room page, host and member (room states 500-506 and 600-607): four seats with the
// members who joined, the field with its rules, the game speed and the buttons to leave, to
// start (host) or to report ready (member). The host edits the rules and every change sends the
// members back to not ready; it may invite a member as a friend, send out one who has not been
// ready for 30 s, and start the deck phase once every human is ready. A member reports its ready
// state, may ask to move between a seat and the spectators, and watches the host's silence.
#pragma once

#include <cstdint>

// Element ids of the page (also the rectangles the drawing puts things on).
enum EOnlineRoomElement : int32_t {
    ROOMPAGE_LEAVE = 0,
    ROOMPAGE_START = 1,     // the host's BEGIN; the member's READY toggle
    ROOMPAGE_SEAT_SWITCH = 2,
    ROOMPAGE_PREV_FIELD = 10,
    ROOMPAGE_NEXT_FIELD = 11,
    ROOMPAGE_HOVER_A = 100,
    ROOMPAGE_HOVER_B = 101,
    ROOMPAGE_SPEED = 110,   // + speed - 1
    ROOMPAGE_EVENTS_ON = 120,
    ROOMPAGE_EVENTS_OFF = 121,
    ROOMPAGE_INVITE = 200,  // + slot
    ROOMPAGE_KICK = 210,    // + slot
    ROOMPAGE_RANDOM_FILTER = 300,
    ROOMPAGE_LEAVE_OK = 2000,
    ROOMPAGE_LEAVE_CANCEL = 2001,
    ROOMPAGE_KICK_OK = 3000,
    ROOMPAGE_KICK_CANCEL = 3001,
    ROOMPAGE_CHALLENGES = 4000,
    ROOMPAGE_RULE_ARROW = 5020, // + 2 slot + (0 previous, 1 next)
    ROOMPAGE_EVENT_FILTER = 5029,
    ROOMPAGE_DEFAULT_EVENTS = 5030,
    ROOMPAGE_RESET_EVENTS = 5031,
};

// The room states of the pages.
constexpr int32_t kHostPage = 500, kHostChangingOwner = 501, kHostLeaveConfirm = 502, kHostKickConfirm = 503,
                  kHostToDecks = 505, kMemberPage = 600, kMemberChangingOwner = 601, kMemberLeaveConfirm = 602,
                  kMemberToSpectatorConfirm = 603, kMemberToPlayerConfirm = 604, kMemberToDecks = 606,
                  kMemberLeft = 607;

// A member may be sent out once it has waited this long without being ready.
constexpr uint64_t kKickIdleMs = 30000;

int32_t OnlineRoom_FindHostElement(int x, int y);
int32_t OnlineRoom_FindMemberElement(int x, int y);
// The member page shows BACK and READY (else BACK alone): a seated member, not joined into a
// running match, outside the deck phase and with no seat request open.
bool OnlineRoom_MemberHasTwoButtons();
// The invite tab's centre x of slot i's panel on the page (the panel centred at panelX).
int32_t OnlineRoom_PanelX(int slot);
int32_t OnlineRoom_PanelY(int slot);
// The field line's centre y and the lobby panel's and rules panel's rows (7 or 8 px higher when
// the screen is at most 640 px tall).
int32_t OnlineRoom_FieldLineY();

void OnlineRoom_UpdateHost();
// True when the room is to leave for the match (a member who joined a running match).
bool OnlineRoom_UpdateMember();
void OnlineRoom_ReadHostNotices();
void OnlineRoom_DrawHost();
void OnlineRoom_DrawMember();

// The room's part of the room messages (online/room_messages.h) put in place.
void OnlineRoom_InstallSessionHooks();
