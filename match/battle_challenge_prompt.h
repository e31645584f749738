// The prompt when a moving unit reaches another unit: challenge it to a battle, or in the co-op
// mode heal a teammate or revive it for stars. The decision comes from the local player's click,
// the computer's rule or the network (kind 4 on channel 39), and is carried out on every machine.
// The YES/NO button pair's row and hit boxes are here too (other prompts share them); the prompt's
// look, the unit portrait in its medallion and the buttons: matchview/battle_challenge_prompt_draw.h.
#pragma once

#include <cstdint>

#include "shell/base/input_records.h"
#include "match/state/prompt_records.h"

constexpr int32_t kBattleChallengeChannel = 39;
constexpr int32_t kBattleChallengeMessageKind = 4;

void View_StartBattleChallenge(int challenger, int target);
void View_UpdateBattleChallenge();
// The button under the pointer (0 YES, 1 NO, -1 none); also lets the camera be dragged.
void View_HitTestPromptButtons(const SInputState& input, int& out, int dx);
// The row of the prompt buttons: H / 2 + trunc((H - 720) x 0.08333) + dy + trunc(46 / camera
// scale), at most H - 220.
int View_PromptButtonRowY(int dy);
