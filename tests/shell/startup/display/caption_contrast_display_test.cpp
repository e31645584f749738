// Caption contrast on the OpenGL device with the kit's skins and fonts: every shared caption button
// and every label-button skin that carries a caption is drawn alone, with its caption and without
// it; the caption's pixels are where the two frames differ, the skin behind it is the frame
// without the caption. The contrast ratio (relative luminance, (L1 + 0.05) / (L2 + 0.05)) of the
// caption against the skin under its box must be at least 4.5 on a lit or greyed button and 3 on a
// disabled one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/ui/label_button.h"
#include "tests/frontend/display/frontend_display_fixture.h"

namespace {

double Channel(uint8_t c)
{
    const double v = double(c) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const SPixel& p)
{
    return 0.2126 * Channel(p.r) + 0.7152 * Channel(p.g) + 0.0722 * Channel(p.b);
}

double Ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

enum EState { LIT, GREYED, DISABLED };
const char* const kStateNames[] = {"lit", "greyed", "disabled"};

class CaptionContrast : public FrontendDisplay {
protected:
    // A light backdrop, so that a caption running off its skin shows up as a contrast fault.
    static constexpr uint32_t kBackdrop = 0xFFF2DF;
    static constexpr int kX = 640, kY = 360;

    std::vector<uint8_t> DrawAlone(CQZALabelButton& b)
    {
        BeginClearFrame(kBackdrop);
        b.Draw();
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(D3D9_ReadPixels(g_Device, nullptr, pixels, w, h));
        Eng_EndScene();
        return pixels;
    }

    // The lowest contrast of the caption against the skin under its box (the 2nd percentile of
    // the box's pixels, so that a lone filtered texel at a glyph's edge does not decide), or 0
    // when no caption was drawn.
    double Contrast(CQZALabelButton& b, EState state)
    {
        b.SetPosition(float(kX), float(kY));
        b.SetShadow(false);
        static const int rest = 0;
        b.SetPulseClock(&rest, 1.0f); // the pulse at rest
        b.SetEnabled(state != DISABLED);
        // Lit: untinted, as hovered; greyed: the hover highlight's tint for an unhovered button.
        b.SetHoverHighlight(false);
        b.SetColor(state == GREYED ? 0xFF888888u : 0xFFFFFFFFu);
        const uint32_t caption = b.GetCaptionColor();
        frame = DrawAlone(b);
        b.SetCaptionColor(caption & 0x00FFFFFFu);
        const std::vector<uint8_t> bare = DrawAlone(b);
        b.SetCaptionColor(caption);
        frameWidth = 1280;
        auto pixel = [&](const std::vector<uint8_t>& f, int x, int y) {
            const size_t i = (size_t(y) * 1280 + size_t(x)) * 4;
            return SPixel{f[i], f[i + 1], f[i + 2], f[i + 3]};
        };
        int l = 1280, t = 720, r = -1, bottom = -1, strongest = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const SPixel a = pixel(frame, x, y), s = pixel(bare, x, y);
                const int d = std::abs(a.r - s.r) + std::abs(a.g - s.g) + std::abs(a.b - s.b);
                if (d < 45)
                    continue;
                strongest = std::max(strongest, d);
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), bottom = std::max(bottom, y);
            }
        if (r < 0)
            return 0.0;
        // The caption's colour as drawn: the glyphs' cores, where they differ most (a glyph's
        // edge blends into the skin).
        std::vector<double> core, behind;
        for (int y = t; y <= bottom; ++y)
            for (int x = l; x <= r; ++x) {
                const SPixel a = pixel(frame, x, y), s = pixel(bare, x, y);
                const int d = std::abs(a.r - s.r) + std::abs(a.g - s.g) + std::abs(a.b - s.b);
                if (d * 10 >= strongest * 9)
                    core.push_back(Luminance(a));
                behind.push_back(Luminance(s));
            }
        std::sort(core.begin(), core.end());
        const double ink = core[core.size() / 2];
        std::vector<double> ratios;
        for (double s : behind)
            ratios.push_back(Ratio(ink, s));
        std::sort(ratios.begin(), ratios.end());
        return ratios[ratios.size() / 50];
    }
};

TEST_F(CaptionContrast, EveryCaptionButtonAndSkinReads)
{
    Open(1280, 720);
    struct SCase {
        std::string name;
        CQZALabelButton* button;
    };
    std::vector<SCase> cases;
    for (int i = 0; i < kSharedLabelButtonCount; ++i)
        cases.push_back({"shared button " + std::to_string(i), Menu_GetSharedLabelButton(i)});
    // The skins with room for a caption, each with the label button's own caption colour (the
    // skins of a lone icon or arrow carry none).
    const int iconSkins[] = {22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    std::vector<std::unique_ptr<CQZALabelButton>> skins;
    for (int s = 0; s < kOwnImageStyle; ++s) {
        if (std::find(std::begin(iconSkins), std::end(iconSkins), s) != std::end(iconSkins))
            continue;
        auto b = std::make_unique<CQZALabelButton>(s);
        b->SetFont(g_FontSystemLabels);
        b->SetCaption("Caption", 1.0f, 1.0f, 0.0f);
        cases.push_back({"skin " + std::to_string(s), b.get()});
        skins.push_back(std::move(b));
    }
    for (const SCase& c : cases)
        for (EState state : {LIT, GREYED, DISABLED}) {
            const double ratio = Contrast(*c.button, state);
            EXPECT_GE(ratio, state == DISABLED ? 3.0 : 4.5)
                << c.name << " (" << c.button->GetCaptionString() << "), " << kStateNames[state];
        }
    // One sheet of the lit captions for the eye: each shared button at half size.
    BeginClearFrame(kBackdrop);
    for (int i = 0; i < kSharedLabelButtonCount; ++i) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(i);
        b->SetEnabled(i != 70);
        b->SetPosition(float(64 + 128 * (i % 10)), float(45 + 90 * (i / 10)));
        b->SetScale(0.5f * b->GetScaleX(), 0.5f * b->GetScaleY(), 0.0f);
        b->Draw();
    }
    Capture();
    Eng_EndScene();
}

} // namespace
