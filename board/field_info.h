// One playable field: its grid of panels, name, field file, default field events and boss, its
// background (texture layers, or for one field a box of six models) and that background's
// animation values. The field list holds one entry per official field; a match copies the chosen
// entry into the board g_Board.
//
// Graphics handles (textures, models, the pixel shader) are not owned by the record's copies: the
// list entries own them and only Board_ClearFieldRecord on a list entry releases them. The board's
// copy shares them and releases nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/highlight_colour.h"
#include "board/panel.h"
#include "text/text_object.h"

class CTexture;
class CModel;
class CPixelShader;

constexpr int kFieldLayerSlots = 3;
constexpr int kSceneModelCount = 6;
constexpr int kSceneChannelCount = 5;
constexpr float kFieldPi = 3.14159265358979323846f;

struct SHighlightGroup {
    uint8_t active = 0;
    int32_t groupIndex = 0;
    std::vector<int32_t> panelList;  // ascending, no repeats
    SHighlightColour colour;
};

// A texture scroll: value moves by speed x elapsed and snaps back to reset past the limit.
struct SLayerScroll {
    float value = 0.0f;
    float reset = 0.0f;
    float limit = 0.0f;
    float speed = 0.0f;
};

// An animation channel: value runs from start by speed towards the limit.
struct SAnimationChannel {
    float start = 0.0f;
    float speed = 0.0f;
    float limit = 360.0f;
    float value = 0.0f;
};

struct SFieldCamera {
    int32_t kind = 1;  // 1 orthographic, seen from (500, 500, 500) beside the eye; else perspective
    float eye[3] = {0.0f, 0.0f, 0.0f};
    float target[3] = {0.0f, 0.0f, 0.0f};
    uint8_t useUp = 1;
    float up[3] = {0.0f, 0.0f, 1.0f};
    float fieldOfView = 10.0f;
    float nearPlane = 1.0f;
    float farPlane = 1000.0f;
    float aspect = 1.34f;
};

struct SFieldLayer {
    uint8_t enabled = 0;
    std::string textureName;
    CTexture* texture = nullptr;
    CTexture* texture2 = nullptr;  // stage 1, for the blend shader
    CModel* model = nullptr;
    float position[3] = {0.0f, 0.0f, 0.0f};
    int32_t blendMode = 1;
    int32_t rotationMode = 0;  // 3 sphere, 2 plane tilted to the board's view, else plain plane
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float spareTransform[4] = {0.0f, 0.0f, 1.0f, kFieldPi};
    SLayerScroll scrollU{0.0f, 0.0f, 1.0f, 0.0006f};
    SLayerScroll scrollV{0.0f, 0.0f, -1.0f, -0.003f};
    float sphereRadius[3] = {300.0f, 300.0f, 300.0f};
    int32_t sphereRings = 50;
    int32_t sphereSegments = 50;
    int32_t fogEnabled = 0;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    float fogRed = 0.0f;
    float fogGreen = 0.0f;
    float fogBlue = 0.0f;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // alpha, red, green, blue
    SFieldCamera camera;
    SAnimationChannel angles[3];
    float textureRepeat = 0.0f;  // fixed repeat when above 0
    int32_t drawPass = 1;
    CPixelShader* pixelShader = nullptr;
    uint8_t fadeStarted = 0;
    float fadeDelay = 0.0f;
    float fadeTargetAlpha[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float fadeSpeed = 0.0f;
    uint8_t blendFadeStarted = 0;
    float blendFadeDelay = 0.0f;
    float blendColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // "mBlendDiffuse" gets [1], [2], [3], [0]
    float blendTargetW[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float blendFadeSpeed = 0.0f;
};

SFieldLayer Board_InitFieldLayer();

struct SFieldInfo {
    std::vector<SHighlightGroup> highlightGroups;
    int32_t width = -1;
    int32_t height = -1;
    int32_t bossKind = 0;
    uint32_t boardEventFlags = 0;
    int16_t defaultEvents[5] = {-2, -2, -2, -2, -2};
    std::vector<CPanel> panels;
    float specialX = 0.0f;
    float specialY = 0.0f;
    int16_t decorationKind = -1;
    std::vector<int32_t> tags;
    int32_t shopItemId = 199;
    int32_t spareValue = -1;
    STextObject nameText;
    std::string extraName1, fldPath, extraName2, extraName3, extraName4;
    int32_t loadError = 0;
    int32_t drawMode = 0;  // 0 texture layers, 1 box scene of six models
    std::vector<SFieldLayer> layers;
    SAnimationChannel sceneChannels[kSceneChannelCount];
    CModel* sceneModels[kSceneModelCount] = {};

    SFieldInfo();
};

// Error codes of the field reader, kept in loadError.
enum EFieldLoadError : int32_t {
    FieldLoadOk = 0,
    FieldLoadUnreadable = 3,     // cannot open, bad size, or nothing read
    FieldLoadCellCount = 4,      // cells differ from width x height
    FieldLoadHomeCount = 5,      // not exactly four homes
    FieldLoadTooFewPanels = 6,   // four homes but fewer than 12 non-empty panels
};

extern std::vector<SFieldInfo> g_FieldList;
extern SFieldInfo g_Board;

SFieldInfo Board_InitFieldRecord();
void Board_DestroyFieldRecord(SFieldInfo& entry);
void Board_ResetFieldRecord(SFieldInfo& entry);
// Releases the entry's graphics (first three layers' textures and models, scene models) and
// clears its values. Only list entries own graphics; never call it on a copy that shares them.
void Board_ClearFieldRecord(SFieldInfo& entry);

// The world position of cell i of a width x height grid: 64 units per cell, centred on 0.
SVector3 Board_CellPosition(int index, int width, int height);

// Texture path of a layer name: "officialfieldtextures/<name>" for "official:<name>" (".dat"),
// "customfieldtextures/<name>" otherwise (".png"). Empty when the file part could leave its folder
// (a separator, "..", a drive colon or a control character) or is empty.
std::string Board_ResolveLayerTexturePath(const std::string& name, bool* official);
void Board_LoadFieldLayerTexture(SFieldInfo& entry, int layer, const std::string& name,
                                 int rotationMode, int drawPass, int loaderOption);
void Board_ScrollFieldLayers(SFieldInfo& entry, float elapsed);
// Puts field n's layers and decoration back to their start (the presentation's generator
// g_DrawRandom seeded again first); the update moves them on by one step. Both are presentation
// only: they change no state of the match and never draw from g_Random.
void Board_ResetFieldAnimation(int n, int particleMode);
void Board_UpdateFieldAnimation(int n);
std::string Board_GetFieldNameFromText(const std::string& text);
int16_t Board_SanitizeFieldIndex(int16_t index, bool allowDefault);
bool Board_HasFieldTag(int32_t value);

// A list entry that loaded and validated, so it may become a match's board.
bool Board_IsFieldPlayable(int n);
// Copies list entry n into g_Board; false, with g_Board untouched, for an entry that is not
// playable.
bool Board_AssignMatchField(int n);
