#version 330 core
#pragma shader_stage(fragment)
// The picture of stage 0 times mColor and the draw colour, cut by the alpha of the masks on stages
// 1 and 2.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform sampler2D mask;    // register(s1)
uniform sampler2D mask2;   // register(s2)
uniform vec4 mColor;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * mColor * v_Diffuse;
    p.a *= texture(mask, v_TexCoord0).a * texture(mask2, v_TexCoord0).a;
    o_Color = p;
}
