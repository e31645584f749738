#include "match/state/minigame_base.h"

CMinigame_Base::CMinigame_Base()
{
    for (CRect& r : m_Layout)
        r.Set(0.0f, 0.0f, 511.0f, 255.0f);
}
