#include "matchview/board_models.h"

#include <cmath>

#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/math_utils.h"

// The engine's planes lie in x and y with the picture's top towards +y and face -z. After the turn
// about z, a turn of 135 degrees about the plane's own x axis stands it up leaning back by 45
// degrees, its picture's top up and its left on the left: the facing of the board's pictures.
constexpr int kFacingTiltDegrees = 135;

int View_AngleFromDegrees(float degrees)
{
    return int(int64_t(double(degrees) * 65536.0 / 360.0) & 0xFFFF);
}

int View_AngleFromRadians(float radians)
{
    return int(int64_t(double(radians) * 65536.0 / 6.283185307179586) & 0xFFFF);
}

SBoardModelDraw View_FacingCamera(float scale)
{
    SBoardModelDraw how;
    how.scale[0] = how.scale[1] = how.scale[2] = scale;
    how.rotationZ = Eng_DegreesToAngle(-45);
    how.rotationX = Eng_DegreesToAngle(kFacingTiltDegrees);
    return how;
}

void View_DrawBoardModel(CModel* model, const SVector3& position, const SBoardModelDraw& how)
{
    if (!model)
        return;
    model->ResetTransform();
    if (how.setColour)
        model->SetMaterialColor(how.alpha, how.red, how.green, how.blue, -1);
    model->SetScale(how.scale[0], how.scale[1], how.scale[2]);
    model->SetRotationZ(how.rotationZ);
    model->SetRotationX(how.rotationX);
    model->SetRotationY(how.rotationY);
    model->SetPosition(position.x, position.y, position.z);
    model->UpdateTransform(0.0f);
    model->Draw();
}

SVector3 View_Point(float x, float y, float z)
{
    SVector3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

void View_SetPlaneLight()
{
    SVector3 down = View_Point(0.0f, -1.0f, 0.0f);
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, down);
}
