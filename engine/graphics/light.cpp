/*
 * Writes straight into one shared table, so vertex colours baked earlier keep the old lights until
 * the mesh is baked again.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/vector_math.h"

D3DLIGHT9 g_Lights[4] = {};
float g_LightAmbient = 0.0f;
int g_LightEnabled[4] = {};

int Eng_SetLightEnabled(unsigned light, int on)
{
    if (light < 4) {
        g_Lights[light].Type = D3DLIGHT_DIRECTIONAL;
        g_LightEnabled[light] = on;
    }
    return on;
}

void Eng_SetAmbientLight(float level)
{
    g_LightAmbient = level;
}

void Eng_SetLightColor(unsigned light, float red, float green, float blue)
{
    if (light < 4)
        g_Lights[light].Diffuse = D3DCOLORVALUE{red, green, blue, 1.0f};
}

void Eng_SetLightDirection(unsigned light, SVector3& direction)
{
    if (light >= 4)
        return;
    // A direction of (0, -2, 0) has length 2 and becomes (0, -1, 0), in the caller's vector too.
    const float length = Eng_LengthVector3(direction);
    direction.x /= length;
    direction.y /= length;
    direction.z /= length;
    g_Lights[light].Direction = D3DVECTOR{direction.x, direction.y, direction.z};
}
