#version 330 core
#pragma shader_stage(fragment)
uniform sampler2D t; // register(s3)
uniform vec4 c[2]; // register(c222)
uniform float f;
