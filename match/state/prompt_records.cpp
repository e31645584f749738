/*
 * Holds the single shared instance of each prompt record; all start inactive, with no card and no
 * challenge noted.
 */
#include "match/state/prompt_records.h"

STargetPrompt g_TargetPlayerPrompt;
int32_t g_TargetPromptCard = 0;
SDestinationPrompt g_DestinationPrompt;

SHomeStopPrompt g_HomeStopPrompt;
SHandDiscardPrompt g_HandDiscardPrompt;
SCardUseDisplay g_CardUseDisplay;
uint8_t g_CardParamsSynced = 0;

SBattleChallengePrompt g_BattleChallengePrompt;
uint8_t g_LocalHumanChallenged = 0;
