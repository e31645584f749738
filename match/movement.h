// The movement phases: 300 takes the roll and computes the routes, 310 stands on a panel and picks
// the next one (from the planned route, the only exit or the destination prompt) or ends the move
// and queues the events of the panel stopped on, 311 walks the step and handles arrival (meetings,
// the home-stop offer, a trap stop, ice slides).
#pragma once

void Match_UpdateMovementRollPhase();
// Phases 310 and 311.
void Match_UpdateMovementPhase();
// The landing events of the panel the player stops on (the table of panel kinds), pushed in
// order onto the event queue.
void Match_QueueLandingEvents(int player);
