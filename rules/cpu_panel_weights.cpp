#include "rules/cpu_panel_weights.h"

#include "board/panel.h"

int32_t Rule_CpuPanelKindWeight(int32_t, int32_t baseKind)
{
    switch (baseKind) {
    case PanelBonus: case PanelBonus2: return 20;
    case PanelDraw: case PanelDraw2: return 12;
    case PanelHeal: case PanelHeal2: return 8;
    case PanelHome: return 5;
    case PanelWarp: case PanelWarpMove: case PanelWarpMove2: return 2;
    case PanelMove: case PanelMove2: return 0;
    case PanelEncounter: case PanelEncounter2: return -2;
    case PanelBoss: case PanelBossBattle: return -10;
    case PanelDrop: case PanelDrop2: return -20;
    default: return 0;
    }
}
