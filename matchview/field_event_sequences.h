// The field-event sequences (kinds 22 to 28): hands shuffled, the one-turn board events 10 and 11,
// home panels dealt out again, a bomb laid, expired bombs blowing up in rings that set off the
// bombs they reach, card objects scattered. Each announces its board event, changes the board or
// the hands at a fixed moment and holds back the event queue while it runs.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/sequences/effect_sequences.h"

// Message channels and types of the host's choices.
constexpr int32_t kHandShuffleChannel = 62, kHandShuffleType = 36;
constexpr int32_t kHomeShuffleChannel = 64, kHomeShuffleType = 38;
constexpr int32_t kBombDropChannel = 61, kBombDropType = 35;
constexpr int32_t kCardScatterChannel = 63, kCardScatterType = 37;
// Hand entries of one player's block in the kind-22 message, and the blocks that fit.
constexpr int kShuffledHandEntries = 20;
constexpr int kShuffledHandBlocks = (592 - 8) / (4 * kShuffledHandEntries);
// Panel ids that fit after the kind-28 count.
constexpr int kScatterPanelCapacity = (592 - 8 - 2) / 2;
// The card object the scatter leaves on panels.
constexpr int32_t kScatteredCardObject = 3507;

struct SBombDropRecord : SEffectSequenceRecord {
    int32_t panel = -1;
    int32_t countdown = 0;
};

// One blast of kind 27: three rings that go out one panel further every 26 frames.
struct SBombBlast {
    uint8_t active = 0;
    int16_t state = 100;
    int32_t frames = 0;
    int16_t panel = -1;
    uint8_t ringDone[3] = {0, 0, 0};
    uint8_t spare = 0;
};

struct SBombExplosionRecord : SEffectSequenceRecord {
    std::vector<int32_t> panels; // expired bombs about to blow
    std::vector<SBombBlast> blasts;
};

extern SEffectSequenceRecord g_HandShuffleEvent;   // 22
extern SEffectSequenceRecord g_TimedBoardEvent10;  // 23
extern SEffectSequenceRecord g_TimedBoardEvent11;  // 24
extern SEffectSequenceRecord g_HomeShuffleEvent;   // 25
extern SBombDropRecord g_BombDropEvent;            // 26
extern SBombExplosionRecord g_BombExplosionEvent;  // 27
extern SEffectSequenceRecord g_CardScatterEvent;   // 28

void View_StartHandShuffleEvent();
void View_UpdateHandShuffleEvent();
void View_StartTimedBoardEvent10();
void View_UpdateTimedBoardEvent10();
void View_StartTimedBoardEvent11();
void View_UpdateTimedBoardEvent11();
void View_StartHomeShuffle();
void View_UpdateHomeShuffle();
void View_StartBombDrop();
void View_UpdateBombDrop();
void View_StartBombExplosions();
void View_UpdateBombExplosions();
void View_StartCardObjectScatter();
void View_UpdateCardObjectScatter();

// A blast on the panel: hits whoever stands there, clears the panel's bomb, shows the explosion.
SBombBlast View_StartBombBlast(int panel);
// One frame of a blast; the blasts its rings set off go to the list.
void View_UpdateBombBlast(SBombBlast& blast, std::vector<SBombBlast>& started);
// The panel test of the ice trail's card object: a real panel, not ice, not a home unless allowed.
bool Board_CanHoldCardObject(int panel, bool allowHome);
// Applies a permutation of home ranks (players 0..3): the k-th home panel in panel order goes to
// the player whose rank is k. Players whose rank has no home panel keep theirs.
void View_ApplyHomeRanks(const int8_t ranks[4]);

// Resets the records (the turn reset).
void View_ResetFieldEventSequences();
