#version 330 core
#pragma shader_stage(vertex)
// The meshes' lit shader: the four directional lights of the light table, in object space, with
// the ambient level added to each light's intensity (as the baked vertex lighting does), tinted
// by the material's diffuse colour.

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inTexCoord0;

uniform mat4 mWorldViewProj;
uniform vec4 mDiffuse;
uniform vec4 mTextureUV;     // scroll u, scroll v, fog scale, fog offset
uniform vec4 mCameraPos;     // camera position, ambient level
uniform vec4 mExtrusion;     // extrusion along the normal: y, z, x
uniform vec4 mLightDir[4];   // toward each light, in object space
uniform vec4 mLightColor[4]; // diffuse colour of each light

out vec4 vDiffuse;
out vec2 vTexCoord0;
out vec2 vTexCoord1;
out float vFog;

void main()
{
    vec3 position = inPosition + inNormal * mExtrusion.zxy;
    gl_Position = vec4(position, 1.0) * mWorldViewProj;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i)
        light += mLightColor[i].rgb * (max(0.0, dot(inNormal, mLightDir[i].xyz)) + mCameraPos.w);
    vDiffuse = vec4(min(light, vec3(1.0)), inColor.a) * mDiffuse;
    vTexCoord0 = inTexCoord0 + mTextureUV.xy;
    vTexCoord1 = vTexCoord0;
    vFog = 1.0;
}
