// The room's side of the co-op role window (profile/coop_room_link.h): the current unit entry, the
// deck and its budget, the deck page's input and pickers, the party figures and the role button.
#pragma once

void Room_InstallCoopRoomLink();
