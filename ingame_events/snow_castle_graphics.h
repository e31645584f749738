// The castle screen's pictures and layout: the sky, the snow field, the logo, the 254 piece
// pictures (the player-coloured ones for each player number of the match), the build area's
// fence, the table, the tray button, the intro band's motif and the footprints; where the screen
// puts the build area, the intro castle, the portraits and the tray; and a piece's draw.
#pragma once

#include <cstdint>

class CTexture;
class CSnowCastlePiece;

enum ESnowCastlePicture : int {
    CastleSky, CastleSnowField, CastleLogo, CastleBuildArea, CastleTable, CastleTableButton, CastleBandShape,
    CastleFootprints, CastlePictureCount
};

// Loads every picture in the screen's order (the player-coloured pieces for player numbers 0 ..
// player count - 1); the release empties every slot.
void Evt_LoadSnowCastleGraphics();
void Evt_ReleaseSnowCastleGraphics();
CTexture* SnowCastle_GetScreenTexture(int picture);
// The picture of a piece type for the player number (0 without a valid one), plain or overlay;
// null for a type without pictures or one not loaded.
CTexture* SnowCastle_GetPieceTexture(int type, int playerNumber, bool overlay);

struct SCastlePoint {
    int x = 0, y = 0;
};
// The screen's places for a W x H screen (s = min(W / 800, H / 600)).
extern SCastlePoint g_CastleIntroPoints[5];
extern SCastlePoint g_CastlePlayerPoints[4];
extern SCastlePoint g_CastleTrayOrigin;
extern int g_CastleLogoRestY;
extern float g_CastleIntroDrop;
// Sets them and the build area.
void SnowCastle_SetLayout(int w, int h);
float SnowCastle_UiScale(int w, int h);

// The piece's picture at its place, turned and scaled (0.6 s of the picture's size), with its alpha;
// landed pieces of a valid owner add their overlay in the owner's colour, landing ones the flash.
void SnowCastle_DrawPiece(const CSnowCastlePiece& piece);
// A piece's picture size on the screen at scale 1 (0 x 0 without a picture).
void SnowCastle_PieceSize(const CSnowCastlePiece& piece, int& w, int& h);
