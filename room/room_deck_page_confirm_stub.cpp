/*
 * Keeps a running count of confirmations; the countdown step always answers false.
 */
#include "room/room_deck_page_confirm_stub.h"

int g_RoomConfirmDeckCalls = 0;

void Room_ConfirmDeck()
{
    ++g_RoomConfirmDeckCalls;
}

bool Room_UpdateCountdown()
{
    return false;
}
