// The light table: four directional lights and an ambient level. The engine never hands them to
// the device's own lighting: meshes bake them into vertex colours or pass them to the vertex
// shader as constants, and a camera can look along a light.
#pragma once

#include "platform/d3d9/d3d9_lighting.h"

struct SVector3;

extern D3DLIGHT9 g_Lights[4];
// Added to every light's intensity in the vertex lighting; the fourth component of "mCameraPos".
extern float g_LightAmbient;
// The last on/off value given for each light. Nothing reads them: the lighting always uses all
// four lights, and a light never set has a zero colour.
extern int g_LightEnabled[4];

// Each takes a light number 0..3 and ignores any other.
// Makes the light directional and records the on/off value; returns `on`.
int Eng_SetLightEnabled(unsigned light, int on);
void Eng_SetAmbientLight(float level);
void Eng_SetLightColor(unsigned light, float red, float green, float blue);
// Normalises the caller's vector in place (no zero check) and stores it as the direction.
void Eng_SetLightDirection(unsigned light, SVector3& direction);
