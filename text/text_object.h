// Text objects: a text laid out once with a font, a scale and an optional fitting box, carrying
// its measured size, drawn every frame by one of a few draw calls. Also the word filter that can
// show blacklisted words of drawn texts as asterisks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct STextObject {
    std::string text;        // what is laid out (UTF-8)
    std::string displayText; // the filtered copy, built at the first filtered draw
    bool displayTextBuilt = false;
    int fontId = -1;
    int fontLineHeight = 0; // the font's layout line height at layout time
    int fontBase = 0;
    int width = 0;           // drawn width at the horizontal scale, pixels
    int height = 0;          // drawn height at the vertical scale, pixels
    int lineBlockHeight = 0; // lines x (base + extra line spacing) x vertical scale, rounded
    float topOffset = 0.0f;  // smallest scaled y offset of the first line's glyphs
    float extraLineSpacing = 0.0f;
    int boxWidth = -1; // fitting box, -1 x -1 when none
    int boxHeight = -1;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// Argument of Text_MakeFittedTextObject.
struct STextFitSpec {
    std::string text;
    float scale = 1.0f;
    int maxWidth = 0;
    int maxHeight = 0;
};

// The fitting box and scales that Text_ComputeFitScale chooses.
struct STextFit {
    int boxWidth = -1;
    int boxHeight = -1;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// Screens keep their texts as maps from text id to text object.
using TextObjectMap = std::map<int, STextObject>;

// Building.
STextObject Menu_InitTextObject();
STextObject Text_SetTextObject(int fontId, const std::string& text, int boxWidth, int boxHeight);
STextObject Text_MakeFittedTextObject(int fontId, const STextFitSpec& spec);
STextFit Text_ComputeFitScale(int fontId, const std::string& text, int boxWidth, int boxHeight);
void Text_ResetTextObject(STextObject& object);
STextObject Text_GetTextObjectById(const TextObjectMap& map, int id);

// Measuring: false or -1 when the object's font id is not valid.
bool Text_MeasureWidth(STextObject& object);
bool Text_MeasureHeight(STextObject& object);
int Text_GetScaledHeight(const STextObject& object, float* topOffset);
int Text_GetVisualWidth(const STextObject& object);
int Text_GetAdvanceWidth(const STextObject& object);
int Text_GetLineBlockHeight(const STextObject& object);

// Editing.
bool Text_WrapToWidth(STextObject& object, int maxWidth, int maxHeight);
void Text_StripUnsupportedChars(int fontId, std::string& text);

// Drawing: false and nothing drawn without a font. `raw` draws the text itself; otherwise the
// filtered display text (built on first use, with `wholeWords`).
bool Text_Draw(STextObject& object, int x, int y, float depth, uint32_t colour, bool raw,
               bool wholeWords);
bool Text_DrawCentered(STextObject& object, int x, int y, float depth, uint32_t colour, bool raw,
                       bool wholeWords);
bool Text_DrawRightAligned(STextObject& object, int x, int y, float depth, uint32_t colour,
                           bool raw, bool wholeWords);
bool Text_DrawMidline(STextObject& object, int x, int y, int alignment, uint32_t colour, int unused,
                      bool raw, bool wholeWords);
bool Text_DrawMidlineF(STextObject& object, float x, float y, float unused1, uint32_t colour,
                       int unused2, bool raw, bool wholeWords);
