// The pictures of the kit's unit figures that more than one generator draws: a unit's body in a
// pose (with its name across it) and its hair cap, as indexed pictures of the 256 by 256 figure
// frame, with the palettes that colour them. The figure generator writes them as the units'
// sprites; the card picture generator puts them on the unit cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/generators/unit_figure_art.h"
#include "tools/datakit/indexed_png.h"

namespace figureart {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kOutline = 0xFF24202Au;
constexpr uint32_t kSkin = 0xFFF1D3B3u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Body indices.
enum : uint8_t { B_OUTLINE = 1, B_MAIN, B_TRIM, B_SKIN, B_BADGE, B_EYES };
// Hair indices.
enum : uint8_t { H_LEFT = 1, H_RIGHT, H_RIM, H_HIGHLIGHT };

// The colour scaled by f (alpha kept).
uint32_t Scale(uint32_t argb, float f);
// The body in its pose, with a badge on its chest of the unit's own (by its key).
datakit::CIndexedPicture BodyPicture(const SFigureLayout& l, const std::string& key, int32_t pose);
std::vector<uint32_t> BodyPalette(const std::string& key, int32_t colourVariant);
// A cap over the head; by the key, long locks beside the face or spikes on top.
datakit::CIndexedPicture HairPicture(const SFigureLayout& l, const std::string& key);

enum class EHairFile { Own, Base, Shade, Highlight, Mix };
std::vector<uint32_t> HairFilePalette(EHairFile file, int32_t hairColour);

} // namespace figureart
