// Stand-ins for the online room pages until the online room screens are built (docs/stubs.md):
// the host's room (500-503) and a member's room (600-604). A local free battle never reaches
// them; they keep their state and draw nothing; the host's serves one join request a frame.
#pragma once

void Room_UpdateHostRoom();
void Room_UpdateMemberRoom();
void Room_DrawHostRoom();
void Room_DrawMemberRoom();
