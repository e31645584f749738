// The pictures of the kit's unit figures that more than one generator draws: a unit's body in a
// pose and its hair, as indexed pictures of the 256 by 256 figure frame, with the palettes that
// colour them. Both follow the unit's description (unit_design.h). The body carries the unit's
// own hair in its default colour (the default look wears no hair layer); the hair layer covers
// exactly the hair the body shows, so a hair colour of the look editor recolours all of it. The
// figure generator writes them as the units' sprites; the card and unit picker generators draw
// them on the unit cards and the picker's faces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"
#include "tools/datakit/indexed_png.h"

namespace figureart {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kOutline = 0xFF24202Au;
constexpr uint32_t kSkin = 0xFFF1D3B3u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Body indices.
enum : uint8_t {
    B_OUTLINE = 1,
    B_MAIN,
    B_TRIM,
    B_SKIN,
    B_BADGE,
    B_EYES,
    B_MAIN_SHADE,
    B_TRIM_SHADE,
    B_SKIN_SHADE,
    B_HAIR,
    B_HAIR_SHADE,
    B_WHITE,
    B_MOUTH,
    B_PROP,
    B_PROP_SHADE,
    B_SHOE,
    B_METAL,
    B_METAL_SHADE,
    B_CHEEK,
    B_BROW,
    B_COUNT
};
// Hair indices.
enum : uint8_t { H_LEFT = 1, H_RIGHT, H_RIM, H_HIGHLIGHT };

// The colour scaled by f (alpha kept).
uint32_t Scale(uint32_t argb, float f);
// The body in its pose, drawn from the description of the unit with this key.
datakit::CIndexedPicture BodyPicture(const SFigureLayout& l, const std::string& key, int32_t pose);
std::vector<uint32_t> BodyPalette(const std::string& key, int32_t colourVariant);
// The hair the body of that pose shows, split into a left and a right half at the head's centre,
// with its rim and highlight.
datakit::CIndexedPicture HairPicture(const SFigureLayout& l, const std::string& key, int32_t pose = 0);
datakit::CIndexedPicture HairFromBody(const datakit::CIndexedPicture& body, const SFigureLayout& l);

enum class EHairFile { Own, Base, Shade, Highlight, Mix };
std::vector<uint32_t> HairFilePalette(EHairFile file, int32_t hairColour);

} // namespace figureart
