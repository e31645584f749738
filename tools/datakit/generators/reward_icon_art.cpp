#include "tools/datakit/generators/reward_icon_art.h"

#include <cmath>

namespace datakit {

namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};

// A coin of 128 px: a rim, a face and an inner ring.
Canvas Coin(Rgba rim, Rgba face)
{
    Canvas c(128, 128, kClear);
    c.Disc(64, 64, 60, rim);
    c.Disc(64, 64, 52, face);
    c.Ring(64, 64, 44, 3, rim);
    return c;
}

// The vorn: a gold coin with a V struck on it.
Canvas Vorn()
{
    Canvas c = Coin(Rgba{190, 130, 30, 255}, Rgba{250, 205, 70, 255});
    c.Label("V", 64, 64, 8, Rgba{160, 100, 20, 255});
    return c;
}

// The arcade token: a bronze coin with a hole in its middle and a star over it.
Canvas Token()
{
    Canvas c = Coin(Rgba{150, 90, 40, 255}, Rgba{215, 150, 70, 255});
    c.Star(64, 64, 34, 15, 5, Rgba{255, 220, 120, 255});
    c.Disc(64, 64, 8, Rgba{90, 50, 20, 255});
    return c;
}

// The winter coin: a silver coin with a snowflake of six spokes.
Canvas WinterCoin()
{
    Canvas c = Coin(Rgba{120, 150, 190, 255}, Rgba{215, 230, 250, 255});
    const Rgba flake{70, 120, 200, 255};
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 3.14159265f / 3.0f;
        for (int s = 0; s <= 34; ++s)
            c.Disc(64.0f + float(s) * std::cos(a), 64.0f + float(s) * std::sin(a), 3.0f, flake);
        c.Disc(64.0f + 24.0f * std::cos(a), 64.0f + 24.0f * std::sin(a), 6.0f, flake);
    }
    c.Disc(64, 64, 7, kWhite);
    return c;
}

// A co-op unlock icon: a round badge of 64 px with what it grants drawn on it.
Canvas CoopBadge(Rgba base)
{
    Canvas c(64, 64, kClear);
    c.Disc(32, 32, 30, Mix(base, Rgba{20, 20, 30, 255}, 0.45f));
    c.Disc(32, 32, 26, base);
    return c;
}

Canvas CoopVorns()
{
    Canvas c = CoopBadge(Rgba{70, 150, 230, 255});
    c.Disc(26, 36, 13, Rgba{150, 90, 30, 255});
    c.Disc(26, 36, 10, Rgba{250, 200, 70, 255});
    c.Disc(38, 28, 13, Rgba{150, 90, 30, 255});
    c.Disc(38, 28, 10, Rgba{250, 210, 90, 255});
    return c;
}

Canvas CoopDeckPoint()
{
    Canvas c = CoopBadge(Rgba{80, 180, 110, 255});
    c.Rect(20, 14, 40, 44, Rgba{40, 60, 50, 255});
    c.Rect(22, 16, 38, 42, kWhite);
    c.Rect(26, 20, 46, 50, Rgba{40, 60, 50, 255});
    c.Rect(28, 22, 44, 48, Rgba{250, 240, 200, 255});
    c.Rect(34, 28, 38, 42, Rgba{60, 150, 80, 255});
    c.Rect(29, 33, 43, 37, Rgba{60, 150, 80, 255});
    return c;
}

Canvas CoopAbility()
{
    Canvas c = CoopBadge(Rgba{200, 80, 200, 255});
    c.Star(32, 32, 20, 8, 4, Rgba{255, 250, 200, 255});
    c.Glow(32, 32, 12, kWhite);
    return c;
}

} // namespace

bool RewardIconPicture(const std::string& path, Canvas& out)
{
    if (path == "qzaadd/vorn")
        out = Vorn();
    else if (path == "qzaadd/arcade_token")
        out = Token();
    else if (path == "qzaadd/xmas2018_currency")
        out = WinterCoin();
    else if (path == "qzaadd/coop_unlock_vorns")
        out = CoopVorns();
    else if (path == "qzaadd/coop_unlock_deckpoint")
        out = CoopDeckPoint();
    else if (path == "qzaadd/coop_unlock_ability")
        out = CoopAbility();
    else
        return false;
    return true;
}

} // namespace datakit
