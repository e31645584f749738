// The players' records made safe to draw at every match start, on every machine and on every road
// into a match (the room's start and the command line's match run): units and looks that do not
// exist are replaced by defaults, the unit graphics are loaded (figures on the board and the
// portraits in the player windows) and the name plates' texts are rebuilt.
#pragma once

// For every record of g_Players: a unit that is not a playable one becomes unit 100; each look's
// colour, hair colour, hat and outfit that the unit cannot wear go back to their defaults; dice
// skins outside 0..48 and home marks outside 0..23 become 0; the partner of 20034 takes the first
// look's hat and pose; the name text is made from the encoded name. The graphics are loaded unless nothing is drawn (Game_SkipsMatchDrawing): the
// pair 20018 / 20017 into the two sets with the two looks, 20034 with its partner 20035 in the
// second look, any other unit with its first look.
void Room_PrepareMatchStartPlayers();
