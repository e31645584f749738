#version 330 core
#pragma shader_stage(fragment)
// The picture of stage 0 in the draw colour, cut by the alpha of the mask on stage 1 and of the
// second mask on stage 2.
// mColorAddColor.rgb is added on top, scaled by its alpha.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform sampler2D mask;    // register(s1)
uniform sampler2D mask2;   // register(s2)
uniform vec4 mColorAddColor;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * v_Diffuse;
    float alpha = p.a * texture(mask, v_TexCoord0).a;
    alpha *= texture(mask2, v_TexCoord0).a;
    vec3 rgb = min(p.rgb + mColorAddColor.rgb * mColorAddColor.a, vec3(1.0));
    o_Color = vec4(rgb, alpha);
}
