#version 330 core
#pragma shader_stage(vertex)
// The meshes' lit shader: the four directional lights of the light table, in object space, with
// the ambient level added to each light's intensity (as the baked vertex lighting does), tinted
// by the material's diffuse colour.
//
// The device puts its prelude after the version line: the outputs v_Diffuse, v_TexCoord0,
// v_TexCoord1 and v_Fog, and SetPosition, which takes the position in clip space.

in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Diffuse;
in vec2 a_TexCoord0;

uniform mat4 mWorldViewProj;
uniform vec4 mDiffuse;
uniform vec4 mTextureUV;     // scroll u, scroll v, fog scale, fog offset
uniform vec4 mCameraPos;     // camera position, ambient level
uniform vec4 mExtrusion;     // extrusion along the normal: y, z, x
uniform vec4 mLightDir[4];   // toward each light, in object space
uniform vec4 mLightColor[4]; // diffuse colour of each light

void main()
{
    vec3 position = a_Position + a_Normal * mExtrusion.zxy;
    SetPosition(vec4(position, 1.0) * mWorldViewProj);
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i)
        light += mLightColor[i].rgb * (max(0.0, dot(a_Normal, mLightDir[i].xyz)) + mCameraPos.w);
    v_Diffuse = vec4(min(light, vec3(1.0)), a_Diffuse.a) * mDiffuse;
    v_TexCoord0 = a_TexCoord0 + mTextureUV.xy;
    v_TexCoord1 = v_TexCoord0;
    v_Fog = 1.0;
}
