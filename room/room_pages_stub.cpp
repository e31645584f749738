/*
 * Returns at once, leaving what the frame has already painted.
 */
#include "room/room_pages_stub.h"

void Room_DrawDeckPage() {}
