#version 330 core
#pragma shader_stage(fragment)
// Screen blend: the picture of stage 0 lightened by mColor as a screen layer would (1 - (1 - a)
// (1 - b)); the alpha is the picture's, the draw colour's and mColor's.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform vec4 mColor;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * v_Diffuse;
    vec3 rgb = vec3(1.0) - (vec3(1.0) - p.rgb) * (vec3(1.0) - mColor.rgb);
    o_Color = vec4(rgb, p.a * mColor.a);
}
