// The pictures the graphics tests draw, in testdata/test_pictures.pak beside the program folder (not
// in it: the program folder holds only what the game reads): solid quadrants to tell source
// rectangles, mirroring and rotation apart, an alpha mask, an odd-sized picture, the same picture in
// every file format read, and files that are not pictures at all.
#include "tools/datakit/kit.h"
#include "tools/datakit/picture_file.h"

namespace {

constexpr const char* kArchive = "../testdata/test_pictures.pak";

// 64 × 64: red top left, green top right, blue bottom left, yellow bottom right.
datakit::CPicture Quadrants()
{
    datakit::CPicture p(64, 64, 0xFF000000u);
    p.FillRect(0, 0, 32, 32, 0xFFFF0000u);
    p.FillRect(32, 0, 64, 32, 0xFF00FF00u);
    p.FillRect(0, 32, 32, 64, 0xFF0000FFu);
    p.FillRect(32, 32, 64, 64, 0xFFFFFF00u);
    return p;
}

} // namespace

DATAKIT_GENERATOR(test_pictures)
{
    datakit::CPicture quadrants = Quadrants();
    kit.AddToArchive(kArchive, "test/quadrants.dat", datakit::TextureFileBytes(quadrants.Png()));
    kit.AddToArchive(kArchive, "test/quadrants_b.dat", datakit::TextureFileBytes(quadrants.Png(), 2));
    kit.AddToArchive(kArchive, "test/plain.png", quadrants.Png());
    kit.AddToArchive(kArchive, "test/quadrants_bmp.dat", datakit::TextureFileBytes(quadrants.Bmp()));
    kit.AddToArchive(kArchive, "test/quadrants_tga.dat", datakit::TextureFileBytes(quadrants.Tga()));
    kit.AddToArchive(kArchive, "test/quadrants_jpg.dat",
                     datakit::TextureFileBytes(quadrants.Jpeg(95)));

    // A mask: opaque white on the left half, transparent on the right.
    datakit::CPicture mask(64, 64, 0x00FFFFFFu);
    mask.FillRect(0, 0, 32, 64, 0xFFFFFFFFu);
    kit.AddToArchive(kArchive, "test/mask.dat", datakit::TextureFileBytes(mask.Png()));

    // 100 × 60, rounded up to 128 × 64 when loaded.
    datakit::CPicture odd(100, 60, 0xFF808080u);
    odd.FrameRect(0, 0, 100, 60, 2, 0xFFFFFFFFu);
    kit.AddToArchive(kArchive, "test/odd_size.dat", datakit::TextureFileBytes(odd.Png()));

    // Wider than a device that allows 1024 pixels.
    datakit::CPicture wide(2048, 4, 0xFF00FFFFu);
    kit.AddToArchive(kArchive, "test/wide.dat", datakit::TextureFileBytes(wide.Png()));

    // Not pictures: half a PNG, a text, an empty file.
    std::string png = datakit::TextureFileBytes(quadrants.Png());
    kit.AddToArchive(kArchive, "test/truncated.dat", png.substr(0, png.size() / 2));
    kit.AddToArchive(kArchive, "test/not_image.dat",
                     datakit::TextureFileBytes("This file holds words, not a picture.\n"));
    kit.AddToArchive(kArchive, "test/empty.dat", std::string());
}
