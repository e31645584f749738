// The start of a chapter (phase 100): the peers are brought into step (the discard pile, the
// chapter's forced board event, the match seed), the chapter's board events are queued, the
// chapter timers counted down, the chapter bonus given, and the turn goes to slot 0.
#pragma once

#include <cstdint>

#include "match/state/game_messages.h"

// The chapter-start message: kind 10 on channel 46; payload from offset 8: 48 discard-pile ids as
// 16-bit values, 16 reserved bytes, the forced board event (16-bit, -1 none).
constexpr int32_t kChapterStartChannel = 46;
constexpr int32_t kChapterStartMessageKind = 10;
// The discard-pile cards one chapter-start message carries: 48 at the front, 235 more after the
// forced event, with their count in the reserved word at payload offset 96.
constexpr int kChapterStartPileCapacity = 48 + (kGamePacketBytes - 8 - 114) / 2;

void Match_UpdateChapterStartPhase();
// Step 4d of the chapter start: the chapter's board events in schedule order (tests read it).
void Match_QueueChapterBoardEvents(int chapter);
// Step 7f, online: the remote humans seated now and their members' reported levels are added to
// the match's sums, which the results read (whether the match counts, its experience factor).
void Match_CountRemoteHumansForChapter();
