// The seats' figures on the online room page: figure i shows the unit of member record i in its two
// looks (drawn while the seat's record is connected). The session sets them as members join, move
// or take over the room; the room draws them.
#pragma once

class CMenuCharacter;

extern CMenuCharacter g_RoomFigures[4];

// Every seat's figure made again from its record (records 0..3): cleared, then given the record's
// unit and looks when it has a playable one.
void Net_RefreshMemberFigures();
// Seat `slot` shows its record's unit and looks, reloading only what changed; a record without a
// playable unit (or a slot outside 0..3) clears it.
void Room_ShowMemberFigure(int slot);
// After the host's player slots: every seat whose record names a unit shows it.
void Room_ShowSeatedFigures();
void Room_ClearMemberFigures();
void Room_SwapMemberFigures(int a, int b);
