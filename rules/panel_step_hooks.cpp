/*
 * Forwards two requests of the card effects through function pointers in one shared table; while a
 * pointer is unset, its call does nothing.
 */
#include "rules/panel_step_hooks.h"

namespace {

SPanelStepHooks g_PanelStepHooks;

} // namespace

void Rule_SetPanelStepHooks(const SPanelStepHooks& hooks)
{
    g_PanelStepHooks = hooks;
}

void Rule_OnPlayerStepOnPanel(int player)
{
    if (g_PanelStepHooks.stepOnPanel)
        g_PanelStepHooks.stepOnPanel(player);
}

void Rule_OpenCardDrawSequence(int player, int panel, int count, const SHandCard& card)
{
    if (g_PanelStepHooks.openCardDrawSequence)
        g_PanelStepHooks.openCardDrawSequence(player, panel, count, card);
}
