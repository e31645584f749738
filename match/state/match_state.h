// The state of the match being set up or played, g_MatchState (SMatchState): one record that
// lives for the whole run, reset by the match setup at the start of every match. Nothing here is
// saved.
//
// The fields the match's code calls by g_ names are globals of those names, defined by the
// subsystem that owns their type (g_GameMode, g_Players, g_FieldNpcs, ...) or here; the record's
// member of such a field is a reference to the global, so both names read and write one storage.
// The record holds the remaining words, lists and blocks. A block whose own type comes with the
// subsystem that runs it is kept as an SMatchStateBlock (its active word, state, frame counter and
// further words) until then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/game_object.h"
#include "engine/random.h"
#include "match/state/battle_state.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/dice_roll_record.h"
#include "match/state/field_effect_records.h"
#include "match/state/field_npc.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool_record.h"
#include "match/state/move_sequence_records.h"
#include "match/state/online_session.h"
#include "match/state/pause_menu_record.h"
#include "match/state/player_event.h"
#include "match/state/player_voice_lists.h"
#include "match/state/prompt_records.h"
#include "match/state/route_records.h"
#include "shell/base/input_records.h"
#include "text/text_object.h"

class CCamera;

extern bool g_OnlineSession; // shell/unit_availability.h: the online-match flag

// Records the match state names but their subsystems own (their types and storage): the in-match
// event stack and slots (match/state/game_event_stack.h, kGameEventSlots of them) and the four
// minigames (ingame_events/minigame_*.h; ingame_events/match_minigames.cpp keeps them).
class CQZAGameEvent;
class CMinigame_Base;
class CMinigame_CardShuffle;
class CMinigame_MemoryMatch;
class CMinigame_Roulette;
class CMinigame_WhackBombo;
extern std::vector<CQZAGameEvent*> g_GameEventStack;
extern CQZAGameEvent* g_GameEventSlots[10];
extern CMinigame_CardShuffle g_CardShuffleMinigame;
extern CMinigame_MemoryMatch g_MemoryMatchMinigame;
extern CMinigame_Roulette g_RouletteMinigame;
extern CMinigame_WhackBombo g_WhackBomboMinigame;

using MatchWordList = std::vector<int32_t>;

struct SMatchStateBlock {
    int32_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    MatchWordList words;
};

struct STrapPlacementBlock {
    int32_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    int32_t player = -1;
    int32_t cardId = 0;
    uint8_t flag = 0;
    MatchWordList subObject;
};

struct SCardEffectSequenceBlock {
    int32_t active = 0;
    int32_t state = 0;
    MatchWordList words;
    MatchWordList list;
    SVector3 point = Board_Vector(0.0f, 0.0f, 0.0f);
};

// The sequences the queued player events start, one block per event kind (index = kind), with the
// move-again roll and the warp move that run beside the phase handler, the dispatcher's words and
// the three seeded generators.
constexpr int kPlayerEventKinds = 74;
struct SQueuedEventSequences {
    SMatchStateBlock byKind[kPlayerEventKinds];
    SMoveAgainRoll& moveAgainRoll = g_MoveAgainRoll;
    SWarpMove& warpMove = g_WarpMove;
    SMatchStateBlock giftSequence;
    int32_t dispatcherWords[5] = {};
    SRandomGenerator generators[3];
};

// The HUD's input words: the consumed-click flag, the hover index, the four player-present bytes,
// the click guard with its time stamp and the pause menu's last update.
struct SHudInputWords {
    uint8_t clickConsumed = 0;
    int32_t hoverIndex = -1;
    uint8_t playerPresent[4] = {1, 1, 1, 1};
    uint8_t clickGuard = 0;
    uint64_t clickGuardTime = 0;
    uint64_t lastPauseMenuTick = 0;
    MatchWordList words;
};

// One entry of the recent-card log.
struct SRecentCard {
    int32_t cardId = 0;
    int32_t player = -1;
};

// The match's tallies and the chapter flags of the turn flow.
struct SMatchTallies {
    int32_t lostStarsTotal = 0;
    int32_t extraChapterBonusStars = 0;
    uint8_t bossAppeared[2] = {0, 0};
    uint8_t chapterSynchronised = 0;
    uint8_t membersPolled = 0;
    uint8_t chapterEventsDone = 0;
    uint8_t chapterBonusDone = 0;
    uint8_t chapterStateNoted = 0; // the chapter's starting state hashed (Match_NoteChapterStartState)
    uint8_t specialEventDone = 0;    // the once-per-match special event
    uint8_t npcKnockOutAchievement = 0;
    int32_t candyExchangeChance = 50; // percent
    uint8_t leaveRequested = 0;
    int32_t selectedAction = -1;
    int32_t animationFrame = 0;
    uint8_t matchStartFlags[2] = {0, 0};
    int32_t matchStartPickedPlayer = 0;
    uint8_t matchStartLinesPlayed = 0;
    uint8_t globalStatsRequested = 0;
    // The remote humans (controller kind 2) seated now (0) and counted when the match started (1,
    // raised too when a member takes a seat over).
    int32_t remotePlayerCounters[2] = {0, 0};
    // Online, at the start of every chapter: the remote humans seated (0) and the levels their
    // members reported (1) are added; the results read both.
    int32_t remoteChapterStats[2] = {0, 0};
    uint64_t lastMemberPoll = 0;
    uint64_t lastHeartbeat = 0;
    uint64_t lastLobbyOwnerCheck = 0;
    int32_t localSlot = -1; // the local human's seat in the online bookkeeping
    int32_t turnCounters[4] = {0, 0, 0, 0}; // the per-turn achievement counters (0: the local steps)
    int32_t localPanelsEntered = 0;    // panels a local human's unit entered this match
    int32_t jinxTokenTurns = 0;            // turns a local human held card 1030 in a row
    uint8_t onlineSessionRunning = 0;
    uint8_t paused = 0;               // the match is paused
    int32_t finalStageLook = 0;       // 0 plain, 1 and 2 the final stage's looks
};

// Named fields of the record that are globals.
extern uint8_t g_IsMatchHost;
extern std::vector<int32_t> g_DrawPile;    // front: the next card; card 1 a hyper card
extern std::vector<int32_t> g_DiscardPile;
extern std::vector<int32_t> g_NormaChoices[5];
extern int32_t g_ChapterCounter;
extern int32_t g_CurrentPlayer;            // a turn slot, -1 between chapters
extern int32_t g_MatchPhase;
extern int32_t g_MatchPhaseTimer;
extern int32_t g_GoalLevel;
extern int32_t g_GameMessageSeq;
extern uint16_t g_MatchSeed;
extern uint8_t g_MatchSeedKnown;
extern int32_t g_ChapterBoardEvent;        // the chapter's drawn board event, -1 none
extern std::vector<int32_t> g_BoardEventLog; // board events queued in the current chapter
extern int32_t g_RansomNoteCount;
extern uint8_t g_LocalSideWon;
// The unit the local player plays in the match (set by the match set-up).
extern int32_t g_LocalMatchUnitId;
extern uint64_t g_MatchFrameCount;
extern uint64_t g_MatchPlayFrameCount;
extern SInputState g_MatchInput;
extern std::vector<SRecentCard> g_RecentCards;

struct SMatchState {
    int32_t& gameMode = g_GameMode;
    int32_t& matchFieldId = g_MatchFieldNumber;
    uint8_t boardEventsOn = 0;
    // The three board events chosen for the match (the campaign set-up writes A and B as one word).
    int16_t boardEventSettingA = 0, boardEventSettingB = 0;
    int16_t boardEventSettingC = 0;
    int32_t rulesWord = 0;
    int32_t& localPlayer = g_LocalPlayer;
    uint8_t& isMatchHost = g_IsMatchHost;
    std::vector<CInGamePlayer>& players = g_Players;
    std::vector<int32_t> turnOrder;
    std::vector<SFieldNpc>& fieldNpcs = g_FieldNpcs;
    std::vector<int32_t> matchSetupList;
    int32_t& neutralUnitIndex = g_SpecialNpcIndex;
    std::vector<SPlayerEvent>& playerEventQueue = g_PlayerEventQueue;
    std::vector<int32_t> (&normaOptions)[5] = g_NormaChoices;
    std::vector<int32_t>& drawPile = g_DrawPile;
    std::vector<int32_t>& discardPile = g_DiscardPile;
    std::vector<SStatusEffect>& fieldEffects = g_FieldEffects;
    std::vector<SBoardEventEntry>& activeBoardEvents = g_ActiveBoardEvents;
    // The board graphics are the globals of shell/board_piece_textures.h and interface_sheets.h;
    // the record keeps the candy count word and the board camera (its pan, moves and zooms) among
    // them.
    int32_t candyCountWord = 0;
    SMatchCamera& boardCamera = g_MatchCamera;
    int32_t& chapterCounter = g_ChapterCounter;
    int32_t& currentPlayer = g_CurrentPlayer;
    int32_t& matchPhase = g_MatchPhase;
    int32_t& matchPhaseTimer = g_MatchPhaseTimer;
    int32_t turnWord = 0;
    int32_t matchUpdateCounter = 0; // 1..10000, the match view's animation clock
    int32_t& goalLevel = g_GoalLevel;
    SMatchTallies tallies;          // the start-phase words and values, counters and flags
    int32_t& gameMessageSeq = g_GameMessageSeq;
    uint16_t& matchSeed = g_MatchSeed;
    uint8_t& matchSeedKnown = g_MatchSeedKnown;
    int32_t& chapterBoardEvent = g_ChapterBoardEvent;
    int32_t targetedCardValue = 0;
    SInputState& matchInput = g_MatchInput;
    MatchWordList turnWorkingList;
    SDiceRoll& diceRoll = g_DiceRoll;
    SBattleChallengePrompt& battleChallenge = g_BattleChallengePrompt;
    SBattleState& battle = g_Battle; // match/state/battle_state.h, with the two sides
    SDestinationPrompt& pathChoice = g_DestinationPrompt;
    STargetPrompt& targetPlayerPrompt = g_TargetPlayerPrompt;
    SHomeStopPrompt& homeStopPrompt = g_HomeStopPrompt; // the pick prompt of player event kind 3
    SCardUseDisplay& cardUse = g_CardUseDisplay;
    STrapPlacementBlock trapPlacement;
    SCardEffectSequenceBlock cardEffectSequence; // player event kind 4 (the panel-card sequence)
    SHandDiscardPrompt& discardPrompt = g_HandDiscardPrompt;
    SQueuedEventSequences sequences;
    CQZAGameEvent* (&eventSlots)[10] = g_GameEventSlots;
    SPauseMenu& pauseMenu = g_PauseMenu;
    SMatchStateBlock resultSequence;   // the winner sequence
    int32_t matchWords[3] = {};
    bool& onlineMatch = g_OnlineSession;
    uint8_t secondOnlineFlag = 0;      // a spectator session: no online humans
    int32_t snapshotWords[2] = {};
    int32_t resultsWord = 0;
    int32_t onlineEndWord = 0;
    SOnlineMatchNotice& onlineMatchNotice = g_OnlineMatchNotice;
    SHudInputWords hudInput;
    std::vector<SRecentCard>& recentCards = g_RecentCards;
    float turnCounterDisplay[2] = {0.0f, 0.0f};
    SVector3 cursorPoint = Board_Vector(0.0f, 0.0f, 0.0f);
    int32_t cursorPanel = -1;
    std::vector<MatchRoute>& routeList = g_RouteList;
    std::vector<SPanelRouteRecord>& panelRouteRecords = g_PanelRouteRecords;
    int32_t& chosenRoute = g_ChosenRoute;
    std::vector<int32_t> panelsPassed;
    int32_t syncWord = 0;
    MatchWordList fieldEffectStartList;
    STextObject hudPanelText;
    STextObject fieldNameText;         // the field's name, laid out by the match setup
    int16_t networkWords[2] = {};
    uint8_t triangleRecord[96] = {};
    int32_t matchUpdateWords[4] = {};
    std::vector<std::unique_ptr<CQZACharacterVoiceList>>& playerVoiceLists = g_PlayerVoiceLists;
    uint8_t matchFlags[2] = {};
    int32_t resultsWords[4] = {};
    SMatchObjectPool& matchObjectPool = g_MatchObjectPool;
    int32_t minigameWord = 0;
    CMinigame_Base* currentMinigame = nullptr; // one of the four below while a minigame runs
    // The four minigames live with the in-match events (ingame_events/match_minigames.cpp); only
    // a caller that links them asks for them.
    CMinigame_CardShuffle& cardShuffle() const { return g_CardShuffleMinigame; }
    CMinigame_MemoryMatch& memoryMatch() const { return g_MemoryMatchMinigame; }
    CMinigame_Roulette& roulette() const { return g_RouletteMinigame; }
    CMinigame_WhackBombo& whackBombo() const { return g_WhackBomboMinigame; }
    CCoopBossController& coopBossController = g_CoopBossController;
    int16_t coopTurnWords[2] = {};
    int32_t coopTargetWord = 0;
    std::vector<CQZAGameEvent*>& eventStack = g_GameEventStack;
    int32_t eventStackWord = 0;
};

extern SMatchState g_MatchState;
