// The window box that several screens draw behind their panels: nine tiles of 36 x 36 texels of
// system/prepar_pic5 (a corner, a horizontal edge, a vertical edge and the centre, mirrored into
// the other corners and edges), with a soft shadow 5 px right and below.
#pragma once

// (x, y) is the top-left corner. Edges that a box under 72 px has no room for are left out; a box
// without area draws nothing.
void Profile_DrawWindowBox(float x, float y, float width, float height);
