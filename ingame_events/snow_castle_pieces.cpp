/*
 * Maps piece types to categories and picture names, and runs one piece from hand to castle. A held
 * piece turns toward its target angle in Update, StartLanding accepts it only once it is aligned,
 * and further updates shrink it until it settles. Positions travel as thousandths of
 * g_CastleBuildArea, so the area must be set before FromRecord or WriteRecord is called. Encode
 * and decode must agree byte for byte, because machines exchange that form.
 */
#include "ingame_events/snow_castle_pieces.h"

#include <algorithm>
#include <cstdio>

#include "engine/math_utils.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "sound/effect_table.h"

SCastleBuildArea g_CastleBuildArea;

const uint32_t g_CastleColours[5] = {0xFFFFC080u, 0xFFC0E0FFu, 0xFFC0FFC0u, 0xFFFFFF80u,
                                     0xFFFFFFFFu};

// The gaps 60, 61, 64, 65, 109 and 110 have no piece and return -1, like any number outside the
// table.
int SnowCastle_GetPieceCategory(int type)
{
    if ((type >= 0 && type <= 59) || type == 62 || type == 63)
        return 0;
    if ((type >= 66 && type <= 108) || (type >= 111 && type <= 114))
        return 1;
    return -1;
}

bool SnowCastle_IsPlayerColouredType(int type)
{
    return type == 62 || type == 63 || (type >= 111 && type <= 114);
}

// Each range counts from its own first type: type 70 plain gives deco/04a, type 63 for player 2
// with overlay gives p01_2b.
std::string SnowCastle_GetPiecePicture(int type, int playerNumber, bool overlay)
{
    const char layer = overlay ? 'b' : 'a';
    const int k = (playerNumber >= 0 && playerNumber <= 3) ? playerNumber : 0;
    char name[96];
    if (type >= 0 && type <= 59)
        std::snprintf(name, sizeof name, "events/xmas2018/build/tiles/%02d%c", type, layer);
    else if (type == 62 || type == 63)
        std::snprintf(name, sizeof name, "events/xmas2018/build/tiles/p%02d_%d%c", type - 62, k,
                      layer);
    else if (type >= 66 && type <= 108)
        std::snprintf(name, sizeof name, "events/xmas2018/build/tiles/deco/%02d%c", type - 66,
                      layer);
    else if (type >= 111 && type <= 114)
        std::snprintf(name, sizeof name, "events/xmas2018/build/tiles/deco/p%02d_%d%c", type - 111,
                      k, layer);
    else
        return {};
    return name;
}

namespace {

// Low byte first, written by hand so that the bytes don't depend on the machine's own order.
void Put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t(v >> 8);
}

uint16_t Get16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

} // namespace

// Needs 12 writable bytes; byte 7 is padding, written as 0 and ignored on reading.
void SnowCastle_EncodeRecord(const SSnowCastlePieceRecord& r, uint8_t* out)
{
    Put16(out, r.tag);
    out[2] = uint8_t(r.type);
    out[3] = uint8_t(r.owner);
    Put16(out + 4, uint16_t(r.order));
    out[6] = uint8_t(r.rotation);
    out[7] = 0;
    Put16(out + 8, uint16_t(r.x));
    Put16(out + 10, uint16_t(r.y));
}

SSnowCastlePieceRecord SnowCastle_DecodeRecord(const uint8_t* in)
{
    SSnowCastlePieceRecord r;
    r.tag = Get16(in);
    // The signed casts bring negatives back: an owner of -1 travels as 0xFF.
    r.type = int8_t(in[2]);
    r.owner = int8_t(in[3]);
    r.order = int16_t(Get16(in + 4));
    r.rotation = int8_t(in[6]);
    r.x = int16_t(Get16(in + 8));
    r.y = int16_t(Get16(in + 10));
    return r;
}

CSnowCastlePiece::CSnowCastlePiece(int order_) : order(order_) {}

void CSnowCastlePiece::SetType(int t)
{
    type = t;
    // A type without pictures leaves the previous picture in place.
    if (SnowCastle_GetPieceCategory(t) >= 0)
        imageType_ = t;
}

void CSnowCastlePiece::SetRotation(int n)
{
    // The angle jumps here, without the gradual turn Rotate starts: 9 becomes index 1 at 45
    // degrees.
    rotationIndex = n % 8;
    angle = rotationIndex * 45;
}

void CSnowCastlePiece::SetPosition(int px, int py)
{
    x = px;
    y = py;
    hasPosition_ = true;
}

bool CSnowCastlePiece::IsReady() const
{
    // Index 8 counts as 0, matching an angle that has wrapped from 360 to 0.
    return state == Held && angle / 45 == rotationIndex % 8;
}

bool CSnowCastlePiece::Rotate()
{
    if (!IsReady())
        return false;
    Snd_PlayEffect(50);
    ++rotationIndex;
    // The index runs to 8 here, not 7: from 315 degrees the target is then 360, so the piece goes
    // on forward instead of spinning back to 0.
    if (rotationIndex > 8)
        rotationIndex -= 8;
    return true;
}

bool CSnowCastlePiece::StartLanding()
{
    if (!IsReady())
        return false;
    Snd_PlayEffect(1);
    state = Landing;
    alpha = 255;
    scale = 1.3f;
    dirty = true;
    return true;
}

void CSnowCastlePiece::Update()
{
    if (state < -1 || state > 2)
        return;
    if (state == Held) {
        alpha = 128;
        // Up to five steps of 3 degrees a call, so a 45-degree turn takes three calls.
        for (int i = 0; i < 5 && !IsReady(); ++i) {
            const int target = rotationIndex * 45;
            angle += angle > target ? -3 : 3;
            if (angle >= 360)
                angle -= 360;
            else if (angle < 0)
                angle += 360;
        }
        dirty = true;
    } else if (state == Landing) {
        scale = std::max(1.0f, scale - 0.05f);
        if (scale <= 1.0f) {
            scale = 1.0f;
            Snd_PlayEffect(25);
            state = Settled;
        }
        // The flash fades as the piece shrinks: 255 at scale 1.3, about 128 at 1.15 and 0 at 1.0.
        const int f = 255 - int(((scale - 1.3f) / -0.29999995f) * 255.0f);
        flashAlpha = std::clamp(f, 0, 255);
        dirty = true;
    }
    if (hasPosition_ && dirty)
        dirty = false;
}

int CSnowCastlePiece::OwnerNumber() const
{
    if (!Match_IsValidPlayerIndex(owner))
        return 0;
    return g_Players[size_t(owner)].turnSlot;
}

uint32_t CSnowCastlePiece::GetOwnerColour(int a) const
{
    const uint32_t alphaBits = uint32_t(std::clamp(a, 0, 255)) << 24;
    if (!Match_IsValidPlayerIndex(owner))
        return 0x00FFFFFFu | alphaBits;
    // Wrapped by the player count first, then by the five colours, so the index stays inside the
    // table.
    const int n = Eng_WrapIndex(OwnerNumber(), int(g_Players.size()));
    return (g_CastleColours[size_t(n) % 5] & 0x00FFFFFFu) | alphaBits;
}

void CSnowCastlePiece::Clone(const CSnowCastlePiece& o)
{
    owner = o.owner;
    SetType(o.type);
    state = o.state;
    order = o.order;
    if (o.hasPosition_)
        SetPosition(o.x, o.y);
    // This snaps the angle to the target, so the copy of a held piece is always ready to land.
    SetRotation(o.rotationIndex);
    alpha = o.alpha;
    flashAlpha = o.flashAlpha;
    scale = o.scale;
    dirty = o.dirty;
}

void CSnowCastlePiece::FromRecord(const SSnowCastlePieceRecord& r)
{
    owner = r.owner;
    SetType(r.type);
    order = r.order;
    SetRotation(r.rotation);
    // Held and aligned, so the piece can go straight into StartLanding.
    state = Held;
    const SCastleBuildArea& a = g_CastleBuildArea;
    SetPosition(a.left + int((a.right - a.left) * int(r.x) / 1000),
                a.top + int((a.bottom - a.top) * int(r.y) / 1000));
    alpha = 255;
    flashAlpha = 255;
    scale = 1.0f;
    dirty = false;
}

SSnowCastlePieceRecord CSnowCastlePiece::WriteRecord(uint16_t tag) const
{
    SSnowCastlePieceRecord r;
    r.tag = tag;
    r.type = int8_t(uint8_t(type));
    r.owner = int8_t(uint8_t(owner));
    r.order = int16_t(uint16_t(order));
    r.rotation = int8_t(uint8_t(rotationIndex));
    if (hasPosition_) {
        const SCastleBuildArea& a = g_CastleBuildArea;
        const float w = float(a.right - a.left), h = float(a.bottom - a.top);
        // Thousandths let screens of different sizes agree: 400 pixels into an 800-pixel area is
        // sent as 500. An area without width or height sends 0.
        r.x = w != 0.0f ? int16_t(int(float(x - a.left) / w * 1000.0f)) : 0;
        r.y = h != 0.0f ? int16_t(int(float(y - a.top) / h * 1000.0f)) : 0;
    }
    return r;
}

void CSnowCastlePiece::Settle()
{
    state = Settled;
    scale = 1.0f;
    alpha = 255;
    dirty = true;
}

bool SnowCastle_StacksBefore(const CSnowCastlePiece& a, const CSnowCastlePiece& b)
{
    // The owner breaks ties, since builders on different machines can place pieces with the same
    // order number.
    return a.order != b.order ? a.order < b.order : a.owner < b.owner;
}
