#version 330 core
#pragma shader_stage(fragment)
// A pet beside its owner: the pet's picture of stage 0 in vertexColor and the draw colour; with
// useMask1 set, the mask of stage 1 cuts it where the mask is transparent.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D sprite; // register(s0)
uniform sampler2D mask1;  // register(s1)
uniform float useMask1;
uniform vec4 vertexColor;

out vec4 o_Color;

void main()
{
    vec4 colour = texture(sprite, v_TexCoord0) * vertexColor * v_Diffuse;
    if (useMask1 > 0.5)
        colour.a *= texture(mask1, v_TexCoord0).a;
    o_Color = colour;
}
