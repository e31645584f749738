// A person's body: back hair, legs and shoes, the torso in its clothing cut, the arms by pose with
// the prop in the right hand, the neck, ears and head, and the front hair.
#include <algorithm>
#include <cmath>

#include "tools/datakit/generators/unit_person_body.h"
#include "tools/datakit/generators/unit_figure_pictures.h"
#include "tools/datakit/generators/unit_figure_strokes.h"

namespace figureart {

using datakit::CIndexedPicture;

// Works in two passes that DrawPersonBody calls around the body: the back pass paints first so
// that everything later covers it, the front pass paints last over the finished head. Only Long
// and Curly have a back part. Later shapes overwrite earlier ones, since all of them take the same
// index and nothing is blended.
void DrawHair(CIndexedPicture& pic, const SFigureLayout& l, const SUnitDesign& d, bool back, uint8_t index)
{
    const float hx = float(l.hx), hy = float(l.hy), r = float(l.r);
    // A tuft is three upright ellipses 7 px apart, the outer two 3 px lower because i * i is 1
    // there and 0 in the middle. It returns before the cap, so the head under it stays bare.
    if (d.hair == EHairStyle::Tuft) {
        if (back)
            return;
        for (int i = -1; i <= 1; ++i)
            pic.FillEllipse(hx + float(i) * 7.0f, hy - r - 4.0f + float(i * i) * 3.0f, 4.5f, 9.0f, index);
        return;
    }
    if (back) {
        switch (d.hair) {
        case EHairStyle::Long:
            // The ellipse below is centred on the lower edge of this rectangle, which rounds off
            // the hair's end. It reaches 16 px lower than the front strands of the same style.
            pic.FillRect(int(hx - r - 8.0f), int(hy - 8.0f), int(hx + r + 9.0f), int(hy + r + 30.0f), index);
            pic.FillEllipse(hx, hy + r + 30.0f, r + 8.5f, 10.0f, index);
            break;
        case EHairStyle::Curly:
            // Five puffs at steps of half a radius run from hx - r to hx + r, so they spread
            // across the full width of the head at any size.
            for (int i = 0; i < 5; ++i)
                pic.FillEllipse(hx - r + float(i) * r * 0.5f, hy + r * 0.55f, 8.0f, 9.0f, index);
            break;
        default: break;
        }
        return;
    }
    // The cap over the head and down to the fringe (kCapEnd).
    const int cx = l.hx, cy = l.hy + kCapDy;
    // Adding the difference of the two constants keeps the cap's margin over the head the same for
    // every head radius. Crop uses a fixed margin of 3 px instead.
    const int capRadius = d.hair == EHairStyle::Crop ? l.r + 3 : l.r + kCapRadius - kHeadRadius;
    // The rows stop before the fringe, which cuts the disc off flat and leaves the face below it
    // free.
    for (int y = cy - capRadius; y < l.hy + kCapEnd; ++y)
        for (int x = cx - capRadius; x <= cx + capRadius; ++x) {
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= capRadius * capRadius)
                pic.Set(x, y, index);
        }
    // The cap's topmost row, from which the spikes, the bun and the swept lock are placed so that
    // they follow the cap's size.
    const float top = float(cy - capRadius);
    switch (d.hair) {
    case EHairStyle::Crop:
        pic.FillRect(int(hx - r - 2.0f), int(hy - 8.0f), int(hx - r + 4.0f), int(hy + 6.0f), index);
        pic.FillRect(int(hx + r - 3.0f), int(hy - 8.0f), int(hx + r + 3.0f), int(hy + 6.0f), index);
        break;
    case EHairStyle::Spiky:
        // The i * i term lowers the outer spikes along the round cap, and i * 5 leans them
        // outwards. For i = 0 the tip is at top - 11; for i = 2 base is top + 16, so the tip is at
        // top + 1, 10 px to the right of the spike's middle.
        for (int i = -2; i <= 2; ++i) {
            const float x = hx + float(i) * r * 0.42f;
            const float base = top + 4.0f + float(i * i) * 3.0f;
            pic.FillTriangle(x - 8.0f, base + 6.0f, x + 8.0f, base + 6.0f, x + float(i) * 5.0f, base - 15.0f, index);
        }
        break;
    case EHairStyle::Long:
        // The two strands overlap the sides of the head by 5 to 6 px, so no skin or ear shows
        // between hair and face.
        pic.FillRect(int(hx - r - 6.0f), int(hy - 8.0f), int(hx - r + 6.0f), int(hy + r + 14.0f), index);
        pic.FillRect(int(hx + r - 5.0f), int(hy - 8.0f), int(hx + r + 7.0f), int(hy + r + 14.0f), index);
        break;
    case EHairStyle::Bob:
        pic.FillRect(int(hx - r - 7.0f), int(hy - 10.0f), int(hx - r + 7.0f), int(hy + r * 0.55f), index);
        pic.FillRect(int(hx + r - 6.0f), int(hy - 10.0f), int(hx + r + 8.0f), int(hy + r * 0.55f), index);
        // Fills the fringe between the two side pieces, ending at the cap's own lower edge so that
        // the brow line stays level.
        pic.FillRect(int(hx - r), int(hy - 10.0f), int(hx + r), int(hy + float(kCapEnd) - 1.0f), index);
        break;
    case EHairStyle::Ponytail:
        pic.FillEllipse(hx + r + 7.0f, hy - 2.0f, 8.0f, 19.0f, index);
        pic.FillEllipse(hx + r + 2.0f, hy - r * 0.6f, 7.0f, 7.0f, index);
        break;
    case EHairStyle::Curly:
        for (int i = 0; i < 9; ++i) {
            // The angle runs from pi to two pi, the upper half circle since y grows downwards: i =
            // 0 is the left side, i = 4 the crown and i = 8 the right side. The two ellipses after
            // the loop carry the curls down over the ears.
            const float a = 3.14159f * (1.0f + float(i) / 8.0f);
            pic.FillEllipse(hx + (r + 3.0f) * std::cos(a), hy - 3.0f + (r + 3.0f) * std::sin(a), 8.0f, 8.0f, index);
        }
        pic.FillEllipse(hx - r - 1.0f, hy + 4.0f, 7.0f, 8.0f, index);
        pic.FillEllipse(hx + r + 1.0f, hy + 4.0f, 7.0f, 8.0f, index);
        break;
    case EHairStyle::Bun:
        pic.FillEllipse(hx, top - 6.0f, 11.0f, 10.0f, index);
        break;
    case EHairStyle::Swept:
        // The two triangles share the edge from the left temple to the upper right corner, so
        // together they form one lock swept to the right without a seam.
        pic.FillTriangle(hx - r - 4.0f, hy - 8.0f, hx + r + 8.0f, top - 6.0f, hx + r + 6.0f, hy - 2.0f, index);
        pic.FillTriangle(hx - r - 4.0f, hy - 8.0f, hx - r * 0.2f, top - 4.0f, hx + r + 8.0f, top - 6.0f, index);
        break;
    default: break;
    }
}

void DrawProp(CIndexedPicture& pic, EProp prop, float x, float y)
{
    // Each prop is built from offsets to the grip and painted from back to front, so the order of
    // calls within a case matters. A prop without a case draws nothing.
    switch (prop) {
    case EProp::Staff:
        ThickLine(pic, x, y + 26.0f, x + 2.0f, y - 66.0f, 6.0f, B_PROP);
        pic.FillEllipse(x + 2.0f, y - 70.0f, 8.0f, 8.0f, B_BADGE);
        break;
    case EProp::Sword:
        ThickLine(pic, x, y - 4.0f, x + 8.0f, y - 58.0f, 7.0f, B_METAL);
        ThickLine(pic, x - 9.0f, y - 5.0f, x + 10.0f, y - 2.0f, 5.0f, B_PROP);
        pic.FillEllipse(x - 1.0f, y + 8.0f, 3.5f, 3.5f, B_BADGE);
        break;
    case EProp::Book:
        pic.FillRect(int(x - 4.0f), int(y - 16.0f), int(x + 18.0f), int(y + 12.0f), B_PROP);
        pic.FillRect(int(x + 14.0f), int(y - 14.0f), int(x + 18.0f), int(y + 10.0f), B_WHITE);
        pic.FillRect(int(x + 2.0f), int(y - 8.0f), int(x + 10.0f), int(y - 4.0f), B_BADGE);
        break;
    case EProp::Wand:
        ThickLine(pic, x, y + 4.0f, x + 12.0f, y - 30.0f, 3.5f, B_PROP);
        // Five points 1.2566 (a fifth of a turn) apart, the first turned by -1.5708 so that it
        // points straight up. Each triangle joins the centre, a tip 9 px out and a notch 4 px out
        // about half a step later; the disc afterwards covers the place where they meet.
        for (int i = 0; i < 5; ++i) {
            const float a = 1.2566f * float(i) - 1.5708f;
            pic.FillTriangle(x + 12.0f, y - 34.0f, x + 12.0f + 9.0f * std::cos(a), y - 34.0f + 9.0f * std::sin(a),
                             x + 12.0f + 4.0f * std::cos(a + 0.63f), y - 34.0f + 4.0f * std::sin(a + 0.63f), B_BADGE);
        }
        pic.FillEllipse(x + 12.0f, y - 34.0f, 3.5f, 3.5f, B_BADGE);
        break;
    case EProp::Bag:
        ThickLine(pic, x, y, x - 2.0f, y + 12.0f, 3.0f, B_PROP_SHADE);
        pic.FillEllipse(x - 1.0f, y + 24.0f, 13.0f, 12.0f, B_PROP);
        pic.FillRect(int(x - 6.0f), int(y + 18.0f), int(x + 5.0f), int(y + 22.0f), B_BADGE);
        break;
    case EProp::Shield:
        // Three ellipses on one centre, each smaller than the last: the metal stays visible only
        // as a rim 5 px wide at the sides and 6 px at top and bottom.
        pic.FillEllipse(x, y - 4.0f, 14.0f, 18.0f, B_METAL);
        pic.FillEllipse(x, y - 4.0f, 9.0f, 12.0f, B_PROP);
        pic.FillEllipse(x, y - 4.0f, 3.5f, 3.5f, B_BADGE);
        break;
    case EProp::Flower:
        ThickLine(pic, x, y + 6.0f, x + 4.0f, y - 26.0f, 3.0f, B_TRIM_SHADE);
        for (int i = 0; i < 5; ++i) {
            const float a = 1.2566f * float(i);
            pic.FillEllipse(x + 4.0f + 6.0f * std::cos(a), y - 30.0f + 6.0f * std::sin(a), 4.5f, 4.5f, B_BADGE);
        }
        pic.FillEllipse(x + 4.0f, y - 30.0f, 3.5f, 3.5f, B_WHITE);
        break;
    case EProp::Wrench:
        ThickLine(pic, x, y + 10.0f, x + 6.0f, y - 30.0f, 6.0f, B_METAL);
        pic.FillEllipse(x + 7.0f, y - 34.0f, 8.0f, 8.0f, B_METAL);
        // Writes index 0 over the upper middle of the round end, leaving a prong on each side as
        // the open jaw. It has to follow the ellipse, which would otherwise fill the gap again.
        pic.FillRect(int(x + 4.0f), int(y - 45.0f), int(x + 10.0f), int(y - 33.0f), 0);
        break;
    default: break;
    }
}

namespace {

// The shoulder end (sx, sy) and the hand end (hx, hy) of one arm; hx and hy here are not the
// head's centre as in SFigureLayout.
struct SArm {
    float sx, sy, hx, hy;
};

// The arms of pose p: down, the right raised, both raised, spread, (lying), waving with the left.
void Arms(int p, float cx, float top, float w, float reach, SArm& left, SArm& right)
{
    // Both arms start out hanging, and the tests below replace only what a pose changes, so pose 4
    // keeps them down. Subtracting from sy raises a hand: with w = 20 and reach = 40, pose 1 puts
    // the right hand at cx + 32, sy - 32.
    const float sy = top + 8.0f;
    left = {cx - w - 3.0f, sy, cx - w - 9.0f, sy + reach};
    right = {cx + w + 3.0f, sy, cx + w + 9.0f, sy + reach};
    if (p == 1 || p == 2)
        right = {cx + w + 3.0f, sy, cx + w + 12.0f, sy - reach * 0.8f};
    if (p == 2)
        left = {cx - w - 3.0f, sy, cx - w - 12.0f, sy - reach * 0.8f};
    if (p == 3) {
        left = {cx - w - 3.0f, sy, cx - w - reach * 0.75f, sy + 10.0f};
        right = {cx + w + 3.0f, sy, cx + w + reach * 0.75f, sy + 10.0f};
    }
    if (p == 5)
        left = {cx - w - 3.0f, sy, cx - w - 22.0f, sy - reach * 0.7f};
}

void Torso(CIndexedPicture& pic, ECut cut, float cx, float top, float hip, float bottom, float w)
{
    // The value w is half the width of the shoulders. The cuts paint over the legs already drawn,
    // and the arms and neck later go over the cut.
    const float height = bottom - top;
    switch (cut) {
    case ECut::Tunic:
        pic.FillRect(int(cx - w + 2.0f), int(top), int(cx + w - 1.0f), int(hip), B_MAIN);
        // Two triangles sharing a diagonal make the flared skirt. They start 1 px above the hip so
        // that no gap opens under the upper part.
        pic.FillTriangle(cx - w + 2.0f, hip - 1.0f, cx + w - 1.0f, hip - 1.0f, cx + w + 5.0f, hip + 10.0f, B_MAIN);
        pic.FillTriangle(cx - w + 2.0f, hip - 1.0f, cx + w + 5.0f, hip + 10.0f, cx - w - 5.0f, hip + 10.0f, B_MAIN);
        pic.FillRect(int(cx - w + 2.0f), int(hip - 9.0f), int(cx + w - 1.0f), int(hip - 3.0f), B_TRIM);
        pic.FillTriangle(cx - 7.0f, top, cx + 7.0f, top, cx, top + 9.0f, B_TRIM);
        break;
    case ECut::Dress: {
        // The dress ignores the hip and has its own higher waist. With a height of 100 the waist
        // is at top + 32 and the hem at top + 84, which leaves the lower legs and the shoes in
        // view.
        const float waist = top + height * 0.32f;
        pic.FillRect(int(cx - w + 4.0f), int(top), int(cx + w - 3.0f), int(waist), B_MAIN);
        const float hem = bottom - 16.0f;
        pic.FillTriangle(cx - w + 6.0f, waist, cx + w - 5.0f, waist, cx + w + 14.0f, hem, B_MAIN);
        pic.FillTriangle(cx - w + 6.0f, waist, cx + w + 14.0f, hem, cx - w - 14.0f, hem, B_MAIN);
        pic.FillRect(int(cx - w - 14.0f), int(hem - 5.0f), int(cx + w + 15.0f), int(hem), B_TRIM);
        pic.FillRect(int(cx - w + 4.0f), int(waist - 4.0f), int(cx + w - 3.0f), int(waist + 1.0f), B_TRIM);
        pic.FillEllipse(cx, top + 1.0f, 9.0f, 5.0f, B_TRIM);
        break;
    }
    case ECut::Coat:
        pic.FillRect(int(cx - w + 1.0f), int(top), int(cx + w), int(hip + height * 0.22f), B_MAIN);
        pic.FillRect(int(cx - 5.0f), int(top), int(cx + 6.0f), int(hip + height * 0.22f), B_TRIM);
        for (int i = 0; i < 3; ++i)
            pic.FillEllipse(cx + 9.0f, top + 14.0f + float(i) * 12.0f, 2.5f, 2.5f, B_BADGE);
        pic.FillTriangle(cx - 5.0f, top, cx - 14.0f, top, cx - 5.0f, top + 20.0f, B_MAIN_SHADE);
        pic.FillTriangle(cx + 6.0f, top, cx + 15.0f, top, cx + 6.0f, top + 20.0f, B_MAIN_SHADE);
        break;
    case ECut::Robe:
        // The robe widens from the shoulders to 7 px above the bottom, so it hides the legs and
        // the upper part of the shoes.
        pic.FillTriangle(cx - w + 1.0f, top, cx + w, top, cx + w + 12.0f, bottom - 7.0f, B_MAIN);
        pic.FillTriangle(cx - w + 1.0f, top, cx + w + 12.0f, bottom - 7.0f, cx - w - 12.0f, bottom - 7.0f, B_MAIN);
        pic.FillRect(int(cx - w - 12.0f), int(bottom - 13.0f), int(cx + w + 13.0f), int(bottom - 7.0f), B_TRIM);
        ThickLine(pic, cx + w - 4.0f, top + 4.0f, cx - w + 6.0f, hip, 7.0f, B_TRIM);
        break;
    case ECut::Overalls:
        // The shirt goes down first in the trim colour, then the bib and straps over it. The last
        // rectangle of this case is the waistband that joins the bib to the legs, which
        // DrawPersonBody paints in the same main colour.
        pic.FillRect(int(cx - w + 2.0f), int(top), int(cx + w - 1.0f), int(hip), B_TRIM);
        pic.FillRect(int(cx - 20.0f), int(top + 10.0f), int(cx + 21.0f), int(hip + 4.0f), B_MAIN);
        ThickLine(pic, cx - 17.0f, top + 11.0f, cx - w + 8.0f, top + 1.0f, 5.0f, B_MAIN);
        ThickLine(pic, cx + 18.0f, top + 11.0f, cx + w - 7.0f, top + 1.0f, 5.0f, B_MAIN);
        pic.FillRect(int(cx - 8.0f), int(top + 20.0f), int(cx + 9.0f), int(top + 31.0f), B_BADGE);
        pic.FillRect(int(cx - w + 2.0f), int(hip - 2.0f), int(cx + w - 1.0f), int(hip + 6.0f), B_MAIN);
        break;
    case ECut::Armour:
        pic.FillRect(int(cx - w + 3.0f), int(top), int(cx + w - 2.0f), int(hip + 4.0f), B_MAIN);
        // The three bands start 22 px above the hip, but never closer than 26 px to the top. With
        // top = 100 and hip = 160 they start at 138, 146 and 154; with hip = 140 the limit applies
        // and they start at 126, 134 and 142, where the belt drawn last covers the third.
        for (int i = 0; i < 3; ++i)
            pic.FillRect(int(cx - w + 5.0f), int(std::max(hip - 22.0f, top + 26.0f) + float(i) * 8.0f),
                         int(cx + w - 4.0f), int(std::max(hip - 22.0f, top + 26.0f) + 3.0f + float(i) * 8.0f), B_METAL);
        pic.FillEllipse(cx - w + 2.0f, top + 5.0f, 13.0f, 9.0f, B_TRIM);
        pic.FillEllipse(cx + w - 1.0f, top + 5.0f, 13.0f, 9.0f, B_TRIM);
        pic.FillRect(int(cx - w + 3.0f), int(hip + 1.0f), int(cx + w - 2.0f), int(hip + 7.0f), B_BADGE);
        break;
    case ECut::Suit:
    // A cut without a case of its own is drawn as a suit, so the figure is never left without a
    // torso.
    default:
        pic.FillRect(int(cx - w + 1.0f), int(top), int(cx + w), int(hip + 8.0f), B_MAIN);
        pic.FillTriangle(cx - 10.0f, top, cx + 11.0f, top, cx + 0.5f, top + 28.0f, B_WHITE);
        pic.FillTriangle(cx - 3.0f, top + 3.0f, cx + 4.0f, top + 3.0f, cx + 0.5f, top + 26.0f, B_BADGE);
        pic.FillRect(int(cx - w + 6.0f), int(top + 30.0f), int(cx - w + 16.0f), int(top + 33.0f), B_TRIM);
        break;
    }
}

} // namespace

// Paints from back to front, so moving a call changes what hides what. The lying and the standing
// branch draw only the body; the ears, head and front hair after them are common to both and stay
// upright. A lying figure uses neither Torso nor Arms, and shows no prop.
SFaceSpot DrawPersonBody(CIndexedPicture& pic, const SFigureLayout& l, const SUnitDesign& d, int32_t pose)
{
    const float cx = float(l.hx), hy = float(l.hy), r = float(l.r), w = float(d.shoulders);
    const ECut cut = OutfitCut(d, l.outfit);
    DrawHair(pic, l, d, true, B_HAIR);
    if (l.lying) {
        // The body extends to the right when it fits, otherwise to the left. The far edge of the
        // shoes lies at x0 + 104 + 4 + 6, which is hx + r + 108, so this test asks whether that
        // edge stays inside the frame.
        const bool right = l.hx + l.r + 104 < kFrame - 4;
        const float dir = right ? 1.0f : -1.0f;
        // Starting 6 px inside the head's edge lets the head, painted later, cover the joint.
        const float x0 = cx + dir * (r - 6.0f);
        const float x1 = x0 + dir * 60.0f, x2 = x0 + dir * 104.0f;
        ThickLine(pic, x1, hy + 6.0f, x2, hy + 6.0f, 14.0f, cut == ECut::Dress || cut == ECut::Robe ? B_SKIN : B_TRIM);
        ThickLine(pic, x1, hy - 6.0f, x2, hy - 8.0f, 14.0f, cut == ECut::Dress || cut == ECut::Robe ? B_SKIN : B_TRIM);
        pic.FillEllipse(x2 + dir * 4.0f, hy - 8.0f, 6.0f, 8.0f, B_SHOE);
        pic.FillEllipse(x2 + dir * 4.0f, hy + 6.0f, 6.0f, 8.0f, B_SHOE);
        // When the body lies to the left, x1 is smaller than x0, so min and max put the
        // rectangle's sides in order. It also covers the ends of the legs at x1.
        pic.FillRect(int(std::min(x0, x1)), int(hy - 18.0f), int(std::max(x0, x1)), int(hy + 18.0f), B_MAIN);
        pic.FillRect(int(std::min(x0, x1) + 20.0f), int(hy - 18.0f), int(std::min(x0, x1) + 26.0f), int(hy + 18.0f), B_TRIM);
        ThickLine(pic, x0 + dir * 10.0f, hy - 20.0f, x0 + dir * 44.0f, hy - 24.0f, 10.0f, B_MAIN);
        pic.FillEllipse(x0 + dir * 48.0f, hy - 24.0f, 5.5f, 5.5f, B_SKIN);
    } else {
        // The torso begins 3 px inside the head's lower edge so that no gap shows. With hy = 60, r
        // = 30 and l.bottom = 188, top is 87, bottom 187, height 100 and the hip lands at 143.
        const float top = hy + r - 3.0f, bottom = float(l.bottom) - 1.0f;
        const float height = bottom - top;
        const float hip = top + height * 0.56f;
        // Legs and shoes.
        const uint8_t legs = cut == ECut::Dress || cut == ECut::Robe ? B_SKIN
                             : cut == ECut::Overalls || cut == ECut::Suit ? B_MAIN
                                                                               : B_TRIM;
        // Leg width follows the shoulders within limits: w = 30 gives 10.8, while narrow figures
        // keep 9 and broad ones stop at 13.
        const float leg = std::clamp(w * 0.36f, 9.0f, 13.0f);
        pic.FillRect(int(cx - leg - 4.0f), int(hip), int(cx - 3.0f), int(bottom - 6.0f), legs);
        pic.FillRect(int(cx + 4.0f), int(hip), int(cx + leg + 5.0f), int(bottom - 6.0f), legs);
        pic.FillEllipse(cx - leg * 0.5f - 5.0f, bottom - 6.0f, leg * 0.5f + 5.0f, 6.0f, B_SHOE);
        pic.FillEllipse(cx + leg * 0.5f + 6.0f, bottom - 6.0f, leg * 0.5f + 5.0f, 6.0f, B_SHOE);
        Torso(pic, cut, cx, top, hip, bottom, w);
        SArm left, right;
        const float reach = std::clamp(height * 0.42f, 30.0f, 56.0f);
        // The remainder wraps pose numbers of 6 and above back onto the six arm poses.
        Arms(pose % 6, cx, top, w, reach, left, right);
        const float sleeve = std::clamp(w * 0.36f, 9.0f, 12.0f);
        ThickLine(pic, left.sx, left.sy, left.hx, left.hy, sleeve, B_MAIN);
        ThickLine(pic, right.sx, right.sy, right.hx, right.hy, sleeve, B_MAIN);
        // The shield is the one prop carried on the left. The hands are painted after the prop, so
        // they close over its grip.
        if (d.prop == EProp::Shield)
            DrawProp(pic, d.prop, left.hx, left.hy);
        else
            DrawProp(pic, d.prop, right.hx, right.hy);
        pic.FillEllipse(left.hx, left.hy, 5.5f, 5.5f, B_SKIN);
        pic.FillEllipse(right.hx, right.hy, 5.5f, 5.5f, B_SKIN);
        // The neck goes over the collar down to top + 3, and its upper end is hidden by the head
        // ellipse that follows.
        pic.FillRect(int(cx - 6.0f), int(hy + r * 0.7f), int(cx + 7.0f), int(top + 3.0f), B_SKIN);
    }
    // The ears come before the head, which covers their inner halves and leaves about 4 px showing
    // on each side.
    pic.FillEllipse(cx - r + 1.0f, hy + 3.0f, 5.0f, 6.0f, B_SKIN);
    pic.FillEllipse(cx + r - 1.0f, hy + 3.0f, 5.0f, 6.0f, B_SKIN);
    pic.FillEllipse(cx, hy, r, r * 1.05f, B_SKIN);
    DrawHair(pic, l, d, false, B_HAIR);
    // The radius returned is the horizontal one; the head just drawn is 5 percent taller than
    // that.
    return {cx, hy, r};
}

} // namespace figureart
