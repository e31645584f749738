#version 330 core
#pragma shader_stage(vertex)
// The meshes' plain shader: position by the world-view-projection matrix, the vertex colour
// (lights are baked into it) tinted by the material's diffuse colour, the texture scrolled.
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

void main()
{
    vec3 position = a_Position + a_Normal * mExtrusion.zxy;
    SetPosition(vec4(position, 1.0) * mWorldViewProj);
    v_Diffuse = a_Diffuse * mDiffuse;
    v_TexCoord0 = a_TexCoord0 + mTextureUV.xy;
    v_TexCoord1 = v_TexCoord0;
    v_Fog = 1.0;
}
