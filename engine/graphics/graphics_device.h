// The one graphics device of the program: start-up (adapter, formats, device kind, presentation
// parameters, default states), the per-frame calls (begin and end of the scene, clears, present)
// and the destruction at shutdown, with the engine's running estimate of video memory.
#pragma once

#include <cstdint>

#include "engine/graphics/resource_list.h"
#include "platform/d3d9/d3d9.h"

class CSurface;

// Capability summary read from the device's capability record.
struct SDeviceCaps {
    bool hardwareRasterization = false;
    bool hardwareTransformAndLight = false;
    bool pureDevice = false;
    uint32_t vertexShaderVersion = 0;
    uint32_t pixelShaderVersion = 0;
    uint32_t maxSimultaneousTextures = 0;
    uint32_t maxVertexShaderConstants = 0;
    // Only logged.
    bool wBuffer = false;
    bool anisotropy = false;
    uint32_t maxTextureWidth = 0, maxTextureHeight = 0;
    uint32_t maxTextureBlendStages = 0;
    uint32_t maxPrimitiveCount = 0;
    uint32_t maxVertexIndex = 0;
    float maxPointSize = 0.0f;
    uint32_t maxActiveLights = 0;
    uint32_t maxVertexBlendMatrixIndex = 0;
    bool blendOperations = false;
    uint32_t maxAnisotropy = 0;
    bool projectedTextures = false;
    bool textureCapsBit26 = false;
    bool nonPowerOfTwoTextures = false;
    bool nonSquareTextures = false;
    bool mipMaps = false, cubeMaps = false, volumeMaps = false;
};

using DeviceResetHookFn = void (*)();

extern IDirect3D9* g_Direct3D;
extern IDirect3DDevice9* g_Device;
extern D3DPRESENT_PARAMETERS g_PresentParameters;
extern D3DFORMAT g_BackBufferFormat;
extern D3DFORMAT g_DesktopFormat;
extern D3DFORMAT g_FullScreenFormat32, g_FullScreenFormat16;
extern D3DFORMAT g_TextureFormatNormal, g_TextureFormatAlpha, g_TextureFormatFullColor;
extern int g_FullColorScreen;
extern int g_FullColorTextures;
extern SDeviceCaps g_DeviceCaps;
extern int g_DeviceKind;
extern int g_SoftwareVertexProcessing;
extern int g_MaxSkinMatrices;
extern int g_VideoMemoryUsed, g_VideoMemoryPeak;
extern CSurface* g_CurrentDepthBuffer;
extern uint8_t g_GraphicsShutDown;
extern DeviceResetHookFn g_BeforeDeviceReset;
extern DeviceResetHookFn g_AfterDeviceReset;
extern IDirect3DVertexShader9* g_DefaultVertexShader;
extern IDirect3DVertexDeclaration9* g_DefaultVertexDeclaration;
extern SResourceList g_SceneList;

// Start-up and shutdown (the application shell calls them).
bool Eng_InitGraphics();
void Eng_DestroyGraphics();
void Eng_InitScene();
void Eng_EnableFullColorScreen();
void Eng_EnableFullColorTextures();
bool Eng_IsGraphicsShutDown();

// The start-up steps.
bool Eng_DetectAdapterFormats();
bool Eng_ChooseDeviceKind();
bool Eng_BuildPresentParameters(int windowed, int paintDriven);
bool Eng_CreateDevice();
bool Eng_CheckCreatedDeviceCaps();
bool Eng_ApplyDefaultStates();
void Eng_ReadDeviceCaps(const D3DCAPS9& caps);
void Eng_LogDeviceCaps();

IDirect3DDevice9* Eng_GetDevice();
// Back buffer 0 of swap chain 0; the caller releases it.
bool Eng_GetBackBuffer(IDirect3DSurface9** surface);

// Per frame.
bool Eng_BeginScene();
HRESULT Eng_EndScene();
void Eng_ClearColor(uint32_t color);
void Eng_ClearDepth(float depth);
// Presents the frame; a lost device is reset when the window is active. Raises g_PresentCounter.
HRESULT Eng_Present();
// Makes the back buffer render target 0 again.
void Eng_SetBackBufferRenderTarget();

// Texts for the log.
int Eng_FormatBytesPerPixel(D3DFORMAT format);
// The identifier of an object in the log lines (its address, cut to 32 bits).
uint32_t Eng_LogId(const void* object);
// The video-memory estimate in MB.
double Eng_VideoMemoryMegabytes();
const char* Eng_FormatName(D3DFORMAT format);
const char* Eng_ErrorText(HRESULT result);
