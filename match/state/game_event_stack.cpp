/*
 * Runs the match's modal events one at a time: each update goes to the top event, and an ended one
 * costs an update of its own to be removed. Drawing walks the whole stack instead.
 */
#include "match/state/game_event_stack.h"

#include <cstddef>

#include "shell/base/frame_globals.h"

std::vector<CQZAGameEvent*> g_GameEventStack;
CQZAGameEvent* g_GameEventSlots[kGameEventSlots] = {};
uint8_t g_SolenneHyperUsed = 0;
int32_t g_SnatchedStars = 0;

namespace {

bool FirstUpdateOfFrame()
{
    // With 3 updates a frame, counters 6 and 9 pass while 7 and 8 do not. The first test also
    // keeps a count of 0 out of the modulo.
    return g_UpdatesPerFrame <= 0 || g_UpdateCounter % g_UpdatesPerFrame == 0;
}

} // namespace

bool Evt_IsStackEmpty()
{
    return g_GameEventStack.empty();
}

bool Evt_IsNoExclusiveEventActive()
{
    for (const CQZAGameEvent* e : g_GameEventStack)
        if (e && e->IsActive() && e->GetDrawFlag() == 2)
            return false;
    return true;
}

bool Evt_RunEventStackStep(const SInputState& input)
{
    if (g_GameEventStack.empty())
        return false;
    CQZAGameEvent* top = g_GameEventStack.back();
    if (!top || !top->IsActive()) {
        g_GameEventStack.pop_back();
        return true;
    }
    const bool tick = top->GetKind() != 2 || FirstUpdateOfFrame();
    // Input is handed over even on updates without a tick, so a kind-2 event does not miss a press
    // between frames.
    top->SetInput(&input);
    if (tick)
        top->Tick();
    return true;
}

void Evt_DrawEventLayer(int layer)
{
    // By index, so that a draw that pushes an event cannot break the walk.
    for (std::size_t i = 0; i < g_GameEventStack.size(); ++i) {
        CQZAGameEvent* e = g_GameEventStack[i];
        if (e && e->IsActive() && (e->GetDrawFlag() == 0) == (layer == 0))
            e->Draw();
    }
}
