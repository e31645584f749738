// The model factories' shared step: writing staging vertices from separate arrays.
#pragma once

#include "engine/graphics/mesh.h"

// Writes count staging vertices: position and normal from the arrays, the second position and
// normal copied from them, colour 0xFFFFFFFF, both texture-coordinate pairs from the uv. The
// blend fields between the second normal and the colour are left as they were.
void Eng_WriteModelVertices(SModelVertex* out, const SVector3* positions, const SVector3* normals,
                            const SVector2* uvs, int count);
