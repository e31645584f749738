// The creatures' bodies: a bird with its beak, wings and legs, a robot ball with its visor, a
// boxy robot, a bomb with its fuse, the castle with its towers and gate, and a lone head. Their
// faces sit where the head anchor puts them, so a hat sits on them as on a person.
#include <algorithm>
#include <cmath>

#include "tools/datakit/generators/unit_creature_bodies.h"
#include "tools/datakit/generators/unit_figure_pictures.h"
#include "tools/datakit/generators/unit_figure_strokes.h"

namespace figureart {

using datakit::CIndexedPicture;

namespace {

// Wings or stubby arms by pose: down, the right raised, both raised, spread, (down), waving.
void Limbs(CIndexedPicture& pic, int p, float cx, float y, float w, float length, float width, uint8_t index)
{
    // Rows grow downwards, so a raised limb has a negative offset: a length of 24 gives 19.2 up or
    // 14.4 down.
    const float up = -length * 0.8f, down = length * 0.6f;
    // Poses 0 and 4 match neither test and leave both limbs down; 5 raises only the left one,
    // which makes the wave.
    const float ly = (p == 2 || p == 5) ? up : p == 3 ? 0.0f : down;
    const float ry = (p == 1 || p == 2) ? up : p == 3 ? 0.0f : down;
    // Only the level pose reaches out by the full length; in the others the tip stays near the
    // body, 8.4 out for a length of 24.
    const float spread = p == 3 ? length : length * 0.35f;
    ThickLine(pic, cx - w, y, cx - w - spread, y + ly, width, index);
    ThickLine(pic, cx + w, y, cx + w + spread, y + ry, width, index);
}

} // namespace

// Paints back to front, as later fills cover earlier ones: the order of calls within each case
// decides which joints are hidden. Every kind hangs on the head centre (hx, hy), and the returned
// spot is that centre with 0.9 of the head radius, whatever the body's shape.
SFaceSpot DrawCreatureBody(CIndexedPicture& pic, const SFigureLayout& l, const SUnitDesign& d, int32_t pose)
{
    const float cx = float(l.hx), hy = float(l.hy), r = float(l.r), w = float(d.shoulders);
    const float bottom = float(l.bottom) - 1.0f;
    const int p = l.lying ? 0 : pose % 6;
    // The first of two hair passes: this one ends up beneath the body, the one after the switch on
    // top of it.
    DrawHair(pic, l, d, true, B_HAIR);
    switch (d.kind) {
    case EBodyKind::Bird: {
        // A round body on short legs (the big birds' bodies are bigger); a neck joins it to the
        // head when the body cannot reach up to it.
        const float ry = std::clamp((bottom - 20.0f - (hy + r - 6.0f)) / 2.0f, 40.0f, w + 18.0f);
        // Puts the body's lower edge 20 above the foot. With hy 100, r 22, w 30 and bottom 249, ry
        // would be 56.5 but is held to 48, so by is 181. The clamp needs w of at least 22 to keep
        // its limits in order.
        const float by = bottom - 20.0f - ry;
        // In that example the body's top is at 133, below the head centre at 100, so a neck from
        // 94 to 139 overlaps both.
        if (by - ry > hy)
            pic.FillEllipse(cx + 2.0f, (hy + by - ry) / 2.0f, r * 0.62f, (by - ry - hy) / 2.0f + 6.0f, B_MAIN);
        // The legs start 4 inside the body, which is painted later and hides their upper ends.
        ThickLine(pic, cx - 8.0f, by + ry - 4.0f, cx - 10.0f, bottom - 4.0f, 4.0f, B_PROP);
        ThickLine(pic, cx + 10.0f, by + ry - 4.0f, cx + 12.0f, bottom - 4.0f, 4.0f, B_PROP);
        pic.FillRect(int(cx - 20.0f), int(bottom - 5.0f), int(cx - 2.0f), int(bottom - 1.0f), B_PROP);
        pic.FillRect(int(cx + 4.0f), int(bottom - 5.0f), int(cx + 22.0f), int(bottom - 1.0f), B_PROP);
        pic.FillTriangle(cx - w - 4.0f, by - 4.0f, cx - w - 22.0f, by + 10.0f, cx - w + 2.0f, by + 20.0f, B_MAIN);
        pic.FillEllipse(cx + 4.0f, by, w + 6.0f, ry, B_MAIN);
        pic.FillEllipse(cx + 10.0f, by + 8.0f, 16.0f, ry * 0.6f, B_TRIM);
        // The wings come after the body so that they show against it.
        Limbs(pic, p, cx + 4.0f, by - 4.0f, w + 2.0f, 24.0f, 12.0f, B_MAIN_SHADE);
        pic.FillEllipse(cx, hy, r, r, B_MAIN);
        // The beak's base lies 6 inside the head's edge, so no gap opens on the curve; the bird
        // looks to the right.
        pic.FillTriangle(cx + r - 6.0f, hy + 2.0f, cx + r - 6.0f, hy + 12.0f, cx + r + 14.0f, hy + 8.0f, B_PROP);
        pic.FillEllipse(cx + r * 0.4f, hy + r * 0.75f, 5.0f, 7.0f, B_BADGE);
        break;
    }
    case EBodyKind::Ball: {
        // The feet reach down to by + br + 11, so the 12 taken off here keeps them above the foot
        // of the band.
        const float by = hy + 10.0f, br = std::min(r + 22.0f, bottom - by - 12.0f);
        pic.FillEllipse(cx - br * 0.55f, by + br + 4.0f, 12.0f, 7.0f, B_METAL);
        pic.FillEllipse(cx + br * 0.55f, by + br + 4.0f, 12.0f, 7.0f, B_METAL);
        // Unlike the bird's wings, these go under the body: they start 4 inside its edge and the
        // ball covers the joints.
        Limbs(pic, p, cx, by + 4.0f, br - 4.0f, 20.0f, 8.0f, B_METAL);
        pic.FillEllipse(cx, by, br, br, B_MAIN);
        pic.FillEllipse(cx, by + br * 0.55f, br * 0.8f, br * 0.3f, B_TRIM);
        // The visor lies across the head centre, so the face lands on it and not on the ball's own
        // colour.
        pic.FillRect(int(cx - r - 4.0f), int(hy - 7.0f), int(cx + r + 5.0f), int(hy + 13.0f), B_METAL);
        ThickLine(pic, cx, by - br, cx + 6.0f, by - br - 16.0f, 3.0f, B_METAL);
        break;
    }
    case EBodyKind::Robot: {
        // The torso is 56 high unless the band is short; then the hip moves up to leave 26 rows
        // for legs and shoes.
        const float top = hy + r + 4.0f, hip = std::min(top + 56.0f, bottom - 26.0f);
        pic.FillRect(int(cx - 16.0f), int(hip), int(cx - 4.0f), int(bottom - 6.0f), B_METAL);
        pic.FillRect(int(cx + 5.0f), int(hip), int(cx + 17.0f), int(bottom - 6.0f), B_METAL);
        pic.FillRect(int(cx - 22.0f), int(bottom - 9.0f), int(cx - 1.0f), int(bottom - 1.0f), B_SHOE);
        pic.FillRect(int(cx + 2.0f), int(bottom - 9.0f), int(cx + 23.0f), int(bottom - 1.0f), B_SHOE);
        Limbs(pic, p, cx, top + 10.0f, w + 3.0f, 34.0f, 9.0f, B_METAL);
        pic.FillRect(int(cx - w), int(top), int(cx + w + 1.0f), int(hip + 2.0f), B_MAIN);
        pic.FillRect(int(cx - 2.0f), int(top + 10.0f), int(cx + 17.0f), int(top + 30.0f), B_TRIM);
        // The lights sit at cx + 3, 9 and 15, halfway down a panel that runs from cx - 2 to cx +
        // 17.
        for (int i = 0; i < 3; ++i)
            pic.FillEllipse(cx + 3.0f + float(i) * 6.0f, top + 20.0f, 2.0f, 2.0f, B_BADGE);
        // Bridges the 4 rows between head and torso, overlapping both; the head box then covers
        // its upper end.
        pic.FillRect(int(cx - 5.0f), int(hy + r - 2.0f), int(cx + 6.0f), int(top + 1.0f), B_METAL);
        pic.FillRect(int(cx - r - 2.0f), int(hy - r), int(cx + r + 3.0f), int(hy + r), B_MAIN);
        pic.FillRect(int(cx - r + 3.0f), int(hy - r + 6.0f), int(cx + r - 2.0f), int(hy + r - 5.0f), B_SKIN);
        pic.FillEllipse(cx - r - 3.0f, hy, 4.0f, 8.0f, B_METAL);
        pic.FillEllipse(cx + r + 4.0f, hy, 4.0f, 8.0f, B_METAL);
        break;
    }
    case EBodyKind::Bomb: {
        // As for the ball, with 10 kept free because these feet end at by + br + 10.
        const float by = hy + 12.0f, br = std::min(r + 24.0f, bottom - by - 10.0f);
        pic.FillEllipse(cx - br * 0.5f, by + br + 2.0f, 14.0f, 8.0f, B_SHOE);
        pic.FillEllipse(cx + br * 0.5f, by + br + 2.0f, 14.0f, 8.0f, B_SHOE);
        Limbs(pic, p, cx, by + 6.0f, br - 2.0f, 18.0f, 6.0f, B_MAIN_SHADE);
        pic.FillEllipse(cx, by, br, br, B_MAIN);
        pic.FillEllipse(cx - br * 0.45f, by - br * 0.5f, br * 0.2f, br * 0.14f, B_WHITE);
        // The collar straddles the top edge of the bomb, and the fuse starts from its upper side.
        pic.FillRect(int(cx - 9.0f), int(by - br - 6.0f), int(cx + 10.0f), int(by - br + 4.0f), B_METAL);
        ThickLine(pic, cx, by - br - 6.0f, cx + 10.0f, by - br - 20.0f, 3.0f, B_PROP);
        break;
    }
    case EBodyKind::Castle: {
        // The wall starts above the head, so the face appears on the masonry. No limbs are drawn,
        // and the castle looks the same in every pose.
        const float top = hy - r - 4.0f;
        pic.FillRect(int(cx - w - 6.0f), int(top), int(cx + w + 7.0f), int(bottom), B_MAIN);
        for (int i = 0; i < 5; ++i) {
            // Spaces five battlements along the wall: for w 38 the step is 19.5, so they run from
            // cx - 44 to cx + 44, one short of the wall's right edge.
            const float x = cx - w - 6.0f + float(i) * (2.0f * w + 2.0f) / 4.0f;
            pic.FillRect(int(x), int(top - 9.0f), int(x + 10.0f), int(top), B_MAIN);
        }
        for (int side : {-1, 1}) {
            // At w + 14 each tower overlaps the wall by 4 columns, which leaves no gap between
            // them.
            const float tx = cx + float(side) * (w + 14.0f);
            pic.FillRect(int(tx - 11.0f), int(top + 8.0f), int(tx + 12.0f), int(bottom), B_MAIN_SHADE);
            pic.FillTriangle(tx - 14.0f, top + 9.0f, tx + 15.0f, top + 9.0f, tx + 0.5f, top - 22.0f, B_TRIM);
            pic.FillRect(int(tx - 3.0f), int(top + 24.0f), int(tx + 4.0f), int(top + 36.0f), B_OUTLINE);
        }
        // The round top and the rectangle meet at the ellipse's centre row and form one arched
        // gate.
        pic.FillEllipse(cx + 0.5f, bottom - 26.0f, 14.0f, 14.0f, B_PROP);
        pic.FillRect(int(cx - 13.0f), int(bottom - 26.0f), int(cx + 15.0f), int(bottom), B_PROP);
        break;
    }
    case EBodyKind::Head:
    // Any kind without a case of its own, Person included, is drawn as a lone head.
    default:
        pic.FillEllipse(cx, std::min(bottom - 6.0f, hy + r + 30.0f), r * 0.9f, 6.0f, B_MAIN_SHADE);
        // The ears go first so that the head covers their inner halves.
        pic.FillEllipse(cx - r + 1.0f, hy + 3.0f, 5.0f, 6.0f, B_SKIN);
        pic.FillEllipse(cx + r - 1.0f, hy + 3.0f, 5.0f, 6.0f, B_SKIN);
        pic.FillEllipse(cx, hy, r, r * 1.05f, B_SKIN);
        break;
    }
    // The prop keeps one place beside the body and does not follow a raised limb. A castle gets
    // none, even if its design names one.
    if (d.prop != EProp::Nothing && d.kind != EBodyKind::Castle)
        DrawProp(pic, d.prop, cx + w + 14.0f, hy + r + 40.0f);
    DrawHair(pic, l, d, false, B_HAIR);
    return {cx, hy, r * 0.9f};
}

} // namespace figureart
