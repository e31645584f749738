/*
 * Defines the one global match state, which starts at turn 0.
 */
#include "core/state.h"

SMatchState g_MatchState;
