#version 330 core
#pragma shader_stage(fragment)
// A pet's layer: the picture of stage 0 in the layer's colour (the vertex colour) and the draw's
// colour. A multiply layer (alphaToWhite 1) fades to white where its picture is clear, so that
// under multiply blending it leaves the layers below as they are.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D sprite; // register(s0)
uniform float alphaToWhite;
uniform vec4 color;

out vec4 o_Color;

void main()
{
    vec4 colour = texture(sprite, v_TexCoord0) * v_Diffuse * color;
    if (alphaToWhite > 0.5)
        colour = vec4(mix(vec3(1.0), colour.rgb, colour.a), 1.0);
    o_Color = colour;
}
