// The room's state record: every page of scene 7 (rules page, lobby list, online rooms, deck page,
// match intro), the session protocol of the online room and the chat read and write these fields
// directly. One instance, g_Room, built before main and kept for the whole run; the room's entry
// re-initialises the fields it lists (room/room_scene.cpp). The room screens sit above the front
// end, and the look editor of the front end reads the record too, so it lives here.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "frontend/menu_character.h"
#include "frontend/random_filter_window.h"
#include "frontend/ui/tooltip_item_select.h"
#include "match/state/room_match_setup_stub.h"
#include "online/join_handshake.h"
#include "online/room_messages.h"
#include "online/steam/lobby_browser.h"
#include "online/state_snapshot.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shop/daily_challenge_window.h"
#include "text/lobby_texts.h"
#include "text/text_object.h"

class CCamera;
class CQZAGameModeButton;
class CQZALabelButton;
class CTexture;

// One unit the local player may choose on the deck page.
struct SRoomUnitEntry {
    int32_t unitId = 0;
    float spin = 0.0f;          // radians: the chosen unit's turns by 0.25 an update up to 2 pi
    int32_t coopRole = 0;       // the unit's role slot in co-op
    int32_t coopLevel = 0;      // the co-op level of that role, set when a role is chosen
    uint8_t useRoleHyper = 0;   // the role's hyper card is used instead of the unit's own
    int32_t pet = -1;
};

// One card kind of the deck page's collection and its copies not in the deck.
struct SCollectionEntry {
    int32_t cardId = 0;
    int32_t freeCopies = 0;
};

// A single-line text input of the rules page and the lobby list: the least that the record needs
// (the typed text); the text fields' own code gives it its caret, limits and drawing.
struct SRoomTextField {
    std::string text;
};

// Sub-states of the room (g_Room.state).
enum ERoomState : int32_t {
    ROOM_TO_RULES = 120,
    ROOM_LEAVE = 190,
    ROOM_RULES = 200,
    ROOM_RULES_BACK_LOCAL = 205,
    ROOM_RULES_ENTER = 210,
    ROOM_RULES_FORWARD = 220,
    ROOM_RULES_BACK_ONLINE = 221,
    ROOM_LOBBY_NOTICE = 354,
    ROOM_MEMBER_JOINED = 420,
    ROOM_HOST = 500,
    ROOM_HOST_ENTER = 504,
    ROOM_HOST_TO_DECKS = 505,
    ROOM_HOST_TO_LIST = 506,
    ROOM_MEMBER = 600,
    ROOM_MEMBER_TO_DECKS = 606,
    ROOM_MEMBER_LEFT = 607,
    ROOM_DECK = 700,
    ROOM_DECK_ENTER = 710,
    ROOM_MATCH_STARTED = 720,
    ROOM_DECK_BACK = 730,
    ROOM_INTRO = 900,
    ROOM_INTRO_ENTER = 910,
    ROOM_LOBBY_LIST = 3500,
};

constexpr int kRoomSheetCount = 9;

struct SRoomState {
    int32_t state = 0;
    int32_t hoverId = 0;              // the current page's element under the pointer, -1 none
    int32_t frameCounter = 0;         // +1 an update; past 10000 it continues at 1
    int32_t stateTimer = 0;           // updates since the page last changed state
    uint8_t startIssued = 0;          // this machine issued the match start
    int32_t collectionPage = 0;
    // 0..47 (0..53 in game mode 1), written at the start; the match set-up's card order (one storage).
    uint8_t (&drawPileOrder)[kMatchCardOrderSize] = g_MatchCardOrder;
    int32_t nextScene = 0;            // the scene the room leaves for
    SInputState input;
    int32_t chosenField = 0;          // the rules page's field, -1 random
    uint8_t eventsOn = 0;
    // prepar_index, prepar_pic .. pic5, prepar_sys, prepar_pic6, pic7, and the game-mode icons: the
    // start-up's sheets (one storage).
    CTexture* (&sheets)[kRoomSheetCount] = g_PrepareSheets;
    CTexture* (&modeIcons)[2] = g_GameModeIcons;
    CCamera* previewCamera = nullptr;
    int32_t unitIndex = 0;            // the chosen entry of units
    int32_t deckSlot = 0;             // the slot 0..9 the next collection card goes to
    std::vector<SRoomUnitEntry> units;
    std::vector<SCollectionEntry> collection;
    SRoomTextField lobbyNameField;
    SRoomTextField lobbyPasswordField;
    SRoomTextField joinPasswordField;
    SRoomTextField searchField;
    std::string& lobbyPassword = g_LobbyPassword; // the join handshake's: one storage; empty for none
    uint8_t nameFieldActive = 0;
    uint8_t passwordFieldActive = 0;
    int32_t joinError = 0;
    uint8_t caretVisible = 0;
    uint64_t caretClock = 0;
    std::vector<SLobbyListEntry>* browserResults = nullptr; // the lobby browser's entries, none before a result
    int32_t selectedLobby = 0;
    int32_t listPage = 0;
    int32_t leaveReason = 0;
    int32_t& kickedSlot = g_RoomLink.kickedSlot; // the room messages' (one storage)
    uint8_t resetLobbyFields = 0;
    int32_t sortState[8] = {};
    SStateSnapshot snapshot;
    uint16_t& gameSpeed = g_RoomLink.gameSpeed;
    uint8_t pickerLocked = 0;
    uint8_t statsReady = 0;
    uint8_t savedDeckPresent[5] = {};
    uint8_t deckSaveMode = 0;
    std::unique_ptr<RandomFilterWindow> unitFilterWindow;
    std::unique_ptr<RandomFilterWindow> eventFilterWindow;
    std::unique_ptr<RandomFilterWindow> fieldFilterWindow;
    std::unique_ptr<RandomFilterWindow> memberEventFilterWindow;
    std::unique_ptr<RandomFilterWindow> memberFieldFilterWindow;
    std::vector<SRandomFilterEntry> memberFieldEntries;
    std::vector<SRandomFilterEntry> memberEventEntries;
    CTexture* pickerSheets[2] = {};
    SRoomLobbyTexts& lobbyTexts = g_LobbyTexts; // the lobby texts (one storage, text/lobby_texts.h)
    std::unique_ptr<CQZAItemSelectTooltip> popup;
    int32_t lookPair = 0;             // 0 the unit's own look is edited, 1 its partner's
    uint8_t snapshotReceived = 0;
    std::unique_ptr<DailyChallengeWindow> dailyChallengeWindow;
    // The room messages' (online/room_messages.h): one storage.
    uint8_t& slotsChanged = g_RoomLink.slotsChanged;
    uint8_t& matchUnderWay = g_RoomLink.matchUnderWay;
    uint8_t& slotRequestPending = g_RoomLink.slotRequestPending;
    uint64_t& slotRequestTime = g_RoomLink.slotRequestTime;
    SUnitLook looks[2];               // the chosen unit's look and its partner's
    SUnitLook looksBeforeForce[2];
    uint8_t countdownRunning = 0;
    float countdownElapsed = 0.0f;    // milliseconds
    float countdownLimit = 0.0f;      // milliseconds
    int32_t countdownLastSecond = 0;
    uint8_t eventsOnBeforeCoop = 0;
    CQZAGameModeButton* gameModeButton = nullptr; // the main menu's, never deleted here
    CQZALabelButton* coopRoleButton = nullptr;
    std::vector<CMenuCharacter> coopPartyFigures;
    int32_t coopDeckPoints = 0;
    std::vector<STextObject> coopBossCaption;

    SRoomState();
};

extern SRoomState g_Room;
