// The reset of the event sequences at the match setup: every block of the panel, board-event,
// panel-card, norma and winner sequences, and the tallies of the damage and knock-out rules.
#pragma once

void Match_ResetEventSequences();
