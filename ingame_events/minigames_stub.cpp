/*
 * Starts every layout rectangle of a minigame at (0, 0, 511, 255).
 */
#include "ingame_events/minigames_stub.h"

CMinigame_Base::CMinigame_Base()
{
    for (CRect& r : m_Layout)
        r.Set(0.0f, 0.0f, 511.0f, 255.0f);
}
