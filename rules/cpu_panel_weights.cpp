#include "rules/cpu_panel_weights.h"

#include <algorithm>
#include <iterator>

#include "board/panel.h"

namespace {

// The weights of every unit that is none of the kinds below.
int32_t SharedWeight(int32_t baseKind)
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

// Fighters (attack 2 or more) seek the neutral units and hardly fear the boss; they care less
// for healing.
int32_t FighterWeight(int32_t baseKind)
{
    switch (baseKind) {
    case PanelEncounter: case PanelEncounter2: return 16;
    case PanelBoss: case PanelBossBattle: return 0;
    case PanelHeal: case PanelHeal2: return 4;
    default: return SharedWeight(baseKind);
    }
}

// Fragile units (3 hit points or fewer) keep away from fights and drops and look for healing.
int32_t FragileWeight(int32_t baseKind)
{
    switch (baseKind) {
    case PanelEncounter: case PanelEncounter2: return -14;
    case PanelBoss: case PanelBossBattle: return -24;
    case PanelHeal: case PanelHeal2: return 16;
    case PanelDrop: case PanelDrop2: return -24;
    default: return SharedWeight(baseKind);
    }
}

// Card keepers (a hand of four) like drawing cards as much as stars.
int32_t CardKeeperWeight(int32_t baseKind)
{
    switch (baseKind) {
    case PanelDraw: case PanelDraw2: return 20;
    default: return SharedWeight(baseKind);
    }
}

// Sorted unit ids of each kind, taken from the units' attack, hit points and hand limit.
constexpr int32_t kFighters[] = {104, 112, 150, 10015, 10016, 10017, 10021, 20013, 30001};
constexpr int32_t kFragile[] = {111, 10000, 10001, 10002, 10018, 10019, 10020, 20001, 20017, 20018, 30000, 30002};
constexpr int32_t kCardKeepers[] = {109, 20015, 20030};

template <size_t N>
bool Holds(const int32_t (&ids)[N], int32_t unitId)
{
    return std::binary_search(std::begin(ids), std::end(ids), unitId);
}

} // namespace

int32_t Rule_CpuPanelKindWeight(int32_t unitId, int32_t baseKind)
{
    if (Holds(kFighters, unitId))
        return FighterWeight(baseKind);
    if (Holds(kFragile, unitId))
        return FragileWeight(baseKind);
    if (Holds(kCardKeepers, unitId))
        return CardKeeperWeight(baseKind);
    return SharedWeight(baseKind);
}
