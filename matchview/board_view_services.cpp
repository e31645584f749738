/*
 * Forwards the board's request for flowers to the flower code.
 */
#include "matchview/board_view_services.h"

#include "matchview/flower_bloom.h"

void View_AttachFlowerGroup(int panelIndex, CPanelCardObject& object)
{
    View_PlantPanelFlowers(panelIndex, object);
}
