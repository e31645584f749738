// The OpenGL device: the device core over an OpenGL 3.3 core context on an SDL window.
//
// How the classic conventions map onto OpenGL:
// - Every render target, the back buffer included, is a frame buffer whose row 0 is the top row of
//   the picture; Present copies the back buffer into the window upside down. Loaded textures are
//   uploaded top row first, so texture coordinate v = 0 is the top row everywhere.
// - A pre-transformed vertex (x, y) lands at window position (x + 0.5, y + 0.5): the device's pixel
//   centres sit at integer coordinates.
// - Colours are 0xAARRGGBB words, read as B, G, R, A bytes.
// - The texture stages are turned into a fragment program generated from the stage states; a
//   stage without a texture that reads TEXTURE reads opaque white.
// - Draws of caller memory that are quads (fans of four vertices) or triangle lists are gathered
//   into a batch while the device state stays the same, and go out as one upload and one draw
//   when anything that draws, reads or changes state comes next (BackendFlush). The quads of a
//   batch stay fans of their own (one multi-draw), so OpenGL cuts them into the same triangles and
//   a batch draws the same pixels as the quads one by one.
//
// Shader-driven drawing builds on the public members below: a vertex program writes the classic
// clip position through SetPosition(vec4) (declared by VertexPrelude()) and its outputs
// v_Diffuse, v_TexCoord0, v_TexCoord1 and v_Fog; attribute locations are those of EAttribute.
#pragma once

#include <epoxy/gl.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/d3d9/internal/device_core.h"
#include "platform/d3d9/internal/gl_device_3d.h"

// Creates the OpenGL context on the window and the device over it; null (with the reason in
// `error`) when the window cannot take an OpenGL 3.3 core context.
IDirect3DDevice9* D3D9_CreateGLDevice(SWindowHandle* window, const D3DPRESENT_PARAMETERS& parameters,
                                      uint32_t behaviourFlags, const char** error);

// Largest texture side of the OpenGL implementation (0 before a context exists).
uint32_t D3D9_GLMaxTextureSize();

enum EAttribute : GLuint {
    ATTRIB_POSITION = 0,
    ATTRIB_DIFFUSE = 1,
    ATTRIB_TEXCOORD0 = 2,
    ATTRIB_TEXCOORD1 = 3,
    ATTRIB_NORMAL = 4,
};

class CGLDevice final : public CDeviceCore {
public:
    CGLDevice(SDL_Window* window, SDL_GLContext context, const D3DPRESENT_PARAMETERS& parameters,
              uint32_t behaviourFlags);
    ~CGLDevice() override;

    bool Init(const char** error);

    void BackendCreateTexture(CDeviceTexture& texture) override;
    void BackendDestroyTexture(CDeviceTexture& texture) override;
    void BackendUploadTexture(CDeviceTexture& texture) override;
    bool BackendStoresPixels() const override { return true; }
    bool BackendReadTexture(CDeviceTexture& texture, uint8_t* pixels) override;
    void BackendCreateSurface(CDeviceSurface& surface) override;
    void BackendDestroySurface(CDeviceSurface& surface) override;
    void BackendResizeBackBuffer(uint32_t width, uint32_t height) override;
    void BackendClear(uint32_t flags, D3DCOLOR color, float z, const D3DRECT& rect) override;
    void BackendDraw(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                     uint32_t vertexCount, uint32_t stride) override;
    void BackendPresent() override;
    void BackendFlush() override;
    bool BackendReadRect(CDeviceSurface& surface, const D3DRECT& rect, uint8_t* bgra) override;
    void BackendWriteRect(CDeviceSurface& surface, const D3DRECT& rect,
                          const uint8_t* bgra) override;
    // Shader-driven drawing (gl_device_3d.cpp).
    void BackendDrawIndexed(const SIndexedDraw& draw) override;
    void BackendDestroy3DResource(CDevice3DResource& resource) override;
    // Draws of caller memory with a bound pixel shader (gl_device_3d.cpp): the shader's fragment
    // object (0 when it does not compile) and its constants sent to a linked program.
    GLuint PixelShaderFragment();
    void UploadPixelShaderConstants(GLuint program);

    // --- For shader-driven drawing -----------------------------------------------------------
    // The declarations every vertex program starts with (after the version line).
    static const char* VertexPrelude();
    // Binds the frame buffer of render target 0 and applies the blend, depth, raster and colour
    // states, the textures of units 0..7 and their samplers. `pretransformed` draws use the whole
    // target as viewport (their vertices are in pixels); the others use the device's viewport.
    void ApplyDrawState(bool pretransformed);
    // The fragment program of the current texture-stage states (compiled once per state).
    GLuint FixedFunctionFragmentShader(int textureSets, bool flat);
    // A linked program of the two shaders, cached; 0 when linking fails.
    GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader);
    // Sets the uniforms the fixed-function fragment programs read (texture factor, alpha
    // reference, fog colour, samplers) and the world-view-projection of untransformed draws.
    void SetFixedFunctionUniforms(GLuint program, bool pretransformed);
    void UseProgram(GLuint program);
    // Records a vertex array that shader-driven drawing bound itself.
    void BoundVertexArray(GLuint vao) { m_BoundVertexArray = vao; }
    bool IsVertexArrayBound(GLuint vao) const { return vao && m_BoundVertexArray == vao; }
    static GLuint CompileShader(GLenum kind, const std::string& source, std::string* log);

    // Test hook: draws every quad on its own when off (batches are on by default).
    void SetBatching(bool on);
    uint64_t DrawCalls() const { return m_DrawCalls; }

private:
    // Where a surface is drawn: a frame buffer of ours, or the window itself (frame buffer 0, its
    // rows counted from the bottom) for the back buffer.
    struct STargetInfo {
        GLuint framebuffer;
        uint32_t width, height;
        bool valid, window;
    };
    STargetInfo TargetOf(const CDeviceSurface& surface) const;
    STargetInfo CurrentTarget() const;
    // As TargetOf, with a frame buffer made for the occasion for plain texture levels (reading).
    STargetInfo FramebufferFor(CDeviceSurface& surface);
    // The origin of window coordinates: the window's top left when drawing into the window, so
    // that it draws the same pixels as a frame buffer of ours.
    void SetWindowOrigin(bool window);
    void MakeTextureStorage(GLuint& texture, uint32_t width, uint32_t height, uint32_t levels,
                            D3DFORMAT format);
    void MakeTargetFramebuffer(GLuint texture, uint32_t width, uint32_t height, GLuint& framebuffer,
                               GLuint& depth);
    void BindFramebuffer(GLuint framebuffer);
    void BindTexture(uint32_t unit, GLuint texture);
    // Binds the texture on unit 0 for an upload.
    void EditTexture(GLuint texture);
    void ForgetGLObject(GLuint texture, GLuint framebuffer);
    void ApplySampler(uint32_t unit);
    GLuint VertexArrayFor(uint32_t fvf, uint32_t stride);
    // Binds the vertex array of caller-memory draws in the format, with the values the format
    // leaves out.
    void BindMemoryVertexArray(uint32_t fvf, uint32_t stride);
    GLuint BuiltinVertexShader(bool pretransformed, bool flat);
    // Binds the state and program of a caller-memory draw in the current format; false when
    // nothing can be drawn.
    bool PrepareMemoryDraw(bool pretransformed, int textureSets);
    // Copies vertices into the stream buffer; the first vertex's index in it, or -1.
    long StreamVertices(const void* vertices, size_t bytes, uint32_t stride);

    SDL_Window* m_Window;
    SDL_GLContext m_Context;

    // The back buffer: the window itself when it can be (m_WindowBackBuffer), else a frame
    // buffer copied into the window at each present.
    GLuint m_BackFramebuffer = 0, m_BackColor = 0, m_BackDepth = 0;
    uint32_t m_BackWidth = 0, m_BackHeight = 0;
    bool m_CanDrawToWindow = false, m_WindowBackBuffer = false;
    int m_WindowOrigin = -1; // 1 top left, 0 bottom left, -1 not set yet

    GLuint m_StreamBuffer = 0;
    size_t m_StreamSize = 0, m_StreamPos = 0;
    std::unordered_map<uint32_t, GLuint> m_VertexArrays;
    uint32_t m_LastVertexArrayKey = 0;
    GLuint m_LastVertexArray = 0, m_BoundVertexArray = 0;
    GLuint m_Samplers[kDeviceTextureUnits] = {};
    uint32_t m_SamplerShadow[kDeviceTextureUnits][kDeviceSamplerStates] = {};
    bool m_SamplerKnown[kDeviceTextureUnits] = {};
    GLuint m_ReadFramebuffer = 0;

    // What shapes a fixed-function fragment program: compared as bytes (no padding).
    struct SStageKey {
        uint32_t colorOp, colorArg[3], alphaOp, alphaArg[3], textureSet, bound, toTemp;
    };
    struct SFragmentKey {
        SStageKey stages[4];
        uint32_t stageCount, flat, alphaTest, fog;
    };
    void ReadFragmentKey(int textureSets, bool flat, SFragmentKey& key) const;
    std::vector<std::pair<SFragmentKey, GLuint>> m_FragmentShaders;
    SFragmentKey m_LastFragmentKey{};
    GLuint m_LastFragmentShader = 0;

    // Uniform locations of a linked program, and what was last sent to them.
    struct SProgramUniforms {
        GLint targetScale = -1, textureFactor = -1, alphaReference = -1, fogColor = -1,
              constants = -1, worldViewProjection = -1;
        bool sent = false;
        uint32_t textureFactorValue = 0, alphaReferenceValue = 0, fogColorValue = 0;
        uint32_t constantValues[4] = {};
        uint32_t targetWidth = 0, targetHeight = 0;
        float worldViewProjectionValue[16] = {};
        bool worldViewProjectionSent = false;
    };
    std::unordered_map<GLuint, SProgramUniforms> m_ProgramUniforms;
    std::unordered_map<uint64_t, GLuint> m_Programs;
    GLuint m_BuiltinVertex[4] = {};

    // The batch of caller-memory draws waiting for the next flush.
    enum EBatchKind { BATCH_NONE, BATCH_QUADS, BATCH_TRIANGLES };
    bool m_Batching = true;
    uint64_t m_DrawCalls = 0;
    // Test runs in a window (VESK_DRAW_EVERY=N in the environment): only one frame of N is drawn
    // into the back buffer and shown; the others' back-buffer clears and draws are dropped and
    // their present leaves the window as it was. Render targets are drawn on every frame (a
    // target may be drawn once and kept), and the game runs its whole draw code either way.
    uint32_t m_DrawEvery = 1;
    uint64_t m_Presents = 0;
    bool SkipsThisFrame() const { return m_DrawEvery > 1 && m_Presents % m_DrawEvery != 0; }
    bool DropsBackBufferWork() const;
    EBatchKind m_BatchKind = BATCH_NONE;
    uint32_t m_BatchFVF = 0, m_BatchStride = 0, m_BatchVertices = 0;
    size_t m_BatchBytes = 0;
    std::unique_ptr<uint8_t[]> m_BatchMemory;
    std::unique_ptr<GLint[]> m_FanFirsts;    // first vertex of each quad of a batch
    std::unique_ptr<GLsizei[]> m_FanCounts;  // 4 for every quad

    // The values the viewport, blend, depth and raster calls were last made from; a clear, a
    // present or a new target forgets them (ForgetDrawState).
    struct SViewState {
        uint32_t pretransformed, window;
        uint32_t targetWidth, targetHeight;
        D3DVIEWPORT9 viewport;
    };
    void ForgetDrawState();
    SViewState m_View{};
    uint32_t m_Blend[8] = {}, m_Depth[3] = {}, m_Raster[3] = {};
    bool m_ViewKnown = false, m_BlendKnown = false, m_DepthKnown = false, m_RasterKnown = false;

    // What was last sent to OpenGL, to skip redundant calls.
    GLuint m_BoundFramebuffer = ~0u;
    GLuint m_BoundTextures[kDeviceTextureUnits] = {};
    GLuint m_Program = 0;

    SGL3DCache m_3DCache;
};
