/*
 * Draws textured quads straight through OpenGL in a hidden window of its own, past the device
 * interface, and counts the draw calls. Creation builds the context, program, buffers and
 * textures; each frame then turns its quads into vertices, uploads them together and issues one
 * indexed draw per run of quads with the same texture and blend mode. Creation and drawing leave
 * the renderer's context current on the calling thread, while destruction leaves none current.
 */
#include "platform/d3d9/d3d9_bare_quads.h"

#include <epoxy/gl.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/d3d9/d3d9.h"

namespace {

// 28 bytes with no gaps. The attribute pointers set at creation follow this layout, so the two
// must change together. The shader reads only x and y of the position.
struct SVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

// Pixel centres lie at integer coordinates, hence the added 0.5. At a width of 640 the scale is
// 2/640, so x = 0 lands at -0.9984, the centre of the first column. The y axis is turned over so
// that row 0 is at the top.
const char kVertexSource[] = "#version 330 core\n"
                             "layout(location = 0) in vec4 a_Position;\n"
                             "layout(location = 1) in vec4 a_Color;\n"
                             "layout(location = 2) in vec2 a_TexCoord;\n"
                             "uniform vec2 u_Scale;\n"
                             "out vec4 v_Color;\n"
                             "out vec2 v_TexCoord;\n"
                             "void main()\n"
                             "{\n"
                             "    vec2 p = (a_Position.xy + 0.5) * u_Scale;\n"
                             "    gl_Position = vec4(p.x - 1.0, 1.0 - p.y, 0.0, 1.0);\n"
                             "    v_Color = a_Color;\n"
                             "    v_TexCoord = a_TexCoord;\n"
                             "}\n";
const char kFragmentSource[] = "#version 330 core\n"
                               "in vec4 v_Color;\n"
                               "in vec2 v_TexCoord;\n"
                               "uniform sampler2D u_Texture;\n"
                               "out vec4 o_Color;\n"
                               "void main()\n"
                               "{\n"
                               "    o_Color = texture(u_Texture, v_TexCoord) * v_Color;\n"
                               "}\n";

// The most that 16-bit indices can reach: 16384 quads of 4 vertices use indices 0 to 65535.
constexpr size_t kMaxQuads = 16384;
// 4 MiB. A full frame takes 16384 * 4 * 28 = 1835008 bytes, so even the largest frame fits in an
// empty buffer.
constexpr size_t kStreamBytes = 4u << 20;

GLuint Compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Turns a blend mode into source and destination factors. Mode 5 adds source and destination, mode
// 4 multiplies the destination by the source colour, and 2 and 3 share one result. Any number
// without a case, such as 1, gets ordinary alpha blending.
void BlendFor(int mode, GLenum& s, GLenum& d)
{
    switch (mode) {
    case 0: s = GL_ONE, d = GL_ZERO; break;
    case 4: s = GL_ZERO, d = GL_SRC_COLOR; break;
    case 5: s = GL_ONE, d = GL_ONE; break;
    case 6: s = GL_DST_COLOR, d = GL_ONE; break;
    case 7: s = GL_ONE_MINUS_DST_COLOR, d = GL_ZERO; break;
    case 2:
    case 3: s = GL_SRC_ALPHA, d = GL_ONE; break;
    default: s = GL_SRC_ALPHA, d = GL_ONE_MINUS_SRC_ALPHA; break;
    }
}

} // namespace

// Owns its window, context and OpenGL objects but has no destructor to free them: it must end in
// D3D9_DestroyBareQuadRenderer, not in a plain delete.
class CBareQuadRenderer {
public:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 0, height = 0;
    GLuint program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::vector<GLuint> textures;
    std::vector<SVertex> vertices;
    uint64_t draws = 0;
    // Byte offset of the first free place in the vertex buffer.
    size_t streamPos = 0;
};

CBareQuadRenderer* D3D9_CreateBareQuadRenderer(int width, int height, const SBarePicture* pictures,
                                               size_t count)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    D3D9_PrepareWindowAttributes();
    auto* r = new CBareQuadRenderer;
    r->width = width;
    r->height = height;
    r->window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                 height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    r->context = r->window ? SDL_GL_CreateContext(r->window) : nullptr;
    // The members start null, and the destroy function tests window and context, so it can take a
    // half-built renderer.
    if (!r->context || SDL_GL_MakeCurrent(r->window, r->context) != 0) {
        D3D9_DestroyBareQuadRenderer(r);
        return nullptr;
    }
    // Swaps do not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);

    r->program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
    glAttachShader(r->program, vs);
    glAttachShader(r->program, fs);
    glLinkProgram(r->program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    // glUniform calls act on the program in use, so this must come first. The scale is set only
    // here and fits the size given at creation.
    glUseProgram(r->program);
    glUniform1i(glGetUniformLocation(r->program, "u_Texture"), 0);
    glUniform2f(glGetUniformLocation(r->program, "u_Scale"), 2.0f / float(width),
                2.0f / float(height));

    glGenVertexArrays(1, &r->vertexArray);
    glBindVertexArray(r->vertexArray);
    glGenBuffers(1, &r->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, r->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kStreamBytes), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(SVertex), nullptr);
    glEnableVertexAttribArray(1);
    // Colour words lie in memory as B, G, R, A; GL_BGRA puts them in order for the shader, and
    // normalising maps 0..255 to 0..1.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SVertex),
                          reinterpret_cast<const void*>(offsetof(SVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SVertex),
                          reinterpret_cast<const void*>(offsetof(SVertex, u)));
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        // Two triangles per quad: quad 1 gives 4, 5, 6 and 4, 6, 7. The largest base is 65532, so
        // the mask cuts nothing off.
        const uint16_t b = uint16_t((q * 4) & 0xFFFF);
        const uint16_t tri[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2),
                                 uint16_t(b + 3)};
        indices.insert(indices.end(), tri, tri + 6);
    }
    glGenBuffers(1, &r->indexBuffer);
    // The vertex array object bound above remembers this binding, so drawing does not bind the
    // index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);

    for (size_t i = 0; i < count; ++i) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pictures[i].width, pictures[i].height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pictures[i].rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Level 0 is the only one uploaded, so sampling is held to it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        // The position in this list is the number by which a quad names its texture.
        r->textures.push_back(t);
    }
    // Set once for the renderer's life; the frame function changes only the blend factors.
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    r->vertices.reserve(kMaxQuads * 4);
    return r;
}

void D3D9_DrawBareQuadFrame(CBareQuadRenderer* r, const SBareQuad* quads, size_t count)
{
    if (!r)
        return;
    // Another context may have become current since the last frame.
    SDL_GL_MakeCurrent(r->window, r->context);
    glViewport(0, 0, r->width, r->height);
    glClearColor(0.125f, 0.125f, 0.125f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The vertices of the whole frame go up in one upload; each run of one state is one draw.
    r->vertices.clear();
    // Quads beyond kMaxQuads are dropped, as the index buffer does not cover them.
    for (size_t i = 0; i < count && i < kMaxQuads; ++i) {
        const SBareQuad& q = quads[i];
        // Corners go round from top left through top right and bottom right to bottom left, the
        // order the index pattern expects.
        r->vertices.push_back({q.x0, q.y0, 0, 1, q.color, q.u0, q.v0});
        r->vertices.push_back({q.x1, q.y0, 0, 1, q.color, q.u1, q.v0});
        r->vertices.push_back({q.x1, q.y1, 0, 1, q.color, q.u1, q.v1});
        r->vertices.push_back({q.x0, q.y1, 0, 1, q.color, q.u0, q.v1});
    }
    // A streaming buffer: each frame's vertices go after the last's, and the buffer starts afresh
    // (orphaned) when they no longer fit.
    const size_t bytes = r->vertices.size() * sizeof(SVertex);
    glBindBuffer(GL_ARRAY_BUFFER, r->vertexBuffer);
    if (r->streamPos + bytes > kStreamBytes) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kStreamBytes), nullptr, GL_STREAM_DRAW);
        r->streamPos = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(r->streamPos), GLsizeiptr(bytes), r->vertices.data());
    // Divides exactly, because the position moves by whole vertices. After a first frame of 100
    // quads it is 11200, which makes the base 400.
    const GLint base = GLint(r->streamPos / sizeof(SVertex));
    r->streamPos += bytes;
    // No quad with a texture and blend of 0 or more matches -1, so the first one sets its state.
    int texture = -1, blend = -1;
    size_t runStart = 0;
    // Draws the quads from runStart up to end. The indices are read from the start each time and
    // the base vertex shifts them: quads 3 to 7 take 30 indices at base + 12. An empty run draws
    // and counts nothing.
    auto drawRun = [r, &runStart, base](size_t end) {
        if (end > runStart) {
            glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei((end - runStart) * 6), GL_UNSIGNED_SHORT,
                                     nullptr, base + GLint(runStart * 4));
            ++r->draws;
        }
        runStart = end;
    };
    const size_t n = count < kMaxQuads ? count : kMaxQuads;
    for (size_t i = 0; i < n; ++i) {
        const SBareQuad& q = quads[i];
        if (q.texture != texture || q.blend != blend) {
            // The waiting quads must be drawn before the state changes, or they would take the new
            // texture and blend.
            drawRun(i);
            if (q.texture != texture && q.texture >= 0 && size_t(q.texture) < r->textures.size())
                glBindTexture(GL_TEXTURE_2D, r->textures[size_t(q.texture)]);
            if (q.blend != blend) {
                GLenum s, d;
                BlendFor(q.blend, s, d);
                glBlendFunc(s, d);
            }
            texture = q.texture;
            blend = q.blend;
        }
    }
    // No state change follows the last run, so it is drawn here.
    drawRun(n);
    SDL_GL_SwapWindow(r->window);
}

// The total over all frames so far, as drawing does not reset it.
uint64_t D3D9_BareQuadDrawCount(const CBareQuadRenderer* r)
{
    return r ? r->draws : 0;
}

void D3D9_DestroyBareQuadRenderer(CBareQuadRenderer* r)
{
    if (!r)
        return;
    // OpenGL objects can be deleted only while their context is current; the context is then
    // released before it is deleted, and the window goes last.
    if (r->context) {
        SDL_GL_MakeCurrent(r->window, r->context);
        if (!r->textures.empty())
            glDeleteTextures(GLsizei(r->textures.size()), r->textures.data());
        glDeleteBuffers(1, &r->vertexBuffer);
        glDeleteBuffers(1, &r->indexBuffer);
        glDeleteVertexArrays(1, &r->vertexArray);
        glDeleteProgram(r->program);
        SDL_GL_MakeCurrent(r->window, nullptr);
        SDL_GL_DeleteContext(r->context);
    }
    if (r->window)
        SDL_DestroyWindow(r->window);
    delete r;
}
