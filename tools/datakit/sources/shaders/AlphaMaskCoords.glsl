#version 330 core
#pragma shader_stage(fragment)
// A region of a picture shown through a mask of its own: stage 0 is read at the draw's texture
// coordinates, which cover SamplerTexCoords (left, top, width, height as fractions of the
// picture); the mask of stage 1 is stretched over that region, so its alpha cuts the region as a
// whole (a round medallion out of a square portrait).

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D picture; // register(s0)
uniform sampler2D mask;    // register(s1)
uniform vec4 SamplerTexCoords;

out vec4 o_Color;

void main()
{
    vec4 p = texture(picture, v_TexCoord0) * v_Diffuse;
    vec2 size = max(SamplerTexCoords.zw, vec2(1.0 / 4096.0));
    vec2 inRegion = (v_TexCoord0 - SamplerTexCoords.xy) / size;
    p.a *= texture(mask, clamp(inRegion, 0.0, 1.0)).a;
    o_Color = p;
}
