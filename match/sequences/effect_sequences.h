// The effect-sequence framework: every animated consequence on the board (a field event, cards
// flying, a camera sweep, a bomb going off) is a sequence of its kind, a start, an update and for
// some a draw over one record. This holds what all of them share: the table of kinds with their
// start (taking the queued player event apart), update, active test and whether they hold back the
// dispatch of further events; the record pattern; the host's choices in an online match; the
// panel-count scaling. The match scene runs the updates in its order of priority; the draws are
// the presentation's (matchview/effect_sequence_kinds.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "match/state/game_messages.h"
#include "match/state/player_event.h"

// The fields every sequence record starts with.
struct SEffectSequenceRecord {
    uint8_t active = 0;
    int32_t state = 0;  // 100 first, then 200, 201, ... 300, 900
    int32_t frames = 0; // updates in the state; +1 at the end of every update call
    int32_t player = -1;
    uint8_t ready = 0;  // the host's choices are known here
};

// Kind number of the present-box sequence of turn action 37 (not a player event kind).
constexpr int32_t kGiftSequenceKind = 137;

struct SEffectSequenceKind {
    int32_t kind;
    void (*start)(const SPlayerEvent& event); // takes the event's fields apart as the kind reads them
    void (*update)();
    bool (*isActive)();         // asked when there is no flag
    const uint8_t* activeFlag; // the record's active flag, read directly (the scene asks each update)
    bool blocksDispatch; // held in the test that holds back the event queue

    bool IsActive() const { return activeFlag ? *activeFlag != 0 : isActive(); }
};

// The table the framework runs, with what clears the records of its sequences (the turn reset).
// The sequences whose updates still live beside their looks are matchview's, so the start-up hands
// the table over for every run, shown or headless (matchview/effect_sequence_kinds.h); until then
// no kind is known. The table must outlive its use.
void Match_SetEffectSequenceKinds(const SEffectSequenceKind* kinds, size_t count, void (*resetRecords)());
// Counts the tables set: a caller that keeps the entries it looked up looks them up again when the
// count moves on.
uint32_t Match_GetEffectSequenceTableVersion();

// The entry of a kind (22..40, 50..73, kGiftSequenceKind); null for any other.
const SEffectSequenceKind* View_FindEffectSequence(int32_t kind);
// Starts the sequence of the event's kind; false when the kind is not one of the framework's.
// A start that finds nothing to do counts as started (its flag stays clear).
bool View_StartEffectSequence(const SPlayerEvent& event);
bool View_IsEffectSequenceActive(int32_t kind);
// Starts the present boxes of turn action 37 for the user through the table's entry of
// kGiftSequenceKind; not counted among the starts of the queued events. Nothing without the entry.
void Match_StartGiftSequence(int user);
// Runs the kind's update when it is active; true when it ran.
bool View_RunEffectSequence(int32_t kind);
bool View_IsAnyBlockingSequenceActive();
// How many times a sequence of the kind started and ran (a start that found nothing to do is not
// counted), since the last clear; the headless runs report them.
int32_t View_CountEffectSequenceStarts(int32_t kind);
void View_ClearEffectSequenceStarts();
// Clears the active flag of every sequence (the turn reset).
void View_ResetEffectSequences();

// Panel-count scaling of the scatters: base + trunc(((count - 32) / 36) x 3 + 0.5), at most max;
// a negative extra gives base.
int View_ScalePanelCount(int base, int max, int count);

// A machine still waiting for the host's choice after this many updates of the first state logs it.
constexpr int32_t kHostChoiceWaitLogUpdates = 600;

// Called once, with the channel and type, when a machine has waited that long for the host's
// choice, so that the online layer can ask for the whole match state again. Null: the log only.
extern void (*g_HostChoiceResyncHook)(int32_t channel, int32_t messageType);

// The host's choices, in the first state of a sequence: while not ready, the host fills a message
// of the sequence's type (fill), sends it on the channel and sets ready; every other machine polls
// the channel and a message of the type fills the record (read) and sets ready. True once ready.
bool View_ExchangeHostChoice(SEffectSequenceRecord& record, int32_t channel, int32_t messageType,
                             void (*fill)(SGamePacket& message), void (*read)(const SGamePacket& message));
