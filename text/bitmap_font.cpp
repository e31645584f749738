/*
 * Turns binary BMFont files into SFontRecord objects and keeps the loaded ones in g_Fonts. Adding
 * and merging both go through Text_LoadFontFile, which reads the whole file into memory and hands
 * it to the loader; Load then walks the blocks and passes each to its reader. The readers build on
 * one another, so block order matters: info supplies the outline for common, common sizes the page
 * list for pages, and chars creates the glyphs that kerning attaches to.
 */
#include "text/bitmap_font.h"

#include <physfs.h>

#include "engine/archive/qza_file_op.h"
#include "text/font_pages.h"
#include "text/text_file.h"

// Growing this vector can move the records, so a pointer from Text_GetFont must not be kept across
// Text_AddFont.
std::vector<SFontRecord> g_Fonts;

namespace {

// Low byte first: 0x2C 0x01 gives 300. These readers check no bounds; the caller must know the
// bytes are there.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
int16_t I16(const uint8_t* p) { return int16_t(U16(p)); }
uint32_t U32(const uint8_t* p)
{
    // Each byte is widened before the shift, since a byte of 128 or more shifted by 24 as an int
    // would reach the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Turns one channel bit into a 1 in the matching byte of a 32-bit value. A combination of bits,
// such as 15 for all channels, gives 0.
uint32_t ChannelMask(uint8_t channel)
{
    switch (channel) {
    case 1: return 0x10000;
    case 2: return 0x100;
    case 4: return 0x1;
    case 8: return 0x1000000;
    default: return 0;
    }
}

} // namespace

// The bytes and the target are not copied, so both must outlive the call to Load.
CFontLoaderBinaryFormat::CFontLoaderBinaryFormat(const uint8_t* bytes, size_t count,
                                                 SFontRecord* target, std::string fontPath)
    : m_Bytes(bytes), m_Count(count), m_Target(target), m_FontPath(std::move(fontPath))
{
}

int CFontLoaderBinaryFormat::Load()
{
    if (m_Count < 4 || m_Bytes[0] != 'B' || m_Bytes[1] != 'M' || m_Bytes[2] != 'F' || m_Bytes[3] != 3)
        return -1;
    m_Position = 4;
    while (m_Position < m_Count) {
        uint8_t type = m_Bytes[m_Position++];
        // A known type whose size field is incomplete counts as a normal end; blocks read so far
        // stay in the record.
        if (m_Count - m_Position < 4)
            return type >= 1 && type <= 5 ? 0 : -1; // a header cut off by the end
        size_t size = U32(m_Bytes + m_Position);
        m_Position += 4;
        size_t start = m_Position;
        // Comparing with the bytes left, and not adding size to start, keeps a huge size from
        // overflowing.
        bool cut = size > m_Count - start;
        if (cut)
            size = m_Count - start;
        switch (type) {
        case 1: ReadInfo(start, size); break;
        case 2: ReadCommon(start, size); break;
        case 3: ReadPages(start, size); break;
        case 4: ReadChars(start, size); break;
        case 5: ReadKerning(start, size); break;
        default: return -1;
        }
        // The next block is found from the stated size, not from what the reader used, so extra
        // fields or a partial record at the end are stepped over.
        m_Position = start + size;
        if (cut)
            break;
    }
    return 0;
}

void CFontLoaderBinaryFormat::ReadInfo(size_t start, size_t size)
{
    // The outline thickness is byte 13 of the block, so at least 14 bytes are needed; a shorter
    // block leaves it at 0.
    if (size > 13)
        m_OutlineThickness = m_Bytes[start + 13];
}

void CFontLoaderBinaryFormat::ReadCommon(size_t start, size_t size)
{
    // The page count is in bytes 8 and 9. A shorter block sets nothing, and with no page slots the
    // pages block then loads nothing.
    if (size < 10)
        return;
    const uint8_t* p = m_Bytes + start;
    m_Target->lineHeight = U16(p);
    m_Target->layoutLineHeight = m_Target->lineHeight;
    m_Target->base = U16(p + 2);
    m_Target->pageWidth = U16(p + 4);
    m_Target->pageHeight = U16(p + 6);
    m_Target->pages.assign(U16(p + 8), nullptr);
    if (m_OutlineThickness != 0) {
        m_Target->outlined = true;
        m_Target->outlineThickness = m_OutlineThickness;
    }
}

void CFontLoaderBinaryFormat::ReadPages(size_t start, size_t size)
{
    std::string folder;
    size_t slash = m_FontPath.rfind('/');
    // Page names are relative to the font file: fonts/a.fnt gives the folder fonts/, and a path
    // without a slash gives none.
    if (slash != std::string::npos)
        folder = m_FontPath.substr(0, slash + 1);
    size_t pos = start;
    size_t end = start + size;
    for (size_t i = 0; pos < end && i < m_Target->pages.size(); ++i) {
        size_t zero = pos;
        // The search stops at the block's end, so a last name without its zero is still read. An
        // empty name leaves its slot null but uses up the index, which keeps later pages in place.
        while (zero < end && m_Bytes[zero] != 0)
            ++zero;
        std::string name(reinterpret_cast<const char*>(m_Bytes + pos), zero - pos);
        if (!name.empty())
            m_Target->pages[i] = Text_LoadFontPage(folder + name);
        pos = zero + 1;
    }
}

void CFontLoaderBinaryFormat::ReadChars(size_t start, size_t size)
{
    // Only whole 20-byte records are read: a block of 50 bytes gives two glyphs.
    for (size_t at = start; at + 20 <= start + size; at += 20) {
        const uint8_t* p = m_Bytes + at;
        int32_t id = int32_t(U32(p));
        if (id < 0)
            continue;
        // A glyph already there wins. The kit writes ids in rising order, so the hint at the end
        // makes each new glyph's insertion one comparison rather than two searches of the tree.
        const size_t before = m_Target->glyphs.size();
        const auto slot = m_Target->glyphs.try_emplace(m_Target->glyphs.end(), id);
        // The hinted try_emplace returns just an iterator, so an unchanged size is the sign that
        // the id was already there.
        if (m_Target->glyphs.size() == before)
            continue;
        SFontGlyph& g = slot->second;
        g.sourceX = U16(p + 4);
        g.sourceY = U16(p + 6);
        g.width = U16(p + 8);
        g.height = U16(p + 10);
        g.xOffset = I16(p + 12);
        g.yOffset = I16(p + 14);
        g.xAdvance = I16(p + 16);
        g.page = p[18];
        g.channelMask = ChannelMask(p[19]);
    }
}

void CFontLoaderBinaryFormat::ReadKerning(size_t start, size_t size)
{
    for (size_t at = start; at + 10 <= start + size; at += 10) {
        const uint8_t* p = m_Bytes + at;
        int32_t first = int32_t(U32(p));
        int32_t second = int32_t(U32(p + 4));
        int16_t amount = I16(p + 8);
        // Only pairs whose first code point is 0 to 255 are kept; the second may be any value.
        if (first < 0 || first > 255)
            continue;
        auto it = m_Target->glyphs.find(first);
        if (it == m_Target->glyphs.end())
            continue;
        it->second.kerning.push_back(second);
        it->second.kerning.push_back(amount);
    }
}

bool Text_LoadFontFile(const std::string& path, SFontRecord& record)
{
    QZAFileOp files;
    PHYSFS_File* file = files.Open(path, QZAFileOp::AccessRead);
    if (!file)
        return false;
    int64_t length = files.GetLength(file);
    if (length > kTextMaxFileBytes)
        length = 0; // not a font of ours: read as empty, a font without glyphs
    // One byte more than the length leaves room for the line feed stored behind the data. It lies
    // outside count, so the loader never reads it.
    std::vector<uint8_t> bytes(length > 0 ? size_t(length) + 1 : 1);
    int64_t got = length > 0 ? files.Read(file, bytes.data(), 1, uint32_t(length)) : 0;
    size_t count = got > 0 ? size_t(got) : 0;
    bytes[count] = 10;
    CFontLoaderBinaryFormat loader(bytes.data(), count, &record, path);
    // The result is not passed on: a file that opens but is no font gives true and a record
    // without glyphs.
    loader.Load();
    files.Close(file); // a failed close is logged by the file layer
    return true;
}

int Text_AddFont(const std::string& path)
{
    SFontRecord record;
    if (!Text_LoadFontFile(path, record))
        return -1;
    g_Fonts.push_back(std::move(record));
    return int(g_Fonts.size()) - 1;
}

bool Text_MergeFontFile(int fontId, const std::string& path)
{
    SFontRecord* font = Text_GetFont(fontId);
    if (!font)
        return false;
    SFontRecord extra;
    if (!Text_LoadFontFile(path, extra))
        return false;
    // Taken before the pages are appended, this is the shift for the new glyphs: with 2 pages
    // already there, the file's page 0 becomes page 2.
    size_t n = font->pages.size();
    font->pages.insert(font->pages.end(), extra.pages.begin(), extra.pages.end());
    for (const auto& [cp, glyph] : extra.glyphs) {
        // A glyph skipped here takes its kerning pairs with it. The font's own line height and
        // base are kept too.
        if (font->glyphs.count(cp))
            continue;
        SFontGlyph copy = glyph;
        copy.page = uint16_t(copy.page + n);
        font->glyphs.emplace(cp, std::move(copy));
    }
    font->glyphCount = int(font->glyphs.size());
    return true;
}

SFontRecord* Text_GetFont(int fontId)
{
    // The sign is tested before the cast, so the -1 of a failed Text_AddFont gives null.
    if (fontId < 0 || size_t(fontId) >= g_Fonts.size())
        return nullptr;
    return &g_Fonts[size_t(fontId)];
}

int Text_GetFontBase(int fontId)
{
    SFontRecord* font = Text_GetFont(fontId);
    return font ? font->base : -1;
}

int Text_GetFontLineHeight(int fontId)
{
    SFontRecord* font = Text_GetFont(fontId);
    // Loading sets this equal to the file's line height.
    return font ? font->layoutLineHeight : -1;
}
