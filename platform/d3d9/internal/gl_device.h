// The OpenGL device: created by the adapter on an SDL window made with SDL_WINDOW_OPENGL.
#pragma once

#include "platform/d3d9/d3d9.h"

// Creates the OpenGL context on the window and the device over it; null (with the reason in
// `error`) when the window cannot take an OpenGL 3.3 core context.
IDirect3DDevice9* D3D9_CreateGLDevice(SWindowHandle* window, const D3DPRESENT_PARAMETERS& parameters,
                                      uint32_t behaviourFlags, const char** error);

// Largest texture side of the OpenGL implementation (0 before a context exists).
uint32_t D3D9_GLMaxTextureSize();
