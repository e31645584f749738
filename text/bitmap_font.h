// Bitmap fonts: glyph images packed into texture pages, with per-glyph placement values and
// kerning pairs, read from binary BMFont files (version 3). Loaded fonts live in g_Fonts for the
// whole run; a font id is an index into it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CTexture;

struct SFontGlyph {
    uint16_t sourceX = 0, sourceY = 0, width = 0, height = 0; // rectangle on the page, texels
    int16_t xOffset = 0, yOffset = 0; // placement relative to the pen position
    int16_t xAdvance = 0;             // how far the pen moves after the glyph
    uint16_t page = 0;
    uint32_t channelMask = 0;
    std::vector<int32_t> kerning; // flat pairs (second code point, amount), in file order
};

struct SFontRecord {
    int lineHeight = 0;
    int layoutLineHeight = 0; // what text objects store as their line height
    int base = 0;             // lines advance by base + extra line spacing
    float extraLineSpacing = 0.0f;
    int pageWidth = 0, pageHeight = 0;
    std::vector<CTexture*> pages; // null until the pages block names them
    int glyphCount = 0;           // set by a merge
    bool outlined = false;
    int outlineThickness = 0;
    std::map<int, SFontGlyph> glyphs;
};

// Base of the font readers.
class CFontLoader {
public:
    virtual ~CFontLoader() = default;
};

// Reads the binary format into a record. Every block and record is checked against the bytes
// that are there: a block that runs past the end is read as far as whole records go, and reading
// stops after it.
class CFontLoaderBinaryFormat : public CFontLoader {
public:
    CFontLoaderBinaryFormat(const uint8_t* bytes, size_t count, SFontRecord* target,
                            std::string fontPath);
    // 0 at the end of the bytes, -1 for a wrong signature or a block of an unknown type.
    virtual int Load();

private:
    void ReadInfo(size_t start, size_t size);
    void ReadCommon(size_t start, size_t size);
    void ReadPages(size_t start, size_t size);
    void ReadChars(size_t start, size_t size);
    void ReadKerning(size_t start, size_t size);

    const uint8_t* m_Bytes;
    size_t m_Count;
    size_t m_Position = 0;
    SFontRecord* m_Target;
    std::string m_FontPath;
    int m_OutlineThickness = 0;
};

extern std::vector<SFontRecord> g_Fonts;

// Loads a font file into a new record of g_Fonts; its id, or -1 when the file cannot be opened.
int Text_AddFont(const std::string& path);
// Loads a file and merges its glyphs into a font: glyphs already there win, and the file's pages
// are addressed after the font's own. False for an unknown id or a file that cannot be opened.
bool Text_MergeFontFile(int fontId, const std::string& path);
// The font of an id, or null.
SFontRecord* Text_GetFont(int fontId);
int Text_GetFontBase(int fontId);       // -1 without a font
int Text_GetFontLineHeight(int fontId); // the layout line height, -1 without a font
// Reads and parses a font file into `record`: true whenever the file opens.
bool Text_LoadFontFile(const std::string& path, SFontRecord& record);
