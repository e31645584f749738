/*
 * Storage for the shared plane pointers, null until loading fills them.
 */
#include "shell/board_backdrops.h"

CModel* g_FieldSnowBackdropModel = nullptr;
CModel* g_AuroraBackdropModel = nullptr;
CModel* g_PanelModels[kPanelModelSlots] = {};
