// The co-op boss sequences: the announcements of the boss controller's decisions (kind 38: a
// message naming the boss and its ability, then the ability itself, at the same moment on every
// machine), the boss strike (71: three rounds in which the boss team hits whoever stands next to
// it) and the minion battles (72: the user's pirate crew member fights up to two enemies in turn).
// They draw nothing of their own: the text goes through the message bubble. Every clock here
// counts seconds of frame time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/state/coop_boss_announcement_kinds.h"
#include "rules/card_effect_roll.h"

// The host's parameter block of a boss ability played as a card: type 66 on channel 72, the 404
// bytes at 8 .. 411.
constexpr int32_t kCoopAnnouncementChannel = 72;
constexpr int32_t kCoopAnnouncementType = 66;
constexpr int kCoopAnnouncementBlockOffset = 8;

struct SCoopBossAnnouncement {
    int32_t state = 0; // 0 .. 5
    std::string text;
    uint8_t params[kPackedCardEffectRollBytes] = {};
    int32_t action = -1;
    int32_t secondAction = -1;
    int32_t kind = 0;
    int32_t bossPlayer = -1;
    int32_t target = -1;
    int32_t bossIndex = -1;
    int32_t finishValue = -1;
    uint8_t active = 0;
    uint8_t ready = 0;
    uint8_t showing = 0;
    float clock = 0.0f; // seconds in the state
    // Ours: updates a client has waited for the host's block (logged once, with the resync hook),
    // and a block refused as invalid (the ability is then not carried out here).
    int32_t waitUpdates = 0;
    uint8_t refused = 0;
};

// The records, last in first run.
extern std::vector<SCoopBossAnnouncement> g_CoopAnnouncementQueue;

struct SCoopBossStrike {
    uint8_t active = 0;
    int32_t boss = -1;
    int32_t strikes = 0;
    int32_t strikesDone = 0;
    uint8_t focused = 0;
    uint8_t struck = 0;
    int32_t strikeStars = 0; // of the strike in progress
    int32_t totalStars = 0;
    int32_t state = 0; // 0, 1, 2
    int32_t nextState = -1;
    float clock = 0.0f;
};
extern SCoopBossStrike g_CoopBossStrike;

struct SMinionBattles {
    uint8_t active = 0;
    int32_t user = -1;
    int32_t target = -1;
    int32_t minion = -1; // the user's unit-30002 entry in g_FieldNpcs
    int32_t battlesLeft = 0;
    float clock = 0.0f;
    int32_t state = 0; // 0, 1
};
extern SMinionBattles g_MinionBattles;

// A new record: empty text, action, finish value, boss index, target and boss player -1, flags
// and clock 0.
SCoopBossAnnouncement View_InitCoopAnnouncement();
// Appends a new record to the queue and starts it (the dispatcher's start of kind 38).
void View_StartCoopAnnouncement(int32_t kind, int32_t action, int bossPlayer, int32_t bossIndex,
                                int32_t finishValue, int32_t secondAction);
void View_StartCoopAnnouncementRecord(SCoopBossAnnouncement& record, int32_t kind, int32_t action, int bossPlayer,
                                      int32_t bossIndex, int32_t finishValue, int32_t secondAction);
// One update of a record; `countsFrame` is true in the first update of a drawn frame, so that the
// shown message keeps its pace under fast-forward.
void View_UpdateCoopAnnouncement(SCoopBossAnnouncement& record, bool countsFrame);
// The queue's turn in the match update: the last record's update while it is active, and the last
// record removed once it is not.
void View_UpdateCoopAnnouncements(bool countsFrame);
bool View_AnyCoopAnnouncement();

// Nothing for a boss that is not a player or for no strikes.
void View_StartCoopBossStrike(int boss, int strikes);
void View_UpdateCoopBossStrike();
void View_DoCoopBossStrike();

// Nothing for a user that is not a player, for no battles or without the user's crew member;
// without an enemy standing the user shrugs (motion 2, sound 19).
void View_StartMinionBattles(int user, int battles);
void View_UpdateMinionBattles();
void View_PickMinionTarget();
void View_QueueMinionBattle();

// The match set-up: the queue emptied, the strike and the minion records cleared.
void View_ResetCoopBossSequences();
