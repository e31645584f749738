/*
 * Holds the textures and screen positions of the castle scene and draws single pieces.
 * Evt_LoadSnowCastleGraphics fills two file-local tables, which the getters read until the
 * release. SnowCastle_SetLayout separately turns a screen size into the shared points. Sizes are
 * designed for 800 x 600 and multiplied by SnowCastle_UiScale, so layout, piece size and drawing
 * agree only while they work from the same resolution.
 */
#include "ingame_events/snow_castle_graphics.h"

#include <algorithm>
#include <string>

#include "board/board_sprites.h"
#include "engine/graphics/texture.h"
#include "ingame_events/snow_castle_pieces.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"

// Screen pixels, all zero until SnowCastle_SetLayout runs; a new resolution needs another call.
SCastlePoint g_CastleIntroPoints[5];
SCastlePoint g_CastlePlayerPoints[4];
SCastlePoint g_CastleTrayOrigin;
int g_CastleLogoRestY = 0;
float g_CastleIntroDrop = 0.0f;

namespace {

// The position in this list is the picture number that SnowCastle_GetScreenTexture takes, so the
// order must match the picture constants.
const char* const kScreenNames[CastlePictureCount] = {
    "events/xmas2018/build/bg_color",  "events/xmas2018/build/bg_snow",  "events/xmas2018/build/buildacastle_logo",
    "events/xmas2018/build/buildarea", "events/xmas2018/build/table",    "events/xmas2018/build/table_btn",
    "events/xmas2018/backgroundshape_snowcastle", "events/xmas2018/build/bg_footprints2",
};

CTexture* g_ScreenTextures[CastlePictureCount] = {};
// [type][player number][overlay]
CTexture* g_PieceTextures[kSnowCastlePieceTypes][4][2] = {};

CTexture* Load(const std::string& path)
{
    return Board_LoadTexture(path, ".dat", 1, 1);
}

void LoadPiece(int type, int k)
{
    // Layer 0 is the plain picture, layer 1 the overlay. The slot's old texture is released before
    // it is overwritten.
    for (int layer = 0; layer < 2; ++layer) {
        CTexture*& slot = g_PieceTextures[type][k][layer];
        Board_ReleaseTexture(slot);
        slot = Load(SnowCastle_GetPiecePicture(type, k, layer == 1));
    }
}

} // namespace

void Evt_LoadSnowCastleGraphics()
{
    // Releasing first lets a second load start from a clean table instead of losing the old
    // textures.
    Evt_ReleaseSnowCastleGraphics();
    for (int i = 0; i < 3; ++i)
        g_ScreenTextures[i] = Load(kScreenNames[i]);
    // The piece table has four player slots per type, hence the cap. With two players only slots 0
    // and 1 of the player-dependent types are loaded.
    const int players = std::clamp(int(g_Players.size()), 0, 4);
    for (int n = 0; n <= 59; ++n)
        LoadPiece(n, 0);
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < players; ++k)
            LoadPiece(62 + j, k);
    // Covers types 66 to 108. Types 60, 61, 64, 65, 109 and 110 are loaded by none of these loops.
    for (int n = 0; n <= 42; ++n)
        LoadPiece(66 + n, 0);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < players; ++k)
            LoadPiece(111 + j, k);
    for (int i = 3; i < CastlePictureCount; ++i)
        g_ScreenTextures[i] = Load(kScreenNames[i]);
}

void Evt_ReleaseSnowCastleGraphics()
{
    for (CTexture*& t : g_ScreenTextures)
        Board_ReleaseTexture(t);
    for (auto& type : g_PieceTextures)
        for (auto& k : type)
            for (CTexture*& t : k)
                Board_ReleaseTexture(t);
}

CTexture* SnowCastle_GetScreenTexture(int picture)
{
    return picture >= 0 && picture < CastlePictureCount ? g_ScreenTextures[picture] : nullptr;
}

CTexture* SnowCastle_GetPieceTexture(int type, int playerNumber, bool overlay)
{
    // An unknown type must be turned away before it is used as a table index.
    if (SnowCastle_GetPieceCategory(type) < 0)
        return nullptr;
    // Types without player colours were loaded into slot 0 only; a player number outside 0 to 3
    // falls back to it as well.
    const int k = SnowCastle_IsPlayerColouredType(type) && playerNumber >= 0 && playerNumber <= 3 ? playerNumber : 0;
    return g_PieceTextures[type][k][overlay ? 1 : 0];
}

float SnowCastle_UiScale(int w, int h)
{
    // The smaller ratio makes the design fit both ways: 1600 x 900 gives min(2, 1.5) = 1.5.
    return std::min(float(w) / 800.0f, float(h) / 600.0f);
}

void SnowCastle_SetLayout(int w, int h)
{
    const float s = SnowCastle_UiScale(w, h);
    // Each distance is scaled and cut to whole pixels by itself, so merging terms, such as t(240)
    // - t(6) into t(234), can shift a point by a pixel.
    auto t = [s](float v) { return int(v * s); };
    // At 1600 x 1200 the scale is 2, and the area runs from 800 - 480 + 12 = 332 to 1268 across
    // and from 60 to 990 down.
    g_CastleBuildArea.left = w / 2 - t(240) + t(6);
    g_CastleBuildArea.top = t(24) + t(6);
    g_CastleBuildArea.right = w / 2 + t(240) - t(6);
    g_CastleBuildArea.bottom = t(480) - t(9) + t(24);
    const int iy = h / 2 + t(20);
    const int ix[5] = {w / 2 - t(70), w / 2 + t(70), w / 2, w / 2 - t(14), w / 2 + t(14)};
    for (int i = 0; i < 5; ++i)
        g_CastleIntroPoints[i] = {ix[i], iy};
    // Even indexes stand left of the centre and odd ones right; 2 and 3 are further out and lower.
    // At 1600 x 1200 player 0 is at (192, 998).
    const int q = (h / 4) * 3;
    g_CastlePlayerPoints[0] = {w / 2 - t(304), q + t(49)};
    g_CastlePlayerPoints[1] = {w / 2 + t(304), q + t(49)};
    g_CastlePlayerPoints[2] = {w / 2 - t(350), q + t(60)};
    g_CastlePlayerPoints[3] = {w / 2 + t(350), q + t(60)};
    g_CastleTrayOrigin = {w / 2 - t(256) + t(17), h - t(38)};
    g_CastleLogoRestY = h / 2 - t(20);
    g_CastleIntroDrop = 115.0f * s;
}

void SnowCastle_PieceSize(const CSnowCastlePiece& piece, int& w, int& h)
{
    // Without a texture the size stays 0 x 0. The piece's own scale is left out, unlike in
    // SnowCastle_DrawPiece, so a size read during an animation is the one at scale 1.
    w = h = 0;
    const CTexture* t = SnowCastle_GetPieceTexture(piece.ImageType(), piece.OwnerNumber(), false);
    if (!t)
        return;
    const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
    w = int(float(t->GetImageWidth()) * 0.6f * s);
    h = int(float(t->GetImageHeight()) * 0.6f * s);
}

void SnowCastle_DrawPiece(const CSnowCastlePiece& piece)
{
    CTexture* plain = SnowCastle_GetPieceTexture(piece.ImageType(), piece.OwnerNumber(), false);
    if (!plain || !piece.HasPosition())
        return;
    const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
    // A full turn is 65536 units. The double modulo brings negative angles into range first: -90
    // becomes 270, then 49152.
    const int angle = int(float(((piece.angle % 360) + 360) % 360) * 65536.0f / 360.0f);
    auto draw = [&](CTexture* t, uint32_t colour, int blend) {
        const float hw = float(t->GetImageWidth()) * 0.6f * s * piece.scale / 2.0f;
        const float hh = float(t->GetImageHeight()) * 0.6f * s * piece.scale / 2.0f;
        t->DrawRectRotated(piece.x - int(hw), piece.y - int(hh), piece.x + int(hw), piece.y + int(hh), 0.0f, 0, 0,
                           t->GetImageWidth() - 1, t->GetImageHeight() - 1, angle, colour, blend, 0, 0.5f, 0.5f);
    };
    // Clamping comes before the shift because only eight bits survive it: 300 would end up as 44,
    // nearly transparent.
    const uint32_t alpha = uint32_t(std::clamp(piece.alpha, 0, 255)) << 24;
    draw(plain, alpha | 0xFFFFFFu, 1);
    // The owner is checked before his colour is asked for. The overlay goes over the plain
    // picture, so the order of these draws matters.
    if ((piece.state == CSnowCastlePiece::Landing || piece.state == CSnowCastlePiece::Settled) &&
        Match_IsValidPlayerIndex(piece.owner))
        if (CTexture* overlay = SnowCastle_GetPieceTexture(piece.ImageType(), piece.OwnerNumber(), true))
            draw(overlay, piece.GetOwnerColour(piece.alpha), 1);
    // A landing piece gets its plain picture once more on top, with flashAlpha as opacity and
    // blend mode 2.
    if (piece.state == CSnowCastlePiece::Landing)
        draw(plain, (uint32_t(std::clamp(piece.flashAlpha, 0, 255)) << 24) | 0xFFFFFFu, 2);
}
