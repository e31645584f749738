/*
 * Forwards two board events through a stored table of callbacks; a null callback makes its event
 * do nothing.
 */
#include "board/board_events.h"

namespace {

SBoardEventHooks s_Events;

} // namespace

void Board_SetEventHooks(const SBoardEventHooks& hooks)
{
    s_Events = hooks;
}

void Board_InitPanelBombMotion(SPanelBombMotion& motion)
{
    if (s_Events.initPanelBombMotion)
        s_Events.initPanelBombMotion(motion);
}

void Board_SnowModePanelStep(CPanel& panel)
{
    if (s_Events.snowModePanelStep)
        s_Events.snowModePanelStep(panel);
}
