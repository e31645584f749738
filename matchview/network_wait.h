// The modal panel of a pending online notice: a darkened screen, the dialog with the notice's
// texts, waiting dots, and for a spectator's seat request the host's accept and refuse buttons.
#pragma once

// Drawn only while g_OnlineMatchNotice has a kind.
void View_DrawNetworkWait();
// Milliseconds since the notice was raised (its updates at 60 a second).
int View_GetNoticeAgeMs();
