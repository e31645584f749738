// Kept for callers written against the card rules' stand-in: the card rules now live in the
// headers below.
#pragma once

#include "rules/card_play_rules.h"
#include "rules/card_use_rules.h"
#include "rules/status_triggers.h"
