#version 330 core
#pragma shader_stage(fragment)
// Multiply: the picture of stage 0 times the picture of stage 1 and the draw colour.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform sampler2D layer;   // register(s1)

out vec4 o_Color;

void main()
{
    o_Color = texture(picture, v_TexCoord0) * texture(layer, v_TexCoord0) * v_Diffuse;
}
