#version 330 core
#pragma shader_stage(fragment)
// The picture of stage 0 times mColor and the draw colour.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform vec4 mColor;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * mColor * v_Diffuse;
    o_Color = p;
}
