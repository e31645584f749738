#version 330 core
#pragma shader_stage(fragment)
// A field layer with a second picture laid over it: the picture of stage 1, tinted by
// mBlendDiffuse.rgb, covers the picture of stage 0 by its own alpha times mBlendDiffuse.a (the
// layer fades the second picture in by raising it); then the draw colour. The alpha is the first
// picture's.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform sampler2D layer;   // register(s1)
uniform vec4 mBlendDiffuse;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0);
    vec4 q = texture(layer, v_TexCoord0);
    vec3 rgb = mix(p.rgb, q.rgb * mBlendDiffuse.rgb, clamp(q.a * mBlendDiffuse.a, 0.0, 1.0));
    o_Color = vec4(rgb, p.a) * v_Diffuse;
}
