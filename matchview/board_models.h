// Drawing one plane model on the board in the order every board picture uses: reset, material
// colour, scale, rotation Z, rotation X, rotation Y, position, world matrix, draw. A plane "facing
// the camera" turns -45 degrees about z, then about its own x axis so that it stands up leaning back
// by 45 degrees towards the match camera, the picture upright and unmirrored.
#pragma once

#include "engine/graphics/vector_math.h"

class CModel;

struct SBoardModelDraw {
    bool setColour = true;
    float alpha = 1.0f, red = 1.0f, green = 1.0f, blue = 1.0f;
    float scale[3] = {1.0f, 1.0f, 1.0f};
    int rotationZ = 0; // 16-bit angles
    int rotationX = 0;
    int rotationY = 0;
};

// The 16-bit angle of a turn in degrees (any float; the low 16 bits kept).
int View_AngleFromDegrees(float degrees);
// The 16-bit angle of a turn in radians.
int View_AngleFromRadians(float radians);

SBoardModelDraw View_FacingCamera(float scale = 1.0f);
// Nothing for a null model.
void View_DrawBoardModel(CModel* model, const SVector3& position, const SBoardModelDraw& how);
SVector3 View_Point(float x, float y, float z);
// The light every board and effect plane is made under (a plane bakes the light into its vertex
// colours when it is made): light 0 white from above with full ambient, so that the pictures show
// as they are. The start-up's loads and the match's effect graphics set it before they make planes.
void View_SetPlaneLight();
