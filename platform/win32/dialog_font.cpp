/*
 * Reads the dialogs' glyph font, keeps one copy for the whole program, and measures and wraps text
 * with it. Parsing only fills the caller's font; Win32_SetDialogFont then copies it into s_Font,
 * which the measuring reads. Wrapping measures each candidate line, and measuring first decodes
 * the text to code points. Widths and line breaks therefore hold only for the font set at that
 * moment and must be worked out again after a change.
 */
#include "platform/win32/dialog_font.h"

namespace {

SDialogFont s_Font;

// A cursor over the bytes that checks each read against the end. It keeps a reference, so the
// string must outlive it.
class CBytes {
public:
    explicit CBytes(const std::string& b) : m_B(b) {}
    bool Take(size_t n, const char** p)
    {
        // Compared with what remains rather than by adding to m_At, which could overflow; m_At
        // never passes the size, so the subtraction cannot wrap.
        if (n > m_B.size() - m_At)
            return false;
        *p = m_B.data() + m_At;
        m_At += n;
        return true;
    }
    bool U8(uint32_t& v)
    {
        const char* p;
        if (!Take(1, &p))
            return false;
        v = uint8_t(p[0]);
        return true;
    }
    bool U16(uint32_t& v)
    {
        uint32_t a, b;
        if (!U8(a) || !U8(b))
            return false;
        // The low byte comes first: 34 12 in the file gives 0x1234.
        v = a | (b << 8);
        return true;
    }
    bool U32(uint32_t& v)
    {
        uint32_t a, b;
        if (!U16(a) || !U16(b))
            return false;
        v = a | (b << 16);
        return true;
    }

private:
    const std::string& m_B;
    size_t m_At = 0;
};

} // namespace

bool Win32_ParseDialogFont(const std::string& bytes, SDialogFont& font)
{
    // Emptied first and filled only at the end from a separate font, so data that breaks off in a
    // late glyph leaves no half-read font behind.
    font = SDialogFont{};
    CBytes in(bytes);
    const char* magic;
    uint32_t lineHeight, baseline, count;
    if (!in.Take(4, &magic) || std::string(magic, 4) != "VDF1" || !in.U16(lineHeight) ||
        !in.U16(baseline) || !in.U32(count))
        return false;
    SDialogFont read;
    read.lineHeight = int(lineHeight);
    read.baseline = int(baseline);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t cp, xo, yo, adv, w, h;
        if (!in.U32(cp) || !in.U8(xo) || !in.U8(yo) || !in.U8(adv) || !in.U8(w) || !in.U8(h))
            return false;
        const char* pixels;
        if (!in.Take(size_t(w) * h, &pixels))
            return false;
        SDialogGlyph g;
        // The offsets are signed: a byte of 0xFE means -2.
        g.xOffset = int8_t(xo);
        g.yOffset = int8_t(yo);
        g.advance = int(adv);
        g.width = int(w);
        g.height = int(h);
        g.alpha.assign(pixels, pixels + size_t(w) * h);
        // If a code point occurs twice, emplace keeps the first glyph.
        read.glyphs.emplace(cp, std::move(g));
    }
    font = std::move(read);
    return true;
}

void Win32_SetDialogFont(const SDialogFont& font)
{
    s_Font = font;
}

const SDialogFont& Win32_GetDialogFont()
{
    return s_Font;
}

std::vector<uint32_t> Win32_CodePoints(const std::string& utf8)
{
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.c_str());
    const auto* end = p + utf8.size();
    while (p < end) {
        unsigned char c = *p;
        // The sequence length from the lead byte's high bits; 0 for a byte that cannot start a
        // character.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || end - p < n) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        // Keeps the lead byte's payload bits. For C3 A9, C3 & 1F is 3, and (3 << 6) | 29 gives E9.
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        bool ok = true;
        for (int i = 1; i < n; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                ok = false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Only the shortest form of a character, and no surrogate or value past U+10FFFF.
        static const uint32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kShortest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            ok = false;
        out.push_back(ok ? cp : 0xFFFD);
        // After an error only one byte is skipped, so valid text behind it survives: E2 41 42
        // gives U+FFFD, A, B.
        p += ok ? n : 1;
    }
    return out;
}

int Win32_DialogTextWidth(const std::string& utf8)
{
    int width = 0;
    for (uint32_t cp : Win32_CodePoints(utf8)) {
        auto it = s_Font.glyphs.find(cp);
        // A character without a glyph counts as 7 pixels.
        width += it != s_Font.glyphs.end() ? it->second.advance : 7;
    }
    return width;
}

std::vector<std::string> Win32_WrapDialogText(const std::string& text, int width)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string row = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        std::string current;
        size_t at = 0;
        // The <= lets an empty row run once and keeps a trailing space.
        while (at <= row.size()) {
            size_t space = row.find(' ', at);
            std::string word = row.substr(at, space == std::string::npos ? std::string::npos : space - at);
            std::string candidate = current.empty() ? word : current + " " + word;
            // A word wider than the limit is not split but gets a line of its own.
            if (!current.empty() && Win32_DialogTextWidth(candidate) > width) {
                out.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            if (space == std::string::npos)
                break;
            at = space + 1;
        }
        out.push_back(current);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}
