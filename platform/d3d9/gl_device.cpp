/*
 * Carries out Direct3D 9 device calls with OpenGL 3.3 on an SDL window. Device state is read at
 * draw time, turned into OpenGL state, samplers and a generated fragment program, and sent when it
 * differs from shadow copies kept in the object. Quads and triangle lists from caller memory
 * gather in a batch that BackendFlush draws, so work that depends on drawing order flushes first.
 * Code that changes OpenGL state directly must afterwards mark the shadows stale, through
 * ForgetDrawState, ForgetGLObject or a bound name of ~0u. Frame buffers keep the top of the
 * picture in row 0, while the window counts rows from its bottom.
 */
#include "platform/d3d9/internal/gl_device.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "platform/d3d9/d3d9_test_hooks.h"
#include "platform/win32/internal/sdl_handles.h"

namespace {

// Zero until D3D9_CreateGLDevice has had a current context to ask; afterwards it holds the answer
// of the context asked last.
uint32_t g_GLMaxTextureSize = 0;

// Four times kBatchMaxBytes (4,194,304 against 1,048,576), so a full batch passes the size check
// in StreamVertices. Keep it at least as large as a batch, or BackendFlush would drop the
// vertices.
constexpr size_t kStreamBufferSize = 4u << 20;
// A batch holds up to this many vertices (16-bit indices) and bytes.
constexpr uint32_t kBatchMaxVertices = 65536;
// For strides above 16 this limit is met before the vertex limit: at 28 bytes a batch holds at
// most 37,449 vertices.
constexpr size_t kBatchMaxBytes = 1u << 20;

// A D3DCOLOR keeps alpha in its top byte, then red, green and blue, while the output order is red,
// green, blue, alpha. 0x80FF0000 becomes 1, 0, 0 and 128 / 255 = 0.502.
void ColorToFloats(D3DCOLOR c, float out[4])
{
    out[0] = float((c >> 16) & 0xFF) / 255.0f;
    out[1] = float((c >> 8) & 0xFF) / 255.0f;
    out[2] = float(c & 0xFF) / 255.0f;
    out[3] = float((c >> 24) & 0xFF) / 255.0f;
}

GLenum BlendFactor(uint32_t factor)
{
    switch (factor) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    case D3DBLEND_BLENDFACTOR: return GL_CONSTANT_COLOR;
    case D3DBLEND_INVBLENDFACTOR: return GL_ONE_MINUS_CONSTANT_COLOR;
    default: return GL_ONE;
    }
}

void BlendFactors(uint32_t source, uint32_t destination, GLenum& s, GLenum& d)
{
    s = BlendFactor(source);
    d = BlendFactor(destination);
    // The two BOTH values set the pair from the source alone and override whatever destination was
    // given. BlendFactor has no case for them and returns GL_ONE, so this has to come after it.
    if (source == D3DBLEND_BOTHSRCALPHA) {
        s = GL_SRC_ALPHA;
        d = GL_ONE_MINUS_SRC_ALPHA;
    } else if (source == D3DBLEND_BOTHINVSRCALPHA) {
        s = GL_ONE_MINUS_SRC_ALPHA;
        d = GL_SRC_ALPHA;
    }
}

GLenum BlendOperation(uint32_t op)
{
    switch (op) {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
    }
}

GLenum CompareFunction(uint32_t f)
{
    switch (f) {
    case D3DCMP_NEVER: return GL_NEVER;
    case D3DCMP_LESS: return GL_LESS;
    case D3DCMP_EQUAL: return GL_EQUAL;
    case D3DCMP_LESSEQUAL: return GL_LEQUAL;
    case D3DCMP_GREATER: return GL_GREATER;
    case D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL: return GL_GEQUAL;
    // Values outside the list, zero included, let everything pass.
    default: return GL_ALWAYS;
    }
}

GLint AddressMode(uint32_t mode)
{
    switch (mode) {
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP:
    case D3DTADDRESS_MIRRORONCE: return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
    }
}

// Converts a level in the texture's format into B, G, R, A bytes.
void ToBgra(const CDeviceTexture& t, const uint8_t* src, uint8_t* dst, size_t pixels)
{
    // src holds its pixels one after another with no gap between rows, and dst needs four bytes
    // for each. The first switch finishes the 8-bit and 32-bit formats with continue; what reaches
    // its default is read as a 16-bit value and unpacked by the second switch.
    for (size_t i = 0; i < pixels; ++i) {
        uint8_t* d = dst + i * 4;
        uint16_t v = 0;
        switch (t.format) {
        case D3DFMT_A8R8G8B8:
        case D3DFMT_X8R8G8B8:
            std::memcpy(d, src + i * 4, 4);
            continue;
        case D3DFMT_A8:
            d[0] = d[1] = d[2] = 0;
            d[3] = src[i];
            continue;
        case D3DFMT_L8:
            d[0] = d[1] = d[2] = src[i];
            d[3] = 0xFF;
            continue;
        default:
            // The low byte comes first: bytes 00 F8 give 0xF800, which as R5G6B5 is pure red and
            // is written as 0, 0, 255, 255.
            v = uint16_t(src[i * 2] | (src[i * 2 + 1] << 8));
            break;
        }
        switch (t.format) {
        case D3DFMT_R5G6B5:
            // Multiplying before dividing maps the top value exactly to 255: 31 * 255 / 31 = 255,
            // while 16 gives 131 with the fraction cut off.
            d[2] = uint8_t(((v >> 11) & 31) * 255 / 31);
            d[1] = uint8_t(((v >> 5) & 63) * 255 / 63);
            d[0] = uint8_t((v & 31) * 255 / 31);
            d[3] = 0xFF;
            break;
        case D3DFMT_X1R5G5B5:
        case D3DFMT_A1R5G5B5:
            d[2] = uint8_t(((v >> 10) & 31) * 255 / 31);
            d[1] = uint8_t(((v >> 5) & 31) * 255 / 31);
            d[0] = uint8_t((v & 31) * 255 / 31);
            d[3] = (t.format == D3DFMT_X1R5G5B5 || (v & 0x8000)) ? 0xFF : 0;
            break;
        case D3DFMT_A4R4G4B4:
        case D3DFMT_X4R4G4B4:
            // A factor of 17 repeats the four bits in both halves of the byte, so 15 becomes 0xFF,
            // 8 becomes 0x88 and 0 stays 0.
            d[2] = uint8_t(((v >> 8) & 15) * 17);
            d[1] = uint8_t(((v >> 4) & 15) * 17);
            d[0] = uint8_t((v & 15) * 17);
            d[3] = t.format == D3DFMT_X4R4G4B4 ? 0xFF : uint8_t(((v >> 12) & 15) * 17);
            break;
        default:
            // A format with no case here becomes transparent black, although its source was still
            // read at two bytes a pixel.
            std::memset(d, 0, 4);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The fixed-function texture stages as a fragment program

std::string ArgumentExpression(uint32_t arg, int stage, bool alpha)
{
    // The selector picks a vec4, the modifiers wrap it, and the outer brackets let the text stand
    // inside a larger expression without precedence trouble. A texture argument with both
    // modifiers at stage 0, read as a colour, gives ((vec4(1.0) - vec4((tex0).a))).rgb.
    std::string base;
    switch (arg & D3DTA_SELECTMASK) {
    case D3DTA_DIFFUSE: base = "v_Diffuse"; break;
    case D3DTA_CURRENT: base = "current"; break;
    case D3DTA_TEXTURE: base = "tex" + std::to_string(stage); break;
    case D3DTA_TFACTOR: base = "u_TextureFactor"; break;
    case D3DTA_TEMP: base = "temp"; break;
    case D3DTA_CONSTANT: base = "u_Constants[" + std::to_string(stage) + "]"; break;
    default: base = "vec4(0.0)"; break;
    }
    if (arg & D3DTA_ALPHAREPLICATE)
        base = "vec4((" + base + ").a)";
    if (arg & D3DTA_COMPLEMENT)
        base = "(vec4(1.0) - " + base + ")";
    return "(" + base + (alpha ? ").a" : ").rgb");
}

// The expression is not clamped here; GenerateFragmentSource clamps the finished result, so
// MODULATE4X of 0.5 and 0.75 is 1.5 at this point and 1.0 in the end. Colour arguments are vec3
// expressions and alpha arguments are floats, which is why the constants come in both forms.
std::string OperationExpression(uint32_t op, const std::string& a0, const std::string& a1,
                                const std::string& a2, int stage, bool alpha)
{
    std::string tex = "tex" + std::to_string(stage);
    std::string one = alpha ? "1.0" : "vec3(1.0)";
    std::string half = alpha ? "0.5" : "vec3(0.5)";
    switch (op) {
    case D3DTOP_SELECTARG2: return a2;
    case D3DTOP_MODULATE: return a1 + " * " + a2;
    case D3DTOP_MODULATE2X: return a1 + " * " + a2 + " * 2.0";
    case D3DTOP_MODULATE4X: return a1 + " * " + a2 + " * 4.0";
    case D3DTOP_ADD: return a1 + " + " + a2;
    case D3DTOP_ADDSIGNED: return a1 + " + " + a2 + " - " + half;
    case D3DTOP_ADDSIGNED2X: return "(" + a1 + " + " + a2 + " - " + half + ") * 2.0";
    case D3DTOP_SUBTRACT: return a1 + " - " + a2;
    case D3DTOP_ADDSMOOTH: return a1 + " + " + a2 + " - " + a1 + " * " + a2;
    // mix(x, y, k) is x * (1 - k) + y * k, so a2 is passed first: a blend alpha of 1 has to give
    // a1 in full.
    case D3DTOP_BLENDDIFFUSEALPHA:
        return "mix(" + a2 + ", " + a1 + ", v_Diffuse.a)";
    case D3DTOP_BLENDTEXTUREALPHA:
        return "mix(" + a2 + ", " + a1 + ", " + tex + ".a)";
    case D3DTOP_BLENDFACTORALPHA:
        return "mix(" + a2 + ", " + a1 + ", u_TextureFactor.a)";
    // Here a1 is added as it stands and a2 alone is scaled: with a texture alpha of 0.25, a2
    // counts for 0.75.
    case D3DTOP_BLENDTEXTUREALPHAPM:
        return a1 + " + " + a2 + " * (1.0 - " + tex + ".a)";
    case D3DTOP_BLENDCURRENTALPHA:
        return "mix(" + a2 + ", " + a1 + ", current.a)";
    // Arguments in 0..1 stand for -1..1, so both are expanded before the dot product. The alpha
    // form first widens its floats to vec3, as dot needs here, and the colour form spreads the
    // single result over three channels.
    case D3DTOP_DOTPRODUCT3: {
        std::string d = "dot((" + (alpha ? std::string("vec3(") + a1 + ")" : a1) + " - 0.5) * 2.0, (" +
                        (alpha ? std::string("vec3(") + a2 + ")" : a2) + " - 0.5) * 2.0)";
        return alpha ? d : "vec3(" + d + ")";
    }
    case D3DTOP_MULTIPLYADD: return a0 + " + " + a1 + " * " + a2;
    case D3DTOP_LERP: return "mix(" + a2 + ", " + a1 + ", " + a0 + ")";
    case D3DTOP_SELECTARG1:
    default:
        (void)one;
        return a1;
    }
}

// Writes one program for one stage setup: a texture read and a result line per stage, then alpha
// test, fog and output. current starts as the diffuse colour, so with no stages that colour passes
// straight through. Values such as the reference and the colours stay in uniforms, so changing
// them needs no new shader.
template <typename Stage>
std::string GenerateFragmentSource(const Stage* stages, size_t stageCount, bool flat,
                                   uint32_t alphaTest, bool fog)
{
    std::string s = "#version 330 core\n";
    // The word flat has to agree with the vertex program: GLSL 3.30 refuses to link stages whose
    // interpolation qualifiers differ.
    s += std::string(flat ? "flat " : "") + "in vec4 v_Diffuse;\n";
    s += "in vec2 v_TexCoord0;\nin vec2 v_TexCoord1;\nin float v_Fog;\n";
    s += "uniform sampler2D u_Texture[4];\nuniform vec4 u_TextureFactor;\nuniform float u_AlphaReference;\n";
    s += "uniform vec4 u_FogColor;\nuniform vec4 u_Constants[4];\nout vec4 o_Color;\n";
    s += "void main()\n{\n    vec4 current = v_Diffuse;\n    vec4 temp = vec4(0.0);\n";
    for (size_t i = 0; i < stageCount; ++i) {
        const Stage& st = stages[i];
        int n = int(i);
        std::string tex = "tex" + std::to_string(n);
        std::string coord = st.textureSet == 1 ? "v_TexCoord1" : "v_TexCoord0";
        // texN is declared even with no texture bound, because an argument or operation may still
        // name it. White makes a MODULATE with it leave the other argument unchanged.
        if (st.bound)
            s += "    vec4 " + tex + " = texture(u_Texture[" + std::to_string(n) + "], " + coord + ");\n";
        else
            s += "    vec4 " + tex + " = vec4(1.0);\n";
        std::string c = OperationExpression(st.colorOp, ArgumentExpression(st.colorArg[0], n, false),
                                            ArgumentExpression(st.colorArg[1], n, false),
                                            ArgumentExpression(st.colorArg[2], n, false), n, false);
        // A disabled alpha operation carries current.a along, also when the stage writes to temp.
        std::string a = st.alphaOp == D3DTOP_DISABLE
                            ? std::string("current.a")
                            : OperationExpression(st.alphaOp, ArgumentExpression(st.alphaArg[0], n, true),
                                                  ArgumentExpression(st.alphaArg[1], n, true),
                                                  ArgumentExpression(st.alphaArg[2], n, true), n, true);
        std::string target = st.toTemp ? "temp" : "current";
        // Colour and alpha go out in one assignment, so the alpha expression still sees current as
        // it was before this stage.
        s += "    " + target + " = clamp(vec4(" + c + ", " + a + "), 0.0, 1.0);\n";
    }
    // Zero and ALWAYS need no test. The table is indexed by D3DCMP values 1 to 7, so anything
    // above ALWAYS has to be reduced beforehand, as ReadFragmentKey does.
    if (alphaTest != D3DCMP_ALWAYS && alphaTest != 0) {
        static const char* ops[] = {"", "false", "<", "==", "<=", ">", "!=", ">="};
        // Alpha is rounded to a whole step out of 255 before the comparison, so that EQUAL and
        // NOTEQUAL work against a whole reference: an alpha of 0.5 gives floor(128.0) = 128.
        std::string test = alphaTest == D3DCMP_NEVER
                               ? "false"
                               : "floor(current.a * 255.0 + 0.5) " + std::string(ops[alphaTest]) +
                                     " u_AlphaReference";
        s += "    if (!(" + test + ")) discard;\n";
    }
    // Fog follows the alpha test and mixes rgb alone, so it affects neither which fragments
    // survive nor the alpha used for blending.
    if (fog)
        s += "    current.rgb = mix(u_FogColor.rgb, current.rgb, clamp(v_Fog, 0.0, 1.0));\n";
    s += "    o_Color = current;\n}\n";
    return s;
}

// SetPosition negates y so that row 0 of a frame buffer is the top of the picture, and stretches
// depth from Direct3D's 0..w to OpenGL's -w..w: with w = 2, z = 0 gives -2 and z = 2 gives 2.
const char kVertexPrelude[] =
    "out vec4 v_Diffuse;\n"
    "out vec2 v_TexCoord0;\n"
    "out vec2 v_TexCoord1;\n"
    "out float v_Fog;\n"
    "// Classic clip coordinates (y up, depth 0..w) to the device's frame buffers.\n"
    "void SetPosition(vec4 p)\n"
    "{\n"
    "    gl_Position = vec4(p.x, -p.y, 2.0 * p.z - p.w, p.w);\n"
    "}\n";

std::string BuiltinVertexSource(bool pretransformed, bool flat)
{
    std::string s = "#version 330 core\n";
    std::string prelude = kVertexPrelude;
    if (flat) {
        // The searched text has to match the declaration in kVertexPrelude exactly; without a
        // match insert would get npos and throw.
        size_t at = prelude.find("out vec4 v_Diffuse;");
        prelude.insert(at, "flat ");
    }
    s += prelude;
    s += "layout(location = 0) in vec4 a_Position;\n"
         "layout(location = 1) in vec4 a_Diffuse;\n"
         "layout(location = 2) in vec2 a_TexCoord0;\n"
         "layout(location = 3) in vec2 a_TexCoord1;\n"
         "uniform vec2 u_TargetScale;\n"
         "uniform mat4 u_WorldViewProjection;\n"
         "void main()\n{\n";
    // A pretransformed position is already in target pixels, with 1/w as its fourth component.
    // Multiplying by w undoes the later division, so the pixel stays put while texture coordinates
    // are still interpolated in perspective. The 0.5 moves Direct3D 9's whole-number pixel centres
    // onto OpenGL's half ones: on a target 800 wide, x = 0 gives 0.5 * 0.0025 - 1 = -0.99875, the
    // middle of the first column.
    if (pretransformed)
        s += "    float w = a_Position.w != 0.0 ? 1.0 / a_Position.w : 1.0;\n"
             "    vec2 ndc = (a_Position.xy + 0.5) * u_TargetScale - 1.0;\n"
             "    gl_Position = vec4(ndc * w, (2.0 * a_Position.z - 1.0) * w, w);\n";
    else
        s += "    SetPosition(u_WorldViewProjection * vec4(a_Position.xyz, 1.0));\n";
    s += "    v_Diffuse = a_Diffuse;\n"
         "    v_TexCoord0 = a_TexCoord0;\n"
         "    v_TexCoord1 = a_TexCoord1;\n"
         "    v_Fog = 1.0;\n"
         "}\n";
    return s;
}

// Vectors are rows, as in Direct3D, so a is applied first and b second. The sum is built in a
// local, which lets out be the same object as a or b.
void MultiplyMatrices(const D3DMATRIX& a, const D3DMATRIX& b, D3DMATRIX& out)
{
    D3DMATRIX r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    out = r;
}

} // namespace

// ---------------------------------------------------------------------------------------------

IDirect3DDevice9* D3D9_CreateGLDevice(SWindowHandle* window, const D3DPRESENT_PARAMETERS& parameters,
                                      uint32_t behaviourFlags, const char** error)
{
    // error may be null. Otherwise *error should start out null, because the last check below
    // keeps any text it finds there. The text may be SDL's own buffer, so it should be read before
    // further SDL calls change it.
    SDL_Window* sdlWindow = Win32_ToSdlWindow(window);
    if (!sdlWindow || !(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_OPENGL)) {
        if (error)
            *error = "the window was not created for OpenGL";
        return nullptr;
    }
    D3D9_PrepareWindowAttributes();
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(sdlWindow, context);
    // The version is read from the current context, so the context has to be made current first.
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(context);
        if (error)
            *error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    g_GLMaxTextureSize = uint32_t(std::max(0, maxSize));
    bool hidden = (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_HIDDEN) != 0;
    SDL_GL_SetSwapInterval(!hidden && parameters.PresentationInterval == D3DPRESENT_INTERVAL_DEFAULT
                               ? 1
                               : 0);
    // The device now owns the context and deletes it in its destructor. From here on a failure
    // releases the device; deleting the context here as well would free it twice.
    auto* device = new CGLDevice(sdlWindow, context, parameters, behaviourFlags);
    if (!device->Init(error) || !device->Start()) {
        if (error && !*error)
            *error = "the device could not start";
        device->Release();
        return nullptr;
    }
    return device;
}

uint32_t D3D9_GLMaxTextureSize()
{
    return g_GLMaxTextureSize;
}

bool D3D9_SetBatching(IDirect3DDevice9* device, bool on)
{
    // The cast yields null for a device of another class and for a null pointer, so both return
    // false.
    auto* gl = dynamic_cast<CGLDevice*>(device);
    if (!gl)
        return false;
    gl->SetBatching(on);
    return true;
}

uint64_t D3D9_GetBackendDrawCount(IDirect3DDevice9* device)
{
    auto* gl = dynamic_cast<CGLDevice*>(device);
    return gl ? gl->DrawCalls() : 0;
}

const char* CGLDevice::VertexPrelude()
{
    return kVertexPrelude;
}

CGLDevice::CGLDevice(SDL_Window* window, SDL_GLContext context,
                     const D3DPRESENT_PARAMETERS& parameters, uint32_t behaviourFlags)
    : CDeviceCore(parameters, behaviourFlags), m_Window(window), m_Context(context)
{
    // Whole numbers from 1 to 60 are accepted. Others, such as 0 or 100, leave m_DrawEvery at its
    // default, and so does text such as abc, which strtol reads as 0.
    if (const char* every = std::getenv("VESK_DRAW_EVERY")) {
        const long n = std::strtol(every, nullptr, 10);
        if (n >= 1 && n <= 60)
            m_DrawEvery = uint32_t(n);
    }
}

// On a skipped frame BackendPresent shows nothing, so draws and clears for the back buffer can be
// left out. Other targets are still drawn, because a later frame may read them.
bool CGLDevice::DropsBackBufferWork() const
{
    if (!SkipsThisFrame())
        return false;
    const CDeviceSurface* target = CurrentRenderTarget();
    return target && target->kind == CDeviceSurface::BackBuffer;
}

// OpenGL deletes objects of the current context, so this one is made current before anything is
// freed and let go before it is deleted itself. The window is not destroyed here.
CGLDevice::~CGLDevice()
{
    SDL_GL_MakeCurrent(m_Window, m_Context);
    OrphanObjects();
    for (auto& [key, program] : m_Programs)
        glDeleteProgram(program);
    for (auto& [key, shader] : m_FragmentShaders)
        glDeleteShader(shader);
    for (GLuint shader : m_BuiltinVertex)
        if (shader)
            glDeleteShader(shader);
    for (auto& [key, vao] : m_VertexArrays)
        glDeleteVertexArrays(1, &vao);
    glDeleteSamplers(GLsizei(kDeviceTextureUnits), m_Samplers);
    glDeleteBuffers(1, &m_StreamBuffer);
    glDeleteFramebuffers(1, &m_ReadFramebuffer);
    if (m_BackFramebuffer) {
        glDeleteFramebuffers(1, &m_BackFramebuffer);
        glDeleteTextures(1, &m_BackColor);
        glDeleteRenderbuffers(1, &m_BackDepth);
    }
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(m_Context);
}

// Makes the objects that live as long as the device and sets OpenGL state once, such as pixel
// alignment and winding. The loop at the end fills m_BuiltinVertex by the index
// BuiltinVertexShader uses: bit 0 for pretransformed, bit 1 for flat, so index 3 is both.
bool CGLDevice::Init(const char** error)
{
    glGenBuffers(1, &m_StreamBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamBuffer);
    m_StreamSize = kStreamBufferSize;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_StreamSize), nullptr, GL_STREAM_DRAW);
    m_BatchMemory.reset(new uint8_t[kBatchMaxBytes]);
    // A batch holds at most 65,536 / 4 = 16,384 quads. Their length is always 4, so the counts are
    // filled once and BackendFlush writes just the starts.
    m_FanFirsts.reset(new GLint[kBatchMaxVertices / 4]);
    m_FanCounts.reset(new GLsizei[kBatchMaxVertices / 4]);
    for (uint32_t q = 0; q < kBatchMaxVertices / 4; ++q)
        m_FanCounts[q] = 4;
    m_FragmentShaders.reserve(64);
    m_ProgramUniforms.reserve(64);
    glGenSamplers(GLsizei(kDeviceTextureUnits), m_Samplers);
    // A sampler object overrides the filter and wrap settings of the texture on its unit. These
    // bindings stay in place, so ApplySampler only has to edit the objects.
    for (uint32_t unit = 0; unit < kDeviceTextureUnits; ++unit)
        glBindSampler(unit, m_Samplers[unit]);
    glGenFramebuffers(1, &m_ReadFramebuffer);
    // With the window's origin at its top left, the window draws exactly like a frame buffer of
    // ours, so the back buffer can be the window itself.
    m_CanDrawToWindow = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    // Direct3D takes the flat colour from a triangle's first vertex, while OpenGL's default is the
    // last.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFrontFace(GL_CCW);
    for (int i = 0; i < 4; ++i) {
        std::string log;
        m_BuiltinVertex[i] = CompileShader(GL_VERTEX_SHADER, BuiltinVertexSource(i & 1, (i & 2) != 0),
                                           &log);
        if (!m_BuiltinVertex[i]) {
            SDL_Log("vertex program: %s", log.c_str());
            if (error)
                *error = "the vertex programs do not compile";
            return false;
        }
    }
    return glGetError() == GL_NO_ERROR;
}

// Returns 0 on failure and deletes the shader object, so the caller has nothing to clean up. The
// log may be null; its text is cut at 2,047 characters.
GLuint CGLDevice::CompileShader(GLenum kind, const std::string& source, std::string* log)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (log) {
            char buffer[2048] = "";
            glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
            *log = buffer;
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Programs are cached by their pair of shaders, the vertex name in the upper 32 bits and the
// fragment name in the lower: 3 and 7 give 0x0000000300000007. A failed link is stored as 0 too,
// so the same pair is not linked and logged again at each draw.
GLuint CGLDevice::LinkProgram(GLuint vertexShader, GLuint fragmentShader)
{
    uint64_t key = (uint64_t(vertexShader) << 32) | fragmentShader;
    auto found = m_Programs.find(key);
    if (found != m_Programs.end())
        return found->second;
    GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    // Attribute and output locations take effect at link time, so these calls have to stand before
    // glLinkProgram.
    glBindAttribLocation(program, ATTRIB_POSITION, "a_Position");
    glBindAttribLocation(program, ATTRIB_DIFFUSE, "a_Diffuse");
    glBindAttribLocation(program, ATTRIB_TEXCOORD0, "a_TexCoord0");
    glBindAttribLocation(program, ATTRIB_TEXCOORD1, "a_TexCoord1");
    glBindAttribLocation(program, ATTRIB_NORMAL, "a_Normal");
    glBindFragDataLocation(program, 0, "o_Color");
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = "";
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        SDL_Log("program link: %s", buffer);
        glDeleteProgram(program);
        program = 0;
    } else {
        // A uniform the program lacks, or that the linker removed, has location -1, which
        // SetFixedFunctionUniforms checks before sending.
        SProgramUniforms u;
        u.targetScale = glGetUniformLocation(program, "u_TargetScale");
        u.textureFactor = glGetUniformLocation(program, "u_TextureFactor");
        u.alphaReference = glGetUniformLocation(program, "u_AlphaReference");
        u.fogColor = glGetUniformLocation(program, "u_FogColor");
        u.constants = glGetUniformLocation(program, "u_Constants");
        u.worldViewProjection = glGetUniformLocation(program, "u_WorldViewProjection");
        m_ProgramUniforms[program] = u;
        // glUniform acts on the program in use. The sampler units never change, so they are set
        // once here rather than at each draw.
        UseProgram(program);
        GLint samplers = glGetUniformLocation(program, "u_Texture");
        if (samplers >= 0) {
            const GLint units[4] = {0, 1, 2, 3};
            glUniform1iv(samplers, 4, units);
        }
    }
    m_Programs[key] = program;
    return program;
}

// m_Program has to match what OpenGL uses; a direct glUseProgram elsewhere would make this skip a
// switch that is needed.
void CGLDevice::UseProgram(GLuint program)
{
    if (m_Program != program) {
        glUseProgram(program);
        m_Program = program;
    }
}

void CGLDevice::ReadFragmentKey(int textureSets, bool flat, SFragmentKey& key) const
{
    // Keys are compared byte by byte, so unused stages have to be zero, or equal setups would look
    // different.
    std::memset(&key, 0, sizeof key);
    for (uint32_t stage = 0; stage < 4; ++stage) {
        uint32_t colorOp = StageState(stage, D3DTSS_COLOROP);
        // The first disabled stage ends the chain, whatever the later stages hold.
        if (colorOp == D3DTOP_DISABLE || colorOp == 0)
            break;
        SStageKey& st = key.stages[key.stageCount++];
        st.colorOp = colorOp;
        st.colorArg[0] = StageState(stage, D3DTSS_COLORARG0);
        st.colorArg[1] = StageState(stage, D3DTSS_COLORARG1);
        st.colorArg[2] = StageState(stage, D3DTSS_COLORARG2);
        st.alphaOp = StageState(stage, D3DTSS_ALPHAOP);
        st.alphaArg[0] = StageState(stage, D3DTSS_ALPHAARG0);
        st.alphaArg[1] = StageState(stage, D3DTSS_ALPHAARG1);
        st.alphaArg[2] = StageState(stage, D3DTSS_ALPHAARG2);
        // The low 16 bits are the number of the coordinate set. Set 1 is used when the vertices
        // have at least two sets; everything else falls back to set 0.
        uint32_t set = StageState(stage, D3DTSS_TEXCOORDINDEX) & 0xFFFF;
        st.textureSet = (set == 1 && textureSets >= 2) ? 1 : 0;
        CDeviceTexture* t = BoundTexture(stage);
        st.bound = (t && t->glTexture) ? 1 : 0;
        st.toTemp = StageState(stage, D3DTSS_RESULTARG) == D3DTA_TEMP ? 1 : 0;
    }
    // A disabled test and ALWAYS give the same key and so share a shader. Larger values are
    // reduced to ALWAYS to stay inside the operator table of GenerateFragmentSource.
    uint32_t alphaTest = RenderState(D3DRS_ALPHATESTENABLE) ? RenderState(D3DRS_ALPHAFUNC)
                                                             : uint32_t(D3DCMP_ALWAYS);
    if (alphaTest > D3DCMP_ALWAYS)
        alphaTest = D3DCMP_ALWAYS;
    key.flat = flat ? 1 : 0;
    key.alphaTest = alphaTest;
    key.fog = RenderState(D3DRS_FOGENABLE) != 0 ? 1 : 0;
}

// Looks in three places, cheapest first: the key of the previous call, the list of known keys,
// then a fresh compile. A failed compile is stored as 0, so the search finds it and does not
// compile it again; the caller then drops the draw.
GLuint CGLDevice::FixedFunctionFragmentShader(int textureSets, bool flat)
{
    // Padding bytes could differ between equal keys and break memcmp. Four stages of 11 words plus
    // 4 more make 48 words, 192 bytes, so a new field has to be counted here.
    static_assert(sizeof(SFragmentKey) == (4 * 11 + 4) * sizeof(uint32_t), "keys have no padding");
    SFragmentKey key;
    ReadFragmentKey(textureSets, flat, key);
    if (m_LastFragmentShader && std::memcmp(&key, &m_LastFragmentKey, sizeof key) == 0)
        return m_LastFragmentShader;
    GLuint shader = 0;
    bool found = false;
    for (const auto& [known, object] : m_FragmentShaders) {
        if (std::memcmp(&known, &key, sizeof key) == 0) {
            shader = object;
            found = true;
            break;
        }
    }
    if (!found) {
        std::string log;
        shader = CompileShader(GL_FRAGMENT_SHADER,
                               GenerateFragmentSource(key.stages, key.stageCount, key.flat != 0,
                                                      key.alphaTest, key.fog != 0),
                               &log);
        if (!shader)
            SDL_Log("fragment program: %s", log.c_str());
        m_FragmentShaders.emplace_back(key, shader);
    }
    m_LastFragmentKey = key;
    m_LastFragmentShader = shader;
    return shader;
}

// OpenGL keeps uniform values inside the program object, so the last values are remembered for
// each program and sent again when they differ. Until u.sent is set the remembered values mean
// nothing, and everything goes out. The program has to be in use before this is called.
void CGLDevice::SetFixedFunctionUniforms(GLuint program, bool sendWorldViewProjection)
{
    auto found = m_ProgramUniforms.find(program);
    if (found == m_ProgramUniforms.end())
        return;
    SProgramUniforms& u = found->second;
    float c[4];
    uint32_t factor = RenderState(D3DRS_TEXTUREFACTOR);
    if (u.textureFactor >= 0 && (!u.sent || factor != u.textureFactorValue)) {
        ColorToFloats(factor, c);
        glUniform4fv(u.textureFactor, 1, c);
        u.textureFactorValue = factor;
    }
    // The reference stays a number from 0 to 255, the scale to which the fragment program brings
    // alpha.
    uint32_t reference = RenderState(D3DRS_ALPHAREF) & 0xFF;
    if (u.alphaReference >= 0 && (!u.sent || reference != u.alphaReferenceValue)) {
        glUniform1f(u.alphaReference, float(reference));
        u.alphaReferenceValue = reference;
    }
    uint32_t fog = RenderState(D3DRS_FOGCOLOR);
    if (u.fogColor >= 0 && (!u.sent || fog != u.fogColorValue)) {
        ColorToFloats(fog, c);
        glUniform4fv(u.fogColor, 1, c);
        u.fogColorValue = fog;
    }
    if (u.constants >= 0) {
        uint32_t now[4];
        for (uint32_t s = 0; s < 4; ++s)
            now[s] = StageState(s, D3DTSS_CONSTANT);
        if (!u.sent || std::memcmp(now, u.constantValues, sizeof now) != 0) {
            float all[16];
            for (uint32_t s = 0; s < 4; ++s)
                ColorToFloats(now[s], all + s * 4);
            glUniform4fv(u.constants, 4, all);
            std::memcpy(u.constantValues, now, sizeof now);
        }
    }
    if (u.targetScale >= 0) {
        STargetInfo target = CurrentTarget();
        if (!u.sent || target.width != u.targetWidth || target.height != u.targetHeight) {
            // Two divided by the size turns pixels into the range 0 to 2: a width of 800 gives
            // 0.0025. The max keeps the divisor above zero when there is no target.
            glUniform2f(u.targetScale, 2.0f / float(std::max(1u, target.width)),
                        2.0f / float(std::max(1u, target.height)));
            u.targetWidth = target.width;
            u.targetHeight = target.height;
        }
    }
    if (sendWorldViewProjection && u.worldViewProjection >= 0) {
        D3DMATRIX wv, wvp;
        // Direct3D multiplies row vectors and stores matrices by rows, while OpenGL reads the same
        // 16 floats as columns. The two differences cancel out, so the product is sent with no
        // transpose.
        MultiplyMatrices(Transform(D3DTS_WORLD), Transform(D3DTS_VIEW), wv);
        MultiplyMatrices(wv, Transform(D3DTS_PROJECTION), wvp);
        // The matrix has a flag of its own, since an earlier call may have set u.sent without
        // sending the matrix.
        if (!u.worldViewProjectionSent ||
            std::memcmp(u.worldViewProjectionValue, &wvp.m[0][0], sizeof wvp) != 0) {
            glUniformMatrix4fv(u.worldViewProjection, 1, GL_FALSE, &wvp.m[0][0]);
            std::memcpy(u.worldViewProjectionValue, &wvp.m[0][0], sizeof wvp);
            u.worldViewProjectionSent = true;
        }
    }
    u.sent = true;
}

// ---------------------------------------------------------------------------------------------
// Textures, surfaces and frame buffers

void CGLDevice::MakeTextureStorage(GLuint& texture, uint32_t width, uint32_t height,
                                   uint32_t levels, D3DFORMAT format)
{
    // levels has to be at least 1, or the last level would be set to -1. Sizes halve and stop at
    // 1: a texture of 64 by 16 has 2 by 1 at level 5. Storage is RGBA8 whatever the format, so
    // narrower formats have to be converted before an upload.
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The bind went around BindTexture, so the shadow of unit 0 is updated by hand; a stale one
    // could make a later bind be skipped.
    m_BoundTextures[0] = texture;
    for (uint32_t level = 0; level < levels; ++level)
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, GLsizei(std::max(1u, width >> level)),
                     GLsizei(std::max(1u, height >> level)), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels - 1));
    // These formats carry no alpha, so sampling returns 1 whatever the stored byte holds.
    if (format == D3DFMT_X8R8G8B8 || format == D3DFMT_R5G6B5 || format == D3DFMT_X1R5G5B5 ||
        format == D3DFMT_X4R4G4B4 || format == D3DFMT_L8)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
}

void CGLDevice::MakeTargetFramebuffer(GLuint texture, uint32_t width, uint32_t height,
                                      GLuint& framebuffer, GLuint& depth)
{
    // texture needs its level 0 storage before it is attached. The target gets a depth buffer of
    // its own in the same size.
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, GLsizei(width), GLsizei(height));
    BindFramebuffer(framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // A new target starts black and with its depth cleared, like a fresh surface.
    glDisable(GL_SCISSOR_TEST);
    // Write masks limit glClear just as the scissor does, so masks left over from a draw could
    // keep parts of the old contents.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Scissor, masks and depth writes were changed without the shadows knowing, so the next draw
    // has to send its state again.
    ForgetDrawState();
}

void CGLDevice::BackendCreateTexture(CDeviceTexture& texture)
{
    BackendFlush();
    MakeTextureStorage(texture.glTexture, texture.width, texture.height, texture.levels,
                       texture.format);
    if (texture.IsRenderTarget())
        MakeTargetFramebuffer(texture.glTexture, texture.width, texture.height,
                              texture.glFramebuffer, texture.glDepthBuffer);
}

// OpenGL may give a deleted name to a new object. If a shadow still held that number, binding the
// new object would be skipped, so the shadow becomes ~0u, which forces the next bind. Zero stands
// for no object and is passed over.
void CGLDevice::ForgetGLObject(GLuint texture, GLuint framebuffer)
{
    for (GLuint& bound : m_BoundTextures)
        if (texture && bound == texture)
            bound = ~0u;
    if (framebuffer && m_BoundFramebuffer == framebuffer)
        m_BoundFramebuffer = ~0u;
}

// The flush comes first because queued vertices may sample this texture or draw into it. Setting
// the names to 0 at the end means a second call finds nothing to free.
void CGLDevice::BackendDestroyTexture(CDeviceTexture& texture)
{
    BackendFlush();
    ForgetGLObject(texture.glTexture, texture.glFramebuffer);
    if (texture.glFramebuffer)
        glDeleteFramebuffers(1, &texture.glFramebuffer);
    if (texture.glDepthBuffer)
        glDeleteRenderbuffers(1, &texture.glDepthBuffer);
    if (texture.glTexture)
        glDeleteTextures(1, &texture.glTexture);
    texture.glTexture = texture.glFramebuffer = texture.glDepthBuffer = 0;
}

// Sends level 0 from the texture's memory and lets OpenGL build the smaller levels from it. With
// no object or no memory it returns early and contentsUploaded stays as it was.
void CGLDevice::BackendUploadTexture(CDeviceTexture& texture)
{
    BackendFlush();
    if (!texture.glTexture || texture.memory.empty())
        return;
    size_t pixels = size_t(texture.width) * texture.height;
    std::vector<uint8_t> bgra;
    const uint8_t* data = texture.memory.data();
    // Four-byte formats already lie in the order GL_BGRA expects and go out directly; others need
    // a converted copy. A texture of 64 by 64 in R5G6B5 grows from 8,192 to 16,384 bytes.
    if (D3D9_FormatBytesPerPixel(texture.format) != 4) {
        bgra.resize(pixels * 4);
        ToBgra(texture, texture.memory.data(), bgra.data(), pixels);
        data = bgra.data();
    }
    EditTexture(texture.glTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(texture.width), GLsizei(texture.height),
                    GL_BGRA, GL_UNSIGNED_BYTE, data);
    if (texture.levels > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    texture.contentsUploaded = true;
}

// Reads level 0 of four-byte formats and returns false for narrower ones, as there is no
// conversion back. pixels needs room for width * height * 4 bytes.
bool CGLDevice::BackendReadTexture(CDeviceTexture& texture, uint8_t* pixels)
{
    if (!texture.glTexture || D3D9_FormatBytesPerPixel(texture.format) != 4)
        return false;
    BackendFlush();
    EditTexture(texture.glTexture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    return glGetError() == GL_NO_ERROR;
}

void CGLDevice::BackendCreateSurface(CDeviceSurface& surface)
{
    BackendFlush();
    // Back buffers and texture levels get no object here, because TargetOf takes theirs from the
    // device or the texture.
    if (surface.kind == CDeviceSurface::RenderTarget) {
        MakeTextureStorage(surface.glTexture, surface.width, surface.height, 1, surface.format);
        MakeTargetFramebuffer(surface.glTexture, surface.width, surface.height,
                              surface.glFramebuffer, surface.glDepthBuffer);
    } else if (surface.kind == CDeviceSurface::DepthStencil) {
        // Recorded by the engine but never bound: the targets draw with depth buffers of their own.
        glGenRenderbuffers(1, &surface.glDepthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, surface.glDepthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, GLsizei(surface.width),
                              GLsizei(surface.height));
    }
}

void CGLDevice::BackendDestroySurface(CDeviceSurface& surface)
{
    BackendFlush();
    ForgetGLObject(surface.glTexture, surface.glFramebuffer);
    if (surface.glFramebuffer)
        glDeleteFramebuffers(1, &surface.glFramebuffer);
    if (surface.glDepthBuffer)
        glDeleteRenderbuffers(1, &surface.glDepthBuffer);
    if (surface.glTexture)
        glDeleteTextures(1, &surface.glTexture);
    surface.glTexture = surface.glFramebuffer = surface.glDepthBuffer = 0;
}

void CGLDevice::BackendResizeBackBuffer(uint32_t width, uint32_t height)
{
    BackendFlush();
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    // The window can serve as the back buffer only at exactly the same size in pixels; at another
    // size BackendPresent scales a separate frame buffer into it.
    const bool window = m_CanDrawToWindow && uint32_t(drawableWidth) == width &&
                        uint32_t(drawableHeight) == height;
    // With the same size and the wanted kind already in place the contents are kept. In any other
    // case they are lost, because the new back buffer starts black.
    if ((window ? m_WindowBackBuffer : m_BackFramebuffer != 0) && width == m_BackWidth &&
        height == m_BackHeight)
        return;
    ForgetGLObject(m_BackColor, m_BackFramebuffer);
    if (m_BackFramebuffer) {
        glDeleteFramebuffers(1, &m_BackFramebuffer);
        glDeleteTextures(1, &m_BackColor);
        glDeleteRenderbuffers(1, &m_BackDepth);
        m_BackFramebuffer = m_BackColor = m_BackDepth = 0;
    }
    m_BackWidth = width;
    m_BackHeight = height;
    m_WindowBackBuffer = window;
    if (window) {
        // The window's buffer starts black with its depth cleared, like a new target.
        BindFramebuffer(0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ForgetDrawState();
        return;
    }
    MakeTextureStorage(m_BackColor, width, height, 1, D3DFMT_X8R8G8B8);
    MakeTargetFramebuffer(m_BackColor, width, height, m_BackFramebuffer, m_BackDepth);
}

// Looks up a target without touching OpenGL. The name 0 is valid for the window but means a
// missing frame buffer in the other cases, hence the separate valid and window fields. A texture
// counts as a target through its level 0 alone.
CGLDevice::STargetInfo CGLDevice::TargetOf(const CDeviceSurface& surface) const
{
    auto made = [&surface](GLuint framebuffer) {
        return STargetInfo{framebuffer, surface.width, surface.height, framebuffer != 0, false};
    };
    switch (surface.kind) {
    case CDeviceSurface::BackBuffer:
        if (m_WindowBackBuffer)
            return {0, surface.width, surface.height, true, true};
        return made(m_BackFramebuffer);
    case CDeviceSurface::RenderTarget:
        return made(surface.glFramebuffer);
    case CDeviceSurface::TextureLevel:
        return made(surface.texture && surface.level == 0 ? surface.texture->glFramebuffer : 0);
    default:
        return made(0);
    }
}

CGLDevice::STargetInfo CGLDevice::FramebufferFor(CDeviceSurface& surface)
{
    STargetInfo info = TargetOf(surface);
    if (info.valid || surface.kind != CDeviceSurface::TextureLevel || !surface.texture ||
        !surface.texture->glTexture)
        return info;
    // A plain texture level: read through a frame buffer made for the occasion.
    BindFramebuffer(m_ReadFramebuffer);
    // m_ReadFramebuffer is shared, so the returned target holds until another level or a staging
    // texture is attached to it.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           surface.texture->glTexture, GLint(surface.level));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    return {m_ReadFramebuffer, surface.width, surface.height, true, false};
}

CGLDevice::STargetInfo CGLDevice::CurrentTarget() const
{
    CDeviceSurface* target = CurrentRenderTarget();
    return target ? TargetOf(*target) : STargetInfo{0, 0, 0, false, false};
}

// With the upper-left origin OpenGL itself turns the picture over, so the same vertex programs
// serve both the window and frame buffers.
void CGLDevice::SetWindowOrigin(bool window)
{
    const int origin = window ? 1 : 0;
    if (m_WindowOrigin == origin || !m_CanDrawToWindow)
        return;
    glClipControl(window ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    m_WindowOrigin = origin;
}

// Binds for reading and drawing together. Code that binds just one of the two has to set
// m_BoundFramebuffer to ~0u afterwards.
void CGLDevice::BindFramebuffer(GLuint framebuffer)
{
    if (m_BoundFramebuffer != framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        m_BoundFramebuffer = framebuffer;
    }
}

void CGLDevice::BindTexture(uint32_t unit, GLuint texture)
{
    if (m_BoundTextures[unit] != texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        m_BoundTextures[unit] = texture;
    }
}

// Unlike BindTexture, this selects unit 0 even if the texture is already bound there, because the
// upload and read calls that follow act on the active unit.
void CGLDevice::EditTexture(GLuint texture)
{
    glActiveTexture(GL_TEXTURE0);
    if (m_BoundTextures[0] != texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        m_BoundTextures[0] = texture;
    }
}

// Fills bgra with the top row of the rectangle first, four bytes a pixel and no gaps. Rows of a
// frame buffer already come in that order; rows of the window have to be turned over.
bool CGLDevice::BackendReadRect(CDeviceSurface& surface, const D3DRECT& rect, uint8_t* bgra)
{
    BackendFlush();
    const STargetInfo source = FramebufferFor(surface);
    if (!source.valid)
        return false;
    BindFramebuffer(source.framebuffer);
    const GLsizei w = rect.x2 - rect.x1, h = rect.y2 - rect.y1;
    if (!source.window) {
        glReadPixels(rect.x1, rect.y1, w, h, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
        return glGetError() == GL_NO_ERROR;
    }
    // The window's rows count from its bottom.
    glReadPixels(rect.x1, GLint(source.height) - rect.y2, w, h, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    std::vector<uint8_t> row(size_t(w) * 4);
    // Each step places two rows, so half the height is enough: with 5 rows, 0 and 4 swap, then 1
    // and 3, and the middle one stays.
    for (GLsizei y = 0; y < h / 2; ++y) {
        uint8_t* top = bgra + size_t(y) * row.size();
        uint8_t* bottom = bgra + size_t(h - 1 - y) * row.size();
        std::memcpy(row.data(), top, row.size());
        std::memcpy(top, bottom, row.size());
        std::memcpy(bottom, row.data(), row.size());
    }
    return glGetError() == GL_NO_ERROR;
}

void CGLDevice::BackendWriteRect(CDeviceSurface& surface, const D3DRECT& rect, const uint8_t* bgra)
{
    BackendFlush();
    if (surface.kind == CDeviceSurface::BackBuffer && m_WindowBackBuffer) {
        // Into the window: the pixels as a texture of their own, copied across upside down.
        const GLsizei w = rect.x2 - rect.x1, h = rect.y2 - rect.y1;
        // Both count from the window's bottom. In a window 600 high, y1 = 10 and y2 = 30 give 590
        // and 570; passing the larger one first makes the blit turn the picture over, so the first
        // source row lands on picture row 10.
        const GLint bottom = GLint(surface.height) - rect.y1, top = GLint(surface.height) - rect.y2;
        GLuint staging = 0;
        glGenTextures(1, &staging);
        EditTexture(staging);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
        BindFramebuffer(m_ReadFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, staging, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        // BindFramebuffer has set the read frame buffer on both sides, and this moves the drawing
        // side to the window. One shadow cannot describe two different bindings, so it is set to
        // ~0u after the blit.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, w, h, rect.x1, bottom, rect.x2, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        m_BoundFramebuffer = ~0u;
        ForgetDrawState();
        ForgetGLObject(staging, 0);
        glDeleteTextures(1, &staging);
        return;
    }
    GLuint texture = 0;
    GLint level = 0;
    switch (surface.kind) {
    case CDeviceSurface::BackBuffer:
        texture = m_BackColor;
        break;
    case CDeviceSurface::RenderTarget:
        texture = surface.glTexture;
        break;
    case CDeviceSurface::TextureLevel:
        texture = surface.texture ? surface.texture->glTexture : 0;
        level = GLint(surface.level);
        break;
    default:
        break;
    }
    if (!texture)
        return;
    EditTexture(texture);
    glTexSubImage2D(GL_TEXTURE_2D, level, rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1,
                    GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    // The levels below follow level 0, as after an upload.
    if (surface.kind == CDeviceSurface::TextureLevel && level == 0 && surface.texture->levels > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void CGLDevice::ApplySampler(uint32_t unit)
{
    // The unit's states are compared as one block, so a change in one sends them again together.
    // The D3DSAMP values serve directly as positions in the array.
    uint32_t now[kDeviceSamplerStates];
    for (uint32_t i = 0; i < kDeviceSamplerStates; ++i)
        now[i] = SamplerState(unit, i);
    if (m_SamplerKnown[unit] && std::memcmp(now, m_SamplerShadow[unit], sizeof now) == 0)
        return;
    std::memcpy(m_SamplerShadow[unit], now, sizeof now);
    m_SamplerKnown[unit] = true;
    GLuint s = m_Samplers[unit];
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, AddressMode(now[D3DSAMP_ADDRESSU]));
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, AddressMode(now[D3DSAMP_ADDRESSV]));
    float border[4];
    ColorToFloats(now[D3DSAMP_BORDERCOLOR], border);
    glSamplerParameterfv(s, GL_TEXTURE_BORDER_COLOR, border);
    // ANISOTROPIC has a higher value than LINEAR and so counts as linear here.
    bool magLinear = now[D3DSAMP_MAGFILTER] >= D3DTEXF_LINEAR;
    bool minLinear = now[D3DSAMP_MINFILTER] >= D3DTEXF_LINEAR;
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, magLinear ? GL_LINEAR : GL_NEAREST);
    GLint min;
    switch (now[D3DSAMP_MIPFILTER]) {
    case D3DTEXF_POINT:
        min = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        break;
    case D3DTEXF_LINEAR:
    case D3DTEXF_ANISOTROPIC:
        min = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        break;
    // With no mip filter the smaller levels stay unused, even if the texture has them.
    default:
        min = minLinear ? GL_LINEAR : GL_NEAREST;
        break;
    }
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, min);
}

// Brings OpenGL in line with the device state as it stands at this moment, which for a batch is
// the moment of the flush. The frame buffer and the textures are checked by their own bind
// methods; the four groups in between rely on the flags that ForgetDrawState resets.
void CGLDevice::ApplyDrawState(bool pretransformed)
{
    STargetInfo target = CurrentTarget();
    BindFramebuffer(target.framebuffer);
    SetWindowOrigin(target.window);
    const D3DVIEWPORT9& vp = Viewport();

    // Each group of OpenGL state is sent only when the values it is made from changed.
    SViewState view{};
    // The target's size and kind belong to the comparison, because the row flip and the
    // pretransformed viewport are worked out from them.
    view.pretransformed = pretransformed;
    view.window = target.window;
    view.targetWidth = target.width;
    view.targetHeight = target.height;
    view.viewport = vp;
    if (!m_ViewKnown || std::memcmp(&view, &m_View, sizeof view) != 0) {
        m_View = view;
        m_ViewKnown = true;
        // Rectangles in the window count their rows from its bottom.
        const GLint y = target.window ? GLint(target.height) - GLint(vp.Y + vp.Height) : GLint(vp.Y);
        // Pretransformed positions count from the corner of the target and not of the viewport, so
        // OpenGL's viewport has to cover the whole target while the scissor cuts to the Direct3D
        // one. In a window 600 high, a viewport with Y = 0 and Height = 200 starts at row 400.
        if (pretransformed) {
            glViewport(0, 0, GLsizei(target.width), GLsizei(target.height));
            glDepthRange(0.0, 1.0);
        } else {
            glViewport(GLint(vp.X), y, GLsizei(vp.Width), GLsizei(vp.Height));
            glDepthRange(vp.MinZ, vp.MaxZ);
        }
        // The viewport bounds every draw.
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(vp.X), y, GLsizei(vp.Width), GLsizei(vp.Height));
    }

    const uint32_t blend[8] = {RenderState(D3DRS_ALPHABLENDENABLE),
                               RenderState(D3DRS_SRCBLEND),
                               RenderState(D3DRS_DESTBLEND),
                               RenderState(D3DRS_BLENDOP),
                               RenderState(D3DRS_SEPARATEALPHABLENDENABLE),
                               RenderState(D3DRS_SRCBLENDALPHA),
                               RenderState(D3DRS_DESTBLENDALPHA),
                               RenderState(D3DRS_BLENDOPALPHA)};
    if (!m_BlendKnown || std::memcmp(blend, m_Blend, sizeof blend) != 0) {
        // After ForgetDrawState nothing is known about GL_BLEND, so it is enabled again whatever
        // m_Blend holds. Factors are not sent while blending is off; switching it on changes the
        // array, and they all go out then.
        const bool wasOn = m_BlendKnown && m_Blend[0] != 0;
        std::memcpy(m_Blend, blend, sizeof blend);
        if (blend[0]) {
            if (!wasOn)
                glEnable(GL_BLEND);
            GLenum sf, df;
            BlendFactors(blend[1], blend[2], sf, df);
            if (blend[4]) {
                GLenum sa, da;
                BlendFactors(blend[5], blend[6], sa, da);
                glBlendFuncSeparate(sf, df, sa, da);
                glBlendEquationSeparate(BlendOperation(blend[3]), BlendOperation(blend[7]));
            } else {
                glBlendFunc(sf, df);
                glBlendEquation(BlendOperation(blend[3]));
            }
        } else {
            glDisable(GL_BLEND);
        }
        m_BlendKnown = true;
    }

    const uint32_t depth[3] = {RenderState(D3DRS_ZENABLE), RenderState(D3DRS_ZFUNC),
                               RenderState(D3DRS_ZWRITEENABLE)};
    if (!m_DepthKnown || std::memcmp(depth, m_Depth, sizeof depth) != 0) {
        std::memcpy(m_Depth, depth, sizeof depth);
        m_DepthKnown = true;
        if (depth[0]) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(CompareFunction(depth[1]));
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // OpenGL writes no depth while the depth test is off, so the mask can follow its own state
        // in either case.
        glDepthMask(depth[2] ? GL_TRUE : GL_FALSE);
    }

    const uint32_t raster[3] = {RenderState(D3DRS_CULLMODE), RenderState(D3DRS_FILLMODE),
                                RenderState(D3DRS_COLORWRITEENABLE)};
    if (!m_RasterKnown || std::memcmp(raster, m_Raster, sizeof raster) != 0) {
        std::memcpy(m_Raster, raster, sizeof raster);
        m_RasterKnown = true;
        // The flipped y reverses the winding OpenGL sees: a triangle that is clockwise on the
        // screen counts as counter-clockwise, the front face under glFrontFace(GL_CCW). That is
        // why CW culls the front.
        switch (raster[0]) {
        case D3DCULL_CW:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
        case D3DCULL_CCW:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        default:
            glDisable(GL_CULL_FACE);
            break;
        }
        switch (raster[1]) {
        case D3DFILL_POINT:
            glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
            break;
        case D3DFILL_WIREFRAME:
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            break;
        default:
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            break;
        }
        // Bits 1, 2, 4 and 8 stand for red, green, blue and alpha, so 7 writes the colour and
        // leaves alpha alone.
        const uint32_t mask = raster[2];
        glColorMask((mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0);
    }
    for (uint32_t unit = 0; unit < kDeviceTextureUnits; ++unit) {
        CDeviceTexture* t = BoundTexture(unit);
        BindTexture(unit, t ? t->glTexture : 0);
        if (t)
            ApplySampler(unit);
    }
}

// To be called after changing viewport, scissor, blend, depth, cull, fill or colour mask directly.
// Program, textures, samplers and frame buffer have shadows of their own and are not reset here.
void CGLDevice::ForgetDrawState()
{
    m_ViewKnown = m_BlendKnown = m_DepthKnown = m_RasterKnown = false;
}

// A vertex array describes one layout of m_StreamBuffer, cached by format and stride. A
// pretransformed position, diffuse colour and one coordinate set are format 0x144 with stride 28:
// the key is 0x001C0144 and the offsets are 0, 16 and 20. The stride has to fit in 16 bits.
GLuint CGLDevice::VertexArrayFor(uint32_t fvf, uint32_t stride)
{
    uint32_t key = (fvf & 0xFFFF) | (stride << 16);
    if (m_LastVertexArray && key == m_LastVertexArrayKey)
        return m_LastVertexArray;
    auto found = m_VertexArrays.find(key);
    if (found != m_VertexArrays.end()) {
        m_LastVertexArrayKey = key;
        m_LastVertexArray = found->second;
        return found->second;
    }
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    m_BoundVertexArray = 0; // bound here without its generic values
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamBuffer);
    size_t offset = 0;
    auto at = [&offset]() { return reinterpret_cast<const void*>(offset); };
    if (fvf & D3DFVF_XYZRHW) {
        glEnableVertexAttribArray(ATTRIB_POSITION);
        glVertexAttribPointer(ATTRIB_POSITION, 4, GL_FLOAT, GL_FALSE, GLsizei(stride), at());
        offset += 16;
    } else {
        glEnableVertexAttribArray(ATTRIB_POSITION);
        glVertexAttribPointer(ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), at());
        offset += 12;
    }
    if (fvf & D3DFVF_NORMAL) {
        glEnableVertexAttribArray(ATTRIB_NORMAL);
        glVertexAttribPointer(ATTRIB_NORMAL, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), at());
        offset += 12;
    }
    if (fvf & D3DFVF_DIFFUSE) {
        glEnableVertexAttribArray(ATTRIB_DIFFUSE);
        // A D3DCOLOR lies in memory as B, G, R, A. GL_BGRA in place of a size puts the channels in
        // order, and normalising turns 255 into 1.0.
        glVertexAttribPointer(ATTRIB_DIFFUSE, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride), at());
        offset += 4;
    }
    // The specular colour gets no attribute, yet its four bytes have to be stepped over, or the
    // coordinates after it would be read from the wrong place.
    if (fvf & D3DFVF_SPECULAR)
        offset += 4;
    uint32_t sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // Each set is taken as two floats, 8 bytes. From the third on, sets advance the offset but get
    // no attribute.
    for (uint32_t set = 0; set < sets; ++set) {
        if (set < 2) {
            GLuint location = set == 0 ? ATTRIB_TEXCOORD0 : ATTRIB_TEXCOORD1;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, GLsizei(stride), at());
        }
        offset += 8;
    }
    m_VertexArrays[key] = vao;
    return vao;
}

void CGLDevice::BindMemoryVertexArray(uint32_t fvf, uint32_t stride)
{
    const GLuint vao = VertexArrayFor(fvf, stride);
    if (vao == m_BoundVertexArray)
        return;
    glBindVertexArray(vao);
    m_BoundVertexArray = vao;
    // What the format leaves out reads as these values (kept while the same array is bound).
    const uint32_t sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // These constant values belong to the context and not to the vertex array, so another array
    // may have left different ones behind.
    if (!(fvf & D3DFVF_DIFFUSE))
        glVertexAttrib4f(ATTRIB_DIFFUSE, 1.0f, 1.0f, 1.0f, 1.0f);
    if (sets < 1)
        glVertexAttrib2f(ATTRIB_TEXCOORD0, 0.0f, 0.0f);
    if (sets < 2)
        glVertexAttrib2f(ATTRIB_TEXCOORD1, 0.0f, 0.0f);
}

GLuint CGLDevice::BuiltinVertexShader(bool pretransformed, bool flat)
{
    return m_BuiltinVertex[(pretransformed ? 1 : 0) | (flat ? 2 : 0)];
}

namespace {

GLenum PrimitiveMode(D3DPRIMITIVETYPE type)
{
    switch (type) {
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST: return GL_LINES;
    case D3DPT_LINESTRIP: return GL_LINE_STRIP;
    case D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;
    }
}

} // namespace

void CGLDevice::SetBatching(bool on)
{
    // Draws queued so far go out before the switch and so stay ahead of those that follow.
    BackendFlush();
    m_Batching = on;
}

// Sets state, then program, then uniforms, since uniforms go to the program in use. False means
// that no program could be built and the draw has to be dropped. The matrix is sent for
// untransformed vertices alone.
bool CGLDevice::PrepareMemoryDraw(bool pretransformed, int textureSets)
{
    ApplyDrawState(pretransformed);
    bool flat = RenderState(D3DRS_SHADEMODE) == D3DSHADE_FLAT;
    if (PixelShader())
        flat = false; // pixel shaders read smooth inputs
    GLuint fragment = PixelShader() ? PixelShaderFragment()
                                    : FixedFunctionFragmentShader(textureSets, flat);
    GLuint program = fragment ? LinkProgram(BuiltinVertexShader(pretransformed, flat), fragment) : 0;
    if (!program)
        return false;
    UseProgram(program);
    SetFixedFunctionUniforms(program, !pretransformed);
    if (PixelShader())
        UploadPixelShaderConstants(program);
    return true;
}

// Returns the index of the first copied vertex, or -1 if the data is larger than the whole buffer.
// The start is rounded up to a multiple of the stride, because glDrawArrays counts whole vertices:
// from position 100 with stride 24 it moves to 120, index 5. stride must not be 0.
long CGLDevice::StreamVertices(const void* vertices, size_t bytes, uint32_t stride)
{
    if (bytes > m_StreamSize)
        return -1;
    size_t pos = (m_StreamPos + stride - 1) / stride * stride;
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamBuffer);
    if (pos + bytes > m_StreamSize) {
        // Giving the buffer new storage lets draws still in flight keep the old contents, so
        // writing can start again at 0 without waiting for them.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_StreamSize), nullptr, GL_STREAM_DRAW);
        pos = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(pos), GLsizeiptr(bytes), vertices);
    m_StreamPos = pos + bytes;
    return long(pos / stride);
}

void CGLDevice::BackendDraw(D3DPRIMITIVETYPE type, uint32_t, const void* vertices,
                            uint32_t vertexCount, uint32_t stride)
{
    if (DropsBackBufferWork())
        return;
    const uint32_t fvf = FVF();
    const size_t bytes = size_t(vertexCount) * stride;
    // Lists join by simple appending and four-vertex fans as separate fans of equal length. Strips
    // and other fans go out one by one.
    const EBatchKind kind = !m_Batching                                          ? BATCH_NONE
                            : type == D3DPT_TRIANGLEFAN && vertexCount == 4 ? BATCH_QUADS
                            : type == D3DPT_TRIANGLELIST                      ? BATCH_TRIANGLES
                                                                              : BATCH_NONE;
    // A draw that differs in kind, format or stride, or no longer fits, sends the waiting batch
    // out first, which keeps the drawing order.
    if (m_BatchKind != BATCH_NONE &&
        (kind != m_BatchKind || fvf != m_BatchFVF || stride != m_BatchStride ||
         m_BatchBytes + bytes > kBatchMaxBytes || m_BatchVertices + vertexCount > kBatchMaxVertices))
        BackendFlush();
    // Caller memory is drawn with the device's own vertex programs: a bound vertex shader is for
    // indexed draws only. A bound pixel shader takes the place of the texture stages' program.
    if (VertexShader())
        return;
    bool pretransformed = (fvf & D3DFVF_XYZRHW) != 0;
    if (!pretransformed && !(fvf & D3DFVF_XYZ))
        return;
    if (!CurrentTarget().valid)
        return;
    // A draw too large even for an empty batch goes on below and is drawn directly; whatever was
    // waiting has been flushed by then.
    if (kind != BATCH_NONE && bytes <= kBatchMaxBytes && vertexCount <= kBatchMaxVertices) {
        // Every state change flushes first, so the batch is drawn with the state of now.
        std::memcpy(m_BatchMemory.get() + m_BatchBytes, vertices, bytes);
        m_BatchBytes += bytes;
        m_BatchVertices += vertexCount;
        m_BatchKind = kind;
        m_BatchFVF = fvf;
        m_BatchStride = stride;
        return;
    }
    const int sets = int((fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT);
    if (!PrepareMemoryDraw(pretransformed, sets))
        return;
    const long first = StreamVertices(vertices, bytes, stride);
    if (first < 0)
        return;
    BindMemoryVertexArray(fvf, stride);
    glDrawArrays(PrimitiveMode(type), GLint(first), GLsizei(vertexCount));
    ++m_DrawCalls;
}

void CGLDevice::BackendFlush()
{
    if (m_BatchKind == BATCH_NONE)
        return;
    // The state for a batch is read now, so without a valid target, or with a vertex shader bound,
    // the queued vertices are thrown away.
    if (VertexShader() || !CurrentTarget().valid) {
        m_BatchKind = BATCH_NONE;
        m_BatchBytes = 0;
        m_BatchVertices = 0;
        return;
    }
    const EBatchKind kind = m_BatchKind;
    const uint32_t fvf = m_BatchFVF, stride = m_BatchStride, vertexCount = m_BatchVertices;
    const size_t bytes = m_BatchBytes;
    // The batch is emptied before drawing, so the early returns below leave nothing queued and a
    // flush reached from inside the draw ends at once.
    m_BatchKind = BATCH_NONE;
    m_BatchBytes = 0;
    m_BatchVertices = 0;
    const bool pretransformed = (fvf & D3DFVF_XYZRHW) != 0;
    const int sets = int((fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT);
    if (!PrepareMemoryDraw(pretransformed, sets))
        return;
    const long first = StreamVertices(m_BatchMemory.get(), bytes, stride);
    if (first < 0)
        return;
    BindMemoryVertexArray(fvf, stride);
    if (kind == BATCH_QUADS) {
        // Each quad stays a fan of its own, so OpenGL cuts it into the same two triangles.
        const uint32_t quads = vertexCount / 4;
        // With first = 8 and three quads, the starts are 8, 12 and 16.
        for (uint32_t q = 0; q < quads; ++q)
            m_FanFirsts[q] = GLint(first + long(q) * 4);
        glMultiDrawArrays(GL_TRIANGLE_FAN, m_FanFirsts.get(), m_FanCounts.get(), GLsizei(quads));
    } else
        glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(vertexCount));
    // A batch counts as one draw, however many calls it gathered.
    ++m_DrawCalls;
}

void CGLDevice::BackendClear(uint32_t flags, D3DCOLOR color, float z, const D3DRECT& rect)
{
    // Earlier draws have to reach the target before the clear, or they would appear on top of it.
    BackendFlush();
    if (DropsBackBufferWork())
        return;
    STargetInfo target = CurrentTarget();
    if (!target.valid)
        return;
    BindFramebuffer(target.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    // glClear is bounded by the scissor, so the rectangle takes its place for this call. In a
    // window 600 high, y1 = 10 and y2 = 30 start at row 570.
    glScissor(rect.x1, target.window ? GLint(target.height) - rect.y2 : rect.y1, rect.x2 - rect.x1,
              rect.y2 - rect.y1);
    GLbitfield bits = 0;
    if (flags & D3DCLEAR_TARGET) {
        float c[4];
        ColorToFloats(color, c);
        glClearColor(c[0], c[1], c[2], c[3]);
        // glClear obeys the write masks, and the last draw may have left some of them off.
        // ForgetDrawState below makes the next draw set its own again.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_ZBUFFER) {
        glClearDepth(z);
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits)
        glClear(bits);
    ForgetDrawState();
}

// A skipped frame still flushes its queue and counts as a present, but ends before the swap, so
// the window keeps the picture it had.
void CGLDevice::BackendPresent()
{
    BackendFlush();
    const bool skipped = SkipsThisFrame();
    ++m_Presents;
    if (skipped)
        return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    if (m_WindowBackBuffer) {
        SDL_GL_SwapWindow(m_Window);
        // A window that changed its size no longer holds the back buffer: a frame buffer of
        // ours does, copied into the window at each present.
        if (uint32_t(w) != m_BackWidth || uint32_t(h) != m_BackHeight) {
            m_CanDrawToWindow = false;
            const uint32_t bw = m_BackWidth, bh = m_BackHeight;
            m_BackWidth = m_BackHeight = 0;
            BackendResizeBackBuffer(bw, bh);
            SetWindowOrigin(false);
        }
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_BackFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scissor and colour mask would limit the blit as they limit a draw, so both are opened first
    // and the shadows dropped afterwards.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Row 0 of the back buffer is the top of the picture; the window's row 0 is its bottom.
    glBlitFramebuffer(0, 0, GLint(m_BackWidth), GLint(m_BackHeight), 0, h, w, 0, GL_COLOR_BUFFER_BIT,
                      (uint32_t(w) == m_BackWidth && uint32_t(h) == m_BackHeight) ? GL_NEAREST
                                                                                   : GL_LINEAR);
    m_BoundFramebuffer = ~0u;
    ForgetDrawState();
    SDL_GL_SwapWindow(m_Window);
}
