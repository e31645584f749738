/*
 * Turns the text of a shader into a table of its stage and uniforms, and finds entries of that
 * table by name. The parser takes the text line by line, cuts the code part into words and gathers
 * the uniforms in a pending list. Registers are given out after the last line, because the stage
 * decides how many there are: first those a comment asks for, then the lowest free runs for the
 * rest. Samplers and plain constants are booked in two separate sets.
 */
#include "platform/d3d9/d3d9_shader_constants.h"

#include <cctype>

namespace {

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// One line without its end; `comment` gets the text after "//" when there is one.
void SplitComment(const std::string& line, std::string& code, std::string& comment)
{
    const size_t at = line.find("//");
    if (at == std::string::npos) {
        code = line;
        comment.clear();
    } else {
        code = line.substr(0, at);
        comment = line.substr(at + 2);
    }
}

// Cuts code into identifiers and single symbols, so "vec4 m[4];" becomes vec4, m, [, 4, ], ;. No
// word is empty, which is why the parser may look at the first character of a word without a
// check.
std::vector<std::string> Words(const std::string& code)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (IsIdentifierChar(c)) {
            size_t j = i;
            while (j < code.size() && IsIdentifierChar(code[j]))
                ++j;
            words.push_back(code.substr(i, j - i));
            i = j;
        } else {
            words.push_back(std::string(1, c));
            ++i;
        }
    }
    return words;
}

// Leaves both outputs untouched for a type that is not in the table; the parser then rejects the
// whole text.
bool ParseType(const std::string& word, EShaderConstantType& type, int& perElement)
{
    static const struct {
        const char* name;
        EShaderConstantType type;
        int registers;
    } kTypes[] = {
        {"float", EShaderConstantType::Float, 1},     {"vec2", EShaderConstantType::Vec2, 1},
        {"vec3", EShaderConstantType::Vec3, 1},       {"vec4", EShaderConstantType::Vec4, 1},
        {"mat4", EShaderConstantType::Mat4, 4},       {"sampler2D", EShaderConstantType::Sampler, 1},
    };
    for (const auto& t : kTypes) {
        if (word == t.name) {
            type = t.type;
            perElement = t.registers;
            return true;
        }
    }
    return false;
}

// "register(c13)" or "register(s1)" in a comment: the letter and the number, or -1.
int ExplicitRegister(const std::string& comment, char letter)
{
    const size_t at = comment.find("register(");
    if (at == std::string::npos)
        return -1;
    // The prefix has nine characters, so i stands on the letter. A letter of the other kind gives
    // -1, and the constant is then placed as if nothing had been asked.
    size_t i = at + 9;
    if (i >= comment.size() || comment[i] != letter)
        return -1;
    ++i;
    int value = 0, digits = 0;
    // Four digits at most keep the value at 9999 or less; a fifth digit fails the test for the
    // closing bracket below.
    while (i < comment.size() && std::isdigit(static_cast<unsigned char>(comment[i])) && digits < 4) {
        value = value * 10 + (comment[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= comment.size() || comment[i] != ')')
        return -1;
    return value;
}

// Marks [first, first + count) as used; false when out of range or taken.
bool Claim(std::vector<bool>& used, int first, int count)
{
    if (first < 0 || count <= 0 || first + count > int(used.size()))
        return false;
    // The whole run is tested before any of it is marked, so a refused claim changes nothing.
    for (int i = first; i < first + count; ++i)
        if (used[size_t(i)])
            return false;
    for (int i = first; i < first + count; ++i)
        used[size_t(i)] = true;
    return true;
}

// Finds a run but does not mark it. With 0 to 2 and 5 taken, a count of 4 gives 6, as the gap at 3
// and 4 is too short.
int LowestFree(const std::vector<bool>& used, int count)
{
    for (int first = 0; first + count <= int(used.size()); ++first) {
        bool free = true;
        for (int i = first; i < first + count && free; ++i)
            free = !used[size_t(i)];
        if (free)
            return first;
    }
    return -1;
}

} // namespace

bool D3D9_ParseShaderConstants(const char* text, size_t size, SShaderConstantLayout& out)
{
    out = SShaderConstantLayout{};
    const std::string source(text, size);
    struct SPending {
        SShaderConstant constant;
        int explicitRegister;
    };
    std::vector<SPending> pending;

    size_t start = 0;
    // After the last line start becomes size + 1, which ends the loop even when the text has no
    // final newline.
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos)
            end = source.size();
        std::string code, comment;
        SplitComment(source.substr(start, end - start), code, comment);
        start = end + 1;

        const std::vector<std::string> w = Words(code);
        if (w.size() >= 6 && w[0] == "#" && w[1] == "pragma" && w[2] == "shader_stage" && w[3] == "(") {
            if (w[4] == "vertex")
                out.stage = EShaderStage::Vertex;
            else if (w[4] == "fragment")
                out.stage = EShaderStage::Fragment;
            continue;
        }
        if (w.empty() || w[0] != "uniform")
            continue;
        // uniform <type> <name> [ '[' N ']' ] ';'
        SPending p;
        int perElement = 1;
        if (w.size() < 4 || !ParseType(w[1], p.constant.type, perElement) || !IsIdentifierChar(w[2][0]))
            return false;
        p.constant.name = w[2];
        size_t i = 3;
        if (w[i] == "[") {
            // An array needs seven words. The length must be a literal: the digit test keeps
            // std::stoi from throwing and the limit of three characters keeps it in range.
            if (w.size() < 7 || w[i + 2] != "]" || !std::isdigit(static_cast<unsigned char>(w[i + 1][0])) ||
                w[i + 1].size() > 3)
                return false;
            p.constant.elements = std::stoi(w[i + 1]);
            if (p.constant.elements <= 0)
                return false;
            i += 3;
        }
        // One name per declaration: a comma or an initial value in this place fails the parse.
        if (i >= w.size() || w[i] != ";")
            return false;
        p.constant.registerCount = p.constant.elements * perElement;
        p.explicitRegister = ExplicitRegister(
            comment, p.constant.type == EShaderConstantType::Sampler ? 's' : 'c');
        pending.push_back(p);
    }
    if (out.stage == EShaderStage::Unknown)
        return false;

    const int registers =
        out.stage == EShaderStage::Vertex ? kVertexShaderRegisters : kPixelShaderRegisters;
    std::vector<bool> usedRegisters(size_t(registers), false), usedStages(kShaderSamplerStages, false);
    // Requested registers go first, so that an earlier constant without a request cannot take
    // them. With a mat4 followed by a vec4 at register(c2), the vec4 gets 2 and the mat4 gets 3 to
    // 6.
    for (SPending& p : pending) {
        if (p.explicitRegister < 0)
            continue;
        std::vector<bool>& used =
            p.constant.type == EShaderConstantType::Sampler ? usedStages : usedRegisters;
        if (!Claim(used, p.explicitRegister, p.constant.registerCount))
            return false;
        p.constant.firstRegister = p.explicitRegister;
    }
    for (SPending& p : pending) {
        if (p.explicitRegister >= 0)
            continue;
        std::vector<bool>& used =
            p.constant.type == EShaderConstantType::Sampler ? usedStages : usedRegisters;
        const int first = LowestFree(used, p.constant.registerCount);
        if (first < 0 || !Claim(used, first, p.constant.registerCount))
            return false;
        p.constant.firstRegister = first;
    }
    for (SPending& p : pending) {
        // A name declared twice fails here, when out already holds the constants before it; the
        // contents of out count only after true.
        if (D3D9_FindShaderConstant(out, p.constant.name.c_str()))
            return false;
        out.constants.push_back(p.constant);
    }
    return true;
}

// The result points into the layout's own vector, so it is valid only while that layout lives and
// its list is unchanged.
const SShaderConstant* D3D9_FindShaderConstant(const SShaderConstantLayout& layout, const char* name)
{
    if (!name)
        return nullptr;
    for (const SShaderConstant& c : layout.constants)
        if (c.name == name)
            return &c;
    return nullptr;
}
