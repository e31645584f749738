#version 330 core
#pragma shader_stage(vertex)
in vec3 a_Position;
uniform mat4 m; // register(c16)
uniform vec4 rows[3]; // register(c13)
uniform vec2 uv[2];
uniform vec3 tint;
void main() { SetPosition(vec4(a_Position, 1.0) * m); }
