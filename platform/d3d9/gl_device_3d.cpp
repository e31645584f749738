// Shader-driven drawing on the OpenGL device: the objects of device_3d.cpp become OpenGL buffers
// and shaders when they are first drawn, and an indexed draw runs the bound vertex shader with the
// bound pixel shader or, without one, the fragment program of the texture stages.
#include <string>

#include "platform/d3d9/internal/gl_device.h"

namespace {

// The vertex shader's text with the device's prelude after its version line.
std::string WithPrelude(const std::string& source, const char* prelude)
{
    const size_t end = source.find('\n');
    if (end == std::string::npos || source.compare(0, 8, "#version") != 0)
        return source;
    return source.substr(0, end + 1) + prelude + "#line 2\n" + source.substr(end + 1);
}

// Compiles a shader the first time it is drawn; a text that does not compile is tried once.
GLuint ShaderObject(CDevice3DResource& resource, GLenum kind, const std::string& source,
                    const char* prelude = nullptr)
{
    if (resource.dirty) {
        resource.dirty = false;
        std::string log;
        resource.glObject = CGLDevice::CompileShader(
            kind, prelude ? WithPrelude(source, prelude) : source, &log);
        if (!resource.glObject)
            SDL_Log("shader program: %s", log.c_str());
    }
    return resource.glObject;
}

void UploadBuffer(CDevice3DResource& resource, GLenum target, const std::vector<uint8_t>& memory)
{
    if (!resource.glObject)
        glGenBuffers(1, &resource.glObject);
    glBindBuffer(target, resource.glObject);
    if (resource.dirty) {
        glBufferData(target, GLsizeiptr(memory.size()), memory.data(), GL_STATIC_DRAW);
        resource.dirty = false;
    }
}

GLuint AttributeFor(const D3DVERTEXELEMENT9& e)
{
    switch (e.Usage) {
    case D3DDECLUSAGE_POSITION: return ATTRIB_POSITION;
    case D3DDECLUSAGE_NORMAL: return ATTRIB_NORMAL;
    case D3DDECLUSAGE_COLOR: return e.UsageIndex == 0 ? GLuint(ATTRIB_DIFFUSE) : ~0u;
    case D3DDECLUSAGE_TEXCOORD:
        return e.UsageIndex == 0 ? GLuint(ATTRIB_TEXCOORD0)
                                 : e.UsageIndex == 1 ? GLuint(ATTRIB_TEXCOORD1) : ~0u;
    case D3DDECLUSAGE_BLENDWEIGHT: return 5;
    case D3DDECLUSAGE_BLENDINDICES: return 6;
    default: return ~0u;
    }
}

void AttributePointer(GLuint location, uint8_t type, GLsizei stride, const void* at)
{
    switch (type) {
    case D3DDECLTYPE_FLOAT1: glVertexAttribPointer(location, 1, GL_FLOAT, GL_FALSE, stride, at); break;
    case D3DDECLTYPE_FLOAT2: glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, stride, at); break;
    case D3DDECLTYPE_FLOAT3: glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, stride, at); break;
    case D3DDECLTYPE_FLOAT4: glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, at); break;
    case D3DDECLTYPE_D3DCOLOR:
        glVertexAttribPointer(location, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at);
        break;
    case D3DDECLTYPE_UBYTE4:
        glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at);
        break;
    case D3DDECLTYPE_UBYTE4N:
        glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at);
        break;
    case D3DDECLTYPE_SHORT2: glVertexAttribPointer(location, 2, GL_SHORT, GL_FALSE, stride, at); break;
    case D3DDECLTYPE_SHORT4: glVertexAttribPointer(location, 4, GL_SHORT, GL_FALSE, stride, at); break;
    default: break;
    }
}

void AddBindings(GLuint program, const SShaderConstantLayout& layout, bool pixelStage,
                 std::vector<SGLConstantBinding>& out)
{
    for (const SShaderConstant& c : layout.constants) {
        const GLint location = glGetUniformLocation(program, c.name.c_str());
        if (location >= 0)
            out.push_back(SGLConstantBinding{location, &c, pixelStage});
    }
}

// Sends the registers of each constant to its uniform. Registers hold four floats; a matrix's
// four registers are its columns, which is the order OpenGL reads. Constants narrower than a
// register are packed in `scratch`, which keeps its room from draw to draw.
void UploadConstants(const SGLProgramBindings& bindings, const SDevice3DState& state,
                     std::vector<float>& scratch)
{
    for (const SGLConstantBinding& b : bindings.constants) {
        const SShaderConstant& c = *b.constant;
        const float* registers = (b.pixelStage ? state.pixelConstants.data()
                                               : state.vertexConstants.data()) +
                                 size_t(c.firstRegister) * 4;
        const GLsizei n = GLsizei(c.elements);
        switch (c.type) {
        case EShaderConstantType::Vec4: glUniform4fv(b.location, n, registers); break;
        case EShaderConstantType::Mat4: glUniformMatrix4fv(b.location, n, GL_FALSE, registers); break;
        case EShaderConstantType::Sampler: glUniform1i(b.location, c.firstRegister); break;
        default: {
            const int width = c.type == EShaderConstantType::Float ? 1
                              : c.type == EShaderConstantType::Vec2 ? 2 : 3;
            if (scratch.size() < size_t(n) * size_t(width))
                scratch.resize(size_t(n) * size_t(width));
            for (int e = 0; e < n; ++e)
                for (int k = 0; k < width; ++k)
                    scratch[size_t(e * width + k)] = registers[e * 4 + k];
            if (width == 1)
                glUniform1fv(b.location, n, scratch.data());
            else if (width == 2)
                glUniform2fv(b.location, n, scratch.data());
            else
                glUniform3fv(b.location, n, scratch.data());
            break;
        }
        }
    }
}

GLenum IndexedMode(D3DPRIMITIVETYPE type)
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

void CGLDevice::BackendDestroy3DResource(CDevice3DResource& resource)
{
    // Shader objects stay until the context ends: the device's program cache knows programs by
    // the names of their shaders, and a name handed out again must not find an old program.
    if ((resource.kind == CDevice3DResource::VertexBuffer ||
         resource.kind == CDevice3DResource::IndexBuffer) &&
        resource.glObject) {
        BackendFlush();
        glDeleteBuffers(1, &resource.glObject);
    }
    // A new buffer or declaration may take the old one's name or address.
    if (resource.kind == CDevice3DResource::VertexBuffer ||
        resource.kind == CDevice3DResource::Declaration)
        m_3DCache.attributesKnown = false;
    resource.glObject = 0;
}

void CGLDevice::BackendDrawIndexed(const SIndexedDraw& draw)
{
    BackendFlush();
    if (DropsBackBufferWork())
        return;
    const STargetInfo target = CurrentTarget();
    if (!target.valid)
        return;
    auto* vertexShader = static_cast<CDeviceVertexShader*>(VertexShader());
    auto* pixelShader = static_cast<CDevicePixelShader*>(PixelShader());
    const GLuint vertexObject =
        ShaderObject(*vertexShader, GL_VERTEX_SHADER, vertexShader->source, VertexPrelude());
    if (!vertexObject)
        return;
    int textureSets = 0;
    for (const D3DVERTEXELEMENT9& e : m_3D.declaration->elements)
        if (e.Usage == D3DDECLUSAGE_TEXCOORD && e.UsageIndex + 1 > textureSets)
            textureSets = e.UsageIndex + 1;
    ApplyDrawState(false);
    // The meshes' vertex programs interpolate smoothly, so the stages' program is the smooth one.
    const GLuint fragmentObject = pixelShader
                                      ? ShaderObject(*pixelShader, GL_FRAGMENT_SHADER, pixelShader->source)
                                      : FixedFunctionFragmentShader(textureSets, false);
    const GLuint program = fragmentObject ? LinkProgram(vertexObject, fragmentObject) : 0;
    if (!program)
        return;
    UseProgram(program);
    SetFixedFunctionUniforms(program, false);

    SGLProgramBindings& bindings = m_3DCache.programs[program];
    if (bindings.vertexShader != vertexObject || bindings.pixelShader != (pixelShader ? fragmentObject : 0)) {
        bindings = SGLProgramBindings{};
        bindings.vertexShader = vertexObject;
        bindings.pixelShader = pixelShader ? fragmentObject : 0;
        AddBindings(program, vertexShader->layout, false, bindings.constants);
        if (pixelShader)
            AddBindings(program, pixelShader->layout, true, bindings.constants);
    }
    UploadConstants(bindings, m_3D, m_3DCache.scratch);

    if (!m_3DCache.vertexArray)
        glGenVertexArrays(1, &m_3DCache.vertexArray);
    const bool rebound = !IsVertexArrayBound(m_3DCache.vertexArray);
    if (rebound) {
        glBindVertexArray(m_3DCache.vertexArray);
        BoundVertexArray(m_3DCache.vertexArray);
    }
    UploadBuffer(*m_3D.indices, GL_ELEMENT_ARRAY_BUFFER, m_3D.indices->memory);
    UploadBuffer(*m_3D.stream, GL_ARRAY_BUFFER, m_3D.stream->memory);
    // The attribute pointers are set again only when the layout or the buffer changed.
    const SGLAttributeSetup setup{m_3D.declaration, m_3D.stream->glObject, m_3D.streamStride,
                                  m_3D.streamOffset};
    if (!m_3DCache.attributesKnown || setup.declaration != m_3DCache.attributes.declaration ||
        setup.buffer != m_3DCache.attributes.buffer || setup.stride != m_3DCache.attributes.stride ||
        setup.offset != m_3DCache.attributes.offset) {
        uint32_t enabled = 0;
        for (const D3DVERTEXELEMENT9& e : m_3D.declaration->elements) {
            const GLuint location = AttributeFor(e);
            if (location == ~0u)
                continue;
            enabled |= 1u << location;
            AttributePointer(location, e.Type, GLsizei(m_3D.streamStride),
                             reinterpret_cast<const void*>(uintptr_t(m_3D.streamOffset + e.Offset)));
        }
        for (GLuint location = 0; location < 7; ++location) {
            const uint32_t bit = 1u << location;
            if ((enabled & bit) && !(m_3DCache.enabledAttributes & bit))
                glEnableVertexAttribArray(location);
            else if (!(enabled & bit) && (m_3DCache.enabledAttributes & bit))
                glDisableVertexAttribArray(location);
        }
        m_3DCache.enabledAttributes = enabled;
        m_3DCache.attributes = setup;
        m_3DCache.attributesKnown = true;
    }
    // What the declaration leaves out reads as these values (kept while the array stays bound).
    if (rebound) {
        glVertexAttrib4f(ATTRIB_DIFFUSE, 1.0f, 1.0f, 1.0f, 1.0f);
        glVertexAttrib2f(ATTRIB_TEXCOORD0, 0.0f, 0.0f);
        glVertexAttrib2f(ATTRIB_TEXCOORD1, 0.0f, 0.0f);
    }

    const bool wide = m_3D.indices->format == D3DFMT_INDEX32;
    glDrawElementsBaseVertex(IndexedMode(draw.type), GLsizei(draw.indexCount),
                             wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(uintptr_t(draw.startIndex) * (wide ? 4 : 2)),
                             draw.baseVertex);
    ++m_DrawCalls;
}

GLuint CGLDevice::PixelShaderFragment()
{
    auto* pixelShader = static_cast<CDevicePixelShader*>(PixelShader());
    return pixelShader ? ShaderObject(*pixelShader, GL_FRAGMENT_SHADER, pixelShader->source) : 0;
}

void CGLDevice::UploadPixelShaderConstants(GLuint program)
{
    auto* pixelShader = static_cast<CDevicePixelShader*>(PixelShader());
    if (!pixelShader)
        return;
    // Programs of caller-memory draws pair a built-in vertex program with the pixel shader; only
    // the pixel shader's constants are read from registers.
    SGLProgramBindings& bindings = m_3DCache.programs[program];
    if (bindings.vertexShader != 0 || bindings.pixelShader != pixelShader->glObject) {
        bindings = SGLProgramBindings{};
        bindings.pixelShader = pixelShader->glObject;
        AddBindings(program, pixelShader->layout, true, bindings.constants);
    }
    UploadConstants(bindings, m_3D, m_3DCache.scratch);
}
