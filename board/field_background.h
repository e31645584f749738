// Drawing a field's background: the models of an entry's layers (or of its box scene), one layer
// in one draw pass, the field's camera, and previews of a list entry in a horizontal band across
// the middle of the screen. Pass 1 draws behind the board, pass 3 in front of it, pass 2 only in
// the match.
#pragma once

#include "board/field_info.h"

class CCamera;

// The texture repeat of layer `index` (0..2) for a board of m cells on its longer side and a
// texture of p pixels on its longer side: 2m / t, 2m / (t + 1), 2m / (t - 0.5) with t = p / 128.
// A denominator below 0.5 (pictures under 128 pixels) counts as 0.5.
float Board_LayerTextureRepeat(int index, int m, int p);

void Board_CreateFieldLayerModels(SFieldInfo& entry);
// The mesh flags some official entries set on their layer models once they exist.
void Board_ApplyOfficialModelSettings(SFieldInfo& entry, int n);
void Board_ApplyFieldCamera(CCamera& camera, const SFieldLayer& layer);
void Board_DrawFieldLayer(SFieldLayer& layer, int index, int pass);
void Board_DrawFieldPreviewBack(int n, int pass, CCamera& camera);
void Board_DrawFieldPreviewFront(int n, int pass, CCamera& camera);
void Board_DrawFieldScenePreview(int n, int pass, CCamera& camera);
void Board_DrawFieldPreview(int n, int part, CCamera& camera, int restoreViewport);
