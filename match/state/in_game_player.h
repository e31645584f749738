// The per-player match record: one per seat, kept by value in g_Players. Records 0 to 3 are the
// four players; co-op boss records follow from index 4. Everything that happens to a player during
// a match lives here, under the names the rules use.
//
// A record owns its carried objects, floating texts and candy icons: it can be moved (the source
// is left with empty lists) but not copied.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "board/floating_text.h"
#include "board/game_object.h"
#include "database/unit_graphics.h"
#include "match/state/candy_icon.h"
#include "board/hand_card.h"
#include "match/state/orbit_icon.h"
#include "match/state/player_companions.h"
#include "match/state/status_effect.h"
#include "match/state/unit_draw_record.h"
#include "database/unit_look.h"
#include "text/text_object.h"

// Controller kinds.
constexpr int32_t kControllerLocalHuman = 1;
constexpr int32_t kControllerRemoteHuman = 2;
constexpr int32_t kControllerLocalCpu = 3;
constexpr int32_t kControllerRemoteCpu = 4;

// A panel the computer player aims for, with its score.
struct SCpuDestination {
    int32_t panel = 0;
    int32_t score = 0;
};

// A source rectangle of a portrait picture.
struct SPortraitRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class CInGamePlayer {
public:
    CInGamePlayer();
    ~CInGamePlayer();
    CInGamePlayer(CInGamePlayer&& other) noexcept;
    CInGamePlayer& operator=(CInGamePlayer&& other) noexcept;
    CInGamePlayer(const CInGamePlayer&) = delete;
    CInGamePlayer& operator=(const CInGamePlayer&) = delete;

    int32_t controllerKind = 0;
    uint8_t encodedName[10] = {0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50}; // all blank
    STextObject nameText;
    STextObject nameTextSmall;
    int32_t turnSlot = 0; // place 0..3 in the turn order; colour and HUD side follow it
    int32_t homeSlot = 0; // which home panel (the k-th in panel order) the player gets
    int32_t panel = 0;
    int32_t nextPanel = 0;
    float moveProgress = 0.0f;
    uint8_t spriteFlip = 0;
    float facingAngle = 0.0f;
    uint8_t moveReady = 0;
    uint8_t turnStartMove = 0;
    int32_t stepsLeft = 0;
    uint8_t landed = 0;
    int32_t level = 0;
    int32_t stars = 0;      // 0..9999
    int32_t shownStars = 0; // trails stars, never above
    int32_t wins = 0;
    int32_t bossDefeats = 0;
    int32_t homePanel = -1;
    int32_t placing = 0;
    int32_t normaType = 11;
    std::vector<SHandCard> hand;
    int32_t deck[10] = {};
    std::vector<SStatusEffect> statusEffects;
    uint8_t cardPlayed = 0;
    uint8_t turnLost = 0;
    std::vector<SCpuDestination> cpuDestination;
    int32_t cardsUsed = 0;
    int32_t trapHits = 0;
    int32_t timesKnockedOut = 0;
    int32_t trapsSteppedOn = 0;
    int32_t dieBias[7] = {3, 3, 3, 3, 3, 3, 3};
    int32_t unitId = 0;
    std::vector<SUnitGraphics> unitGraphics; // one set per entry of looks
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t reviveNeed = 0;
    uint8_t motionActive = 0;
    int32_t motionKind = 0;
    int32_t motionHalfTurn = 0;
    int32_t motionCounter = 0;
    int32_t motionElapsed = 0;
    int32_t motionDuration = 0;
    float motionAux = 0.0f;
    float motionOffset[3] = {0.0f, 0.0f, 0.0f};
    float motionTint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SUnitLook looks[2];
    int32_t diceSkin = 0;
    int32_t homeMark = 0;
    uint8_t autoPlay = 0;
    int32_t autoTurns = 0;
    int32_t seatState = 1;
    int32_t takeoverMember = -1;
    uint16_t chainCount = 0;
    uint16_t slideCount = 0;
    uint16_t koInBattle = 0;
    uint16_t koMark = 0;
    std::vector<int32_t> movePlan;
    float animPhases[2] = {0.0f, 0.0f};
    float auxTint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    uint8_t neverAtOwnHome = 1;
    int32_t pendingNorma = 0;
    std::vector<int32_t> koAgainst;
    int32_t normaTally = 0;
    int32_t koStreak = 0;
    int32_t koWithMark = 0;
    std::vector<int32_t> koAgainstTrait;
    int32_t activeLook = 0;
    std::vector<SPortraitRect> portraitRects[2];
    int32_t challengeCounters[6] = {};
    uint64_t steamId = 0;
    int32_t icySlides = 0;
    int32_t presentsReceived = 0;
    uint8_t gavePresent = 0;
    uint8_t resultsBonus = 0; // a results-bonus chest was opened: the results grant hat 8
    std::vector<int32_t> knockedOutBy;
    int32_t chipsBanked = 0;
    int32_t chipsCarried = 0;
    int32_t chipsShown = 0;
    std::vector<std::unique_ptr<CQZAGameObject_Movable>> carriedObjects;
    std::vector<std::unique_ptr<CQZAGameObject_2DFloatingText>> floatingTexts;
    int32_t playerIndex = 0;
    uint8_t turnActionUsed = 0;
    SVector3 petPos = Board_Vector(0.0f, 0.0f, 0.0f);
    int32_t candyScore = 0;
    uint8_t candyExchanged = 0;
    CPlayerIdleTimer idleTimer;
    CPlayerEventVariables_VBK2019 eventVariables;
    uint8_t drawOnBoard = 1;
    int32_t markedPanel = -1;
    int32_t starDrainCount = 0;
    int32_t coopBossIndex = -1;
    int32_t abilityCooldowns[5] = {};
    std::vector<SOrbitIcon> orbitIcons;
    PlayerOverlayQueue overlayQueue;
    SBoardMarker boardMarker;
    std::vector<int32_t> usedKind5Cards;
    SVector3 boardPos = Board_Vector(0.0f, 0.0f, 0.0f);
    float screenPos[2] = {0.0f, 0.0f};
    int32_t teamId = 0;
    uint32_t displayColour = 0;
    int32_t coopRole = 0;
    int32_t coopLevel = 0;
    uint8_t useRoleHyper = 0;
    SVoiceState voiceState;
    float idleClockSeconds = 0.0f;
    uint8_t idleClockRunning = 0;
    int32_t favouriteCandy = -1;
    std::vector<std::unique_ptr<SCandyIcon>> candies; // oldest first
    int32_t petId = -1;
    uint32_t trailWrite = 0;
    std::vector<STrailPoint> petTrail;
    int16_t castles = 0;
    int32_t snow = 0;      // 0..9999
    int32_t shownSnow = 0; // never above snow
    int32_t poseOverride = -1;
    // Drawn on the board: the afterimage trail (oldest first, at most ten) and the last drawing.
    std::deque<SUnitDrawRecord> trail;
    SUnitDrawRecord lastDrawRecord;
    // The portrait's expression (the pose the second unit picture shows, written by the portrait
    // drawing) and its request flag.
    int32_t portraitExpression = 0;
    uint8_t portraitRequest = 0;
    // The heads-up display's: the flag that keeps status tints off the face, and the player
    // window's emblem angle in degrees.
    uint8_t plainPortrait = 0;
    float windowAngle = 0.0f;
};

// The reset part of the construction (see the record's fields); the team is kept.
void Match_ResetPlayerRecord(CInGamePlayer& record);
