// The adapter object: display modes, formats and capabilities, and device creation for the
// OpenGL device and the null device.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/d3d9/d3d9_test_hooks.h"
#include "platform/d3d9/internal/device_core.h"
#include "platform/d3d9/internal/gl_device.h"
#include "platform/win32/internal/sdl_handles.h"

IDirect3DDevice9* D3D9_CreateNullDevice(const D3DPRESENT_PARAMETERS& parameters,
                                        uint32_t behaviourFlags);

namespace {

// 1 GiB, used while no limit is set.
constexpr uint32_t kDefaultTextureMemory = 1024u * 1024u * 1024u;
constexpr uint32_t kDefaultMaxTextureSize = 8192;

bool g_UseNullDevice = false;
// In both limits 0 means not set, and D3D9_CurrentLimits then takes the default.
uint32_t g_TextureMemoryLimit = 0;
uint32_t g_MaxTextureSizeLimit = 0;
// Borrowed, not owned: CreateDevice turns to it when it is given no window.
SWindowHandle* g_FallbackWindow = nullptr;
bool g_CapsOverridden = false;
D3DCAPS9 g_CapsOverride{};

bool IsTextureFormat(D3DFORMAT format)
{
    return D3D9_FormatBytesPerPixel(format) > 0;
}

// The single adapter, number 0; other numbers are refused. Whether it is null or OpenGL is fixed
// when it is made, so D3D9_UseNullDevice does not change an adapter that already exists. The mode
// list is filled once, in the constructor, and not refreshed.
class CAdapter final : public IDirect3D9 {
public:
    explicit CAdapter(bool null) : m_Null(null)
    {
        // SDL can list display modes only while its video part runs. If it does not start,
        // CollectModes still ends up with the 1920x1080 default.
        if (!m_Null && SDL_WasInit(SDL_INIT_VIDEO) == 0)
            SDL_InitSubSystem(SDL_INIT_VIDEO);
        CollectModes();
    }

    HRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t,
                                 D3DADAPTER_IDENTIFIER9* identifier) override
    {
        if (adapter != 0 || !identifier)
            return D3DERR_INVALIDCALL;
        *identifier = D3DADAPTER_IDENTIFIER9{};
        std::snprintf(identifier->Description, sizeof identifier->Description, "%s",
                      m_Null ? "Null graphics device" : "OpenGL 3.3 core device");
        std::snprintf(identifier->Driver, sizeof identifier->Driver, "%s",
                      m_Null ? "null" : (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver()
                                                                     : "none"));
        std::snprintf(identifier->DeviceName, sizeof identifier->DeviceName, "display0");
        // Version 3.3 with the major number in bits 48 and up and the minor in bits 32 to 47:
        // 0x0003000300000000.
        identifier->DriverVersion = (uint64_t(3) << 48) | (uint64_t(3) << 32);
        identifier->WHQLLevel = 0;
        return D3D_OK;
    }

    uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) override
    {
        if (adapter != 0)
            return 0;
        // CollectModes stores X8R8G8B8 modes only, so a query for another format counts 0.
        return uint32_t(std::count_if(m_Modes.begin(), m_Modes.end(),
                                      [format](const D3DDISPLAYMODE& m) { return m.Format == format; }));
    }

    HRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t index,
                             D3DDISPLAYMODE* mode) override
    {
        if (adapter != 0 || !mode)
            return D3DERR_INVALIDCALL;
        // The index counts only modes of the asked format, so valid values run from 0 to
        // GetAdapterModeCount minus 1; anything beyond falls out of the loop as an invalid call.
        uint32_t n = 0;
        for (const D3DDISPLAYMODE& m : m_Modes) {
            if (m.Format != format)
                continue;
            if (n++ == index) {
                *mode = m;
                return D3D_OK;
            }
        }
        return D3DERR_INVALIDCALL;
    }

    HRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) override
    {
        if (adapter != 0 || !mode)
            return D3DERR_INVALIDCALL;
        *mode = m_Desktop;
        return D3D_OK;
    }

    HRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE, D3DFORMAT, uint32_t usage,
                              D3DRESOURCETYPE type, D3DFORMAT format) override
    {
        if (adapter != 0)
            return D3DERR_INVALIDCALL;
        if (type != D3DRTYPE_TEXTURE && type != D3DRTYPE_SURFACE)
            return D3DERR_NOTAVAILABLE;
        // Render targets are held to the two 32-bit formats, so a format that is fine as a plain
        // texture can still be refused here.
        if (usage & D3DUSAGE_RENDERTARGET)
            return (format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8) ? D3D_OK
                                                                             : D3DERR_NOTAVAILABLE;
        return IsTextureFormat(format) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    HRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) override
    {
        if (adapter != 0 || !caps)
            return D3DERR_INVALIDCALL;
        // The same figures as a created device reports.
        D3DPRESENT_PARAMETERS pp{};
        pp.BackBufferWidth = pp.BackBufferHeight = 1;
        pp.BackBufferFormat = D3DFMT_X8R8G8B8;
        // The figures come from a short-lived null device with a 1x1 back buffer, so the query
        // needs no window or OpenGL context, even on the OpenGL adapter.
        IDirect3DDevice9* probe = D3D9_CreateNullDevice(pp, 0);
        HRESULT hr = probe ? probe->GetDeviceCaps(caps) : E_FAIL;
        // The probe holds a single reference, so this deletes it; the figures are already copied
        // out.
        if (probe)
            probe->Release();
        if (D3D_SUCCEEDED(hr))
            caps->DeviceType = type;
        // An override replaces the whole structure, including the device type set just above.
        if (g_CapsOverridden)
            *caps = g_CapsOverride;
        return hr;
    }

    HRESULT CreateDevice(uint32_t adapter, D3DDEVTYPE type, SWindowHandle* focusWindow,
                         uint32_t behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                         IDirect3DDevice9** device) override
    {
        if (!device || !parameters || adapter != 0 ||
            (type != D3DDEVTYPE_HAL && type != D3DDEVTYPE_REF))
            return D3DERR_INVALIDCALL;
        *device = nullptr;
        // The 16-bit formats are accepted here although no 16-bit mode is listed.
        if (parameters->BackBufferFormat != D3DFMT_X8R8G8B8 &&
            parameters->BackBufferFormat != D3DFMT_A8R8G8B8 &&
            parameters->BackBufferFormat != D3DFMT_R5G6B5 &&
            parameters->BackBufferFormat != D3DFMT_X1R5G5B5)
            return D3DERR_NOTAVAILABLE;
        if (m_Null) {
            *device = D3D9_CreateNullDevice(*parameters, behaviourFlags);
            return *device ? D3D_OK : D3DERR_INVALIDCALL;
        }
        // The window is chosen in order: the one in the parameters, the focus window, then the
        // fallback window.
        SWindowHandle* window = parameters->hDeviceWindow ? parameters->hDeviceWindow : focusWindow;
        if (!window)
            window = g_FallbackWindow;
        if (!window)
            return D3DERR_INVALIDCALL;
        // Stays null unless the creator gives a reason, and only then is a line logged.
        const char* error = nullptr;
        *device = D3D9_CreateGLDevice(window, *parameters, behaviourFlags, &error);
        if (!*device) {
            if (error)
                SDL_Log("OpenGL device: %s", error);
            return D3DERR_NOTAVAILABLE;
        }
        return D3D_OK;
    }

private:
    void CollectModes()
    {
        // This default stands for the null adapter and whenever SDL cannot tell the desktop mode.
        m_Desktop = {1920, 1080, 60, D3DFMT_X8R8G8B8};
        if (m_Null) {
            // A fixed list, so headless runs see the same modes whatever display the machine has.
            static const uint32_t sizes[][2] = {{640, 480},   {800, 600},   {1024, 768},
                                                {1280, 720},  {1280, 1024}, {1366, 768},
                                                {1600, 900},  {1920, 1080}, {1920, 1200}};
            for (const auto& s : sizes)
                m_Modes.push_back({s[0], s[1], 60, D3DFMT_X8R8G8B8});
            return;
        }
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
            m_Desktop = {uint32_t(desktop.w), uint32_t(desktop.h), uint32_t(desktop.refresh_rate),
                         D3DFMT_X8R8G8B8};
        int count = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) != 0)
                continue;
            // Every back buffer is 32-bit: 16-bit display modes are not offered.
            if (SDL_BYTESPERPIXEL(m.format) < 3)
                continue;
            // Stored as X8R8G8B8 whatever the SDL pixel layout, so that a query by that format
            // finds it. Modes that differ only in SDL's layout therefore appear more than once.
            m_Modes.push_back({uint32_t(m.w), uint32_t(m.h), uint32_t(m.refresh_rate),
                               D3DFMT_X8R8G8B8});
        }
        // Guarantees at least one mode, so index 0 is valid for X8R8G8B8.
        if (m_Modes.empty())
            m_Modes.push_back(m_Desktop);
    }

    bool m_Null;
    D3DDISPLAYMODE m_Desktop{};
    std::vector<D3DDISPLAYMODE> m_Modes;
};

} // namespace

// The caller owns the one reference of the new adapter and gives it back with Release().
IDirect3D9* Direct3DCreate9(uint32_t sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION)
        return nullptr;
    return new CAdapter(g_UseNullDevice);
}

void D3D9_UseNullDevice(bool on)
{
    g_UseNullDevice = on;
}

bool D3D9_IsNullDevice()
{
    return g_UseNullDevice;
}

void D3D9_PrepareWindowAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// A limit that is set replaces the default; then, for the OpenGL device, the driver's maximum caps
// the texture size. With no limit set and a driver maximum of 16384 the result is 8192; with a
// maximum of 4096 it is 4096.
SDeviceLimits D3D9_CurrentLimits()
{
    SDeviceLimits limits;
    limits.textureMemory = g_TextureMemoryLimit ? g_TextureMemoryLimit : kDefaultTextureMemory;
    limits.maxTextureSize = g_MaxTextureSizeLimit ? g_MaxTextureSizeLimit : kDefaultMaxTextureSize;
    uint32_t gl = D3D9_GLMaxTextureSize();
    // A maximum of 0 counts as not known and leaves the limit alone, since taking the smaller
    // value would otherwise give 0.
    if (!g_UseNullDevice && gl)
        limits.maxTextureSize = std::min(limits.maxTextureSize, gl);
    return limits;
}

// ---------------------------------------------------------------------------------------------
// Test hooks

void D3D9_SimulateDeviceLoss(IDirect3DDevice9* device, int failingResets, int stillLostChecks)
{
    // The hooks cast without a check, so a device passed to them must be built on CDeviceCore.
    if (device)
        static_cast<CDeviceCore*>(device)->SimulateLoss(failingResets, stillLostChecks);
}

bool D3D9_IsDeviceLost(IDirect3DDevice9* device)
{
    return device && static_cast<CDeviceCore*>(device)->IsLost();
}

uint32_t D3D9_GetLiveDefaultPoolObjects(IDirect3DDevice9* device)
{
    return device ? static_cast<CDeviceCore*>(device)->LiveDefaultPoolObjects() : 0;
}

void D3D9_OverrideCaps(const D3DCAPS9* caps)
{
    // Null switches the override off; the stored figures stay behind but are no longer read.
    g_CapsOverridden = caps != nullptr;
    if (caps)
        g_CapsOverride = *caps;
}

// Writes to caps only while an override is set, so the caller's own figures survive a false
// result.
bool D3D9_CapsOverride(D3DCAPS9& caps)
{
    if (g_CapsOverridden)
        caps = g_CapsOverride;
    return g_CapsOverridden;
}

void D3D9_SetTextureMemoryLimit(uint32_t bytes)
{
    // Passing 0 brings the default back.
    g_TextureMemoryLimit = bytes;
}

void D3D9_SetMaxTextureSize(uint32_t pixels)
{
    // Here too 0 means the default, and a value above the driver's maximum is still capped in
    // D3D9_CurrentLimits.
    g_MaxTextureSizeLimit = pixels;
}

bool D3D9_ReadPixels(IDirect3DDevice9* device, IDirect3DSurface9* surface,
                     std::vector<uint8_t>& rgba, int& width, int& height)
{
    return device && static_cast<CDeviceCore*>(device)->ReadPixels(surface, rgba, width, height);
}

SWindowHandle* D3D9_CreateTestWindow(int width, int height)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    // Must come before SDL_CreateWindow, because SDL uses the attributes when it creates an OpenGL
    // window.
    D3D9_PrepareWindowAttributes();
    SDL_Window* window = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window ? Win32_FromSdlWindow(window) : nullptr;
}

void D3D9_DestroyTestWindow(SWindowHandle* window)
{
    if (window)
        SDL_DestroyWindow(Win32_ToSdlWindow(window));
    // Forgets the fallback if it was this window, so that a later CreateDevice does not pick a
    // destroyed one.
    if (g_FallbackWindow == window)
        g_FallbackWindow = nullptr;
}

void D3D9_SetFallbackWindow(SWindowHandle* window)
{
    g_FallbackWindow = window;
}
