// The prompt when a moving unit reaches another unit: challenge it to a battle, or in the co-op
// mode heal a teammate or revive it for stars. The decision comes from the local player's click,
// the computer's rule or the network (kind 4 on channel 39), and is carried out on every machine.
// Also the unit portrait in its rotating medallion and the YES/NO button pair other screens share.
#pragma once

#include <cstdint>
#include <string>

#include "shell/base/input_records.h"
#include "match/state/prompt_records.h"

constexpr int32_t kBattleChallengeChannel = 39;
constexpr int32_t kBattleChallengeMessageKind = 4;

void View_StartBattleChallenge(int challenger, int target);
void View_UpdateBattleChallenge();
void View_DrawBattleChallenge();
// The player's face in a rotating medallion centred on (x, y); nothing for an invalid player.
void View_DrawUnitPortrait(int player, int x, int y, int expression, int widthSize, int heightSize,
                           uint32_t faceColour, uint32_t frameColour);
// YES and NO, drawn only when the owner is the local human.
void View_DrawPromptButtons(const int* owner, const int* hovered, int dx, int dy);
// The button under the pointer (0 YES, 1 NO, -1 none); also lets the camera be dragged.
void View_HitTestPromptButtons(const SInputState& input, int& out, int dx);
// The row of the prompt buttons: H / 2 + trunc((H - 720) x 0.08333) + dy + trunc(46 / camera
// scale), at most H - 220.
int View_PromptButtonRowY(int dy);
