// The room's side of the co-op role window (profile/coop_room_link.h): the current unit entry, the
// deck and its budget, the deck page's input and pickers, the party figures and the role button.
#pragma once

void Room_InstallCoopRoomLink();

// The deck page's co-op step: the role window's input while it is open (true: the page's update
// ends), else the role button, showing the chosen entry's role, which opens the window.
bool Room_UpdateCoopRoleButton();
// The role button beside the deck points, and the window over the page while it is open.
void Room_DrawCoopRoleButtonAndWindow();
