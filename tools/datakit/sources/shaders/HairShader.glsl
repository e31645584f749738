#version 330 core
#pragma shader_stage(fragment)
// The hair layers of a unit figure.
//
// useTextureColor set: the base sprite of stage 0 carries its own colours. Otherwise the base
// sprite is a grey shape: its red channel is the brightness of baseColor over it; with
// useGradient set, the m layer's alpha mixes secondColor in. The s layer's alpha darkens by
// shadowColor (its alpha is the strength), the h layer's alpha brightens towards white, and
// addColor is added on top. The draw colour multiplies the result; each mask in use cuts the
// hair where it is transparent.

in vec4 v_Diffuse;
in vec2 v_TexCoord0;

uniform sampler2D base;      // register(s0)
uniform sampler2D highlight; // register(s1)
uniform sampler2D shade;     // register(s2)
uniform sampler2D mixLayer;  // register(s3)
uniform sampler2D mask1;     // register(s4)
uniform sampler2D mask2;     // register(s5)
uniform float useMask1;
uniform float useMask2;
uniform float useGradient;
uniform float useTextureColor;
uniform vec4 vertexColor;
uniform vec4 baseColor;
uniform vec4 secondColor;
uniform vec4 addColor;
uniform vec4 shadowColor;

out vec4 o_Color;

void main()
{
    vec4 sprite = texture(base, v_TexCoord0);
    vec3 rgb = sprite.rgb;
    if (useTextureColor < 0.5) {
        vec3 tint = baseColor.rgb;
        if (useGradient > 0.5)
            tint = mix(tint, secondColor.rgb, texture(mixLayer, v_TexCoord0).a);
        rgb = tint * sprite.r;
        float dark = texture(shade, v_TexCoord0).a * shadowColor.a;
        rgb = mix(rgb, rgb * shadowColor.rgb, dark);
        rgb = mix(rgb, vec3(1.0), texture(highlight, v_TexCoord0).a * 0.5);
        rgb = min(rgb + addColor.rgb, vec3(1.0));
    }
    float alpha = sprite.a * vertexColor.a;
    if (useMask1 > 0.5)
        alpha *= texture(mask1, v_TexCoord0).a;
    if (useMask2 > 0.5)
        alpha *= texture(mask2, v_TexCoord0).a;
    o_Color = vec4(rgb * vertexColor.rgb, alpha);
}
