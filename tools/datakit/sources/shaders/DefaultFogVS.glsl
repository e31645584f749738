#version 330 core
#pragma shader_stage(vertex)
// The plain shader with linear fog by view-space depth: 1 (clear) up to the fog start, 0 (all fog)
// from the fog end on.
//
// The device puts its prelude after the version line: the outputs v_Diffuse, v_TexCoord0,
// v_TexCoord1 and v_Fog, and SetPosition, which takes the position in clip space.

in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Diffuse;
in vec2 a_TexCoord0;

uniform mat4 mWorldViewProj; // register(c16)
uniform vec4 mDiffuse;       // register(c20)
uniform vec4 mTextureUV;     // register(c21) scroll u, v; fog scale, offset
uniform vec4 mExtrusion;     // register(c22) along the normal: y, z, x
uniform vec4 mViewRows[3];   // register(c13) columns of world x view

void main()
{
    vec4 position = vec4(a_Position + a_Normal * mExtrusion.zxy, 1.0);
    SetPosition(position * mWorldViewProj);
    v_Diffuse = a_Diffuse * mDiffuse;
    v_TexCoord0 = a_TexCoord0 + mTextureUV.xy;
    v_TexCoord1 = v_TexCoord0;
    float viewDepth = dot(position, mViewRows[2]);
    v_Fog = clamp(viewDepth * mTextureUV.z + mTextureUV.w, 0.0, 1.0);
}
