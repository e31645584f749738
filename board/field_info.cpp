/*
 * Manages the field records: their default values, graphics, background animation and the choice
 * of a match's board. A list entry is reset, filled and given its layer textures, then has to pass
 * Board_IsFieldPlayable before Board_AssignMatchField copies it into g_Board. The animation
 * functions work on the list entry and not on that copy, while the tag query reads the copy.
 * Decorations are handed on to the particle, flyer or petal code according to decorationKind.
 */
#include "board/field_info.h"

#include <algorithm>

#include "board/awake_panels.h"
#include "board/board_sprites.h"
#include "board/field_flyers.h"
#include "board/field_names.h"
#include "board/field_particles.h"
#include "engine/draw_random.h"
#include "engine/utf8.h"
#include "shell/game_utils.h"

std::vector<SFieldInfo> g_FieldList;
SFieldInfo g_Board;

namespace {

const char kOfficialPrefix[] = "official";
const char kOfficialFolder[] = "officialfieldtextures/";
const char kCustomFolder[] = "customfieldtextures/";

// A file name that stays inside its folder.
bool IsSafeFileName(const std::string& name)
{
    // An empty name is refused because the path would then name just the folder.
    if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos)
        return false;
    // The bytes are read as unsigned, so those of multi-byte UTF-8 characters are 0x80 or more and
    // pass instead of counting as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

// The sign of the limit tells which way the value runs. The default V scroll has limit -1 and
// speed -0.003, so with elapsed 1 it passes the limit after about 334 steps and restarts at reset;
// the overshoot is dropped.
void Scroll(SLayerScroll& s, float elapsed)
{
    s.value += s.speed * elapsed;
    if (s.limit >= 0.0f ? s.value > s.limit : s.value < s.limit)
        s.value = s.reset;
}

} // namespace

SFieldLayer Board_InitFieldLayer()
{
    return SFieldLayer();
}

SFieldInfo::SFieldInfo()
{
    // The last two channels differ from the struct defaults: they begin at value 1 with a limit of
    // pi instead of 0 and 360. Their start stays 0.
    for (int c = 3; c < kSceneChannelCount; ++c) {
        sceneChannels[c].value = 1.0f;
        sceneChannels[c].limit = kFieldPi;
    }
}

SFieldInfo Board_InitFieldRecord()
{
    return SFieldInfo();
}

// Empties the containers and texts but releases no graphics. Dropping the layers loses their
// handles, so a list entry that owns some must go through Board_ClearFieldRecord first.
void Board_DestroyFieldRecord(SFieldInfo& entry)
{
    entry.layers.clear();
    entry.extraName1.clear();
    entry.fldPath.clear();
    entry.extraName2.clear();
    entry.extraName3.clear();
    entry.extraName4.clear();
    entry.nameText = STextObject();
    entry.tags.clear();
    entry.panels.clear();
    entry.highlightGroups.clear();
}

// Prepares a record for reading a field. Model pointers are set to null and layers replaced
// without a release, so owned graphics must be released beforehand. Width and height of -1 keep
// the record unplayable although loadError already says FieldLoadOk.
void Board_ResetFieldRecord(SFieldInfo& entry)
{
    entry.width = -1;
    entry.height = -1;
    entry.bossKind = 0;
    entry.boardEventFlags = 0;
    entry.shopItemId = 199;
    entry.spareValue = -1;
    entry.decorationKind = -1;
    entry.tags.clear();
    entry.extraName1.clear();
    entry.fldPath.clear();
    entry.specialX = 0.0f;
    entry.specialY = 0.0f;
    for (CModel*& model : entry.sceneModels)
        model = nullptr;
    entry.drawMode = 0;
    entry.loadError = FieldLoadOk;
    entry.panels.clear();
    for (int16_t& e : entry.defaultEvents)
        e = -2;
    entry.layers.assign(kFieldLayerSlots, Board_InitFieldLayer());
}

// Zeroes the values instead of restoring the defaults of Board_ResetFieldRecord: width becomes 0
// and not -1, and default events 0 and not -2. Tags, paths and the layer records themselves stay.
void Board_ClearFieldRecord(SFieldInfo& entry)
{
    entry.width = 0;
    entry.height = 0;
    entry.bossKind = 0;
    entry.boardEventFlags = 0;
    entry.spareValue = 0;
    entry.panels.clear();
    for (int16_t& e : entry.defaultEvents)
        e = 0;
    entry.decorationKind = 0;
    entry.nameText.text.clear();
    size_t n = std::min<size_t>(entry.layers.size(), kFieldLayerSlots);
    for (size_t i = 0; i < n; ++i) {
        Board_ReleaseTexture(entry.layers[i].texture);
        Board_ReleaseTexture(entry.layers[i].texture2);
        Board_ReleaseModel(entry.layers[i].model);
    }
    for (CModel*& model : entry.sceneModels)
        Board_ReleaseModel(model);
}

// Cells are numbered row by row. The last term corrects for odd sizes: width 4 gives x from -96 to
// 96, width 5 gives -128 to 128, both in steps of 64. An empty grid or a negative index gives the
// origin.
SVector3 Board_CellPosition(int index, int width, int height)
{
    if (width <= 0 || height <= 0 || index < 0)
        return Board_Vector(0.0f, 0.0f, 0.0f);
    int column = index % width;
    int row = index / width;
    float x = float(column * 64 - (width / 2) * 64 + 32 - (width % 2) * 32);
    float y = float(row * 64 - (height / 2) * 64 + 32 - (height % 2) * 32);
    return Board_Vector(x, y, 0.0f);
}

std::string Board_ResolveLayerTexturePath(const std::string& name, bool* official)
{
    // Nine characters are needed, so the bare word counts as a custom name. The ninth is dropped
    // whatever it is: "official:sky" leaves "sky".
    bool isOfficial = name.size() >= 9 && name.compare(0, 8, kOfficialPrefix) == 0;
    if (official)
        *official = isOfficial;
    std::string file = isOfficial ? name.substr(9) : name;
    if (!IsSafeFileName(file))
        return std::string();
    return (isOfficial ? kOfficialFolder : kCustomFolder) + file;
}

void Board_LoadFieldLayerTexture(SFieldInfo& entry, int layer, const std::string& name,
                                 int rotationMode, int drawPass, int loaderOption)
{
    // The previous texture handle is overwritten below without being released, so the caller has
    // to deal with it first.
    if (layer < 0 || layer >= int(entry.layers.size()))
        return;
    SFieldLayer& l = entry.layers[size_t(layer)];
    bool official = false;
    std::string path = Board_ResolveLayerTexturePath(name, &official);
    l.texture = path.empty() ? nullptr
                             : Board_LoadTexture(path, official ? ".dat" : ".png",
                                                 official ? 1 : 0, loaderOption);
    l.textureName = name;
    l.rotationMode = rotationMode;
    if (l.texture) {
        l.enabled = 1;
        // Layer 0 is the base of the background and stays in pass 1, whatever pass was asked for.
        l.drawPass = layer == 0 ? 1 : drawPass;
    } else if (layer != 0) {
        l.enabled = 0;
    } else {
        // A missing texture switches other layers off, but layer 0 falls back to the practice
        // field's picture. Its name is cleared, so the record doesn't claim the texture that
        // failed.
        l.texture = Board_LoadTexture("officialfieldtextures/practice_l", ".dat", 1, loaderOption);
        l.textureName.clear();
        l.rotationMode = 1;
        l.drawPass = 1;
        l.enabled = 1;
    }
}

void Board_ScrollFieldLayers(SFieldInfo& entry, float elapsed)
{
    for (SFieldLayer& layer : entry.layers) {
        Scroll(layer.scrollU, elapsed);
        Scroll(layer.scrollV, elapsed);
    }
}

void Board_ResetFieldAnimation(int n, int particleMode)
{
    if (g_FieldList.empty())
        return;
    // An index outside the list falls back to field 0 here, whereas the update ignores it.
    if (n < 0 || n >= int(g_FieldList.size()))
        n = 0;
    SFieldInfo& entry = g_FieldList[size_t(n)];
    if (entry.drawMode == 0) {
        size_t count = std::min<size_t>(entry.layers.size(), kFieldLayerSlots);
        for (size_t i = 0; i < count; ++i) {
            SFieldLayer& layer = entry.layers[i];
            layer.scrollU.value = layer.scrollU.reset;
            layer.scrollV.value = layer.scrollV.reset;
            for (SAnimationChannel& angle : layer.angles)
                angle.value = angle.start;
        }
    } else if (entry.drawMode == 1) {
        for (SAnimationChannel& channel : entry.sceneChannels)
            channel.value = channel.start;
    }
    // Seeding has to come before the decoration resets, since they draw their starting positions
    // from this generator.
    View_SeedDrawRandom();
    switch (entry.decorationKind) {
    case 2: Board_ResetFieldParticles(particleMode); break;
    case 4: Board_ResetFlyerLayer(); break;
    case 5: Board_ResetPetalLayer(); break;
    default: break;
    }
}

// Layers scroll on every call, whatever the draw mode; the speed factor serves as the elapsed
// time. Layer angles and scene channels are not advanced here.
void Board_UpdateFieldAnimation(int n)
{
    if (n < 0 || n >= int(g_FieldList.size()))
        return;
    SFieldInfo& entry = g_FieldList[size_t(n)];
    Board_ScrollFieldLayers(entry, Text_GetAnimationSpeedFactor());
    switch (entry.decorationKind) {
    case 2: Board_UpdateFieldParticles(); break;
    case 4: Board_UpdateFlyerLayer(); break;
    case 5: Board_UpdatePetalLayer(); break;
    default: break;
    }
}

std::string Board_GetFieldNameFromText(const std::string& text)
{
    int value = -1;
    if (!Eng_Utf8ParseInt(text, value, 0))
        return std::string();
    // -1 stands for a random field and has its own text. Other numbers outside the list, and text
    // that is not a number, give an empty name.
    if (value == -1)
        return g_RandomFieldNameText.text;
    if (value >= 0 && value < int(g_FieldList.size()))
        return g_FieldList[size_t(value)].nameText.text;
    return std::string();
}

// Lets -1 and 0 to 20 through except 8, and -2 if the caller allows it; other values become 0. So
// 8 and 21 both give 0.
int16_t Board_SanitizeFieldIndex(int16_t index, bool allowDefault)
{
    if (index == -2 && allowDefault)
        return index;
    if (index < -1 || index > 20 || index == 8)
        return 0;
    return index;
}

bool Board_HasFieldTag(int32_t value)
{
    return std::find(g_Board.tags.begin(), g_Board.tags.end(), value) != g_Board.tags.end();
}

bool Board_IsFieldPlayable(int n)
{
    if (n < 0 || n >= int(g_FieldList.size()))
        return false;
    const SFieldInfo& e = g_FieldList[size_t(n)];
    // The product is taken in 64 bits, because a bad size such as 50000 x 50000 would overflow an
    // int. Matching the panel count lets later code index panels by cell.
    return e.loadError == FieldLoadOk && e.width >= 1 && e.height >= 1 &&
           int64_t(e.panels.size()) == int64_t(e.width) * e.height;
}

bool Board_AssignMatchField(int n)
{
    if (!Board_IsFieldPlayable(n))
        return false;
    // Panels and layers are copied, so changes to the board during a match don't reach the list
    // entry; the graphics pointers are shared.
    g_Board = g_FieldList[size_t(n)];
    // Runs after the board has been replaced; a refused field leaves the awake panels alone as
    // well.
    Board_ForgetAwakePanels();
    return true;
}
