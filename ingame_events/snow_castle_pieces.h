// The pieces of the snow-castle rounds: the catalogue of piece types (category, plain and overlay
// pictures, shared with the data kit), the piece's turning and landing, and the 12-byte record in
// which a piece travels between machines and inside the state snapshot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Types 0..114; categories: 0 castle tile, 1 decoration, -1 no piece.
constexpr int kSnowCastlePieceTypes = 115;
int SnowCastle_GetPieceCategory(int type);
// The picture of a type, "" for a type without one. Player-coloured types (62, 63, 111..114) use
// the set of the owner's player number (0..3; anything else uses set 0). overlay: the b-layer.
std::string SnowCastle_GetPiecePicture(int type, int playerNumber, bool overlay);
// True for the player-coloured types.
bool SnowCastle_IsPlayerColouredType(int type);

// The build area, in screen pixels (the event's constructor sets it).
struct SCastleBuildArea {
    int left = 0, top = 0, right = 1000, bottom = 1000;
};
extern SCastleBuildArea g_CastleBuildArea;

// Five ARGB colours; a piece's owner takes entry (player number mod the number of players).
extern const uint32_t g_CastleColours[5];

struct SSnowCastlePieceRecord {
    uint16_t tag = 0;
    int8_t type = -1;
    int8_t owner = -1;
    int16_t order = -1;
    int8_t rotation = 0;
    int16_t x = 0; // thousandths of the build area's width from its left
    int16_t y = 0; // thousandths of its height from its top
};
constexpr std::size_t kSnowCastleRecordBytes = 12;
void SnowCastle_EncodeRecord(const SSnowCastlePieceRecord& record, uint8_t* out);
SSnowCastlePieceRecord SnowCastle_DecodeRecord(const uint8_t* in);

class CSnowCastlePiece {
public:
    enum State { Template = -1, Held = 0, Landing = 1, Settled = 2 };

    explicit CSnowCastlePiece(int order = -1);
    virtual ~CSnowCastlePiece() = default;

    void SetType(int type);
    // The type whose pictures the piece shows: the last type set that has them (-1 none).
    int ImageType() const { return imageType_; }
    void SetRotation(int n);
    void SetScale(float f) { scale = f; }
    void SetPosition(int px, int py);
    bool HasPosition() const { return hasPosition_; }
    bool IsReady() const;
    // The right click on a held piece: only when ready; returns whether it turned.
    bool Rotate();
    // Starts the landing pop of a ready piece; returns whether it started.
    bool StartLanding();
    // Once a frame while shown.
    void Update();
    // The owner's castle colour (white without a valid owner) with the alpha (clamped to 0..255).
    uint32_t GetOwnerColour(int a) const;
    // The player number of the owner, 0 without a valid owner.
    int OwnerNumber() const;

    void Clone(const CSnowCastlePiece& other);
    void FromRecord(const SSnowCastlePieceRecord& record);
    SSnowCastlePieceRecord WriteRecord(uint16_t tag) const;
    // Settled at once, as pieces rebuilt from a snapshot are.
    void Settle();

    int type = -1;
    int state = Template;
    int owner = -1;
    int order = -1;
    int alpha = 255;
    int flashAlpha = 255;
    int rotationIndex = 0;
    int angle = 0;
    float scale = 1.0f;
    bool dirty = false;
    int x = 0, y = 0;

private:
    int imageType_ = -1;
    bool hasPosition_ = false;
};

// Stacking order: ascending by (order, owner).
bool SnowCastle_StacksBefore(const CSnowCastlePiece& a, const CSnowCastlePiece& b);
