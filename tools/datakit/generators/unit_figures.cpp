// The unit figures: for every unit of the unit table, each of its outfits and poses, the body in
// every colour variant the unit may wear, the hair of every hair colour (its own-colour sprites and
// the base, shade, highlight and mix layers of the tinted ones, in all twelve hair slots), every
// hat, the alpha masks its hats and colour variants ask for, and the story portraits. Written as
// indexed PNG frames of 256 by 256 into data/units.pak, hairs.pak, hats.pak, alphamask.pak and
// face.pak. The layout and colours are in unit_figure_art.h.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/hair_palettes.h"
#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/sprite_names.h"
#include "database/unit_alpha_masks.h"
#include "database/unit_def.h"
#include "shell/unit_availability.h"
#include "tools/datakit/generators/unit_figure_art.h"
#include "tools/datakit/generators/unit_figure_pictures.h"
#include "tools/datakit/indexed_png.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/picture_file.h"

namespace {

using datakit::CIndexedPicture;
using figureart::kFrame;
using figureart::SFigureLayout;
using namespace figureart;

// Hat indices.
enum : uint8_t { T_MAIN = 1, T_BAND, T_OUTLINE };

// Top hat, cap, cone, crown, beret: by the hat number mod 5.
CIndexedPicture HatPicture(const SFigureLayout& l, int shape)
{
    CIndexedPicture pic(kFrame, kFrame);
    // Everything is placed from the head circle: top is the row of its crown, and smaller y is
    // higher.
    const int r = l.r, hx = l.hx, top = l.hy - r;
    switch (shape) {
    case 0:
        pic.FillRect(hx - r - 6, top + 2, hx + r + 6, top + 8, T_MAIN);
        pic.FillRect(hx - r + 6, top - 26, hx + r - 6, top + 2, T_MAIN);
        pic.FillRect(hx - r + 6, top - 4, hx + r - 6, top + 2, T_BAND);
        break;
    case 1:
        pic.FillEllipse(float(hx), float(top + 10), float(r + 2), float(r - 4), T_MAIN);
        // Index 0 clears, so this cuts into the ellipse from its centre row down and shapes the
        // dome. The peak on the next line reaches into the cleared rows and must therefore come
        // after the cut.
        pic.FillRect(hx - r - 4, top + 10, hx + r + 4, l.hy + 4, 0);
        pic.FillRect(hx, top + 6, hx + r + 18, top + 12, T_BAND);
        break;
    case 2:
        pic.FillTriangle(float(hx - r), float(top + 8), float(hx + r), float(top + 8), float(hx), float(top - 34), T_MAIN);
        pic.FillEllipse(float(hx), float(top - 34), 5.0f, 5.0f, T_BAND);
        break;
    case 3:
        pic.FillRect(hx - r + 2, top - 12, hx + r - 2, top + 6, T_MAIN);
        for (int i = 0; i < 4; ++i) {
            // Four spikes stand evenly between the ends of the ring, the first and last centred on
            // its edges. With r = 24 they are 44 / 3, about 14.7 pixels, apart. Their bases start
            // one row inside the ring so that no gap opens between them.
            const float x = float(hx - r + 2) + float(i) * float(2 * r - 4) / 3.0f;
            pic.FillTriangle(x - 7.0f, float(top - 11), x + 7.0f, float(top - 11), x, float(top - 26), T_MAIN);
        }
        pic.FillRect(hx - r + 2, top, hx + r - 2, top + 6, T_BAND);
        break;
    default:
        pic.FillEllipse(float(hx + 4), float(top - 2), float(r + 6), 12.0f, T_MAIN);
        pic.FillEllipse(float(hx + 4), float(top - 12), 4.0f, 4.0f, T_BAND);
        break;
    }
    // Comes last so that it follows the finished shape, including what was cut away.
    pic.Outline(1, T_OUTLINE);
    return pic;
}

std::vector<uint32_t> HatPalette(int32_t hat)
{
    const uint32_t c = figureart::HatColour(hat);
    // The order is that of the hat indices: background, T_MAIN, T_BAND, T_OUTLINE.
    return {kClear, c, Scale(c, 0.55f), kOutline};
}

// Opaque white with the cut band transparent.
CIndexedPicture MaskPicture(const SFigureLayout& l, bool leftOnly)
{
    CIndexedPicture pic(kFrame, kFrame);
    pic.FillRect(0, 0, kFrame, kFrame, 1);
    // Index 0 is the transparent entry of the palette that WriteMasks passes. With leftOnly the
    // cut stops at the head's centre column and the right half stays opaque.
    pic.FillRect(0, l.hy + figureart::kMaskTop, leftOnly ? l.hx : kFrame, l.hy + figureart::kMaskBottom, 0);
    return pic;
}

// Archive files, each path once (the first figure that names it wins).
class CFigureFiles {
public:
    explicit CFigureFiles(datakit::KitContext& kit) : m_Kit(kit) {}
    // Callers ask this first to avoid drawing a picture that Add would drop. An empty name is
    // never wanted, so a name function that returns one simply causes no file.
    bool Wants(const std::string& archive, const std::string& name) const
    {
        return !name.empty() && !m_Written.count(archive + "/" + name);
    }
    void Add(const std::string& archive, const std::string& name, const CIndexedPicture& pic,
             const std::vector<uint32_t>& palette)
    {
        if (!Wants(archive, name))
            return;
        // The path is remembered without the .dat ending, in the same form that Wants looks up.
        m_Written.insert(archive + "/" + name);
        m_Kit.AddToArchive(archive, name + ".dat",
                           datakit::TextureFileBytes(datakit::IndexedPng(pic, palette), 1));
    }

private:
    datakit::KitContext& m_Kit;
    std::set<std::string> m_Written;
};

const char* const kUnits = "data/units.pak";
const char* const kHairs = "data/hairs.pak";
const char* const kHats = "data/hats.pak";
const char* const kMasks = "data/alphamask.pak";
const char* const kFaces = "data/face.pak";

std::vector<int32_t> Outfits(int32_t unitId)
{
    // Outfit 0 is always present and comes first; a unit without an entry in the table has only
    // that one.
    std::vector<int32_t> outfits = {0};
    auto it = g_UnitOutfits.find(unitId);
    if (it != g_UnitOutfits.end())
        outfits.insert(outfits.end(), it->second.begin(), it->second.end());
    return outfits;
}

// The colour variants a unit may wear with an outfit.
std::vector<int32_t> BodyColours(int32_t unitId, int32_t outfit)
{
    std::vector<int32_t> colours;
    // The range includes 18. The result may be empty, in which case the unit gets no body files
    // for this outfit, but its hair, hats and masks are still considered.
    for (int32_t c = 0; c <= 18; ++c)
        if (Game_IsLookColourValid(unitId, c) && Db_IsColourAllowedWithOutfit(c, outfit))
            colours.push_back(c);
    return colours;
}

bool HatPossible(int32_t unitId, int32_t hat)
{
    // A hat counts as possible if it is valid with either of these two colour variants.
    for (int32_t c : {0, 15})
        if (Game_IsLookHatValid(unitId, c, hat))
            return true;
    return false;
}

// The masks the rules can choose for the unit with the looks it may wear.
std::set<int32_t> MasksAskedFor(int32_t unitId, int32_t outfit, const std::vector<int32_t>& colours)
{
    std::set<int32_t> masks;
    std::vector<int32_t> looks = colours;
    // These two are tried even when BodyColours did not list them. A repeated colour does no harm,
    // since the results are gathered in a set. With three colours listed, 5 looks * 22 hat values
    // * 2 reload states make 220 queries.
    looks.push_back(15);
    looks.push_back(18);
    for (int32_t c : looks)
        for (int32_t hat = -1; hat <= 20; ++hat)
            for (bool reload : {false, true}) {
                SLookMaskQuery q;
                // Hat -1 stands for no hat. A hat the unit cannot wear is asked about as not
                // shown, though the look still carries its number.
                q.hatShown = hat != -1 && HatPossible(unitId, hat);
                q.hairShown = true;
                q.poseReload = reload;
                const SLookMaskChoice m = Db_ChooseLookAlphaMasks(unitId, SUnitLook{c, 0, hat, outfit, 0}, q);
                // A negative choice means that no mask is used for that layer.
                for (int32_t k : {m.body, m.hairA, m.hairB, m.hat})
                    if (k >= 0)
                        masks.insert(k);
            }
    return masks;
}

void WriteHair(CFigureFiles& files, const UnitTableEntry& unit, int32_t outfit, int32_t slot,
               const CIndexedPicture& pic)
{
    const HairPalette palette = Db_BuildHairPalette(unit.first, outfit);
    std::vector<int32_t> hats = {-1};
    if (unit.first == 20019)
        hats.push_back(17); // its own hair prefix under that hat
    for (int32_t hairColour = 0; hairColour <= 11; ++hairColour) {
        // The look's values are given in the order colour variant, hair colour, hat, outfit, pose.
        // Validity is tested without a hat, once for all the hats below.
        const SUnitLook look{0, hairColour, -1, outfit, slot};
        if (!Game_IsLookHairColourValid(unit.first, look))
            continue;
        const SHairPaletteEntry e = Db_GetHairPaletteEntry(palette, hairColour);
        for (int32_t hat : hats) {
            const SUnitLook hatted{0, hairColour, hat, outfit, slot};
            // Layer mode 0 is a single file already in its final colours. Any other mode writes
            // base, shade and highlight files, and mode 2 a mix file as well; those ignore the
            // hair colour and are told apart only by name and palette.
            if (e.layerMode == 0) {
                files.Add(kHairs, Db_GetHairSpriteName(unit, slot, hatted, e), pic,
                          HairFilePalette(EHairFile::Own, hairColour));
                continue;
            }
            files.Add(kHairs, Db_GetHairSpriteName(unit, slot, hatted, e), pic, HairFilePalette(EHairFile::Base, 0));
            files.Add(kHairs, Db_GetHairSLayerName(unit, slot, hatted, e), pic, HairFilePalette(EHairFile::Shade, 0));
            files.Add(kHairs, Db_GetHairHLayerName(unit, slot, hatted, e), pic,
                      HairFilePalette(EHairFile::Highlight, 0));
            if (e.layerMode == 2)
                files.Add(kHairs, Db_GetHairMLayerName(unit, slot, hatted, e), pic, HairFilePalette(EHairFile::Mix, 0));
        }
    }
}

void WriteHats(CFigureFiles& files, const UnitTableEntry& unit, int32_t outfit, int32_t pose,
               const SFigureLayout& layout)
{
    CIndexedPicture* shapes[5] = {};
    std::vector<CIndexedPicture> made;
    // The pointers in shapes point into this vector, so it must never reallocate. Five places are
    // enough because hat % 5 gives at most five shapes, each made once.
    made.reserve(5);
    for (int32_t hat = 0; hat <= 20; ++hat) {
        if (!HatPossible(unit.first, hat))
            continue;
        // The plain name and the variants with "b" (by colour variant and hair).
        for (const SUnitLook& look : {SUnitLook{0, 0, hat, outfit, pose}, SUnitLook{10, 0, hat, outfit, pose},
                                      SUnitLook{0, -1, hat, outfit, pose}}) {
            const std::string name = Db_GetHatSpriteName(unit, pose, look);
            // The looks may give the same name, and another outfit or unit may have written it
            // already; skipping here also saves drawing a shape that no file needs.
            if (!files.Wants(kHats, name))
                continue;
            // Hats five apart share a shape and differ in colour: hat 17 gives 2, the cone, as do
            // hats 2, 7 and 12.
            const int shape = hat % 5;
            if (!shapes[shape]) {
                made.push_back(HatPicture(layout, shape));
                shapes[shape] = &made.back();
            }
            files.Add(kHats, name, *shapes[shape], HatPalette(hat));
        }
    }
}

void WriteMasks(CFigureFiles& files, const UnitTableEntry& unit, int32_t outfit, int32_t pose,
                const SFigureLayout& layout, const std::set<int32_t>& masks)
{
    // Returns before the two mask pictures are drawn for nothing.
    if (masks.empty())
        return;
    const CIndexedPicture even = MaskPicture(layout, false), odd = MaskPicture(layout, true);
    // The mask number's parity picks the cut: even numbers clear the band across the whole frame,
    // odd ones only its left half.
    for (int32_t k : masks)
        files.Add(kMasks, Db_GetAlphaMaskSpriteName(unit, pose, outfit, k), k % 2 ? odd : even,
                  {kClear, kWhite});
}

void WritePortraits(CFigureFiles& files, int32_t unitId, const SUnitDef* unit, const std::string& key)
{
    // The portraits use the plain layout of outfit 0 and are drawn once per variant and pose. The
    // definition may be null, as in the last calls of the generator; the key alone then decides
    // how the figure looks.
    const int32_t frames = Db_GetUnitFrameCount(unitId);
    for (int32_t variant = 0; variant <= 4; ++variant)
        for (int32_t pose = 0; pose < frames; ++pose) {
            std::string folder, name;
            // The path function fills in the name, so Wants must be asked after it. Both tests
            // come before the costly drawing of the body. The folder is not used here.
            if (!Db_GetUnitPortraitPath(unitId, unit, variant, pose, folder, name) || !files.Wants(kFaces, name))
                continue;
            const CIndexedPicture pic = BodyPicture(figureart::Layout(unitId, 0, pose), key, pose);
            files.Add(kFaces, name, pic, BodyPalette(key, variant));
        }
}

} // namespace

// The unit, outfit and head-anchor tables are built by the kit before the generators run.
DATAKIT_GENERATOR(unit_figures)
{
    // One writer serves all units, so a name shared between units, outfits or colours is written
    // once, by the first in table order.
    CFigureFiles files(kit);
    for (const UnitTableEntry& unit : g_UnitDefs) {
        const int32_t id = unit.first;
        const std::string& key = unit.second.key;
        const int32_t frames = Db_GetUnitFrameCount(id);
        for (int32_t outfit : Outfits(id)) {
            const std::vector<int32_t> colours = BodyColours(id, outfit);
            const std::set<int32_t> masks = MasksAskedFor(id, outfit, colours);
            // Holds the bodies of this outfit by pose, so that all colours and the repeated hair
            // slots reuse one drawing.
            std::vector<CIndexedPicture> bodies;
            for (int32_t slot = 0; slot < 12; ++slot) {
                // Hair slots beyond a six-pose unit's poses repeat its poses.
                const int32_t pose = slot < frames ? slot : slot - 6;
                const SFigureLayout layout = figureart::Layout(id, outfit, pose);
                // New poses arrive in the order 0, 1, 2 and so on, so one push_back always places
                // the body at its own index. Repeated slots find theirs already there.
                if (size_t(pose) >= bodies.size())
                    bodies.push_back(BodyPicture(layout, key, pose));
                // This reference holds only until the next push_back and must not be kept beyond
                // the current slot.
                const CIndexedPicture& body = bodies[size_t(pose)];
                // Bodies, hats and masks exist only for the unit's real frames, where slot and
                // pose are the same number. Hair is written for all twelve slots.
                if (slot < frames) {
                    for (int32_t c : colours)
                        files.Add(kUnits, Db_GetBodySpriteName(unit, slot, outfit, c), body, BodyPalette(key, c));
                    WriteHats(files, unit, outfit, slot, layout);
                    WriteMasks(files, unit, outfit, slot, layout, masks);
                }
                // The name follows the slot while the picture follows the pose, so slot 7 of a
                // six-frame unit gets its own files with the hair of pose 1.
                WriteHair(files, unit, outfit, slot, figureart::HairFromBody(body, layout));
            }
        }
        WritePortraits(files, id, &unit.second, key);
    }
    // These three ids are passed without a definition, so their design keys are given directly.
    WritePortraits(files, 31002, nullptr, "wrenna");
    WritePortraits(files, 31004, nullptr, "cipher");
    WritePortraits(files, 31009, nullptr, "varnhullpig");
}
