#version 330 core
#pragma shader_stage(fragment)
// The picture of stage 0 times mColor and the draw colour; the alpha runs from mAlphaTop at the
// top of the picture to mAlphaBottom at its bottom.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform vec4 mColor;
uniform float mAlphaTop;
uniform float mAlphaBottom;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * mColor * v_Diffuse;
    p.a *= mix(mAlphaTop, mAlphaBottom, clamp(v_TexCoord0.y, 0.0, 1.0));
    o_Color = p;
}
