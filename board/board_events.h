// What the board asks of the in-match events above it (ingame_events/): a snapshot's bomb on a
// panel gets its wobble, and in the snow mode a panel's pile grows or previews its next level as
// its visits age. The start-up installs the events'; without it a bomb keeps the wobble it had
// and no pile changes.
#pragma once

class CPanel;
struct SPanelBombMotion;

struct SBoardEventHooks {
    // Drift, angle, spin, scale and alpha of a bomb that appears on a panel.
    void (*initPanelBombMotion)(SPanelBombMotion& motion) = nullptr;
    // The snow mode's step of a panel after its visit counter aged.
    void (*snowModePanelStep)(CPanel& panel) = nullptr;
};
void Board_SetEventHooks(const SBoardEventHooks& hooks);

void Board_InitPanelBombMotion(SPanelBombMotion& motion);
void Board_SnowModePanelStep(CPanel& panel);
