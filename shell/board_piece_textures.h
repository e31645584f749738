// Registry entries that draw the board and the pieces on it: field backdrops, panel textures by
// panel kind, home marks, the rotating emblem, dice skins, card-shaped planes, the board arrow and
// the player rings. The board stage loads the first group; the first half of the piece-and-sheet
// stage the rest (shell/texture_registry.h has the rules of every slot).
#pragma once

#include <string>
#include <vector>

class CModel;
class CTexture;

// Field backdrops: 3584 x 3584 planes of 28 x 28 points.
extern CTexture* g_FieldSnowBackdrop;
extern CModel* g_FieldSnowBackdropModel;
extern CTexture* g_WhiteMaskBackdrop;
extern CModel* g_WhiteMaskBackdropModel;
extern CTexture* g_AuroraBackdrop;
extern CModel* g_AuroraBackdropModel;

// Panel textures and planes by 4 x panel kind + variant; indices without a picture stay empty.
constexpr int kPanelTextureSlots = 128;
extern CTexture* g_PanelTextures[kPanelTextureSlots];
extern CModel* g_PanelModels[kPanelTextureSlots];
// The flat plane (of the area panel) that the board's colour overlays use.
constexpr int kAreaOverlayPanelModel = 120;

struct SPanelTextureEntry {
    int index;
    const char* path;
    float planeSize;
};
// The filled panel indices in load order.
constexpr int kPanelTextureCount = 32;
extern const SPanelTextureEntry g_PanelTextureEntries[kPanelTextureCount];

// Home marks by id x 5 + variant (ids 0..23, variants 0..4), with 94 x 94 planes, and the shadow.
constexpr int kHomeMarkIds = 24;
constexpr int kHomeMarkVariants = 5;
constexpr int kHomeMarkSlots = kHomeMarkIds * kHomeMarkVariants;
extern CTexture* g_HomeMarkTextures[kHomeMarkSlots];
extern CModel* g_HomeMarkModels[kHomeMarkSlots];
extern CTexture* g_HomeMarkShadow;
extern CModel* g_HomeMarkShadowModel;
// field/homemark_<id as two digits>_<variant>.
std::string Game_GetHomeMarkPath(int id, int variant);

// The rotating emblem and its base.
extern CTexture* g_NolletEmblem;
extern CModel* g_NolletEmblemModel;
extern CTexture* g_NolletEmblemBase;
extern CModel* g_NolletEmblemBaseModel;

// Dice skins by dice skin id; no planes.
constexpr int kDiceSkinCount = 49;
extern CTexture* g_DiceTextures[kDiceSkinCount];
// The path of a dice skin id (0..48); empty outside.
std::string Game_GetDiceSkinPath(int id);

// The notice picture table: the 256 x 256 picture a pop-up notice of a won home mark shows, one
// per home-mark id (system/homemark_notice_<id as two digits>).
extern CTexture* g_NoticePictures[kHomeMarkIds];
std::string Game_GetNoticePicturePath(int index);
// The table's picture of the index, null outside the table or when it did not load.
CTexture* Game_GetNoticePicture(int index);

// Match pieces.
extern CTexture* g_NoSelectMark;
extern CTexture* g_CenterCard;
extern CModel* g_CenterCardModel;
extern CTexture* g_BoardArrow;
extern CModel* g_BoardArrowModel;
extern CModel* g_CardPlanes[3];   // 51.2 x 64, each showing g_CenterCard
extern CModel* g_SmallCardModel;  // 24 x 24, showing g_CenterCard
extern CTexture* g_CardSwitch;
extern CTexture* g_SpyCardPicture;
extern CModel* g_SpyCardModel;
extern CTexture* g_HyperCardBack;

// Player rings 1..4 and the enemy ring (with planes 0..4), then the ring mask at index 5.
extern CTexture* g_PlayerRings[6];
extern CModel* g_PlayerRingModels[5];
std::string Game_GetPlayerRingPath(int index);

// The parts of the board stage (shell/startup/global_textures.h) that load these slots: the field
// backdrops, then (after the board's particle, flyer and petal textures) the panels and home marks.
void Game_LoadFieldBackdrops();
void Game_LoadPanelAndHomeMarkTextures();
// The first half of the piece-and-sheet stage: emblem, dice, pieces, card planes, rings.
void Game_LoadPieceTextures();

// Every path of the board stage, then of the pieces, in load order.
void Game_ListBoardStagePictures(std::vector<std::string>& out);
void Game_ListPiecePictures(std::vector<std::string>& out);

// Releases for the release sequence of the registry.
void Game_ReleaseFieldBackdrops();
void Game_ReleaseHomeMarks();
void Game_ReleasePanelTextures();
// The emblem pairs, the dice skins, g_NoSelectMark, the center card and the board arrow with
// their planes, the player rings with their planes and the ring mask.
void Game_ReleaseBoardPieces();
// The card planes, the small card plane, the spy card pair, the hyper card back and g_CardSwitch.
void Game_ReleaseCardPieces();
