/*
 * Maps a picture's virtual path to an archive and an entry name, and paints the co-op boss result
 * pictures. Both jobs work from the path's text and share no state. ArchiveOf goes by the leading
 * folder, while BossResultPicture draws its colour and caption from the path and its pose from the
 * flag.
 */
#include "tools/datakit/generators/registry_art.h"

#include <cmath>

namespace datakit {

SArchivePath ArchiveOf(const std::string& virtualPath)
{
    static const struct {
        const char* mount;
        const char* archive;
    } kMounts[] = {
        {"system/", "data/system.pak"},  {"qzaadd/", "data/qzaadd.pak"},
        {"field/", "data/field.pak"},    {"officialfieldtextures/", "data/fields.pak"},
        {"ending/", "data/ending.pak"},  {"events/", "data/events.pak"},
        {"shop/", "data/shop.pak"},      {"cards/", "data/cards.pak"},
        {"animation/", "data/animation.pak"},
    };
    for (const auto& m : kMounts) {
        const std::string mount = m.mount;
        // With position 0, rfind matches only at the start: "field/mass_x" gives "data/field.pak"
        // and "mass_x". The mount's closing slash keeps a longer folder name from matching.
        if (virtualPath.rfind(mount, 0) == 0)
            return {m.archive, virtualPath.substr(mount.size())};
    }
    // An unlisted folder stays part of the entry name.
    return {"data/system.pak", virtualPath};
}

Canvas BossResultPicture(const std::string& path, bool win)
{
    const Rgba kClear{0, 0, 0, 0};
    // Cutting at the last underscore gives "x/b_win" and "x/b_lose" the same base colour; without
    // an underscore the whole path is used.
    const Rgba base = ColourFromName(path.substr(0, path.rfind('_')));
    Canvas c(256, 256, kClear);
    const Rgba body = win ? base : Mix(base, Rgba{90, 90, 100, 255}, 0.6f);
    c.Glow(128, 120, 125, Rgba{body.r, body.g, body.b, 120});
    c.Ellipse(128, 125, 85, win ? 75.0f : 60.0f, body);
    // Eyes: open and round after a win, crosses after a loss.
    for (int side = -1; side <= 1; side += 2) {
        const float x = 128.0f + float(side) * 30.0f;
        if (win) {
            c.Disc(x, 105, 13, Rgba{255, 255, 255, 255});
            c.Disc(x, 107, 6, Rgba{20, 20, 30, 255});
        } else {
            for (int i = -8; i <= 8; ++i) {
                c.Rect(int(x) + i - 2, 106 + i - 2, int(x) + i + 2, 106 + i + 2, Rgba{20, 20, 30, 255});
                c.Rect(int(x) + i - 2, 106 - i - 2, int(x) + i + 2, 106 - i + 2, Rgba{20, 20, 30, 255});
            }
        }
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the caption.
    const std::string name = path.substr(path.rfind('/') + 1);
    c.Rect(20, 210, 236, 240, Rgba{0, 0, 0, 150});
    std::string label;
    for (char ch : name)
        label.push_back(ch == '_' ? ' ' : ch);
    c.Label(label, 128, 225, 2, win ? Rgba{255, 230, 90, 255} : Rgba{200, 200, 220, 255});
    return c;
}

} // namespace datakit
