#version 330 core
#pragma shader_stage(vertex)
// The plain shader with linear fog by view-space depth: 1 (clear) up to the fog start, 0 (all fog)
// from the fog end on.

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inTexCoord0;

uniform mat4 mWorldViewProj; // register(c16)
uniform vec4 mDiffuse;       // register(c20)
uniform vec4 mTextureUV;     // register(c21) scroll u, v; fog scale, offset
uniform vec4 mExtrusion;     // register(c22) along the normal: y, z, x
uniform vec4 mViewRows[3];   // register(c13) columns of world x view

out vec4 vDiffuse;
out vec2 vTexCoord0;
out vec2 vTexCoord1;
out float vFog;

void main()
{
    vec4 position = vec4(inPosition + inNormal * mExtrusion.zxy, 1.0);
    gl_Position = position * mWorldViewProj;
    vDiffuse = inColor * mDiffuse;
    vTexCoord0 = inTexCoord0 + mTextureUV.xy;
    vTexCoord1 = vTexCoord0;
    float viewDepth = dot(position, mViewRows[2]);
    vFog = clamp(viewDepth * mTextureUV.z + mTextureUV.w, 0.0, 1.0);
}
