#version 330 core
#pragma shader_stage(vertex)
// The meshes' plain shader: position by the world-view-projection matrix, the vertex colour
// (lights are baked into it) tinted by the material's diffuse colour, the texture scrolled.

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inTexCoord0;

uniform mat4 mWorldViewProj; // register(c16)
uniform vec4 mDiffuse;       // register(c20)
uniform vec4 mTextureUV;     // register(c21) scroll u, v; fog scale, offset
uniform vec4 mExtrusion;     // register(c22) along the normal: y, z, x

out vec4 vDiffuse;
out vec2 vTexCoord0;
out vec2 vTexCoord1;
out float vFog;

void main()
{
    vec3 position = inPosition + inNormal * mExtrusion.zxy;
    gl_Position = vec4(position, 1.0) * mWorldViewProj;
    vDiffuse = inColor * mDiffuse;
    vTexCoord0 = inTexCoord0 + mTextureUV.xy;
    vTexCoord1 = vTexCoord0;
    vFog = 1.0;
}
