// Stand-in for the results' co-op unlock strip, until the co-op unlock icons are built
// (docs/stubs.md): the strip's bar, with no icons on it (the roles' unlock tables are empty).
#pragma once

void Profile_DrawResultsCoopUnlockStrip(int x, int y);
