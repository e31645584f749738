// The deck page's confirmation and the match start: the local player's choice into its record,
// the online choice countdown, the deck's empty slots filled, the readiness check and the host's
// match set-up (computer players, field, field events, draw-pile order, the special values of some
// game modes), the end of a start on every machine, and an online room's way back from the deck
// phase to its room page.
#pragma once

#include <cstdint>

// The match's field was drawn at the start from a random choice; the three field-event slots as
// they were chosen, before they were resolved for the field.
extern uint8_t g_RoomRandomFieldFlag;
extern int16_t g_RoomSavedFieldEvents[3];

void Room_ConfirmDeck();
// The countdown step of the deck page; true when it confirmed the deck.
bool Room_UpdateCountdown();
// Fills the empty slots of the local player's deck (co-op: the default co-op deck shuffled;
// otherwise the collection's free copies shuffled, card 150 once they run out).
void Room_AutoFillDeck();
// Starts the match when every player is ready; nothing otherwise.
void Room_StartMatch();
void Room_FinishMatchStart();
void Room_ResetToPlayerPage();
