/*
 * Starts, runs and shuts down the Direct3D 9 device, and names formats and errors for the log.
 * Start-up is a chain in which each step feeds the next: formats and device kind decide the
 * present parameters, those create the device, and the created device's caps and default states
 * complete it. The results live in globals that the rest of the engine reads. Per-frame calls do
 * nothing or report failure while there is no device, and a lost device is handed over to
 * Eng_ResetDevice when presenting.
 */
#include "engine/graphics/graphics_device.h"

#include <cstdio>
#include <cstring>

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/graphics/device_reset.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"

IDirect3D9* g_Direct3D = nullptr;
IDirect3DDevice9* g_Device = nullptr;
D3DPRESENT_PARAMETERS g_PresentParameters;
D3DFORMAT g_BackBufferFormat = D3DFMT_UNKNOWN;
D3DFORMAT g_DesktopFormat = D3DFMT_UNKNOWN;
// The full-screen formats found for the client size, one of 32 and one of 16 bits; unknown means
// that no such mode was found.
D3DFORMAT g_FullScreenFormat32 = D3DFMT_UNKNOWN, g_FullScreenFormat16 = D3DFMT_UNKNOWN;
// Three choices for textures: normal, with alpha, and full colour. Eng_DetectAdapterFormats fills
// all of them before it returns true.
D3DFORMAT g_TextureFormatNormal = D3DFMT_UNKNOWN, g_TextureFormatAlpha = D3DFMT_UNKNOWN,
          g_TextureFormatFullColor = D3DFMT_UNKNOWN;
// A request, not a result: a 16-bit format is still used when no 32-bit mode fits.
int g_FullColorScreen = 0;
int g_FullColorTextures = 0;
SDeviceCaps g_DeviceCaps;
// Row of kDeviceKinds: first the kind chosen from the caps, then the kind the device was really
// created with.
int g_DeviceKind = 0;
int g_SoftwareVertexProcessing = 0;
// Matches 96 vertex shader constants in the formula of RecomputeSkinMatrices: (96 − 27) / 3 = 23.
int g_MaxSkinMatrices = 23;
// Estimates in bytes, added up by the engine and not asked from the driver.
int g_VideoMemoryUsed = 0, g_VideoMemoryPeak = 0;
// When null, a device reset leaves the automatic depth buffer in place.
CSurface* g_CurrentDepthBuffer = nullptr;
// Lets late owners of textures find out that the device is gone before they release anything.
uint8_t g_GraphicsShutDown = 0;
DeviceResetHookFn g_BeforeDeviceReset = nullptr;
DeviceResetHookFn g_AfterDeviceReset = nullptr;
IDirect3DVertexShader9* g_DefaultVertexShader = nullptr;
IDirect3DVertexDeclaration9* g_DefaultVertexDeclaration = nullptr;
SResourceList g_SceneList;

namespace {

// Requirements stored beside the caps.
uint32_t g_RequiredVertexShaderVersion = 0;
// Eng_InitGraphics sets this and the texture requirement to zero, so neither rules out a device in
// Eng_ChooseDeviceKind.
uint32_t g_RequiredPixelShaderVersion = 0;
uint32_t g_RequiredSimultaneousTextures = 0;
bool g_RequireSimultaneousTextures = false;

struct SDeviceKindRow {
    D3DDEVTYPE type;
    uint32_t behaviour;
};
// Ordered from the most hardware support to the least. Eng_CreateDevice walks down this order, so
// a new row must keep it, and the kind numbers tested elsewhere are positions in this table.
const SDeviceKindRow kDeviceKinds[4] = {
    {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE},
    {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
};

// 3145728 bytes give 3.0.
double Megabytes(int bytes)
{
    return double(bytes) / 1024.0 / 1024.0;
}

void RaiseVideoMemory(int bytes)
{
    g_VideoMemoryUsed += bytes;
    if (g_VideoMemoryUsed > g_VideoMemoryPeak)
        g_VideoMemoryPeak = g_VideoMemoryUsed;
}

// The size of the desktop, or of the client area when the display mode cannot be read, so the
// caller gets a usable size before Direct3D exists too.
void ScreenSize(int& width, int& height)
{
    D3DDISPLAYMODE mode{};
    if (g_Direct3D && D3D_SUCCEEDED(g_Direct3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode))) {
        width = int(mode.Width);
        height = int(mode.Height);
    } else {
        width = g_ClientWidth;
        height = g_ClientHeight;
    }
}

void RecomputeSkinMatrices()
{
    // Each matrix takes three constants, after 27 are set aside: 256 constants give 229 / 3 = 76,
    // rounded down. With no constants reported, the earlier value stays.
    if (g_DeviceCaps.maxVertexShaderConstants != 0)
        g_MaxSkinMatrices = int((g_DeviceCaps.maxVertexShaderConstants - 27u) / 3u);
}

// The default vertex shader of the scene start-up, in the form of the game's shader files.
const char kDefaultVertexShaderSource[] =
    "#version 330 core\n"
    "#pragma shader_stage(vertex)\n"
    "// The default vertex shader: position by the matrix in constants 0-3, colour times the\n"
    "// colour in constant 4, texture coordinates passed through.\n"
    "in vec3 a_Position;\n"
    "in vec4 a_Diffuse;\n"
    "in vec2 a_TexCoord0;\n"
    "uniform mat4 mTransform; // register(c0)\n"
    "uniform vec4 mColor;     // register(c4)\n"
    "void main()\n"
    "{\n"
    "    SetPosition(vec4(a_Position, 1.0) * mTransform);\n"
    "    v_Diffuse = a_Diffuse * mColor;\n"
    "    v_TexCoord0 = a_TexCoord0;\n"
    "    v_TexCoord1 = a_TexCoord0;\n"
    "    v_Fog = 1.0;\n"
    "}\n";

} // namespace

// Has an effect only before Eng_InitGraphics, since the back-buffer format is picked there.
// Start-up does not clear the flag.
void Eng_EnableFullColorScreen()
{
    g_FullColorScreen = 1;
}

void Eng_EnableFullColorTextures()
{
    g_FullColorTextures = 1;
}

// True from Eng_DestroyGraphics until graphics are started again. It is not the same as having no
// device, which is also the case before the first start.
bool Eng_IsGraphicsShutDown()
{
    return g_GraphicsShutDown != 0;
}

// Null before the device is created and after shutdown, so callers check it.
IDirect3DDevice9* Eng_GetDevice()
{
    return g_Device;
}

// ---------------------------------------------------------------------------------------------
// Start-up

bool Eng_InitGraphics()
{
    // The first failing step ends the start with false and leaves what was already created in
    // place; Eng_DestroyGraphics releases whatever exists.
    Eng_DebugLog("\n============================================== Initialize DirectXGraphics\n");
    // 1. Zero the device state.
    Eng_ForgetBoundTextures();
    // These zeros are not final: Eng_ApplyDefaultStates invalidates the caches before it sends the
    // first state.
    std::memset(g_RenderStateCache, 0, sizeof g_RenderStateCache);
    std::memset(g_TextureStageStateCache, 0, sizeof g_TextureStageStateCache);
    std::memset(g_SamplerStateCache, 0, sizeof g_SamplerStateCache);
    g_CurrentDepthBuffer = nullptr;
    g_DeviceKind = 0;
    g_SoftwareVertexProcessing = 0;
    g_FogStart = g_FogEnd = 0.0f;
    g_DeviceCaps = SDeviceCaps();
    // The one requirement that is not zero. An adapter below vertex shader 1.1 gets software
    // vertex processing.
    g_RequiredVertexShaderVersion = D3DVS_VERSION(1, 1);
    g_RequiredPixelShaderVersion = 0;
    g_RequiredSimultaneousTextures = 0;
    g_RequireSimultaneousTextures = false;
    g_MaxSkinMatrices = 23;
    g_GraphicsShutDown = 0;

    Eng_DebugLog("\nCreating D3D object...\n");
    // Null when the installed runtime does not offer this interface version.
    g_Direct3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!g_Direct3D) {
        Eng_DebugLog("\nFailed to create D3D object.\n");
        return false;
    }
    Eng_DebugLog("\nRetrieving adapter information...\n");
    if (!Eng_DetectAdapterFormats()) {
        Eng_DebugLog("\nFailed to retrieve adapter informarion.\n");
        return false;
    }
    Eng_DebugLog("\nChecking device performance...\n");
    if (!Eng_ChooseDeviceKind()) {
        Eng_DebugLog("\nFailed to check device performance.\n");
        return false;
    }
    Eng_DebugLog("\nResetting device parameters...\n");
    // Needs the formats found above, and reads g_Windowed only now because the detection may have
    // switched to a window.
    if (!Eng_BuildPresentParameters(g_Windowed, g_PaintDriven)) {
        Eng_DebugLog("\nFailed to reset device parameters.\n");
        return false;
    }
    Eng_DebugLog("\nCreating D3D device...\n");
    if (!Eng_CreateDevice()) {
        Eng_DebugLog("\nFailed to create D3D device.\n");
        return false;
    }
    Eng_DebugLog("\nRetrieving device performance...\n");
    // Replaces the adapter's caps with those of the device that was really created, which can be
    // of a lower kind.
    if (!Eng_CheckCreatedDeviceCaps()) {
        Eng_DebugLog("\nFailed to get device performance.\n");
        return false;
    }
    Eng_DebugLog("\nSetting default settings...\n");
    if (!Eng_ApplyDefaultStates()) {
        Eng_DebugLog("\nFailed to set default settings.\n");
        return false;
    }
    // The first picture is then black and not whatever the video memory held.
    Eng_ClearColor(0);
    Eng_DebugLog("\nDirectX Graphics successfully initialized.\n");
    return true;
}

bool Eng_DetectAdapterFormats()
{
    // Only for the log: start-up goes on if the adapter cannot be identified.
    D3DADAPTER_IDENTIFIER9 id{};
    if (D3D_SUCCEEDED(g_Direct3D->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &id))) {
        // The driver version is four 16-bit numbers in 64 bits. A high half of 0x0006000E prints
        // product 6 and version 14.
        uint32_t high = uint32_t(id.DriverVersion >> 32), low = uint32_t(id.DriverVersion);
        Eng_DebugLog("      * Adapter [%s]\n", id.Description);
        Eng_DebugLog("           Driver     [%s]\n", id.Driver);
        Eng_DebugLog("           Product    [%u]\n", high >> 16);
        Eng_DebugLog("           Version    [%u.%u.%u]\n", high & 0xFFFF, low >> 16, low & 0xFFFF);
        if (id.WHQLLevel == 0)
            Eng_DebugLog("           WHQL       [not certified]\n");
        else if (id.WHQLLevel == 1)
            Eng_DebugLog("           WHQL       [certified]\n");
        else
            Eng_DebugLog("               %u.%u.%u\n", (id.WHQLLevel >> 16) & 0xFF,
                         (id.WHQLLevel >> 8) & 0x0F, id.WHQLLevel & 0x0F);
    }

    // In a window both stay unknown, and the desktop format is used further down.
    g_FullScreenFormat32 = g_FullScreenFormat16 = D3DFMT_UNKNOWN;
    if (!g_Windowed) {
        // The two 32-bit formats have to come first, because the index test f < 2 below sorts the
        // matches into 32-bit and 16-bit.
        static const D3DFORMAT formats[4] = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,
                                             D3DFMT_X1R5G5B5};
        bool matched = false;
        for (int f = 0; f < 4; ++f) {
            uint32_t count = g_Direct3D->GetAdapterModeCount(D3DADAPTER_DEFAULT, formats[f]);
            for (uint32_t i = 0; i < count; ++i) {
                D3DDISPLAYMODE mode{};
                if (D3D_FAILED(g_Direct3D->EnumAdapterModes(D3DADAPTER_DEFAULT, formats[f], i,
                                                            &mode)))
                    continue;
                // Only modes of exactly the client size count; there is no scaling to a near one.
                if (int(mode.Width) != g_ClientWidth || int(mode.Height) != g_ClientHeight)
                    continue;
                matched = true;
                // A later match replaces an earlier one, so X8R8G8B8 wins over A8R8G8B8 and
                // X1R5G5B5 over R5G6B5 when both are offered.
                if (f < 2)
                    g_FullScreenFormat32 = mode.Format;
                else
                    g_FullScreenFormat16 = mode.Format;
            }
        }
        // With no full-screen mode of this size the program carries on in a window. g_Windowed
        // changes for everything that follows, including the present parameters.
        if (!matched) {
            Eng_DebugLog("Error: Requested backbuffer format isn't supported.");
            g_Windowed = 1;
            Eng_ApplyWindowStyle();
        }
    }
    // 32 bits only if asked for and found; otherwise the 16-bit format, which can still be unknown
    // here.
    g_BackBufferFormat = (g_FullColorScreen && g_FullScreenFormat32) ? g_FullScreenFormat32
                                                                     : g_FullScreenFormat16;
    // Without a 16-bit mode of the client size, a 32-bit one does instead of failing the start.
    if (g_BackBufferFormat == D3DFMT_UNKNOWN)
        g_BackBufferFormat = g_FullScreenFormat32;

    // The desktop format is needed for windowed mode, so this failure does end the start.
    D3DDISPLAYMODE desktop{};
    if (D3D_FAILED(g_Direct3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &desktop)))
        return false;
    g_DesktopFormat = desktop.Format;
    // A windowed back buffer takes the format of the desktop it is shown on, whatever was found
    // above.
    if (g_Windowed)
        g_BackBufferFormat = g_DesktopFormat;
    Eng_DebugLog("      * Screen Data [%d x %d x %d %s]\n", int(desktop.Width), int(desktop.Height),
                 int(desktop.RefreshRate), Eng_FormatName(desktop.Format));
    // Tested after the windowed choice, so a 24-bit desktop is turned down as well.
    if (g_BackBufferFormat == D3DFMT_R8G8B8) {
        Eng_ShowMessageBox(16, "ERROR Can't Support 24Bit ScreenMode", "%s",
                           "24-bit screen modes are not supported: switch the display to 32-bit colour.");
        return false;
    }

    // The order matters: the loop lets later formats override earlier ones, so A8R8G8B8, A4R4G4B4
    // and A1R5G5B5 must stay in this sequence. The others are only logged.
    static const D3DFORMAT textureFormats[] = {
        D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_A1R5G5B5, D3DFMT_R8G8B8, D3DFMT_X4R4G4B4,
        D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,   D3DFMT_X8R8G8B8, D3DFMT_A8P8,   D3DFMT_P8,
        D3DFMT_L8,       D3DFMT_A8L8,     D3DFMT_A4L4,     D3DFMT_V8U8,   D3DFMT_L6V5U5,
        D3DFMT_X8L8V8U8, D3DFMT_Q8W8V8U8, D3DFMT_V16U16,   D3DFMT_UYVY,   D3DFMT_YUY2,
        D3DFMT_DXT1,     D3DFMT_DXT2,     D3DFMT_DXT3,     D3DFMT_DXT4,   D3DFMT_DXT5};
    g_TextureFormatNormal = g_TextureFormatAlpha = g_TextureFormatFullColor = D3DFMT_UNKNOWN;
    for (D3DFORMAT f : textureFormats) {
        if (D3D_FAILED(g_Direct3D->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL,
                                                     g_BackBufferFormat, 0, D3DRTYPE_TEXTURE, f)))
            continue;
        Eng_DebugLog("          %s\n", Eng_FormatName(f));
        // With all three supported, full colour ends as A8R8G8B8, alpha as A4R4G4B4 and normal as
        // A1R5G5B5. With A8R8G8B8 alone, all three use it.
        if (f == D3DFMT_A8R8G8B8)
            g_TextureFormatFullColor = g_TextureFormatNormal = g_TextureFormatAlpha = f;
        else if (f == D3DFMT_A4R4G4B4)
            g_TextureFormatNormal = g_TextureFormatAlpha = f;
        else if (f == D3DFMT_A1R5G5B5)
            g_TextureFormatNormal = f;
    }
    // Neither was set, so none of the three usable formats is supported; A8R8G8B8 is assumed
    // instead of failing the start.
    if (!g_TextureFormatNormal && !g_TextureFormatAlpha) {
        Eng_DebugLog("          No texture format found.\n");
        Eng_DebugLog("          A8R8G8B8 is used.\n");
        g_TextureFormatNormal = g_TextureFormatAlpha = D3DFMT_A8R8G8B8;
    } else if (!g_TextureFormatAlpha) {
        // Reached when A1R5G5B5 is the only one of the three found. Alpha textures then share it
        // and have a single bit of alpha.
        g_TextureFormatAlpha = g_TextureFormatFullColor ? g_TextureFormatFullColor
                                                        : g_TextureFormatNormal;
    }
    // Without A8R8G8B8, full-colour textures fall back to the alpha format.
    if (!g_TextureFormatFullColor)
        g_TextureFormatFullColor = g_TextureFormatAlpha;
    Eng_DebugLog("          Select Normal    Texture [%s]\n", Eng_FormatName(g_TextureFormatNormal));
    Eng_DebugLog("          Select Alpha     Texture [%s]\n", Eng_FormatName(g_TextureFormatAlpha));
    Eng_DebugLog("          Select FullColor Texture [%s]\n",
                 Eng_FormatName(g_TextureFormatFullColor));
    return true;
}

// Runs twice in a start: with the adapter's caps to choose the device kind, and with the created
// device's caps to correct them. Flag words become plain yes or no values here, so other code need
// not know the bit masks.
void Eng_ReadDeviceCaps(const D3DCAPS9& caps)
{
    SDeviceCaps& c = g_DeviceCaps;
    c.hardwareRasterization = (caps.DevCaps & D3DDEVCAPS_HWRASTERIZATION) != 0;
    c.hardwareTransformAndLight = (caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) != 0;
    c.pureDevice = (caps.DevCaps & D3DDEVCAPS_PUREDEVICE) != 0;
    // The whole version word is kept. D3DVS_VERSION builds words of the same layout, so versions
    // can be compared as plain numbers.
    c.vertexShaderVersion = caps.VertexShaderVersion;
    c.pixelShaderVersion = caps.PixelShaderVersion;
    c.maxSimultaneousTextures = caps.MaxSimultaneousTextures;
    c.maxVertexShaderConstants = caps.MaxVertexShaderConst;
    c.wBuffer = (caps.RasterCaps & D3DPRASTERCAPS_WBUFFER) != 0;
    c.anisotropy = (caps.RasterCaps & D3DPRASTERCAPS_ANISOTROPY) != 0;
    c.maxTextureWidth = caps.MaxTextureWidth;
    c.maxTextureHeight = caps.MaxTextureHeight;
    c.maxTextureBlendStages = caps.MaxTextureBlendStages;
    c.maxPrimitiveCount = caps.MaxPrimitiveCount;
    c.maxVertexIndex = caps.MaxVertexIndex;
    c.maxPointSize = caps.MaxPointSize;
    c.maxActiveLights = caps.MaxActiveLights;
    c.maxVertexBlendMatrixIndex = caps.MaxVertexBlendMatrixIndex;
    c.blendOperations = (caps.PrimitiveMiscCaps & D3DPMISCCAPS_BLENDOP) != 0;
    c.maxAnisotropy = caps.MaxAnisotropy;
    c.projectedTextures = (caps.TextureCaps & D3DPTEXTURECAPS_PROJECTED) != 0;
    c.textureCapsBit26 = (caps.TextureCaps & (1u << 26)) != 0;
    // This flag and the square-only flag state a restriction, so the test is reversed: a clear bit
    // means that the device is free of it.
    c.nonPowerOfTwoTextures = (caps.TextureCaps & D3DPTEXTURECAPS_POW2) == 0;
    c.nonSquareTextures = (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) == 0;
    c.mipMaps = (caps.TextureCaps & D3DPTEXTURECAPS_MIPMAP) != 0;
    c.cubeMaps = (caps.TextureCaps & D3DPTEXTURECAPS_CUBEMAP) != 0;
    c.volumeMaps = (caps.TextureCaps & D3DPTEXTURECAPS_VOLUMEMAP) != 0;
}

// Prints what Eng_ReadDeviceCaps stored, so it has to run after it.
void Eng_LogDeviceCaps()
{
    const SDeviceCaps& c = g_DeviceCaps;
    Eng_DebugLog("      * Hardware rasterization   [%s]\n", c.hardwareRasterization ? "yes" : "no");
    Eng_DebugLog("      * Hardware T&L             [%s]\n", c.hardwareTransformAndLight ? "yes" : "no");
    Eng_DebugLog("      * Pure device              [%s]\n", c.pureDevice ? "yes" : "no");
    Eng_DebugLog("      * W-buffer                 [%s]\n", c.wBuffer ? "yes" : "no");
    Eng_DebugLog("      * Anisotropy               [%s] max %u\n", c.anisotropy ? "yes" : "no",
                 c.maxAnisotropy);
    Eng_DebugLog("      * Max texture size         [%u x %u]\n", c.maxTextureWidth, c.maxTextureHeight);
    Eng_DebugLog("      * Texture blend stages     [%u], simultaneous textures [%u]\n",
                 c.maxTextureBlendStages, c.maxSimultaneousTextures);
    Eng_DebugLog("      * Max primitives           [%u], max vertex index [%u]\n", c.maxPrimitiveCount,
                 c.maxVertexIndex);
    Eng_DebugLog("      * Max point size           [%.1f]\n", double(c.maxPointSize));
    Eng_DebugLog("      * Max lights               [%u], vertex blend index [%u]\n",
                 c.maxActiveLights, c.maxVertexBlendMatrixIndex);
    Eng_DebugLog("      * Blend operations         [%s]\n", c.blendOperations ? "yes" : "no");
    // The major version is in the second byte and the minor in the lowest: a word ending in 0300
    // prints 3.0.
    Eng_DebugLog("      * Vertex shader            [%u.%u], constants [%u]\n",
                 (c.vertexShaderVersion >> 8) & 0xFF, c.vertexShaderVersion & 0xFF,
                 c.maxVertexShaderConstants);
    Eng_DebugLog("      * Pixel shader             [%u.%u]\n", (c.pixelShaderVersion >> 8) & 0xFF,
                 c.pixelShaderVersion & 0xFF);
    Eng_DebugLog("      * Textures: projected [%s] bit26 [%s] non-power-of-two [%s] non-square [%s]"
                 " mipmap [%s] cube [%s] volume [%s]\n",
                 c.projectedTextures ? "yes" : "no", c.textureCapsBit26 ? "yes" : "no",
                 c.nonPowerOfTwoTextures ? "yes" : "no", c.nonSquareTextures ? "yes" : "no",
                 c.mipMaps ? "yes" : "no", c.cubeMaps ? "yes" : "no", c.volumeMaps ? "yes" : "no");
}

bool Eng_ChooseDeviceKind()
{
    D3DCAPS9 caps{};
    // Missing caps do not end the start. The hardware device with software vertex processing is
    // tried, and the stored caps stay at their cleared values.
    if (D3D_FAILED(g_Direct3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps))) {
        g_DeviceKind = 2;
        g_SoftwareVertexProcessing = 1;
        Eng_DebugLog("      * No device capabilities: software vertex processing.\n");
        return true;
    }
    Eng_ReadDeviceCaps(caps);
    // Uses the constant count just read, so it cannot move above Eng_ReadDeviceCaps.
    RecomputeSkinMatrices();
    const SDeviceCaps& c = g_DeviceCaps;
    // Pixel shaders, texture count and rasterisation cannot be replaced by processing vertices on
    // the CPU, so a shortfall here leads to the reference device.
    if (g_RequiredPixelShaderVersion > c.pixelShaderVersion ||
        (g_RequireSimultaneousTextures &&
         g_RequiredSimultaneousTextures > c.maxSimultaneousTextures) ||
        !c.hardwareRasterization) {
        g_DeviceKind = 3;
        g_SoftwareVertexProcessing = 1;
    } else if (g_RequiredVertexShaderVersion > c.vertexShaderVersion ||
               !c.hardwareTransformAndLight) {
        // Only the vertex side falls short, and the CPU can do that part while the hardware still
        // draws.
        g_DeviceKind = 2;
        g_SoftwareVertexProcessing = 1;
    } else {
        // The first kind to try; Eng_CreateDevice may still end at a later one.
        g_DeviceKind = c.pureDevice ? 0 : 1;
        g_SoftwareVertexProcessing = 0;
    }
    Eng_DebugLog("      * Device kind %d (%s vertex processing)\n", g_DeviceKind,
                 g_SoftwareVertexProcessing ? "software" : "hardware");
    return true;
}

// Used both for the first creation and before every reset, so a changed window mode or size gets
// into the parameters through here.
bool Eng_BuildPresentParameters(int windowed, int paintDriven)
{
    D3DPRESENT_PARAMETERS& pp = g_PresentParameters;
    pp = D3DPRESENT_PARAMETERS{};
    // In paint-driven mode the back buffer covers the whole screen, not just the client area.
    if (paintDriven) {
        int w, h;
        ScreenSize(w, h);
        pp.BackBufferWidth = uint32_t(w);
        pp.BackBufferHeight = uint32_t(h);
    } else {
        pp.BackBufferWidth = uint32_t(g_ClientWidth);
        pp.BackBufferHeight = uint32_t(g_ClientHeight);
    }
    pp.BackBufferFormat = windowed ? g_DesktopFormat : g_BackBufferFormat;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    pp.MultiSampleQuality = 0;
    // Discard leaves the back buffer undefined after each present, so every frame has to be drawn
    // in full.
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = Eng_GetWindowHandle();
    pp.Windowed = windowed ? 1 : 0;
    // The device makes and binds its own 16-bit depth buffer, and makes it again at each reset.
    pp.EnableAutoDepthStencil = 1;
    pp.AutoDepthStencilFormat = D3DFMT_D16;
    // Allows the CPU to lock the back buffer and read or write its pixels.
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    // Zero is the default rate; it is also the only value that Direct3D accepts in a window.
    pp.FullScreen_RefreshRateInHz = 0;
    // Presents wait for the vertical retrace; the start-up log reports this as vertical sync on.
    pp.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
    return true;
}

bool Eng_CreateDevice()
{
    HRESULT hr = D3DERR_INVALIDCALL;
    int kind = g_DeviceKind;
    // Starts at the chosen kind and goes on to weaker ones until a device is made. Starting at
    // kind 1, a refusal leads to kind 2 and then to the reference device.
    for (; kind <= 3; ++kind) {
        uint32_t flags = kDeviceKinds[kind].behaviour;
        // Bit 0x100 of the engine flags asks for a device that may be called from several threads,
        // at the price of locking in each call.
        if (g_EngineFlags & 0x100)
            flags |= D3DCREATE_MULTITHREADED;
        hr = g_Direct3D->CreateDevice(D3DADAPTER_DEFAULT, kDeviceKinds[kind].type,
                                      Eng_GetWindowHandle(), flags, &g_PresentParameters, &g_Device);
        if (D3D_SUCCEEDED(hr) && g_Device)
            break;
    }
    // Every kind was refused; the log shows the error of the last attempt.
    if (!g_Device) {
        Eng_DebugLog("      * %s\n", Eng_ErrorText(hr));
        Eng_DebugLog("      * No device could be created.\n");
        return false;
    }
    // From now on this is the kind that really exists, which the log line in
    // Eng_CheckCreatedDeviceCaps relies on.
    g_DeviceKind = kind;
    if (kind == 0)
        Eng_DebugLog("      * Hardware device with pure hardware vertex processing.\n");
    else if (kind == 3)
        Eng_DebugLog("      * Reference device.\n");
    else
        Eng_DebugLog("      * Hardware device (kind %d).\n", kind);
    // A shift by 20 turns bytes into whole megabytes.
    Eng_DebugLog("      * Available texture memory [%u MB]\n", g_Device->GetAvailableTextureMem() >> 20);

    const D3DPRESENT_PARAMETERS& pp = g_PresentParameters;
    int bpp = Eng_FormatBytesPerPixel(pp.BackBufferFormat);
    // A 1024 × 768 back buffer at 4 bytes a pixel is 3145728 bytes, or 3 MB.
    int backBuffer = bpp * int(pp.BackBufferCount) * int(pp.BackBufferWidth) * int(pp.BackBufferHeight);
    RaiseVideoMemory(backBuffer);
    // The displayed image is counted too: the whole desktop in a window, or a front buffer as
    // large as the back buffer in full screen. The depth buffer is not included.
    if (pp.Windowed) {
        int sw, sh;
        ScreenSize(sw, sh);
        RaiseVideoMemory(sw * sh * bpp);
    } else {
        RaiseVideoMemory(backBuffer);
    }
    Eng_DebugLog("      * Video memory estimate [%.3lf MB]\n", Megabytes(g_VideoMemoryUsed));
    g_Device->EvictManagedResources();
    return true;
}

bool Eng_CheckCreatedDeviceCaps()
{
    D3DCAPS9 caps{};
    // A failed query is only logged: the adapter's caps from Eng_ChooseDeviceKind remain in use
    // and the start goes on.
    if (D3D_FAILED(g_Device->GetDeviceCaps(&caps))) {
        Eng_DebugLog("      * The device's capabilities could not be read.\n");
        return true;
    }
    Eng_ReadDeviceCaps(caps);
    Eng_LogDeviceCaps();
    // The created device may report another number of constants than the adapter did.
    RecomputeSkinMatrices();
    Eng_DebugLog("      * %s device, vertical sync %s, 32-bit screen %s, 32-bit textures %s, %s\n",
                 g_DeviceKind == 3 ? "Reference" : "Hardware",
                 g_PresentParameters.PresentationInterval == D3DPRESENT_INTERVAL_DEFAULT ? "on" : "off",
                 g_FullColorScreen ? "requested" : "not requested",
                 g_FullColorTextures ? "requested" : "not requested",
                 g_Windowed ? "windowed" : "full screen");
    Eng_DebugLog("      * Required vertex shader %u.%u, pixel shader %u.%u, textures %u\n",
                 (g_RequiredVertexShaderVersion >> 8) & 0xFF, g_RequiredVertexShaderVersion & 0xFF,
                 (g_RequiredPixelShaderVersion >> 8) & 0xFF, g_RequiredPixelShaderVersion & 0xFF,
                 g_RequiredSimultaneousTextures);
    return true;
}

bool Eng_ApplyDefaultStates()
{
    Eng_ForgetBoundTextures();
    // Must come before the states below: with nothing known in the caches, each value is sent to
    // the device and not taken as already set.
    Eng_InvalidateStateCaches();
    // Also the source of the default aspect ratio: CCamera::SetPerspective divides this width by
    // this height when it is given an aspect of 0.
    g_Viewport = {0, 0, uint32_t(g_ClientWidth), uint32_t(g_ClientHeight), 0.0f, 1.0f};
    if (g_Device)
        g_Device->SetViewport(&g_Viewport);

    Eng_SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // The defaults suit flat drawing in call order: no depth test or depth writes, no lighting and
    // no culling. Code that draws in depth has to switch these on itself.
    Eng_SetRenderState(D3DRS_ZENABLE, 0);
    Eng_SetRenderState(D3DRS_ZWRITEENABLE, 0);
    Eng_SetRenderState(D3DRS_DITHERENABLE, 0);
    Eng_SetRenderState(D3DRS_LIGHTING, 0);
    Eng_SetRenderState(D3DRS_FOGENABLE, 0);
    Eng_SetRenderState(D3DRS_SPECULARENABLE, 0);
    Eng_SetRenderState(D3DRS_COLORVERTEX, 0);
    Eng_SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    // Opaque white, which changes nothing when a stage multiplies by it.
    Eng_SetRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFFu);
    Eng_SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    Eng_SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    // One and zero simply overwrite the target, even though blending is enabled. Drawing code gets
    // transparency by changing just the two factors.
    Eng_SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    Eng_SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ZERO);
    for (int stage = 0; stage < kCachedStages; ++stage) {
        if (g_Device)
            g_Device->SetTexture(uint32_t(stage), nullptr);
        // Stage 0 multiplies the texture by the current colour, which in the first stage is the
        // vertex colour. The later stages are off, but their arguments are set so that enabling
        // one needs only its operation.
        uint32_t op = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        Eng_SetTextureStageState(stage, D3DTSS_COLOROP, op);
        Eng_SetTextureStageState(stage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        Eng_SetTextureStageState(stage, D3DTSS_COLORARG2, D3DTA_CURRENT);
        Eng_SetTextureStageState(stage, D3DTSS_ALPHAOP, op);
        Eng_SetTextureStageState(stage, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        Eng_SetTextureStageState(stage, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    }
    for (int sampler = 0; sampler < kCachedStages; ++sampler) {
        // Textures repeat outside 0..1 and are filtered linearly, also between mip levels.
        Eng_SetSamplerState(sampler, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        Eng_SetSamplerState(sampler, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        Eng_SetSamplerState(sampler, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        Eng_SetSamplerState(sampler, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        Eng_SetSamplerState(sampler, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
    }
    g_TexelInset = 0.5f;
    return true;
}

void Eng_InitScene()
{
    Eng_DebugLog("\n============================================== Initialize Scene\n");
    // Done before the device check, so the list is valid even without a device.
    Eng_ClearResourceList(&g_SceneList);
    if (!g_Device)
        return;
    // Position takes bytes 0 to 11 and colour 12 to 15. Bytes 16 to 27 are not declared, and the
    // texture coordinates begin at 28, so a vertex is at least 36 bytes long. The last row marks
    // the end.
    const D3DVERTEXELEMENT9 elements[4] = {
        {0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
        {0, 12, D3DDECLTYPE_D3DCOLOR, 0, D3DDECLUSAGE_COLOR, 0},
        {0, 28, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
        {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0},
    };
    g_Device->CreateVertexDeclaration(elements, &g_DefaultVertexDeclaration);
    // Success even when the shader cannot be made: nothing in the game uses it.
    g_Device->CreateVertexShader(kDefaultVertexShaderSource, sizeof kDefaultVertexShaderSource - 1,
                                 &g_DefaultVertexShader);
}

void Eng_DestroyGraphics()
{
    Eng_DebugLog("\n============================================== Destroy DirectXGraphics\n");
    // Shader and declaration each hold a reference to the device, so they go first; otherwise the
    // device would outlive its own release.
    if (g_DefaultVertexShader)
        g_DefaultVertexShader->Release();
    if (g_DefaultVertexDeclaration)
        g_DefaultVertexDeclaration->Release();
    g_DefaultVertexShader = nullptr;
    g_DefaultVertexDeclaration = nullptr;
    Eng_ForgetBoundTextures();
    if (g_Device) {
        // The returned count is the number of references left. Anything above 0 in the log means
        // that some object still holds the device.
        uint32_t left = g_Device->Release();
        Eng_DebugLog("      * Device released [%u]\n", left);
        // Cleared at once, so later calls such as Eng_ClearColor find no device and do nothing.
        g_Device = nullptr;
    }
    // The Direct3D object goes after the device that was made from it.
    if (g_Direct3D) {
        uint32_t left = g_Direct3D->Release();
        Eng_DebugLog("      * D3D object released [%u]\n", left);
        g_Direct3D = nullptr;
    }
    // What still holds a texture (a speech bubble's cache in a global record) must not release it
    // after this.
    g_GraphicsShutDown = 1;
    Eng_DebugLog("----------------------------------------\n");
    Eng_DebugLog("  >>> Video memory peak [%.3lf MB]\n", Megabytes(g_VideoMemoryPeak));
    Eng_DebugLog("----------------------------------------\n");
}

// On success the caller owns a reference and must release it, as Eng_SetBackBufferRenderTarget
// does. On failure with a valid pointer, the surface is null.
bool Eng_GetBackBuffer(IDirect3DSurface9** surface)
{
    if (!surface)
        return false;
    *surface = nullptr;
    return g_Device &&
           D3D_SUCCEEDED(g_Device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, surface));
}

// ---------------------------------------------------------------------------------------------
// Per frame

bool Eng_BeginScene()
{
    // Eng_EndScene belongs only after a true result from here.
    return g_Device && D3D_SUCCEEDED(g_Device->BeginScene());
}

HRESULT Eng_EndScene()
{
    return g_Device ? g_Device->EndScene() : D3DERR_INVALIDCALL;
}

// Leaves the depth buffer as it is. Direct3D limits the clear to the current viewport, so a
// smaller one clears only its part.
void Eng_ClearColor(uint32_t color)
{
    if (g_Device)
        g_Device->Clear(0, nullptr, D3DCLEAR_TARGET, color, 0.0f, 0);
}

// Clears depth alone, so it can be used between layers of one picture. The value lies in 0..1,
// where 1 is the farthest.
void Eng_ClearDepth(float depth)
{
    if (g_Device)
        g_Device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, depth, 0);
}

HRESULT Eng_Present()
{
    HRESULT hr = g_Device ? g_Device->Present() : D3DERR_INVALIDCALL;
    // Recovery is tried only while the window is active. In the background the loss is just
    // returned, and a present after the switch back gets here again.
    if (hr == D3DERR_DEVICELOST && Eng_IsWindowActive()) {
        Eng_DebugLog("Window is active. Reseting device.\n");
        if (g_Device)
            Eng_ResetDevice();
    }
    // Counts failed presents too, so it advances even while the device is lost.
    ++g_PresentCounter;
    // The result of the present itself: after a successful recovery the caller still sees the loss
    // for this frame.
    return hr;
}

void Eng_SetBackBufferRenderTarget()
{
    IDirect3DSurface9* back = nullptr;
    if (!Eng_GetBackBuffer(&back))
        return;
    // Direct3D also sets the viewport to the whole new target here, without g_Viewport being told.
    g_Device->SetRenderTarget(0, back);
    // Drops the reference from Eng_GetBackBuffer; the device keeps its own. A leftover one would
    // make the next reset fail.
    back->Release();
}

// ---------------------------------------------------------------------------------------------
// Texts for the log

uint32_t Eng_LogId(const void* object)
{
    // Keeps the low 32 bits of the address. That is enough to follow an object through the log,
    // but it cannot be turned back into a pointer on a 64-bit system.
    return uint32_t(reinterpret_cast<uintptr_t>(object));
}

double Eng_VideoMemoryMegabytes()
{
    return Megabytes(g_VideoMemoryUsed);
}

// Feeds size estimates such as the one in Eng_CreateDevice, which multiply it by width and height.
int Eng_FormatBytesPerPixel(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_R8G8B8:
        return 3;
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_X8L8V8U8:
    case D3DFMT_Q8W8V8U8:
    case D3DFMT_V16U16:
    case D3DFMT_D32:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
    case D3DFMT_D24X4S4:
        return 4;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_R3G3B2:
    case D3DFMT_A8R3G3B2:
    case D3DFMT_X4R4G4B4:
    case D3DFMT_A8P8:
    case D3DFMT_A8L8:
    case D3DFMT_V8U8:
    case D3DFMT_L6V5U5:
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D15S1:
    case D3DFMT_D16:
        return 2;
    case D3DFMT_A8:
    case D3DFMT_P8:
    case D3DFMT_L8:
    case D3DFMT_A4L4:
        return 1;
    // Zero for formats without an entry, among them the block-compressed DXT ones, which have no
    // whole number of bytes per pixel. A size computed from it is then zero.
    default:
        return 0;
    }
}

const char* Eng_FormatName(D3DFORMAT format)
{
    // One buffer serves all calls, so the text is valid only until the next one. Two names in the
    // same log call would both show the last one; copy the first if both are needed.
    static char buffer[256] = "";
    const char* name = nullptr;
    switch (format) {
    case D3DFMT_UNKNOWN: name = "Unknown"; break;
    case D3DFMT_R8G8B8: name = "R8G8B8"; break;
    case D3DFMT_A8R8G8B8: name = "A8R8G8B8"; break;
    case D3DFMT_X8R8G8B8: name = "X8R8G8B8"; break;
    case D3DFMT_R5G6B5: name = "R5G6B5"; break;
    case D3DFMT_X1R5G5B5: name = "X1R5G5B5"; break;
    case D3DFMT_A1R5G5B5: name = "A1R5G5B5"; break;
    case D3DFMT_A4R4G4B4: name = "A4R4G4B4"; break;
    case D3DFMT_R3G3B2: name = "R3G3B2"; break;
    case D3DFMT_A8: name = "A8"; break;
    case D3DFMT_A8R3G3B2: name = "A8R3G3B2"; break;
    case D3DFMT_X4R4G4B4: name = "X4R4G4B4"; break;
    case D3DFMT_A8P8: name = "A8P8"; break;
    case D3DFMT_P8: name = "INDEX"; break;
    case D3DFMT_L8: name = "L8"; break;
    case D3DFMT_A8L8: name = "A8L8"; break;
    case D3DFMT_A4L4: name = "A4L4"; break;
    case D3DFMT_V8U8: name = "V8U8"; break;
    case D3DFMT_L6V5U5: name = "L6V5U5"; break;
    case D3DFMT_X8L8V8U8: name = "X8L8V8U8"; break;
    case D3DFMT_Q8W8V8U8: name = "Q8W8V8U8"; break;
    case D3DFMT_V16U16: name = "V16U16"; break;
    case D3DFMT_D16_LOCKABLE: name = "D16LOCKENABLE"; break;
    case D3DFMT_D32: name = "D32"; break;
    case D3DFMT_D15S1: name = "D16S1"; break;
    case D3DFMT_D24S8: name = "D24S8"; break;
    case D3DFMT_D24X8: name = "D24X8"; break;
    case D3DFMT_D24X4S4: name = "D24X4S4"; break;
    case D3DFMT_D16: name = "D16"; break;
    case D3DFMT_VERTEXDATA: name = "VERTEXDATA"; break;
    case D3DFMT_INDEX16: name = "INDEX16"; break;
    case D3DFMT_INDEX32: name = "INDEX32"; break;
    case D3DFMT_DXT1: name = "DXT1"; break;
    case D3DFMT_DXT2: name = "DXT2"; break;
    case D3DFMT_DXT3: name = "DXT3"; break;
    case D3DFMT_DXT4: name = "DXT4"; break;
    case D3DFMT_DXT5: name = "DXT5"; break;
    case D3DFMT_YUY2: name = "YUY2"; break;
    case D3DFMT_UYVY: name = "UYVY"; break;
    default: break;
    }
    if (name)
        std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

// Has its own static buffer, so an error text and a format name can appear in one log line, but
// two error texts cannot.
const char* Eng_ErrorText(HRESULT result)
{
    static char buffer[256];
    const char* text;
    switch (result) {
    case D3D_OK: text = "No error occurred."; break;
    case E_FAIL: text = "An undetermined error occurred."; break;
    case E_OUTOFMEMORY: text = "Not enough memory could be allocated."; break;
    case E_INVALIDARG: text = "An invalid parameter was passed."; break;
    case D3DERR_OUTOFVIDEOMEMORY: text = "Not enough display memory."; break;
    case D3DERR_WRONGTEXTUREFORMAT: text = "The texture format is not supported."; break;
    case D3DERR_UNSUPPORTEDCOLOROPERATION: text = "The colour operation is not supported."; break;
    case D3DERR_UNSUPPORTEDCOLORARG: text = "The colour argument is not supported."; break;
    case D3DERR_UNSUPPORTEDALPHAOPERATION: text = "The alpha operation is not supported."; break;
    case D3DERR_UNSUPPORTEDALPHAARG: text = "The alpha argument is not supported."; break;
    case D3DERR_TOOMANYOPERATIONS: text = "Too many texture operations."; break;
    case D3DERR_CONFLICTINGTEXTUREFILTER: text = "The texture filters conflict."; break;
    case D3DERR_UNSUPPORTEDFACTORVALUE: text = "The texture factor value is not supported."; break;
    case D3DERR_CONFLICTINGRENDERSTATE: text = "The render states conflict."; break;
    case D3DERR_UNSUPPORTEDTEXTUREFILTER: text = "The texture filter is not supported."; break;
    case D3DERR_CONFLICTINGTEXTUREPALETTE: text = "The texture palettes conflict."; break;
    case D3DERR_DRIVERINTERNALERROR: text = "An internal driver error occurred."; break;
    case D3DERR_NOTFOUND: text = "The requested item was not found."; break;
    case D3DERR_MOREDATA: text = "There is more data than the buffer holds."; break;
    case D3DERR_DEVICELOST: text = "The device is lost."; break;
    case D3DERR_DEVICENOTRESET: text = "The device is lost and can be reset."; break;
    case D3DERR_NOTAVAILABLE: text = "The queried technique is not available."; break;
    case D3DERR_INVALIDDEVICE: text = "The requested device type is not valid."; break;
    case D3DERR_INVALIDCALL: text = "The call is not valid."; break;
    case D3DERR_DRIVERINVALIDCALL: text = "The call is not valid."; break;
    // The mesh and skinning errors are built from their numbers; this has to be a compile-time
    // constant to serve as a case label.
    case MakeDeviceResult(2900): text = "The index buffer cannot be modified."; break;
    case MakeDeviceResult(2901): text = "The mesh is not valid."; break;
    case MakeDeviceResult(2902): text = "The attributes cannot be sorted."; break;
    case MakeDeviceResult(2903): text = "Skinning is not supported."; break;
    case MakeDeviceResult(2904): text = "Too many influences."; break;
    case MakeDeviceResult(2905): text = "The data is not valid."; break;
    // Codes without a text get this one, so the result is never null.
    default: text = "An unknown error occurred."; break;
    }
    std::snprintf(buffer, sizeof buffer, "%s", text);
    return buffer;
}
