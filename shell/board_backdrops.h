// Board graphics that the shell's texture loading makes and the board draws with: the snow and
// aurora backdrop planes and the panel planes indexed by 4 x panel kind + variant (index 120 is
// the flat plane the panels' colour overlays use).
#pragma once

class CModel;

constexpr int kPanelModelSlots = 128;
constexpr int kAreaOverlayPanelModel = 120;

extern CModel* g_FieldSnowBackdropModel;
extern CModel* g_AuroraBackdropModel;
extern CModel* g_PanelModels[kPanelModelSlots];
