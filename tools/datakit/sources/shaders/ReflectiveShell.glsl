#version 330 core
#pragma shader_stage(fragment)
// A shell of light: the shine of stage 0 (sampled with wrapping) drifts across the shell as time
// runs, and a second, slower copy crosses it; the mask of stage 1, fixed to the shell, keeps the
// shine inside its rim. The draw colour tints it.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D shine; // register(s0)
uniform sampler2D mask;  // register(s1)
uniform float time;

out vec4 o_Color;

void main()
{
    vec4 a = texture(shine, v_TexCoord0 + vec2(time * 0.31, time * 0.17));
    vec4 b = texture(shine, v_TexCoord0 * 0.7 + vec2(-time * 0.11, time * 0.23));
    vec4 s = max(a, b * 0.8);
    float rim = texture(mask, v_TexCoord0).a;
    o_Color = vec4(s.rgb, s.a * rim) * v_Diffuse;
}
