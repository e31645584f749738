#version 330 core
#pragma shader_stage(fragment)
// A picture turned towards a colour: stage 0 in the draw colour, mixed towards mColorAddColor.rgb
// by mColorAddColor.a; the alpha is the picture's times mFinalAlpha (the afterimage copies of a
// unit fade with it).

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform vec4 mColorAddColor;
uniform float mFinalAlpha;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * v_Diffuse;
    vec3 rgb = mix(p.rgb, mColorAddColor.rgb, clamp(mColorAddColor.a, 0.0, 1.0));
    o_Color = vec4(rgb, p.a * mFinalAlpha);
}
